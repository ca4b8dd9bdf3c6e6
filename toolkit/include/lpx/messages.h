// Alert boxes and system messages.
//
// An alert string names an icon, lines and buttons: "[3][ | Realloc: Ungueltiger
// Pointer][Ok]". Every toolkit message that begins with "[" is one. System messages are plain
// texts for internal errors.
#pragma once

#include <cstdint>

extern "C" {

// Shows the alert string modally; returns the number of the button pressed (1 ... 3), or 4
// when the string is malformed. defaultButton 1 ... 3 marks that button as the default.
int16_t Li_Message(int16_t instance, int16_t defaultButton, const char* text);
int16_t L_Message(int16_t defaultButton, const char* text);

// Shows a system message box with an OK button; returns 1 when it was confirmed.
int16_t Li_Sys_Message(int16_t instance, const char* text);
int16_t L_Sys_Message(const char* text);

// What kind of message a message hook receives.
enum LpxMessageKind : int16_t { LPX_MESSAGE_ALERT = 0, LPX_MESSAGE_SYSTEM = 1 };

// Receives a message instead of the user: (instance, kind, text, context). Its result is the
// button reported to the caller (an alert's 1 ... 3; ignored for system messages).
using LpxMessageHook = int16_t (*)(int16_t instance, LpxMessageKind kind, const char* text,
                                   void* context);

// Installs a hook that takes every alert and system message in place of the user (tests,
// scripted runs); null removes it. Returns the hook installed before and, when
// previousContext is not null, stores its context there.
LpxMessageHook Lpx_Set_Message_Hook(LpxMessageHook hook, void* context,
                                    void** previousContext);

}  // extern "C"

#ifdef __cplusplus
#include <string>
#include <vector>

namespace lpx {

// Captures the messages shown while it lives (it installs a message hook and restores the
// previous one when it goes). Alerts are answered with `answer`.
class MessageCapture {
 public:
  // One message as it was shown: the instance it was shown for, alert or system message, text.
  struct Message {
    int16_t instance;
    LpxMessageKind kind;
    std::string text;
  };

  // Starts capturing; alerts report `answer` as the button pressed.
  explicit MessageCapture(int16_t answer = 1) : answer_(answer) {
    previous_ = Lpx_Set_Message_Hook(&MessageCapture::record, this, &previousContext_);
  }
  ~MessageCapture() { Lpx_Set_Message_Hook(previous_, previousContext_, nullptr); }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  // Every message captured so far, in the order shown.
  const std::vector<Message>& messages() const { return messages_; }
  // The texts alone, in the order shown.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Message& m : messages_) out.push_back(m.text);
    return out;
  }
  // Forgets what was captured so far.
  void clear() { messages_.clear(); }

 private:
  static int16_t record(int16_t instance, LpxMessageKind kind, const char* text, void* self) {
    auto* capture = static_cast<MessageCapture*>(self);
    capture->messages_.push_back({instance, kind, text ? text : ""});
    return capture->answer_;
  }

  int16_t answer_;
  LpxMessageHook previous_ = nullptr;
  void* previousContext_ = nullptr;
  std::vector<Message> messages_;
};

}  // namespace lpx
#endif
