// Form controls: one object per INPUT, TEXTAREA or SELECT of a form. The layout measures a
// control and tells it where it appears; the control makes its toolkit control on the first
// placement and moves it afterwards. Until then (and for a control the layout never reaches)
// the control lives on its stored value and flags alone and makes no toolkit call.
//
// Texts given to the setters are stored as they come, leading spaces removed: the parser
// decodes character references of page text before it hands the text over, and text the user
// typed is never decoded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout/record_type.h"

class LCForm;
class LCQuery;

// Sizes taken from attributes (characters, lines, options) are held to 1 ... kSizeLimit before
// they are multiplied.
inline constexpr int32_t kSizeLimit = 500;

// The toolkit's kinds of inserted controls and the style bits forms use.
inline constexpr int16_t kKindButton = 1;
inline constexpr int16_t kKindRadio = 3;
inline constexpr int16_t kKindCheckbox = 4;
inline constexpr int16_t kKindEntry = 5;
inline constexpr int16_t kKindList = 9;
inline constexpr int16_t kKindDropDown = 10;
inline constexpr int32_t kStyleMultiLine = 0x10;   // entry field: a multi-line edit instead
inline constexpr int32_t kStyleMasked = 0x80;      // entry field: every character shown masked
inline constexpr int32_t kStyleMultiple = 0x400;   // list box: several items can be selected

// What a control is, for the few places that treat kinds apart (radio groups).
enum class LEControlClass { Text, Button, Hidden, Checkbox, Radio, Select };

class LCControl {
public:
    explicit LCControl(LEControlClass kind) : kind(kind) {}
    virtual ~LCControl() = default;
    LCControl(const LCControl&) = delete;
    LCControl& operator=(const LCControl&) = delete;

    // The index argument addresses an option of a selection list (n counted from 1; 0 the list
    // itself); other controls ignore it. Every operation returns 0 unless said otherwise.

    // Back to the initial value and checked flag.
    virtual int32_t reset();
    virtual int32_t setEnabled(int32_t index, int32_t flag);
    // Stores the window position; makes the toolkit control on the first call, moves it after.
    virtual int32_t place(int16_t window, int32_t x, int32_t y);
    // The size in the window's pixels (the window's font is changed).
    virtual int32_t measure(int16_t window, int32_t* width, int32_t* height);
    virtual int32_t setName(int32_t index, const char* text);
    virtual int32_t setValue(int32_t index, const char* text);
    virtual int32_t setChecked(int32_t index, int32_t flag);
    virtual int32_t setValueAndInitial(int32_t index, const char* text);
    virtual int32_t setCheckedAndInitial(int32_t index, int32_t flag);
    virtual int32_t setSize(int32_t index, int32_t columns, int32_t rows);
    // Appends the control's pairs to the query; -1 when it appended nothing.
    virtual int32_t appendQuery(LCQuery& query);
    // The user acted on the toolkit control. The form (and this control) may be gone when it
    // returns: nothing may touch them afterwards.
    virtual int32_t activate();

    // Removes the toolkit control from its window (the id becomes -1).
    void destroyToolkitControl();
    // Whether the toolkit control exists.
    bool created() const { return window > 0 && id >= 0; }

    const LEControlClass kind;
    LCForm* form = nullptr;  // set when the control is added to a form
    int16_t window = 0;      // toolkit window of the last placement; 0 before
    int16_t id = -1;         // toolkit control id; -1 until made
    std::string name, value, initialValue;
    int32_t initialChecked = 0;
    int32_t checked = 0;  // a button: 1 for a reset button
    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;
    int32_t columns = 0, rows = 0;
    int32_t noSize = 1;  // until setSize is called

protected:
    // The toolkit instance of the form's viewer.
    int16_t instance() const;
    // Makes the toolkit control at the stored position; false when it could not be made.
    bool insert(int16_t kindOfControl, int32_t style, int32_t w, int32_t h, const char* text);
    // Makes the font controls are measured in current in the window.
    static void useControlFont(int16_t window);
    // useControlFont, then the width of an average character and the text height.
    static void averageCharacter(int16_t window, int32_t* charWidth, int32_t* textHeight);
    static void textSize(int16_t window, const char* text, int32_t* w, int32_t* h);
    // Moves or makes the toolkit control; true when it had to be made now.
    bool movedOrNew(int16_t window, int32_t x, int32_t y);
};

