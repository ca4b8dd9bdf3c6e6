// Controls inserted into a window at run time: one of each kind, window-unique ids that are
// reused after a deletion, texts, states, places, moving with the window's scrolling and its
// height, clicks reaching the controls handler, and closing a window that holds controls.
#include <cstring>
#include <string>

#include "lpx/window_controls.h"
#include "pm/buttons.h"
#include "pm/combobox.h"
#include "pm/entryfield.h"
#include "pm/listbox.h"
#include "pm/mle.h"
#include "pm/statics.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

std::vector<int16_t> g_commands;
void RecordCommand(int16_t, int16_t id) { g_commands.push_back(id); }

class Inserted : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    g_commands.clear();
    window_ = OpenPlain(40, 30, 400, 300);
    w_ = rec(window_);
    L_Set_Hdl_Controls(window_, RecordCommand);
  }
  int16_t Insert(int16_t type, int32_t x, int32_t y, int32_t w = 80, int32_t h = 20, ULONG style = 0,
                 const char* text = "Feld") {
    const int16_t id = L_InsertControl(window_, type, style, x, y, w, h, text);
    Pump();
    return id;
  }
  HWND Handle(int16_t id) const { return Li_GetChildHandle(window_, id); }
  std::string ClassOf(HWND c) const {
    char cls[16] = {};
    WinQueryClassName(c, sizeof cls, cls);
    return cls;
  }
  // The control's place in the client (top-left) and size.
  LpxRect Place(int16_t id) const {
    int16_t x = -9, y = -9, w = -9, h = -9;
    L_WND_Get_Control_Pos(window_, id, &x, &y, &w, &h);
    return LpxRect{x, y, w, h};
  }
  void ClickAt(int x, int y) {
    const POINTL p = ScreenPoint(w_, x, y);
    pm::testing::Click(1, p.x, p.y);
    Pump();
  }

  int16_t window_ = -1;
  LpxWindow* w_ = nullptr;
};

TEST_F(Inserted, EachKindIsARealControl) {
  struct Kind {
    int16_t type;
    ULONG style;
    const char* cls;
    ULONG mask, bits;  // style bits the control must have
  };
  const Kind kinds[] = {
      {LPX_CTL_BUTTON, 0, WC_BUTTON, BS_PRIMARYSTYLES, BS_PUSHBUTTON},
      {LPX_CTL_TEXT, SS_TEXT | DT_RIGHT, WC_STATIC, SS_PRIMARYSTYLES | DT_RIGHT, SS_TEXT | DT_RIGHT},
      {LPX_CTL_RADIO, 0, WC_BUTTON, BS_PRIMARYSTYLES, BS_RADIOBUTTON},
      {LPX_CTL_CHECK, 0, WC_BUTTON, BS_PRIMARYSTYLES, BS_CHECKBOX},
      {LPX_CTL_EDIT, 0, WC_ENTRYFIELD, 0, 0},
      {LPX_CTL_EDIT, LPX_CTL_MULTILINE | MLS_BORDER, WC_MLE, MLS_BORDER | LPX_CTL_MULTILINE, MLS_BORDER},
      {LPX_CTL_LISTBOX, 0, WC_LISTBOX, 0, 0},
      {LPX_CTL_COMBOBOX, 0, WC_COMBOBOX, CBS_DROPDOWNLIST, CBS_DROPDOWNLIST},
  };
  int16_t expected = 0;
  for (const Kind& k : kinds) {
    const int16_t id = Insert(k.type, 10, 10 + 30 * expected, 80, 24, k.style);
    EXPECT_EQ(id, expected) << k.cls;
    const HWND c = Handle(id);
    ASSERT_NE(c, 0u) << k.cls;
    EXPECT_EQ(ClassOf(c), k.cls);
    const ULONG style = WinQueryWindowULong(c, QWL_STYLE);
    EXPECT_EQ(style & k.mask, k.bits) << k.cls;
    EXPECT_TRUE(style & WS_VISIBLE) << k.cls;
    EXPECT_EQ(WinQueryWindow(c, QW_PARENT), w_->client);
    EXPECT_EQ(WinQueryWindow(c, QW_OWNER), w_->client);
    EXPECT_EQ(WinQueryWindowUShort(c, QWS_ID), static_cast<USHORT>(id));
    EXPECT_EQ(Li_GetChildType(window_, id), k.type);
    EXPECT_EQ(Li_GetChildNummer(window_, id), id);
    ++expected;
  }
  EXPECT_EQ(w_->controlCount, expected);
  // The client clips its controls; the push button lies below the others.
  EXPECT_TRUE(WinQueryWindowULong(w_->client, QWL_STYLE) & WS_CLIPCHILDREN);
  EXPECT_EQ(WinQueryWindow(w_->client, QW_BOTTOM), Handle(0));
  EXPECT_EQ(L_WND_Get_Control_Textlen(window_, 0), 4);
}

