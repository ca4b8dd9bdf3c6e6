// Finding an element's row in the element table by name.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "parser/elements.h"

namespace {

TEST(Elements, EveryNameFindsItsRowInAnyCase) {
    // Row 0 is not looked up here, and the row with the empty name ends the walk.
    for (int32_t row = 1; kElements[row].name[0]; ++row) {
        std::string name = kElements[row].name;
        std::string lower = name, mixed = name;
        for (size_t i = 0; i < name.size(); ++i) {
            lower[i] = char(std::tolower(uint8_t(name[i])));
            // Lowering only the odd positions turns a name like TABLE into TaBlE.
            if (i % 2) mixed[i] = lower[i];
        }
        for (const std::string& asked : {name, lower, mixed}) EXPECT_EQ(findElement(asked.c_str()), row) << asked;
    }
}

TEST(Elements, UnknownNamesFindNothing) {
    // BLOCKQUOT and BLOCKQUOTES are one letter off a name, so a matching prefix must not be
    // enough.
    const char* unknown[] = {"", "DEFAULT", "X", "BLOCKQUOT", "BLOCKQUOTES", "H8", "A ", "TABLEXXXXXXXXXXXXXXX",
                             "BLOCKQUOTEAB", "\xC4"};
    for (const char* name : unknown) EXPECT_EQ(findElement(name), -1) << name;
}

}  // namespace
