// Reading and writing the file image of a document: records in file order, each followed by
// the variable parts that its fields announce.
#include <algorithm>
#include <cstring>
#include <string>

#include "model.h"

namespace lpxtext {

// These predicates decide which parts follow an object's record. ReadObject and PutObject both use
// them, so a change here alters reading and writing together.
bool HasTextBlock(const Object& o) {
  if (BlockOf(o.type()) == BlockKind::Text) return true;
  return HasColourBitBlock(o) && o.cbit.get("c8") != 0;
}
bool HasBitBlock(const Object& o) {
  if (BlockOf(o.type()) == BlockKind::Bit) return true;
  return HasColourBitBlock(o) && o.cbit.get("c4") != 0;
}
bool HasIconBlock(const Object& o) { return BlockOf(o.type()) == BlockKind::Icon; }
bool HasListBlock(const Object& o) { return BlockOf(o.type()) == BlockKind::List; }
bool HasStyle(const Object& o) { return BlockOf(o.type()) == BlockKind::UserDrawStyle; }
bool HasColourBitBlock(const Object& o) { return BlockOf(o.type()) == BlockKind::ColourBit; }
bool HasBitmap(const Object& o) { return HasColourBitBlock(o) && o.cbit.get("c0") != 0; }
// k must be 0 to 2, as it indexes the three field names.
bool HasData(const Object& o, int k) {
  static constexpr std::string_view refs[3] = {"ref1", "ref2", "ref3"};
  return o.rec.get(refs[k]) != 0;
}

// Only the low 13 bits of wbytes count as the row length: 0x2004 with 10 rows gives 4 * 10 = 40
// bytes.
std::size_t BitImageBytes(const Rec& b) {
  return static_cast<std::size_t>(b.get("wbytes") & 0x1FFF) * b.get("rows");
}
// The size of one plane; mask and image each take this much. A 32 by 32 icon needs 4 * 32 = 128
// bytes.
std::size_t IconImageBytes(const Rec& b) {
  return static_cast<std::size_t>(b.get("iw") / 8) * b.get("ih");
}

namespace {

// Sequential reader that stops at the first truncation and remembers where it happened.
class Reader {
 public:
  // Keeps a reference, not a copy, so the buffer must outlive the reader.
  explicit Reader(const Bytes& b) : data_(b) {}
  // The error text doubles as the failure flag, so it must never be set to an empty string on
  // failure.
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  std::size_t offset() const { return pos_; }
  std::size_t left() const { return data_.size() - pos_; }

  // Once a read has failed, later calls return false without touching out or the position, so the
  // first error survives. With 100 bytes in the file, asking for 20 at offset 90 reports
  // truncation at offset 100.
  bool bytes(Bytes& out, std::size_t n, std::string_view what) {
    if (failed()) return false;
    // Comparing with what is left, rather than adding n to the position, cannot overflow on a huge
    // announced length.
    if (n > left()) {
      error_ = "truncated at offset " + std::to_string(data_.size()) + " in " + std::string(what) +
               " (needs " + std::to_string(n) + " bytes at offset " + std::to_string(pos_) + ")";
      return false;
    }
    out.assign(data_.begin() + pos_, data_.begin() + pos_ + n);
    pos_ += n;
    return true;
  }
  // The record's layout must be set beforehand, since it supplies both the size to read and the
  // name used in errors.
  bool rec(Rec& r) { return bytes(r.bytes, r.layout->size, r.layout->what); }
  Bytes rest() { return Bytes(data_.begin() + pos_, data_.end()); }

