/*
 * Brackets each printing test between a private environment and its removal, and gives the tests
 * short ways to set a default printer, queue input and word the expected alert. SetUp enters the
 * environment first, so the printer dialog is built against it, and TearDown frees dialog and
 * printer before the instance.
 */
#include "printing/print_fixture.h"

#include "lpx/controls.h"
#include "lpx/dialog_tree.h"

namespace printtest {

std::string Alert(const char* text) { return std::string("[3][Druckerfehler|") + text + "][OK]"; }

void PrintTest::SetUp() {
  Enter();
  instance_ = Li_init_lpx(&record_);
  ASSERT_GE(instance_, 0);
  record_.charWidth = 8;
  record_.charHeight = 16;
  record_.screenWidth = 640;
  record_.screenHeight = 480;
  record_.hab = session_.hab();
  ASSERT_EQ(L_Init_STClass(), 1);
  ASSERT_EQ(Lo_init_drucker_dialog(instance_), 1);
  messages_.clear();
}

void PrintTest::TearDown() {
  Lpx_Free_Printer_Dialog();
  Lpx_Forget_Printer();
  // TearDown also runs after a fatal failure in SetUp, so the handle may be negative.
  if (instance_ >= 0) {
    Li_delete_All_window(instance_);
    L_Delete_Instance(instance_);
  }
  Leave();
}

void PrintTest::UsePrinter(const char* name, const char* entry) {
  WriteProfile("PM_SPOOLER", "PRINTER", (std::string(name) + ";").c_str());
  WriteProfile("PM_SPOOLER_PRINTER", name, entry);
}

void PrintTest::Script(const std::string& steps) {
  std::string error;
  ASSERT_TRUE(pm::testing::QueueScript(steps, &error)) << error;
}

std::string PrintTest::ClickAt(int16_t object) {
  LpxDialogTree* tree = Lpx_Printer_Dialog();
  int16_t x = 0, y = 0;
  // With the 8 x 16 cell, "Drucken" lies at 384,152 and measures 96 x 24, giving "click 432 164".
  L_Object_Offset(tree, object, &x, &y);
  const LpxObject* o = tree->objects[object];
  return "click " + std::to_string(x + o->width / 2) + " " + std::to_string(y + o->height / 2) + "\n";
}

}  // namespace printtest
