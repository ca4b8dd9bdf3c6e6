// The file dialog's file-system side: patterns, matching, paths, directory listings.
#include <gtest/gtest.h>

#include "dialogs/file_names.h"
#include "file_tree.h"

using namespace pm::detail;

TEST(FileNames, SplitPatterns) {
  EXPECT_EQ(SplitPatterns("*.HTM;*.HTML"), (std::vector<std::string>{"*.HTM", "*.HTML"}));
  // The parts are " *.a ", " ", "*.b" and an empty one; spaces are trimmed and parts with nothing
  // left are dropped.
  EXPECT_EQ(SplitPatterns(" *.a ; ;*.b;"), (std::vector<std::string>{"*.a", "*.b"}));
  // With no pattern left the result is "*", so an empty filter lets every name through; an empty
  // pattern passed to MatchPattern would not match "abc".
  EXPECT_EQ(SplitPatterns(""), (std::vector<std::string>{"*"}));
  EXPECT_EQ(SplitPatterns(";;"), (std::vector<std::string>{"*"}));
}

// The pattern has to cover the whole name: "*.HTM" fails on "index.html" because the "l" is left
// over. A "?" stands for exactly one character, while "*" may also stand for none.
TEST(FileNames, MatchPatternIgnoresCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"index.htm", "*.HTM", true},
      {"INDEX.HTM", "*.htm", true},
      {"index.html", "*.HTM", false},
      {"index.html", "*.HTML", true},
      {"a.htm.bak", "*.HTM", false},
      {"\x84rger.txt", "\x8E*.TXT", true},  // ä matches Ä
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"abc", "*", true},
      {"", "*", true},
      {"", "?", false},
      {"abc", "", false},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},  // no blow-up
      {"x.tar.gz", "*.*.gz", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
  EXPECT_TRUE(MatchesAny("B.HTML", SplitPatterns("*.HTM;*.HTML")));
  EXPECT_FALSE(MatchesAny("c.txt", SplitPatterns("*.HTM;*.HTML")));
}

// A typed path that starts at the root replaces the directory, any other is appended to it.
// Backslashes count as slashes, and "." and doubled slashes drop out. Surplus ".." steps stop at
// the root: "/home" with "../../.." gives "/".
TEST(FileNames, ResolvePath) {
  struct Case {
    const char* dir;
    const char* typed;
    const char* want;
  } cases[] = {
      {"/home/u", "a.htm", "/home/u/a.htm"},
      {"/home/u", "../v/b.htm", "/home/v/b.htm"},
      {"/home/u", "/etc/x", "/etc/x"},
      {"/home/u", "sub\\c.htm", "/home/u/sub/c.htm"},
      {"/home/u", "\\tmp\\d", "/tmp/d"},
      {"/home/u", "./x//y/.", "/home/u/x/y"},
      {"/", "..", "/"},
      {"/home", "../../..", "/"},
      {"/home/u", "", "/home/u"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.dir, c.typed), c.want) << c.dir << " + " << c.typed;
  EXPECT_EQ(ParentOf("/home/u"), "/home");
  EXPECT_EQ(ParentOf("/home"), "/");
  EXPECT_EQ(ParentOf("/"), "/");
  EXPECT_EQ(LastPart("/home/u/a.htm"), "a.htm");
  EXPECT_EQ(JoinPath("/", "a"), "/a");
  EXPECT_EQ(JoinPath("/x", "a"), "/x/a");
}

TEST(FileNames, ListDirectorySortsFiltersAndHides) {
  FileTree tree;
  const DirListing l = ListDirectory(tree.root(), SplitPatterns("*.HTM;*.HTML"));
  ASSERT_TRUE(l.ok);
  // Patterns apply to files only, so the directories are all listed. The order ignores case; by
  // character codes "Zeta" would come before "sub".
  EXPECT_EQ(l.dirs, (std::vector<std::string>{"..", "sub", "Zeta"}));
  EXPECT_EQ(l.files, (std::vector<std::string>{"a.htm", "B.HTML", "Index.Htm"}));
  const DirListing all = ListDirectory(tree.root(), {"*"});
  EXPECT_EQ(all.files, (std::vector<std::string>{"a.htm", "B.HTML", "c.txt", "Index.Htm"}));
  EXPECT_EQ(ListDirectory("/", {"*"}).dirs.front() == "..", false) << "no parent above the root";
  EXPECT_FALSE(ListDirectory(tree.root() + "/missing", {"*"}).ok);
}
