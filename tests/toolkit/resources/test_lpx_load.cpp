// Loading well-formed files made with lpxc into the instance's records.
#include <cstring>

#include "lpx/userdraw.h"
#include "lpx_fixture.h"

// A weak declaration lets the program link without a definition. The address is then null, which
// the colour icon test checks before it expects a bitmap.
extern "C" c_bitmap* Li_load_bitmap(int16_t instance, int16_t sourceKind, void* source)
    __attribute__((weak));

namespace lpxtest {
namespace {

// The init function takes no argument, so its calls can only be counted in a global.
int g_initCalls = 0;
void CountInit() { ++g_initCalls; }

class LoadAllRecords : public LpxTest {
 protected:
  void SetUp() override {
    LpxTest::SetUp();
    bytes_ = Compile(Fixture("all_records.lpxt"));
    ASSERT_FALSE(bytes_.empty());
    g_initCalls = 0;
    // The function must be set before the load, since a successful load calls it; the counter is
    // cleared first because other tests use it too.
    L_Set_Init_Func(CountInit);
    ASSERT_EQ(LoadMem(bytes_), 1) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(g_initCalls, 1);
  }
  // The setting is not part of the fixture, so it is taken back here to keep later loads from
  // counting.
  void TearDown() override { L_Set_Init_Func(nullptr); }

