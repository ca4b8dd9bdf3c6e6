/*
 * Keeps the controls of a test in a map and answers the forms' call table from it, so form code
 * runs without a window. The constructor saves the table and puts in the free functions below; the
 * destructor puts the saved one back. Those functions reach the instance through one pointer
 * shared by the file, so calls go to the instance made last. What a test changes in a stored
 * control is what the form code reads back through the same calls.
 */
#include "fake_form_toolkit.h"

#include <cstring>

namespace {

// The table holds plain functions with no owner argument, so this pointer leads them to the
// instance. It is set and cleared with the instance, and the functions use it without a null
// check.
FakeFormToolkit* current = nullptr;

FakeFormToolkit::Control* lookup(int16_t window, int16_t id) { return current->find(window, id); }

// With ids 0, 1 and 3 taken in a window the new control gets 2, so an id freed by deleteControl is
// given out again.
int16_t insertControl(int16_t, int16_t window, int16_t kind, int32_t style, int16_t x, int16_t y, int16_t w,
                      int16_t h, const char* text) {
    // The smallest id the window does not use, as the toolkit chooses it.
    int16_t id = 0;
    while (current->controls.count({window, id})) ++id;
    FakeFormToolkit::Control c;
    c.kind = kind;
    c.style = style;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    // A null text becomes an empty one, since a std::string cannot be assigned from a null
    // pointer.
    c.text = text ? text : "";
    current->controls[{window, id}] = c;
    return id;
}

int16_t moveControl(int16_t, int16_t window, int16_t id, int16_t x, int16_t y) {
    auto* c = lookup(window, id);
    if (!c) return -1;
    c->x = x;
    c->y = y;
    return 0;
}

int16_t deleteControl(int16_t, int16_t window, int16_t id) {
    ++current->deletes;
    // Returns 1 for a control that was there and 0 otherwise; the counter above rises in both
    // cases, so a second delete of one control shows.
    return int16_t(current->controls.erase({window, id}));
}

int16_t copyText(int16_t window, int16_t id, const char* text) {
    if (auto* c = lookup(window, id)) c->text = text;
    return 0;
}

int32_t textLength(int16_t window, int16_t id) {
    auto* c = lookup(window, id);
    return c ? int32_t(c->text.size()) : 0;
}

int16_t getText(int16_t window, int16_t id, char* buffer, int16_t size) {
    auto* c = lookup(window, id);
    // A size below 1 must end here: size - 1 would otherwise turn into a huge size_t. With size 5,
    // "abcdefg" gives "abcd", a closing zero and the result 4.
    if (!c || !buffer || size < 1) return 0;
    size_t n = std::min(c->text.size(), size_t(size - 1));
    std::memcpy(buffer, c->text.data(), n);
    buffer[n] = 0;
    return int16_t(n);
}

int16_t setCheck(int16_t window, int16_t id, bool on) {
    auto* c = lookup(window, id);
    if (!c) return 0;
    c->checked = on;
    return 1;
}
int16_t checkButton(int16_t window, int16_t id) { return setCheck(window, id, true); }
int16_t uncheckButton(int16_t window, int16_t id) { return setCheck(window, id, false); }

// Kind 10 is a drop-down and 9 an open list. A null control is refused here too, so callers need
// no check of their own.
bool isList(const FakeFormToolkit::Control* c) { return c && (c->kind == 9 || c->kind == 10); }

int16_t setItemState(int16_t window, int16_t id, int16_t index, int16_t state) {
    auto* c = lookup(window, id);
    if (!isList(c) || index < 0 || size_t(index) >= c->items.size()) return -1;
    // A list of single selection keeps one item selected.
    if (state && !(c->style & 0x400)) {
        // This clears the wanted item as well, so it has to come before the assignment that sets
        // it.
        for (auto& item : c->items) item.selected = false;
    }
    c->items[size_t(index)].selected = state != 0;
    return 0;
}

int16_t addToList(int16_t window, int16_t id, const char* text, int16_t state) {
    auto* c = lookup(window, id);
    if (!isList(c)) return -1;
    // The item starts unselected and is selected through setItemState, so that adding a selected
    // item to a single-selection list takes the selection from an earlier one.
    c->items.push_back({text, false});
    int16_t index = int16_t(c->items.size() - 1);
    if (state) setItemState(window, id, index, state);
    return index;
}

int16_t itemState(int16_t window, int16_t id, int16_t index) {
    auto* c = lookup(window, id);
    if (!isList(c) || index < 0 || size_t(index) >= c->items.size()) return 0;
    return c->items[size_t(index)].selected ? 1 : 0;
}

void beep() { ++current->beeps; }

}  // namespace

FakeFormToolkit::FakeFormToolkit() : saved_(formCalls()) {
    current = this;
    // The order is that of the fields of the table. checkButton and uncheckButton have the same
    // signature, so the compiler would not notice them swapped.
    formCalls() = {insertControl, moveControl, deleteControl, copyText, textLength, getText, checkButton,
                   uncheckButton, addToList,     setItemState, itemState,  beep};
}

FakeFormToolkit::~FakeFormToolkit() {
    formCalls() = saved_;
    current = nullptr;
}

// The pointer stays good while other controls come and go, because a std::map does not move its
// entries; it ends when this control is erased.
FakeFormToolkit::Control* FakeFormToolkit::find(int16_t window, int16_t id) {
    auto it = controls.find({window, id});
    return it == controls.end() ? nullptr : &it->second;
}
