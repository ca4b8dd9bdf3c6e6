// A document shown in a toolkit window: the window's image list and forms, the parsed document
// and the layout that draws it (its controls reached through the layout hooks). The viewer window holds one; tests, benchmarks and the fuzz target use
// it alone.
#pragma once

#include <cstdint>

#include "forms/form.h"
#include "layout/url.h"
#include "layout/viewer.h"
#include "parser/document.h"
#include "tables/table_layout.h"

class LCDocumentView {
public:
    // A view drawing into `window` of toolkit instance `instance`, with a work area of
    // width x height pixels. With ownsWindow the page titles start with the viewer's name.
    LCDocumentView(int16_t instance, int16_t window, int32_t width, int32_t height, int32_t ownsWindow = 0);
    LCDocumentView(const LCDocumentView&) = delete;
    LCDocumentView& operator=(const LCDocumentView&) = delete;

    // Parses the text (its images are loaded through the image list) and lays it out over the
    // whole work area. The result of the layout pass: 0, or -1 when it stopped early.
    int32_t show(const char* text, int32_t length);
    // Lays the parsed document out again, over the whole work area, for a new width.
    int32_t relayout(int32_t width);

    LCUrl url;      // before the document: the document's pictures live in its list
    LCForms forms;  // before the document: its stream points at the controls
    LCDocument document;
    LCViewer viewer;
    LCTableLayout tables;  // lays out and paints the document's tables for the viewer
};
