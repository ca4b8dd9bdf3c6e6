// The values a field takes when the text form does not name it. The compiler fills records
// with these before it applies the fields written out; the dumper writes exactly the fields
// whose value differs from them. Both describe what the text shows as a shape, so both get the
// same defaults from the same text.
#pragma once

#include <cstddef>

#include "model.h"

namespace lpxtext {

// What the text form shows of a menu entry.
struct EntryShape {
  bool title = false;       // written with the keyword "title"
  bool braces = false;      // followed by nested entries in braces
  int nested = 0;           // number of entries inside the braces, at any depth
  bool hasText = false;     // a quoted text is given
  std::size_t textLen = 0;  // its byte count including the NUL
};

// What the text form shows of a dialog object.
struct ObjectShape {
  int type = 0;
  int next = -1, head = -1, tail = -1;  // links from the nesting
  bool hasText = false;
  std::size_t textLen = 0;  // bytes including the NUL
  bool textAttrs = false;   // a text block field is written (colour icons)
  int rowPixels = 0;        // pixels per image row
  int rows = 0;             // image rows given
  bool bitAttrs = false;    // a bit block field is written (colour icons)
  bool bitmap = false;      // a bitmap line is given
  std::size_t palette = 0;  // palette entries given
  std::size_t pixels = 0;   // pixel bytes given
  bool data[3] = {false, false, false};
};

// Default header fields of a document (counts from its contents).
void HeaderDefaults(Rec& header, const Document& doc, int version, int charset);
void MenuHeaderDefaults(Rec& head, int titles, int entries);
void EntryDefaults(Rec& rec, const EntryShape& s);
void TreeHeaderDefaults(Rec& head, int objects);
// Object record and all its type blocks. The colour bit block's presence fields depend on the
// text and bit block fields written, so the shape says whether any were.
void ObjectDefaults(Object& o, const ObjectShape& s);
void StringDefaults(Rec& head, int id, std::size_t textLen);

}  // namespace lpxtext
