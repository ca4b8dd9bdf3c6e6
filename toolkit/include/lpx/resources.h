// Resource files (.LPX): the records a load brings into memory and the loader.
//
// A resource file holds, big-endian and in this order, a 66-byte header, the menu trees, the
// dialog trees with their objects, the window descriptions and the string section. The loader
// reads it field by field into the records below, all taken from the checked memory manager
// under the loading instance and filed in the instance record; the toolkit never frees them
// (client code may still hold pointers into an earlier load). Texts are converted from the
// designer's character set to code page 850 (lpx/texts.h).
#pragma once

#include <cstdint>

#include "lpx/helpers.h"
#include "lpx/instance.h"
#include "pm/types.h"

struct c_bitmap;  // a colour bitmap record (lpx/bitmap.h)

// Menus ---------------------------------------------------------------------------------

// Flags of a menu entry.
constexpr uint16_t LPX_MENU_TITLE = 0x0001;      // a menu of the menu bar
constexpr uint16_t LPX_MENU_DISABLED = 0x0002;
constexpr uint16_t LPX_MENU_CHECKED = 0x0004;
constexpr uint16_t LPX_MENU_SEPARATOR = 0x0008;  // set at load for "" and "---" texts
constexpr uint16_t LPX_MENU_SUBMENU = 0x0010;    // the entry opens a submenu

// One title or entry of a menu tree.
struct LpxMenuEntry {
  char* text;           // its own NUL-terminated copy
  uint16_t flags;       // LPX_MENU_*
  int16_t count;        // title: entries of its menu; submenu entry: entries of the submenu
                        // (nested ones included); other entries: the shortcut while shown
  int16_t textLength;   // bytes of the text including the NUL, as stored
  int16_t reserved10;   // kept as read
  int16_t reserved12;   // kept as read
  uint32_t submenu;     // submenu handle while the menu bar is shown
};

// A menu tree: titles, each followed by its entries; a submenu entry is followed by the
// entries of its submenu.
struct LpxMenuTree {
  int16_t reserved0;    // kept as read
  int16_t titleCount;
  int16_t entryCount;   // entries that are not titles
  int16_t userId;       // L_Get_Menue_From_UserID
  int16_t instance;     // owning instance
  pm::HWND menuBar;     // while shown in the menu bar
  LpxMenuEntry** entries;  // titleCount + entryCount entries, in designer order
};

// Dialog trees --------------------------------------------------------------------------

// Object types.
constexpr int16_t LPX_OBJ_BUTTON = 1;
constexpr int16_t LPX_OBJ_TEXT = 2;
constexpr int16_t LPX_OBJ_RADIO = 3;
constexpr int16_t LPX_OBJ_CHECK = 4;
constexpr int16_t LPX_OBJ_EDIT = 5;
constexpr int16_t LPX_OBJ_GROUP = 6;
constexpr int16_t LPX_OBJ_BITIMAGE = 7;
constexpr int16_t LPX_OBJ_ICON = 8;
constexpr int16_t LPX_OBJ_LISTBOX = 9;
constexpr int16_t LPX_OBJ_COMBOBOX = 10;
constexpr int16_t LPX_OBJ_USERDRAW = 12;
constexpr int16_t LPX_OBJ_LINE = 13;
constexpr int16_t LPX_OBJ_FRAME = 14;
constexpr int16_t LPX_OBJ_COLOURICON = 15;
constexpr int16_t LPX_OBJ_BOX = 100;

// Object flags.
constexpr uint16_t LPX_OF_SELECTED = 0x0001;  // checked, pressed; a vertical line
constexpr uint16_t LPX_OF_DISABLED = 0x0002;
constexpr uint16_t LPX_OF_HIDDEN = 0x0004;
constexpr uint16_t LPX_OF_EXIT = 0x0008;      // activating it ends or reports the dialog
constexpr uint16_t LPX_OF_NOBUTTON = 0x0010;  // an exit text or image that is no button
constexpr uint16_t LPX_OF_DEFAULT = 0x0040;   // Enter activates it
constexpr uint16_t LPX_OF_CANCEL = 0x0200;    // Esc activates it
constexpr uint16_t LPX_OF_MULTIPLE = 0x0400;  // list box with multiple selection

// Text flags (first word of a text block).
constexpr uint16_t LPX_TF_SMALL = 0x0001;     // static text in the small font
constexpr uint16_t LPX_TF_RIGHT = 0x0002;
constexpr uint16_t LPX_TF_CENTER = 0x0004;
constexpr uint16_t LPX_TF_MULTILINE = 0x0010; // edit field with several lines
constexpr uint16_t LPX_TF_HSCROLL = 0x0020;
constexpr uint16_t LPX_TF_VSCROLL = 0x0040;
constexpr uint16_t LPX_TF_READONLY = 0x0080;

// Tree flags.
constexpr uint16_t LPX_TREE_IN_WINDOW = 0x0004;  // the tree is shown in a window

