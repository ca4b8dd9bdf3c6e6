// Alerts and system messages in their plain form: the text goes to standard error and the
// first button counts as pressed. A message hook (tests, scripted runs) takes the messages
// instead.
#include <cstdio>

#include "lpx/instance.h"
#include "lpx/messages.h"

namespace {

LpxMessageHook g_hook = nullptr;
void* g_hookContext = nullptr;

int16_t deliver(int16_t instance, LpxMessageKind kind, const char* text) {
  if (text == nullptr) text = "";
  if (g_hook != nullptr) return g_hook(instance, kind, text, g_hookContext);
  std::fprintf(stderr, "%s\n", text);
  return 1;
}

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

int16_t Li_Message(int16_t instance, int16_t /*defaultButton*/, const char* text) {
  return deliver(instance, LPX_MESSAGE_ALERT, text);
}

int16_t L_Message(int16_t defaultButton, const char* text) {
  return Li_Message(Li_get_current_instance(), defaultButton, text);
}

int16_t Li_Sys_Message(int16_t instance, const char* text) {
  deliver(instance, LPX_MESSAGE_SYSTEM, text);
  return 1;
}

int16_t L_Sys_Message(const char* text) {
  return Li_Sys_Message(Li_get_current_instance(), text);
}

}  // extern "C"
