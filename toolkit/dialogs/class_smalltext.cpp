// "LPXSmallText": a static text in the small font, Helv in an 8-point character box, on
// white; dark grey when the object is disabled.
#include <cstdio>
#include <cstring>

#include "dialogs/class_common.h"

using namespace pm;

namespace {

constexpr LONG kFontId = 1;
// 8 points at the screen's 96 dots per inch, in pixels as a fixed-point number.
constexpr FIXED kBox8pt = static_cast<FIXED>(8LL * 96 * 65536 / 72);

void paint(HWND hwnd) {
  lpxctl::Paint p(hwnd);
  if (!p.hps()) return;
  const LpxObject* o = lpxctl::ObjectOf(hwnd);
  p.Fill(0, 0, p.width(), p.height(), CLR_WHITE);
  const LpxTextBlock* block = o && o->type == LPX_OBJ_TEXT ? o->block.text : nullptr;
  if (!block || !block->text || !*block->text) return;
  const HPS hps = p.hps();
  GpiSetMix(hps, FM_OVERPAINT);
  GpiSetBackMix(hps, BM_LEAVEALONE);
  FATTRS fat;
  std::snprintf(fat.szFacename, sizeof fat.szFacename, "%s", "Helv");
  fat.usCodePage = 850;
  GpiCreateLogFont(hps, nullptr, kFontId, &fat);
  GpiSetCharSet(hps, kFontId);
  const SIZEF box{kBox8pt, kBox8pt};
  GpiSetCharBox(hps, &box);
  GpiSetColor(hps, o->flags & LPX_OF_DISABLED ? CLR_DARKGRAY : CLR_BLACK);
  LONG x = 0, align = TA_LEFT;
  if (block->flags & LPX_TF_CENTER) {
    x = p.width() / 2;
    align = TA_CENTER;
  } else if (block->flags & LPX_TF_RIGHT) {
    x = p.width();
    align = TA_RIGHT;
  }
  GpiSetTextAlignment(hps, align, TA_HALF);
  const POINTL at{x, p.height() / 2};
  GpiCharStringAt(hps, &at, static_cast<LONG>(std::strlen(block->text)), block->text);
  GpiSetCharSet(hps, LCID_DEFAULT);
  GpiDeleteSetId(hps, kFontId);
}

}  // namespace

extern "C" MRESULT Li_smalltext_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (lpxctl::CreateOrPaint(hwnd, msg, &paint)) return 0;
  switch (msg) {
    case WM_SETWINDOWPARAMS: {
      // The dialog sets the window text when the tree's text changes: show the new text.
      const MRESULT result = WinDefWindowProc(hwnd, msg, mp1, mp2);
      WinInvalidateRect(hwnd, nullptr, FALSE);
      return result;
    }
    case WM_BUTTON1DOWN: {
      LpxObject* o = lpxctl::ObjectOf(hwnd);
      if (lpxctl::ActsAsButton(o)) {
        o->flags |= LPX_OF_SELECTED;
        lpxctl::RedrawInDialog(hwnd);
        return 1;
      }
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}
