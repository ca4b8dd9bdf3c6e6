// Whole pages from tests/data/html, read with loadFile and parsed; each description of the
// output stream is compared with the reviewed one beside the page (<page>.stream). Set
// LPX_UPDATE_STREAMS=1 to rewrite those files after a deliberate change, then review the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "parse_harness.h"

namespace {

int32_t pictureOf(void*, const char*, const char* source, LSPicture* picture) {
    picture->width = 20;
    picture->height = 10;
    return std::string(source).find("missing") != std::string::npos ? 1 : 0;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void checkPage(const char* name, const char* expectedTitle) {
    std::string page = std::string(LPX_TEST_DATA) + "/html/" + name;
    ParseHarness h(0, pictureOf);
    ASSERT_EQ(h.input.loadFile(page.c_str()), 0) << page;
    h.parser.parse();
    EXPECT_TRUE(h.commandsValid());
    EXPECT_STREQ(h.page.title, expectedTitle);
    std::string actual = h.describe();
    std::string golden = page + ".stream";
    if (std::getenv("LPX_UPDATE_STREAMS")) std::ofstream(golden, std::ios::binary) << actual;
    EXPECT_EQ(actual, readFile(golden)) << name;
}

}  // namespace

TEST(ParsePages, Article) { checkPage("article.htm", "Gr\x81\xE1" "e aus der Werkstatt"); }
TEST(ParsePages, Lists) { checkPage("lists.htm", ""); }
TEST(ParsePages, Gallery) { checkPage("gallery.htm", ""); }
TEST(ParsePages, TextFileIsPreformatted) { checkPage("notes.txt", ""); }
