// The contents of a .LPX file as plain values: every fixed record as its file bytes, with the
// variable parts (texts, images, palettes, children) beside it. ReadLpx and WriteLpx convert
// between this and the file; ParseText and WriteText between this and the text form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout.h"

namespace lpxtext {

// A text as stored: exactly `len` bytes (usually the characters and a NUL).
using Bytes = std::vector<std::uint8_t>;

struct MenuEntry {
  Rec rec{kMenuEntry};
  Bytes text;  // the bytes that follow the record (none when len < 2)
};

struct Menu {
  Rec head{kMenuHeader};
  std::vector<MenuEntry> entries;  // titles and entries, in file order
};

struct TextBlock {
  Rec rec{kTextBlock};
  Bytes text;  // `len` bytes
};

struct BitBlock {
  Rec rec{kBitBlock};
  Bytes image;  // (wbytes & 0x1FFF) * rows bytes, rows top first
};

struct IconBlock {
  Rec rec{kIconBlock};
  Bytes mask, image;  // (iw / 8) * ih bytes each
};

struct Bitmap {
  Rec rec{kBitmap};
  Bytes palette;  // palcount * 4 bytes
  Bytes pixels;   // `size` bytes
};

// A dialog object with every part it may carry; which parts are in the file follows from its
// type (BlockOf) and, for a colour icon, from the presence fields of its colour bit block.
struct Object {
  Rec rec{kObject};
  TextBlock text;
  BitBlock bit;
  IconBlock icon;
  Rec list{kListBlock};
  Rec style{kUserDrawStyle};
  Rec cbit{kColourBitBlock};
  Bitmap bitmap;
  Rec data[3] = {Rec(kDataRecord), Rec(kDataRecord), Rec(kDataRecord)};

  int type() const { return rec.sget("type"); }
};

struct Dialog {
  Rec head{kTreeHeader};
  std::vector<Object> objects;
};

struct String {
  Rec head{kStringHead};
  Bytes text;  // `len` bytes
};

struct Document {
  Rec header{kFileHeader};
  std::vector<Menu> menus;
  std::vector<Dialog> dialogs;
  std::vector<Rec> windows;
  std::vector<String> strings;  // present in the file only when stringbytes is not 0
  Bytes trailer;                // bytes after the last section (ignored by the loader)
};

// Which parts of an object the file holds, from its type and presence fields.
bool HasTextBlock(const Object& o);
bool HasBitBlock(const Object& o);
bool HasIconBlock(const Object& o);
bool HasListBlock(const Object& o);
bool HasStyle(const Object& o);
bool HasColourBitBlock(const Object& o);
bool HasBitmap(const Object& o);
bool HasData(const Object& o, int k);

// Image sizes a block announces.
std::size_t BitImageBytes(const Rec& bitBlock);
std::size_t IconImageBytes(const Rec& iconBlock);

// The bytes of a file in memory, or a message that says where it went wrong.
struct ReadResult {
  bool ok = false;
  std::string error;
  Document doc;
};
// Reads a whole .LPX file image strictly: wrong magic, a version outside 5 ... 8 and any
// truncation are errors (with the offset).
ReadResult ReadLpx(const Bytes& file);
// The file image of a document.
Bytes WriteLpx(const Document& doc);

}  // namespace lpxtext
