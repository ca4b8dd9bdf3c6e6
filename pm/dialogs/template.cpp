// Dialog templates: reading and writing the big-endian resource form (docs/pm-dialogs.md).
#include <algorithm>
#include <cstring>

#include "pm/dialogs.h"

namespace pm {

namespace {

// The zero is a real byte of the form, so the magic is compared and written as four bytes and not
// as a C string.
constexpr char kMagic[4] = {'D', 'L', 'G', 0};
constexpr USHORT kVersion = 1;
// A template deeper than this is refused rather than followed (the reader recurses).
constexpr int kMaxDepth = 16;
// Magic 4 bytes, then version, item count, focus id and cancel id at 2 bytes each: 4 + 4 * 2 = 12.
constexpr std::size_t kHeaderSize = 12;

// A forward cursor over a buffer it does not own. Each read first checks the bytes left, and pos_
// never passes n_, so the unsigned n_ - pos_ cannot wrap. With n_ = 10 and pos_ = 9, u8 succeeds
// and u16 fails.
class Reader {
 public:
  Reader(const BYTE* p, std::size_t n) : p_(p), n_(n) {}
  bool u8(BYTE* v) {
    if (n_ - pos_ < 1) return false;
    *v = p_[pos_++];
    return true;
  }
  bool u16(USHORT* v) {
    if (n_ - pos_ < 2) return false;
    *v = static_cast<USHORT>((p_[pos_] << 8) | p_[pos_ + 1]);
    pos_ += 2;
    return true;
  }
  // The cast through SHORT restores the sign: bytes FF FE are read as 65534 and come out as -2.
  bool s16(LONG* v) {
    USHORT u;
    if (!u16(&u)) return false;
    *v = static_cast<SHORT>(u);
    return true;
  }
  bool u32(ULONG* v) {
    USHORT hi, lo;
    if (!u16(&hi) || !u16(&lo)) return false;
    *v = (static_cast<ULONG>(hi) << 16) | lo;
    return true;
  }
  bool bytes(std::size_t len, std::string* out) {
    if (n_ - pos_ < len) return false;
    out->assign(reinterpret_cast<const char*>(p_ + pos_), len);
    pos_ += len;
    return true;
  }
  std::size_t pos() const { return pos_; }
  std::size_t size() const { return n_; }

