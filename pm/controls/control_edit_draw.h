// Drawing one line of an edit control: the text with its selected part on the selection
// colour, and the cursor.
#pragma once

#include <string_view>

#include "controls/control_text_metrics.h"
#include "pm/types.h"

namespace pm::detail {

// The background of an edit control (the face colour when it is read-only, else white) and
// its border: a sunken 3-D edge, or a thin grey frame.
void DrawEditBackground(HPS hps, const RECTL& r, bool readOnly, bool sunken);

struct EditLinePaint {
  LONG x = 0;              // where the line's text starts
  LONG bottom = 0;         // the line's band is [bottom, bottom + metrics.height())
  std::size_t selFrom = 0; // the selected part of the line, in line offsets
  std::size_t selTo = 0;
  LONG selExtra = 0;       // selection drawn on past the text (a selected line break)
  LONG ink = 0;            // the text colour outside the selection
};

void DrawEditLine(HPS hps, const TextMetrics& m, std::string_view text, const EditLinePaint& p);
// The cursor before offset `at` of the line: one pixel wide, two when typing overwrites.
void DrawEditCursor(HPS hps, const TextMetrics& m, std::string_view text, const EditLinePaint& p,
                    std::size_t at, bool insertMode);

}  // namespace pm::detail
