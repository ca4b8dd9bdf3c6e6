// Full names turned into names relative to the directory of the page shown.
#include <gtest/gtest.h>

#include "page_names.h"

namespace vtdemoos {
namespace {

TEST(PageNames, FullNamesBecomeRelativeToThePageShown) {
  const struct {
    const char* name;
    const char* base;
    const char* expected;
  } cases[] = {
      {"/tmp/x/c.htm", "/tmp/x/", "c.htm"},
      {"/tmp/x/sub/c.htm", "/tmp/x/", "sub/c.htm"},
      {"/tmp/y/c.htm", "/tmp/x/", "../y/c.htm"},
      {"/c.htm", "/tmp/x/", "../../c.htm"},
      {"/tmp/x/c.htm", "pages/", "../../../tmp/x/c.htm"},  // a relative base counts from /home/u
      {"/tmp/x/c.htm", "", "/tmp/x/c.htm"},              // nothing shown yet: taken as it is
      {"c.htm", "/tmp/x/", "c.htm"},                     // relative names are the viewer's own
      {"", "/tmp/x/", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NameForViewer(c.name, c.base, "/home/u"), c.expected) << c.name << " from " << c.base;
}

TEST(PageNames, DirectoryOfAName) {
  EXPECT_EQ(DirectoryOf("/tmp/x/a.htm"), "/tmp/x/");
  EXPECT_EQ(DirectoryOf("pages/a.htm"), "pages/");
  EXPECT_EQ(DirectoryOf("a.htm"), "");
  EXPECT_EQ(DirectoryOf(""), "");
}

}  // namespace
}  // namespace vtdemoos
