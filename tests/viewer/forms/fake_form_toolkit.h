// A stand-in for the toolkit's inserted controls, installed into the forms' call table: every
// control made is kept with its kind, style, position, text, checked state and list items, and
// tests act on them as a user would (typing, choosing items) before the viewer reads them back.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/form_calls.h"

struct FakeFormToolkit {
    struct Item {
        std::string text;
        bool selected = false;
    };
    struct Control {
        int16_t kind = 0;
        int32_t style = 0;
        int16_t x = 0, y = 0, width = 0, height = 0;
        std::string text;
        bool checked = false;
        std::vector<Item> items;
    };
    // Live controls by (window, id).
    std::map<std::pair<int16_t, int16_t>, Control> controls;
    int beeps = 0;
    int deletes = 0;

    FakeFormToolkit();
    ~FakeFormToolkit();
    Control* find(int16_t window, int16_t id);

private:
    LSFormCalls saved_;
};
