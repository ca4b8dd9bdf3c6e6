// Byte layouts of the fixed-size records of a .LPX file, described as tables of named fields.
// The compiler, the dumper and the binary reader and writer all work from these tables, so a
// field has one name, one offset and one width everywhere, and every byte of a record is covered
// by exactly one field (checked by the tests), which is what makes the dump lossless.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lpxtext {

// How a field is written in the text form.
enum class Format : std::uint8_t {
  Int,    // signed decimal (16 or 32 bit)
  Hex,    // 0x... (32-bit values kept as read, run-time pointers)
  Flags,  // names of bits joined by '|', rest as hex
  Raw,    // a run of bytes written as hex digits
};

// One named bit of a flags field.
struct FlagName {
  std::string_view name;
  std::uint32_t bit;
};

struct Field {
  std::string_view name;
  std::uint8_t offset;
  std::uint8_t size;  // 2 or 4 for numbers, any length for Raw
  Format format;
  std::span<const FlagName> flags = {};
};

// A record kind: what it is called in messages, its size and its fields.
struct Layout {
  std::string_view what;
  std::uint8_t size;
  std::span<const Field> fields;
  // The field of that name, or null.
  const Field* find(std::string_view name) const;
};

extern const Layout kFileHeader;     // 66 bytes
extern const Layout kMenuHeader;     // 18 bytes
extern const Layout kMenuEntry;      // 18 bytes
extern const Layout kTreeHeader;     // 76 bytes
extern const Layout kObject;         // 46 bytes
extern const Layout kTextBlock;      // 16 bytes
extern const Layout kBitBlock;       // 14 bytes
extern const Layout kIconBlock;      // 34 bytes
extern const Layout kListBlock;      // 30 bytes
extern const Layout kUserDrawStyle;  // 2 bytes
extern const Layout kColourBitBlock; // 16 bytes
extern const Layout kBitmap;         // 44 bytes
extern const Layout kDataRecord;     // 28 bytes
extern const Layout kWindowDesc;     // 56 bytes
extern const Layout kStringHead;     // 4 bytes: id and length

// Every layout, for checks over all of them.
std::span<const Layout* const> AllLayouts();

// The bytes of one fixed-size record in file order (big-endian).
struct Rec {
  const Layout* layout = nullptr;
  std::vector<std::uint8_t> bytes;

  Rec() = default;
  explicit Rec(const Layout& l) : layout(&l), bytes(l.size, 0) {}

  // Field value as an unsigned number (Raw fields cannot be read this way).
  std::uint32_t get(const Field& f) const;
  std::uint32_t get(std::string_view name) const;
  // Field value as a signed number of the field's width.
  std::int32_t sget(std::string_view name) const;
  void set(const Field& f, std::uint32_t v);
  void set(std::string_view name, std::uint32_t v);
  bool operator==(const Rec& o) const { return bytes == o.bytes; }
};

// Object types and the type block each one carries.
enum class BlockKind { None, Text, Bit, Icon, List, UserDrawStyle, ColourBit };
BlockKind BlockOf(int type);

// Keywords of the object types in the text form ("button", "text", ...). "object" stands for
// type 0 and, with a type field, for types without a keyword of their own.
std::optional<int> TypeOfKeyword(std::string_view keyword);
// The keyword of a type, "object" when it has none.
std::string_view KeywordOfType(int type);

}  // namespace lpxtext
