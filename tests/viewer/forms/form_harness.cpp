/*
 * Drives forms the way a user and a client would. Parsing fills the document and its forms,
 * placeAll walks the output stream and gives the controls their toolkit counterparts, and the user
 * actions change those counterparts and then activate the control. Submissions come back through
 * the recording function, which keeps a copy and returns the result the test has set. Controls
 * must be placed before they can be typed into, clicked or chosen from, while submit also works
 * without placement.
 */
#include "form_harness.h"

#include <gtest/gtest.h>

#include "layout/output.h"

namespace {

LSDocumentPlace placeWith(LCForms& forms) {
    LSDocumentPlace p;
    p.window = FormHarness::kWindow;
    p.forms = &forms;
    return p;
}

int32_t record(void* owner, const LSSubmission& s) {
    auto* h = static_cast<FormHarness*>(owner);
    h->submitted.push_back(s);
    return h->submitResult;
}

}  // namespace

// The members are made in the order of their declaration: the toolkit first, so that its calls are
// in place, then the forms, whose address the document is given here. They go in reverse, so the
// toolkit outlives both.
FormHarness::FormHarness() : document(placeWith(forms)) {
    forms.window = kWindow;
    forms.submitter = record;
    forms.submitOwner = this;
}

void FormHarness::parse(const std::string& html) { document.parseBuffer(html.data(), int32_t(html.size())); }

void FormHarness::placeAll() {
    const LCOutput& out = document.output;
    const uint8_t* d = out.data();
    int32_t y = 0;
    for (int32_t i = 0; i + 5 < out.length(); ++i) {
        if (d[i] != kOutCommand) continue;
        // A command takes six bytes: the mark, its code and a number of four bytes, lowest first.
        // The bytes 01 02 00 00 give 513.
        uint32_t v = uint32_t(d[i + 2]) | uint32_t(d[i + 3]) << 8 | uint32_t(d[i + 4]) << 16 | uint32_t(d[i + 5]) << 24;
        if (d[i + 1] == OUT_CONTROL) forms.move(out, v, 10, y += 30);
        // Together with the loop's own step this passes the whole command, so a number byte equal
        // to the mark is not taken for a new command.
        i += 5;
    }
}

LCControl* FormHarness::control(const std::string& name, int nth) const {
    for (const auto& form : forms.forms) {
        for (const auto& c : form->controls) {
            // nth counts down on a matching name alone, as && stops before it otherwise. The
            // comparison respects case: "farbe" does not find "FARBE".
            if (c->name == name && nth-- == 0) return c.get();
        }
    }
    return nullptr;
}

FakeFormToolkit::Control* FormHarness::shown(const std::string& name, int nth) {
    LCControl* c = control(name, nth);
    return c && c->created() ? toolkit.find(c->window, c->id) : nullptr;
}

void FormHarness::type(const std::string& name, const std::string& text) {
    FakeFormToolkit::Control* c = shown(name);
    ASSERT_NE(c, nullptr) << name;
    c->text = text;
    // The field reports the change, as an entry field does at every key.
    forms.activate(control(name)->id);
}

void FormHarness::click(const std::string& name, int nth) {
    LCControl* c = control(name, nth);
    ASSERT_TRUE(c && c->created()) << name;
    forms.activate(c->id);
}

void FormHarness::choose(const std::string& name, int item, bool on) {
    LCControl* c = control(name);
    ASSERT_TRUE(c && c->created()) << name;
    formCalls().setItemState(c->window, c->id, int16_t(item), on ? 1 : 0);
}

int32_t FormHarness::submit(int form) {
    // A negative number becomes a huge size_t and is refused as well. The result -2 differs from
    // the -1 of a refused submission.
    if (size_t(form) >= forms.forms.size()) return -2;
    LCForm& f = *forms.forms[size_t(form)];
    for (const auto& c : f.controls) {
        // A button with checked set is passed over, so a form that has just a reset button is
        // submitted directly below.
        if (c->kind == LEControlClass::Button && !c->checked) {
            if (c->created()) return c->activate();
            // The first such button decides; when it was never placed the form is submitted
            // without it.
            break;
        }
    }
    return f.submit();
}
