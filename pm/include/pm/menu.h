// Menus (class WC_MENU): menu bars, their submenus and the title-bar buttons of frames.
//
// A menu is a list of items, each with a style (MIS_*), attributes (MIA_*), an id, a text and
// optionally a submenu: another WC_MENU window, created anywhere (HWND_OBJECT is usual), which
// the item owns from its insertion on (it is destroyed with the item or the menu). Item texts
// are code page 850; "~" marks the mnemonic letter and a tab starts the right-aligned
// accelerator column ("~Neu\tStrg+N").
//
// Menu mode: a press on a bar item, or the keyboard (F10 or Alt, Alt+mnemonic, through the
// frame), opens the menus. Arrows move between items and menus, Enter chooses, Esc closes one
// level, mnemonic letters choose in the open menu, a press outside ends menu mode. Choosing an
// enabled item posts WM_COMMAND(id, MPFROM2SHORT(CMDSRC_MENU, by the pointer)) — WM_SYSCOMMAND
// for MIS_SYSCOMMAND items — to the owner of the menu bar (the frame, which passes commands on
// to its client). Disabled items are shown grey and are never chosen or opened. The owner gets
// WM_INITMENU(item id, submenu) when a menu opens, WM_MENUSELECT(MPFROM2SHORT(id, FALSE), menu)
// for each new selection and (id, TRUE) just before a choice, and WM_MENUEND at the end.
#pragma once

#include "pm/win.h"

