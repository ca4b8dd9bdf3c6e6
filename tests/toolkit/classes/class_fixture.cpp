/*
 * Sets up a toolkit instance, a green dialog window and a two-object tree, then lets each test
 * create a control in it and check pixels and commands. SetUp must come first, since create hangs
 * the control under the dialog and fills in object 1. Commands sent to the dialog land in a list
 * shared by the whole file.
 */
#include "class_fixture.h"

using namespace pm;

namespace classtest {
namespace {

std::vector<Command> g_commands;

MRESULT dialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_PAINT: {
      RECTL r;
      const HPS hps = WinBeginPaint(hwnd, NULLHANDLE, &r);
      WinFillRect(hps, &r, CLR_GREEN);
      WinEndPaint(hps);
      return 0;
    }
    case WM_COMMAND:
      g_commands.push_back({SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)});
      return 0;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

}  // namespace

void ClassTest::SetUp() {
  // The list outlives each test, so leftovers from the previous one must go.
  g_commands.clear();
  instance_ = Li_init_lpx(&record_);
  ASSERT_GE(instance_, 0);
  ASSERT_EQ(L_Init_STClass(), 1);
  ASSERT_TRUE(WinRegisterClass(session_.hab(), "ClassTestDialog", &dialogProc, 0, 4));
  dialog_ = WinCreateWindow(HWND_DESKTOP, "ClassTestDialog", "", WS_VISIBLE, 0, 0, kScreenW,
                            kScreenH, 0, HWND_TOP, 1, nullptr, nullptr);
  ASSERT_NE(dialog_, 0u);
  objects_[0] = LpxObject{};
  objects_[0].type = LPX_OBJ_BOX;
  objects_[0].width = kScreenW;
  objects_[0].height = kScreenH;
  objects_[0].next = -1;
  // The box has object 1 as its first and last child, and object 1's next leads back to the box,
  // which closes the chain.
  objects_[0].head = objects_[0].tail = 1;
  objects_[1].next = 0;
  objects_[1].head = objects_[1].tail = -1;
  tree_.objectCount = 2;
  tree_.objects = table_;
  tree_.instance = instance_;
}

void ClassTest::TearDown() {
  // TearDown also runs when a fatal check stopped SetUp early, and then there may be no dialog
  // yet.
  if (dialog_) WinDestroyWindow(dialog_);
  L_Delete_Instance(instance_);
}

HWND ClassTest::create(const char* className, int16_t type, uint16_t flags, void* block, int w,
                       int h) {
  LpxObject& o = objects_[1];
  o.type = type;
  o.flags = flags;
  o.x = kCtlX;
  o.y = kCtlY;
  o.width = static_cast<int16_t>(w);
  o.height = static_cast<int16_t>(h);
  o.block.any = block;
  controlH_ = h;
  // The tree is not among the arguments of WinCreateWindow, so it is set just around the call; the
  // window id 1 matches the object's index.
  Li_set_building_tree(&tree_);
  control_ = WinCreateWindow(dialog_, className, "", WS_VISIBLE, kCtlX, kScreenH - kCtlY - h, w,
                             h, dialog_, HWND_TOP, 1, nullptr, nullptr);
  Li_set_building_tree(nullptr);
  pm::testing::PumpUntilIdle();
  return control_;
}

uint32_t ClassTest::at(int x, int y) const {
  // Turns top-left positions into bottom-up ones: control pixel (0, 0) is screen pixel (40, 200 -
  // 30 - 1 - 0 = 169).
  return pm::testing::ScreenPixel(kCtlX + x, kScreenH - kCtlY - 1 - y);
}

int ClassTest::count(uint32_t c, int x0, int y0, int x1, int y1) const {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += at(x, y) == c;
  }
  return n;
}

std::vector<Command>& ClassTest::commands() { return g_commands; }

}  // namespace classtest