 private:
  const BYTE* p_;
  std::size_t n_;
  std::size_t pos_ = 0;
};

// Shared by the whole recursion of ReadItem: one cursor, one budget of items still allowed by the
// header, and the first error.
struct ParseState {
  Reader& in;
  ULONG itemsLeft;
  std::string error;
};

// Returns false so that callers can return its result directly. The first reason is kept, with the
// position the reader had reached by then.
bool Fail(ParseState& st, const std::string& why) {
  if (st.error.empty()) st.error = why + " (at byte " + std::to_string(st.in.pos()) + ")";
  return false;
}

// Reads the item's own fields, then its children depth first, in the order WriteItem writes them.
// The two must change together.
bool ReadItem(ParseState& st, DLGITEM* item, int depth) {
  if (depth > kMaxDepth) return Fail(st, "items nested too deeply");
  if (st.itemsLeft == 0) return Fail(st, "more items than the header counts");
  --st.itemsLeft;
  Reader& in = st.in;
  USHORT id = 0, children = 0, textLen = 0;
  BYTE classLen = 0;
  if (!in.u32(&item->flStyle) || !in.s16(&item->x) || !in.s16(&item->y) || !in.s16(&item->cx) ||
      !in.s16(&item->cy) || !in.u16(&id) || !in.u16(&children) || !in.u8(&classLen) ||
      !in.bytes(classLen, &item->className) || !in.u16(&textLen) ||
      !in.bytes(textLen, &item->text))
    return Fail(st, "item cut short");
  if (item->cx < 0 || item->cy < 0) return Fail(st, "negative item size");
  if (item->text.find('\0') != std::string::npos || item->className.find('\0') != std::string::npos)
    return Fail(st, "NUL inside a text");
  item->id = id;
  // Checked before the resize, so a false count cannot allocate a large vector. With a header
  // count of 3, two items are left after the dialog, and a dialog claiming 5 children is refused.
  if (children > st.itemsLeft) return Fail(st, "more children than items left");
  item->children.resize(children);
  for (DLGITEM& c : item->children)
    if (!ReadItem(st, &c, depth + 1)) return false;
  return true;
}

// High byte first: 0x1234 becomes 12 34. Bits above the low 16 are dropped.
void Put16(std::vector<BYTE>& out, ULONG v) {
  out.push_back(static_cast<BYTE>((v >> 8) & 0xFF));
  out.push_back(static_cast<BYTE>(v & 0xFF));
}

void Put32(std::vector<BYTE>& out, ULONG v) {
  Put16(out, v >> 16);
  Put16(out, v & 0xFFFF);
}

// Counts the item itself and its whole subtree, as the header count does: a dialog with two
// childless controls gives 3.
ULONG CountItems(const DLGITEM& item) {
  ULONG n = 1;
  for (const DLGITEM& c : item.children) n += CountItems(c);
  return n;
}

void WriteItem(std::vector<BYTE>& out, const DLGITEM& item) {
  Put32(out, item.flStyle);
  for (LONG v : {item.x, item.y, item.cx, item.cy}) Put16(out, static_cast<USHORT>(static_cast<SHORT>(v)));
  Put16(out, item.id);
  Put16(out, static_cast<ULONG>(std::min<std::size_t>(item.children.size(), 0xFFFF)));
  // Lengths are capped to what their fields hold, and only that many bytes follow, so length and
  // data agree.
  const std::size_t cl = std::min<std::size_t>(item.className.size(), 0xFF);
  out.push_back(static_cast<BYTE>(cl));
  out.insert(out.end(), item.className.begin(), item.className.begin() + static_cast<long>(cl));
  const std::size_t tl = std::min<std::size_t>(item.text.size(), 0xFFFF);
  Put16(out, static_cast<ULONG>(tl));
  out.insert(out.end(), item.text.begin(), item.text.begin() + static_cast<long>(tl));
  // Stops at the same cap as the child count written above.
  std::size_t n = 0;
  for (const DLGITEM& c : item.children)
    if (n++ < 0xFFFF) WriteItem(out, c);
}

}  // namespace

// Fills *out only on full success; on failure it stays as it was and the reason goes to *error, if
// given.
bool ParseDialogTemplate(const void* data, std::size_t size, DLGTEMPLATE* out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!data || !out) return fail("no template");
  const auto* p = static_cast<const BYTE*>(data);
  if (size < kHeaderSize) return fail("shorter than the header");
  if (std::memcmp(p, kMagic, sizeof kMagic) != 0) return fail("not a dialog template (magic)");
  Reader in(p, size);
  std::string skip;
  in.bytes(sizeof kMagic, &skip);
  USHORT version = 0, count = 0;
  DLGTEMPLATE t;
  // These results need no check: the size test above has already ensured the full 12 header bytes.
  in.u16(&version);
  in.u16(&count);
  in.u16(&t.idFocus);
  in.u16(&t.idCancel);
  if (version != kVersion) return fail("unknown template version " + std::to_string(version));
  if (count == 0) return fail("no dialog item");
  // The budget includes the dialog itself, which is why a count of 0 is refused above.
  ParseState st{in, count, {}};
  if (!ReadItem(st, &t.dialog, 0)) return fail(st.error);
  if (st.itemsLeft != 0) return fail("fewer items than the header counts");
  if (in.pos() != in.size()) return fail("bytes after the last item");
  *out = std::move(t);
  return true;
}

// The inverse of ParseDialogTemplate: the 12-byte header, then the item tree from the dialog down.
std::vector<BYTE> BuildDialogTemplate(const DLGTEMPLATE& tmpl) {
  std::vector<BYTE> out(kMagic, kMagic + sizeof kMagic);
  Put16(out, kVersion);
  Put16(out, std::min<ULONG>(CountItems(tmpl.dialog), 0xFFFF));
  Put16(out, tmpl.idFocus);
  Put16(out, tmpl.idCancel);
  WriteItem(out, tmpl.dialog);
  return out;
}

}  // namespace pm