TEST_F(Inserted, RefusedInsertionsCreateNothing) {
  messages_.clear();
  struct Case {
    int16_t window;
    int16_t type;
  };
  const Case cases[] = {{window_, 7}, {window_, 0}, {window_, 11}, {-1, LPX_CTL_BUTTON},
                        {0, LPX_CTL_BUTTON}, {150, LPX_CTL_BUTTON}, {149, LPX_CTL_BUTTON}};
  for (const Case& c : cases) {
    EXPECT_EQ(L_InsertControl(c.window, c.type, 0, 10, 10, 50, 20, "x"), -1) << c.window << " " << c.type;
  }
  EXPECT_EQ(w_->controlCount, 0);
  EXPECT_EQ(w_->controls, nullptr);
  // No message for the bad window numbers: they are refused quietly.
  EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(Inserted, IdsAreReusedAfterADeletion) {
  ASSERT_EQ(Insert(LPX_CTL_BUTTON, 10, 10), 0);
  ASSERT_EQ(Insert(LPX_CTL_CHECK, 10, 40), 1);
  ASSERT_EQ(Insert(LPX_CTL_EDIT, 10, 70), 2);
  const HWND check = Handle(1), edit = Handle(2), button = Handle(0);
  EXPECT_EQ(L_DeleteControl(window_, 0), 1);
  EXPECT_FALSE(WinIsWindow(0, button));
  EXPECT_EQ(L_DeleteControl(window_, 0), 0);
  EXPECT_EQ(Handle(1), check);
  EXPECT_EQ(Handle(2), edit);
  EXPECT_EQ(Li_GetChildNummer(window_, 1), 0);
  EXPECT_EQ(Li_GetChildNummer(window_, 2), 1);
  // The focused control is found by its handle, whatever its id.
  L_WND_Set_Focus(window_, 2);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), edit);
  EXPECT_EQ(L_WND_Get_Focus(window_), 2);
  EXPECT_EQ(Insert(LPX_CTL_RADIO, 10, 100), 0);
  EXPECT_EQ(Li_GetChildType(window_, 0), LPX_CTL_RADIO);
  EXPECT_EQ(Insert(LPX_CTL_RADIO, 10, 130), 3);
  // Deleting all frees the table.
  for (int16_t id : {0, 1, 2, 3}) EXPECT_EQ(L_DeleteControl(window_, id), 1);
  EXPECT_EQ(w_->controlCount, 0);
  EXPECT_EQ(w_->controls, nullptr);
  WinSetFocus(HWND_DESKTOP, w_->client);
  EXPECT_EQ(L_WND_Get_Focus(window_), -1);
}

