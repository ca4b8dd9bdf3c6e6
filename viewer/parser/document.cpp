/*
 * Ties the parts of one document together: the parser gets pointers to the document's own input,
 * output, styles and tables, and the window's callbacks from the place. Each parse call loads the
 * input first and runs the parser only when that succeeded.
 */
#include "parser/document.h"

namespace {

LSParseEnv environment(LCDocument& d, const LSDocumentPlace& place) {
    LSParseEnv env;
    env.input = &d.input;
    env.output = &d.output;
    env.styles = &d.styles;
    env.view = &d.view;
    env.page = &d.page;
    env.tables = &d.tables;
    env.forms = place.forms;
    env.showImages = &d.showImages;
    env.ownsWindow = place.ownsWindow;
    env.instance = place.instance;
    env.window = place.window;
    env.loadImage = place.loadImage;
    env.imageOwner = place.imageOwner;
    env.onDocumentStart = place.onDocumentStart;
    env.documentOwner = place.documentOwner;
    return env;
}

}  // namespace

// The environment holds addresses inside this object, so the document must not move.
LCDocument::LCDocument(const LSDocumentPlace& place) : parser(environment(*this, place)) {}

int32_t LCDocument::parseBuffer(const char* text, int32_t length) {
    if (input.loadBuffer(text, length) != 0) return -1;
    return parser.parse();
}

int32_t LCDocument::parseFile(const char* name) {
    if (input.loadFile(name) != 0) return -1;
    return parser.parse();
}
