// Mouse pointers and system values.
#include <cairo.h>

#include <cstring>
#include <string>

#include "pm/resources.h"
#include "win/wm.h"
#include "win_fixture.h"

using namespace pm;
using namespace pmtest;
using namespace pm::testing;

namespace {

class Pointers : public WinTest {};

TEST_F(Pointers, SystemPointersAreSetAndQueried) {
  for (LONG id : {SPTR_ARROW, SPTR_TEXT, SPTR_WAIT, SPTR_SIZE, SPTR_MOVE}) {
    HPOINTER p = WinQuerySysPointer(HWND_DESKTOP, id, FALSE);
    ASSERT_NE(p, 0u) << id;
    // Asking again gives the same handle, not a new copy, which is what makes comparing handles in
    // the other tests meaningful.
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, id, FALSE), p);
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, p));
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), p);
  }
  // An unknown id gives 0 and not some default pointer.
  EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, 999, FALSE), 0u);
  EXPECT_FALSE(WinSetPointer(HWND_DESKTOP, 0xBAD));
  // System pointers are shared, so a program cannot destroy them.
  EXPECT_FALSE(WinDestroyPointer(WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE)));
}

TEST_F(Pointers, TheDefaultProcedureShowsTheArrowOnMouseMoves) {
  Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  // Starts from a pointer other than the arrow, so that the change made by the move can be seen.
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE));
  MouseMove(10, 10);
  Pump();
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
}

TEST_F(Pointers, ProgramPointersComeFromModuleResources) {
  // The bytes are static and so outlive the registrations made from them below.
  static std::string withHotspot = PointerPng("7,9");
  static std::string plain = PointerPng("");
  // Begins like a PNG but has no image behind the signature, so looking at the first bytes alone
  // would wrongly accept it.
  static const char broken[] = "\x89PNG\r\n\x1a\nnot really";
  RegisterModuleResource(0, RT_POINTER, 200, withHotspot.data(), withHotspot.size());
  RegisterModuleResource(0, RT_POINTER, 201, plain.data(), plain.size());
  // Less 1 for the terminating zero of the literal, which is not part of the data.
  RegisterModuleResource(0, RT_POINTER, 202, broken, sizeof broken - 1);
  HPOINTER a = WinLoadPointer(HWND_DESKTOP, 0, 200);
  HPOINTER b = WinLoadPointer(HWND_DESKTOP, 0, 201);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  // The hotspot chunk is read; without one the hotspot is the top-left pixel.
  EXPECT_EQ(detail::Wm().pointers.at(a)->hotX, 7);
  EXPECT_EQ(detail::Wm().pointers.at(a)->hotY, 9);
  EXPECT_EQ(detail::Wm().pointers.at(b)->hotX, 0);
  EXPECT_EQ(cairo_image_surface_get_width(detail::Wm().pointers.at(b)->image), 16);
  // Data that cannot be decoded gives 0, the same as a resource that is missing.
  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 0, 202), 0u);
  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, 0, 203), 0u);  // not there
  ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, a));
  EXPECT_TRUE(WinDestroyPointer(a));
  // a was the current pointer. Destroying it resets the current one to 0, so no dead handle is
  // left in use.
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), 0u);
  EXPECT_FALSE(WinDestroyPointer(a));
  // The registrations do not belong to the fixture, so they are taken back here and later tests do
  // not find them.
  for (ULONG id : {200u, 201u, 202u}) UnregisterModuleResource(0, RT_POINTER, id);
}

TEST_F(Pointers, PositionAndVisibility) {
  HWND w = Make(HWND_DESKTOP, 0, 0, 100, 100);
  Pump();
  Log().clear();
  ASSERT_TRUE(WinSetPointerPos(HWND_DESKTOP, 30, 40));
  POINTL p;
  WinQueryPointerPos(HWND_DESKTOP, &p);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);
  // Moving the pointer by program also sends WM_MOUSEMOVE to the window under it, as a move of the
  // device does.
  Pump();
  auto moves = Only(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].hwnd, w);
  WinSetPointerPos(HWND_DESKTOP, 5000, -3);  // kept on the screen
  WinQueryPointerPos(HWND_DESKTOP, &p);
  // The screen is 400 by 300, so x = 5000 ends at the last column, 399, and y = -3 at 0.
  EXPECT_EQ(p.x, 399);
  EXPECT_EQ(p.y, 0);
  EXPECT_TRUE(WinShowPointer(HWND_DESKTOP, FALSE));
  EXPECT_TRUE(WinShowPointer(HWND_DESKTOP, TRUE));
}

TEST_F(Pointers, SystemValuesDescribeTheScreenAndFrames) {
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 400);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 300);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME), 4);
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYDLGFRAME), 4);
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME), 0);
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR), 0);
  EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), 2);
  // An unknown index gives 0, so a caller cannot tell it from a value that is really 0.
  EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, 12345), 0);
}

}  // namespace