TEST_F(Inserted, TextsAndStates) {
  const int16_t edit = Insert(LPX_CTL_EDIT, 10, 10, 150, 22, 0, "alt");
  const int16_t check = Insert(LPX_CTL_CHECK, 10, 40);
  EXPECT_EQ(L_WND_Copy_Text(window_, edit, "neuer Text"), 1);
  char buffer[32] = {};
  EXPECT_EQ(L_WND_Get_Control_Text(window_, edit, buffer, sizeof buffer), 10);
  EXPECT_STREQ(buffer, "neuer Text");
  EXPECT_EQ(L_WND_Get_Control_Text(window_, edit, buffer, 5), 4);
  EXPECT_STREQ(buffer, "neue");
  EXPECT_EQ(L_WND_Get_Control_Textlen(window_, edit), 10);

  EXPECT_EQ(L_WND_IsChecked(window_, check), 0);
  EXPECT_EQ(L_WND_Check_Button(window_, check), 1);
  EXPECT_EQ(L_WND_IsChecked(window_, check), 1);
  EXPECT_EQ(L_WND_Uncheck_Button(window_, check), 1);
  EXPECT_EQ(L_WND_IsChecked(window_, check), 0);

  EXPECT_EQ(L_WND_Is_Control_Disabled(window_, edit), 0);
  EXPECT_EQ(L_WND_Disable_Control(window_, edit), 1);
  EXPECT_EQ(L_WND_Is_Control_Disabled(window_, edit), 1);
  EXPECT_FALSE(WinIsWindowEnabled(Handle(edit)));
  EXPECT_EQ(L_WND_Enable_Control(window_, edit), 1);
  EXPECT_EQ(L_WND_Is_Control_Disabled(window_, edit), 0);

  EXPECT_EQ(L_WND_IsVisible(window_, check), 1);
  EXPECT_EQ(L_WND_Hide_Control(window_, check), 1);
  EXPECT_EQ(L_WND_IsVisible(window_, check), 0);
  EXPECT_EQ(L_WND_Is_Control_Hidden(window_, check), 1);
  EXPECT_EQ(L_WND_Show_Control(window_, check), 1);
  EXPECT_EQ(L_WND_Is_Control_Hidden(window_, check), 0);
  L_WND_Fulldraw_Control(window_, check);

  // Unknown ids and windows give the "not found" results and change nothing.
  for (int16_t window : {window_, int16_t{-1}, int16_t{0}}) {
    const int16_t id = window == window_ ? 9 : edit;
    EXPECT_EQ(L_WND_IsChecked(window, id), -1);
    EXPECT_EQ(L_WND_IsVisible(window, id), -1);
    EXPECT_EQ(L_WND_Is_Control_Hidden(window, id), -1);
    EXPECT_EQ(L_WND_Is_Control_Disabled(window, id), 0);
    EXPECT_EQ(L_WND_Copy_Text(window, id, "x"), 0);
    EXPECT_EQ(L_WND_Get_Control_Textlen(window, id), 0);
    EXPECT_EQ(L_WND_Set_Control_Pos(window, id, 1, 1, 1, 1), 0);
    EXPECT_EQ(L_WND_Hide_Control(window, id), 0);
    EXPECT_EQ(L_WND_Check_Button(window, id), 0);
    EXPECT_EQ(L_MoveControl(window, id, 1, 1), -1);
    EXPECT_EQ(Li_GetChildHandle(window, id), 0u);
    EXPECT_EQ(Li_GetChildType(window, id), 0);
    EXPECT_EQ(Li_GetChildNummer(window, id), -1);
    int16_t x = 5, y = 6, w = 7, h = 8;
    EXPECT_EQ(L_WND_Get_Control_Pos(window, id, &x, &y, &w, &h), 0);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
  }
  EXPECT_TRUE(messages_.texts().empty());
  EXPECT_EQ(L_WND_Get_Control_Textlen(window_, edit), 10);
}

TEST_F(Inserted, PlacesAreClientRelativeFromTheTop) {
  const int16_t button = Insert(LPX_CTL_BUTTON, 20, 30, 90, 24);
  const int16_t combo = Insert(LPX_CTL_COMBOBOX, 150, 40, 120, 100);
  LpxRect p = Place(button);
  EXPECT_EQ(p.x1, 20);
  EXPECT_EQ(p.y1, 30);
  EXPECT_EQ(p.x2, 90);
  EXPECT_EQ(p.y2, 24);
  // The button is on the screen where it was put: its face is not the window's red.
  EXPECT_NE(WorkPixel(w_, 25, 35), kRed);
  EXPECT_EQ(WorkPixel(w_, 25, 60), kRed);
  EXPECT_EQ(L_MoveControl(window_, button, 30, 60), 0);
  Pump();
  p = Place(button);
  EXPECT_EQ(p.x1, 30);
  EXPECT_EQ(p.y1, 60);
  EXPECT_EQ(p.x2, 90);
  EXPECT_EQ(p.y2, 24);
  EXPECT_EQ(L_WND_Set_Control_Pos(window_, button, 10, 100, 50, 30), 1);
  p = Place(button);
  EXPECT_EQ(p.y1, 100);
  EXPECT_EQ(p.x2, 50);
  EXPECT_EQ(p.y2, 30);
  // A combo box keeps the height it was given with its drop-down; moving keeps its top where
  // it is put, not shifted by the drop-down.
  p = Place(combo);
  EXPECT_EQ(p.y1, 40);
  EXPECT_EQ(p.y2, 100);
  EXPECT_EQ(L_MoveControl(window_, combo, 150, 80), 0);
  p = Place(combo);
  EXPECT_EQ(p.x1, 150);
  EXPECT_EQ(p.y1, 80);
  EXPECT_EQ(p.y2, 100);
  SWP swp{};
  WinQueryWindowPos(Handle(combo), &swp);
  EXPECT_EQ(w_->clientH - (swp.y + swp.cy), 80);
}

