/*
 * Ties a parsed document to the layout that draws it. Construction hands the image list and forms
 * to the document, then connects the viewer to the document's output, the table layout and the
 * control callbacks. After that, show() parses and goes on to relayout(), which runs the layout
 * pass.
 */
#include "layout/document_view.h"

namespace {

// The place holds the addresses of url and forms, so both must outlive its use.
LSDocumentPlace placeOf(LCUrl& url, LCForms& forms, int16_t instance, int16_t window, int32_t ownsWindow) {
    LSDocumentPlace place;
    place.instance = instance;
    place.window = window;
    place.ownsWindow = ownsWindow;
    place.loadImage = LCUrl::loadPicture;
    place.imageOwner = &url;
    place.onDocumentStart = LCUrl::documentStart;
    place.documentOwner = &url;
    place.forms = &forms;
    return place;
}

int32_t measureControl(void* owner, uint32_t control, int32_t* width, int32_t* height, int32_t* align) {
    auto* view = static_cast<LCDocumentView*>(owner);
    return view->forms.measure(view->document.output, control, width, height, align);
}

void moveControl(void* owner, uint32_t control, int32_t x, int32_t y) {
    auto* view = static_cast<LCDocumentView*>(owner);
    view->forms.move(view->document.output, control, x, y);
}

}  // namespace

LCDocumentView::LCDocumentView(int16_t instance, int16_t window, int32_t width, int32_t height,
                               int32_t ownsWindow)
    : url(instance), document(placeOf(url, forms, instance, window, ownsWindow)),
      viewer(document.output, document.styles, document.view),
      tables(document.tables, document.output, document.styles) {
    tables.install(viewer);
    viewer.view.instance = instance;
    viewer.view.window = window;
    viewer.view.workWidth = width;
    viewer.view.workHeight = height;
    forms.instance = instance;
    forms.window = window;
    // The callbacks cast this pointer back to the view, so it must be the LCDocumentView itself.
    viewer.hooks.controlsOwner = this;
    viewer.hooks.measureControl = measureControl;
    viewer.hooks.moveControl = moveControl;
}

int32_t LCDocumentView::show(const char* text, int32_t length) {
    // A failed parse returns before any layout, so -1 can come from either step.
    if (document.parseBuffer(text, length) != 0) return -1;
    return relayout(viewer.view.workWidth);
}

int32_t LCDocumentView::relayout(int32_t width) {
    // Set before the pass, as layoutDocument() takes no width; workHeight stays as it was.
    viewer.view.workWidth = width;
    viewer.view.updateAll();
    return viewer.layoutDocument();
}
