// Shared set-up of the dialog tree and list tests: an instance with an 8 x 16 character cell
// that has loaded tests/data/dialogs_lpx/all_objects.lpxt (compiled with lpxc), with messages
// captured. The object numbers of the two trees are named below.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lpx/dialog_tree.h"
#include "lpx/instance.h"
#include "lpx/messages.h"
#include "lpx/resources.h"

namespace dialogtest {

// Objects of the first tree ("Alles").
enum Obj : int16_t {
  kOk = 1, kCancel, kName, kEdit, kMultiEdit, kGroup, kBold, kLeft, kRight, kInner, kDeep,
  kImage, kIcon, kList, kCombo, kUserDraw, kLine, kFrame, kHiddenButton, kColourIcon, kOther,
  kObjectCount
};
// Objects of the second tree ("Finden").
enum FindObj : int16_t { kA = 1, kA1, kB, kC, kC1 };

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  LpxDialogTree* tree() const { return record_.dialogs[0]; }
  LpxDialogTree* findTree() const { return record_.dialogs[1]; }
  LpxObject* object(int16_t n) const { return tree()->objects[n]; }
  // The text of an object as a string ("<null>" without a text).
  std::string text(int16_t n) const;

  LpxInstance record_{};
  int16_t instance_ = -1;
  lpx::MessageCapture messages_;
};

}  // namespace dialogtest