namespace pm {

// Menu window styles.
constexpr ULONG MS_ACTIONBAR = 0x0001;     // a horizontal menu bar (else a vertical popup menu)
constexpr ULONG MS_TITLEBUTTON = 0x0002;   // square buttons in a frame's title row
constexpr ULONG MS_VERTICALFLIP = 0x0004;  // accepted, no effect

// Item styles.
constexpr USHORT MIS_TEXT = 0x0001;
constexpr USHORT MIS_BITMAP = 0x0002;  // in title-button menus: the system glyph of the item id
constexpr USHORT MIS_SEPARATOR = 0x0004;
constexpr USHORT MIS_OWNERDRAW = 0x0008;  // accepted, drawn as text
constexpr USHORT MIS_SUBMENU = 0x0010;
constexpr USHORT MIS_MULTMENU = 0x0020;    // accepted, no effect
constexpr USHORT MIS_SYSCOMMAND = 0x0040;  // choosing posts WM_SYSCOMMAND instead of WM_COMMAND
constexpr USHORT MIS_HELP = 0x0080;        // accepted, chosen like any item
constexpr USHORT MIS_STATIC = 0x0100;      // shown, never selected
constexpr USHORT MIS_BUTTONSEPARATOR = 0x0200;  // a separator
constexpr USHORT MIS_BREAK = 0x0400;            // accepted; popups have one column
constexpr USHORT MIS_BREAKSEPARATOR = 0x0800;   // a separator

// Item attributes.
constexpr USHORT MIA_NODISMISS = 0x0020;  // accepted, no effect
constexpr USHORT MIA_FRAMED = 0x1000;     // accepted, no effect
constexpr USHORT MIA_CHECKED = 0x2000;    // a check mark in front of the text
constexpr USHORT MIA_DISABLED = 0x4000;   // grey, never chosen
constexpr USHORT MIA_HILITED = 0x8000;    // shown selected

// Special positions and results.
constexpr SHORT MIT_END = -1;   // insert at the end
constexpr SHORT MIT_NONE = -1;  // no such item
constexpr SHORT MIT_ERROR = -1;
constexpr SHORT MIT_MEMERROR = -1;
constexpr SHORT MID_NONE = -1;
constexpr SHORT MID_ERROR = -1;

// One item, as MM_INSERTITEM, MM_QUERYITEM and MM_SETITEM carry it.
struct MENUITEM {
  SHORT iPosition = MIT_END;  // position in its menu (0 = first)
  USHORT afStyle = MIS_TEXT;
  USHORT afAttribute = 0;
  USHORT id = 0;
  HWND hwndSubMenu = 0;  // with MIS_SUBMENU
  ULONG hItem = 0;       // bitmap handle or program data
};

// Menu messages. "Include submenus" searches the submenus of the items for the id as well.
// mp1 = MENUITEM*, mp2 = text (PCSZ; ignored for separators). Result: the position, MIT_ERROR.
constexpr ULONG MM_INSERTITEM = 0x0180;
// mp1 = MPFROM2SHORT(id, include submenus). Removes the item and destroys its submenu.
// Result: the number of items left in the menu that held it, or MIT_ERROR.
constexpr ULONG MM_DELETEITEM = 0x0181;
// mp1 = MPFROM2SHORT(id, include submenus), mp2 = MENUITEM* to fill. Result TRUE when found.
constexpr ULONG MM_QUERYITEM = 0x0182;
// mp1 = MPFROM2SHORT(0, include submenus), mp2 = MENUITEM* with the id: replaces style,
// attributes, submenu and handle of that item (a replaced submenu is destroyed). TRUE when found.
constexpr ULONG MM_SETITEM = 0x0183;
// Result: the number of items.
constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;
// mp1 = MPFROM2SHORT(open the first submenu, 0): enters menu mode from the keyboard, the first
// item selected. TRUE when the menu has an item to select.
constexpr ULONG MM_STARTMENUMODE = 0x0185;
// Leaves menu mode without choosing anything.
constexpr ULONG MM_ENDMENUMODE = 0x0186;
// As MM_DELETEITEM, but the submenu is kept (and no longer owned by the menu).
constexpr ULONG MM_REMOVEITEM = 0x0188;
// mp1 = MPFROM2SHORT(id, include submenus): enters menu mode with that item selected (its
// submenu opened). TRUE when found.
constexpr ULONG MM_SELECTITEM = 0x0189;
// Result: the id of the selected item of this menu in menu mode, MIT_NONE.
constexpr ULONG MM_QUERYSELITEMID = 0x018A;
// mp1 = MPFROM2SHORT(id, buffer size), mp2 = buffer. Copies at most size - 1 bytes and a NUL.
// Result: the number of bytes copied.
constexpr ULONG MM_QUERYITEMTEXT = 0x018B;
// mp1 = id. Result: the text length, 0 when there is no such item.
constexpr ULONG MM_QUERYITEMTEXTLENGTH = 0x018C;
// mp1 = id, mp2 = handle: sets the item's hItem. TRUE when found.
constexpr ULONG MM_SETITEMHANDLE = 0x018D;
// mp1 = id, mp2 = text. Submenus are searched. TRUE when found.
constexpr ULONG MM_SETITEMTEXT = 0x018E;
// mp1 = MPFROM2SHORT(id, include submenus). Result: the position in the menu holding it, MIT_NONE.
constexpr ULONG MM_ITEMPOSITIONFROMID = 0x018F;
// mp1 = position. Result: the id of the item there, MIT_ERROR.
constexpr ULONG MM_ITEMIDFROMPOSITION = 0x0190;
// mp1 = MPFROM2SHORT(id, include submenus), mp2 = mask. Result: the attributes & mask.
constexpr ULONG MM_QUERYITEMATTR = 0x0191;
// mp1 = MPFROM2SHORT(id, include submenus), mp2 = MPFROM2SHORT(mask, values): the attributes
// in mask take the values' bits. TRUE when found.
constexpr ULONG MM_SETITEMATTR = 0x0192;
// mp1 = MPFROM2SHORT(id, include submenus). TRUE when the item exists and it and every menu
// item above it are enabled.
constexpr ULONG MM_ISITEMVALID = 0x0193;
// mp1 = MPFROM2SHORT(id, include submenus), mp2 = RECTL*: the item's rectangle in the
// coordinates of the menu that holds it (where it is laid out). TRUE when found.
constexpr ULONG MM_QUERYITEMRECT = 0x0194;

// Creates an empty menu. With a frame as hwndParent: the frame's menu bar (MS_ACTIONBAR, id
// FID_MENU, owned by the frame, laid out below its title at once). With any other parent
// (HWND_OBJECT is usual): a hidden submenu for an item's hwndSubMenu. pmtTemplate must be null:
// pm has no binary menu templates; the program inserts the items. Returns the menu, 0 on
// failure.
HWND WinCreateMenu(HWND hwndParent, const void* pmtTemplate);

}  // namespace pm
