// Pages written in different encodings, or with references instead of characters, draw the
// same letters.
#include <string>
#include <vector>

#include "layout_harness.h"

namespace layouttest {
namespace {

class EncodedPages : public LayoutTest {
protected:
    // The pixels of the work area's first rows after showing the page.
    std::vector<uint32_t> drawn(const std::string& html) {
        clearWindow();
        EXPECT_EQ(show(html), 0);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < kWinW; ++x) pixels.push_back(pixel(x, y));
        }
        return pixels;
    }
};

TEST_F(EncodedPages, Utf8Latin1AndReferencesDrawTheSamePixels) {
    const std::string references =
        "<P>&Uuml;bersicht: caf&eacute;, &aacute;, &copy; 2024, &#228;, &#x41;, &reg; &hellip; &mdash; &euro;";
    const std::string utf8 =
        "<meta charset=utf-8><P>\xC3\x9C" "bersicht: caf\xC3\xA9, \xC3\xA1, \xC2\xA9 2024, \xC3\xA4, A, \xC2\xAE "
        "\xE2\x80\xA6 \xE2\x80\x94 \xE2\x82\xAC";
    const std::string windows1252 =
        "<meta charset=windows-1252><P>\xDC" "bersicht: caf\xE9, \xE1, \xA9 2024, \xE4, A, \xAE \x85 \x97 \x80";
    // The same letters written directly in code page 850.
    const std::string cp850 =
        "<P>\x9A" "bersicht: caf\x82, \xA0, \xB8 2024, \x84, A, \xA9 ... - EUR";
    std::vector<uint32_t> expected = drawn(cp850);
    EXPECT_FALSE(ink(0, 0, kWinW, 80).empty());
    EXPECT_EQ(drawn(references), expected);
    EXPECT_EQ(drawn(utf8), expected);
    EXPECT_EQ(drawn(windows1252), expected);
    // UTF-8 bytes taken as code page 850 (as the declaration says) draw other letters.
    EXPECT_NE(drawn("<meta charset=ibm850>" + utf8.substr(20)), expected);
}

}  // namespace
}  // namespace layouttest
