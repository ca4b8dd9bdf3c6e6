/*
 * Runs tables of names and paths through the static functions of LCUrl: recognising network
 * addresses, joining a name to a base directory, and cutting a path down to its directory. The
 * last two write into a 128-byte buffer of the caller and return 0, or -1 for a null argument.
 * What baseDirOf yields has the form that resolve takes as its base.
 */
#include <gtest/gtest.h>

#include <string>

#include "layout/url.h"

// Case doesn't matter, but both slashes do: "http:/x" is no match.
TEST(Url, NetworkPrefixes) {
    struct Case {
        const char* name;
        int expected;
    } cases[] = {
        {"http://x", 1},   {"HTTP://X", 1},  {"wais://a", 1}, {"news://n", 1}, {"gopher://g", 1},
        {"Telnet://t", 1}, {"ftp://f", 0},   {"mailto:x", 0}, {"http:/x", 0},  {"page.htm", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LCUrl::isNetUrl(c.name), c.expected) << c.name;
    EXPECT_EQ(LCUrl::isNetUrl(nullptr), 0);
}

// A name with a drive, a network prefix or two leading backslashes ignores the base. One leading
// '/' does so too unless the base has a drive or a backslash; then it replaces the base's closing
// separator.
TEST(Url, ResolveAgainstBaseDirectory) {
    struct Case {
        const char* base;
        const char* name;
        const char* expected;
    } cases[] = {
        {"C:\\docs\\", "img/a.gif", "C:\\docs\\img/a.gif"},
        {"C:\\docs", "img/a.gif", "C:\\docs/img/a.gif"},
        {"C:\\docs\\", "/a.gif", "C:\\docs/a.gif"},
        {"C:\\docs\\", "D:\\pics\\a.gif", "D:\\pics\\a.gif"},
        {"/srv/www/", "//host/a.gif", "/srv/www//host/a.gif"},
        {"/srv/www/", "\\\\host\\a.gif", "\\\\host\\a.gif"},
        {"/srv/www/", "HTTP://x/a.gif", "HTTP://x/a.gif"},
        {"", "index.htm", "index.htm"},
        {"/srv/www/", "sub/page.htm", "/srv/www/sub/page.htm"},
        // A name from the file system root stands for itself beside a base of this system.
        {"/srv/www/", "/home/a.htm", "/home/a.htm"},
        {"docs/", "/home/a.htm", "/home/a.htm"},
        {"C:/docs/", "/a.gif", "C:/docs/a.gif"},
        {"docs\\", "/a.gif", "docs/a.gif"},
    };
    for (const Case& c : cases) {
        char out[128];
        ASSERT_EQ(LCUrl::resolve(out, c.base, c.name), 0);
        EXPECT_STREQ(out, c.expected) << c.base << " + " << c.name;
    }
    char out[128];
    EXPECT_EQ(LCUrl::resolve(out, nullptr, "x"), -1);
    EXPECT_EQ(LCUrl::resolve(out, "", nullptr), -1);
    // The 6 characters of the base and 121 of the name make 127, leaving one byte for the
    // terminator.
    std::string longName(300, 'n');
    ASSERT_EQ(LCUrl::resolve(out, "/base/", longName.c_str()), 0);
    EXPECT_EQ(std::string(out), "/base/" + std::string(121, 'n'));
}

// The cut comes after the last separator of either kind, which is kept.
TEST(Url, DirectoryOfAPath) {
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/srv/www/index.htm", "/srv/www/"}, {"C:\\docs\\a.htm", "C:\\docs\\"},
        {"index.htm", ""},                  {"dir/", "dir/"},
        {"a\\b/c", "a\\b/"},
    };
    for (const Case& c : cases) {
        char out[128];
        ASSERT_EQ(LCUrl::baseDirOf(out, c.path), 0);
        EXPECT_STREQ(out, c.expected) << c.path;
    }
    char out[128];
    EXPECT_EQ(LCUrl::baseDirOf(out, nullptr), -1);
}
