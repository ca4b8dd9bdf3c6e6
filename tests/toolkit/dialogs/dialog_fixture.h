// Shared set-up of the dialog tree and list tests: the resource tests' instance (8 x 16
// character cell, messages captured) with tests/data/dialogs_lpx/all_objects.lpxt compiled by
// lpxc and loaded. The object numbers of the two trees are named below.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lpx/dialog_tree.h"
#include "resources/lpx_fixture.h"

namespace dialogtest {

// Objects of the first tree ("Alles").
enum Obj : int16_t {
  kOk = 1, kCancel, kName, kEdit, kMultiEdit, kGroup, kBold, kLeft, kRight, kInner, kDeep,
  kImage, kIcon, kList, kCombo, kUserDraw, kLine, kFrame, kHiddenButton, kColourIcon, kOther,
  kObjectCount
};
// Objects of the second tree ("Finden").
enum FindObj : int16_t { kA = 1, kA1, kB, kC, kC1 };

class DialogTest : public lpxtest::LpxTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  LpxDialogTree* tree() const { return record_.dialogs[0]; }
  LpxDialogTree* findTree() const { return record_.dialogs[1]; }
  LpxObject* object(int16_t n) const { return tree()->objects[n]; }
  // The text of an object as a string ("<null>" without a text).
  std::string text(int16_t n) const;
};

}  // namespace dialogtest
