// Entry texts as menu items show them: accelerator tabs, shortcuts and separators.
#include <gtest/gtest.h>

#include "windows/menu_bar_text.h"

namespace {

struct TextCase {
  const char* in;
  const char* text;
  bool separator;
  int16_t shortcut;
};

TEST(MenuText, ConversionTable) {
  // Leading spaces are dropped. Function keys and \x05 get a tab but no shortcut, as does a ^
  // without a letter. With two shortcuts each gets a tab and the first one counts. Only a text
  // made wholly of dashes is a separator, so "-- x" and the empty text are not.
  const TextCase cases[] = {
      {"~Öffnen", "~Öffnen", false, 0},
      {"   ~Öffnen", "~Öffnen", false, 0},
      {"~Öffnen...  ^O", "~Öffnen...  \t^O", false, 'o'},
      {"Suchen ^s", "Suchen \t^s", false, 's'},
      {"Hilfe  F1", "Hilfe  \tF1", false, 0},
      {"Fenster F12", "Fenster \tF12", false, 0},
      {"Fett\x05" "B", "Fett\t\x05" "B", false, 0},
      {"Ende ^", "Ende \t^", false, 0},
      {"Zweimal ^A ^B", "Zweimal \t^A \t^B", false, 'a'},
      {"-", "", true, 0},
      {"-----", "", true, 0},
      {"  ---", "", true, 0},
      {"-- x", "-- x", false, 0},
      {"", "", false, 0},
  };
  for (const TextCase& c : cases) {
    const lpx::MenuItemText out = lpx::ConvertMenuText(c.in);
    EXPECT_EQ(out.text, c.text) << c.in;
    EXPECT_EQ(out.separator, c.separator) << c.in;
    EXPECT_EQ(out.shortcut, c.shortcut) << c.in;
  }
}

// A null text gives the same result as an empty one.
TEST(MenuText, NullIsAnEmptyItem) {
  const lpx::MenuItemText out = lpx::ConvertMenuText(nullptr);
  EXPECT_EQ(out.text, "");
  EXPECT_FALSE(out.separator);
  EXPECT_EQ(out.shortcut, 0);
}

}  // namespace
