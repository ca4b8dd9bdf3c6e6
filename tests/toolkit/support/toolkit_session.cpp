/*
 * Gives toolkit tests a filled instance record, a screen-sized window, loaded descriptions and a
 * way to tear them down. Description text is compiled to bytes in memory and loaded under an
 * instance number; a data file is read as text and takes the same path. The window and load
 * helpers record a test failure and also return 0 or false, so the caller can stop early. Teardown
 * goes from the steps that need the record to those that need only the instance number.
 */
#include "support/toolkit_session.h"

#include <gtest/gtest.h>

#include "lpx/alerts.h"
#include "lpx/dialog_tree.h"
#include "lpx/dialogs.h"
#include "lpx/resources.h"
#include "lpx/windows.h"
#include "pm/testing.h"
#include "resources/lpx_tools.h"

namespace tksupport {

void FillRecord(LpxInstance* record, pm::HAB hab) {
  record->hab = hab;
  record->screenWidth = kScreenW;
  record->screenHeight = kScreenH;
  record->deskW = kScreenW;
  record->deskH = kScreenH;
  record->charWidth = kCellW;
  record->charHeight = kCellH;
}

pm::HWND CreateScreenWindow(pm::HAB hab, const char* className, pm::PFNWP proc) {
  const bool registered = pm::WinRegisterClass(hab, className, proc, 0, 0);
  EXPECT_TRUE(registered) << "class " << className;
  // EXPECT_TRUE does not leave the function, so this return keeps a window from being made of an
  // unregistered class.
  if (!registered) return 0;
  const pm::HWND window = pm::WinCreateWindow(pm::HWND_DESKTOP, className, "", pm::WS_VISIBLE, 0, 0,
                                              kScreenW, kScreenH, 0, pm::HWND_TOP, 0, nullptr,
                                              nullptr);
  EXPECT_NE(window, 0u) << "window of class " << className;
  return window;
}

bool LoadDescription(int16_t instance, const std::string& description) {
  const lpxtest::Bytes lpx = lpxtest::Compile(description);
  if (lpx.empty()) return false;  // Compile has failed the test with lpxc's message
  const int16_t loaded = Li_Lpx_Load_Mem(instance, lpx.data(), static_cast<int32_t>(lpx.size()));
  EXPECT_EQ(loaded, 1) << "the compiled description did not load";
  return loaded == 1;
}

bool LoadDataFile(int16_t instance, const std::string& relativePath) {
  return LoadDescription(instance,
                         lpxtest::ReadText(std::string(LPX_TEST_DATA) + "/" + relativePath));
}

void Script(const std::string& steps) {
  std::string error;
  // ASSERT_TRUE leaves only this helper; the calling test runs on with the failure recorded.
  ASSERT_TRUE(pm::testing::QueueScript(steps, &error)) << error;
}

void Pump() { pm::testing::PumpUntilIdle(); }

void ReleaseInstance(int16_t instance) {
  LpxInstance* record = Li_get_global_variables(instance);
  if (record != nullptr) {
    // A dialog still shown would keep its controls on a released tree.
    for (int16_t i = 0; record->dialogs && i < record->dialogCount; ++i) {
      LpxDialogTree* tree = record->dialogs[i];
      while (tree && Li_get_tree_count(tree) > 0) {
        // A kill that returns 0 ends the loop, because retrying the same showing might never bring
        // the count down.
        if (!Li_lpx_kill(tree, tree->showings.window)) break;
      }
    }
    Li_Lpx_Free_Tables(instance);
    Li_delete_All_window(instance);
    Li_Delete_AlertBox(instance);
  }
  DropInstance(instance);
}

void DropInstance(int16_t instance) {
  Li_delete_All_window(instance);
  L_Delete_Instance(instance);
}

}  // namespace tksupport
