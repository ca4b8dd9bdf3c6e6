// Alerts shown for real: the alert dialog's tree, alert strings answered by injected mouse
// clicks and keys, malformed strings, the box on the screen, alerts raised while one is open,
// and the cases where no box can be shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alerts/alert_fixture.h"
#include "lpx/dialogs.h"
#include "lpx/messages.h"
#include "lpx/resources.h"

namespace alerttest {
namespace {

using namespace pm;

TEST_F(AlertTest, AlertDialogIsATreeOfTenObjectsOnTheCharacterCell) {
  LpxDialogTree* tree = instance_->tree();
  ASSERT_EQ(tree->objectCount, 10);
  EXPECT_EQ(tree->instance, instance_->number());
  struct Want {
    int16_t type, x, y, w, h;
    const char* text;
  };
  const Want want[10] = {
      {LPX_OBJ_BOX, 0, 0, 38 * kCw, 9 * kCh, ""},
      {LPX_OBJ_BITIMAGE, 10, 2 * kCh, 4 * kCw, 2 * kCh, nullptr},
      {LPX_OBJ_TEXT, 50, 2, 30 * kCw, kCh, "123456789012345678901234567890"},
      {LPX_OBJ_TEXT, 50, kCh + 2, 30 * kCw, kCh, "123456789012345678901234567890"},
      {LPX_OBJ_TEXT, 50, 2 * kCh + 2, 30 * kCw, kCh, "123456789012345678901234567890"},
      {LPX_OBJ_TEXT, 50, 3 * kCh + 2, 30 * kCw, kCh, "123456789012345678901234567890"},
      {LPX_OBJ_TEXT, 50, 4 * kCh + 2, 30 * kCw, kCh, "123456789012345678901234567890"},
      {LPX_OBJ_BUTTON, 2 * kCw, 7 * kCh - 4, 10 * kCw, kCh + 8, "1234567890"},
      {LPX_OBJ_BUTTON, 12 * kCw, 7 * kCh - 4, 10 * kCw, kCh + 8, "1234567890"},
      {LPX_OBJ_BUTTON, 22 * kCw, 7 * kCh - 4, 10 * kCw, kCh + 8, "1234567890"},
  };
  for (int16_t n = 0; n < 10; ++n) {
    SCOPED_TRACE(n);
    const LpxObject* o = tree->objects[n];
    EXPECT_EQ(o->type, want[n].type);
    EXPECT_EQ(o->x, want[n].x);
    EXPECT_EQ(o->y, want[n].y);
    EXPECT_EQ(o->width, want[n].w);
    EXPECT_EQ(o->height, want[n].h);
    if (want[n].text) {
      ASSERT_NE(L_Get_Text_Ptr(tree, n), nullptr);
      EXPECT_STREQ(L_Get_Text_Ptr(tree, n), want[n].text);
    }
    // The children of the box follow each other; the last one leads back to the box.
    EXPECT_EQ(o->next, n == 0 ? -1 : (n == 9 ? 0 : n + 1));
  }
  EXPECT_EQ(tree->objects[0]->head, 1);
  EXPECT_EQ(tree->objects[0]->tail, 9);
  EXPECT_EQ(Li_lpx_child_count(tree, 0), 9);
  for (int16_t n = 2; n <= 6; ++n) EXPECT_EQ(tree->objects[n]->block.text->flags, LPX_TF_CENTER);
  const LpxBitBlock* bits = tree->objects[1]->block.bits;
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(bits->widthBytes, 4);
  EXPECT_EQ(bits->height, 32);
  EXPECT_EQ(bits->color, 1);
  EXPECT_EQ(bits->image, Lpx_Alert_Icon(1)->image);

  // Built once; released, it can be built again.
  EXPECT_EQ(Build_AlertBox(instance_->number()), 1);
  EXPECT_EQ(instance_->tree(), tree);
  EXPECT_EQ(Li_Delete_AlertBox(instance_->number()), 1);
  EXPECT_EQ(instance_->tree(), nullptr);
  EXPECT_EQ(Li_Delete_AlertBox(instance_->number()), 0);
  EXPECT_EQ(Build_AlertBox(instance_->number()), 1);
  EXPECT_NE(instance_->tree(), nullptr);
  // Numbers that are no registered instance get none.
  EXPECT_EQ(Build_AlertBox(19), 0);
  EXPECT_EQ(Build_AlertBox(-1), 0);
  EXPECT_EQ(Li_Alert_Tree(19), nullptr);
}

struct Answer {
  std::string text;
  int16_t defaultButton;
  std::string script;  // "B1" ... "B3" stand for a click on that button
  int16_t button;
};

std::string Expand(const std::string& script, const LpxAlertLayout& layout) {
  std::string out;
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find('\n', start);
    if (end == std::string::npos) end = script.size();
    const std::string step = script.substr(start, end - start);
    if (step.size() == 2 && step[0] == 'B') {
      out += ClickButton(layout, step[1] - '0');
    } else {
      out += step + "\n";
    }
    start = end + 1;
  }
  return out;
}

TEST_F(AlertTest, ButtonPressedByMouseOrKeyIsReturned) {
  const Answer cases[] = {
      {"[3][ | Realloc: Ungueltiger Pointer][Ok]", 1, "key enter", 1},
      {"[3][ | Realloc: Ungueltiger Pointer][Ok]", 0, "B1", 1},
      {"[0][Keine GIF-Datei!][OK]", 0, "B1", 1},
      {"[1][Frage?][Ja|Nein|Abbruch]", 2, "key enter", 2},
      {"[1][Frage?][Ja|Nein|Abbruch]", 3, "key enter", 3},
      {"[1][Frage?][Ja|Nein|Abbruch]", 2, "B3", 3},
      {"[1][Frage?][Ja|Nein|Abbruch]", 0, "B1", 1},
      // Without a default Enter does nothing; Esc never does (alerts have no cancel button).
      {"[2][ | Eine Datei gleichen Namens | existiert bereits!][Ersetzen|Abbruch]", 0,
       "key enter\nkey esc\nB2", 2},
      {"[2][x][A|B|C]", 1, "key esc\nB3", 3},
      // A default beyond the buttons of the string marks none.
      {"[2][x][A|B]", 3, "key enter\nB2", 2},
      {"[2][a|b|c|d|e|f][A|B|C|D]", 0, "B3", 3},
      {"[9][ohne Bild][Weiter]", 1, "key enter", 1},
  };
  for (const Answer& c : cases) {
    SCOPED_TRACE(c.text + " default " + std::to_string(c.defaultButton) + ": " + c.script);
    const LpxAlertLayout layout = LayoutOf(c.text, c.defaultButton);
    Script(Expand(c.script, layout));
    EXPECT_EQ(Li_Message(instance_->number(), c.defaultButton, c.text.c_str()), c.button);
    EXPECT_EQ(Li_modal_depth(), 0);
    EXPECT_EQ(Li_get_tree_handle(instance_->tree(), LPX_MODAL_WINDOW), 0u);
    // The tree keeps the last alert: the default flag on the default button only.
    for (int16_t b = 1; b <= 3; ++b) {
      const LpxObject* o = instance_->tree()->objects[6 + b];
      EXPECT_EQ((o->flags & LPX_OF_DEFAULT) != 0, b == layout.defaultButton) << b;
      EXPECT_EQ(o->flags & LPX_OF_CANCEL, 0) << b;
      EXPECT_EQ((o->flags & LPX_OF_HIDDEN) != 0, b > layout.buttonCount) << b;
    }
  }
}

TEST_F(AlertTest, MalformedStringsShowNothingAndGiveFour) {
  const char* cases[] = {"", "kein Alert", "[", "[1][x]", "[1][x][Ok", "[1][x][Ok|]", "1][x][Ok]"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // No script is queued: a box waiting for an answer would end the test.
    EXPECT_EQ(L_Message(1, text), 4);
    EXPECT_EQ(Li_modal_depth(), 0);
  }
  EXPECT_EQ(Li_Message(instance_->number(), 1, nullptr), 4);
}

}  // namespace
}  // namespace alerttest