// Text of objects of types 1 ... 6 and 100 (and of colour icons). One allocation: the text
// lies directly behind the block.
struct LpxTextBlock {
  uint16_t flags;       // LPX_TF_*
  int16_t length;       // text bytes including the NUL
  char* text;           // behind the block, always NUL-terminated
  int16_t maxLength;    // input limit of an edit field (0: 255 single-line, none multi-line)
  int16_t reserved10;   // kept as read
  int32_t reserved12;   // kept as read
};

// A monochrome image (type 7, and inside colour icons), converted at load to rows of 32-bit
// units from the bottom row up.
struct LpxBitBlock {
  uint8_t* image;
  int16_t widthBytes;   // bytes per row (after the conversion a multiple of 4)
  int16_t height;       // rows
  int16_t x;            // kept as read; the image is drawn centred
  int16_t y;            // kept as read
  int16_t color;        // kept as read
};

// An icon (type 8): mask and image, monochrome, converted like a bit block.
struct LpxIconBlock {
  uint8_t* mask;
  uint8_t* image;
  uint8_t reserved8[4];  // kept as read
  int16_t reserved12;    // kept as read
  int16_t reserved14;
  int16_t reserved16;
  int16_t x;             // offset of the image inside the object
  int16_t y;
  int16_t width;         // pixels per row (after the conversion a multiple of 32)
  int16_t height;        // rows
  int16_t reserved26[4]; // kept as read
};

// One entry of a list or combo box.
struct LpxListEntry {
  char* text;     // owned by the list
  int16_t state;  // non-zero = selected
};

// Entries of a list box or combo box (types 9 and 10).
struct LpxListBlock {
  LpxListEntry* entries;  // cleared at load
  int16_t value;          // the fourth argument of L_Init_Listbox
  int16_t capacity;       // entries allocated
  int16_t count;          // entries in use
  pm::HWND control;       // the list control while its dialog window exists (cleared at load)
  int16_t comboSelection; // position given to L_Fill_Combobox
  int16_t reserved16;     // kept as read
  uint8_t reserved18[12];
};

// A colour icon (type 15): optional bitmap, optional bit image and optional text.
struct LpxColourBitBlock {
  c_bitmap* bitmap;       // null when absent
  LpxBitBlock* bits;      // null when absent
  LpxTextBlock* text;     // null when absent
  int32_t placement;      // of image and text, 0 ... 3
};

struct LpxUserDraw;  // the user-draw record of a type-12 object (lpx/userdraw.h)

// The type block of an object, by its type.
union LpxTypeBlock {
  void* any;
  LpxTextBlock* text;            // types 1 ... 6, 100
  LpxBitBlock* bits;             // type 7
  LpxIconBlock* icon;            // type 8
  LpxListBlock* list;            // types 9, 10
  LpxUserDraw* userDraw;         // type 12
  LpxColourBitBlock* colourBits; // type 15
};

// A data record (control variable binding or callback record), 28 bytes in the file.
struct LpxDataRecord {
  void* pointer;       // the client's variable or routine (L_Set_Data_Pointer); 0 = inactive
  int16_t type;        // 0 byte, 1 short, 2 long, 3 float, other: text
  int16_t mode;        // 0 value, 1 flag, 2 inverted flag, 3 two values
  int32_t value;       // value, or bit mask
  int32_t value2;      // value for the unselected state
  int32_t reserved[3];
};

// One object of a dialog tree.
struct LpxObject {
  int16_t type;          // LPX_OBJ_*
  uint16_t flags;        // LPX_OF_*
  int16_t x;             // relative to the parent (the root: position on the screen)
  int16_t y;
  int16_t width;
  int16_t height;
  uint8_t reserved12[2];   // kept as read
  LpxDataRecord* data[3];  // first, second (the control variable) and third reference
  int16_t reserved26;      // kept as read
  int16_t userId;          // of the root: the dialog's user id
  int16_t reserved30;      // kept as read
  uint32_t runtime32;      // cleared at load
  int16_t next;            // next sibling; the parent for the last child; -1 for the root
  int16_t head;            // first child, -1 if none
  int16_t tail;            // last child, -1 if none
  LpxTypeBlock block;
};

// One showing of a tree: the system dialog made from it for a window.
struct LpxDialogShowing {
  int16_t window;            // window number, 160 for the modal showing
  pm::HWND dialog;
  LpxDialogShowing* next;    // further showings (checked memory)
};

// Called by the toolkit for a dialog: (tree, object, mode, value); L_Set_Dialog_Callback
// calls it once with (tree, 0, 1, 0).
using LpxDialogCallback = int16_t (*)(LpxDialogTree* tree, int16_t object, int16_t mode,
                                      int32_t value);

// A dialog tree.
struct LpxDialogTree {
  int16_t reserved0;           // kept as read
  int16_t objectCount;         // object 0 is the root
  LpxDialogShowing showings;   // the first showing (cleared at load)
  uint16_t treeFlags;          // LPX_TREE_*
  int16_t currentWindow;       // whose showing the control operations update
  uint8_t reserved20[4];       // kept as read
  LpxDialogCallback callback;  // cleared at load
  LpxObject** objects;
  uint8_t reserved32[32];      // kept as read
  int16_t cellWidth;           // character cell the coordinates were scaled to (0 = none)
  int16_t cellHeight;
  int16_t instance;            // owning instance
  uint8_t reserved70[6];       // kept as read
};

