// Selection lists: list boxes (several rows, or MULTIPLE) and drop-down lists (SIZE 1).
#include <algorithm>

#include "forms/control.h"
#include "forms/form_calls.h"
#include "forms/query.h"
#include "forms/text_fields.h"

// Indexes count from 1, because the setters below use 0 for the list itself. An index past the end
// makes the options up to it: with 2 options, asking for 5 adds empty ones at 3, 4 and 5. Such
// growth can move the options, so a pointer got earlier must not be kept across another call.
LSOption* LCCtrlSelect::option(int32_t index) {
    if (index < 1 || index > kOptionLimit) return nullptr;
    if (size_t(index) > options.size()) options.resize(size_t(index));
    return &options[size_t(index) - 1];
}

// SIZE 0 gives 1 row, which is a drop-down. MULTIPLE with SIZE 1 gives 4 rows, while MULTIPLE with
// SIZE 3 keeps its 3.
int32_t LCCtrlSelect::visibleRows() const {
    int32_t size = heldSize(rows, kSizeLimit);
    if (size < 1) size = 1;
    // A list that allows several choices must show them, so it is never a drop-down.
    if (multiple() && size <= 1) size = 4;
    return size;
}

// In a single-choice list with nothing marked, the first option counts as selected. That is worked
// out here at each call and never stored in the option's flag. A MULTIPLE list may have no
// selection at all.
bool LCCtrlSelect::selectedAt(size_t i) const {
    if (i >= options.size()) return false;
    if (options[i].selected) return true;
    if (multiple() || i != 0) return false;
    return std::none_of(options.begin(), options.end(), [](const LSOption& o) { return o.selected != 0; });
}

// Index 0 names the list itself, while 1 and up set the text shown for that option. An index that
// option() refuses is ignored, and the result is still 0.
int32_t LCCtrlSelect::setName(int32_t index, const char* text) {
    if (index == 0) return LCControl::setName(0, text);
    if (LSOption* o = option(index)) o->text = withoutLeadingSpaces(text);
    return 0;
}

int32_t LCCtrlSelect::setValueAndInitial(int32_t index, const char* text) {
    if (index == 0) return LCControl::setValueAndInitial(0, text);
    if (LSOption* o = option(index)) o->value = withoutLeadingSpaces(text);
    return 0;
}

int32_t LCCtrlSelect::setCheckedAndInitial(int32_t index, int32_t flag) {
    if (index == 0) return LCControl::setCheckedAndInitial(0, flag);
    // Both flags take the same value, so that reset() can bring the selection back to it later.
    if (LSOption* o = option(index)) o->selected = o->initialSelected = flag != 0;
    return 0;
}

int32_t LCCtrlSelect::setEnabled(int32_t index, int32_t flag) {
    if (LSOption* o = option(index)) o->disabled = flag == 0;
    return 0;
}

int32_t LCCtrlSelect::reset() {
    // All flags are restored before the toolkit is told anything, because selectedAt(0) looks at
    // the flags of every option.
    for (LSOption& o : options) o.selected = o.initialSelected;
    if (!created() || formCalls().setItemState == nullptr) return 0;
    for (size_t i = 0; i < options.size(); ++i) {
        formCalls().setItemState(window, id, int16_t(i), selectedAt(i) ? 1 : 0);
    }
    return 0;
}

// With characters 8 wide, text 16 high and a longest option of 10, a drop-down is (4 + 10) * 8 =
// 112 by 24, and a list box of 4 rows is (5 + 10) * 8 = 120 by 64.
int32_t LCCtrlSelect::measure(int16_t w, int32_t* outWidth, int32_t* outHeight) {
    int32_t c = 0, textHeight = 0;
    averageCharacter(w, &c, &textHeight);
    int32_t longest = 0;
    for (const LSOption& o : options) longest = std::max<int32_t>(longest, int32_t(o.text.size()));
    // A list without any option text is made as wide as one with 20 characters; very long texts
    // count as 65.
    if (longest == 0) longest = 20;
    longest = std::min(longest, 65);
    int32_t size = visibleRows();
    // A drop-down needs room for its button; a list box for its scroll bar beside the text
    // (about three characters), or short options would vanish behind it.
    int32_t extra = size == 1 ? 4 : 5;
    int32_t lineHeight = size == 1 ? textHeight * 3 / 2 : textHeight;
    width = (extra + longest) * c;
    height = size * lineHeight;
    *outWidth = width;
    *outHeight = height;
    return 0;
}

int32_t LCCtrlSelect::place(int16_t w, int32_t px, int32_t py) {
    if (!movedOrNew(w, px, py)) return 0;
    bool drop = dropDown();
    // A drop-down is given the height of its opened list.
    int64_t h = drop ? int64_t(height) * int64_t(options.size() + 1) : height;
    // A closed height of 24 with 5 options asks for 24 * 6 = 144, one line being the field itself.
    // The product is formed in 64 bits and held to 32767, the largest 16-bit value.
    if (!insert(drop ? kKindDropDown : kKindList, multiple() ? kStyleMultiple : 0, width,
                int32_t(std::min<int64_t>(h, 32767)), value.c_str())) {
        return 0;
    }
    if (formCalls().addToList == nullptr) return 0;
    // Items are added in option order, so the toolkit's item i is options[i]; reset() and
    // appendQuery() rely on that.
    for (size_t i = 0; i < options.size(); ++i) {
        formCalls().addToList(window, id, options[i].text.c_str(), selectedAt(i) ? 1 : 0);
    }
    return 0;
}

// Each selected option gives its own pair under the list's name, as in c=a&c=b. The last pair is
// left open for LCForm::submit() to end, and -1 tells it that nothing was appended.
int32_t LCCtrlSelect::appendQuery(LCQuery& query) {
    const LSFormCalls& calls = formCalls();
    bool any = false;
    for (size_t i = 0; i < options.size(); ++i) {
        // The user's choice is held by the toolkit control and not copied into the options, so the
        // control is asked while it exists. Without one the stored flags decide.
        bool selected = created() && calls.itemState ? calls.itemState(window, id, int16_t(i)) == 1 : selectedAt(i);
        if (!selected) continue;
        if (any) query.appendRaw("&");
        query.appendPair(name.c_str(), options[i].value.c_str());
        any = true;
    }
    return any ? 0 : -1;
}
