// Printer device contexts: driver data, print-job escapes and the job properties.
//
// A printer device context comes from DevOpenDC (pm/dev.h) with the printer's data:
//   OD_QUEUED  logical address = a printer's port (its name, pm/spooler.h): the job goes to
//              that queue when the document ends;
//   OD_DIRECT  logical address = a printer's port as above, or else the path of a PDF file that
//              the job is written to;
//   OD_INFO    logical address = a printer's port: capabilities only, nothing is printed.
// The driver data (DEVOPENSTRUC.pdriv, a DRIVDATA record) may carry job properties written by
// DevPostDeviceModes; without them the printer's job properties from the profile apply.
//
// Each job is drawn on a PDF page of the queue's page size; drawing and text stay vectors.
// Device units are pels of 300 dpi (DevQueryCaps gives the resolution in pels per metre); a
// presentation space with PU_LOMETRIC measures the page in 0.1 mm, bottom-up.
#pragma once

#include <cstddef>

#include "pm/dev.h"
#include "pm/types.h"

namespace pm {

// Driver data: the record DevOpenDC and DevPostDeviceModes take. `cb` is the size of the whole
// record; a record may be longer than this struct (abGeneralData then runs on).
struct DRIVDATA {
  LONG cb;
  LONG lVersion;
  CHAR szDeviceName[32];
  CHAR abGeneralData[1];
};
// The bytes before abGeneralData.
constexpr std::size_t DRIVDATA_HEADER_SIZE = offsetof(DRIVDATA, abGeneralData);

// The printer's resolution in dots per inch, horizontally and vertically.
constexpr LONG PRINTER_DPI = 300;

// DevEscape codes.
constexpr LONG DEVESC_QUERYESCSUPPORT = 0;
constexpr LONG DEVESC_STARTDOC = 8150;  // in: the job name (lInCount bytes, a zero ends it early)
constexpr LONG DEVESC_ENDDOC = 8151;    // out (optional): the job id as a USHORT
constexpr LONG DEVESC_NEWFRAME = 16300;  // ends the page; the next drawing goes on a new one
constexpr LONG DEVESC_ABORTDOC = 8152;  // drops the document; nothing is printed
// DevEscape results besides DEV_OK.
constexpr LONG DEVESC_ERROR = -1;
constexpr LONG DEVESC_NOTIMPLEMENTED = 0;

// Runs a print-job escape on a printer device context:
// STARTDOC starts the document (once); NEWFRAME ends the current page; ENDDOC finishes the
// document and hands it to the queue (or writes the file of an OD_DIRECT context), storing the
// job id in *pbOutData when *plOutCount >= 2; ABORTDOC drops it; QUERYESCSUPPORT tells whether
// the LONG code in pbInData is supported (DEV_OK) or not (DEVESC_NOTIMPLEMENTED).
// Returns DEV_OK, DEVESC_ERROR (wrong order, no document, delivery failed, not a printer
// context, an information context) or DEVESC_NOTIMPLEMENTED for other codes.
LONG DevEscape(HDC hdc, LONG lCode, LONG lInCount, const BYTE* pbInData, LONG* plOutCount,
               BYTE* pbOutData);

// DevPostDeviceModes options.
constexpr ULONG DPDM_POSTJOBPROP = 0;   // show the job-properties dialog
constexpr ULONG DPDM_CHANGEPROP = 1;    // the same
constexpr ULONG DPDM_QUERYJOBPROP = 2;  // fill the record with the current properties, no dialog
// DevPostDeviceModes results besides DEV_OK (1).
constexpr LONG DPDM_ERROR = 0;
constexpr LONG DPDM_NONE = -1;  // no such printer or driver

// Job properties of a printer: with pdriv null, returns the size a driver data record needs.
// Otherwise (pdriv->cb at least that size) fills the record with the printer's job properties
// (the record's own, if it holds some, else the profile's), lets the user change them in the
// job-properties dialog (unless DPDM_QUERYJOBPROP), and stores the result in the record, its
// device name and the user profile. The printer is pszName, or else the queue whose driver and
// device are pszDriverName and pszDeviceName, or else the default printer.
// Returns DEV_OK, DPDM_ERROR for a record that is too small, DPDM_NONE for an unknown driver.
LONG DevPostDeviceModes(HAB hab, DRIVDATA* pdriv, const char* pszDriverName,
                        const char* pszDeviceName, const char* pszName, ULONG flOptions);

}  // namespace pm
