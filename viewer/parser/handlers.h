// The element handlers, one file per family: text (skip, comment, phrase, font style), blocks
// (P, headings, ADDRESS, BLOCKQUOTE, NOTE, PRE, TITLE), lists, links and BASE, images and
// figures, rules, breaks, BODY and FONT, forms and their controls, and the table and frame
// elements.
#pragma once

#include <cstdint>

class LCParser;

// handlers_text.cpp
int32_t handleSkip(LCParser& p, int32_t element);
int32_t handleComment(LCParser& p, int32_t element);
int32_t handleRawText(LCParser& p, int32_t element);  // STYLE, SCRIPT: content skipped unread
int32_t handlePhrase(LCParser& p, int32_t element);
int32_t handlePhraseEnd(LCParser& p, int32_t element);
int32_t handleFontStyle(LCParser& p, int32_t element);
int32_t handleFontStyleEnd(LCParser& p, int32_t element);

// handlers_block.cpp
int32_t handleParagraph(LCParser& p, int32_t element);
int32_t handleBlock(LCParser& p, int32_t element);  // ADDRESS, BQ, BLOCKQUOTE, NOTE
int32_t handleBlockEnd(LCParser& p, int32_t element);
int32_t handleHeading(LCParser& p, int32_t element);
int32_t handleHeadingEnd(LCParser& p, int32_t element);
int32_t handlePre(LCParser& p, int32_t element);
int32_t handlePreEnd(LCParser& p, int32_t element);
int32_t handleTitle(LCParser& p, int32_t element);

// handlers_list.cpp
int32_t handleOrderedList(LCParser& p, int32_t element);
int32_t handleUnorderedList(LCParser& p, int32_t element);  // UL, MENU
int32_t handleDefinitionList(LCParser& p, int32_t element);
int32_t handleListEnd(LCParser& p, int32_t element);
int32_t handleListItem(LCParser& p, int32_t element);
int32_t handleDefinitionItem(LCParser& p, int32_t element);  // DT, DD
int32_t handleItemEnd(LCParser& p, int32_t element);

// handlers_link.cpp
int32_t handleAnchor(LCParser& p, int32_t element);
int32_t handleAnchorEnd(LCParser& p, int32_t element);
int32_t handleBase(LCParser& p, int32_t element);

// handlers_image.cpp
int32_t handleImage(LCParser& p, int32_t element);
int32_t handleFigure(LCParser& p, int32_t element);
int32_t handleFigureEnd(LCParser& p, int32_t element);

// handlers_page.cpp
int32_t handleBody(LCParser& p, int32_t element);
int32_t handleFont(LCParser& p, int32_t element);
int32_t handleFontEnd(LCParser& p, int32_t element);
int32_t handleLineBreak(LCParser& p, int32_t element);
int32_t handleRule(LCParser& p, int32_t element);

// handlers_form.cpp: FORM and its controls (the content of TEXTAREA and SELECT, OPTION
// included, is read by their start handlers)
int32_t handleForm(LCParser& p, int32_t element);
int32_t handleFormEnd(LCParser& p, int32_t element);
int32_t handleInput(LCParser& p, int32_t element);
int32_t handleTextArea(LCParser& p, int32_t element);
int32_t handleSelect(LCParser& p, int32_t element);

// handlers_table.cpp: TABLE and its parts
int32_t handleTable(LCParser& p, int32_t element);
int32_t handleTableEnd(LCParser& p, int32_t element);
int32_t handleTablePart(LCParser& p, int32_t element);  // CAPTION ... TR
int32_t handleTablePartEnd(LCParser& p, int32_t element);
// Closes every table still open at the end of the input, innermost first.
void closeOpenTables(LCParser& p);