// Scrolling moves the controls with the contents, also those scrolled out of the window and
// back; the old place shows the window's own drawing again.
TEST_F(Inserted, ControlsMoveWithScrolling) {
  ASSERT_EQ(L_Set_Slider_Size(window_, -1, 2000, 0), 0);
  Pump();
  const int16_t button = Insert(LPX_CTL_BUTTON, 20, 100, 90, 24, 0, "Los");
  const int16_t field = Insert(LPX_CTL_EDIT, 150, 100, 90, 24);
  EXPECT_NE(WorkPixel(w_, 25, 105), kRed);
  ASSERT_EQ(Li_scroll_vertical(window_, 50), 1);
  Pump();
  EXPECT_EQ(Place(button).y1, 50);
  EXPECT_EQ(Place(field).y1, 50);
  EXPECT_NE(WorkPixel(w_, 25, 55), kRed);
  EXPECT_EQ(WorkPixel(w_, 25, 110), kRed);
  // Out of sight and back again.
  ASSERT_EQ(Li_scroll_vertical(window_, 400), 1);
  EXPECT_EQ(Place(button).y1, -350);
  ASSERT_EQ(Li_scroll_vertical(window_, -450), 1);
  Pump();
  EXPECT_EQ(Place(button).y1, 100);
  EXPECT_EQ(Place(field).y1, 100);
  EXPECT_NE(WorkPixel(w_, 25, 105), kRed);
  EXPECT_EQ(WorkPixel(w_, 25, 60), kRed);
}

// A taller window keeps its controls at their distance from the top.
TEST_F(Inserted, ControlsKeepTheirPlaceWhenTheHeightChanges) {
  const int16_t button = Insert(LPX_CTL_BUTTON, 20, 40, 90, 24);
  const int16_t combo = Insert(LPX_CTL_COMBOBOX, 150, 40, 120, 100);
  L_Window_Size(window_, 40, 30, 400, 360);
  Pump();
  EXPECT_EQ(Place(button).y1, 40);
  EXPECT_EQ(Place(combo).y1, 40);
  L_Window_Size(window_, 40, 30, 400, 250);
  Pump();
  EXPECT_EQ(Place(button).y1, 40);
  EXPECT_NE(WorkPixel(w_, 25, 45), kRed);
}

TEST_F(Inserted, ClicksReachTheControlsHandler) {
  const int16_t button = Insert(LPX_CTL_BUTTON, 20, 20, 90, 24, 0, "Los");
  const int16_t check = Insert(LPX_CTL_CHECK, 20, 60, 90, 20, 0, "Wahl");
  const int16_t list = Insert(LPX_CTL_LISTBOX, 150, 20, 120, 80);
  L_WND_Add_At_List(window_, list, "eins", 0);
  L_WND_Add_At_List(window_, list, "zwei", 0);
  ClickAt(50, 30);
  ClickAt(30, 70);
  ClickAt(170, 26);
  EXPECT_EQ(g_commands, (std::vector<int16_t>{button, check, list}));
  // The check box is not automatic: the client checks it.
  EXPECT_EQ(L_WND_IsChecked(window_, check), 0);
  EXPECT_EQ(L_WND_Get_Sel_Element(window_, list), 0);
}

// Closing a window frees its table and its controls go with it (the sanitizer build watches).
TEST_F(Inserted, ClosingAWindowWithControls) {
  for (int i = 0; i < 5; ++i) Insert(static_cast<int16_t>(i % 2 ? LPX_CTL_EDIT : LPX_CTL_LISTBOX), 10, 10 + 30 * i);
  const HWND first = Handle(0);
  ASSERT_EQ(L_Close_Wind(window_), 1);
  Pump();
  EXPECT_FALSE(WinIsWindow(0, first));
  EXPECT_EQ(L_get_wind_ptr(window_), nullptr);
  EXPECT_EQ(L_WND_IsVisible(window_, 0), -1);
  EXPECT_EQ(L_InsertControl(window_, LPX_CTL_BUTTON, 0, 1, 1, 10, 10, "x"), -1);
}

}  // namespace
}  // namespace wintest
