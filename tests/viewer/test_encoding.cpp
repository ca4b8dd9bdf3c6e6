#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "parse_harness.h"
#include "parser/codepage.h"
#include "parser/encoding.h"
#include "parser/input.h"

namespace {

// What loadBuffer makes of the bytes.
std::string loaded(const std::string& bytes) {
    LCInput in;
    if (in.loadBuffer(bytes.data(), int32_t(bytes.size())) != 0) return "<failed>";
    return std::string(reinterpret_cast<const char*>(in.data()), size_t(in.length()));
}

// The stream's text as the layout reads it (references decoded), commands as "{cmd}".
std::string decodedText(LCOutput& out) {
    std::string text;
    out.setReadPosition(0);
    for (uint8_t c = out.readChar(); c != 0; c = out.readChar()) {
        if (c != kOutCommand) {
            text += char(c);
            continue;
        }
        uint8_t code;
        uint32_t value;
        out.readCommand(&code, &value);
        text += "{cmd}";
    }
    return text;
}

const std::string kUtf8Meta = "<meta charset=utf-8>";
const std::string kLatin1Meta = "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">";
const std::string k1252Meta = "<meta charset='windows-1252'>";
const std::string kLatin9Meta = "<meta charset=\"iso-8859-15\">";
const std::string k850Meta = "<meta charset=IBM850>";

}  // namespace

