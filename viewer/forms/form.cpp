/*
 * Keeps a window's forms, links toolkit ids to their controls and turns a form's contents into a
 * submission. Controls added to a form are first measured and then placed by the layout, which
 * gets at them through output records. A user action arrives as a toolkit id, is matched to a
 * control and runs its activate(), which for a button may reset or submit the form. Submitting
 * lets the controls append to one query in form order and passes the result to the submitter.
 */
#include "forms/form.h"

#include "forms/control.h"
#include "forms/form_calls.h"
#include "forms/query.h"
#include "layout/output.h"

LCForm::~LCForm() {
    // The toolkit controls are removed while all control objects still exist; the objects
    // themselves are deleted after this body.
    for (auto& control : controls) control->destroyToolkitControl();
}

int32_t LCForm::add(std::unique_ptr<LCControl> control) {
    // A refused control is deleted on return, since the parameter owns it.
    if (int32_t(controls.size()) >= kFormControlLimit) return -1;
    control->form = this;
    controls.push_back(std::move(control));
    return 0;
}

void LCForm::reset() {
    for (auto& control : controls) control->reset();
}

int32_t LCForm::submit() {
    LCQuery query;
    for (auto& control : controls) {
        // Only a control that appended something ends a pair. A text field a=1, an unchecked radio
        // button and a checked box b give a=1&b=ON.
        if (control->appendQuery(query) == 0) query.endPair();
    }
    if (query.tooLong()) {
        if (formCalls().beep) formCalls().beep();
        return -1;
    }
    // Everything the client is given, and whom to give it to, is copied first: the client may
    // show another page, which deletes this form, or even delete the viewer.
    const LSSubmission submission{method ? "GET" : "POST", action, target, query.text()};
    LFSubmitForm submitter = forms->submitter;
    void* owner = forms->submitOwner;
    if (submitter == nullptr) return -1;
    return submitter(owner, submission);
}

LCForm* LCForms::startForm() {
    if (count() >= kFormLimit) return nullptr;
    forms.push_back(std::make_unique<LCForm>(this));
    current = forms.back().get();
    return current;
}

void LCForms::clear() {
    current = nullptr;
    // Emptied first, so a toolkit control that reports its removal finds no form any more.
    std::vector<std::unique_ptr<LCForm>> gone;
    gone.swap(forms);
    gone.clear();
}

LCControl* LCForms::findControl(int16_t id) const {
    if (id < 0) return nullptr;
    for (const auto& form : forms) {
        for (const auto& control : form->controls) {
            // Controls not yet created share the id -1, so an id counts only for created ones.
            if (control->created() && control->id == id) return control.get();
        }
    }
    return nullptr;
}

void LCForms::activate(int16_t id) {
    // The action may delete the control and its form, so nothing may use the pointer afterwards.
    if (LCControl* control = findControl(id)) control->activate();
}

int32_t LCForms::measure(const LCOutput& output, uint32_t record, int32_t* width, int32_t* height, int32_t* align) {
    const LSControlRecord* r = output.record<LSControlRecord>(record);
    if (r == nullptr || r->control == nullptr) return -1;
    r->control->measure(window, width, height);
    *align = r->align;
    return 0;
}

void LCForms::move(const LCOutput& output, uint32_t record, int32_t x, int32_t y) {
    const LSControlRecord* r = output.record<LSControlRecord>(record);
    // place() uses the width and height stored by measure(), so the control must have been
    // measured before.
    if (r != nullptr && r->control != nullptr) r->control->place(window, x, y);
}
