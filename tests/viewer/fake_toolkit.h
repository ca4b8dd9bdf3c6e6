// A stand-in for the toolkit's user colours and window names, installed into the viewer's
// toolkit call table by tests: the fixed colours 0 ... 15 and sixteen user colours of one
// instance, with the same lookup rules as the toolkit.
#pragma once

#include <array>
#include <string>

#include "layout/toolkit_calls.h"

struct FakeToolkit {
    std::array<std::array<int16_t, 3>, 16> user{};  // (0, 0, 0) is free
    std::string windowName;
    int windowNameCalls = 0;
    int deleteCalls = 0;

    FakeToolkit();
    ~FakeToolkit();
};
