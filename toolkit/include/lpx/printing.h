// Printing: the printer choice, the printer dialog and print jobs.
//
// The printer state is global to the toolkit and shared by all instances. The first print job
// finds the default printer in the user profile ("PM_SPOOLER" "PRINTER" and its entry in
// "PM_SPOOLER_PRINTER"); the printer dialog then offers the printer's device models, its job
// properties, print and cancel. A printed job opens a device context and presentation space
// for the printer, and the client's page callback draws on the instance's print window with
// the ordinary drawing functions (lpx/draw.h), in units of 0.1 mm with the origin at the top
// left of the page, asking for page breaks with Li_New_Printer_Page. Jobs run on the calling
// thread; one job at a time per process.
//
// Failures are shown as the alert "[3][Druckerfehler|<text>][OK]" with one of the texts of
// LpxPrinterError.
#pragma once

#include <cstdint>

#include "lpx/helpers.h"

struct LpxDialogTree;  // a dialog object tree (lpx/resources.h)

// Objects of the printer dialog tree.
constexpr int16_t LPX_PRN_BOX = 0;       // the box, parent of the others
constexpr int16_t LPX_PRN_DEVICES = 1;   // list box of the device models (an exit)
constexpr int16_t LPX_PRN_PRINT = 2;     // "Drucken"
constexpr int16_t LPX_PRN_CANCEL = 3;    // "Abbruch"
constexpr int16_t LPX_PRN_SETTINGS = 4;  // "Einstellungen": the job properties
constexpr int16_t LPX_PRN_LABEL = 5;     // "Aktueller Drucker"
constexpr int16_t LPX_PRN_CURRENT = 6;   // field showing the current device
constexpr int16_t LPX_PRN_OBJECTS = 7;

// The printer's messages: code n shows text n of the table in printer_messages.cpp.
enum LpxPrinterError : int16_t {
  LPX_PRN_NO_QUEUE = 1,          // "Keine Warteschlange !"
  LPX_PRN_NO_MEMORY = 2,         // "Speicherallokierungsfehler !"
  LPX_PRN_NO_DC = 3,             // "Kein Device-Kontext !"
  LPX_PRN_NO_PRINT = 4,          // "Kein Druck moeglich !"
  LPX_PRN_NO_CURRENT_QUEUE = 5,  // "Akt. Queue nicht gefunden !"
  LPX_PRN_NO_DRIVER = 6,         // "Akt. Treiber nicht gefunden!"
  LPX_PRN_BAD_PARAMETERS = 7,    // "Falsche Druckparameter !"
  LPX_PRN_NO_DEFAULT = 8,        // "Kein Standarddrucker gefunden"
  LPX_PRN_NO_PS = 9,             // "Kein Presentation Space !"
  LPX_PRN_NO_THREAD = 10,        // "DruckerThread nicht erzeugbar"
  LPX_PRN_NO_PRINTER = 11,       // "Kein gueltiger Drucker !"
  LPX_PRN_NO_PORT = 12,          // "Kein Ausgabeport gefunden !"
};

// What the client tells about a job. The texts are the client's; the toolkit copies them for
// the job and frees its copies when the job ends.
struct LpxPrintJob {
  const char* jobName;     // the document's name for the queue; null: "Druckjob"
  const char* jobAddress;  // null: print to the printer's queue; else a printer port or a
                           // file path written directly (the PDF goes there)
  int32_t value;           // kept with the job, not used further (12 when no record is given)
};

// The page callback: (print window, page rectangle (0, 0, page width, page height), 0, 0). The
// client draws the whole document from here. Its result is not used.
using LpxPageFunc = int16_t (*)(int16_t window, LpxRect* page, int32_t unused1, int32_t unused2);

extern "C" {

// Builds the printer dialog tree in memory for the instance: a box of 44 x 15 character cells
// centred on the screen with the device list, the buttons "Drucken", "Abbruch",
// "Einstellungen", the text "Aktueller Drucker" and the current-device field (initial text
// "Test"). A tree built before is freed first. 1, or 0 when memory or a text block cannot be
// had (nothing is kept then).
int16_t Lo_init_drucker_dialog(int16_t instance);
// The printer dialog tree, or null before Lo_init_drucker_dialog. It belongs to the toolkit.
LpxDialogTree* Lpx_Printer_Dialog(void);
// Frees the printer dialog tree (Lo_init_drucker_dialog builds it again).
void Lpx_Free_Printer_Dialog(void);

// Runs a print job: finds the default printer (first job only; when none is found, message 8
// and 0 without a dialog), runs the printer dialog and, when it ends with "Drucken", prints:
// the page callback is called once with the print window and the page. job may be null (job
// name "Druckjob", no address). 1 after the dialog, whether something was printed or not; also
// 1, after message 4 and without a dialog, when called while a job runs.
int16_t Li_Start_Printing(int16_t instance, const LpxPrintJob* job, LpxPageFunc callback);
int16_t L_Start_Printing(const LpxPrintJob* job, LpxPageFunc callback);

// Runs the printer dialog for the current instance: the list of device models, job properties
// on "Einstellungen", until "Drucken" (exit 2) or "Abbruch" (exit 3). After "Drucken" the job
// is printed with the busy mouse pointer and the result of restoring the mouse form (0) is
// returned; otherwise the exit that ended the dialog. In a headless session that nobody can
// answer, the dialog is not shown and ends at once with "Drucken". While a job runs, -1 after
// message 4 (one job at a time).
int16_t L_Execute_PrinterDlg(void);
int16_t Li_Execute_PrinterDlg(int16_t instance);

// Ends the current page of the running job; drawing goes on a new page. The result of the
// page-break escape: 1 (DEV_OK), or -1 without a running job.
int16_t Li_New_Printer_Page(int16_t instance);
int16_t L_New_Printer_Page(void);

// The resolution of the current printer in dots per inch: which 0 horizontal, any other value
// vertical; -1 when its information context cannot be opened or the query fails.
int16_t Li_Get_StdPrn_Res(int16_t which);
// Both resolutions in dots per inch (-1 each when unknown; either pointer may be null). The
// result of closing the information context (1), or 0 when it could not be opened.
int16_t Li_Get_StdPrn_AllRes(int16_t* horizontal, int16_t* vertical);

// The current device model (the text of the dialog's field; empty: none). The text belongs to
// the toolkit.
const char* Lpx_Printer_Device(void);
// Forgets the printer choice (device, port, driver data), so that the next job looks the
// default printer up in the profile again, as after a change of the default printer.
void Lpx_Forget_Printer(void);

}  // extern "C"
