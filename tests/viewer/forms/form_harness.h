// Parses form snippets into a real document with real forms, places their controls in a
// stand-in toolkit (fake_form_toolkit.h) and acts on them as a user would, recording what is
// submitted.
#pragma once

#include <string>
#include <vector>

#include "fake_form_toolkit.h"
#include "forms/form.h"
#include "parser/document.h"

struct FormHarness {
    static constexpr int16_t kWindow = 7;

    FakeFormToolkit toolkit;
    LCForms forms;
    LCDocument document;
    std::vector<LSSubmission> submitted;
    int32_t submitResult = 0;  // what the recording submitter returns

    FormHarness();

    void parse(const std::string& html);
    // Places every control the stream shows (in stream order, 30 pixels apart).
    void placeAll();
    // The nth control (from 0) of that name in all forms, or null.
    LCControl* control(const std::string& name, int nth = 0) const;
    // Its toolkit control (null while it has none).
    FakeFormToolkit::Control* shown(const std::string& name, int nth = 0);
    // The user types a text into a field, clicks a control, or (de)selects a list item.
    void type(const std::string& name, const std::string& text);
    void click(const std::string& name, int nth = 0);
    void choose(const std::string& name, int item, bool on);
    // Submits the form through its first submit button (clicked when it is shown); the result.
    int32_t submit(int form = 0);
    // The query of the last submission ("" when none).
    std::string lastQuery() const { return submitted.empty() ? "" : submitted.back().query; }
};
