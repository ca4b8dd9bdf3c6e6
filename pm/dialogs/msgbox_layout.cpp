// Message box layout: buttons by style, line breaking and geometry.
#include "dialogs/msgbox_layout.h"

#include <algorithm>

namespace pm::detail {

namespace {

// Works out what a message box contains and where each part goes, without touching a window or a
// font; text widths come from a function the caller passes in. The default and Esc buttons are
// picked from the same list that supplies the visible buttons, so they stay in step with it. Text
// goes through WrapMessageText and then LimitMessageLines, and the number of lines left goes to
// LayoutMessageBox with the button widths.
constexpr MsgBoxButton kOk{MBID_OK, "OK"};
constexpr MsgBoxButton kCancel{MBID_CANCEL, "Abbruch"};
constexpr MsgBoxButton kAbort{MBID_ABORT, "~Abbrechen"};
constexpr MsgBoxButton kRetry{MBID_RETRY, "~Wiederholen"};
constexpr MsgBoxButton kIgnore{MBID_IGNORE, "~Ignorieren"};
constexpr MsgBoxButton kYes{MBID_YES, "~Ja"};
constexpr MsgBoxButton kNo{MBID_NO, "~Nein"};
constexpr MsgBoxButton kEnter{MBID_ENTER, "~Eingabe"};
constexpr MsgBoxButton kHelp{MBID_HELP, "~Hilfe"};

// Breaks one line (no line feeds in it) into pieces that fit.
void WrapLine(std::string_view line, LONG maxWidth,
              const std::function<LONG(std::string_view)>& width, std::vector<std::string>* out) {
  // Each pass removes at least one character, so the loop ends even when a single character is
  // wider than maxWidth.
  while (!line.empty() && width(line) > maxWidth) {
    // The longest prefix that fits, then back to its last space.
    std::size_t fit = 1;
    while (fit < line.size() && width(line.substr(0, fit + 1)) <= maxWidth) ++fit;
    // Looks one character past the fitting part, so a space right behind it counts. With a width
    // of 1 per character and a maximum of 5, "Hallo Welt" has fit 5 and cut 5, giving "Hallo" and
    // "Welt".
    std::size_t cut = line.substr(0, fit + 1).find_last_of(' ');
    std::size_t next = 0;
    // Without a usable space the word itself is split: "abcdefg" gives "abcde" and "fg". A space
    // at position 0 would only yield an empty piece.
    if (cut == std::string_view::npos || cut == 0) {
      cut = fit;
      next = fit;
    } else {
      next = cut + 1;
    }
    out->emplace_back(line.substr(0, cut));
    line = line.substr(next);
  }
  // Also reached for an empty line, so blank lines in the text keep their place.
  out->emplace_back(line);
}

}  // namespace

std::vector<MsgBoxButton> MsgBoxButtons(ULONG flStyle) {
  std::vector<MsgBoxButton> b;
  switch (flStyle & 0x000F) {
    case MB_OKCANCEL: b = {kOk, kCancel}; break;
    case MB_RETRYCANCEL: b = {kRetry, kCancel}; break;
    case MB_ABORTRETRYIGNORE: b = {kAbort, kRetry, kIgnore}; break;
    case MB_YESNO: b = {kYes, kNo}; break;
    case MB_YESNOCANCEL: b = {kYes, kNo, kCancel}; break;
    case MB_CANCEL: b = {kCancel}; break;
    case MB_ENTER: b = {kEnter}; break;
    case MB_ENTERCANCEL: b = {kEnter, kCancel}; break;
    // Any unlisted value gets a plain OK box, so the list is never empty and the functions below
    // can rely on a first button.
    default: b = {kOk}; break;
  }
  if (flStyle & MB_HELP) b.push_back(kHelp);
  return b;
}

ULONG MsgBoxDefaultId(ULONG flStyle) {
  // Hilfe is left out so that it cannot become the default.
  const std::vector<MsgBoxButton> b = MsgBoxButtons(flStyle & ~MB_HELP);
  std::size_t i = 0;
  if (flStyle & MB_DEFBUTTON3)
    i = 2;
  else if (flStyle & MB_DEFBUTTON2)
    i = 1;
  // Held to the last button: MB_YESNO with MB_DEFBUTTON3 gives min(2, 1) = 1, which is Nein.
  return b[std::min(i, b.size() - 1)].id;
}

ULONG MsgBoxCancelId(ULONG flStyle) {
  const std::vector<MsgBoxButton> b = MsgBoxButtons(flStyle & ~MB_HELP);
  for (const MsgBoxButton& x : b)
    if (x.id == MBID_CANCEL) return x.id;
  // A lone button can only mean acknowledging, so Esc may press it. Ja/Nein has no such button and
  // gives 0.
  if (b.size() == 1) return b[0].id;
  return 0;
}

std::vector<std::string> WrapMessageText(std::string_view text, LONG maxWidth,
                                         const std::function<LONG(std::string_view)>& width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    WrapLine(line, maxWidth, width, &lines);
    // Tested after the line is stored, so empty text still gives one empty line.
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

void LimitMessageLines(std::vector<std::string>* lines, int maxLines) {
  // Raised to 1 before the cast, since a negative count would turn into a huge unsigned one.
  const std::size_t keep = static_cast<std::size_t>(std::max(maxLines, 1));
  if (lines->size() <= keep) return;
  lines->resize(keep);
  // The dots are not measured, so this line can exceed the wrapping width; widths must be taken
  // after this call.
  lines->back() += "...";
}

MsgBoxLayout LayoutMessageBox(const MsgBoxMetrics& m, LONG textWidth, int lines,
                              const std::vector<LONG>& buttonWidths) {
  constexpr LONG kGap = 8;
  const LONG buttonHeight = m.lineHeight + 10;
  LONG row = 0;
  for (LONG w : buttonWidths) row += w;
  // The empty case is separate because size() - 1 would wrap. Two buttons of 72 make a row of 72 +
  // 72 + 8 = 152.
  row += kGap * static_cast<LONG>(buttonWidths.empty() ? 0 : buttonWidths.size() - 1);
  const LONG iconPart = m.iconSize > 0 ? m.iconSize + kMsgBoxMargin : 0;
  const LONG textPartW = iconPart + textWidth;
  const LONG textPartH = std::max(m.iconSize, m.lineHeight * std::max(lines, 1));
  // The widest part decides, with a floor of 160 - 24 = 136 so that the box without its border is
  // at least 160 wide.
  const LONG inner = std::max({textPartW, row, LONG{160} - 2 * kMsgBoxMargin});
  MsgBoxLayout l;
  l.cx = 2 * m.border + 2 * kMsgBoxMargin + inner;
  l.cy = 2 * m.border + m.titleHeight + 3 * kMsgBoxMargin + textPartH + buttonHeight;
  const LONG left = m.border + kMsgBoxMargin;
  const LONG buttonY = m.border + kMsgBoxMargin;
  // y counts upwards, so the text area lies above the button row; it takes the full inner width,
  // icon included.
  l.text = RECTL{left, buttonY + buttonHeight + kMsgBoxMargin, left + inner,
                 buttonY + buttonHeight + kMsgBoxMargin + textPartH};
  // Centres the row: 152 in an inner width of 200 starts 24 from the left edge.
  LONG x = left + (inner - row) / 2;
  for (LONG w : buttonWidths) {
    l.buttons.push_back(RECTL{x, buttonY, x + w, buttonY + buttonHeight});
    x += w + kGap;
  }
  return l;
}

}  // namespace pm::detail
