/*
 * Prepares an instance with the form loaded and a main frame whose window procedure notes the
 * exits, and turns objects into script clicks. The exits go from WM_USER messages into the list
 * behind Posted(), which is emptied for each test. The instance has to exist before its record is
 * filled, and the main frame before the form is loaded.
 */
#include "dialog_windows/window_fixture.h"

#include "lpx/controls.h"
#include "support/toolkit_session.h"

namespace dlgwin {

// A static list, because the window procedure has no access to the fixture.
std::vector<std::pair<int16_t, LpxDialogTree*>>& Posted() {
  static std::vector<std::pair<int16_t, LpxDialogTree*>> posted;
  return posted;
}

namespace {

pm::MRESULT MainProc(pm::HWND hwnd, pm::ULONG msg, pm::MPARAM mp1, pm::MPARAM mp2) {
  if (msg == pm::WM_USER) {
    // The object number is in the low word of mp1, the tree pointer in mp2.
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
  tksupport::FillRecord(&record_, session_.hab());
  mainFrame_ = tksupport::CreateScreenWindow(session_.hab(), "LpxTestMain", MainProc);
  ASSERT_NE(mainFrame_, 0u);
  record_.mainFrame = mainFrame_;
  record_.mainClient = mainFrame_;
  // The toolkit's own control classes, as the start-up of a program registers them.
  ASSERT_EQ(L_Init_STClass(), 1);
  ASSERT_TRUE(tksupport::LoadDataFile(instance_, "dialog_windows/form.lpxt"));
  ASSERT_EQ(record_.dialogCount, 6);
  ASSERT_EQ(form()->objectCount, kFormCount);
  // Drops anything reported during loading, so tests can expect an empty list.
  messages_.clear();
}

void WindowTest::TearDown() {
  // Both checks let a SetUp that stopped early be cleaned up too.
  if (instance_ >= 0) tksupport::ReleaseInstance(instance_);
  if (mainFrame_) pm::WinDestroyWindow(mainFrame_);
}

std::pair<int, int> WindowTest::Centre(LpxDialogTree* tree, int16_t object) {
  int16_t x = 0, y = 0;
  L_Object_Offset(tree, object, &x, &y);
  const LpxObject* o = tree->objects[object];
  // An object of 80 x 16 at (10, 40) gives (50, 48).
  return {x + o->width / 2, y + o->height / 2};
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