 private:
  const Bytes& data_;
  std::size_t pos_ = 0;
  std::string error_;
};

bool ReadTextBlock(Reader& in, TextBlock& t) {
  return in.rec(t.rec) && in.bytes(t.text, t.rec.get("len"), "text");
}

bool ReadBitBlock(Reader& in, BitBlock& b) {
  return in.rec(b.rec) && in.bytes(b.image, BitImageBytes(b.rec), "bit image");
}

// The fixed record comes first because its type selects the block and its ref fields announce the
// data records. The order of reads is the file format and must match PutObject.
bool ReadObject(Reader& in, Object& o) {
  if (!in.rec(o.rec)) return false;
  bool ok = true;
  switch (BlockOf(o.type())) {
    case BlockKind::Text: ok = ReadTextBlock(in, o.text); break;
    case BlockKind::Bit: ok = ReadBitBlock(in, o.bit); break;
    case BlockKind::Icon: {
      std::size_t n = 0;
      // The comma expression computes n only after the icon record has been read, then yields true
      // so that the chain goes on to the mask and image.
      ok = in.rec(o.icon.rec) && ((n = IconImageBytes(o.icon.rec)), true) &&
           in.bytes(o.icon.mask, n, "icon mask") && in.bytes(o.icon.image, n, "icon image");
      break;
    }
    case BlockKind::List: ok = in.rec(o.list); break;
    case BlockKind::UserDrawStyle: ok = in.rec(o.style); break;
    case BlockKind::ColourBit:
      ok = in.rec(o.cbit);
      // Up to three parts follow the cbit record, in the fixed order bitmap, bit block, text
      // block. Each is present only when its own field (c0, c4, c8) is non-zero.
      if (ok && HasBitmap(o))
        ok = in.rec(o.bitmap.rec) &&
             in.bytes(o.bitmap.palette, std::size_t{o.bitmap.rec.get("palcount")} * 4, "palette") &&
             in.bytes(o.bitmap.pixels, o.bitmap.rec.get("size"), "pixels");
      if (ok && HasBitBlock(o)) ok = ReadBitBlock(in, o.bit);
      if (ok && HasTextBlock(o)) ok = ReadTextBlock(in, o.text);
      break;
    case BlockKind::None: break;
  }
  for (int k = 0; ok && k < 3; ++k)
    if (HasData(o, k)) ok = in.rec(o.data[k]);
  return ok;
}

// Counts are 32-bit in the header; a count that cannot fit in what is left of the file is
// reported at once instead of being looped over.
bool CheckCount(Reader& in, std::uint32_t count, std::size_t minSize, std::string& error,
                std::string_view what) {
  // Dividing avoids the overflow that count * minSize could have. With 100 bytes left and records
  // of at least 24 bytes, a count of 4 passes and 5 is refused. Variable parts are not counted, so
  // a later read can still run out.
  if (count > in.left() / minSize) {
    error = std::string(what) + " count " + std::to_string(count) + " exceeds the file";
    return false;
  }
  return true;
}

void Put(Bytes& out, const Bytes& b) { out.insert(out.end(), b.begin(), b.end()); }

// A variable part: at most the announced number of bytes, and never more than were given, so
// that a hand-made file whose fields announce more than it holds comes out short.
void PutPart(Bytes& out, const Bytes& b, std::size_t announced) {
  out.insert(out.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), announced)));
}

}  // namespace

// Sets ok only at the very end. On any earlier return, error says why and the document holds just
// what was read so far.
ReadResult ReadLpx(const Bytes& file) {
  ReadResult r;
  Reader in(file);
  Document& d = r.doc;
  if (!in.rec(d.header)) {
    r.error = in.error();
    return r;
  }
  // Four bytes are compared, so the zero that ends the literal is part of the magic.
  if (std::memcmp(d.header.bytes.data(), "LPX", 4) != 0) {
    r.error = "not a LPX file (wrong magic)";
    return r;
  }
  int version = d.header.sget("version");
  if (version < 5 || version > 8) {
    r.error = "unsupported version " + std::to_string(version);
    return r;
  }
  std::uint32_t menus = d.header.get("menus"), dialogs = d.header.get("dialogs"),
                windows = d.header.get("windows");
  // CheckCount fills r.error itself because the reader has not failed at this point.
  if (!CheckCount(in, menus, kMenuHeader.size, r.error, "menu")) return r;
  for (std::uint32_t i = 0; i < menus && !in.failed(); ++i) {
    Menu& m = d.menus.emplace_back();
    if (!in.rec(m.head)) break;
    // Titles and entries are stored as one run of equal records: 3 titles and 12 entries give 15
    // reads.
    int n = static_cast<int>(m.head.get("titles")) + static_cast<int>(m.head.get("entries"));
    for (int e = 0; e < n && !in.failed(); ++e) {
      MenuEntry& me = m.entries.emplace_back();
      if (!in.rec(me.rec)) break;
      std::uint32_t len = me.rec.get("len");
      // A length of 0 or 1 means no text bytes follow in the file. WriteLpx makes the same test,
      // and the two must stay alike or the records after it shift.
      if (len >= 2) in.bytes(me.text, len, "menu text");
    }
  }
  if (!in.failed() && !CheckCount(in, dialogs, kTreeHeader.size, r.error, "dialog")) return r;
  for (std::uint32_t i = 0; i < dialogs && !in.failed(); ++i) {
    Dialog& t = d.dialogs.emplace_back();
    if (!in.rec(t.head)) break;
    // Read as a signed value; with a count of 0 or less the loop reads no objects.
    int n = t.head.sget("count");
    for (int k = 0; k < n && !in.failed(); ++k) ReadObject(in, t.objects.emplace_back());
  }
  if (!in.failed() && !CheckCount(in, windows, kWindowDesc.size, r.error, "window")) return r;
  for (std::uint32_t i = 0; i < windows && !in.failed(); ++i) in.rec(d.windows.emplace_back(kWindowDesc));
  // Here stringbytes only tells whether a string section exists; its size follows from the count
  // and each string's own length.
  if (!in.failed() && d.header.get("stringbytes") != 0) {
    Bytes count;
    if (in.bytes(count, 2, "string count")) {
      // The count is stored high byte first: bytes 01 02 mean 258 strings.
      int n = (count[0] << 8) | count[1];
      for (int s = 0; s < n && !in.failed(); ++s) {
        String& st = d.strings.emplace_back();
        if (in.rec(st.head)) in.bytes(st.text, st.head.get("len"), "string text");
      }
    }
  }
  // Results of single reads can be ignored above because the reader stays failed, which ends the
  // loops and leads here.
  if (in.failed()) {
    r.error = in.error();
    return r;
  }
  // Bytes after the last known part are kept, so that WriteLpx can put them back and reproduce the
  // file exactly.
  d.trailer = in.rest();
  r.ok = true;
  return r;
}

