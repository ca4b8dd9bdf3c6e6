// Layout and painting of menu bars, popup menus and title-button menus.
#include <algorithm>

#include "win/frame_draw.h"
#include "win/menu_internal.h"
#include "win/menu_items.h"

namespace pm::detail {
namespace {

constexpr LONG kBarMargin = 2;     // bar: space before the first item
constexpr LONG kBarPad = 8;        // bar: space left and right of an item's text
constexpr LONG kPopupBorder = 3;   // popup: bevelled border
constexpr LONG kPopupMargin = 18;  // popup: column for the check mark / the submenu arrow
constexpr LONG kColumnGap = 16;    // popup: between the item and accelerator columns
constexpr LONG kSeparatorHeight = 8;

bool IsSeparator(const MenuEntry& e) {
  return (e.item.afStyle & (MIS_SEPARATOR | MIS_BREAKSEPARATOR | MIS_BUTTONSEPARATOR)) != 0;
}

Glyph TitleGlyph(USHORT id) {
  switch (id) {
    case SC_MINIMIZE:
      return Glyph::Minimize;
    case SC_MAXIMIZE:
      return Glyph::Maximize;
    case SC_RESTORE:
      return Glyph::Restore;
    default:
      return Glyph::SysMenu;
  }
}

// Buttons are squares as high as the window, set side by side from the left: three at height 20
// start at x 0, 20 and 40 and give an extent of 60 by 20.
void LayoutTitleButtons(MenuData& d, LONG height) {
  LONG x = 0;
  for (MenuEntry& e : d.items) {
    e.rect = RECTL{x, 0, x + height, height};
    x += height;
  }
  d.extent = SIZEL{x, height};
}

// A bar too narrow for its items wraps them onto further rows, the first row at the top.
// Returns the number of rows; with `place` the items get their rectangles in a bar of the
// given height.
int LayoutBarRows(HPS hps, MenuData& d, LONG width, LONG height, bool place) {
  const LONG rowHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
  LONG x = kBarMargin;
  int row = 0;
  for (MenuEntry& e : d.items) {
    const LONG w = IsSeparator(e) ? kBarPad : TextWidth(hps, e.text.left) + 2 * kBarPad;
    // The first test keeps an item wider than the bar on the row it starts, so no row stays empty.
    // At width 100, items 40 wide end at 42 and 82; a third would reach 122, past 98, and wraps.
    if (x > kBarMargin && x + w > width - kBarMargin) {
      ++row;
      x = kBarMargin;
    }
    if (place) {
      // y grows upwards, so row 0 hangs from the top edge: with height 40 and rows of 20, row 1
      // spans 0 to 20.
      const LONG top = height - row * rowHeight;
      e.rect = RECTL{x, top - rowHeight, x + w, top};
    }
    x += w;
  }
  return row + 1;
}

void LayoutBar(HPS hps, MenuData& d, LONG width, LONG height) {
  const int rows = LayoutBarRows(hps, d, width, height, true);
  LONG right = 0;
  // With wrapped rows the last item need not reach furthest right, so the widest row decides the
  // extent.
  for (const MenuEntry& e : d.items) right = std::max(right, e.rect.xRight);
  d.extent = SIZEL{right + kBarMargin, rows * WinQuerySysValue(HWND_DESKTOP, SV_CYMENU)};
}

// Works in two passes: the first measures both columns and the total height, the second places
// items downwards from the top edge, which is known only after the first.
void LayoutPopup(HPS hps, MenuData& d) {
  const LONG itemHeight = QueryFontExtent(hps).height() + 4;
  LONG leftW = 0, rightW = 0, height = 0;
  for (const MenuEntry& e : d.items) {
    if (IsSeparator(e)) {
      height += kSeparatorHeight;
      continue;
    }
    leftW = std::max(leftW, TextWidth(hps, e.text.left));
    rightW = std::max(rightW, TextWidth(hps, e.text.right));
    height += itemHeight;
  }
  d.accelX = kPopupBorder + kPopupMargin + leftW + kColumnGap;
  // Without accelerators the column gap already in accelX is taken back. For leftW 50, accelX is
  // 87 and the width 92; with rightW 30 the width is 138.
  const LONG width = d.accelX + (rightW > 0 ? rightW : -kColumnGap) + kPopupMargin + kPopupBorder;
  d.extent = SIZEL{std::max<LONG>(width, 4 * kPopupMargin), height + 2 * kPopupBorder};
  LONG top = d.extent.cy - kPopupBorder;
  for (MenuEntry& e : d.items) {
    const LONG h = IsSeparator(e) ? kSeparatorHeight : itemHeight;
    e.rect = RECTL{kPopupBorder, top - h, d.extent.cx - kPopupBorder, top};
    top -= h;
  }
}

void DrawUnderline(HPS hps, const MenuEntry& e, LONG x, LONG baseline, Ink color) {
  if (e.text.mnemonicPos < 0) return;
  const std::string_view left(e.text.left);
  const auto pos = static_cast<std::size_t>(e.text.mnemonicPos);
  // Measuring the text before the mnemonic puts the line under the right letter whatever the
  // widths of the preceding ones.
  const LONG x0 = x + TextWidth(hps, left.substr(0, pos));
  const LONG w = TextWidth(hps, left.substr(pos, 1));
  FillBox(hps, x0, baseline - 2, x0 + w, baseline - 1, color);
}

// Item text (and accelerator column) in the right colours: white on the selection, grey with a
// white emboss when disabled.
void DrawItemText(HPS hps, const MenuEntry& e, LONG x, LONG accelX, LONG baseline, bool selected) {
  const bool disabled = (e.item.afAttribute & MIA_DISABLED) != 0;
  // Text, underline and accelerator share one offset, so an embossed copy shifts as a whole. An
  // accelX of 0 means no accelerator column, as in bars.
  auto draw = [&](LONG dx, LONG dy, Ink color) {
    DrawText(hps, x + dx, baseline + dy, e.text.left, color);
    DrawUnderline(hps, e, x + dx, baseline + dy, color);
    if (!e.text.right.empty() && accelX > 0)
      DrawText(hps, accelX + dx, baseline + dy, e.text.right, color);
  };
  if (disabled && !selected) {
    // The light copy, one pixel right and down, must come first so that the grey text covers it
    // and leaves just an edge.
    draw(1, -1, kHighlightColor);
    draw(0, 0, kDisabledTextColor);
  } else if (disabled) {
    draw(0, 0, kFaceColor);
  } else {
    draw(0, 0, selected ? kActiveTextColor : kTextColor);
  }
}

void DrawTitleButton(HPS hps, const MenuEntry& e, bool pressed) {
  RECTL r = e.rect;
  FillBox(hps, r, kFaceColor);
  if (pressed) {
    r = Bevel(hps, r, kOutlineColor, kHighlightColor);
    r = Bevel(hps, r, kShadowColor, kFaceColor);
    // Moves the glyph one pixel right and down along with the sunken bevel.
    r = RECTL{r.xLeft + 1, r.yBottom - 1, r.xRight + 1, r.yTop - 1};
  } else {
    r = Bevel(hps, r, kHighlightColor, kOutlineColor);
    r = Bevel(hps, r, kFaceColor, kShadowColor);
  }
  DrawGlyph(hps, TitleGlyph(e.item.id), r, kTextColor);
}

}  // namespace

// Must run before item rectangles or the extent are read. A bar or title-button layout also
// depends on the window size and is redone when that changes; a popup's depends on its items, so
// resizing its window leaves it valid.
void EnsureMenuLayout(HWND menu) {
  MenuData* d = MenuOf(menu);
  if (!d) return;
  RECTL wr;
  WinQueryWindowRect(menu, &wr);
  const bool sized = (d->style & (MS_ACTIONBAR | MS_TITLEBUTTON)) != 0;
  if (d->layoutValid && (!sized || (d->laidOutFor.cx == wr.xRight && d->laidOutFor.cy == wr.yTop)))
    return;
  HPS hps = WinGetPS(menu);
  if (d->style & MS_TITLEBUTTON) {
    LayoutTitleButtons(*d, wr.yTop);
  } else if (d->style & MS_ACTIONBAR) {
    LayoutBar(hps, *d, wr.xRight, wr.yTop);
  } else {
    LayoutPopup(hps, *d);
  }
  WinReleasePS(hps);
  d->laidOutFor = SIZEL{wr.xRight, wr.yTop};
  d->layoutValid = true;
}

LONG MenuBarHeight(HWND bar, LONG width) {
  MenuData* d = MenuOf(bar);
  const LONG rowHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
  if (!d || !(d->style & MS_ACTIONBAR)) return rowHeight;
  HPS hps = WinGetPS(bar);
  // A dry run: without `place` no rectangle is written and the height is not used, so a width can
  // be tried without disturbing the current layout.
  const int rows = LayoutBarRows(hps, *d, width, 0, false);
  WinReleasePS(hps);
  return rows * rowHeight;
}

int MenuItemAt(HWND menu, POINTL pt) {
  EnsureMenuLayout(menu);
  MenuData* d = MenuOf(menu);
  if (!d) return -1;
  for (int i = 0; i < static_cast<int>(d->items.size()); ++i) {
    const RECTL& r = d->items[i].rect;
    // Left and bottom edges count as inside, right and top as outside, so a point on a shared edge
    // belongs to one item. Separators can be returned too.
    if (pt.x >= r.xLeft && pt.x < r.xRight && pt.y >= r.yBottom && pt.y < r.yTop) return i;
  }
  return -1;
}

// Needs no layout. Separators are skipped but disabled items still match, so a caller has to check
// the attribute itself.
int MenuMnemonicIndex(HWND menu, unsigned char c) {
  MenuData* d = MenuOf(menu);
  if (!d || c == 0) return -1;
  const unsigned char want = FoldMnemonic(c);
  for (int i = 0; i < static_cast<int>(d->items.size()); ++i)
    if (!IsSeparator(d->items[i]) && d->items[i].text.mnemonic == want) return i;
  return -1;
}

// Begins painting before looking up the menu data, so that even a window without data gets its
// WinBeginPaint and WinEndPaint pair.
void PaintMenu(HWND menu) {
  RECTL update;
  HPS hps = WinBeginPaint(menu, NULLHANDLE, &update);
  MenuData* d = MenuOf(menu);
  if (!d) {
    WinEndPaint(hps);
    return;
  }
  EnsureMenuLayout(menu);
  RECTL wr;
  WinQueryWindowRect(menu, &wr);
  FillBox(hps, wr, kFaceColor);
  const bool popup = !(d->style & (MS_ACTIONBAR | MS_TITLEBUTTON));
  if (popup) {
    RECTL in = Bevel(hps, wr, kFaceColor, kOutlineColor);
    Bevel(hps, in, kHighlightColor, kShadowColor);
  }
  const FontExtent fe = QueryFontExtent(hps);
  for (int i = 0; i < static_cast<int>(d->items.size()); ++i) {
    const MenuEntry& e = d->items[i];
    const RECTL& r = e.rect;
    // An item looks selected through menu mode or through its own MIA_HILITED attribute.
    const bool selected = i == d->selected || (e.item.afAttribute & MIA_HILITED);
    if (d->style & MS_TITLEBUTTON) {
      DrawTitleButton(hps, e, selected);
      continue;
    }
    if (IsSeparator(e)) {
      if (popup) {
        // Two one-pixel lines form a groove: for a separator from 100 to 108, shadow fills 104 to
        // 105 and highlight 103 to 104. In a bar a separator stays a blank gap.
        const LONG y = (r.yBottom + r.yTop) / 2;
        FillBox(hps, r.xLeft + 2, y, r.xRight - 2, y + 1, kShadowColor);
        FillBox(hps, r.xLeft + 2, y - 1, r.xRight - 2, y, kHighlightColor);
      }
      continue;
    }
    if (selected) FillBox(hps, r, kActiveColor);
    const LONG baseline = CenteredBaseline(fe, r.yBottom, r.yTop);
    const Ink markColor = selected ? kActiveTextColor : kTextColor;
    if (popup) {
      // Text starts after the left margin column, which leaves room for the check mark; the
      // submenu arrow uses the matching column on the right.
      DrawItemText(hps, e, r.xLeft + kPopupMargin, d->accelX, baseline, selected);
      if (e.item.afAttribute & MIA_CHECKED)
        DrawGlyph(hps, Glyph::Check, RECTL{r.xLeft, r.yBottom, r.xLeft + kPopupMargin, r.yTop},
                  markColor);
      if (e.item.afStyle & MIS_SUBMENU)
        DrawGlyph(hps, Glyph::SubmenuArrow,
                  RECTL{r.xRight - kPopupMargin, r.yBottom, r.xRight, r.yTop}, markColor);
    } else {
      DrawItemText(hps, e, r.xLeft + kBarPad, 0, baseline, selected);
    }
  }
  WinEndPaint(hps);
}

}  // namespace pm::detail
