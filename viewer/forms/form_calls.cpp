#include "forms/form_calls.h"

#include "lpx/messages.h"

namespace {

void beep() { L_Beep(); }

}  // namespace

LSFormCalls& formCalls() {
    static LSFormCalls calls = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, beep};
    return calls;
}
