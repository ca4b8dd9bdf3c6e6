// Text fields, password fields and text areas.
#include <algorithm>
#include <vector>

#include "forms/control.h"
#include "forms/form_calls.h"
#include "forms/query.h"
#include "forms/text_fields.h"

// The width comes from the columns, else from the length of the initial value, else from 20
// characters. At 8 per character, 30 columns give 240 and an initial "Hello" gives 40. The current
// value plays no part.
int32_t LCCtrlText::measure(int16_t w, int32_t* outWidth, int32_t* outHeight) {
    int32_t c = 0, textHeight = 0;
    averageCharacter(w, &c, &textHeight);
    int32_t cols = heldSize(columns, kSizeLimit), lines = heldSize(rows, kSizeLimit);
    if (!noSize && cols >= 1) width = cols * c;
    else if (!initialValue.empty()) width = std::min<int32_t>(int32_t(initialValue.size()), kSizeLimit) * c;
    else width = 20 * c;
    height = !noSize && lines >= 1 ? lines * textHeight : textHeight;
    *outWidth = width;
    *outHeight = height;
    return 0;
}

int32_t LCCtrlText::place(int16_t w, int32_t px, int32_t py) {
    if (!movedOrNew(w, px, py)) return 0;
    // Even a single row makes the field multi-line; only a row count below 1 gives a one-line
    // entry.
    int32_t style = rows >= 1 ? kStyleMultiLine : 0;
    if (password) style |= kStyleMasked;
    insert(kKindEntry, style, width, height, value.c_str());
    return 0;
}

int32_t LCCtrlText::setValue(int32_t index, const char* text) {
    LCControl::setValue(index, text);
    // The control is given the stored value, not the argument, so both show what the base class
    // kept.
    if (form && created() && formCalls().copyText) formCalls().copyText(window, id, value.c_str());
    return 0;
}

void LCCtrlText::readBack() {
    const LSFormCalls& calls = formCalls();
    if (!created() || calls.textLength == nullptr || calls.getText == nullptr) return;
    // The limit of 32766 leaves room for the closing zero: the size passed on is then at most
    // 32767, which still fits 16 bits.
    int32_t length = std::clamp<int32_t>(calls.textLength(window, id), 0, 32766);
    std::vector<char> text(size_t(length) + 1, 0);
    calls.getText(window, id, text.data(), int16_t(length + 1));
    text[size_t(length)] = 0;
    // The base class is called by name, because this class's own setValue() would write the text
    // straight back into the control it was read from.
    LCControl::setValue(0, text.data());
}

int32_t LCCtrlText::appendQuery(LCQuery& query) {
    // What the user typed is only in the toolkit control until it is read back. An empty field
    // still sends its name and '='.
    readBack();
    query.appendPair(name.c_str(), value.c_str());
    return 0;
}

int32_t LCCtrlText::activate() {
    const LSFormCalls& calls = formCalls();
    if (maxLength < 1 || !created() || calls.textLength == nullptr) return 0;
    if (calls.textLength(window, id) <= maxLength) return 0;
    if (calls.beep) calls.beep();
    // The cut is made on what the user sees, leading spaces included.
    std::vector<char> text(size_t(maxLength) + 1, 0);
    if (calls.getText) calls.getText(window, id, text.data(), int16_t(maxLength + 1));
    text[size_t(maxLength)] = 0;
    // The stored value loses its leading spaces but the control keeps them. With a limit of 5, a
    // typed " abcdef" is cut to " abcd" on the screen and stored as "abcd".
    value = withoutLeadingSpaces(text.data());
    if (calls.copyText) calls.copyText(window, id, text.data());
    return 0;
}
