/*
 * Tests the byte stream that a parser writes and a layout reads back: text as single bytes, and
 * commands as six bytes whose value can be the number of a typed record kept beside the stream.
 * Each output is reset() before its first write, which empties both stream and records. Most
 * checks compare the raw bytes, since collapsing of spaces, replacing of breaks and refusal of
 * writes show only there. The others cover the reading side, the lifetime of records and texts,
 * and how much storage is held.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "layout/output.h"
#include "layout/records.h"
#include "layout/text_style.h"

namespace {

// The length is passed explicitly because commands contain zero bytes, which would end a C string
// early.
std::string bytes(const LCOutput& out) { return std::string(reinterpret_cast<const char*>(out.data()), size_t(out.length())); }

}  // namespace

TEST(Output, SpacesCollapseAndDropAfterBreaks) {
    LCOutput out;
    out.reset();
    // The start of the stream counts like a break, so the first space is dropped, and the two
    // spaces between a and b become one.
    for (char c : std::string(" a  b")) out.putChar(uint8_t(c));
    out.putParaBreak();
    out.putChar(' ');
    out.putChar('c');
    EXPECT_EQ(bytes(out), "a b\rc");

    out.reset();
    out.setKeepSpaces(1);
    for (char c : std::string("  x  ")) out.putChar(uint8_t(c));
    EXPECT_EQ(bytes(out), "  x  ");
}

TEST(Output, ControlBytesBecomeSpaces) {
    LCOutput out;
    out.reset();
    // Without this the three leading control bytes would turn into leading spaces and be dropped.
    out.setKeepSpaces(1);
    // 27 is the byte that starts a command, so as text it must become a space. Tab, line feed and
    // carriage return pass unchanged.
    for (uint8_t c : {uint8_t(0), uint8_t(1), uint8_t(27), uint8_t(9), uint8_t(10), uint8_t(13), uint8_t('z')}) out.putChar(c);
    EXPECT_EQ(bytes(out), std::string("   \t\n\rz"));
}

TEST(Output, SoftAndParagraphBreaksReplaceTheBreakBefore) {
    LCOutput out;
    out.reset();
    out.putChar('x');
    out.putParaBreak();
    out.putRecord(OUT_STYLE, newStyle());  // a style between breaks does not separate them
    // The break at offset 1 is overwritten with a space rather than removed, so the six style
    // bytes at offsets 2 to 7 do not move. The new break lands at offset 8 and is replaced in turn
    // by the soft break at offset 9.
    out.putParaBreak();
    out.putSoftBreak();
    out.putChar('y');
    out.putLineBreak();
    out.putLineBreak();  // line breaks never replace one another
    out.putChar('z');
    out.putSoftBreak();
    std::string b = bytes(out);
    EXPECT_EQ(b.substr(0, 2), "x ");
    EXPECT_EQ(b.substr(8), " \ny\n\nz\n");

    out.reset();
    out.putParaBreak();
    out.putRecord(OUT_CLEAR, LSClear{});  // any other command separates them
    out.putParaBreak();
    // The first break stays at offset 0 because the clear command lies between it and the second
    // one.
    EXPECT_EQ(bytes(out)[0], '\r');
}

TEST(Output, CommandLayoutAndRecordLookup) {
    LCOutput out;
    out.reset();
    LSRule rule;
    rule.size = 7;
    LSRule* stored = nullptr;
    // The stream keeps its own copy of the record and returns its address through the last
    // argument. The first record gets number 0, which is the value written into the command.
    ASSERT_EQ(out.putRecord(OUT_RULE, rule, &stored), 0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->size, 7);
    out.putCommand(OUT_PRE, 0x01020304);
    std::string b = bytes(out);
    ASSERT_EQ(b.size(), 12u);
    EXPECT_EQ(b.substr(0, 6), std::string("\x1b\x07\x00\x00\x00\x00", 6));
    // The value is stored with its lowest byte first, so 0x01020304 becomes 04 03 02 01.
    EXPECT_EQ(b.substr(6), std::string("\x1b\x09\x04\x03\x02\x01", 6));

    // readChar() only reports that a command starts here. readCommand() must follow to take its
    // code and value.
    EXPECT_EQ(out.readChar(), kOutCommand);
    uint8_t code = 0;
    uint32_t value = 0;
    ASSERT_EQ(out.readCommand(&code, &value), 0);
    EXPECT_EQ(code, OUT_RULE);
    EXPECT_EQ(out.record<LSRule>(value), stored);
    EXPECT_EQ(out.record<LSImage>(value), nullptr);  // wrong type
    EXPECT_EQ(out.record<LSRule>(99), nullptr);      // no such record
}

TEST(Output, FullStreamRefusesWrites) {
    LCOutput out;
    out.reset();
    // A small capacity stands for the real one of 256 MB; the storage grows on the way.
    constexpr int32_t kOutputCapacity = 300000;
    out.setCapacity(kOutputCapacity);
    for (int i = 0; i < kOutputCapacity - 5; ++i) ASSERT_EQ(out.putChar('a'), 0);
    // A command is written whole or not at all. Its refusal does not close the stream, so single
    // bytes still fit into the 5 left.
    EXPECT_EQ(out.putCommand(OUT_NOP, 0), -1);   // needs 6 bytes, 5 are left
    EXPECT_EQ(out.putChar('b'), 0);
    EXPECT_EQ(out.putCommand(OUT_NOP, 0), -1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out.putChar('c'), 0);
    EXPECT_EQ(out.length(), kOutputCapacity);
    EXPECT_EQ(out.putChar('d'), -1);
    EXPECT_EQ(out.putLineBreak(), -1);
    EXPECT_EQ(out.putParaBreak(), -1);
    LSAnchor* a = nullptr;
    EXPECT_EQ(out.putRecord(OUT_ANCHOR, LSAnchor{}, &a), -1);
    EXPECT_NE(a, nullptr);  // still owned by the stream, released with it
    EXPECT_EQ(out.length(), kOutputCapacity);
    // What was written survived the growing.
    for (int i = 0; i < kOutputCapacity - 5; ++i) ASSERT_EQ(out.data()[i], 'a') << i;
    EXPECT_EQ(out.data()[kOutputCapacity - 5], 'b');
    EXPECT_EQ(out.bytesHeld(), size_t(kOutputCapacity) + 1);
}

TEST(Output, NumbersInEveryFormat) {
    // Formats 1, 8 and 16 give digits, 2 and 4 give capital and small letters. Letters reach only
    // from 1 to 26, so 0 and 27 fall back to digits. A format outside this set, such as 3 or -2,
    // writes nothing, not even the dot.
    struct Case {
        int number, format;
        bool dot;
        const char* expected;
    } cases[] = {
        {3, 1, true, "3."},  {12, 1, false, "12"}, {1, 2, true, "A."}, {26, 2, false, "Z"},
        {27, 2, false, "27"}, {2, 4, true, "b."},  {0, 4, false, "0"},  {5, 8, true, "5."},
        {5, 16, false, "5"},  {5, 3, true, ""},    {5, -2, true, ""},
    };
    for (const Case& c : cases) {
        LCOutput out;
        out.reset();
        out.putNumber(c.number, c.format, c.dot);
        EXPECT_EQ(bytes(out), c.expected) << c.number << " " << c.format;
    }
}

TEST(Output, ReaderDecodesReferencesButNeverToControlBytes) {
    LCOutput out;
    out.reset();
    // References are stored as written and decoded only on reading. Codes 27 and 10 read as
    // spaces, so they cannot pass for a command or a line break. The unknown &x; stays literal,
    // and the reference cut off by the end of the stream gives no character.
    for (char c : std::string("a&amp;&#27;&#10;&x;b&amp")) out.putChar(uint8_t(c));
    std::string read;
    for (uint8_t c = out.readChar(); c != 0; c = out.readChar()) read += char(c);
    EXPECT_EQ(read, "a&  &x;b");
}

TEST(Output, ShortCommandAtTheEndIsSkipped) {
    LCOutput out;
    out.reset();
    out.putCommand(OUT_NOP, 0);
    // The command fills offsets 0 to 5, so only 3 bytes remain from here, too few for a code and a
    // 32-bit value. Moving to the end keeps a reader from taking them for text.
    out.setReadPosition(3);
    uint8_t code;
    uint32_t value;
    EXPECT_EQ(out.readCommand(&code, &value), -1);
    EXPECT_EQ(out.readPosition(), out.length());
}

TEST(Output, RecordsAndTextsStayPutWhileManyMoreAreWritten) {
    LCOutput out;
    out.reset();
    // Thousands of records fill many blocks of the stream's record storage: the first ones
    // must not move, and every number still finds its own record and text.
    std::vector<LSAnchor*> stored;
    std::vector<std::string> names;
    for (int i = 0; i < 5000; ++i) {
        names.push_back("#place" + std::to_string(i) + std::string(size_t(i % 90), 'x'));
        LSAnchor anchor;
        // names reallocates as it grows and can move short strings, so href must point to the
        // stream's text and not into names.
        anchor.href = out.keepText(names.back().c_str());
        anchor.nameOnly = i;
        LSAnchor* kept = nullptr;
        ASSERT_EQ(out.putRecord(OUT_ANCHOR, anchor, &kept), 0);
        stored.push_back(kept);
        // Equal styles share one record, so 5000 calls add just one to the 5000 anchors.
        ASSERT_EQ(out.putStyle(newStyle()), 0);  // one shared style between them
    }
    EXPECT_EQ(out.recordCount(), 5001u);
    out.trim();
    for (int i = 0; i < 5000; ++i) {
        // Anchor 0 has number 0 and the style number 1, so anchor i has number i + 1 from then on,
        // up to 5000.
        uint32_t number = uint32_t(i == 0 ? 0 : i + 1);  // the style took number 1
        ASSERT_EQ(out.record<LSAnchor>(number), stored[size_t(i)]) << i;
        EXPECT_EQ(stored[size_t(i)]->nameOnly, i);
        EXPECT_EQ(std::string(stored[size_t(i)]->href), names[size_t(i)]);
    }
    EXPECT_NE(out.record<LSTextStyle>(1), nullptr);
    EXPECT_STREQ(out.keepText(""), "");
    EXPECT_STREQ(out.keepText(nullptr), "");
    // The next document starts without them.
    out.reset();
    EXPECT_EQ(out.recordCount(), 0u);
    EXPECT_EQ(out.record<LSAnchor>(0), nullptr);
}

TEST(Output, StorageFitsTheDocumentAndIsGivenBackWhenItIsComplete) {
    LCOutput out;
    out.reset();
    out.reserve(1000000);
    EXPECT_EQ(out.bytesHeld(), 1000000u);
    for (int i = 0; i < 300000; ++i) ASSERT_EQ(out.putChar(uint8_t('a' + i % 26)), 0);
    out.trim();
    EXPECT_EQ(out.bytesHeld(), 300000u);
    // Writing on after trimming grows the storage again and keeps what was there.
    out.putCommand(OUT_NOP, 0);
    EXPECT_EQ(out.length(), 300006);
    // Growing may take more room than the 6 new bytes need, so only a lower bound holds.
    EXPECT_GE(out.bytesHeld(), 300006u);
    for (int i = 0; i < 300000; ++i) ASSERT_EQ(out.data()[i], uint8_t('a' + i % 26)) << i;
    // A short document after a long one does not keep the long one's room.
    out.reset();
    out.reserve(5000);
    // reserve() after a reset also shrinks: 5000 bytes are held although the stream had grown past
    // 300000.
    EXPECT_EQ(out.bytesHeld(), 5000u);
    out.putChar('z');
    out.trim();
    EXPECT_EQ(out.bytesHeld(), 1u);
    EXPECT_EQ(bytes(out), "z");
}

TEST(Output, PutTextWritesWhatPutCharWouldByteByByte) {
    // Each case: what comes before the text, the text, what comes after it, and the capacity.
    struct Case {
        const char* before;
        const char* text;
        const char* after;
        int32_t capacity;
    } cases[] = {
        {"", "Wort", " und", kOutputCapacity},
        {"a \n", "Zeile", "  ", kOutputCapacity},
        {"x ", "\x84\xE1\xFF", " ", kOutputCapacity},
        {"12345", "abcdef", "g", 8},  // cut where the stream is full
        {"1234", "ab", " ", 6},       // fills it exactly
    };
    for (const Case& c : cases) {
        LCOutput byChar, whole;
        for (LCOutput* out : {&byChar, &whole}) {
            out->reset();
            out->setCapacity(c.capacity);
            for (const char* p = c.before; *p; ++p) {
                // A line feed in before stands for a soft break, not for a character.
                if (*p == '\n') out->putSoftBreak();
                else out->putChar(uint8_t(*p));
            }
        }
        int32_t charResult = 0;
        // Results are 0 or -1, so one refused byte makes the combined result -1. With capacity 8
        // and 5 bytes before, abc fits and d, e and f are refused.
        for (const char* p = c.text; *p; ++p) charResult |= byChar.putChar(uint8_t(*p));
        EXPECT_EQ(whole.putText(reinterpret_cast<const uint8_t*>(c.text), int32_t(std::strlen(c.text))), charResult)
            << c.text;
        EXPECT_EQ(whole.textOnLine(), byChar.textOnLine()) << c.text;
        // Writing on shows whether both outputs also agree on pending spaces and breaks, which the
        // bytes so far need not reveal.
        for (LCOutput* out : {&byChar, &whole}) {
            for (const char* p = c.after; *p; ++p) out->putChar(uint8_t(*p));
            out->putSoftBreak();
        }
        // Equal lengths must be certain first, or memcmp could read past the shorter stream.
        ASSERT_EQ(whole.length(), byChar.length()) << c.text;
        EXPECT_EQ(std::memcmp(whole.data(), byChar.data(), size_t(whole.length())), 0) << c.text;
    }
}
