#include "layout/document_view.h"

namespace {

LSDocumentPlace placeOf(LCUrl& url, int16_t instance, int16_t window, int32_t ownsWindow) {
    LSDocumentPlace place;
    place.instance = instance;
    place.window = window;
    place.ownsWindow = ownsWindow;
    place.loadImage = LCUrl::loadPicture;
    place.imageOwner = &url;
    place.onDocumentStart = LCUrl::documentStart;
    place.documentOwner = &url;
    return place;
}

}  // namespace

LCDocumentView::LCDocumentView(int16_t instance, int16_t window, int32_t width, int32_t height,
                               int32_t ownsWindow)
    : url(instance), document(placeOf(url, instance, window, ownsWindow)),
      viewer(document.output, document.styles, document.view),
      tables(document.tables, document.output, document.styles) {
    tables.install(viewer);
    viewer.view.instance = instance;
    viewer.view.window = window;
    viewer.view.workWidth = width;
    viewer.view.workHeight = height;
}

int32_t LCDocumentView::show(const char* text, int32_t length) {
    if (document.parseBuffer(text, length) != 0) return -1;
    return relayout(viewer.view.workWidth);
}

int32_t LCDocumentView::relayout(int32_t width) {
    viewer.view.workWidth = width;
    viewer.view.updateAll();
    return viewer.layoutDocument();
}
