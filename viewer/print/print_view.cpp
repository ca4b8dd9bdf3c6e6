/*
 * Lends the viewer to a print job and gives it back to the screen. printView points the view at
 * the print window and starts the job; the callback printPages sizes the view to the page and runs
 * an LCPagePrinter over it. The job's data travels through the print window's user word and lives
 * on printView's stack, so it is valid only until the old word is put back.
 */
#include "print/print_view.h"

#include "layout/viewer.h"
#include "lpx/instance.h"
#include "lpx/mouse.h"
#include "lpx/printing.h"
#include "print/page_printer.h"

namespace {

// What the page callback finds through the print window's user word.
struct LSPrintJobSource {
    LCViewer* viewer;
    const std::string* title;
    const std::string* url;
};

// The toolkit's page callback: lays the document out on the page of the print window.
int16_t printPages(int16_t window, LpxRect* page, int32_t, int32_t) {
    const LpxWindow* w = L_get_wind_ptr(window);
    auto* source = w ? reinterpret_cast<LSPrintJobSource*>(w->user) : nullptr;
    if (source == nullptr || page == nullptr) return 0;
    LSViewArea& view = source->viewer->view;
    view.workWidth = page->x2 - page->x1;
    view.workHeight = page->y2 - page->y1;
    view.updateAll();
    view.scrollX = 0;
    view.scrollY = 0;
    // Being local, the printer clears the viewer's page layout on return, before the screen layout
    // runs again.
    LCPagePrinter printer(*source->viewer, *source->title, *source->url);
    printer.printSetup();
    return 1;
}

}  // namespace

std::string printJobName(const std::string& title) {
    std::string name = std::string(kPrintJobPrefix) + " - " + (title.empty() ? "(Titel)" : title);
    // Prefix and separator take 19 characters, which leaves 108 for the title.
    if (name.size() > kPrintJobNameLength) name.resize(kPrintJobNameLength);
    return name;
}

int32_t printView(LCViewer& viewer, const std::string& title, const std::string& url) {
    const int16_t mouse = L_Get_Mouse();
    L_Set_Mouse(LPX_MOUSE_BUSY);
    // A full copy, because the callback overwrites the work size and scroll position as well as
    // the window.
    const LSViewArea screen = viewer.view;
    const int16_t instance = screen.instance;
    const LpxInstance* record = Li_get_global_variables(instance);
    LpxWindow* printWindow = record ? L_get_wind_ptr(record->printWindow) : nullptr;
    if (printWindow != nullptr) {
        viewer.printing = 1;
        viewer.view.window = record->printWindow;
        LSPrintJobSource source{&viewer, &title, &url};
        const intptr_t userBefore = printWindow->user;
        printWindow->user = reinterpret_cast<intptr_t>(&source);
        const std::string name = printJobName(title);
        const LpxPrintJob job{name.c_str(), nullptr, 12};
        Li_Start_Printing(instance, &job, printPages);
        printWindow->user = userBefore;
    }
    viewer.view = screen;
    viewer.printing = 0;
    L_Set_Mouse(mouse);
    // Needs the screen view and the cleared printing flag from above; it also runs when there was
    // no print window.
    viewer.layoutDocument();
    return 0;
}
