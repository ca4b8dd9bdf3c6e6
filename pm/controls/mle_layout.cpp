// Multi-line edit layout: lines broken at spaces to fit the width (word wrap) or at line breaks
// only, the scroll position, the scroll bars, and hit testing.
#include <algorithm>

#include "controls/control_window.h"
#include "controls/mle_state.h"
#include "pm/frame.h"

namespace pm::detail {
namespace {

// Breaks the text of a multi-line edit into s.lines and answers questions about position from
// them. MleLayout has to run again when the text, the width or the wrapping changes, because the
// lines hold offsets into the text. After it, MleScrollToCursor chooses the first line and the
// sideways scroll and passes them to the bars. MleOffsetAt goes the other way, from a point to a
// text offset.
constexpr LONG kPadding = 2;

// Inside the sunken border (MLS_BORDER) or the thin frame drawn without it.
RECTL Inside(HWND hwnd) {
  RECTL r;
  WinQueryWindowRect(hwnd, &r);
  const LONG border = (ControlStyle(hwnd) & MLS_BORDER) ? 2 : 1;
  return RECTL{r.xLeft + border, r.yBottom + border, r.xRight - border, r.yTop - border};
}

// Zero without a bar, so the callers can subtract it untested.
LONG BarWidth(const MleState& s) { return s.vbar ? WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL) : 0; }
LONG BarHeight(const MleState& s) { return s.hbar ? WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL) : 0; }

// One paragraph [from, to) broken into lines no wider than `width`: at the last space that
// fits, or inside a word that is wider than the line on its own. Spaces hang at line ends.
void WrapParagraph(const MleState& s, std::size_t from, std::size_t to, LONG width,
                   std::vector<MleLine>& out) {
  const std::string& t = s.edit.text();
  std::size_t start = from;
  while (true) {
    LONG acc = 0;
    std::size_t breakAt = std::string::npos;  // the first offset after the last space seen
    std::size_t i = start;
    for (; i < to; ++i) {
      const char c = t[i];
      acc += s.metrics.advance[static_cast<unsigned char>(c)];
      if (c == ' ') {
        breakAt = i + 1;
        // Skips the width test, which lets spaces run past the edge.
        continue;
      }
      // With a width of 50 and characters 10 wide, "abc defgh" stops at the "e" (60). The last
      // space puts the break at offset 4, giving the lines "abc " and "defgh".
      if (acc > width) break;
    }
    // An empty paragraph ends here at once and still gets a line of length 0.
    if (i >= to) {
      out.push_back(MleLine{start, to - start});
      return;
    }
    // Takes at least one character, or a line narrower than a single character would loop forever.
    std::size_t next = (breakAt != std::string::npos && breakAt > start) ? breakAt : std::max(i, start + 1);
    out.push_back(MleLine{start, next - start});
    start = next;
  }
}

}  // namespace

RECTL MleTextArea(HWND hwnd, const MleState& s) {
  const RECTL in = Inside(hwnd);
  return RECTL{in.xLeft + kPadding, in.yBottom + BarHeight(s), in.xRight - BarWidth(s) - kPadding, in.yTop};
}

std::size_t MleVisibleLines(HWND hwnd, const MleState& s) {
  const RECTL a = MleTextArea(hwnd, s);
  return static_cast<std::size_t>(std::max<LONG>(1, (a.yTop - a.yBottom) / std::max<LONG>(1, s.metrics.height())));
}

void MleLayout(HWND hwnd, MleState& s) {
  const std::string& t = s.edit.text();
  const RECTL area = MleTextArea(hwnd, s);
  const bool wrap = ControlStyle(hwnd) & MLS_WORDWRAP;
  const LONG width = std::max<LONG>(1, area.xRight - area.xLeft - 1);
  s.lines.clear();
  std::size_t from = 0;
  while (true) {
    // The line break belongs to no line. A text ending in one gets an empty last line: "ab\n"
    // gives start 0 with length 2 and start 3 with length 0. So there is always at least one line.
    std::size_t end = t.find('\n', from);
    const std::size_t to = end == std::string::npos ? t.size() : end;
    if (wrap)
      WrapParagraph(s, from, to, width, s.lines);
    else
      s.lines.push_back(MleLine{from, to - from});
    if (end == std::string::npos) break;
    from = end + 1;
  }
}

std::size_t MleLineOf(const MleState& s, std::size_t pos) {
  auto it = std::upper_bound(s.lines.begin(), s.lines.end(), pos,
                             [](std::size_t p, const MleLine& l) { return p < l.start; });
  return it == s.lines.begin() ? 0 : static_cast<std::size_t>(it - s.lines.begin()) - 1;
}

bool MleIsWrapped(const MleState& s, std::size_t line) {
  // A wrapped line touches the next one, while a line break leaves a gap of one character.
  return line + 1 < s.lines.size() && s.lines[line + 1].start == s.lines[line].start + s.lines[line].length;
}

