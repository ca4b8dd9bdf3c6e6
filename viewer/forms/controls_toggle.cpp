// Check boxes and radio buttons.
#include "forms/control.h"
#include "forms/form.h"
#include "forms/form_calls.h"
#include "forms/query.h"
#include "forms/text_fields.h"

int32_t LCCtrlToggle::measure(int16_t w, int32_t* outWidth, int32_t* outHeight) {
    useControlFont(w);
    int32_t xWidth = 0, xHeight = 0;
    textSize(w, "X", &xWidth, &xHeight);
    // The box is a square based on the width of an X alone: a width of 8 gives 12 by 12.
    width = height = xWidth + 4;
    *outWidth = width;
    *outHeight = height;
    return 0;
}

int32_t LCCtrlToggle::place(int16_t w, int32_t px, int32_t py) {
    if (!movedOrNew(w, px, py)) return 0;
    // A new toolkit control does not know the stored state, so it is passed on right after the
    // insertion.
    if (insert(kind == LEControlClass::Radio ? kKindRadio : kKindCheckbox, 0, width, height, "")) showChecked(checked);
    return 0;
}

int32_t LCCtrlToggle::setCheckedAndInitial(int32_t index, int32_t flag) {
    // This reaches the derived class's setChecked(), so checking a radio button here also clears
    // the others of its group.
    setChecked(index, flag);
    initialChecked = flag;
    return 0;
}

// The flag is stored before the control is looked at, so the state is kept while no toolkit
// control exists.
void LCCtrlToggle::showChecked(int32_t flag) {
    checked = flag;
    if (form == nullptr || !created()) return;
    const LSFormCalls& calls = formCalls();
    auto call = flag ? calls.checkButton : calls.uncheckButton;
    if (call) call(window, id);
}

int32_t LCCtrlCheckbox::setChecked(int32_t, int32_t flag) {
    showChecked(flag != 0);
    return 0;
}

int32_t LCCtrlCheckbox::appendQuery(LCQuery& query) {
    // A check box sends a pair in either state, name=ON or name=OFF; its value is not used.
    query.appendPair(name.c_str(), checked ? "ON" : "OFF");
    return 0;
}

int32_t LCCtrlCheckbox::activate() { return setChecked(0, !checked); }

// Checking one button clears the others of the same name in the form, ignoring case; buttons
// without a name therefore share one group. The inner calls pass 0 and so skip this search, which
// ends the recursion after one level.
int32_t LCCtrlRadio::setChecked(int32_t, int32_t flag) {
    if (flag && form) {
        // Only radio buttons form groups, and they are told apart as objects: controls not yet
        // made all have the id -1.
        for (auto& other : form->controls) {
            if (other.get() != this && other->kind == LEControlClass::Radio && sameName(other->name, name)) {
                other->setChecked(0, 0);
            }
        }
    }
    showChecked(flag != 0);
    return 0;
}

int32_t LCCtrlRadio::appendQuery(LCQuery& query) {
    // The -1 keeps submit() from ending a pair that was never written.
    if (!checked) return -1;
    query.appendPair(name.c_str(), value.c_str());
    return 0;
}

int32_t LCCtrlRadio::activate() {
    // Acting on a checked button leaves it checked; it is cleared by choosing another of its
    // group.
    if (!checked) setChecked(0, 1);
    return 0;
}
