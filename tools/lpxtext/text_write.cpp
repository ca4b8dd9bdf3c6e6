// Printing a document in the text form. Every field is written whose value differs from the
// value the compiler would give it for what the text shows (defaults.h), so hand-made files
// dump short and odd files dump completely.
#include <string>
#include <vector>

#include "charset.h"
#include "defaults.h"
#include "text.h"
#include "values.h"

namespace lpxtext {
namespace {

// Appends " name=value" for every field of `r` that differs from `defaults`.
std::string Fields(const Rec& r, const Rec& defaults, std::string_view skip = {}) {
  std::string s;
  for (const Field& f : r.layout->fields) {
    if (f.name == skip) continue;
    bool same = true;
    for (int i = 0; i < f.size; ++i) same &= r.bytes[f.offset + i] == defaults.bytes[f.offset + i];
    if (!same) s += " " + std::string(f.name) + "=" + FormatValue(f, r);
  }
  return s;
}

std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

std::string HexLines(std::string_view keyword, const Bytes& b, const std::string& indent) {
  std::string s;
  for (std::size_t i = 0; i < b.size(); i += 32)
    s += indent + std::string(keyword) + " " +
         HexBytes(b.data() + i, std::min<std::size_t>(32, b.size() - i)) + "\n";
  return s;
}

// Palette entries as rrggbb (or rrggbbxx when the fourth byte is used), eight a line.
std::string Palette(const Bytes& pal, const std::string& indent) {
  std::string s;
  for (std::size_t i = 0; i + 4 <= pal.size(); i += 32) {
    s += indent + "palette";
    for (std::size_t k = i; k + 4 <= pal.size() && k < i + 32; k += 4)
      s += " " + HexBytes(&pal[k], pal[k + 3] == 0 ? 3 : 4);
    s += "\n";
  }
  return s;
}

// Monochrome rows, '#' for a set bit, most significant bit first.
std::string Rows(std::string_view prefix, const Bytes& image, std::size_t w, std::size_t rows,
                 const std::string& indent) {
  std::string s;
  if (w == 0) return s;
  for (std::size_t r = 0; r < rows; ++r) {
    s += indent + std::string(prefix);
    for (std::size_t x = 0; x < w * 8; ++x)
      s += (image[r * w + x / 8] & (0x80 >> (x % 8))) ? '#' : '.';
    s += "\n";
  }
  return s;
}

// Parent of every object when the links describe the tree in the order the objects are
// stored (each object's children follow it, siblings in order); empty when they do not.
std::vector<int> NestedParents(const Dialog& t) {
  int n = static_cast<int>(t.objects.size());
  std::vector<int> parent(n, -1);
  if (n == 0 || t.objects[0].rec.sget("next") != -1) return {};
  int expected = 1;
  std::vector<int> stack = {0};
  std::vector<int> cursor = {t.objects[0].rec.sget("head")};
  while (!stack.empty()) {
    int p = stack.back(), c = cursor.back();
    if (c == -1 || c == p) {
      stack.pop_back();
      cursor.pop_back();
      continue;
    }
    if (c != expected || expected >= n) return {};
    parent[c] = p;
    ++expected;
    cursor.back() = t.objects[c].rec.sget("next");
    stack.push_back(c);
    cursor.push_back(t.objects[c].rec.sget("head"));
  }
  if (expected != n) return {};
  return parent;
}

// The links the compiler gives objects nested as `parent` says.
void LinkShapes(const std::vector<int>& parent, std::vector<ObjectShape>& s) {
  for (std::size_t i = 1; i < parent.size(); ++i) {
    int p = parent[i], c = static_cast<int>(i);
    if (s[p].head == -1) s[p].head = c;
    else s[s[p].tail].next = c;
    s[p].tail = c;
    s[c].next = p;
  }
}

class Writer {
 public:
  explicit Writer(const Document& d) : doc_(d), charset_(d.header.sget("charset")) {}

