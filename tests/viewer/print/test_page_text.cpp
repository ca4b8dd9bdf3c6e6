// The texts of printed pages: shortened header texts, the footer's date and page number, the
// job name, and the grid.
#include <gtest/gtest.h>

#include "print/page_text.h"
#include "print/print_view.h"

namespace {

TEST(PageText, HeaderTextsOfFortyOrMoreCharactersKeepTheirEnds) {
    // Fifty characters become the first 17, three dots and the last 20, which start at index 30:
    // 17 + 3 + 20 = 40.
    const std::string fifty = "Ein sehr langer Seitentitel, der nicht passt: ENDE";
    ASSERT_EQ(fifty.size(), 50u);
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"Kurz", "Kurz"},
        {std::string(39, 'a'), std::string(39, 'a')},
        {"0123456789012345678901234567890123456789", "01234567890123456...01234567890123456789"},
        {fifty, fifty.substr(0, 17) + "..." + fifty.substr(30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortenHeaderText(c.in), c.out) << c.in;
        // The limit lies between 39 and 40: a text of exactly 40 is shortened too, its characters
        // 17 to 19 giving way to the dots.
        if (c.in.size() >= 40) {
            EXPECT_EQ(shortenHeaderText(c.in).size(), 40u);
        }
    }
}

TEST(PageText, FooterDateIsMonthDayYearWithTwoDigitsEach) {
    // tm_year counts from 1900 and tm_mon from 0, so 2026 is stored as 126 and must print as 26,
    // and month 11 prints as 12.
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 11;
    date.tm_mday = 18;
    EXPECT_EQ(footerDate(date), "12/18/26");
    date.tm_year = 2005 - 1900;
    date.tm_mon = 0;
    date.tm_mday = 2;
    EXPECT_EQ(footerDate(date), "01/02/05");
    date.tm_year = 1999 - 1900;
    EXPECT_EQ(footerDate(date), "01/02/99");
}

TEST(PageText, FooterPageNumber) {
    EXPECT_EQ(footerPageNumber(1), "- 1 -");
    EXPECT_EQ(footerPageNumber(12), "- 12 -");
}

TEST(PageText, GridOfEightyColumnsAndSixtySixLines) {
    // Fractions are cut off, not rounded: 2100 * 75 / 80 is 1968.75 and gives 1968. Multiplying
    // must come first, as 2100 / 80 cut to 26 would give 1950.
    EXPECT_EQ(gridColumnX(2100, 5), 131);
    EXPECT_EQ(gridColumnX(2100, 75), 1968);
    EXPECT_EQ(gridColumnX(2100, 80), 2100);
    EXPECT_EQ(gridLineY(2970, 2), 90);
    EXPECT_EQ(gridLineY(2970, 60), 2700);
    EXPECT_EQ(gridLineY(2970, 64), 2880);
}

TEST(PageText, JobNameIsTheProductAndTheTitleCutTo127) {
    EXPECT_EQ(printJobName("Start"), "Ventara 2.0 (32) - Start");
    EXPECT_EQ(printJobName(""), "Ventara 2.0 (32) - (Titel)");
    // The prefix takes 19 of the 127 characters, which leaves 108 for the title.
    const std::string name = printJobName(std::string(200, 'x'));
    EXPECT_EQ(name.size(), 127u);
    EXPECT_EQ(name.substr(0, 19), "Ventara 2.0 (32) - ");
}

}  // namespace
