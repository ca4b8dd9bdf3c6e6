// The text form of profile files: round trips of awkward names and values, hand-written files.
#include <gtest/gtest.h>

#include "base/ini_file.h"

using pm::detail::IniFile;

namespace {

// Profile strings are stored with their closing zero byte, so text("2") is two bytes long. Values
// without that zero, or with more than one, are different data and must stay distinguishable.
std::string text(const char* s) { return std::string(s) + '\0'; }

TEST(IniFile, RoundTripsAwkwardNamesAndValues) {
  struct Case {
    std::string app, key, value;
  };
  // Each awkward case holds something the file syntax could misread: brackets, equals signs, the
  // :hex suffix, blanks at the edges, comment signs, backslashes, line ends or raw bytes. Values
  // with zeros inside are given an explicit length, since a plain literal would stop at the first
  // zero.
  const Case cases[] = {
      {"PM_SPOOLER", "PRINTER", text("PDF;")},
      {"App [1]", "a=b", text("x=y;z")},
      {"App", "key:hex", text("looks like a hex key")},
      {"App", " padded ", text("  two blanks each side  ")},
      {"App", ";comment-like", text("#not a comment")},
      {"App", "back\\slash", text("C:\\DIR\\FILE.HTM")},
      {"App", "lines", text("one\ntwo\r\nthree\ttab")},
      {"App", "binary", std::string("\0\1\2\xff\n", 5)},
      {"App", "no zero", std::string("abc")},
      {"App", "two zeros", std::string("a\0b\0", 4)},
      {"App", "empty text", text("")},
      {"App", "empty data", std::string()},
      {"Umlaut \x84", "\x94", text("\x81\xe1")},  // code page 850 bytes stay bytes
  };
  IniFile ini;
  for (const Case& c : cases) ini.set(c.app, c.key, c.value);
  IniFile back = IniFile::parse(ini.serialize());
  for (const Case& c : cases) {
    const std::string* v = back.find(c.app, c.key);
    ASSERT_NE(v, nullptr) << c.app << " / " << c.key;
    EXPECT_EQ(*v, c.value) << c.app << " / " << c.key;
  }
  // Writing the parsed copy again must give the same text, so order and escaping are stable as
  // well as the values.
  EXPECT_EQ(back.serialize(), ini.serialize());
}

TEST(IniFile, PlainTextsAreReadable) {
  IniFile ini;
  ini.set("PM_SPOOLER", "PRINTER", text("PDF;"));
  // Semicolons inside a value need no escape, and the closing zero doesn't show in the file.
  // Applications come out in the order they were set, with one blank line between them.
  ini.set("PM_SPOOLER_PRINTER", "PDF", text("PDF;PDF.PDF file;PDF;;"));
  EXPECT_EQ(ini.serialize(),
            "[PM_SPOOLER]\nPRINTER=PDF;\n\n[PM_SPOOLER_PRINTER]\nPDF=PDF;PDF.PDF file;PDF;;\n");
}

TEST(IniFile, ReadsHandWrittenFiles) {
  IniFile ini = IniFile::parse(
      "; a comment\r\n"
      "orphan=before any application\r\n"
      "[ First ]\r\n"
      "  Key One  =  value with blanks  \r\n"
      "# another comment\n"
      "no equals sign here\n"
      "=no key\n"
      "Raw:hex = 00 ff\n"        // blanks inside hex: not hex, the line is skipped
      "Good:hex=00FF41\n"
      "Odd:hex=abc\n"
      "Dup=1\n"
      "Dup=2\n"
      "Escaped=\\x41\\x4\\q\n"   // a broken escape stands for itself
      "[]\n"
      "InEmptyApp=lost\n"
      "[Second]\n"
      "Empty=\n");
  // The empty header names no application, and the key below it is dropped rather than added to
  // First.
  EXPECT_EQ(ini.apps(), (std::vector<std::string>{"First", "Second"}));
  // Raw and Odd are missing because their hex is malformed: one has a blank inside, the other an
  // odd number of digits. Dup is listed once although the file sets it twice.
  EXPECT_EQ(ini.keys("First"), (std::vector<std::string>{"Key One", "Good", "Dup", "Escaped"}));
  EXPECT_EQ(*ini.find("First", "Key One"), text("value with blanks"));
  // The literal is split so that the A isn't read as another digit of \xff; the length 3 keeps the
  // leading zero byte.
  EXPECT_EQ(*ini.find("First", "Good"), std::string("\0\xff" "A", 3));
  EXPECT_EQ(*ini.find("First", "Dup"), text("2"));
  // \x41 is complete and becomes A. \x4 has only one digit before the next backslash and \q is no
  // known escape, so both stay as written.
  EXPECT_EQ(*ini.find("First", "Escaped"), text("A\\x4\\q"));
  // A key with nothing after the equals sign holds an empty string, one zero byte, and is not a
  // missing key.
  EXPECT_EQ(*ini.find("Second", "Empty"), text(""));
  EXPECT_EQ(ini.find("First", "orphan"), nullptr);
}

TEST(IniFile, EraseRemovesEmptyApplications) {
  IniFile ini;
  ini.set("A", "k1", text("1"));
  ini.set("A", "k2", text("2"));
  ini.set("B", "k", text("3"));
  EXPECT_TRUE(ini.erase("A", "k1"));
  // The result says whether something was removed, so a second erase of the same key is false.
  EXPECT_FALSE(ini.erase("A", "k1"));
  EXPECT_EQ(ini.apps().size(), 2u);
  // k2 was the last key of A, so A itself disappears from the list.
  EXPECT_TRUE(ini.erase("A", "k2"));
  EXPECT_EQ(ini.apps(), std::vector<std::string>{"B"});
  EXPECT_TRUE(ini.eraseApp("B"));
  EXPECT_FALSE(ini.eraseApp("B"));
  EXPECT_EQ(ini.serialize(), "");
}

}  // namespace

namespace {

// Whatever bytes a file holds, reading never fails, and what was read is written so that it
// reads back the same.
TEST(IniFile, AnyBytesReadAndRoundTrip) {
  // The zero byte is part of the alphabet, which is why the draw below uses sizeof less one for
  // the terminator and not strlen.
  const char alphabet[] = "[]=:;#\\x0aFf \t\r\nAPPkey\x00\x7f\x84\xff";
  // A fixed seed makes every run produce the same texts, so the round number in a failure message
  // is enough to repeat it.
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat in short cycles, so the higher ones are taken,
    // giving 0 to 32767.
    return (seed >> 16) & 0x7fff;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    std::size_t len = next() % 200;
    for (std::size_t i = 0; i < len; ++i) text += alphabet[next() % (sizeof alphabet - 1)];
    if (round % 3 == 0) text = "[A]\n" + text;  // give the bytes an application to land in
    IniFile first = IniFile::parse(text);
    IniFile second = IniFile::parse(first.serialize());
    ASSERT_EQ(second.serialize(), first.serialize()) << "round " << round;
    // Equal texts alone would not show a value lost on the first write, so the values are also
    // compared with those first read.
    for (const std::string& app : first.apps())
      for (const std::string& key : first.keys(app)) {
        ASSERT_NE(second.find(app, key), nullptr) << "round " << round;
        ASSERT_EQ(*second.find(app, key), *first.find(app, key)) << "round " << round;
      }
  }
}

}  // namespace