// Text fields, password fields and text areas.
class LCCtrlText : public LCControl {
public:
    LCCtrlText() : LCControl(LEControlClass::Text) {}
    int32_t place(int16_t window, int32_t x, int32_t y) override;
    int32_t measure(int16_t window, int32_t* width, int32_t* height) override;
    int32_t setValue(int32_t index, const char* text) override;
    int32_t appendQuery(LCQuery& query) override;
    int32_t activate() override;

    int32_t maxLength = -1;  // -1 none
    int32_t password = 0;

private:
    // The text the user sees: read from the toolkit control into the value when it exists.
    void readBack();
};

// Submit and reset buttons.
class LCCtrlButton : public LCControl {
public:
    LCCtrlButton() : LCControl(LEControlClass::Button) {}
    int32_t reset() override { return 0; }
    int32_t place(int16_t window, int32_t x, int32_t y) override;
    int32_t measure(int16_t window, int32_t* width, int32_t* height) override;
    int32_t activate() override;

    // The text shown: the value, or the label of the button's kind when it is empty.
    const char* label() const;
};

class LCCtrlHidden : public LCControl {
public:
    LCCtrlHidden() : LCControl(LEControlClass::Hidden) {}
    int32_t appendQuery(LCQuery& query) override;
};

// Check boxes and radio buttons share their toolkit handling.
class LCCtrlToggle : public LCControl {
public:
    using LCControl::LCControl;
    int32_t place(int16_t window, int32_t x, int32_t y) override;
    int32_t measure(int16_t window, int32_t* width, int32_t* height) override;
    int32_t setCheckedAndInitial(int32_t index, int32_t flag) override;

protected:
    // Stores the flag and shows it in the toolkit control.
    void showChecked(int32_t flag);
};

class LCCtrlCheckbox : public LCCtrlToggle {
public:
    LCCtrlCheckbox() : LCCtrlToggle(LEControlClass::Checkbox) {}
    int32_t setChecked(int32_t index, int32_t flag) override;
    int32_t appendQuery(LCQuery& query) override;
    int32_t activate() override;
};

class LCCtrlRadio : public LCCtrlToggle {
public:
    LCCtrlRadio() : LCCtrlToggle(LEControlClass::Radio) {}
    // Checking a radio button unchecks the other radio buttons of its name in the form.
    int32_t setChecked(int32_t index, int32_t flag) override;
    int32_t appendQuery(LCQuery& query) override;
    int32_t activate() override;
};

// An option of a selection list.
struct LSOption {
    std::string text, value;
    int32_t selected = 0;
    int32_t initialSelected = 0;
    int32_t disabled = 0;
};

inline constexpr int32_t kOptionLimit = 63;

// Selection lists: a list box, or a drop-down list for SIZE 1. The checked flag (index 0)
// marks MULTIPLE; rows hold SIZE.
class LCCtrlSelect : public LCControl {
public:
    LCCtrlSelect() : LCControl(LEControlClass::Select) {}
    int32_t reset() override;
    int32_t setEnabled(int32_t index, int32_t flag) override;
    int32_t place(int16_t window, int32_t x, int32_t y) override;
    int32_t measure(int16_t window, int32_t* width, int32_t* height) override;
    int32_t setName(int32_t index, const char* text) override;
    int32_t setValue(int32_t, const char*) override { return 0; }
    int32_t setValueAndInitial(int32_t index, const char* text) override;
    int32_t setCheckedAndInitial(int32_t index, int32_t flag) override;
    int32_t appendQuery(LCQuery& query) override;

    bool multiple() const { return checked != 0; }
    // Lines shown: SIZE held to 1 ... kSizeLimit; a MULTIPLE list shows at least 4.
    int32_t visibleRows() const;
    bool dropDown() const { return visibleRows() == 1; }
    // Whether option i (from 0) counts as selected: its flag, and for a single selection with
    // nothing selected the first option (which the list shows selected).
    bool selectedAt(size_t i) const;

    std::vector<LSOption> options;  // at most kOptionLimit

private:
    // Option n (from 1), made when it is the next one; null beyond the limit.
    LSOption* option(int32_t index);
};

// The OUT_CONTROL record: the form, the control and its ALIGN flags.
struct LSControlRecord {
    LCForm* form = nullptr;
    LCControl* control = nullptr;
    int32_t align = 0;
};
template <> struct LSRecordType<LSControlRecord> { static constexpr uint32_t id = 10; };
