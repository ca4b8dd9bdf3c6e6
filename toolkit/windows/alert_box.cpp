// Building the alert dialog of an instance (the box, the icon picture, five lines and three
// buttons), putting one laid-out alert into it, and releasing it.
#include "windows/alert_box.h"

#include <cstring>

#include "lpx/dialog_tree.h"
#include "lpx/instance.h"
#include "lpx/memory.h"

namespace {

// Placeholder texts: they only give the text blocks their first size.
constexpr const char* kLinePlaceholder = "123456789012345678901234567890";
// Ten characters, matching the ten cells of a button's width in Build_AlertBox.
constexpr const char* kButtonPlaceholder = "1234567890";
constexpr int16_t kIconBytesPerRow = 4;
constexpr int16_t kIconRows = 32;

// The cell for an instance whose start-up has not measured the desktop font.
constexpr int16_t kDefaultCellWidth = 8;
// With this 8 x 16 cell the icon object, 4 by 2 cells, measures 32 x 32 pixels.
constexpr int16_t kDefaultCellHeight = 16;

void SetHidden(LpxObject* o, bool hidden) {
  if (hidden) {
    o->flags |= LPX_OF_HIDDEN;
  } else {
    o->flags &= static_cast<uint16_t>(~LPX_OF_HIDDEN);
  }
}

void Place(LpxObject* o, const LpxAlertRect& r) {
  o->x = r.x;
  o->y = r.y;
  o->width = r.w;
  o->height = r.h;
}

// The icon is skipped because its block points to iconBits inside the state itself and was not
// allocated separately.
void FreeTexts(int16_t instance, LpxAlertState* state) {
  for (LpxObject& o : state->objects) {
    if (o.type != LPX_OBJ_BITIMAGE) Li_Free(instance, o.block.text);
    o.block.any = nullptr;
  }
}

// Fills object n with its type, geometry and, for texts, a text block holding `text`.
bool Make(int16_t instance, LpxAlertState* state, int16_t n, int16_t type, LpxAlertRect rect,
          const char* text, uint16_t textFlags) {
  LpxObject& o = state->objects[n];
  o.type = type;
  Place(&o, rect);
  // Siblings are chained in index order and the last one points back to the box, its parent.
  // Build_AlertBox replaces these links for the box itself.
  o.next = static_cast<int16_t>(n + 1 < LPX_ALERT_OBJECTS ? n + 1 : LPX_ALERT_BOX);
  o.head = o.tail = -1;
  // A null text leaves the block for the caller to fill, as for the icon; an empty string still
  // gets a text block.
  if (text == nullptr) return true;
  o.block.text = Li_set_new_text_blk(instance, nullptr, text);
  if (o.block.text == nullptr) return false;
  o.block.text->flags = textFlags;
  return true;
}

}  // namespace

namespace lpxalert {

// The range is checked first, so an instance number outside the table is never looked up.
LpxInstance* RecordOf(int16_t instance) {
  return instance >= 0 && instance < LPX_MAX_INSTANCES ? Li_get_global_variables(instance) : nullptr;
}

// Width and height fall back to the default separately, and a null record is allowed.
void Cell(const LpxInstance* record, int16_t* cellWidth, int16_t* cellHeight) {
  *cellWidth = record && record->charWidth > 0 ? record->charWidth : kDefaultCellWidth;
  *cellHeight = record && record->charHeight > 0 ? record->charHeight : kDefaultCellHeight;
}

// Overwrites the tree that Build_AlertBox made. False means that a text could not be copied; the
// objects handled before it have already changed by then.
bool ApplyLayout(LpxAlertState* state, const LpxAlertLayout& l) {
  LpxDialogTree* tree = &state->tree;
  Place(&state->objects[LPX_ALERT_BOX], l.box);

  LpxObject& icon = state->objects[LPX_ALERT_ICON];
  const LpxBitBlock* image = l.iconImage ? Lpx_Alert_Icon(l.iconImage) : nullptr;
  SetHidden(&icon, image == nullptr);
  if (image) {
    // Only the picture pointer changes; the row size and height set in Build_AlertBox hold for
    // each icon. Without an image the object is just hidden.
    state->iconBits.image = image->image;
    Place(&icon, l.icon);
  }

  for (int16_t i = 0; i < LPX_ALERT_MAX_LINES; ++i) {
    LpxObject& line = state->objects[LPX_ALERT_FIRST_LINE + i];
    // All line slots are visited because the tree is reused: a two-line alert after a five-line
    // one must hide the last three.
    SetHidden(&line, i >= l.lineCount);
    if (i >= l.lineCount) continue;
    Place(&line, l.lineRects[i]);
    if (L_Copy_Text(tree, static_cast<int16_t>(LPX_ALERT_FIRST_LINE + i), l.lines[i]) != 0) return false;
  }

  for (int16_t i = 0; i < LPX_ALERT_MAX_BUTTONS; ++i) {
    LpxObject& button = state->objects[LPX_ALERT_FIRST_BUTTON + i];
    // Flags left by the previous alert are cleared first. The default button is counted from 1, so
    // 0 marks none.
    button.flags &= static_cast<uint16_t>(~(LPX_OF_DEFAULT | LPX_OF_CANCEL));
    if (i + 1 == l.defaultButton) button.flags |= LPX_OF_DEFAULT;
    SetHidden(&button, i >= l.buttonCount);
    if (i >= l.buttonCount) continue;
    Place(&button, l.buttonRects[i]);
    if (L_Copy_Text(tree, static_cast<int16_t>(LPX_ALERT_FIRST_BUTTON + i), l.buttons[i]) != 0) return false;
  }
  return true;
}

}  // namespace lpxalert

