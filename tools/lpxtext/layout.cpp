// The field tables of every record of a .LPX file. Fields that the toolkit keeps as read or
// fills at run time carry a letter for their record and their byte offset (h4, o32, ...); the
// ones a person sets by hand have plain names.
#include "layout.h"

#include <array>

namespace lpxtext {
namespace {

// Names for single bits of an object's flags field. Bits without an entry, such as 0x0020, have to
// appear as hex in the text form.
constexpr FlagName kObjectFlags[] = {
    {"selected", 0x0001}, {"disabled", 0x0002}, {"hidden", 0x0004}, {"exit", 0x0008},
    {"nobutton", 0x0010}, {"default", 0x0040}, {"cancel", 0x0200},  {"multi", 0x0400},
};
constexpr FlagName kTextFlags[] = {
    {"small", 0x0001},  {"right", 0x0002},   {"center", 0x0004},  {"multiline", 0x0010},
    {"hscroll", 0x0020}, {"vscroll", 0x0040}, {"readonly", 0x0080},
};
// The bits 0x0001 and 0x0010 are also the ones EntryDefaults sets, so a change here must be
// matched there.
constexpr FlagName kEntryFlags[] = {
    {"title", 0x0001}, {"disabled", 0x0002}, {"checked", 0x0004},
    {"separator", 0x0008}, {"submenu", 0x0010},
};
constexpr FlagName kTreeFlags[] = {{"inwindow", 0x0004}};
constexpr FlagName kWindowKind[] = {
    {"titlebar", 0x0001}, {"sysmenu", 0x0002}, {"maxbutton", 0x0004}, {"sizeborder", 0x0010},
    {"vslider", 0x0020},  {"hslider", 0x0040}, {"minbutton", 0x0080}, {"dlgborder", 0x1000},
};
constexpr FlagName kWindowMode[] = {{"workarea", 0x0002}, {"worksize", 0x0004}, {"desktop", 0x0020}};
constexpr FlagName kWindowState[] = {
    {"fitdialog", 0x0001}, {"wholeextent", 0x0020}, {"dialogclicks", 0x0040}, {"hidden", 0x0080},
};
constexpr FlagName kUserDrawStyleFlags[] = {{"vscroll", 0x0020}, {"hscroll", 0x0040}};

// These helpers fix the width and format of a field, leaving name and offset to the tables.
// Offsets are narrowed to 8 bits, so a record must stay below 256 bytes; the largest here has 76.
constexpr Field I16(std::string_view n, int off) {
  return {n, static_cast<std::uint8_t>(off), 2, Format::Int};
}
constexpr Field I32(std::string_view n, int off) {
  return {n, static_cast<std::uint8_t>(off), 4, Format::Int};
}
constexpr Field H32(std::string_view n, int off) {
  return {n, static_cast<std::uint8_t>(off), 4, Format::Hex};
}
// The span only refers to the flag array, which must therefore have static lifetime, as the ones
// above do.
constexpr Field F16(std::string_view n, int off, std::span<const FlagName> f) {
  return {n, static_cast<std::uint8_t>(off), 2, Format::Flags, f};
}
constexpr Field Raw(std::string_view n, int off, int size) {
  return {n, static_cast<std::uint8_t>(off), static_cast<std::uint8_t>(size), Format::Raw};
}

// In this and the following tables each field starts where the one before it ends, and the last
// ends at the record size: f58 at 58 with 8 bytes gives 66. Some 32-bit fields start at offsets
// not divisible by 4, such as f10, so a record cannot simply be overlaid with an ordinary struct.
constexpr Field kFileHeaderFields[] = {
    Raw("magic", 0, 4),    I16("version", 4), I16("charset", 6),  I16("f8", 8),
    H32("f10", 10),        I32("menus", 14),  H32("f18", 18),     H32("f22", 22),
    I32("windows", 26),    H32("f30", 30),    H32("f34", 34),     I32("dialogs", 38),
    H32("f42", 42),        I32("datarecs", 46), H32("f50", 50),   I32("stringbytes", 54),
    Raw("f58", 58, 8),
};
constexpr Field kMenuHeaderFields[] = {
    I16("m0", 0), I16("titles", 2), I16("entries", 4), I16("id", 6),
    I16("m8", 8), H32("m10", 10),   H32("m14", 14),
};
constexpr Field kMenuEntryFields[] = {
    H32("e0", 0),  F16("flags", 4, kEntryFlags), I16("count", 6), I16("len", 8),
    I16("e10", 10), I16("e12", 12),              H32("e14", 14),
};
// The Raw fields cover stretches that are carried as plain bytes: h4 spans 4 to 15, h32 spans 32
// to 63 and h70 spans 70 to 75.
constexpr Field kTreeHeaderFields[] = {
    I16("h0", 0),   I16("count", 2),  Raw("h4", 4, 12), F16("treeflags", 16, kTreeFlags),
    I16("h18", 18), H32("h20", 20),   H32("h24", 24),   H32("h28", 28),
    Raw("h32", 32, 32), I16("cellw", 64), I16("cellh", 66), I16("h68", 68),
    Raw("h70", 70, 6),
};
// Code looks these names up as strings, for instance ref1 to ref3 in ObjectDefaults, so renaming a
// field compiles but breaks the lookup at run time. next, head and tail can be -1 and need sget;
// get would return 65535.
constexpr Field kObjectFields[] = {
    I16("type", 0),  F16("flags", 2, kObjectFlags), I16("x", 4),   I16("y", 6),
    I16("w", 8),     I16("h", 10),   I16("o12", 12), H32("ref1", 14), H32("ref2", 18),
    H32("ref3", 22), I16("o26", 26), I16("id", 28),  I16("o30", 30),  H32("o32", 32),
    I16("next", 36), I16("head", 38), I16("tail", 40), H32("o42", 42),
};
constexpr Field kTextBlockFields[] = {
    F16("tflags", 0, kTextFlags), I16("len", 2), H32("t4", 4),
    I16("maxlen", 8),             I16("t10", 10), H32("t12", 12),
};
constexpr Field kBitBlockFields[] = {
    H32("b0", 0), I16("wbytes", 4), I16("rows", 6), I16("bx", 8), I16("by", 10), I16("color", 12),
};
constexpr Field kIconBlockFields[] = {
    H32("i0", 0),   H32("i4", 4),   H32("i8", 8),   I16("i12", 12), I16("i14", 14),
    I16("i16", 16), I16("ix", 18),  I16("iy", 20),  I16("iw", 22),  I16("ih", 24),
    I16("i26", 26), I16("i28", 28), I16("i30", 30), I16("i32", 32),
};
constexpr Field kListBlockFields[] = {
    H32("l0", 0),       I16("lvalue", 4), I16("lcap", 6), I16("lcount", 8), H32("l10", 10),
    I16("lsel", 14),    I16("l16", 16),   Raw("l18", 18, 12),
};
constexpr Field kUserDrawStyleFields[] = {F16("style", 0, kUserDrawStyleFlags)};
// c0, c4 and c8 are set to 1 or 0 by ObjectDefaults to tell whether the bitmap, the bit block and
// the text block are there.
constexpr Field kColourBitBlockFields[] = {
    H32("c0", 0), H32("c4", 4), H32("c8", 8), I32("place", 12),
};
constexpr Field kBitmapFields[] = {
    H32("p0", 0),         I16("width", 4),    I16("height", 6),  I16("colors", 8),
    I16("planes", 10),    I16("bits", 12),    I16("src_x", 14),  I16("src_y", 16),
    I16("src_w", 18),     I16("src_h", 20),   I16("dst_x", 22),  I16("dst_y", 24),
    I16("dst_w", 26),     I16("dst_h", 28),   I16("format", 30), I32("size", 32),
    I16("transparent", 36), I16("palcount", 38), H32("p40", 40),
};
// The type here is separate from the object's type: names need to be unique only within one table.
constexpr Field kDataRecordFields[] = {
    H32("var", 0),     I16("type", 4),   I16("mode", 6),   I32("value", 8),
    I32("value2", 12), H32("d16", 16),   H32("d20", 20),   H32("d24", 24),
};
constexpr Field kWindowDescFields[] = {
    I16("x", 0),      I16("y", 2),      I16("w", 4),      I16("h", 6),
    F16("mode", 8, kWindowMode),        I16("dx", 10),    I16("dy", 12),
    I16("w14", 14),   F16("kind", 16, kWindowKind),       F16("state", 18, kWindowState),
    H32("w20", 20),   H32("w24", 24),   H32("w28", 28),   H32("w32", 32),
    H32("w36", 36),   H32("w40", 40),   H32("w44", 44),   I16("w48", 48),
    Raw("w50", 50, 6),
};
constexpr Field kStringHeadFields[] = {I16("id", 0), I16("len", 2)};

}  // namespace

// The size must equal the end of the last field, because Rec allocates exactly that many bytes and
// get and set index them without a range check. The header's extern declarations give these
// constants external linkage; without them a const at namespace scope would be local to this
// source. Their initialisers are constant expressions, so they are ready before any global that
// builds a Rec at startup.
const Layout kFileHeader{"file header", 66, kFileHeaderFields};
const Layout kMenuHeader{"menu", 18, kMenuHeaderFields};
const Layout kMenuEntry{"menu entry", 18, kMenuEntryFields};
const Layout kTreeHeader{"dialog", 76, kTreeHeaderFields};
const Layout kObject{"object", 46, kObjectFields};
const Layout kTextBlock{"text block", 16, kTextBlockFields};
const Layout kBitBlock{"bit block", 14, kBitBlockFields};
const Layout kIconBlock{"icon block", 34, kIconBlockFields};
const Layout kListBlock{"list block", 30, kListBlockFields};
const Layout kUserDrawStyle{"user-draw style", 2, kUserDrawStyleFields};
const Layout kColourBitBlock{"colour bit block", 16, kColourBitBlockFields};
const Layout kBitmap{"bitmap", 44, kBitmapFields};
const Layout kDataRecord{"data record", 28, kDataRecordFields};
const Layout kWindowDesc{"window", 56, kWindowDescFields};
const Layout kStringHead{"string", 4, kStringHeadFields};

std::span<const Layout* const> AllLayouts() {
  // A new layout needs an entry here and a higher count; a count above the number of entries would
  // leave null pointers at the end. The array is static because the returned span refers to it.
  static const std::array<const Layout*, 15> all = {
      &kFileHeader, &kMenuHeader,     &kMenuEntry,      &kTreeHeader, &kObject,
      &kTextBlock,  &kBitBlock,       &kIconBlock,      &kListBlock,  &kUserDrawStyle,
      &kColourBitBlock, &kBitmap,     &kDataRecord,     &kWindowDesc, &kStringHead,
  };
  return all;
}

// Linear search for an exact, case-sensitive match. The pointer leads into the static tables, so
// it stays valid after the Rec is gone.
const Field* Layout::find(std::string_view name) const {
  for (const Field& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

// Builds the number from the high byte down: bytes 01 2C give 1 * 256 + 44 = 300. Nothing is
// sign-extended, so a 16-bit -1 comes back as 65535.
std::uint32_t Rec::get(const Field& f) const {
  std::uint32_t v = 0;
  for (int i = 0; i < f.size && i < 4; ++i) v = (v << 8) | bytes[f.offset + i];
  return v;
}

// The name must belong to this record's layout, since the result of find is dereferenced directly.
// For names taken from input, call find first and test for null.
std::uint32_t Rec::get(std::string_view name) const { return get(*layout->find(name)); }

std::int32_t Rec::sget(std::string_view name) const {
  const Field& f = *layout->find(name);
  std::uint32_t v = get(f);
  // The cast to 16 bits restores the sign: FF FE reads as 65534 and becomes -2.
  return f.size == 2 ? static_cast<std::int16_t>(v) : static_cast<std::int32_t>(v);
}

void Rec::set(const Field& f, std::uint32_t v) {
  // Works from the last byte back, storing the low 8 bits and shifting: 300 puts 2C at the second
  // byte and 01 at the first. In a 2-byte field the upper half of v is dropped, which is what lets
  // a converted -1 end up as FF FF; larger values are cut without notice.
  for (int i = f.size - 1; i >= 0; --i, v >>= 8) bytes[f.offset + i] = v & 0xFF;
}

void Rec::set(std::string_view name, std::uint32_t v) { set(*layout->find(name), v); }

namespace {

struct TypeKeyword {
  std::string_view name;
  int type;
};
// Read in both directions with the first match winning, so names and numbers must each stay
// unique. Type 11 has no keyword.
constexpr TypeKeyword kObjectKeywords[] = {
    {"object", 0},    {"button", 1}, {"text", 2},   {"radio", 3},   {"check", 4},
    {"edit", 5},      {"group", 6},  {"image", 7},  {"icon", 8},    {"listbox", 9},
    {"combo", 10},    {"userdraw", 12}, {"line", 13}, {"frame", 14}, {"cicon", 15},
    {"box", 100},
};

}  // namespace

// An empty result means an unknown keyword; 0 is a valid answer, namely for "object".
std::optional<int> TypeOfKeyword(std::string_view keyword) {
  for (const TypeKeyword& k : kObjectKeywords)
    if (k.name == keyword) return k.type;
  return std::nullopt;
}

// The fallback is not reversible: type 11 gives "object", which TypeOfKeyword turns into 0. The
// number must then be written out as a field.
std::string_view KeywordOfType(int type) {
  for (const TypeKeyword& k : kObjectKeywords)
    if (k.type == type) return k.name;
  return "object";
}

// Decides which block follows from the type number. Type 100 shares the text block with types 1 to
// 6, and list boxes and combos share one block.
BlockKind BlockOf(int type) {
  switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 100: return BlockKind::Text;
    case 7: return BlockKind::Bit;
    case 8: return BlockKind::Icon;
    case 9: case 10: return BlockKind::List;
    case 12: return BlockKind::UserDrawStyle;
    case 15: return BlockKind::ColourBit;
    // Reached by types 0, 13 and 14 and by numbers without a keyword.
    default: return BlockKind::None;
  }
}

}  // namespace lpxtext
