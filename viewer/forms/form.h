// The forms of one viewer window: at most 8 per document, each with at most 32 controls in
// document order. Forms are built by the FORM, INPUT, TEXTAREA and SELECT handlers, measured
// and placed by the layout (through LSLayoutHooks), reset and submitted from their buttons,
// and deleted with their toolkit controls at every document start and with the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"

class LCForms;
class LCOutput;

inline constexpr int32_t kFormLimit = 8;
inline constexpr int32_t kFormControlLimit = 32;

// What a submission hands to the client: copies, so the client may show another page (and so
// delete every form) while it holds them.
struct LSSubmission {
    std::string method;  // "GET" or "POST"
    std::string action, target, query;
};

// Hands a submission on (to the client's onSubmit); its result is the submission's.
using LFSubmitForm = int32_t (*)(void* owner, const LSSubmission& submission);

class LCForm {
public:
    explicit LCForm(LCForms* forms) : forms(forms) {}
    // Removes every toolkit control from its window and deletes the controls.
    ~LCForm();
    LCForm(const LCForm&) = delete;
    LCForm& operator=(const LCForm&) = delete;

    // Takes the control over; -1 (the control is deleted) when the form holds 32.
    int32_t add(std::unique_ptr<LCControl> control);
    // Every control back to its initial state, in form order.
    void reset();
    // Builds the query and hands it on. -1 when nobody takes it, or when the query would be
    // longer than its limit (a beep then, and nothing is handed on). The form may be deleted
    // by the time this returns.
    int32_t submit();

    LCForms* const forms;
    std::string action, enctype, target;
    int32_t method = 1;  // 1 GET, 0 POST
    std::vector<std::unique_ptr<LCControl>> controls;
};

class LCForms {
public:
    LCForms() = default;
    ~LCForms() { clear(); }
    LCForms(const LCForms&) = delete;
    LCForms& operator=(const LCForms&) = delete;

    // A new form, current from now on; null when 8 exist.
    LCForm* startForm();
    void endForm() { current = nullptr; }
    // Deletes every form and its toolkit controls.
    void clear();

    // The control with that toolkit id in this window's forms, or null.
    LCControl* findControl(int16_t id) const;
    // The user acted on the toolkit control with that id (from the window's controls handler).
    void activate(int16_t id);

    // The layout's entries: size and ALIGN flags of the control of an OUT_CONTROL record
    // (-1 for a number that is no control record), and its window position.
    int32_t measure(const LCOutput& output, uint32_t record, int32_t* width, int32_t* height, int32_t* align);
    void move(const LCOutput& output, uint32_t record, int32_t x, int32_t y);

    int32_t count() const { return int32_t(forms.size()); }

    int16_t instance = 0;  // toolkit instance of the viewer
    int16_t window = 0;    // the viewer's drawing window
    LFSubmitForm submitter = nullptr;
    void* submitOwner = nullptr;
    LCForm* current = nullptr;  // the open FORM element, null outside one
    std::vector<std::unique_ptr<LCForm>> forms;
};