extern "C" {

// Returns 1 at once when the instance already has its alert. The record receives the state only
// after everything has been made, so a failure leaves the record without one and returns 0.
int16_t Build_AlertBox(int16_t instance) {
  LpxInstance* record = lpxalert::RecordOf(instance);
  if (record == nullptr) return 0;
  if (record->alert != nullptr) return 1;
  if (!Konvert_Alert_Icons()) return 0;
  auto* state = static_cast<LpxAlertState*>(Li_Calloc(instance, sizeof(LpxAlertState)));
  if (state == nullptr) return 0;

  int16_t cw = 0, ch = 0;
  lpxalert::Cell(record, &cw, &ch);
  LpxDialogTree& tree = state->tree;
  tree.objectCount = LPX_ALERT_OBJECTS;
  tree.objects = state->table;
  tree.instance = instance;
  tree.cellWidth = cw;
  tree.cellHeight = ch;
  // The table points into the same allocation, so the state must not be moved or copied to another
  // address.
  for (int16_t n = 0; n < LPX_ALERT_OBJECTS; ++n) state->table[n] = &state->objects[n];

  const auto cells = [](int n, int16_t cell) { return static_cast<int16_t>(n * cell); };
  bool made = Make(instance, state, LPX_ALERT_BOX, LPX_OBJ_BOX, {0, 0, cells(38, cw), cells(9, ch)}, "", 0);
  // The box is the root: it has no sibling, and its children run from the icon to the last object.
  state->objects[LPX_ALERT_BOX].next = -1;
  state->objects[LPX_ALERT_BOX].head = LPX_ALERT_ICON;
  state->objects[LPX_ALERT_BOX].tail = LPX_ALERT_OBJECTS - 1;

  // The result can be ignored, as Make cannot fail without a text.
  Make(instance, state, LPX_ALERT_ICON, LPX_OBJ_BITIMAGE, {10, cells(2, ch), cells(4, cw), cells(2, ch)},
       nullptr, 0);
  state->iconBits = LpxBitBlock{nullptr, kIconBytesPerRow, kIconRows, 0, 0, 1};
  if (const LpxBitBlock* first = Lpx_Alert_Icon(1)) state->iconBits.image = first->image;
  state->objects[LPX_ALERT_ICON].block.bits = &state->iconBits;
  state->lastIcon = 1;

  // The loops stop at the first text that cannot be allocated. With a cell height of 16 the lines
  // start at y = 2, 18, 34 and so on.
  for (int16_t k = 0; made && k < LPX_ALERT_MAX_LINES; ++k) {
    made = Make(instance, state, static_cast<int16_t>(LPX_ALERT_FIRST_LINE + k), LPX_OBJ_TEXT,
                {50, static_cast<int16_t>(k * ch + 2), cells(30, cw), ch}, kLinePlaceholder, LPX_TF_CENTER);
  }
  for (int16_t k = 0; made && k < LPX_ALERT_MAX_BUTTONS; ++k) {
    // With an 8 x 16 cell the buttons start at x = 16, 96 and 176, each 80 wide, and span y = 108
    // to 132, inside the box of 304 x 144.
    made = Make(instance, state, static_cast<int16_t>(LPX_ALERT_FIRST_BUTTON + k), LPX_OBJ_BUTTON,
                {cells(2 + 10 * k, cw), static_cast<int16_t>(7 * ch - 4), cells(10, cw),
                 static_cast<int16_t>(ch + 8)},
                kButtonPlaceholder, 0);
  }
  if (!made) {
    // The texts go first, since their pointers are stored in the state.
    FreeTexts(instance, state);
    Li_Free(instance, state);
    return 0;
  }
  record->alert = state;
  return 1;
}

// Refuses with 0 while the alert is open, as its tree is then still in use. Clearing the record's
// pointer lets Build_AlertBox make a new one later.
int16_t Li_Delete_AlertBox(int16_t instance) {
  LpxInstance* record = lpxalert::RecordOf(instance);
  LpxAlertState* state = record ? record->alert : nullptr;
  if (state == nullptr || state->open) return 0;
  FreeTexts(instance, state);
  Li_Free(instance, state);
  record->alert = nullptr;
  return 1;
}

// The tree is part of the alert state, so the pointer is valid only until Li_Delete_AlertBox
// succeeds. Before Build_AlertBox the answer is null.
LpxDialogTree* Li_Alert_Tree(int16_t instance) {
  LpxInstance* record = lpxalert::RecordOf(instance);
  return record && record->alert ? &record->alert->tree : nullptr;
}

}  // extern "C"