  LpxObject* Obj(int tree, int i) { return record_.dialogs[tree]->objects[i]; }
  Bytes bytes_;
};

TEST_F(LoadAllRecords, MenusKeepTheirEntriesInDesignerOrder) {
  ASSERT_EQ(record_.menuCount, 2);
  LpxMenuTree* m = record_.menus[0];
  EXPECT_EQ(m->userId, 7);
  EXPECT_EQ(m->titleCount, 2);
  EXPECT_EQ(m->entryCount, 8);
  EXPECT_EQ(m->instance, instance_);
  // The count of a title covers everything below it, submenu entries included: the 6 of the first
  // title are the rows from the one starting with \x99 to "~Ende", and two of them also belong to
  // the submenu "Zuletzt". Some literals are split after a hex escape because the letters that
  // follow would otherwise be read as further hex digits.
  struct Expected {
    const char* text;
    uint16_t flags;
    int16_t count;
  } expected[] = {
      {"~Datei", LPX_MENU_TITLE, 6},       {"~\x99" "ffnen...", 0, 0},
      {"---", LPX_MENU_SEPARATOR, 0},      {"Zuletzt", LPX_MENU_SUBMENU, 2},
      {"a.txt", 0, 0},                     {"b.txt", LPX_MENU_CHECKED, 0},
      {"~Ende", LPX_MENU_DISABLED, 0},     {"Hilfe", LPX_MENU_TITLE, 2},
      {"Info", 0, 0},                      {"", LPX_MENU_SEPARATOR, 0},
  };
  // Titles and entries share one array, so its length is titleCount + entryCount, here 2 + 8. A
  // loop up to entryCount alone would miss the last rows.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(m->entries[i]->text, expected[i].text);
    EXPECT_EQ(m->entries[i]->flags, expected[i].flags);
    EXPECT_EQ(m->entries[i]->count, expected[i].count);
  }
  // "" is stored with length 1 and no text bytes.
  EXPECT_EQ(m->entries[9]->textLength, 1);
  EXPECT_EQ(record_.menus[1]->userId, 8);
  EXPECT_EQ(record_.menus[1]->titleCount + record_.menus[1]->entryCount, 0);
}

TEST_F(LoadAllRecords, DialogTreesKeepTheirLinksAndHeader) {
  ASSERT_EQ(record_.dialogCount, 2);
  LpxDialogTree* t = record_.dialogs[0];
  ASSERT_EQ(t->objectCount, 16);
  EXPECT_EQ(t->instance, instance_);
  EXPECT_EQ(t->callback, nullptr);
  EXPECT_EQ(t->treeFlags & LPX_TREE_IN_WINDOW, 0);
  LpxObject* root = Obj(0, 0);
  EXPECT_EQ(root->type, LPX_OBJ_BOX);
  EXPECT_STREQ(root->block.text->text, "Suchen");
  EXPECT_EQ(root->userId, 100);
  EXPECT_EQ(root->x, 4);
  EXPECT_EQ(root->y, 6);
  EXPECT_EQ(root->width, 320);
  // Links are indices into the object array. Head and tail name the first and last child, next the
  // following sibling, and the last child's next leads back to its parent. Object 3 has the
  // children 4 and 5, so 4 leads to 5, 5 back to 3, and 3 on to 6. The root has no parent and ends
  // with -1.
  EXPECT_EQ(root->next, -1);
  EXPECT_EQ(root->head, 1);
  EXPECT_EQ(root->tail, 15);
  EXPECT_EQ(Obj(0, 3)->head, 4);
  EXPECT_EQ(Obj(0, 3)->tail, 5);
  EXPECT_EQ(Obj(0, 4)->next, 5);
  EXPECT_EQ(Obj(0, 5)->next, 3);
  EXPECT_EQ(Obj(0, 3)->next, 6);
  EXPECT_EQ(Obj(0, 15)->next, 0);
  EXPECT_EQ(Obj(0, 15)->type, 11);
  EXPECT_EQ(Obj(0, 15)->block.any, nullptr);
  EXPECT_EQ(Obj(0, 12)->block.any, nullptr);  // a line has no type block
  EXPECT_EQ(record_.dialogs[1]->objectCount, 2);
  EXPECT_EQ(record_.dialogs[1]->objects[1]->type, LPX_OBJ_FRAME);
}

TEST_F(LoadAllRecords, TextBlocksHoldTheirTextBehindTheBlock) {
  LpxTextBlock* text = Obj(0, 1)->block.text;
  EXPECT_EQ(text->flags, LPX_TF_SMALL | LPX_TF_RIGHT);
  EXPECT_STREQ(text->text, "Suchbegriff:");
  // Twelve characters and the terminating zero.
  EXPECT_EQ(text->length, 13);
  // The text begins right behind the block, so the two form one piece of memory and the text
  // pointer must not be freed by itself.
  EXPECT_EQ(text->text, reinterpret_cast<char*>(text + 1));
  LpxTextBlock* edit = Obj(0, 2)->block.text;
  EXPECT_STREQ(edit->text, "Wert");
  EXPECT_EQ(edit->maxLength, 40);
  EXPECT_EQ(Obj(0, 2)->userId, 5);
  EXPECT_STREQ(Obj(0, 4)->block.text->text, "Gro\xE1/klein");
  EXPECT_EQ(Obj(0, 5)->flags, LPX_OF_SELECTED);
  EXPECT_EQ(Obj(0, 6)->flags, LPX_OF_EXIT | LPX_OF_DEFAULT);
}

TEST_F(LoadAllRecords, DataRecordsFollowTheirReferencesInOrder) {
  ASSERT_EQ(record_.dataRecordCount, 4);
  LpxObject* edit = Obj(0, 2);
  EXPECT_EQ(edit->data[0], nullptr);
  // References are resolved in file order: each filled slot takes the next record of the table.
  // The edit gets record 0, object 4 record 1, and the box records 2 and 3 in its outer slots.
  // Empty slots stay null and use up no record.
  ASSERT_EQ(edit->data[1], record_.dataRecords[0]);
  EXPECT_EQ(edit->data[1]->type, 1);
  EXPECT_EQ(edit->data[1]->value, 3);
  EXPECT_EQ(edit->data[1]->value2, -2);
  EXPECT_EQ(edit->data[2], nullptr);
  EXPECT_EQ(Obj(0, 4)->data[1], record_.dataRecords[1]);
  EXPECT_EQ(Obj(0, 4)->data[1]->mode, 1);
  EXPECT_EQ(Obj(0, 4)->data[1]->value, 4);
  LpxObject* box = Obj(0, 14);
  EXPECT_EQ(box->data[0], record_.dataRecords[2]);
  EXPECT_EQ(box->data[1], nullptr);
  EXPECT_EQ(box->data[2], record_.dataRecords[3]);
  EXPECT_EQ(box->data[0]->value, 77);
  EXPECT_EQ(box->data[0]->pointer, nullptr);  // the stored pointer is no address here
  EXPECT_EQ(box->data[2]->type, 2);
}

TEST_F(LoadAllRecords, MonochromeImagesBecomeBottomUpRowsOf32Bits) {
  LpxBitBlock* bits = Obj(0, 7)->block.bits;
  EXPECT_EQ(bits->widthBytes, 4);
  EXPECT_EQ(bits->height, 2);
  EXPECT_EQ(bits->x, 3);
  EXPECT_EQ(bits->y, 4);
  EXPECT_EQ(bits->color, 1);
  // Two rows of four bytes, the bottom row first. The image starts only in the first bytes of each
  // row; the zeros behind fill it up to 32 bits.
  const uint8_t image[] = {0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00};
  EXPECT_EQ(0, std::memcmp(bits->image, image, sizeof image));

  LpxIconBlock* icon = Obj(0, 8)->block.icon;
  EXPECT_EQ(icon->width, 32);
  EXPECT_EQ(icon->height, 2);
  EXPECT_EQ(icon->x, 2);
  EXPECT_EQ(icon->y, 1);
  const uint8_t mask[] = {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00};
  const uint8_t iconImage[] = {0x18, 0x18, 0x00, 0x00, 0x30, 0x0C, 0x00, 0x00};
  EXPECT_EQ(0, std::memcmp(icon->mask, mask, sizeof mask));
  EXPECT_EQ(0, std::memcmp(icon->image, iconImage, sizeof iconImage));
}

TEST_F(LoadAllRecords, ListUserDrawAndColourIconBlocks) {
  LpxListBlock* list = Obj(0, 9)->block.list;
  EXPECT_EQ(list->value, 9);
  EXPECT_EQ(list->count, 3);
  EXPECT_EQ(list->comboSelection, 2);
  // A freshly loaded list has only its stored numbers; the entries and the control are still
  // empty, so code must not expect them right after a load.
  EXPECT_EQ(list->entries, nullptr);
  EXPECT_EQ(list->control, 0u);
  EXPECT_EQ(Obj(0, 9)->flags, LPX_OF_MULTIPLE);
  ASSERT_NE(Obj(0, 10)->block.list, nullptr);
  ASSERT_NE(Obj(0, 11)->block.userDraw, nullptr);
  EXPECT_EQ(Obj(0, 11)->block.userDraw->style, LPX_UD_VSCROLL | LPX_UD_HSCROLL);
  LpxColourBitBlock* c = Obj(0, 13)->block.colourBits;
  // A colour icon has its picture in one of two places. Here it is the monochrome block and the
  // bitmap is null; in the colour icon bitmap test it is the other way round. Drawing code has to
  // check which one is set.
  EXPECT_EQ(c->bitmap, nullptr);
  ASSERT_NE(c->bits, nullptr);
  EXPECT_EQ(c->bits->widthBytes, 4);
  EXPECT_EQ(c->bits->image[0], 0xCC);
  ASSERT_NE(c->text, nullptr);
  EXPECT_STREQ(c->text->text, "Bild");
  EXPECT_EQ(c->placement, 2);
}

TEST_F(LoadAllRecords, WindowDescriptionsAndStrings) {
  ASSERT_EQ(record_.windowDescCount, 2);
  LpxWindowDesc* w = record_.windowDescs[0];
  EXPECT_EQ(w->x, 10);
  EXPECT_EQ(w->y, 20);
  EXPECT_EQ(w->w, 400);
  EXPECT_EQ(w->h, 300);
  EXPECT_EQ(w->positionMode, 0x0002);
  EXPECT_EQ(w->xStep, 20);
  EXPECT_EQ(w->yStep, 24);
  EXPECT_EQ(w->openCount, 0);
  EXPECT_EQ(w->kind, 0x13);
  EXPECT_EQ(w->state, 0x80);
  EXPECT_EQ(w->instance, instance_);
  EXPECT_EQ(w->redraw, nullptr);
  // A negative width is kept as it is and does not make the load fail.
  EXPECT_EQ(record_.windowDescs[1]->w, -1);

  ASSERT_EQ(record_.stringCount, 4);
  // The index follows the order in the file, not the ids: the entry at position 3 has id 9.
  LpxStringEntry* const* s = record_.strings->index;
  EXPECT_EQ(s[0]->id, 1);
  EXPECT_STREQ(s[0]->text, "Hallo Welt");
  EXPECT_STREQ(s[1]->text, "Gr\x94\xE1" "e");
  EXPECT_EQ(s[2]->id, 2);
  EXPECT_STREQ(s[3]->text, "");
  EXPECT_EQ(s[3]->id, 9);
}

TEST_F(LoadAllRecords, ASecondLoadStartsNewTablesAndKeepsTheOldRecords) {
  // Kept from before the second load, to show that only the tables are replaced and pointers to
  // old records can still be read.
  LpxDialogTree* first = record_.dialogs[0];
  ASSERT_EQ(LoadMem(Compile("dialog \"Neu\" {\n}\n")), 1);
  EXPECT_EQ(record_.dialogCount, 1);
  // Kinds that the new file does not contain are set to zero, so nothing of the first file remains
  // reachable through the instance record.
  EXPECT_EQ(record_.menuCount, 0);
  EXPECT_EQ(record_.stringCount, 0);
  EXPECT_EQ(record_.dataRecordCount, 0);
  EXPECT_STREQ(record_.dialogs[0]->objects[0]->block.text->text, "Neu");
  EXPECT_STREQ(first->objects[0]->block.text->text, "Suchen");
  // One call from SetUp and one from this load.
  EXPECT_EQ(g_initCalls, 2);
}

// The four character sets of the designer: each stores the German letters and the mnemonic
// marker its own way, and all load as code page 850 with "~".
TEST_F(LpxTest, EveryDesignerCharacterSetLoadsAsCodePage850) {
  const struct {
    int charset;
    const char* marker;
  } sets[] = {{1, "["}, {2, "["}, {3, "&"}, {4, "~"}};
  for (const auto& set : sets) {
    SCOPED_TRACE(set.charset);
    std::string m = set.marker;
    // The same text is compiled for each set with only the marker exchanged, so one set of
    // expected strings serves all four. The string ends with a marker to show that plain strings
    // are converted too, not only menu and dialog texts.
    Bytes bytes = Compile("lpx charset=" + std::to_string(set.charset) + "\nmenu {\n  title \"" + m +
                          "Datei Größe\"\n}\ndialog \"" + m + "Öl\" {\n  button \"" + m + "Ja\"\n}\n" +
                          "string 1 \"äÄöÖüÜß" + m + "\"\n");
    ASSERT_EQ(LoadMem(bytes), 1);
    EXPECT_STREQ(record_.menus[0]->entries[0]->text, "~Datei Gr\x94\xE1" "e");
    EXPECT_STREQ(record_.dialogs[0]->objects[0]->block.text->text, "~\x99l");
    EXPECT_STREQ(record_.dialogs[0]->objects[1]->block.text->text, "~Ja");
    // In code page 850 these are the bytes for äÄöÖüÜß, in the order of the description.
    EXPECT_STREQ(L_Get_String_Ptr(0), "\x84\x8E\x94\x99\x81\x9A\xE1~");
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LpxTest, VersionsFiveToEightLoad) {
  // These are the ends of the accepted range and all between; the failure tests show 4 refused as
  // too old and 9 as too new.
  for (int version : {5, 6, 7, 8}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(LoadMem(Compile("lpx version=" + std::to_string(version) + "\nstring 3 \"x\"\n")), 1);
    // This accessor looks the string up by its id 3, while L_Get_String_Ptr takes the position,
    // which would be 0 here.
    EXPECT_STREQ(L_Ex_Get_String_Ptr(3), "x");
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LpxTest, AnEmptyFileLoadsAndCallsTheInitFunction) {
  g_initCalls = 0;
  L_Set_Init_Func(CountInit);
  Bytes bytes = Compile("lpx version=8\n");
  // With no records the file is just its header, so every loadable file has at least 66 bytes.
  EXPECT_EQ(bytes.size(), 66u);
  EXPECT_EQ(LoadMem(bytes), 1);
  EXPECT_EQ(g_initCalls, 1);
  EXPECT_EQ(record_.menuCount + record_.dialogCount + record_.windowDescCount, 0);
  // Without strings the table itself is null, so stringCount has to be checked before the index is
  // used.
  EXPECT_EQ(record_.strings, nullptr);
  EXPECT_EQ(record_.mouseForm, 0);
  L_Set_Init_Func(nullptr);
}

TEST_F(LpxTest, AColourIconBitmapNeedsTheBitmapReader) {
  Bytes bytes = Compile(
      "dialog {\n  cicon \"B\"\n    bitmap width=2 height=1 bits=8 format=1\n"
      "    palette 000000 ff0000\n    pixels 00010000\n}\n");
  // The file is the same in both cases; only the presence of the reader decides whether it loads.
  if (!Li_load_bitmap) {
    // Without the graphics part's reader the bitmap cannot be taken in: a read error.
    EXPECT_EQ(LoadMem(bytes), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{kReadError});
    return;
  }
  ASSERT_EQ(LoadMem(bytes), 1) << ::testing::PrintToString(Messages());
  LpxColourBitBlock* c = record_.dialogs[0]->objects[1]->block.colourBits;
  ASSERT_NE(c->bitmap, nullptr);
  EXPECT_EQ(c->bits, nullptr);
  EXPECT_STREQ(c->text->text, "B");
}

TEST_F(LpxTest, ACellOtherThan8By16ScalesTheTrees) {
  // The factors are 10 / 8 and 20 / 16, both 1.25, and results are rounded to the nearest whole
  // number: x = 3 becomes 3.75 and then 4, while y = 5 becomes 6.25 and then 6.
  record_.charWidth = 10;
  record_.charHeight = 20;
  ASSERT_EQ(LoadMem(Compile("dialog x=8 y=16 w=80 h=33 {\n  text \"a\" x=3 y=5 w=13 h=7\n}\n")), 1);
  LpxDialogTree* t = record_.dialogs[0];
  EXPECT_EQ(t->cellWidth, 10);
  EXPECT_EQ(t->cellHeight, 20);
  LpxObject* o = t->objects[1];
  EXPECT_EQ(o->x, 4);       // 3.75
  EXPECT_EQ(o->y, 6);       // 6.25
  EXPECT_EQ(o->width, 16);  // 16.25
  EXPECT_EQ(o->height, 9);  // 8.75
  EXPECT_EQ(t->objects[0]->height, 41);  // 41.25
  // Going back multiplies by 0.8 and rounds again: 4 gives 3.2 and so 3, 16 gives 12.8 and so 13,
  // 6 gives 4.8 and so 5, 9 gives 7.2 and so 7. The cell size becomes 0, so the tree no longer
  // claims to be scaled to one.
  Li_reset_dialog_coordinates(t);
  EXPECT_EQ(t->cellWidth, 0);
  EXPECT_EQ(t->cellHeight, 0);
  EXPECT_EQ(o->x, 3);
  EXPECT_EQ(o->width, 13);
  EXPECT_EQ(o->y, 5);
  EXPECT_EQ(o->height, 7);
}

TEST_F(LpxTest, OnAn8By16CellTreesKeepTheirStoredValues) {
  ASSERT_EQ(LoadMem(Compile("dialog x=3 cellw=5 cellh=7 {\n}\n")), 1);
  // No scaling takes place, and the cell size from the file is not replaced by 8 and 16. After
  // such a load these fields therefore do not give the instance's cell.
  EXPECT_EQ(record_.dialogs[0]->cellWidth, 5);
  EXPECT_EQ(record_.dialogs[0]->cellHeight, 7);
  EXPECT_EQ(record_.dialogs[0]->objects[0]->x, 3);
}

}  // namespace
}  // namespace lpxtest