std::string_view MleLineText(const MleState& s, std::size_t line) {
  if (line >= s.lines.size()) return {};
  // A view into the edit's text, not a copy, so it must not be kept across a change of the text.
  return std::string_view(s.edit.text()).substr(s.lines[line].start, s.lines[line].length);
}

void MleUpdateBars(HWND hwnd, MleState& s) {
  const auto visible = static_cast<SHORT>(std::min<std::size_t>(MleVisibleLines(hwnd, s), 0x7FFF));
  const auto count = static_cast<SHORT>(std::min<std::size_t>(s.lines.size(), 0x7FFF));
  if (s.vbar) {
    WinSendMsg(s.vbar, SBM_SETSCROLLBAR, MPFROMSHORT(static_cast<SHORT>(s.firstLine)),
               MPFROM2SHORT(0, static_cast<SHORT>(std::max(0, count - visible))));
    WinSendMsg(s.vbar, SBM_SETTHUMBSIZE, MPFROM2SHORT(visible, count), 0);
  }
  if (s.hbar) {
    LONG widest = 0;
    for (std::size_t i = 0; i < s.lines.size(); ++i) widest = std::max(widest, s.metrics.width(MleLineText(s, i)));
    const RECTL a = MleTextArea(hwnd, s);
    const LONG room = a.xRight - a.xLeft;
    // The extra 1 matches the pixel MleScrollToCursor holds back: with an area 100 wide and a
    // widest line of 150, both reach 51 at most.
    const auto last = static_cast<SHORT>(std::clamp<LONG>(widest - room + 1, 0, 0x7FFF));
    WinSendMsg(s.hbar, SBM_SETSCROLLBAR, MPFROMSHORT(static_cast<SHORT>(s.xScroll)), MPFROM2SHORT(0, last));
    WinSendMsg(s.hbar, SBM_SETTHUMBSIZE,
               MPFROM2SHORT(static_cast<SHORT>(std::min<LONG>(room, 0x7FFF)),
                            static_cast<SHORT>(std::min<LONG>(std::max(widest, room), 0x7FFF))), 0);
  }
}

void MleScrollToCursor(HWND hwnd, MleState& s) {
  const std::size_t line = MleLineOf(s, s.edit.cursor());
  const std::size_t visible = MleVisibleLines(hwnd, s);
  if (line < s.firstLine) s.firstLine = line;
  if (line >= s.firstLine + visible) s.firstLine = line - visible + 1;
  // Keeps the last page full when lines have gone: 8 lines with 5 in view allow a first line of 3
  // at most.
  const std::size_t maxFirst = s.lines.size() > visible ? s.lines.size() - visible : 0;
  s.firstLine = std::min(s.firstLine, maxFirst);
  if (!(ControlStyle(hwnd) & MLS_WORDWRAP)) {
    const RECTL a = MleTextArea(hwnd, s);
    const LONG room = std::max<LONG>(1, a.xRight - a.xLeft - 1);
    const LONG x = s.metrics.width(MleLineText(s, line).substr(0, s.edit.cursor() - s.lines[line].start));
    if (x - s.xScroll > room) s.xScroll = x - room;
    // Goes back a third of the width further than the cursor, so some text before it comes into
    // view.
    if (x < s.xScroll) s.xScroll = std::max<LONG>(0, x - room / 3);
  } else {
    s.xScroll = 0;
  }
  MleUpdateBars(hwnd, s);
}

void MlePlaceBars(HWND hwnd, const MleState& s) {
  const RECTL in = Inside(hwnd);
  const LONG bw = BarWidth(s), bh = BarHeight(s);
  if (s.vbar)
    WinSetWindowPos(s.vbar, 0, in.xRight - bw, in.yBottom + bh, bw, std::max<LONG>(0, in.yTop - in.yBottom - bh),
                    SWP_MOVE | SWP_SIZE);
  if (s.hbar)
    WinSetWindowPos(s.hbar, 0, in.xLeft, in.yBottom, std::max<LONG>(0, in.xRight - in.xLeft - bw), bh,
                    SWP_MOVE | SWP_SIZE);
}

std::size_t MleOffsetAt(HWND hwnd, const MleState& s, POINTL p) {
  const RECTL a = MleTextArea(hwnd, s);
  const LONG lh = std::max<LONG>(1, s.metrics.height());
  const LONG row = a.yTop - 1 - p.y;
  LONG line = static_cast<LONG>(s.firstLine) + (row >= 0 ? row / lh : -1 - (-row - 1) / lh);
  line = std::clamp<LONG>(line, 0, static_cast<LONG>(s.lines.size()) - 1);
  const auto l = static_cast<std::size_t>(line);
  std::size_t at = s.metrics.offsetAt(MleLineText(s, l), p.x - a.xLeft + s.xScroll);
  // The end of a wrapped line is the start of the next one; stay on this line.
  if (at == s.lines[l].length && at > 0 && MleIsWrapped(s, l)) --at;
  return s.lines[l].start + at;
}

}  // namespace pm::detail
