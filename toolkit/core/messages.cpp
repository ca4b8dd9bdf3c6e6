// Alerts, system messages and the beep. A message hook (tests, scripted runs) takes every
// message before anything is shown; otherwise alerts are the instance's alert dialog and system
// messages a system message box.
#include <cstdio>

#include "lpx/instance.h"
#include "lpx/messages.h"
#include "pm/msgbox.h"
#include "pm/win.h"
#include "windows/alert_box.h"

namespace {

LpxMessageHook g_hook = nullptr;
void* g_hookContext = nullptr;

// The window id and style of a system message: an OK button and the critical-error icon.
constexpr pm::ULONG kSystemMessageId = 101;
constexpr pm::ULONG kSystemMessageStyle = pm::MB_OK | pm::MB_CRITICAL;

}  // namespace

extern "C" {

LpxMessageHook Lpx_Set_Message_Hook(LpxMessageHook hook, void* context,
                                    void** previousContext) {
  LpxMessageHook previous = g_hook;
  if (previousContext != nullptr) *previousContext = g_hookContext;
  g_hook = hook;
  g_hookContext = hook != nullptr ? context : nullptr;
  return previous;
}

int16_t Li_Message_Name(int16_t instance, int16_t defaultButton, const char* text,
                        const char* title) {
  if (text == nullptr) text = "";
  if (g_hook != nullptr) return g_hook(instance, LPX_MESSAGE_ALERT, text, g_hookContext);
  return lpxalert::RunAlert(instance, defaultButton, text, title);
}

int16_t Li_Message(int16_t instance, int16_t defaultButton, const char* text) {
  return Li_Message_Name(instance, defaultButton, text, nullptr);
}

int16_t L_Message(int16_t defaultButton, const char* text) {
  return Li_Message(Li_get_current_instance(), defaultButton, text);
}

int16_t Li_Sys_Message(int16_t instance, const char* text) {
  if (text == nullptr) text = "";
  if (g_hook != nullptr) {
    g_hook(instance, LPX_MESSAGE_SYSTEM, text, g_hookContext);
    return static_cast<int16_t>(pm::MBID_OK);
  }
  if (pm::WinQueryAnchorBlock(pm::HWND_DESKTOP) == 0) {
    std::fprintf(stderr, "%s\n", text);  // no window system to show it
    return static_cast<int16_t>(pm::MBID_OK);
  }
  const LpxInstance* record = lpxalert::RecordOf(instance);
  const pm::HWND owner = record && record->mainFrame ? record->mainFrame : pm::HWND_DESKTOP;
  const pm::ULONG answer = pm::WinMessageBox(pm::HWND_DESKTOP, owner, text, "", kSystemMessageId,
                                             kSystemMessageStyle);
  // A box that could not be made must not swallow the text.
  if (answer == pm::MBID_ERROR) std::fprintf(stderr, "%s\n", text);
  return static_cast<int16_t>(answer);
}

int16_t L_Sys_Message(const char* text) {
  return Li_Sys_Message(Li_get_current_instance(), text);
}

void L_Beep(void) { pm::WinAlarm(pm::HWND_DESKTOP, pm::WA_NOTE); }

}  // extern "C"
