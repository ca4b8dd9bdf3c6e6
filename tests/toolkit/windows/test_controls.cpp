// Controls inside a window's client reach its controls handler: push buttons through
// WM_COMMAND, check boxes, radio buttons and entry fields through WM_CONTROL.
#include "pm/buttons.h"
#include "pm/entryfield.h"
#include "windows/windows_fixture.h"

namespace wintest {
namespace {

using namespace pm;

std::vector<int16_t> g_commands;
void RecordCommand(int16_t, int16_t id) { g_commands.push_back(id); }

class Controls : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    g_commands.clear();
    window_ = OpenPlain(40, 50, 300, 200);
    L_Set_Hdl_Controls(window_, RecordCommand);
  }
  // A control in the client at work-area (x, y), 80 x 20, owned by the client.
  HWND Insert(PCSZ cls, ULONG style, ULONG id, int16_t x, int16_t y) {
    const LpxWindow* w = rec(window_);
    const HWND control = WinCreateWindow(w->client, cls, "Feld", WS_VISIBLE | style, x,
                                         w->clientH - y - 20, 80, 20, w->client, HWND_TOP, id,
                                         nullptr, nullptr);
    EXPECT_NE(control, 0u);
    Pump();
    return control;
  }
  void ClickAt(int16_t x, int16_t y) {
    const POINTL p = ScreenPoint(rec(window_), x, y);
    pm::testing::Click(1, p.x, p.y);
    Pump();
  }
  int16_t window_ = -1;
};

TEST_F(Controls, ClicksOnButtonsReachTheControlsHandler) {
  struct Case {
    PCSZ cls;
    ULONG style;
  };
  const Case cases[] = {
      {WC_BUTTON, BS_PUSHBUTTON},      {WC_BUTTON, BS_AUTOCHECKBOX},
      {WC_BUTTON, BS_AUTORADIOBUTTON}, {WC_BUTTON, BS_CHECKBOX},
  };
  ULONG id = 300;
  for (const Case& c : cases) {
    g_commands.clear();
    const HWND control = Insert(c.cls, c.style, ++id, 20, 20);
    ClickAt(30, 30);
    EXPECT_EQ(g_commands, std::vector<int16_t>{static_cast<int16_t>(id)}) << "style " << c.style;
    WinDestroyWindow(control);
  }
}

TEST_F(Controls, TypingInAnEntryFieldReportsEachChange) {
  struct Case {
    PCSZ cls;
    ULONG id;
  };
  // Inserted controls may have id 0.
  for (const Case& c : {Case{WC_ENTRYFIELD, 0}, Case{WC_ENTRYFIELD, 42}, Case{WC_MLE, 43}}) {
    const HWND field = Insert(c.cls, 0, c.id, 20, 20);
    WinSetFocus(HWND_DESKTOP, field);
    g_commands.clear();
    pm::testing::TypeText("ab");
    Pump();
    EXPECT_EQ(g_commands, (std::vector<int16_t>(2, static_cast<int16_t>(c.id)))) << c.cls;
    WinDestroyWindow(field);
  }
}

TEST_F(Controls, OtherNotificationsAreNotReported) {
  const HWND field = Insert(WC_ENTRYFIELD, 0, 43, 20, 20);
  g_commands.clear();
  // Focus changes notify the owner too (EN_SETFOCUS / EN_KILLFOCUS).
  WinSetFocus(HWND_DESKTOP, field);
  WinSetFocus(HWND_DESKTOP, rec(window_)->client);
  Pump();
  EXPECT_TRUE(g_commands.empty());
  // A notification without its control, or naming another control's id.
  WinSendMsg(rec(window_)->client, WM_CONTROL, MPFROM2SHORT(99, BN_CLICKED), 0);
  WinSendMsg(rec(window_)->client, WM_CONTROL, MPFROM2SHORT(99, EN_CHANGE), MPFROMHWND(field));
  EXPECT_TRUE(g_commands.empty());
}

TEST_F(Controls, CommandsWithoutAHandlerAreDropped) {
  L_Set_Hdl_Controls(window_, nullptr);
  Insert(WC_BUTTON, BS_PUSHBUTTON, 7, 20, 20);
  ClickAt(30, 30);
  EXPECT_TRUE(g_commands.empty());
  EXPECT_NE(L_get_wind_ptr(window_), nullptr);
}

}  // namespace
}  // namespace wintest