  std::string Run() {
    WriteHeader();
    for (const Menu& m : doc_.menus) WriteMenu(m);
    for (const Dialog& t : doc_.dialogs) WriteDialog(t);
    if (!doc_.windows.empty()) out_ += "\n";
    for (const Rec& w : doc_.windows) out_ += "window" + Fields(w, Rec(kWindowDesc)) + "\n";
    if (!doc_.strings.empty()) out_ += "\n";
    for (const String& s : doc_.strings) WriteString(s);
    if (!doc_.trailer.empty()) out_ += "\n# bytes after the last section\n" + HexLines("trailer", doc_.trailer, "");
    return out_;
  }

 private:
  // A stored text as a literal: its bytes without their final NUL. `len` becomes the byte
  // count the compiler will give it (the literal's bytes and a NUL).
  std::string Text(const Bytes& stored, std::size_t& len) const {
    Bytes b = stored;
    if (!b.empty() && b.back() == 0) b.pop_back();
    len = b.size() + 1;
    return " " + QuoteBytes(b, charset_);
  }

  void WriteHeader() {
    const Rec& h = doc_.header;
    Rec defaults;
    HeaderDefaults(defaults, doc_, h.sget("version"), charset_);
    out_ += "lpx version=" + std::to_string(h.sget("version")) + " charset=" +
            std::to_string(charset_) + Fields(h, defaults) + "\n";
  }

  void WriteMenu(const Menu& m) {
    int titles = 0;
    for (const MenuEntry& e : m.entries) titles += (e.rec.get("flags") & 0x0001) != 0;
    Rec defaults;
    MenuHeaderDefaults(defaults, titles, static_cast<int>(m.entries.size()) - titles);
    out_ += "\nmenu" + Fields(m.head, defaults);
    if (m.entries.empty()) {
      out_ += "\n";
      return;
    }
    out_ += " {\n";
    Entries(m, 0, m.entries.size(), 1);
    out_ += "}\n";
  }

  // Entries [i, end) at one depth; a title or submenu entry whose count fits in the range is
  // written with its entries in braces.
  void Entries(const Menu& m, std::size_t i, std::size_t end, int depth) {
    while (i < end) {
      const MenuEntry& e = m.entries[i];
      std::uint32_t flags = e.rec.get("flags"), count = e.rec.get("count");
      EntryShape s;
      s.title = flags & 0x0001;
      s.braces = (flags & 0x0011) && count > 0 && i + 1 + count <= end;
      s.nested = s.braces ? static_cast<int>(count) : 0;
      std::string line = Indent(depth) + (s.title ? "title" : "entry");
      s.textLen = e.rec.get("len");
      if (s.textLen > 0) {
        s.hasText = true;
        line += Text(e.text, s.textLen);
      }
      Rec defaults;
      EntryDefaults(defaults, s);
      out_ += line + Fields(e.rec, defaults);
      if (s.braces) {
        out_ += " {\n";
        Entries(m, i + 1, i + 1 + count, depth + 1);
        out_ += Indent(depth) + "}";
        i += count;
      }
      out_ += "\n";
      ++i;
    }
  }

  void WriteDialog(const Dialog& t) {
    Rec treeDefaults;
    TreeHeaderDefaults(treeDefaults, static_cast<int>(t.objects.size()));
    if (t.objects.empty()) {
      out_ += "\ndialog empty" + Fields(t.head, treeDefaults) + "\n";
      return;
    }
    parent_ = NestedParents(t);
    if (parent_.empty()) {
      // Links the nesting cannot show: every object is written below the root and the
      // links are written out as fields.
      parent_.assign(t.objects.size(), 0);
      parent_[0] = -1;
    }
    shapes_.assign(t.objects.size(), ObjectShape{});
    LinkShapes(parent_, shapes_);
    out_ += "\n";
    WriteObject(t, 0, 0, Fields(t.head, treeDefaults));
  }