namespace {

void PutTextBlock(Bytes& out, const TextBlock& t) {
  Put(out, t.rec.bytes);
  PutPart(out, t.text, t.rec.get("len"));
}

void PutBitBlock(Bytes& out, const BitBlock& b) {
  Put(out, b.rec.bytes);
  PutPart(out, b.image, BitImageBytes(b.rec));
}

// Mirrors ReadObject part by part; a new block kind or changed order has to be made in both.
void PutObject(Bytes& out, const Object& o) {
  Put(out, o.rec.bytes);
  switch (BlockOf(o.type())) {
    case BlockKind::Text: PutTextBlock(out, o.text); break;
    case BlockKind::Bit: PutBitBlock(out, o.bit); break;
    case BlockKind::Icon:
      Put(out, o.icon.rec.bytes);
      PutPart(out, o.icon.mask, IconImageBytes(o.icon.rec));
      PutPart(out, o.icon.image, IconImageBytes(o.icon.rec));
      break;
    case BlockKind::List: Put(out, o.list.bytes); break;
    case BlockKind::UserDrawStyle: Put(out, o.style.bytes); break;
    case BlockKind::ColourBit:
      Put(out, o.cbit.bytes);
      if (HasBitmap(o)) {
        Put(out, o.bitmap.rec.bytes);
        PutPart(out, o.bitmap.palette, std::size_t{o.bitmap.rec.get("palcount")} * 4);
        PutPart(out, o.bitmap.pixels, o.bitmap.rec.get("size"));
      }
      if (HasBitBlock(o)) PutBitBlock(out, o.bit);
      if (HasTextBlock(o)) PutTextBlock(out, o.text);
      break;
    case BlockKind::None: break;
  }
  // The data records close the object, in the order ref1, ref2, ref3, with nothing written for a
  // reference of zero.
  for (int k = 0; k < 3; ++k)
    if (HasData(o, k)) Put(out, o.data[k].bytes);
}

}  // namespace

// Writes every record and variable part of the document. Counts and lengths overridden by
// hand (to make broken test files) are written as given, so such a file may hold less than
// its fields announce.
Bytes WriteLpx(const Document& d) {
  Bytes out;
  Put(out, d.header.bytes);
  for (const Menu& m : d.menus) {
    Put(out, m.head.bytes);
    for (const MenuEntry& e : m.entries) {
      Put(out, e.rec.bytes);
      std::uint32_t len = e.rec.get("len");
      if (len >= 2) PutPart(out, e.text, len);
    }
  }
  for (const Dialog& t : d.dialogs) {
    Put(out, t.head.bytes);
    for (const Object& o : t.objects) PutObject(out, o);
  }
  for (const Rec& w : d.windows) Put(out, w.bytes);
  if (d.header.get("stringbytes") != 0) {
    // The count comes from the strings actually held, high byte first, unlike the header's counts,
    // which are written as stored.
    out.push_back(static_cast<std::uint8_t>(d.strings.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(d.strings.size()));
    for (const String& s : d.strings) {
      Put(out, s.head.bytes);
      PutPart(out, s.text, s.head.get("len"));
    }
  }
  Put(out, d.trailer);
  return out;
}

}  // namespace lpxtext
