/*
 * Fills the viewer's toolkit call table with functions that work on one FakeToolkit object, so
 * colour lookups and window names can be checked without a toolkit. The constructor installs them
 * and the destructor empties the table, so only one object may exist at a time.
 */
#include "fake_toolkit.h"

namespace {

FakeToolkit* gFake = nullptr;

const int16_t kFixed[16][3] = {
    {255, 255, 255}, {0, 0, 0},     {255, 0, 0},     {0, 255, 0},     {0, 0, 255},   {0, 255, 255},
    {255, 255, 0},   {255, 0, 255}, {192, 192, 192}, {128, 128, 128}, {128, 0, 0},   {0, 128, 0},
    {0, 0, 128},     {0, 128, 128}, {128, 128, 0},   {128, 0, 128},
};

int16_t getUsercolor(int16_t, int16_t r, int16_t g, int16_t b) {
    for (int i = 0; i < 16; ++i) {
        if (kFixed[i][0] == r && kFixed[i][1] == g && kFixed[i][2] == b) return int16_t(i);
    }
    for (int i = 0; i < 16; ++i) {
        auto& u = gFake->user[size_t(i)];
        // An all-zero entry is free and must not match; black was already found among the fixed
        // colours. User entry 0 is reported as number 16.
        if (u[0] == r && u[1] == g && u[2] == b && (r | g | b) != 0) return int16_t(16 + i);
    }
    return -1;
}

int16_t setNextUsercolor(int16_t, int16_t r, int16_t g, int16_t b) {
    for (int i = 0; i < 16; ++i) {
        auto& u = gFake->user[size_t(i)];
        // Takes the first free entry; -1 when all sixteen are in use.
        if ((u[0] | u[1] | u[2]) == 0) {
            u = {r, g, b};
            return int16_t(16 + i);
        }
    }
    return -1;
}

void deleteUsercolors(int16_t) {
    gFake->user = {};
    ++gFake->deleteCalls;
}

void setWindowName(int16_t, const char* name) {
    gFake->windowName = name ? name : "";
    ++gFake->windowNameCalls;
}

}  // namespace

FakeToolkit::FakeToolkit() {
    gFake = this;
    toolkitCalls() = {getUsercolor, setNextUsercolor, deleteUsercolors, setWindowName, nullptr};
}

FakeToolkit::~FakeToolkit() {
    toolkitCalls() = {};
    gFake = nullptr;
}
