#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "api/click_prefixes.h"
#include "api/instance.h"

namespace {

// A prefix list as the client writes it: entries ended by zero bytes, the list by an empty one.
std::string list(std::initializer_list<const char*> entries) {
    std::string out;
    for (const char* e : entries) out += std::string(e) + '\0';
    out += '\0';
    return out;
}

}  // namespace

TEST(ClickPrefixes, FirstNonEmptyPrefixOfTheTargetMatches) {
    struct Case {
        std::string list;
        const char* target;
        const char* prefix;  // null: no match
    } cases[] = {
        {list({"mailto:", "app:"}), "mailto:x", "mailto:"},
        {list({"mailto:", "app:"}), "app:open/1", "app:"},
        {list({"app:", "app:open"}), "app:open/1", "app:"},  // the first that matches wins
        {list({"app:open", "app:"}), "app:open/1", "app:open"},
        {list({"mailto:"}), "MAILTO:x", nullptr},  // case matters
        {list({"mailto:"}), "mailto", nullptr},    // a prefix longer than the target
        {list({"mailto:"}), "page.htm", nullptr},
        {list({"mailto:"}), "", nullptr},          // an empty target matches nothing
        {list({}), "mailto:x", nullptr},           // empty list
        {list({"page.htm"}), "page.htm", "page.htm"},  // the whole target, rest empty
    };
    for (const Case& c : cases) {
        char prefix[kClickPrefixBytes] = "unchanged";
        int32_t length = matchClickPrefix(c.list.data(), c.target, prefix);
        if (c.prefix == nullptr) {
            EXPECT_EQ(length, 0) << c.target;
        } else {
            EXPECT_EQ(length, int32_t(std::strlen(c.prefix))) << c.target;
            EXPECT_STREQ(prefix, c.prefix) << c.target;
        }
    }
    char prefix[kClickPrefixBytes];
    EXPECT_EQ(matchClickPrefix(nullptr, "mailto:x", prefix), 0);
    EXPECT_EQ(matchClickPrefix(list({"mailto:"}).data(), nullptr, prefix), 0);
}

TEST(ClickPrefixes, OnlyTheFirst128BytesOfTheListAreExamined) {
    // 123 bytes of filler entry, then "app:xyz" whose end lies beyond byte 128: not an entry.
    std::string filler(122, 'f');
    std::string beyond = list({filler.c_str(), "app:xyz"});
    char prefix[kClickPrefixBytes];
    EXPECT_EQ(matchClickPrefix(beyond.data(), "app:xyz/1", prefix), 0);
    // The same entry ending inside the 128 bytes counts.
    std::string shortFiller(100, 'f');
    std::string inside = list({shortFiller.c_str(), "app:"});
    EXPECT_EQ(matchClickPrefix(inside.data(), "app:1", prefix), 4);
    // A list without its terminating empty entry stops at 128 bytes instead of reading on.
    std::string unterminated(kClickPrefixBytes, 'm');
    EXPECT_EQ(matchClickPrefix(unterminated.data(), "mmmm", prefix), 0);
}
