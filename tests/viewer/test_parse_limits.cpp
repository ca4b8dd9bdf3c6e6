#include <gtest/gtest.h>

#include <random>
#include <string>

#include "parse_harness.h"

TEST(ParseLimits, FullOutputStreamLosesTheRestButStaysConsistent) {
    // A small capacity stands for the real one.
    constexpr int32_t kOutputCapacity = 0x50000 - 1;
    std::string html;
    while (html.size() < size_t(kOutputCapacity) - 8) html += "<B>x</B>";
    ParseHarness h;
    h.output.setCapacity(kOutputCapacity);
    h.parse(html);
    EXPECT_LE(h.output.length(), kOutputCapacity);
    EXPECT_GT(h.output.length(), kOutputCapacity - 6);
    // Every command that made it into the stream is whole and names a style.
    EXPECT_FALSE(h.commands().empty());
    EXPECT_TRUE(h.commandsValid());
}

TEST(ParseLimits, HugeTagsAndUnterminatedConstructs) {
    struct Case {
        std::string html;
        std::string stream;
    } cases[] = {
        {"a<IMG " + std::string(100000, 'x') + ">b", "ab"},
        {"a<" + std::string(100000, 'Q'), "a"},
        {"a<!-- " + std::string(100000, '-'), "a"},
        {"a&" + std::string(100000, 'z'), "a&" + std::string(100000, 'z')},
        {"<TITLE>" + std::string(100000, 't'), ""},
        {"<PRE>" + std::string(1000, '<'), "{STYLE}\r{PRE:1}"},
    };
    for (const Case& c : cases) {
        // A new harness for each case keeps an unclosed construct from affecting the next one.
        ParseHarness h;
        EXPECT_EQ(h.parse(c.html), c.stream) << c.html.substr(0, 40);
    }
}

TEST(ParseLimits, BinaryGarbageParses) {
    std::mt19937 random(42);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(20000, '\0');
        for (char& b : bytes) b = char(random());
        // Mix in markup so handlers run on the garbage too.
        for (int i = 0; i < 200; ++i) bytes.insert(random() % bytes.size(), i % 2 ? "<PRE>" : "<UL><LI>");
        ParseHarness h;
        h.parse(bytes);
        EXPECT_TRUE(h.commandsValid());
    }
}