// Windows ---------------------------------------------------------------------------------

// A window description (L_Open_LPX_Wind).
struct LpxWindowDesc {
  int16_t x;
  int16_t y;
  int16_t w;
  int16_t h;
  uint16_t positionMode;  // 0x0002 work area, 0x0004 work-area size, 0x0020 desktop-relative
  int16_t xStep;          // offset per window already opened from the description
  int16_t yStep;
  int16_t openCount;      // cleared at load
  uint16_t kind;          // frame elements
  uint16_t state;         // window state flags
  // Handlers the client sets with L_Set_Wind_Callback (null after the load).
  LpxRedrawHandler redraw;
  LpxCloserHandler closer;
  LpxSizerHandler sizer;
  LpxMoveHandler move;
  LpxTopHandler top;
  LpxSliderHandler slider;
  LpxClickHandler click;
  int16_t instance;          // owning instance
  uint8_t reserved50[6];     // kept as read
};

// Strings ---------------------------------------------------------------------------------

// One loaded string.
struct LpxStringEntry {
  int16_t id;    // the number the designer gave it
  char* text;    // NUL-terminated, code page 850
};

// The loaded strings: one allocation holding this header, the pointer table, the entries
// and the texts.
struct LpxStringTable {
  LpxStringEntry** index;   // stringCount pointers to the entries, in file order
  LpxStringEntry* entries;
  char* texts;
};

extern "C" {

// Loading --------------------------------------------------------------------------------

// Loads a resource file into the instance's tables. 1 on success, 0 after an alert: the file
// cannot be opened, is no LPX file, has a version outside 5 ... 8, or cannot be read (also a
// truncated or inconsistent file). The mouse form is 2 while it loads and 0 afterwards. On
// success the init function (L_Set_Init_Func) is called.
int16_t Li_Lpx_Load(int16_t instance, const char* fileName);
int16_t L_Lpx_Load(const char* fileName);
// The same from the program's module resource of type 1042 with this id.
int16_t L_Lpx_Load_Res(int16_t instance, int16_t resourceId);
// The same from a block of memory (the caller keeps it).
int16_t Li_Lpx_Load_Mem(int16_t instance, const void* data, int32_t size);
int16_t L_Lpx_Load_Mem(const void* data, int32_t size);
// The parser behind the loads: source kind 0 (a stream), 1 (a resource reader of
// L_Rc_Read_Open) or 2 (a memory reader, lpx/files.h). 1 or 0.
int16_t Li_parse_lpx(int16_t instance, int16_t sourceKind, void* source);

// Frees every record of the instance's last load and empties its tables. The toolkit keeps
// loaded records for the life of the process (clients may hold pointers into them); a
// program that loads resource files again and again, and knows that nothing points into the
// old ones any more, releases them with this.
void Li_Lpx_Free_Tables(int16_t instance);

// Blocks, read from a source at its current position: the new block, or null (then nothing
// of it stays allocated). Images are converted and texts translated as at load.
LpxTextBlock* Li_load_textblk(int16_t instance, int16_t sourceKind, void* source);
LpxBitBlock* Li_load_bitblk(int16_t instance, int16_t sourceKind, void* source);
LpxColourBitBlock* Li_load_cbitblk(int16_t instance, int16_t sourceKind, void* source);
// Reads one data record and appends it to the instance's table; stores it in *record when
// record is not null. 1, or 0 when it cannot be read or the table is full.
int16_t Li_load_data_record(int16_t instance, LpxDataRecord** record, int16_t sourceKind,
                            void* source);

// Scales every object of the tree to its cell size (tree->cellWidth / 8, cellHeight / 16),
// rounding to the nearest integer; a cell field of 0 leaves that direction alone.
void Li_adjust_dialog_coordinates(LpxDialogTree* tree);
// Undoes the scaling and sets the two cell fields to 0.
void Li_reset_dialog_coordinates(LpxDialogTree* tree);

// Loaded resources (of the current instance) --------------------------------------------
// The index operations do not check the index; valid indices are 0 ... count - 1.

// The menu tree with that index.
LpxMenuTree* L_Lpx_Menue_Ptr(int16_t index);
// The dialog tree with that index, after centring its root on the screen.
LpxDialogTree* L_Lpx_Dialog_Ptr(int16_t index);
// The window description with that index.
LpxWindowDesc* L_Lpx_Fenster_Ptr(int16_t index);
// The first tree whose root has the user id, or null.
LpxDialogTree* L_Get_Dialog_From_UserID(int16_t userId);
// The first menu tree with the user id, or null.
LpxMenuTree* L_Get_Menue_From_UserID(int16_t userId);
// Stores the pointer in the first field of the data record with that index.
void L_Set_Data_Pointer(int16_t index, void* pointer);
// Stores a handler in a window description: slot 0 redraw, 1 closer, 2 click, 3 top, 4 sizer,
// 5 move, 6 slider (the function must have that slot's signature); other slots change
// nothing. Returns the description.
LpxWindowDesc* L_Set_Wind_Callback(int16_t index, int16_t slot, void* function);

}  // extern "C"
