// The base of the form controls: stored texts and flags, and the toolkit calls every kind
// shares (making, moving and removing its toolkit control, measuring text).
#include "forms/control.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/form_calls.h"
#include "lpx/draw.h"
#include "forms/text_fields.h"

// Keeps a control's texts, flags and position apart from its toolkit control, so they can be set
// before a window exists. For placement, movedOrNew either moves the existing toolkit control or
// stores the position and returns true; insert then relies on that stored window and position.
// Reset goes through the virtual setters, so a derived kind can also update what it shows.
int32_t LCControl::reset() {
    setValue(0, initialValue.c_str());
    setChecked(0, initialChecked);
    return 0;
}

int32_t LCControl::setEnabled(int32_t, int32_t) { return 0; }
int32_t LCControl::place(int16_t, int32_t, int32_t) { return 0; }

int32_t LCControl::measure(int16_t, int32_t* w, int32_t* h) {
    *w = width = 0;
    *h = height = 0;
    return 0;
}

int32_t LCControl::setName(int32_t, const char* text) {
    name = withoutLeadingSpaces(text);
    return 0;
}

int32_t LCControl::setValue(int32_t, const char* text) {
    value = withoutLeadingSpaces(text);
    return 0;
}

int32_t LCControl::setChecked(int32_t, int32_t flag) {
    checked = flag;
    return 0;
}

int32_t LCControl::setValueAndInitial(int32_t index, const char* text) {
    // The virtual setter handles the current value first; the text then recorded is what reset()
    // goes back to.
    setValue(index, text);
    initialValue = withoutLeadingSpaces(text);
    return 0;
}

int32_t LCControl::setCheckedAndInitial(int32_t index, int32_t flag) {
    setChecked(index, flag);
    initialChecked = flag;
    return 0;
}

int32_t LCControl::setSize(int32_t, int32_t c, int32_t r) {
    columns = c;
    rows = r;
    noSize = 0;
    return 0;
}

// Buttons keep this answer, so they add no pair to the query.
int32_t LCControl::appendQuery(LCQuery&) { return -1; }
int32_t LCControl::activate() { return 0; }

int16_t LCControl::instance() const { return form ? form->forms->instance : 0; }

void LCControl::destroyToolkitControl() {
    if (!created()) return;
    if (formCalls().deleteControl) formCalls().deleteControl(instance(), window, id);
    // With this id created() is false, so a second call does nothing.
    id = -1;
}

bool LCControl::movedOrNew(int16_t w, int32_t px, int32_t py) {
    // Without a valid window nothing is stored, and false keeps the caller from making a control.
    if (w <= 0) return false;
    if (created() && w == window) {
        x = px;
        y = py;
        // x and y keep the full position; only the values for the toolkit are clamped.
        if (formCalls().moveControl) formCalls().moveControl(instance(), window, id, clampShort16(x), clampShort16(y));
        return false;
    }
    // A control placed in another window than before leaves the old one.
    destroyToolkitControl();
    window = w;
    x = px;
    y = py;
    return true;
}

bool LCControl::insert(int16_t kindOfControl, int32_t style, int32_t w, int32_t h, const char* text) {
    if (formCalls().insertControl == nullptr) return false;
    int16_t made = formCalls().insertControl(instance(), window, kindOfControl, style, clampShort16(x),
                                             clampShort16(y), clampShort16(w), clampShort16(h), text);
    // Id 0 is valid; every negative result becomes -1.
    id = made < 0 ? int16_t(-1) : made;
    return id >= 0;
}

void LCControl::textSize(int16_t w, const char* text, int32_t* tw, int32_t* th) {
    int16_t sw = 0, sh = 0;
    L_Get_Text_Size(w, text, &sw, &sh);
    *tw = sw;
    *th = sh;
}

void LCControl::useControlFont(int16_t w) { L_Text_Settings(w, "System", 1, 10, 0, 0, 0, 1); }

void LCControl::averageCharacter(int16_t w, int32_t* charWidth, int32_t* textHeight) {
    useControlFont(w);
    // The sample has 17 characters without its zero byte, so a width of 140 gives 140 / 17 = 8,
    // rounded down.
    static const char kSample[] = "Mlmnpnnorgetntmmn";
    textSize(w, kSample, charWidth, textHeight);
    *charWidth /= int32_t(sizeof kSample - 1);
}
