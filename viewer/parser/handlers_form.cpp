// FORM, INPUT, TEXTAREA and SELECT: the forms of the document and their controls, each visible
// control written to the stream as OUT_CONTROL. Controls outside a form, beyond 32 in a form or
// in a ninth form are dropped (their tags consumed).
#include <strings.h>

#include <memory>
#include <string>

#include "forms/control.h"
#include "forms/form.h"
#include "layout/output.h"
#include "parser/handlers.h"
#include "parser/input.h"
#include "parser/parser.h"
#include "parser/values.h"

namespace {

// INPUT TYPE values (parseInputType).
enum : int32_t { kCheckbox = 1, kHidden = 2, kImage = 3, kRadio = 4, kReset = 5, kSubmit = 6, kText = 7, kPassword = 8 };

// Characters kept of a text area's or an option's text.
constexpr size_t kContentChars = 62;

// The value of an attribute of the tag just read, references decoded; empty when missing.
std::string attrText(const LCParser& p, const char* name) {
    static char buffer[kAttributeTextSize];
    buffer[0] = 0;
    p.attributes.getAttrString(name, buffer, sizeof buffer);
    return buffer;
}

int32_t attrFlag(const LCParser& p, const char* name) {
    int32_t flag = 0;
    p.attributes.hasAttr(name, &flag);
    return flag;
}

// The form that controls go to, or null outside a form.
LCForm* openForm(const LCParser& p) { return p.env.forms ? p.env.forms->current : nullptr; }

// Hands the control to the form; the control, or null when the form is full (it is deleted).
LCControl* addToForm(LCForm* form, std::unique_ptr<LCControl> control) {
    LCControl* c = control.get();
    return form->add(std::move(control)) == 0 ? c : nullptr;
}

void putControl(LCParser& p, LCForm* form, LCControl* control, int32_t align) {
    p.env.output->putRecord(OUT_CONTROL, LSControlRecord{form, control, align});
}

// Whether the character just read is a '<' of the text itself: one written as a reference is
// text and never starts a tag.
bool startsTag(const LCInput& in, uint8_t c) { return c == '<' && in.data()[in.position() - 1] == '<'; }

// The tag name at the input position (behind a '<'), compared without regard to case.
bool tagIs(const char* name, const char* wanted) { return strcasecmp(name, wanted) == 0; }

std::unique_ptr<LCControl> inputControl(const LCParser& p, int32_t type) {
    switch (type) {
    case kText:
    case kPassword: {
        auto text = std::make_unique<LCCtrlText>();
        text->setSize(0, p.attrInt("SIZE"), 0);
        int32_t maxLength = p.attrInt("MAXLENGTH");
        if (maxLength >= 1) text->maxLength = maxLength > kSizeLimit ? kSizeLimit : maxLength;
        text->password = type == kPassword;
        text->setValueAndInitial(0, attrText(p, "VALUE").c_str());
        return text;
    }
    case kCheckbox:
    case kRadio: {
        std::unique_ptr<LCControl> toggle;
        if (type == kCheckbox) toggle = std::make_unique<LCCtrlCheckbox>();
        else toggle = std::make_unique<LCCtrlRadio>();
        toggle->setValueAndInitial(0, attrText(p, "VALUE").c_str());
        return toggle;
    }
    case kHidden: {
        auto hidden = std::make_unique<LCCtrlHidden>();
        hidden->setValueAndInitial(0, attrText(p, "VALUE").c_str());
        return hidden;
    }
    case kReset:
    case kSubmit:
    case kImage: {
        // An image button submits like a submit button; it is shown labelled with its ALT text.
        auto button = std::make_unique<LCCtrlButton>();
        std::string label = attrText(p, "VALUE");
        if (type == kImage && label.empty()) label = attrText(p, "ALT");
        button->setValueAndInitial(0, label.c_str());
        button->setChecked(0, type == kReset);
        return button;
    }
    default: return nullptr;
    }
}

}  // namespace

int32_t handleForm(LCParser& p, int32_t element) {
    p.readAttributes(element);
    if (p.env.forms == nullptr) return 0;
    LCForm* form = p.env.forms->startForm();
    if (form == nullptr) return 0;
    form->action = attrText(p, "ACTION");
    form->enctype = attrText(p, "ENCTYPE");
    form->target = attrText(p, "TARGET");
    const char* method = p.attrValue("METHOD");
    form->method = method && strcasecmp(method, "POST") == 0 ? 0 : 1;
    return 0;
}

int32_t handleFormEnd(LCParser& p, int32_t element) {
    if (p.env.forms) p.env.forms->endForm();
    p.consumeTag(element);
    return 0;
}

