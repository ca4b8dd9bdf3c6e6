#include "dialog_windows/window_fixture.h"

#include "lpx/controls.h"
#include "resources/lpx_tools.h"

namespace dlgwin {

std::vector<std::pair<int16_t, LpxDialogTree*>>& Posted() {
  static std::vector<std::pair<int16_t, LpxDialogTree*>> posted;
  return posted;
}

namespace {

pm::MRESULT MainProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2) {
  if (msg == pm::WM_USER) {
    Posted().emplace_back(pm::SHORT1FROMMP(mp1), reinterpret_cast<LpxDialogTree*>(mp2));
    return 0;
  }
  return pm::WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void WindowTest::SetUp() {
  Posted().clear();
  instance_ = Li_init_lpx(&record_);
  ASSERT_GE(instance_, 0);
  record_.charWidth = 8;
  record_.charHeight = 16;
  record_.screenWidth = 640;
  record_.screenHeight = 480;
  record_.hab = session_.hab();
  ASSERT_TRUE(pm::WinRegisterClass(session_.hab(), "LpxTestMain", MainProc, 0, 0));
  mainFrame_ = pm::WinCreateWindow(pm::HWND_DESKTOP, "LpxTestMain", "", pm::WS_VISIBLE, 0, 0,
                                   640, 480, 0, pm::HWND_TOP, 0, nullptr, nullptr);
  ASSERT_NE(mainFrame_, 0u);
  record_.mainFrame = mainFrame_;
  record_.mainClient = mainFrame_;
  // The toolkit's own control classes, as the start-up of a program registers them.
  ASSERT_EQ(L_Init_STClass(), 1);
  const lpxtest::Bytes lpx = lpxtest::Compile(
      lpxtest::ReadText(std::string(LPX_TEST_DATA) + "/dialog_windows/form.lpxt"));
  ASSERT_FALSE(lpx.empty());
  ASSERT_EQ(Li_Lpx_Load_Mem(instance_, lpx.data(), static_cast<int32_t>(lpx.size())), 1);
  ASSERT_EQ(record_.dialogCount, 6);
  ASSERT_EQ(form()->objectCount, kFormCount);
  messages_.clear();
}

void WindowTest::TearDown() {
  if (instance_ >= 0) {
    for (int16_t i = 0; i < record_.dialogCount; ++i) {
      while (Li_get_tree_count(record_.dialogs[i]) > 0) {
        Li_lpx_kill(record_.dialogs[i], record_.dialogs[i]->showings.window);
      }
    }
    Li_Lpx_Free_Tables(instance_);
    Li_delete_All_window(instance_);
    L_Delete_Instance(instance_);
  }
  if (mainFrame_) pm::WinDestroyWindow(mainFrame_);
}

std::pair<int, int> WindowTest::Centre(LpxDialogTree* tree, int16_t object) {
  int16_t x = 0, y = 0;
  L_Object_Offset(tree, object, &x, &y);
  const LpxObject* o = tree->objects[object];
  return {x + o->width / 2, y + o->height / 2};
}

void WindowTest::Script(const std::string& steps) {
  std::string error;
  ASSERT_TRUE(pm::testing::QueueScript(steps, &error)) << error;
}

std::string WindowTest::ClickAt(LpxDialogTree* tree, int16_t object) {
  const auto [x, y] = Centre(tree, object);
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string WindowTest::text(LpxDialogTree* tree, int16_t n) const {
  const char* t = L_Get_Text_Ptr(tree, n);
  return t ? t : "<null>";
}

}  // namespace dlgwin
