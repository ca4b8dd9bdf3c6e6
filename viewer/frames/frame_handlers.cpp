/*
 * Builds the tree of frames while a page is parsed. The parser holds a stack of open frame sets: a
 * FRAMESET pushes one and makes its frames at once, its end tag pops it, and each FRAME or inner
 * FRAMESET in between takes the next frame of the innermost set. Tags that find no frame to fill
 * are refused with -1.
 */
#include "frames/frame_handlers.h"

#include <strings.h>

#include "frames/frame_set.h"
#include "paint/frame_cell.h"
#include "parser/elements.h"
#include "parser/input.h"
#include "parser/parser.h"

namespace {

LCFrameSet* innermostFrameSet(const LCParser& p) {
    return p.frameSetDepth > 0 ? p.frameSets[p.frameSetDepth - 1] : nullptr;
}

}  // namespace

int32_t handleFrameSet(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LCFrameCell* cell = p.frameCell;
    if (cell == nullptr || p.frameSetDepth >= kFrameSetDepth) return -1;
    LCFrameSet* set = nullptr;
    if (cell->isFrameSet) {
        // A frame set inside an open one divides that set's next frame.
        LCFrameSet* outer = innermostFrameSet(p);
        LCFrameCell* frame = outer ? outer->nextFrame() : nullptr;
        if (frame == nullptr) return -1;
        set = newFrameSet(*frame);
    } else {
        set = newFrameSet(*cell);
    }
    if (set == nullptr) return -1;
    p.frameSets[p.frameSetDepth++] = set;
    // Both lists must be parsed before layout() is called, since it works from the set's rows and
    // columns.
    set->rowCount = parseLengthList(p.attrValue("ROWS"), set->rows);
    set->columnCount = parseLengthList(p.attrValue("COLS"), set->columns);
    LSFrameRect rects[kFramesPerSet];
    const int32_t count = set->layout(rects);
    for (int32_t i = 0; i < count; ++i) {
        // A frame that can't be added ends the loop; the set stays open with the frames made so
        // far.
        if (set->addFrame(rects[i]) != 0) break;
    }
    return 0;
}

int32_t handleFrameSetEnd(LCParser& p, int32_t element) {
    p.consumeTag(element);
    // Only the stack entry is cleared; the set itself is not deleted here. A stray end tag with no
    // set open changes nothing.
    if (p.frameSetDepth > 0) p.frameSets[--p.frameSetDepth] = nullptr;
    return 0;
}

int32_t handleFrame(LCParser& p, int32_t element) {
    p.readAttributes(element);
    LCFrameSet* set = innermostFrameSet(p);
    // Frames are handed out in document order, whatever their NAME.
    LCFrameCell* frame = set ? set->nextFrame() : nullptr;
    if (frame == nullptr) return -1;
    const LCAttributes& a = p.attributes;
    // The frame loads its SRC once the whole page is parsed.
    a.getAttrString("SRC", frame->currentUrl, kUrlSize);
    a.getAttrString("NAME", frame->frameName, kUrlSize);
    const int32_t marginWidth = p.attrInt("MARGINWIDTH"), marginHeight = p.attrInt("MARGINHEIGHT");
    // A negative number leaves the frame's margin as it was, while 0 is accepted.
    if (marginWidth >= 0) frame->marginWidth = marginWidth;
    if (marginHeight >= 0) frame->marginHeight = marginHeight;
    a.hasAttr("NORESIZE", &frame->noResize);
    frame->scrollBars = parseYesNo(p.attrValue("SCROLLING"));
    return 0;
}

int32_t handleNoFrames(LCParser& p, int32_t element) {
    p.consumeTag(element);
    // A negative element has no content to drop, so only its tag is consumed.
    if (element < 0) return 0;
    const char* name = kElements[elementRow(element)].name;
    LCInput& in = *p.env.input;
    // The content is read as raw characters, so tags inside it never reach their handlers and make
    // no frames or forms. A zero byte marks the end of the input.
    for (uint8_t c = in.nextChar(); c != 0; c = in.nextChar()) {
        if (c != '<') continue;
        char tag[32];
        in.readTagName(tag, sizeof tag);
        // The whole name must match, ignoring case, so a NOFRAMES element is not closed by the end
        // tag of NOFRAME.
        if (tag[0] == '/' && strcasecmp(tag + 1, name) == 0) {
            in.skipTag();
            return 0;
        }
    }
    return 0;
}