  void WriteObject(const Dialog& t, std::size_t i, int depth, const std::string& treeFields) {
    const Object& o = t.objects[i];
    ObjectShape& s = shapes_[i];
    std::string keyword = depth == 0 ? "dialog" : std::string(KeywordOfType(o.type()));
    s.type = depth == 0 ? 100 : TypeOfKeyword(keyword).value_or(0);
    std::string line = Indent(depth) + keyword;
    if (HasTextBlock(o) && o.text.rec.get("len") > 0) {
      s.hasText = true;
      s.textLen = o.text.rec.get("len");
      line += Text(o.text.text, s.textLen);
    }
    std::string more = Continuation(o, s, Indent(depth + 1));
    Object d;
    ObjectDefaults(d, s);
    line += treeFields + Fields(o.rec, d.rec);
    if (HasTextBlock(o)) {
      std::string f = Fields(o.text.rec, d.text.rec);
      s.textAttrs = !f.empty();
      line += f;
    }
    if (HasBitBlock(o)) {
      std::string f = Fields(o.bit.rec, d.bit.rec);
      s.bitAttrs = !f.empty();
      line += f;
    }
    if (HasIconBlock(o)) line += Fields(o.icon.rec, d.icon.rec);
    if (HasListBlock(o)) line += Fields(o.list, d.list);
    if (HasStyle(o)) line += Fields(o.style, d.style);
    if (HasColourBitBlock(o)) {
      // Whether the text and bit blocks are present follows from the fields just written.
      ObjectDefaults(d, s);
      line += Fields(o.cbit, d.cbit);
    }
    std::vector<std::size_t> children;
    for (std::size_t j = i + 1; j < t.objects.size(); ++j)
      if (parent_[j] == static_cast<int>(i)) children.push_back(j);
    out_ += line;
    if (!children.empty() && more.empty()) out_ += " {";
    out_ += "\n" + more;
    if (children.empty()) return;
    if (!more.empty()) out_ += Indent(depth) + "{\n";
    for (std::size_t c : children) WriteObject(t, c, depth + 1, {});
    out_ += Indent(depth) + "}\n";
  }

  // The lines below an object line: bitmap, image rows and data records. Fills in the parts
  // of the shape they show.
  std::string Continuation(const Object& o, ObjectShape& s, const std::string& ind) {
    std::string more;
    if (HasBitmap(o)) {
      s.bitmap = true;
      s.palette = o.bitmap.palette.size() / 4;
      s.pixels = o.bitmap.pixels.size();
      Object d;
      ObjectDefaults(d, s);
      more += ind + "bitmap" + Fields(o.bitmap.rec, d.bitmap.rec) + "\n";
      more += Palette(o.bitmap.palette, ind) + HexLines("pixels", o.bitmap.pixels, ind);
    }
    if (HasBitBlock(o)) {
      std::size_t w = o.bit.rec.get("wbytes") & 0x1FFF, rows = o.bit.rec.get("rows");
      more += Rows("| ", o.bit.image, w, rows, ind);
      s.rowPixels = w && rows ? static_cast<int>(w * 8) : 0;
      s.rows = w ? static_cast<int>(rows) : 0;
    }
    if (HasIconBlock(o)) {
      std::size_t w = o.icon.rec.get("iw") / 8, rows = o.icon.rec.get("ih");
      more += Rows("m| ", o.icon.mask, w, rows, ind) + Rows("| ", o.icon.image, w, rows, ind);
      s.rowPixels = w && rows ? static_cast<int>(w * 8) : 0;
      s.rows = w ? static_cast<int>(rows) : 0;
    }
    static constexpr std::string_view names[3] = {"data1", "data2", "data3"};
    for (int k = 0; k < 3; ++k) {
      s.data[k] = HasData(o, k);
      if (s.data[k]) more += ind + std::string(names[k]) + Fields(o.data[k], Rec(kDataRecord)) + "\n";
    }
    return more;
  }

  void WriteString(const String& s) {
    int id = s.head.sget("id");
    std::string line = "string " + std::to_string(id);
    std::size_t textLen = s.head.get("len");
    if (textLen > 0) line += Text(s.text, textLen);
    else textLen = 0;
    Rec defaults;
    StringDefaults(defaults, id, textLen);
    out_ += line + Fields(s.head, defaults, "id") + "\n";
  }

  const Document& doc_;
  int charset_;
  std::string out_;
  std::vector<int> parent_;
  std::vector<ObjectShape> shapes_;
};

}  // namespace

std::string WriteText(const Document& doc) { return Writer(doc).Run(); }

}  // namespace lpxtext
