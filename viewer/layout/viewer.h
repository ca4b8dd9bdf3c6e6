// LCViewer: lays the output stream of one viewer window out into lines and draws them in the
// same pass, storing a snapshot of every line so that later paints replay only the lines they
// need without measuring again.
//
// Coordinates are document pixels (origin at the top left of the document, y down); the scroll
// offsets of the view are subtracted just before every toolkit call.
#pragma once

#include <cstdint>

#include "layout/context.h"
#include "layout/list.h"
#include "layout/pass_fonts.h"
#include "layout/records.h"
#include "layout/view_area.h"
#include "layout/view_colors.h"

class LCOutput;
class LCStyleSheet;
class LCViewer;

// A rectangle in document pixels.
struct LSBox {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// What a table reports when it is laid out at a position.
struct LSTablePlace {
    int32_t width = 0;
    // How far below y the text after the table goes on. On printed pages a table that breaks
    // across pages counts it on the page its last row is printed on, as if that page went on
    // from y (so it may even be negative).
    int32_t height = 0;
    int32_t align = 0;        // kAlignLeft, kAlignRight or 0
    int32_t endPosition = 0;  // stream position behind the table's content
};

// The parts of the viewer the layout hands tables and form controls to (their records are
// theirs). A null entry skips the command.
struct LSLayoutHooks {
    void* owner = nullptr;          // handed to the table entries
    void* controlsOwner = nullptr;  // handed to the control entries
    // Lays the table with that record number out at (x, y); 0, or -1 when it has no place.
    int32_t (*layoutTable)(void* owner, LCViewer& viewer, uint32_t table, int32_t x, int32_t y,
                           LSTablePlace* place) = nullptr;
    // Paints the table inside the block it was given.
    void (*paintTable)(void* owner, LCViewer& viewer, uint32_t table, const LSMarginBlock& block) = nullptr;
    // The stream position behind the table's content (-1 when unknown): a table without a
    // block is still skipped there.
    int32_t (*tableEnd)(void* owner, uint32_t table) = nullptr;
    // Measures a form control: its size and its ALIGN flags.
    int32_t (*measureControl)(void* owner, uint32_t control, int32_t* width, int32_t* height,
                              int32_t* align) = nullptr;
    // Moves a form control to a window position.
    void (*moveControl)(void* owner, uint32_t control, int32_t x, int32_t y) = nullptr;
    // Forgets the positions of all controls (at the start of a full pass).
    void (*resetControls)(void* owner) = nullptr;
};

// The pages of a printing pass, filled by the page printing (viewer/print) and used only while
// `printing` is set and both decorations are given: the text area on the page, the y below
// which no line may start on a page, the decorations around every page and the factors by
// which pictures are enlarged on the printer. A table taller than what is left of a page breaks
// between its rows: no row reaches below pageBottom, and the rows on a new page start at
// firstLineY (where the header lets a page's text begin).
struct LSPageLayout {
    void* owner = nullptr;
    int32_t textX = 0, textY = 0, textWidth = 0;
    int32_t lastLineY = 0;
    int32_t firstLineY = 0, pageBottom = 0;
    int32_t scaleX = 1, scaleY = 1;
    // Prints the header of a new page; returns the y where the page's first line starts.
    int32_t (*header)(void* owner, LCViewer& viewer) = nullptr;
    // Prints the footer of the page; with newPage the page is ended.
    void (*footer)(void* owner, LCViewer& viewer, bool newPage) = nullptr;
};

// A document coordinate as one of the 16-bit values of hot rectangles and toolkit calls.
inline int16_t clampShort(int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

inline constexpr int kWordChars = 256;  // characters of one word
inline constexpr int kAnchorLimit = 256;

// The viewer's modes while a table cell is measured: at its natural width (lines never wrap,
// the widest line and word are recorded) and at its final width (lines wrap). Nothing is drawn
// in either.
inline constexpr int32_t kMeasuringCell = 3;
inline constexpr int32_t kMeasuringWrapped = 1;

// What a table cell borrows from the viewer while its content is measured or painted: the
// layout state, the open anchor, the separator of the last word, the mode flags, where new
// margin blocks go and the read position. Given back when the cell is done.
struct LSBorrowedState {
    LCContext context;
    int32_t openAnchor = -1;  // index among the anchors, -1 for none
    uint8_t lastSeparator = 0;
    int32_t repainting = 0;
    bool replaying = false;
    int32_t measuring = 0;
    LCMarginStore* blockStore = nullptr;
    int32_t readPosition = 0;
};

class LCViewer {
public:
    // The viewer lays out `output` with the styles of `styles` and the colours of `colors`.
    LCViewer(LCOutput& output, const LCStyleSheet& styles, const LSViewColors& colors);
    LCViewer(const LCViewer&) = delete;
    LCViewer& operator=(const LCViewer&) = delete;

    // Full layout and drawing pass from the start of the stream: fills the line cache, the
    // margin blocks, the anchors and the document height. -1 when it stopped early (no memory,
    // or more than 4096 lines; what was laid out stays).
    int32_t layoutDocument();
    // Draws again the lines, floating pictures and tables that meet the update band.
    int32_t repaintFromCache();

    // Reads and measures the words of one line (measure pass), from the stream position of
    // the current position (a table cell sets it to the cell's content). Returns 0.
    int32_t fetchLine();
    // Aligns and draws the line just measured and moves on to the next one. Returns 0.
    int32_t drawLine();
    // Carries out the command at the read position (just behind its 27).
    void doCommand(bool draw);

    // The text edges at document y: floats on that side and the style's indent narrow them.
    int32_t leftEdgeAt(int32_t y) const;
    int32_t rightEdgeAt(int32_t y) const;
    // Offset from the line top of an inline object of that height placed by the TOP, BOTTOM
    // and MIDDLE flags; the measure pass also makes the line room for it.
    int32_t placeInline(int32_t height, int32_t alignFlags, bool draw);
    // Whether the band from window y to y + height meets the update band (edges included).
    bool isVisible(int32_t y, int32_t height) const;

    // Makes the style's font and colour the ones text is measured and drawn in. They reach the
    // toolkit only when it is asked about text or draws it, and only what it does not have:
    // most style commands change the paragraph alone, or a font for a few words whose widths
    // are known already, or stand in lines that are not drawn.
    void chooseFont(const LSTextStyle& style);
    // Chooses the font and sends it to the window at once, for callers that measure or draw
    // text with the toolkit themselves.
    void applyFont(const LSTextStyle& style);
    // Draws a word at document (x, y) unless a cell is measured or the band is not painted.
    void drawWord(int32_t x, int32_t y, int32_t height, const char* text);
    // Draws a bitmap record into a document rectangle (mode as L_Draw_Bitmap).
    void drawBitmap(c_bitmap* bitmap, const LSBox& box, int16_t mode);
    // Fills a document rectangle with a colour.
    void fillRect(const LSBox& box, int32_t colour);
    // A three-dimensional frame: raised has the light shade at the top and left.
    void drawFrame3D(const LSBox& box, bool raised, int32_t lineWidth);

    // Whether this pass prints pages (printing with both page decorations).
    bool paged() const { return printing && pages.header && pages.footer; }

    // Takes the state a table cell borrows (the open anchor is closed for the cell) and gives
    // it back.
    void borrowForCell(LSBorrowedState* saved);
    void giveBack(const LSBorrowedState& saved);

    // The anchors of the last full pass where it found them, in document order (links and
    // named places).
    const LCList<LSHotArea>& anchors() const { return anchors_; }
    // The margin blocks of the last full pass (entry 0 is the text area).
    int32_t blockCount() const { return blockCount_; }
    const LSMarginBlock& block(int32_t index) const { return blocks_[index]; }

    LSViewArea view;
    LCContext context;
    LCLineCache lines;
    LSLayoutHooks hooks;
    LSPageLayout pages;
    int32_t repainting = 0;  // set while lines are replayed
    int32_t printing = 0;    // set while pages are printed: every font is drawn in colour 1
    int32_t measuring = 0;   // kMeasuringCell or kMeasuringWrapped while a table cell is measured
    // While a table cell is laid out or painted: the store its new margin blocks go to (null:
    // the page's own 128).
    LCMarginStore* blockStore = nullptr;

private:
    // Reads a word with the rules of the measure pass into word (kWordChars + 2 bytes; null:
    // the word is only passed over); returns the character that ended it (0 at the end of the
    // stream) and its length.
    uint8_t readWord(char* word, int32_t* length);
    // The width of a word of `length` bytes in the font applied last (0 for an empty one).
    int32_t measureWord(const char* word, int32_t length);
    // Whether the command whose 27 was just read joins the text on both sides into one word
    // (a style change or an anchor), rather than being a place to break the line.
    bool gluedCommandAhead() const;
    // Ascent and descent of the font applied last, asked of the toolkit once per font. Where
    // the toolkit gives none, the font's whole text height counts as ascent, so words are then
    // placed by their tops.
    LSFontHeight fontHeight() { return fontHeightKnown_ ? fontHeight_ : askFontHeight(); }
    LSFontHeight askFontHeight();
    void addTabAdvance();
    // Draws the words of the measured line, which ends at x endX and stream position
    // endPosition.
    void drawWords(int32_t endX, int32_t endPosition);
    // Whether the line just measured (up to endPosition) holds nothing but text and style
    // changes, none of it shown, and no link is open: drawing it would draw nothing and change
    // nothing but the chosen font.
    bool lineHidden(int32_t endPosition);
    // The words of the line about to be drawn: its pieces, those parted only by a style change
    // counted as one. The read position is left where it was.
    int32_t wordsOfLine();

    // Commands.
    void styleCommand(uint32_t value, bool wholeStyle);
    void anchorCommand(const LSAnchor* anchor);
    void imageCommand(LSImage& image, bool draw);
    void figureCommand(LSFigure& figure, bool draw);
    void ruleCommand(const LSRule& rule);
    void clearCommand(const LSClear& clear, bool draw);
    void bulletCommand(LSBullet& bullet, bool draw);
    void tableCommand(uint32_t table, bool draw);
    void controlCommand(uint32_t control, bool draw);

    // A floating picture below the current line; side kMarginLeft or kMarginRight. Its block,
    // or null when 128 blocks are in use (the picture is drawn all the same).
    LSMarginBlock* placeFloat(c_bitmap* bitmap, int32_t width, int32_t height, int32_t hspace, int32_t vspace,
                    int32_t side, int32_t pictureDy);
    // A new margin block in the current margin list, or null when 128 are in use.
    LSMarginBlock* addBlock(int32_t side, int32_t x, int32_t y, int32_t width, int32_t height);
    LSMarginBlock* findTableBlock(uint32_t table) const;
    void growDocument(int32_t bottom);
    // Ends the page after the line just drawn and starts the next line below the new header.
    void nextPage();

    // The open anchor's rectangles at the start and the end of a line.
    void anchorLineStart();
    void anchorLineEnd();

    // Continues the background image down to the document height.
    void tileBackground();
    // Whether the page has a background image that was loaded (the placeholder is not tiled).
    bool backgroundTiled() const {
        return colors_.backgroundShown && colors_.backgroundPresent && colors_.backgroundBitmap;
    }

    LCOutput& output_;
    const LCStyleSheet& styles_;
    const LSViewColors& colors_;
    LCList<LSHotArea> anchors_{64, 64};
    int32_t openAnchor_ = -1;  // index in anchors_ of the link whose end has not come yet
    LSMarginBlock blocks_[kMarginBlocks];
    int32_t blockCount_ = 0;
    uint8_t lastSeparator_ = 0;  // the character that ended the last word drawn
    // The font applied last, its number among the fonts of this pass (-1 before the first
    // font of the pass: the toolkit may hold another one then) and what is known of it.
    void forgetFontHeights();
    // Forgets them and gives back the pass's table of fonts and widths.
    void endPass();
    struct PassEnd;
    LCPassFonts fonts_;
    LSFontKey font_;
    int32_t fontNumber_ = -1;
    LSFontKey otherFont_;  // the font chosen before font_ (-1: none)
    int32_t otherFontNumber_ = -1;
    bool fontHeightKnown_ = false;
    LSFontHeight fontHeight_;
    // Sends the chosen font (and for drawing its colour and the write mode for text) where
    // the toolkit does not have them: before every toolkit call that measures or draws text.
    void sendText(bool forDrawing);
    int16_t colour_ = 1;         // the colour chosen with font_
    bool wantTextMode_ = false;  // a font was chosen after the last fill or frame
    // The text settings last sent to the toolkit. Invalid from the start of a pass until they
    // are sent, and whenever something else may have changed them (a form control measures its
    // text in its own font).
    struct SentText {
        LSFontKey font;
        int16_t colour = -1;
        bool valid = false;
    };
    SentText sentText_;
    bool textWriteMode_ = false;  // the write mode for text (2) is set, not a fill's (1)
};
