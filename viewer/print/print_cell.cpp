/*
 * Keeps the cell marked as printing while printView runs, and passes a null title on as an empty
 * one.
 */
#include "print/print_cell.h"

#include "paint/frame_cell.h"
#include "print/print_view.h"

int32_t printCell(LCFrameCell& cell) {
    if (cell.isFrameSet) return 0;
    cell.printing = 1;
    const char* title = cell.title();
    const int32_t result = printView(cell.viewer(), title ? title : "", cell.currentUrl);
    cell.printing = 0;
    return result;
}
