// Answering the printer dialog with injected input. Header only, so the viewer's print tests
// use it too.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lpx/dialog_tree.h"
#include "lpx/printing.h"
#include "lpx/resources.h"
#include "pm/testing.h"

namespace pdftest {

// The input-script step "click X Y" at the centre of an object of the printer dialog (script
// positions have their origin at the top left of the screen, as the tree's).
inline std::string ClickPrinterDialog(int16_t object) {
  LpxDialogTree* tree = Lpx_Printer_Dialog();
  int16_t x = 0, y = 0;
  L_Object_Offset(tree, object, &x, &y);
  const LpxObject* o = tree->objects[object];
  return "click " + std::to_string(x + o->width / 2) + " " + std::to_string(y + o->height / 2) + "\n";
}

// Queues the input script; fails the test when it does not parse.
inline void QueueInput(const std::string& steps) {
  std::string error;
  ASSERT_TRUE(pm::testing::QueueScript(steps, &error)) << error;
}

}  // namespace pdftest
