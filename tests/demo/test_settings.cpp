// The settings dialog: home and search page names, typed or chosen in the file dialog.
#include "browser_fixture.h"
#include "lpx/messages.h"
#include "rules.h"

namespace vtdemoos::testing {
namespace {

class Settings : public BrowserTest {
 protected:
  std::string Open() { return ChooseMenu(kMenuSettings) + "wait 10\n"; }
  std::string Close() { return ClickModal(browser().settings, kCloseSettings); }
  std::string Field(int16_t field) {
    char text[kNameSize] = {};
    L_Get_Control_Text(text, browser().settings, field, sizeof text);
    return text;
  }
};

TEST_F(Settings, ATypedSearchPageEnablesTheSearchButtonAndIsLoadedByIt) {
  WritePage("suche.htm", "<TITLE>Suchen</TITLE><P>A bis Z</P>");
  ASSERT_FALSE(Enabled(kSearch));
  Drive(Open() + ClickModal(browser().settings, kSearchField) + "text suche.htm\n" + Close());
  // A typed name is taken relative to the program's directory and kept absolute.
  EXPECT_EQ(std::string(browser().searchPage), dir_ + "/suche.htm");
  EXPECT_EQ(Field(kSearchField), dir_ + "/suche.htm");
  EXPECT_TRUE(Enabled(kSearch));
  Drive(ClickToolbar(kSearch));
  EXPECT_EQ(StatusLine(), "Suchen");
}

TEST_F(Settings, AHomePageChosenInTheFileDialogIsTakenAtTheClose) {
  const std::string page = WritePage("start.htm", "<TITLE>Zuhause</TITLE><P>hier</P>");
  lpx::MessageCapture alerts;
  Drive(Open() + ClickModal(browser().settings, kChooseHome) + "text " + page + "\nkey enter\n" + Close());
  EXPECT_TRUE(alerts.texts().empty());
  EXPECT_EQ(Field(kHomeField), page);
  EXPECT_EQ(std::string(browser().homePage), page);
  Drive(ClickToolbar(kHome));
  EXPECT_EQ(StatusLine(), "Zuhause");
  EXPECT_TRUE(History().empty()) << "the home page is shown without being recorded";
}

TEST_F(Settings, AnEmptiedHomePageFieldDisablesTheHomeButton) {
  ASSERT_TRUE(Enabled(kHome));
  // The name is selected when the field gets the focus by the keyboard; a click puts the
  // cursor in it, so the text is cleared key by key.
  std::string clear = ClickModal(browser().settings, kHomeField) + "key end\n";
  for (size_t i = 0; i < Field(kHomeField).size(); ++i) clear += "key backspace\n";
  Drive(Open() + clear + Close());
  EXPECT_STREQ(browser().homePage, "");
  EXPECT_FALSE(Enabled(kHome));
}

}  // namespace
}  // namespace vtdemoos::testing
