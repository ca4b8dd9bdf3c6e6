// Parsing a resource file: header, menus, dialog trees, window descriptions and strings, in
// this order, each record into its own allocation filed in the instance record. The counts of
// the instance record grow with every record read completely, so that after a failure they
// still describe only whole records.
#include "resources/lpx_parse.h"

#include <cstring>

#include "lpx/memory.h"
#include "lpx/messages.h"
#include "lpx/texts.h"
#include "lpx/userdraw.h"
#include "resources/lpx_blocks.h"
#include "resources/lpx_release.h"
#include "resources/lpx_tree_check.h"
#include "util/source_mouse.h"

namespace lpxload {
namespace {

// These are the sizes of the records as stored, not of the structs in memory. They set how far
// each read advances and how many records NewTable believes the source can hold.
constexpr int kHeaderSize = 66;
constexpr int kMenuHeaderSize = 18;
constexpr int kEntrySize = 18;
constexpr int kTreeHeaderSize = 76;
constexpr int kObjectSize = 46;
constexpr int kWindowSize = 56;
// The instance record counts in 16 bits.
constexpr int32_t kMaxCount = 32767;

template <typename T>
T* New(const Source& s, int64_t count = 1) {
  // The product is formed in 64 bits so that it can be compared before it is narrowed. A count of
  // 0 also gives null, which is why NewTable handles an empty table itself.
  if (count <= 0 || count * static_cast<int64_t>(sizeof(T)) > INT32_MAX) return nullptr;
  return static_cast<T*>(Li_Calloc(s.instance, static_cast<int32_t>(count * sizeof(T))));
}

// A table of count pointers, refused when count records of at least recordSize bytes cannot
// be in the source. *table is null for count 0.
template <typename T>
bool NewTable(const Source& s, int32_t count, int recordSize, T*** table) {
  *table = nullptr;
  // Checked before allocating, so a damaged count cannot claim a huge table: 1000 entries of 18
  // bytes need 18000 bytes still in the source.
  if (count < 0 || count > kMaxCount || !Fits(s, static_cast<int64_t>(count) * recordSize)) return false;
  if (count == 0) return true;
  *table = New<T*>(s, count);
  return *table != nullptr;
}

// Fills a menu the caller already owns. After a failure the menu may be half built, and LoadMenu
// frees it with whatever entries it has.
bool ReadMenu(const Source& s, LpxMenuTree* menu) {
  uint8_t raw[kMenuHeaderSize];
  if (!ReadExact(s, raw, sizeof raw)) return false;
  menu->reserved0 = Word(raw, 0);
  menu->titleCount = Word(raw, 2);
  menu->entryCount = Word(raw, 4);
  menu->userId = Word(raw, 6);
  menu->instance = s.instance;
  // Titles and entries share one table. The sum is taken in 32 bits: 20000 + 20000 stays 40000 and
  // is refused by NewTable instead of turning negative.
  int32_t total = int32_t{menu->titleCount} + menu->entryCount;
  // Both counts are tested singly, since -1 and 3 would add up to a plausible 2.
  if (menu->titleCount < 0 || menu->entryCount < 0 || !NewTable(s, total, kEntrySize, &menu->entries))
    return false;
  for (int32_t i = 0; i < total; ++i) {
    auto* e = New<LpxMenuEntry>(s);
    uint8_t er[kEntrySize];
    if (!e) return false;
    // Filed before it is read, so that FreeMenu can reach the entry if a later step fails.
    menu->entries[i] = e;
    if (!ReadExact(s, er, sizeof er)) return false;
    e->flags = static_cast<uint16_t>(Word(er, 4));
    e->count = Word(er, 6);
    e->textLength = Word(er, 8);
    e->reserved10 = Word(er, 10);
    e->reserved12 = Word(er, 12);
    e->submenu = static_cast<uint32_t>(Long(er, 14));
    if (e->textLength < 0 || !Fits(s, e->textLength)) return false;
    // One byte more than stored keeps the text terminated (and a length of 0 allocatable).
    e->text = static_cast<char*>(Li_Calloc(s.instance, e->textLength + 1));
    if (!e->text) return false;
    // For a length of 0 or 1 nothing is read and the source does not advance; the entry keeps an
    // empty text.
    if (e->textLength >= 2) {
      if (!ReadExact(s, e->text, e->textLength)) return false;
      Li_convert_lpx_string(e->text, e->text);
    }
  }
  Li_Test_Menu(menu);
  return true;
}

// A record whose load fails is freed: it never reached the instance's tables.
bool LoadMenu(const Source& s, LpxMenuTree** out) {
  auto* menu = New<LpxMenuTree>(s);
  if (!menu) return false;
  if (!ReadMenu(s, menu)) {
    FreeMenu(s.instance, menu);
    return false;
  }
  *out = menu;
  return true;
}

// The block directly follows its object's record, so exactly the bytes belonging to the type must
// be consumed here, or every later record would be read from the wrong place.
bool LoadTypeBlock(const Source& s, LpxDialogTree* tree, int16_t index) {
  LpxObject* o = tree->objects[index];
  switch (o->type) {
    case LPX_OBJ_BUTTON: case LPX_OBJ_TEXT: case LPX_OBJ_RADIO: case LPX_OBJ_CHECK:
    case LPX_OBJ_EDIT: case LPX_OBJ_GROUP: case LPX_OBJ_BOX:
      return (o->block.text = LoadTextBlock(s)) != nullptr;
    case LPX_OBJ_BITIMAGE: return (o->block.bits = LoadBitBlock(s)) != nullptr;
    case LPX_OBJ_ICON: return (o->block.icon = LoadIconBlock(s)) != nullptr;
    case LPX_OBJ_LISTBOX: case LPX_OBJ_COMBOBOX:
      return (o->block.list = LoadListBlock(s)) != nullptr;
    // The file holds just one word for such an object. Li_new_userdraw gets the tree and the
    // index, so the object must already be filed in the tree.
    case LPX_OBJ_USERDRAW: {
      uint8_t raw[2];
      return ReadExact(s, raw, sizeof raw) &&
             Li_new_userdraw(tree, index, static_cast<uint16_t>(Word(raw, 0))) == 1;
    }
    case LPX_OBJ_COLOURICON: return (o->block.colourBits = LoadColourBitBlock(s)) != nullptr;
    // Other types have no block: nothing is read and the object is accepted.
    default: return true;
  }
}

// The order in the source is fixed: the object record, its type block, then up to three data
// records.
bool LoadObject(const Source& s, LpxDialogTree* tree, int16_t index) {
  uint8_t raw[kObjectSize];
  auto* o = New<LpxObject>(s);
  if (!o) return false;
  // Filed at once so that FreeTree in LoadDialog finds the object after a failed read.
  tree->objects[index] = o;
  if (!ReadExact(s, raw, sizeof raw)) return false;
  o->type = Word(raw, 0);
  o->flags = static_cast<uint16_t>(Word(raw, 2));
  o->x = Word(raw, 4);
  o->y = Word(raw, 6);
  o->width = Word(raw, 8);
  o->height = Word(raw, 10);
  std::memcpy(o->reserved12, raw + 12, 2);
  o->reserved26 = Word(raw, 26);
  o->userId = Word(raw, 28);
  o->reserved30 = Word(raw, 30);
  o->next = Word(raw, 36);
  o->head = Word(raw, 38);
  o->tail = Word(raw, 40);
  if (!LoadTypeBlock(s, tree, index)) return false;
  // The three longs at offsets 14, 18 and 22 only tell whether a data record follows; their values
  // are not used as addresses. Each record read also takes a place in the instance's own table.
  for (int k = 0; k < 3; ++k)
    if (Long(raw, 14 + 4 * k) != 0 && !LoadDataRecord(s, &o->data[k])) return false;
  return true;
}

bool ReadDialog(const Source& s, const LpxInstance& in, LpxDialogTree* tree) {
  uint8_t raw[kTreeHeaderSize];
  if (!ReadExact(s, raw, sizeof raw)) return false;
  tree->reserved0 = Word(raw, 0);
  tree->objectCount = Word(raw, 2);
  // A tree fresh from the file is not shown in a window, whatever the stored flag says.
  tree->treeFlags = static_cast<uint16_t>(Word(raw, 16)) & ~LPX_TREE_IN_WINDOW;
  std::memcpy(&tree->currentWindow, raw + 18, 2);  // stored unswapped; set again when shown
  std::memcpy(tree->reserved20, raw + 20, 4);
  std::memcpy(tree->reserved32, raw + 32, 32);
  tree->cellWidth = Word(raw, 64);
  tree->cellHeight = Word(raw, 66);
  tree->instance = s.instance;
  std::memcpy(tree->reserved70, raw + 70, 6);
  if (!NewTable(s, tree->objectCount, kObjectSize, &tree->objects)) return false;
  for (int16_t i = 0; i < tree->objectCount; ++i)
    if (!LoadObject(s, tree, i)) return false;
  // Links may name objects further on in the table, so they can be checked only after the last
  // object is loaded, and they must pass before the tree is handed on.
  if (!TreeLinksAreSound(*tree)) return false;
  // With characters of 8 x 16 the stored cell size and coordinates stay as they are. Otherwise the
  // instance's cell size is entered first, and the tree is then adjusted.
  if (in.charWidth != 8 || in.charHeight != 16) {
    tree->cellWidth = in.charWidth;
    tree->cellHeight = in.charHeight;
    Li_adjust_dialog_coordinates(tree);
  }
  return true;
}

bool LoadDialog(const Source& s, const LpxInstance& in, LpxDialogTree** out) {
  auto* tree = New<LpxDialogTree>(s);
  if (!tree) return false;
  if (!ReadDialog(s, in, tree)) {
    FreeTree(s.instance, tree);
    return false;
  }
  *out = tree;
  return true;
}

// The read comes before the allocation, so a failed read leaves nothing to free.
bool LoadWindow(const Source& s, LpxWindowDesc** out) {
  uint8_t raw[kWindowSize];
  if (!ReadExact(s, raw, sizeof raw)) return false;
  auto* w = New<LpxWindowDesc>(s);
  if (!w) return false;
  w->x = Word(raw, 0);
  w->y = Word(raw, 2);
  w->w = Word(raw, 4);
  w->h = Word(raw, 6);
  w->positionMode = static_cast<uint16_t>(Word(raw, 8));
  w->xStep = Word(raw, 10);
  w->yStep = Word(raw, 12);
  w->kind = static_cast<uint16_t>(Word(raw, 16));
  w->state = static_cast<uint16_t>(Word(raw, 18));
  // The stored handler fields cannot be addresses here; the client sets them.
  w->instance = s.instance;
  std::memcpy(w->reserved50, raw + 50, 6);
  *out = w;
  return true;
}

// The string section: one allocation for the header, the pointers, the entries and the
// texts (each text gets one byte more than stored, so that it stays terminated).
bool LoadStrings(const Source& s, LpxInstance& in, int32_t stringBytes) {
  uint8_t raw[4];
  if (!ReadExact(s, raw, 2)) return false;
  int16_t count = Word(raw, 0);
  // Every entry has a head of 4 bytes, id and length; stringBytes covers the texts alone.
  if (count < 0 || stringBytes < 0 || !Fits(s, int64_t{count} * 4 + stringBytes)) return false;
  // Two strings with 10 text bytes in all need the header, two pointers, two entries and 12 bytes
  // of text, the last 2 for the terminators.
  int64_t size = static_cast<int64_t>(sizeof(LpxStringTable)) +
                 count * static_cast<int64_t>(sizeof(LpxStringEntry*) + sizeof(LpxStringEntry)) +
                 stringBytes + count;
  if (size > INT32_MAX) return false;
  auto* table = static_cast<LpxStringTable*>(Li_Calloc(s.instance, static_cast<int32_t>(size)));
  if (!table) return false;
  // The parts are laid out one behind the other, the texts last because characters need no
  // alignment. Everything therefore lives and dies with the one allocation.
  table->index = reinterpret_cast<LpxStringEntry**>(table + 1);
  table->entries = reinterpret_cast<LpxStringEntry*>(table->index + count);
  table->texts = reinterpret_cast<char*>(table->entries + count);
  // Filed before the entries are read; stringCount then tells how many of them are complete.
  in.strings = table;
  in.stringCount = 0;
  int64_t used = 0;
  for (int16_t i = 0; i < count; ++i) {
    if (!ReadExact(s, raw, 4)) return false;
    LpxStringEntry* e = &table->entries[i];
    table->index[i] = e;
    e->id = Word(raw, 0);
    int16_t length = Word(raw, 2);
    // The texts must fit in the room the header announced.
    if (length < 0 || used + length > stringBytes) return false;
    // The added i skips the terminators of the earlier texts: lengths 3 and 4 put the texts at 0
    // and 4, and a third one at 7 + 2 = 9.
    e->text = table->texts + used + i;
    if (!ReadExact(s, e->text, length)) return false;
    e->text[length] = '\0';
    Li_convert_lpx_string(e->text, e->text);
    used += length;
    in.stringCount = static_cast<int16_t>(i + 1);
  }
  return true;
}

// Every section, after the header; false at the first read or allocation that fails.
bool LoadSections(const Source& s, LpxInstance& in, const uint8_t* header) {
  // The header lists the windows ahead of the dialogs, but the dialogs are read first; the reading
  // order below has to follow the sections of the file.
  const int32_t menus = Long(header, 14), windows = Long(header, 26), dialogs = Long(header, 38),
                records = Long(header, 46), stringBytes = Long(header, 54);
  if (records < 0 || records > kMaxCount) return false;
  // Room left from an earlier load must not count for this one, which may have no data records at
  // all.
  SetDataCapacity(s.instance, 0);
  if (records != 0) {
    // Only the table is made here. The records themselves are scattered among the dialog objects
    // and are filed by LoadDataRecord, up to this capacity.
    if (!(in.dataRecords = New<LpxDataRecord*>(s, records))) return false;
    SetDataCapacity(s.instance, records);
  }
  if (!NewTable(s, menus, kMenuHeaderSize, &in.menus)) return false;
  for (int32_t i = 0; i < menus; ++i) {
    if (!LoadMenu(s, &in.menus[i])) return false;
    // NewTable has limited the count to 32767, so the cast keeps its value.
    in.menuCount = static_cast<int16_t>(i + 1);
  }
  if (!NewTable(s, dialogs, kTreeHeaderSize, &in.dialogs)) return false;
  for (int32_t i = 0; i < dialogs; ++i) {
    if (!LoadDialog(s, in, &in.dialogs[i])) return false;
    in.dialogCount = static_cast<int16_t>(i + 1);
  }
  if (!NewTable(s, windows, kWindowSize, &in.windowDescs)) return false;
  for (int32_t i = 0; i < windows; ++i) {
    if (!LoadWindow(s, &in.windowDescs[i])) return false;
    in.windowDescCount = static_cast<int16_t>(i + 1);
  }
  // With no text bytes announced there is no string section, and not even its count word is read.
  return stringBytes == 0 || LoadStrings(s, in, stringBytes);
}

}  // namespace

// After ReadFailed the source has gone to Li_read_error and must not be closed again; after Loaded
// or Refused closing it is still the caller's task.
ParseOutcome Parse(const Source& s) {
  LpxInstance* in = Li_get_global_variables(s.instance);
  if (!in || s.kind < LPX_SOURCE_STREAM || s.kind > LPX_SOURCE_MEMORY || !s.handle) {
    Li_read_error(s.instance, s.kind, s.handle);
    return ParseOutcome::ReadFailed;
  }
  Lpx_Show_Mouse_Form(s.instance, 2);
  // Counts and tables are emptied together before the first read, so even a file refused by its
  // header leaves an instance without resources.
  in->menuCount = in->dialogCount = in->windowDescCount = in->dataRecordCount = 0;
  in->stringCount = 0;
  in->menus = nullptr;
  in->dialogs = nullptr;
  in->windowDescs = nullptr;
  in->dataRecords = nullptr;
  in->strings = nullptr;

  uint8_t header[kHeaderSize];
  if (!ReadExact(s, header, sizeof header)) {
    Li_read_error(s.instance, s.kind, s.handle);
    return ParseOutcome::ReadFailed;
  }
  const int16_t version = Word(header, 4);
  const char* refusal = nullptr;
  // Four bytes are compared, the letters and the zero behind them. Versions 5 to 8 are accepted.
  if (std::memcmp(header, "LPX", 4) != 0)
    refusal = "[3][ | Keine LPX-Datei ! ][OK]";
  else if (version > 8)
    refusal = "[3][ | LPX-Datei neuer als Library! | Laden abgebrochen! ][OK]";
  else if (version < 5)
    refusal = "[3][ | LPX-Datei aelter als Library! | Laden abgebrochen! | Designer konvertiert!][OK]";
  if (refusal) {
    Lpx_Show_Mouse_Form(s.instance, 0);
    Li_Message(s.instance, 1, refusal);
    return ParseOutcome::Refused;
  }
  // Must come before the sections, whose texts are converted as they are read. A character set
  // outside 1 to 4 leaves the earlier choice in force.
  Li_set_lpxquelle(Word(header, 6));
  if (!LoadSections(s, *in, header)) {
    Li_read_error(s.instance, s.kind, s.handle);
    return ParseOutcome::ReadFailed;
  }
  // The client's function runs last, when it can already look up every resource; a failed or
  // refused load does not reach it.
  if (LpxInitFunc init = Li_get_init_func()) init();
  return ParseOutcome::Loaded;
}

}  // namespace lpxload