int32_t handleInput(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LCForm* form = openForm(p);
    if (form == nullptr) return 0;
    int32_t type = parseInputType(p.attrValue("TYPE"));
    std::unique_ptr<LCControl> made = inputControl(p, type);
    if (made == nullptr) return -1;
    made->setName(0, attrText(p, "NAME").c_str());
    LCControl* control = addToForm(form, std::move(made));
    if (control == nullptr) return -1;
    // Checked once it belongs to the form, so that a later CHECKED radio button of the same
    // name unchecks an earlier one.
    if (type == kCheckbox || type == kRadio) control->setCheckedAndInitial(0, attrFlag(p, "CHECKED"));
    if (type == kHidden) return 0;  // nothing to show, nothing for the layout
    int32_t align = parseAlign(p.attrValue("ALIGN"));
    putControl(p, form, control, align == 0 ? kAlignMiddle : align);
    return 0;
}

int32_t handleTextArea(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LCForm* form = openForm(p);
    if (form == nullptr) return 0;
    auto made = std::make_unique<LCCtrlText>();
    made->setName(0, attrText(p, "NAME").c_str());
    made->setSize(0, p.attrInt("COLS"), p.attrInt("ROWS"));
    LCControl* control = addToForm(form, std::move(made));
    if (control == nullptr) return -1;

    LCInput& in = *p.env.input;
    in.setDecodeEntities(1);
    std::string text;
    // The content goes on to the end tag; text beyond 62 characters is dropped.
    for (uint8_t c = in.nextChar(); c != 0; c = in.nextChar()) {
        if (startsTag(in, c)) {
            char name[32];
            in.readTagName(name, sizeof name);
            in.skipTag();
            if (tagIs(name, "/TEXTAREA")) break;
            continue;
        }
        if (text.size() < kContentChars) text.push_back(char(c));
    }
    in.setDecodeEntities(0);
    control->setValueAndInitial(0, text.c_str());
    p.env.output->putSoftBreak();
    putControl(p, form, control, kAlignMiddle);
    p.env.output->putSoftBreak();
    return 0;
}

namespace {

// The option being read in a SELECT: its attributes and its text so far.
struct PendingOption {
    bool seen = false;
    int32_t selected = 0, disabled = 0;
    bool hasValue = false;
    std::string value, text;
};

void storeOption(LCControl& select, int32_t index, PendingOption o) {
    // Spaces in front of the next tag are not part of the option's text.
    while (!o.text.empty() && o.text.back() == ' ') o.text.pop_back();
    select.setName(index, o.text.c_str());
    select.setValueAndInitial(index, o.hasValue ? o.value.c_str() : o.text.c_str());
    select.setCheckedAndInitial(index, o.selected);
    select.setEnabled(index, !o.disabled);
}

}  // namespace

int32_t handleSelect(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LCForm* form = openForm(p);
    if (form == nullptr) return 0;
    auto made = std::make_unique<LCCtrlSelect>();
    made->setName(0, attrText(p, "NAME").c_str());
    made->setChecked(0, attrFlag(p, "MULTIPLE"));
    int32_t size = p.attrInt("SIZE");
    made->setSize(0, 0, size == -1 ? 1 : size);
    LCControl* control = addToForm(form, std::move(made));
    if (control == nullptr) return -1;

    LCInput& in = *p.env.input;
    in.setDecodeEntities(1);
    PendingOption pending;
    int32_t count = 0;
    // Options beyond the limit are read but not stored; the list ends at its end tag.
    auto store = [&] {
        if (pending.seen && count <= kOptionLimit) storeOption(*control, count, pending);
    };
    for (uint8_t c = in.nextChar(); c != 0; c = in.nextChar()) {
        if (startsTag(in, c)) {
            char name[32];
            in.readTagName(name, sizeof name);
            bool isOption = tagIs(name, "OPTION"), isEnd = tagIs(name, "/SELECT");
            if (isOption || isEnd) store();
            if (isOption) {
                p.attributes.parseAttributes();
                pending = PendingOption{};
                pending.seen = true;
                pending.selected = attrFlag(p, "SELECTED");
                pending.disabled = attrFlag(p, "DISABLED");
                pending.hasValue = p.attrValue("VALUE") != nullptr;
                pending.value = attrText(p, "VALUE");
                ++count;
            } else {
                in.skipTag();
            }
            if (isEnd) {
                pending.seen = false;
                break;
            }
            continue;
        }
        if (c >= 0x20 && pending.text.size() < kContentChars) pending.text.push_back(char(c));
    }
    // A list the input ends in keeps the option it was reading.
    store();
    in.setDecodeEntities(0);
    putControl(p, form, control, kAlignMiddle);
    return 0;
}
