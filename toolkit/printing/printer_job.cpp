// Print jobs: Li_Start_Printing, running one job on the chosen printer, and page breaks.
#include <cstring>

#include "graphics/draw_text.h"
#include "lpx/draw.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "pm/gpi.h"
#include "pm/win.h"
#include "printing/printer_state.h"

namespace lpxprint {

namespace {

char* CopyText(int16_t instance, const char* text) {
  const size_t length = std::strlen(text);
  auto* copy = static_cast<char*>(Li_Calloc(instance, static_cast<int32_t>(length + 1)));
  if (copy) std::memcpy(copy, text, length + 1);
  return copy;
}

void FreeJobTexts(PrinterState& p) {
  Li_Free(p.jobOwner, p.jobName);
  Li_Free(p.jobOwner, p.jobAddress);
  p.jobName = nullptr;
  p.jobAddress = nullptr;
}

// Takes copies of the job's texts; false (after message 2) when memory is short.
bool TakeJob(int16_t instance, PrinterState& p, const LpxPrintJob* job, LpxPageFunc callback) {
  FreeJobTexts(p);
  p.jobOwner = instance;
  p.jobValue = job ? job->value : kDefaultJobValue;
  p.pageFunc = callback;
  p.jobName = CopyText(instance, job && job->jobName ? job->jobName : kDefaultJobName);
  if (p.jobName && job && job->jobAddress) {
    p.jobAddress = CopyText(instance, job->jobAddress);
    if (!p.jobAddress) FreeJobTexts(p);
  }
  if (p.jobName) return true;
  Message(instance, LPX_PRN_NO_MEMORY);
  return false;
}

// The print window takes the page as its work and client area, so that clients asking for
// the window's size see the page.
void SetPrintWindowPage(const LpxInstance& in) {
  LpxWindow* w = L_get_wind_ptr(in.printWindow);
  if (!w) return;
  w->workX = w->workY = w->clientX = w->clientY = 0;
  w->workW = w->clientW = static_cast<int16_t>(in.pageWidth);
  w->workH = w->clientH = static_cast<int16_t>(in.pageHeight);
}

// The drawing part of a job on an open space: start the document, let the client draw, end it.
void PrintDocument(int16_t instance, LpxInstance& in, PrinterState& p, pm::HPS hps) {
  const auto nameLength = static_cast<pm::LONG>(std::strlen(p.jobName));
  if (pm::DevEscape(p.printDc, pm::DEVESC_STARTDOC, nameLength,
                    reinterpret_cast<const pm::BYTE*>(p.jobName), nullptr, nullptr) != pm::DEV_OK) {
    Message(instance, LPX_PRN_NO_PRINT);
    return;
  }
  // Every drawing function of the instance draws on the page while the client draws.
  const pm::HPS paintBefore = in.paintPs;
  in.paintPs = hps;
  Li_reset_settingsflags(in.printWindow);
  if (p.pageFunc) {
    LpxRect page{0, 0, static_cast<int16_t>(in.pageWidth), static_cast<int16_t>(in.pageHeight)};
    Li_set_current_instance(instance);
    p.pageFunc(in.printWindow, &page, 0, 0);
  }
  in.paintPs = paintBefore;
  if (pm::DevEscape(p.printDc, pm::DEVESC_ENDDOC, 0, nullptr, nullptr, nullptr) != pm::DEV_OK)
    Message(instance, LPX_PRN_NO_PS);
}

}  // namespace

void RunJob(int16_t instance, PrinterState& p) {
  LpxInstance* in = Li_get_global_variables(instance);
  if (!in) return;
  p.printHab = pm::WinInitialize(0);
  // The job's address is used for this job only: the printer's port stays for the next one.
  pm::DEVOPENSTRUC open = p.deviceOpen;
  pm::LONG type = pm::OD_QUEUED;
  if (p.jobAddress) {
    type = pm::OD_DIRECT;
    open.pszLogAddress = p.jobAddress;
  }
  p.printDc = pm::DevOpenDC(p.printHab, type, "*", 4, &open, 0);
  if (p.printDc == pm::DEV_ERROR) {
    Message(instance, LPX_PRN_NO_DC);
  } else {
    const pm::HPS hps = pm::GpiCreatePS(p.printHab, p.printDc, &p.pageSize,
                                        pm::PU_LOMETRIC | pm::GPIF_LONG | pm::GPIA_ASSOC);
    if (hps == pm::NULLHANDLE) {
      Message(instance, LPX_PRN_NO_PS);
    } else {
      in->printPs = hps;
      in->currentPs = hps;
      pm::SIZEL page{};
      pm::GpiQueryPS(hps, &page);
      in->pageWidth = page.cx;
      in->pageHeight = page.cy;
      SetPrintWindowPage(*in);
      PrintDocument(instance, *in, p, hps);
      Li_reset_settingsflags(in->printWindow);
      Lpx_Release_Font(hps);
      pm::GpiDestroyPS(hps);
      in->printPs = pm::NULLHANDLE;
      in->currentPs = pm::NULLHANDLE;
    }
    pm::DevCloseDC(p.printDc);
    p.printDc = 0;
  }
  pm::WinTerminate(p.printHab);
  p.printHab = 0;
  FreeJobTexts(p);
}

}  // namespace lpxprint

extern "C" {

int16_t Li_Start_Printing(int16_t instance, const LpxPrintJob* job, LpxPageFunc callback) {
  lpxprint::PrinterState& p = lpxprint::Printer();
  if (!p.initialised) {
    if (!lpxprint::FindDefaultPrinter(instance, p)) {
      lpxprint::Message(instance, LPX_PRN_NO_DEFAULT);
      return 0;
    }
    p.initialised = 1;
  }
  // One job at a time: a job started from a page callback would take the running job's
  // texts and device context away from it.
  if (p.printDc) {
    lpxprint::Message(instance, LPX_PRN_NO_PRINT);
    return 1;
  }
  if (!lpxprint::TakeJob(instance, p, job, callback)) return 1;
  Li_Execute_PrinterDlg(instance);
  lpxprint::FreeJobTexts(p);
  return 1;
}

int16_t L_Start_Printing(const LpxPrintJob* job, LpxPageFunc callback) {
  return Li_Start_Printing(Li_get_current_instance(), job, callback);
}

int16_t Li_New_Printer_Page(int16_t instance) {
  lpxprint::PrinterState& p = lpxprint::Printer();
  if (!p.printDc) return static_cast<int16_t>(pm::DEVESC_ERROR);
  const pm::LONG result = pm::DevEscape(p.printDc, pm::DEVESC_NEWFRAME, 0, nullptr, nullptr, nullptr);
  if (const LpxInstance* in = Li_get_global_variables(instance)) Li_reset_settingsflags(in->printWindow);
  return static_cast<int16_t>(result);
}

int16_t L_New_Printer_Page(void) { return Li_New_Printer_Page(Li_get_current_instance()); }

const char* Lpx_Printer_Device(void) { return lpxprint::Printer().currentDevice; }

}  // extern "C"
