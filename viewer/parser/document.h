// The document of one viewer window: its HTML input, output stream, style sheet, colours, page
// facts and the parser that connects them. A viewer window holds one; tests, benchmarks and the
// fuzz target use it alone.
#pragma once

#include <cstdint>

#include "layout/output.h"
#include "layout/style_sheet.h"
#include "layout/view_colors.h"
#include "parser/input.h"
#include "parser/parser.h"
#include "tables/table_model.h"

// How a document is tied to its window and image loader.
struct LSDocumentPlace {
    int16_t instance = 0;    // toolkit instance (user colours)
    int16_t window = 0;      // toolkit window (its name becomes the title)
    int32_t ownsWindow = 0;  // the title then starts with the viewer's name
    LFLoadImage loadImage = nullptr;
    void* imageOwner = nullptr;
    // Called at every document start (the window's images are emptied there).
    void (*onDocumentStart)(void* owner) = nullptr;
    void* documentOwner = nullptr;
    LCForms* forms = nullptr;  // the window's forms (none: form elements are dropped)
};

class LCDocument {
public:
    explicit LCDocument(const LSDocumentPlace& place = {});
    LCDocument(const LCDocument&) = delete;
    LCDocument& operator=(const LCDocument&) = delete;

    // Loads the text (loadBuffer) and parses it; -1 when it cannot be loaded.
    int32_t parseBuffer(const char* text, int32_t length);
    // Loads the file (loadFile) and parses it; -1 when it cannot be loaded.
    int32_t parseFile(const char* name);

    LCInput input;
    LCOutput output;
    LCStyleSheet styles;
    LSViewColors view;
    LSPageInfo page;
    int32_t showImages = 1;
    LCTables tables;
    LCParser parser;
};
