// Shared set-up of the dialog window tests: a headless 640 x 480 session, an instance with an
// 8 x 16 character cell that has loaded tests/data/dialog_windows/form.lpxt, a main frame that
// records the exits posted to it, and messages captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lpx/dialog_tree.h"
#include "lpx/dialogs.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/resources.h"
#include "pm/testing.h"
#include "pm/win.h"
#include "support/toolkit_session.h"

namespace dlgwin {

// Objects of the form (tree 0).
enum Form : int16_t {
  kOk = 1, kCancel, kNameLabel, kName, kBold, kGroup, kLeft, kRight, kList, kBox, kNotes, kCombo,
  kStill, kSmall, kPicture, kLine, kFormCount
};
// Objects of the tree without default and cancel (tree 1).
enum Plain : int16_t { kPlainEdit = 1, kPlainCheck };

// The exits posted to the test's main frame: (object, tree).
std::vector<std::pair<int16_t, LpxDialogTree*>>& Posted();

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  LpxDialogTree* form() const { return record_.dialogs[0]; }
  LpxDialogTree* plain() const { return record_.dialogs[1]; }
  LpxDialogTree* longTexts() const { return record_.dialogs[2]; }
  // Trees 0 ... 5 (3 ... 5: small dialogs for nesting).
  LpxDialogTree* tree(int i) const { return record_.dialogs[i]; }
  // The script position (top-left origin) of the centre of an object of a tree shown with its
  // root at the root's own place.
  static std::pair<int, int> Centre(LpxDialogTree* tree, int16_t object);
  static void Script(const std::string& steps) { tksupport::Script(steps); }
  // "click X Y" at the centre of the object.
  static std::string ClickAt(LpxDialogTree* tree, int16_t object);
  std::string text(LpxDialogTree* tree, int16_t n) const;

  pm::testing::Session session_{640, 480};
  LpxInstance record_{};
  int16_t instance_ = -1;
  pm::HWND mainFrame_ = 0;
  lpx::MessageCapture messages_;
};

}  // namespace dlgwin
