// Alert boxes and system messages.
//
// An alert string names an icon, lines and buttons: "[3][ | Realloc: Ungueltiger
// Pointer][Ok]". Every toolkit message that begins with "[" is one. System messages are plain
// texts for internal errors.
#pragma once

#include <cstdint>

extern "C" {

// Shows the alert string modally in the instance's alert dialog (lpx/alerts.h) and returns the
// number of the button pressed (1 ... 3), or 4 when the string is malformed (nothing is shown).
// defaultButton 1 ... 3 marks that button as the default (Enter presses it); other values mark
// none. Where the box cannot be shown (no alert dialog, no window system, one of the instance's
// alerts already open, or a headless run that nobody answers) the text goes to standard error
// and the answer is the default button, else the first. A message hook takes it before all that.
int16_t Li_Message(int16_t instance, int16_t defaultButton, const char* text);
int16_t L_Message(int16_t defaultButton, const char* text);
// As Li_Message; a non-null title first becomes the text of the box object (object 0).
int16_t Li_Message_Name(int16_t instance, int16_t defaultButton, const char* text,
                        const char* title);

// Shows a system message box (OK button, critical-error icon, empty title) owned by the
// instance's main frame; returns what the box returns (1 for OK). Without a window system the
// text goes to standard error.
int16_t Li_Sys_Message(int16_t instance, const char* text);
int16_t L_Sys_Message(const char* text);

// Sounds the note alarm.
void L_Beep(void);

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
