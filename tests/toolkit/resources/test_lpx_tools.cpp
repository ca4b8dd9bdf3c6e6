// lpxc and lpxdump: round trips byte for byte, and the compiler's error messages.
#include <random>

#include "lpx_tools.h"
#include <gtest/gtest.h>

namespace lpxtest {
namespace {

TEST(LpxTools, DumpCompilesBackIntoTheSameBytes) {
  Bytes original = Compile(Fixture("all_records.lpxt"));
  // An empty result ends the test here, since comparing nothing with nothing below would show
  // nothing.
  ASSERT_FALSE(original.empty());
  std::string text = Dump(original);
  Bytes again = Compile(text);
  EXPECT_EQ(again, original);
  // The dump of the dump is the same text: the form is stable.
  EXPECT_EQ(Dump(again), text);
}

TEST(LpxTools, HandWrittenFormsDumpInTheirShortForm) {
  // The text has to match the dumper's own layout exactly, down to the indentation, the blank
  // lines between records and the order of the fields, because the whole dump is compared with it.
  const char* description =
      "lpx version=8 charset=3\n"
      "\n"
      "menu id=2 {\n"
      "  title \"&Datei\" {\n"
      "    entry \"&Öffnen\"\n"
      "    entry \"Zuletzt\" {\n"
      "      entry \"a\"\n"
      "    }\n"
      "  }\n"
      "}\n"
      "\n"
      "dialog \"Suchen\" w=100 h=50 id=3 {\n"
      "  edit \"\" x=5 y=5 w=90 h=12 maxlen=20\n"
      "    data2 type=4\n"
      "  group \"G\" {\n"
      "    check \"Groß\" flags=selected\n"
      "  }\n"
      "}\n"
      "\n"
      "window x=10 y=10 w=200 h=100 kind=titlebar|sysmenu\n"
      "\n"
      "string 1 \"Hallo\"\n";
  EXPECT_EQ(Dump(Compile(description)), description);
}

// Each byte of a file changed in turn (three ways): whenever lpxdump can read the result, its
// dump compiles back into exactly those bytes, so no field is lost or misread by the dumper.
TEST(LpxTools, EveryChangedByteSurvivesTheRoundTrip) {
  Bytes original = Compile(Fixture("all_records.lpxt"));
  ASSERT_FALSE(original.empty());
  // The option takes index 0, so the paths of the changed files begin at index 1. The removal loop
  // and the count of files below rely on that.
  std::vector<std::string> args = {"--verify"};
  // The fixed seed gives the same masks on each run, so a failing file can be produced again.
  std::mt19937 random(42);
  for (std::size_t i = 0; i < original.size(); ++i) {
    // The masks flip the lowest bit, the highest bit and a random set of bits. The "| 1" keeps the
    // random mask from being 0, which would leave the byte unchanged. If it comes out as 1, it
    // repeats the first mask, with the same name and the same bytes.
    for (uint8_t x : {uint8_t{0x01}, uint8_t{0x80}, static_cast<uint8_t>(random() | 1)}) {
      Bytes changed = original;
      changed[i] ^= x;
      std::string name = "m";
      name += std::to_string(i);
      name += '_';
      // The mask is promoted to int here and so written as a number: byte 5 with mask 0x80 gives
      // the name m5_128.
      name += std::to_string(x);
      std::string path = TempPath(name);
      WriteBytes(path, changed.data(), changed.size());
      args.push_back(path);
    }
  }
  std::string report;
  int status = RunTool("lpxdump", args, &report);
  for (std::size_t k = 1; k < args.size(); ++k) std::remove(args[k].c_str());
  EXPECT_EQ(status, 0) << report.substr(0, 4000);
  // Most changes leave a readable file; the test must not pass by reading nothing.
  std::size_t ok = 0;
  // The next search starts one character after the last hit, so each ": ok" at a line end is
  // counted once.
  for (std::size_t p = report.find(": ok\n"); p != std::string::npos; p = report.find(": ok\n", p + 1)) ++ok;
  // Three files are made for each byte, so an original of 100 bytes gives 300 files, of which more
  // than 225 must be readable.
  EXPECT_GT(ok, (args.size() - 1) * 3 / 4);
}

TEST(LpxTools, CompilerErrorsNameFileLineAndProblem) {
  const struct {
    const char* text;
    // The number is that of the line at fault. For a missing '}' this is the line that opened the
    // block, not the end of the text.
    const char* message;  // after "<file>:"
  } cases[] = {
      {"menu {\n  title \"a\n}\n", "2: unterminated text"},
      {"dialog {\n  buton \"x\"\n}\n", "2: unknown object 'buton'"},
      {"dialog {\n  text \"x\" colour=3\n}\n", "2: unknown field 'colour' for an object of type 2"},
      {"dialog {\n  text \"x\" flags=shiny\n}\n",
       "2: bad value 'shiny' for flags (a number or selected disabled hidden exit nobutton default cancel multi)"},
      {"dialog {\n  text x=70000\n}\n", "2: bad value '70000' for x"},
      {"dialog {\n  text\n", "1: missing '}' for the '{' of this line"},
      {"window x=1\nlpx version=5\n", "2: the lpx line must come first"},
      {"dialog {\n  image\n    | ..#\n}\n", "2: image rows need a multiple of 8 pixels"},
      {"dialog {\n  text\n    | ........\n}\n", "3: image rows do not belong to an object of type 2"},
      {"dialog {\n  image \"x\"\n}\n", "2: an object of type 7 has no text"},
      {"dialog {\n  text \"Garçon\"\n}\n",
       "2: character 'ç' has no byte in character set 4 (write it as \\xHH)"},
      {"lpx stringbytes=0\nstring 1 \"x\"\n", "1: strings are given but stringbytes is 0, so the file would have none"},
      {"dialog {\n  group {\n    data1\n  }\n}\n",
       "3: 'data1' must follow the line of its object, before its '{'"},
      {"frobnicate\n", "1: unknown statement 'frobnicate'"},
      {"dialog {\n  icon\n    m| ........\n}\n", "2: an icon needs as many mask rows as image rows, of the same length"},
      {"string \"x\"\n", "1: a string needs its id: string <id> \"text\""},
      {"lpx f58=00\n", "1: f58 needs 16 hex digits"},
  };
  std::string in = TempPath("bad.lpxt"), out = TempPath("bad.LPX");
  for (const auto& c : cases) {
    WriteText(in, c.text);
    // The cases share one output path, so a file left there earlier would be taken for output of
    // this case.
    std::remove(out.c_str());
    std::string messages;
    EXPECT_EQ(RunTool("lpxc", {"-o", out, in}, &messages), 1) << c.text;
    // The complete output is compared, so an additional message fails as well as a changed one.
    // The second case expects the input path followed by ":2: unknown object 'buton'" and a line
    // end.
    EXPECT_EQ(messages, in + ":" + c.message + "\n") << c.text;
    EXPECT_TRUE(ReadBytes(out).empty()) << "no output is written for " << c.text;
  }
}

TEST(LpxTools, DumpRefusesWhatIsNoResourceFile) {
  std::string in = TempPath("no.LPX");
  // The explicit length keeps the NUL of the literal, which construction from a plain C string
  // would drop. With the filler the file is 74 bytes long.
  WriteText(in, std::string("LPY\0", 4) + std::string(70, 'g'));
  std::string messages;
  EXPECT_EQ(RunTool("lpxdump", {in}, &messages), 1);
  EXPECT_EQ(messages, in + ": not a LPX file (wrong magic)\n");
  Bytes cut = Compile("string 1 \"Hallo\"\n");
  // The start of the file is intact this time, so the refusal has to come from the two bytes
  // missing at its end.
  cut.resize(cut.size() - 2);
  WriteBytes(in, cut.data(), cut.size());
  EXPECT_EQ(RunTool("lpxdump", {in}, &messages), 1);
  EXPECT_NE(messages.find("truncated"), std::string::npos) << messages;
}

}  // namespace
}  // namespace lpxtest

namespace lpxtest {
namespace {

// The fuzzer's seeds are lpxc's output for the descriptions beside the tests; they must stay
// so when lpxc changes.
TEST(LpxTools, FuzzSeedsAreWhatLpxcMakes) {
  const std::string corpus = std::string(LPX_SOURCE_DIR) + "/tests/fuzz/corpus/lpx_load/";
  const struct {
    const char* seed;
    const char* source;
  } seeds[] = {
      {"all_records.LPX", "all_records.lpxt"},
      {"menu_strings_v5.LPX", "seeds/menu_strings_v5.lpxt"},
      {"dialog_tree.LPX", "seeds/dialog_tree.lpxt"},
      {"window.LPX", "seeds/window.lpxt"},
  };
  // The stored seeds are compared and not rewritten, so a change in lpxc's output shows up here
  // until the seed files are made anew.
  for (const auto& s : seeds) EXPECT_EQ(ReadBytes(corpus + s.seed), Compile(Fixture(s.source))) << s.seed;
}

}  // namespace
}  // namespace lpxtest
