// A headless program that nobody answers: the printer dialog must not wait, it ends at once
// with its default and the job goes to the default printer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lpx/controls.h"
#include "lpx/draw.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/printing.h"
#include "pm/win.h"
#include "printing/pdf_pages.h"
#include "printing/print_env.h"

namespace {

// A dialog that waited for input would reach the session's first idle point, where an
// unattended headless program ends with status 0; this turns such an end into a failure.
bool g_finished = false;
void FailUnlessFinished() {
  if (!g_finished) std::_Exit(3);
}

int16_t g_calls = 0;
int16_t OnePage(int16_t window, LpxRect*, int32_t, int32_t) {
  ++g_calls;
  L_Text_Settings(window, "Helv", 1, 12, 0, 0, 0, 0);
  L_Text(window, 200, 300, "Unbeaufsichtigt");
  return 0;
}

TEST(UnattendedPrinting, DialogEndsAtOnceAndPrintsToTheDefaultPrinter) {
  pdftest::PrintEnvironment env;
  env.Enter();
  ::setenv("PM_DISPLAY", "headless", 1);
  ::unsetenv("PM_INPUT");
  std::atexit(FailUnlessFinished);
  const pm::HAB hab = pm::WinInitialize(0);
  ASSERT_NE(hab, 0u);
  const pm::HMQ queue = pm::WinCreateMsgQueue(hab, 0);
  ASSERT_TRUE(pm::WinSessionUnattended());

  LpxInstance record{};
  const int16_t instance = Li_init_lpx(&record);
  ASSERT_GE(instance, 0);
  record.charWidth = 8;
  record.charHeight = 16;
  record.screenWidth = 1024;
  record.screenHeight = 768;
  record.hab = hab;
  lpx::MessageCapture messages;
  ASSERT_EQ(L_Init_STClass(), 1);
  ASSERT_EQ(Lo_init_drucker_dialog(instance), 1);

  const LpxPrintJob job{"Nachts", nullptr, 0};
  EXPECT_EQ(Li_Start_Printing(instance, &job, OnePage), 1);
  EXPECT_EQ(g_calls, 1);
  EXPECT_TRUE(messages.texts().empty());
  const auto files = env.PrintedFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "Nachts.pdf");
  EXPECT_NE(pdftest::PageText(files[0], 1).find("Unbeaufsichtigt"), std::string::npos);

  Lpx_Free_Printer_Dialog();
  Lpx_Forget_Printer();
  Li_delete_All_window(instance);
  L_Delete_Instance(instance);
  pm::WinDestroyMsgQueue(queue);
  pm::WinTerminate(hab);
  env.Leave();
  g_finished = true;
}

}  // namespace
