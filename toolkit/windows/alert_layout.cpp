// Laying an alert box out on the character cell. Rows and widths are counted in cells: the
// lines stand in the rows from the top (below the icon's rows when there is one), the buttons
// in the row after them, and the box is two rows taller than that row.
#include <cstring>

#include "lpx/alerts.h"
#include "windows/alert_parse.h"

namespace {

// The initial geometry of the icon picture and the text lines (x, y from the box's top left).
constexpr int16_t kIconX = 10;
constexpr int16_t kLineTop = 2;

int16_t cells(int16_t n, int16_t cell) { return static_cast<int16_t>(n * cell); }

// Buttons spaced evenly across the box: gaps g = (box width - n button widths) / (n + 1).
void placeButtons(LpxAlertLayout* l, int16_t cw) {
  const int bw = l->buttonCells * cw;
  const int n = l->buttonCount;
  if (n == 1) {
    l->buttonRects[0].x = static_cast<int16_t>(((l->widthCells - l->buttonCells) / 2) * cw);
    return;
  }
  const int gap = ((l->widthCells - n * l->buttonCells) * cw) / (n + 1);
  for (int i = 0; i < n; ++i) l->buttonRects[i].x = static_cast<int16_t>((i + 1) * gap + i * bw);
}

}  // namespace

extern "C" int16_t Lpx_Alert_Layout(const char* text, int16_t defaultButton, int16_t cw,
                                    int16_t ch, int16_t screenWidth, int16_t screenHeight,
                                    int16_t previousIcon, LpxAlertLayout* l) {
  lpxalert::AlertParts parts;
  if (l == nullptr || !lpxalert::ParseAlert(text, &parts)) return 0;
  std::memset(l, 0, sizeof *l);

  l->iconNumber = parts.icon;
  int16_t indent = cw;
  int16_t e = 1;  // cells left of the lines, counted into the box width
  l->rows = 1;
  if (parts.icon != 0) {
    indent = cells(7, cw);
    e = 6;
    l->rows = 6;
    if (parts.icon >= 1 && parts.icon <= LPX_ALERT_ICONS) {
      l->iconImage = parts.icon;
    } else {
      l->iconImage = previousIcon >= 1 && previousIcon <= LPX_ALERT_ICONS ? previousIcon : 1;
    }
    l->icon = {kIconX, cells(2, ch), cells(4, cw), cells(2, ch)};
  }

  l->lineCount = static_cast<int16_t>(parts.lineCount);
  for (int i = 0; i < parts.lineCount; ++i) {
    std::memcpy(l->lines[i], parts.lines[i], LPX_ALERT_FIELD_SIZE);
    const auto length = static_cast<int16_t>(std::strlen(parts.lines[i]));
    if (length > l->longestLine) l->longestLine = length;
    if (l->rows < 6) ++l->rows;
  }

  l->buttonCount = static_cast<int16_t>(parts.buttonCount);
  for (int i = 0; i < parts.buttonCount; ++i) {
    std::memcpy(l->buttons[i], parts.buttons[i], LPX_ALERT_FIELD_SIZE);
    const auto length = static_cast<int16_t>(std::strlen(parts.buttons[i]));
    if (length > l->longestButton) l->longestButton = length;
  }
  l->defaultButton = defaultButton >= 1 && defaultButton <= l->buttonCount ? defaultButton : 0;

  l->buttonCells = static_cast<int16_t>(l->longestButton + 2);
  const int byButtons = l->buttonCount * (l->buttonCells + 2) + 1;
  const int byLines = e + l->longestLine + 4;
  l->widthCells = static_cast<int16_t>(byButtons > byLines ? byButtons : byLines);

  for (int i = 0; i < l->lineCount; ++i) {
    l->lineRects[i] = {indent, static_cast<int16_t>(i * ch + kLineTop),
                       cells(static_cast<int16_t>(l->widthCells - e - 2), cw), ch};
  }
  for (int i = 0; i < l->buttonCount; ++i) {
    l->buttonRects[i] = {indent, cells(l->rows, ch), cells(l->buttonCells, cw),
                         static_cast<int16_t>(ch + 8)};
  }
  placeButtons(l, cw);

  l->box.w = cells(l->widthCells, cw);
  l->box.h = cells(static_cast<int16_t>(l->rows + 2), ch);
  l->box.x = static_cast<int16_t>((screenWidth - l->box.w) / 2);
  l->box.y = static_cast<int16_t>((screenHeight - l->box.h) / 2);
  return 1;
}
