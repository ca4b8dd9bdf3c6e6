// A headless session with a registered toolkit instance, and reading the clipboard back.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lpx/instance.h"
#include "lpx/messages.h"
#include "pm/testing.h"
#include "pm/win.h"

namespace files2test {

class ClipboardTest : public ::testing::Test {
 protected:
  static constexpr int kScreenW = 320, kScreenH = 240;

  void SetUp() override {
    instance_ = Li_init_lpx(&record_);
    ASSERT_GE(instance_, 0);
    record_.hab = session_.hab();
    record_.screenWidth = kScreenW;
    record_.screenHeight = kScreenH;
  }
  void TearDown() override {
    // The session keeps the clipboard's last data to the end of the process; free it here.
    if (pm::WinOpenClipbrd(session_.hab())) {
      pm::WinEmptyClipbrd(session_.hab());
      pm::WinCloseClipbrd(session_.hab());
    }
    Li_delete_All_window(instance_);
    L_Delete_Instance(instance_);
  }

  // The clipboard's text, or nothing when it holds none.
  std::optional<std::string> clipboardText() {
    EXPECT_TRUE(pm::WinOpenClipbrd(session_.hab()));
    const pm::CLIPDATA data = pm::WinQueryClipbrdData(session_.hab(), pm::CF_TEXT);
    std::optional<std::string> out;
    if (data) out = reinterpret_cast<const char*>(data);
    pm::WinCloseClipbrd(session_.hab());
    return out;
  }
  // The clipboard's bitmap handle, or 0.
  pm::HBITMAP clipboardBitmap() {
    EXPECT_TRUE(pm::WinOpenClipbrd(session_.hab()));
    const pm::CLIPDATA data = pm::WinQueryClipbrdData(session_.hab(), pm::CF_BITMAP);
    pm::WinCloseClipbrd(session_.hab());
    return static_cast<pm::HBITMAP>(data);
  }

  pm::testing::Session session_{kScreenW, kScreenH};
  lpx::MessageCapture messages_;
  LpxInstance record_{};
  int16_t instance_ = -1;
};

}  // namespace files2test
