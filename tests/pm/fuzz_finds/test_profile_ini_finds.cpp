// Profile files the fuzzer found mishandled: each is kept in tests/data/fuzz_finds and must
// read, write back and read again to the same entries.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/ini_file.h"

using pm::detail::IniFile;

namespace {

std::string Fixture(const char* name) {
  std::ifstream in(std::string(LPX_TEST_DATA) + "/fuzz_finds/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry read from `text` is read again, with the same bytes, from what is written back.
void ExpectSurvivesWriteBack(const std::string& text) {
  const IniFile first = IniFile::parse(text);
  const IniFile again = IniFile::parse(first.serialize());
  ASSERT_EQ(first.apps(), again.apps());
  for (const std::string& app : first.apps()) {
    ASSERT_EQ(first.keys(app), again.keys(app)) << "[" << app << "]";
    for (const std::string& key : first.keys(app))
      EXPECT_EQ(*first.find(app, key), *again.find(app, key)) << app << " / " << key;
  }
  EXPECT_EQ(again.serialize(), first.serialize());
}

TEST(ProfileIniFuzzFinds, FoundFilesSurviveWriteBack) {
  for (const char* name : {"profile_ini-blank-app.bin"}) {
    SCOPED_TRACE(name);
    ExpectSurvivesWriteBack(Fixture(name));
  }
}

// A section whose name is only blanks has no name, as "[]" has none: its entries belong to
// no application and are skipped, instead of living under a name no file can hold.
TEST(ProfileIniFuzzFinds, BlankSectionNameIsNoApplication) {
  for (const char* text : {"[ ]\nk=v\n", "[\t]\nk=v\n", "[]\nk=v\n"}) {
    SCOPED_TRACE(text);
    const IniFile ini = IniFile::parse(std::string("[A]\na=1\n") + text);
    EXPECT_EQ(ini.apps(), std::vector<std::string>{"A"});
    EXPECT_EQ(ini.find("", "k"), nullptr);
    EXPECT_EQ(ini.find("A", "k"), nullptr);
    ExpectSurvivesWriteBack(text);
  }
}

}  // namespace
