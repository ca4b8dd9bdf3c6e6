// Printing a viewer's page: the cell is busy for the whole job (paints are dropped meanwhile)
// and is laid out and painted again afterwards.
#include "api/instance.h"
#include "frames/frame_load.h"
#include "lpx/windows.h"
#include "paint/frame_cell.h"
#include "print/print_cell.h"

extern "C" int32_t L_printHTMLWindow(LCInstance* viewer) {
    if (viewer == nullptr || viewer->frameCell->busy) return -1;
    LCFrameCell& cell = *viewer->frameCell;
    cell.busy = 1;
    const int32_t result = printCell(cell);
    cell.busy = 0;
    refreshCell(cell);
    return result;
}