// (bytes, the declaration they carry) -> code page 850 bytes behind the declaration.
TEST(Encoding, DeclaredAndDetectedEncodingsConvertToCodePage850) {
    struct Case {
        std::string declaration;
        std::string bytes;
        std::string expected;
    } cases[] = {
        // UTF-8: declared, by byte-order mark, by XML declaration, detected.
        {kUtf8Meta, "\xC3\x9C" "bersicht", "\x9A" "bersicht"},
        {"", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", "\x82t\x82"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "\xC3\xA4", "\x84"},
        {"", "Gr\xC3\xBC\xC3\x9F" "e", "Gr\x81\xE1" "e"},
        {"", "plain ASCII", "plain ASCII"},
        // Single-byte encodings.
        {kLatin1Meta, "caf\xE9 \xA9", "caf\x82 \xB8"},
        {kLatin1Meta, "\x93q\x94", "\"q\""},          // read as Windows-1252, as documents mean it
        {k1252Meta, "\x80 5 \x85 \x96 \x97", "EUR 5 ... - -"},
        {k1252Meta, "\x91" "a\x92 \x8A\x9C\x99\x81", "'a' SoeTM?"},
        {kLatin9Meta, "\xA4 \xA6\xBD \xE4", "EUR Soe \x84"},
        {"<meta charset=us-ascii>", "a\xE9", "a\x82"},
        {k850Meta, "\x81\x84\xE9\xC3\xA4", "\x81\x84\xE9\xC3\xA4"},  // passes unchanged
        // Undeclared bytes that are not UTF-8 pass unchanged, as code page 850.
        {"", "Gr\x81\xE1" "e", "Gr\x81\xE1" "e"},
        {"", "a\xC3(", "a\xC3("},
        // Fallbacks from UTF-8.
        {kUtf8Meta, "\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x98s\xE2\x80\x99", "\"q\" 's'"},
        {kUtf8Meta, "a\xE2\x80\x93" "b\xE2\x80\x94" "c\xE2\x88\x92" "d", "a-b-c-d"},
        {kUtf8Meta, "wait\xE2\x80\xA6", "wait..."},
        {kUtf8Meta, "5\xE2\x82\xAC", "5EUR"},
        {kUtf8Meta, "a\xC2\xA0" "b\xE2\x80\x83" "c\xE2\x80\xAF" "d\xE3\x80\x80" "e", "a b c d e"},
        {kUtf8Meta, "soft\xC2\xAD" "hy\xE2\x80\x8B" "phen\xEF\xBB\xBF", "softhyphen"},
        {kUtf8Meta, "\xC5\xA0koda \xC5\x81\xC3\xB3" "d\xC5\xBA \xC5\x93uvre", "Skoda L\xA2" "dz oeuvre"},
        {kUtf8Meta, "\xE2\x84\xA2 \xE2\x80\xA2 \xE2\x94\x80", "TM \xFA \xC4"},
        {kUtf8Meta, "\xE4\xB8\xAD\xF0\x9F\x98\x80", "??"},
        // Invalid UTF-8: each invalid sequence is one '?', and nothing after it is lost.
        {kUtf8Meta, "a\xFF" "b", "a?b"},
        {kUtf8Meta, "a\xC3" "b", "a?b"},
        {kUtf8Meta, "a\xE2\x82" "b", "a?b"},
        {kUtf8Meta, "a\xC0\xAF" "b", "a??b"},      // overlong form
        {kUtf8Meta, "a\xED\xA0\x80" "b", "a???b"},  // a surrogate
        {kUtf8Meta, "a\xF4\x90\x80\x80" "b", "a????b"},
        {kUtf8Meta, "a\x80\x80" "b\xC3", "a??b?"},
    };
    for (const Case& c : cases) {
        // The declaration itself is ASCII and stays; a byte-order mark goes.
        EXPECT_EQ(loaded(c.declaration + c.bytes), c.declaration + c.expected) << c.declaration << " | " << c.bytes;
    }
}

TEST(Encoding, DetectionOrderAndUnknownNames) {
    struct Case {
        std::string bytes;
        LEEncoding encoding;
    } cases[] = {
        // The byte-order mark wins over a declaration.
        {"\xEF\xBB\xBF<meta charset=windows-1252>", LEEncoding::Utf8},
        {"\xFF\xFE<\0", LEEncoding::Utf16Le},
        {"\xFE\xFF\0<", LEEncoding::Utf16Be},
        // META wins over the XML declaration, which wins over the bytes.
        {"<?xml encoding='iso-8859-15'?><meta charset=utf-8>\xE9", LEEncoding::Utf8},
        {"<?xml version='1.0' encoding='iso-8859-15'?>\xC3\xA9", LEEncoding::Latin9},
        // An unknown name counts as no declaration; a later META with a known one counts.
        {"<meta charset=klingon>\xC3\xA9", LEEncoding::Utf8},
        {"<meta charset=klingon>\xE9", LEEncoding::Cp850},
        {"<meta charset=klingon><meta charset=latin1>", LEEncoding::Windows1252},
        {"<meta name=x content=\"charset=latin1\">", LEEncoding::Windows1252},
        {"<meta charset = \"UTF-8\" />", LEEncoding::Utf8},
        // Only the first 1024 bytes are searched.
        {std::string(1100, ' ') + "<meta charset=latin1>\xE9", LEEncoding::Cp850},
        {"charset=latin1 outside a meta tag\xE9", LEEncoding::Cp850},
    };
    for (const Case& c : cases) {
        LSEncodingChoice choice = detectEncoding(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(int(choice.encoding), int(c.encoding)) << c.bytes;
    }
}

TEST(Encoding, Utf16WithByteOrderMark) {
    EXPECT_EQ(loaded(std::string("\xFF\xFE" "a\0\xFC\0\xAC\x20\x3D\xD8\x00\xDE", 12)), "a\x81" "EUR?");
    EXPECT_EQ(loaded(std::string("\xFE\xFF\0b\xD8\0z", 7)), "b??");  // a lone surrogate, an odd byte
}

TEST(Encoding, AByteOrderMarkAloneLoadsAnEmptyText) {
    EXPECT_EQ(loaded("\xEF\xBB\xBF"), "");
    ParseHarness h;
    EXPECT_EQ(h.parse("\xEF\xBB\xBF"), "");
}

TEST(Encoding, SingleByteFallbacksMayNeedMoreRoom) {
    // One byte each for the euro sign and the ellipsis, three in code page 850.
    std::string text = k1252Meta + std::string(5000, '\x80') + std::string(5000, '\x85');
    std::string out = loaded(text);
    ASSERT_EQ(out.size(), k1252Meta.size() + 30000);
    EXPECT_EQ(out.substr(k1252Meta.size(), 6), "EUREUR");
    EXPECT_EQ(out.substr(out.size() - 6), "......");
}

TEST(Encoding, ConversionNeverGrowsUtf8Text) {
    // Every code point from U+0080 on, as UTF-8: its code page 850 text is never longer, and
    // never a control byte, '<' or '&'.
    for (uint32_t c = 0x80; c < 0x110000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        size_t utf8 = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        LSCp850Text t = toCp850(c);
        ASSERT_LE(t.length, utf8) << c;
        for (uint8_t i = 0; i < t.length; ++i) {
            ASSERT_GE(t.bytes[i], 0x20) << c;
            ASSERT_NE(t.bytes[i], '<') << c;
            ASSERT_NE(t.bytes[i], '&') << c;
        }
    }
    // Code page 850 round trip: every byte from 0x80 is the form of its own character.
    for (int b = 0x80; b < 0x100; ++b) {
        uint32_t c = cp850ToUnicode(uint8_t(b));
        if (c == 0xA0 || c == 0xAD) continue;  // shown as a space and as nothing
        LSCp850Text t = toCp850(c);
        ASSERT_EQ(t.length, 1) << b;
        EXPECT_EQ(t.bytes[0], b);
    }
}

TEST(Encoding, LoadFileConvertsAndWrapsText) {
    auto path = std::filesystem::temp_directory_path() / ("enc_" + std::to_string(getpid()) + ".txt");
    {
        std::ofstream f(path, std::ios::binary);
        f << "\xEF\xBB\xBF\xC3\x9C" "ber\r\n";
    }
    LCInput in;
    ASSERT_EQ(in.loadFile(path.c_str()), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.data()), size_t(in.length())), "<PRE>\x9A" "ber\n");
    std::filesystem::remove(path);
}

TEST(Encoding, Utf8PageAndReferencePageGiveTheSameStream) {
    ParseHarness utf8;
    ParseHarness references;
    utf8.parse("<P>\xC3\x9C" "bersicht \xE2\x80\x94 Gr\xC3\xBC\xC3\x9F" "e \xC2\xA9 \xE2\x82\xAC");
    references.parse("<P>&Uuml;bersicht &mdash; Gr&uuml;&szlig;e &copy; &euro;");
    // The stream keeps references as written; the layout decodes them as it reads.
    std::string decoded = decodedText(references.output);
    std::string plain = decodedText(utf8.output);
    EXPECT_EQ(plain, decoded);
    EXPECT_NE(plain.find("\x9A" "bersicht - Gr\x81\xE1" "e \xB8 EUR"), std::string::npos) << plain;
}
