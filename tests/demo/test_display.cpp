// What the settings and the font dialog change on the page shown: the size of the body text,
// and images or their ALT texts.
#include <filesystem>

#include "browser_fixture.h"
#include "rules.h"
#include "startup.h"

namespace vtdemoos::testing {
namespace {

class Display : public BrowserTest {
 protected:
  // Opens the font dialog from the tool bar and picks radio button `button` with the mouse.
  std::string PickFontSize(int16_t button) {
    return ClickToolbar(kFont) + "wait 10\n" + ClickModal(browser().font, button) +
           ClickModal(browser().font, 7);
  }
  int Height(const std::pair<int, int>& run) { return run.second - run.first + 1; }
};

TEST_F(Display, FontSizeChangesTheBodyTextOnly) {
  const std::string page =
      WritePage("font.htm",
                "<HTML><HEAD><TITLE>Font</TITLE></HEAD><BODY><H1>Kopf</H1>"
                "<P>Textzeile gjpqy</P></BODY></HTML>");
  LoadStartPage(page.c_str());
  Drive("wait 10\n");
  const auto before = InkRuns();
  ASSERT_GE(before.size(), 2u) << "heading and body line";

  Drive(PickFontSize(6));  // 16 points
  EXPECT_EQ(browser().fontSize, 16);
  const auto larger = InkRuns();
  ASSERT_GE(larger.size(), 2u);
  EXPECT_EQ(Height(larger[0]), Height(before[0])) << "the heading keeps its size";
  EXPECT_GT(Height(larger[1]), Height(before[1])) << "the body text grows";
  EXPECT_EQ(StatusLine(), "Font") << "the page is shown again";
  EXPECT_EQ(History().size(), 1u) << "showing it again records nothing";

  Drive(PickFontSize(2));  // 9 points
  EXPECT_EQ(browser().fontSize, 9);
  const auto smaller = InkRuns();
  ASSERT_GE(smaller.size(), 2u);
  EXPECT_EQ(Height(smaller[0]), Height(before[0]));
  EXPECT_LT(Height(smaller[1]), Height(before[1]));
}

TEST_F(Display, TheFontDialogKeepsTheFaceOfTheDocument) {
  const std::string page = WritePage(
      "gesicht.htm", "<HTML><HEAD><TITLE>Gesicht</TITLE></HEAD><BODY><P>Der Text der Seite "
                     "behaelt seine Schrift, gjpqy WMW iii</P></BODY></HTML>");
  LoadStartPage(page.c_str());
  Drive("wait 10\n");
  auto dark = [](uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300; };
  const auto runs = InkRuns();
  const int ink = CountPixels(dark);
  ASSERT_GT(ink, 0);
  // Choosing the size the text has already changes nothing: neither the face nor the size.
  Drive(PickFontSize(4));  // 12 points
  EXPECT_EQ(InkRuns(), runs);
  EXPECT_EQ(CountPixels(dark), ink);
}

TEST_F(Display, ImagesOffShowTheAltTextAndOnShowThePictureAgain) {
  const std::string page = WritePage(
      "bild.htm", "<HTML><HEAD><TITLE>Bild</TITLE></HEAD><BODY><P><IMG SRC=\"balken.bmp\" "
                  "ALT=\"Balken\"></P></BODY></HTML>");
  std::filesystem::copy_file(SamplePicture("balken.bmp"), dir_ + "/balken.bmp");
  LoadStartPage(page.c_str());
  Drive("wait 10\n");
  // The chart's blue bar; nothing else on the page is blue.
  auto blue = [](uint32_t p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return b > r + 80 && b > g + 60;
  };
  const int withPicture = CountPixels(blue);
  EXPECT_GT(withPicture, 100);
  const auto inkWithPicture = InkRuns();

  // The settings dialog: the check box switches images off, the close button ends it.
  const std::string toggle = ChooseMenu(kMenuSettings) + "wait 10\n" + ClickModal(browser().settings, kShowImages) +
                             ClickModal(browser().settings, kCloseSettings);
  Drive(toggle);
  EXPECT_FALSE(L_Is_Control_Select(browser().settings, kShowImages));
  EXPECT_EQ(CountPixels(blue), 0) << "no picture";
  EXPECT_NE(InkRuns(), inkWithPicture) << "the ALT text stands in its place";
  EXPECT_EQ(History().size(), 1u);

  Drive(toggle);
  EXPECT_TRUE(L_Is_Control_Select(browser().settings, kShowImages));
  EXPECT_EQ(CountPixels(blue), withPicture) << "the picture is back";
}

}  // namespace
}  // namespace vtdemoos::testing
