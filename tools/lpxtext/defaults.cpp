/*
 * Fills records with the values implied by the document contents or by a shape. Each function
 * first assigns a fresh zeroed Rec, which also sets the layout that set() needs to look up names,
 * and then stores the nonzero defaults. Fields not set here therefore default to 0, and earlier
 * contents of the record are lost.
 */
#include "defaults.h"

#include <cstring>

namespace lpxtext {

void HeaderDefaults(Rec& h, const Document& doc, int version, int charset) {
  h = Rec(kFileHeader);
  // Four bytes: the three letters and the literal's NUL.
  std::memcpy(h.bytes.data(), "LPX", 4);
  h.set("version", version);
  h.set("charset", charset);
  h.set("menus", doc.menus.size());
  h.set("dialogs", doc.dialogs.size());
  h.set("windows", doc.windows.size());
  std::size_t records = 0, stringBytes = 0;
  for (const Dialog& t : doc.dialogs)
    for (const Object& o : t.objects)
      for (int k = 0; k < 3; ++k) records += HasData(o, k);
  // Adds up text bytes only, not the 4-byte heads. Each len must already be set when this runs.
  for (const String& s : doc.strings) stringBytes += s.head.get("len");
  h.set("datarecs", records);
  h.set("stringbytes", stringBytes);
}

void MenuHeaderDefaults(Rec& head, int titles, int entries) {
  head = Rec(kMenuHeader);
  head.set("titles", titles);
  head.set("entries", entries);
}

void EntryDefaults(Rec& rec, const EntryShape& s) {
  rec = Rec(kMenuEntry);
  // A title wins over braces: a title with nested entries gets 0x0001, not 0x0010.
  rec.set("flags", s.title ? 0x0001 : s.braces ? 0x0010 : 0);
  rec.set("count", s.nested);
  rec.set("len", s.hasText ? s.textLen : 0);
}

void TreeHeaderDefaults(Rec& head, int objects) {
  head = Rec(kTreeHeader);
  head.set("count", objects);
}

// Fills every block whatever the type, so any field lookup finds a layout. Links of -1 are stored
// as 0xFFFF in their 16-bit fields.
void ObjectDefaults(Object& o, const ObjectShape& s) {
  o.rec = Rec(kObject);
  o.rec.set("type", s.type);
  o.rec.set("next", s.next);
  o.rec.set("head", s.head);
  o.rec.set("tail", s.tail);
  static constexpr std::string_view refs[3] = {"ref1", "ref2", "ref3"};
  for (int k = 0; k < 3; ++k) {
    // The value 1 only marks the data record as present.
    o.rec.set(refs[k], s.data[k] ? 1 : 0);
    o.data[k] = Rec(kDataRecord);
  }

  o.text.rec = Rec(kTextBlock);
  o.text.rec.set("len", s.hasText ? s.textLen : 0);

  o.bit.rec = Rec(kBitBlock);
  // One bit per pixel: 32 pixels make 4 bytes per row. The icon block below keeps its width in
  // pixels.
  o.bit.rec.set("wbytes", s.rowPixels / 8);
  o.bit.rec.set("rows", s.rows);

  o.icon.rec = Rec(kIconBlock);
  o.icon.rec.set("iw", s.rowPixels);
  o.icon.rec.set("ih", s.rows);

  o.list = Rec(kListBlock);
  o.style = Rec(kUserDrawStyle);

  o.cbit = Rec(kColourBitBlock);
  o.cbit.set("c0", s.bitmap ? 1 : 0);
  o.cbit.set("c4", s.rows > 0 || s.bitAttrs ? 1 : 0);
  o.cbit.set("c8", s.hasText || s.textAttrs ? 1 : 0);

  o.bitmap.rec = Rec(kBitmap);
  o.bitmap.rec.set("planes", 1);
  o.bitmap.rec.set("format", 1);
  o.bitmap.rec.set("transparent", 0xFFFF);
  o.bitmap.rec.set("palcount", s.palette);
  o.bitmap.rec.set("size", s.pixels);
}

void StringDefaults(Rec& head, int id, std::size_t textLen) {
  head = Rec(kStringHead);
  head.set("id", id);
  head.set("len", textLen);
}

}  // namespace lpxtext
