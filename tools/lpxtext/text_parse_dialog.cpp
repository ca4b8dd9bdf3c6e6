// Reading dialogs: the object lines, the lines that belong to an object (data records, image
// rows, bitmaps) and the nesting that gives the tree its links.
#include "text_parser.h"
#include "values.h"

namespace lpxtext::parse {
// Continuations handles the image and bitmap words by name and treats whatever is left as a data
// line, taking its digit from the fifth character. A word added here therefore needs its own
// branch there. Top and Children use the same test only to give a clearer error for a misplaced
// line.
bool IsContinuation(std::string_view w) {
  return w == "|" || w == "m|" || w == "data1" || w == "data2" || w == "data3" ||
         w == "bitmap" || w == "palette" || w == "pixels";
}

// Reading takes two passes. Object and its helpers first collect the whole tree into objects_, a
// flat list with each parent ahead of its children; FinishObjects then computes links, defaults
// and fields, which need the complete list. The list is shared by all dialogs, so it is emptied
// first.
void Parser::Dialog(const Line& l) {
  objects_.clear();
  Rec head(kTreeHeader);
  bool empty = false;
  for (const Token& t : l.tokens) empty |= t.kind == Token::Word && t.text == "empty";
  if (empty) {
    TreeHeaderDefaults(head, 0);
    Apply(l.number, FieldsOf(l, {"empty"}), {&head}, "a dialog");
    doc_.dialogs.push_back({head, {}});
    return;
  }
  // The dialog line doubles as the root object's line; parent -1 marks it as the root.
  Object(l, -1);
  lpxtext::Dialog t;
  TreeHeaderDefaults(t.head, static_cast<int>(objects_.size()));
  FinishObjects(t, l.number);
  // The root line's fields that name tree header fields go to the header.
  std::vector<Token> treeFields;
  // FinishObjects leaves these same names out of the root object's fields, so each one is applied
  // once, to the header. The two tests must stay in step.
  for (const Token& f : objects_[0].fields)
    if (kTreeHeader.find(f.text)) treeFields.push_back(f);
  Apply(l.number, treeFields, {&t.head}, "a dialog");
  doc_.dialogs.push_back(std::move(t));
}

// One object line, its continuation lines and its children.
void Parser::Object(const Line& l, int parent) {
  PendingObject p;
  p.line = l.number;
  p.parent = parent;
  p.root = parent < 0;
  std::string_view kw = Keyword(l);
  // The root has the fixed starting type 100; other objects get theirs from the keyword.
  std::optional<int> type = p.root ? std::optional<int>(100) : TypeOfKeyword(kw);
  if (!type) Fail(l.number, "unknown object '" + std::string(kw) + "'");
  p.fields = FieldsOf(l);
  Rec probe(kObject);
  probe.set("type", *type);
  // A written type replaces the keyword's, and it must be known now because it decides whether a
  // text and which continuation lines are accepted.
  for (const Token& f : p.fields) {
    std::string error;
    if (f.text == "type" && !ParseValue(*kObject.find("type"), f.value, probe, error))
      Fail(l.number, error);
  }
  p.shape.type = probe.sget("type");
  if (std::optional<Bytes> text = QuotedText(l)) {
    if (!HasTextFor(p.shape.type)) Fail(l.number, "an object of type " + std::to_string(p.shape.type) + " has no text");
    p.shape.hasText = true;
    p.shape.textLen = text->size() + 1;
    p.text = *text;
    p.text.push_back(0);
  }
  // Reading the children appends to objects_ and may move its elements, so the object is passed on
  // by index. It is stored before its children, which gives the parent-first order the linking
  // relies on.
  std::size_t index = objects_.size();
  objects_.push_back(std::move(p));
  bool open = EndsWithOpen(l);
  // Continuation lines come between the object line and its brace. When the brace already ends the
  // object line there is no place for them, and Children rejects any it meets.
  if (!open) Continuations(index);
  if (open || (LoneOpenFollows() && ++pos_)) Children(static_cast<int>(index), l.number);
}

void Parser::Children(int parent, int openLine) {
  while (true) {
    if (AtEnd()) Fail(openLine, "missing '}' for the '{' of this line");
    const Line& l = lines_[pos_++];
    if (l.tokens[0].kind == Token::Close) {
      if (l.tokens.size() > 1) Fail(l.number, "'}' must stand alone");
      return;
    }
    std::string_view kw = Keyword(l);
    if (IsContinuation(kw))
      Fail(l.number, "'" + std::string(kw) + "' must follow the line of its object, before its '{'");
    if (kw == "dialog") Fail(l.number, "a dialog cannot be inside a dialog");
    Object(l, parent);
  }
}

void Parser::Continuations(std::size_t index) {
  while (!AtEnd() && IsContinuation(Keyword(Peek()))) {
    const Line& l = lines_[pos_++];
    // This reference stays valid for the whole turn, since nothing here adds objects.
    PendingObject& p = objects_[index];
    std::string_view kw = Keyword(l);
    BlockKind block = BlockOf(p.shape.type);
    if (kw == "|" || kw == "m|") {
      bool mask = kw == "m|";
      // Mask rows fit only icons; image rows fit bit, icon and colour icon objects.
      if (mask ? block != BlockKind::Icon
               : block != BlockKind::Bit && block != BlockKind::Icon && block != BlockKind::ColourBit)
        Fail(l.number, std::string(mask ? "mask rows" : "image rows") + " do not belong to an object of type " +
                           std::to_string(p.shape.type));
      // RowBytes treats everything but '#' as a clear bit, so other characters have to be stopped
      // here.
      for (char c : l.rest)
        if (c != '.' && c != '#') Fail(l.number, "image rows hold only '.' and '#'");
      (mask ? p.maskRows : p.rows).push_back(l.rest);
    } else if (kw == "bitmap" || kw == "palette" || kw == "pixels") {
      if (block != BlockKind::ColourBit) Fail(l.number, "only a cicon has a bitmap");
      if (kw == "bitmap") {
        if (p.shape.bitmap) Fail(l.number, "a second bitmap");
        p.shape.bitmap = true;
        p.bitmapFields = FieldsOf(l);
      } else if (!p.shape.bitmap) {
        // Palette and pixels lines may repeat, each adding to what came before; only the bitmap
        // line is limited to one.
        Fail(l.number, "'" + std::string(kw) + "' needs a bitmap line before it");
      } else if (kw == "pixels") {
        if (!AppendHex(l.rest, p.pixels)) Fail(l.number, "pixels need hex digits");
      } else {
        Palette(l, p.palette);
      }
    } else {
      // The digit selects the slot: "data1" gives 0 and "data3" gives 2.
      int k = kw[4] - '1';
      if (p.dataGiven[k]) Fail(l.number, std::string(kw) + " given twice");
      p.dataGiven[k] = true;
      p.dataFields[k] = FieldsOf(l);
    }
  }
}

void Parser::Palette(const Line& l, Bytes& pal) {
  std::size_t start = 0;
  std::string_view rest = l.rest;
  while (start < rest.size()) {
    std::size_t end = rest.find(' ', start);
    std::string_view entry = rest.substr(start, end == std::string_view::npos ? end : end - start);
    start = end == std::string_view::npos ? rest.size() : end + 1;
    // Two spaces in a row produce an empty piece, which is skipped.
    if (entry.empty()) continue;
    Bytes b;
    if ((entry.size() != 6 && entry.size() != 8) || !AppendHex(entry, b))
      Fail(l.number, "palette entries are rrggbb or rrggbbxx");
    // Six digits give three bytes and the fourth is filled with zero: ff8000 becomes ff 80 00 00.
    b.resize(4, 0);
    pal.insert(pal.end(), b.begin(), b.end());
  }
}

// Image rows as bytes; all rows must have the same number of pixels, a multiple of 8.
Bytes Parser::RowBytes(int line, const std::vector<std::string>& rows, int& pixels) {
  Bytes out;
  // The first row sets the width for the others, and the caller gets it back through `pixels`; no
  // rows means width 0.
  pixels = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const std::string& r : rows) {
    if (static_cast<int>(r.size()) != pixels) Fail(line, "image rows differ in length");
    if (r.size() % 8 != 0) Fail(line, "image rows need a multiple of 8 pixels");
    for (std::size_t x = 0; x < r.size(); x += 8) {
      std::uint8_t b = 0;
      // The leftmost pixel is the highest bit: "##.....#" becomes 0xC1.
      for (int bit = 0; bit < 8; ++bit)
        if (r[x + bit] == '#') b |= 0x80 >> bit;
      out.push_back(b);
    }
  }
  return out;
}

// Links from the nesting, then defaults and fields for every object of the dialog.
void Parser::FinishObjects(lpxtext::Dialog& t, int dialogLine) {
  std::size_t n = objects_.size();
  if (n > 32767) Fail(dialogLine, "too many objects in the dialog");
  std::vector<ObjectShape*> s;
  for (PendingObject& p : objects_) s.push_back(&p.shape);
  // Parent-first order lets one pass set all links. The last child's next points back to its
  // parent, until a further sibling replaces it. With root 0 holding 1 and 3, and 1 holding 2:
  // head of 0 is 1, next of 1 is 3, head of 1 is 2, next of 2 is 1, and next of 3 is 0. LinkShapes
  // in text_write.cpp must build the same links, or dumps would compare against wrong defaults.
  for (std::size_t i = 1; i < n; ++i) {
    int par = objects_[i].parent, c = static_cast<int>(i);
    if (s[par]->head == -1) s[par]->head = c;
    else s[s[par]->tail]->next = c;
    s[par]->tail = c;
    s[c]->next = par;
  }
  for (PendingObject& p : objects_) {
    lpxtext::Object& o = t.objects.emplace_back();
    Bytes image = RowBytes(p.line, p.rows, p.shape.rowPixels);
    Bytes mask;
    // Icons are checked even without mask rows, so image rows alone fail, while an icon with
    // neither kind passes with 0 on both sides.
    if (!p.maskRows.empty() || BlockOf(p.shape.type) == BlockKind::Icon) {
      int maskPixels = 0;
      mask = RowBytes(p.line, p.maskRows, maskPixels);
      if (maskPixels != p.shape.rowPixels || p.maskRows.size() != p.rows.size())
        Fail(p.line, "an icon needs as many mask rows as image rows, of the same length");
    }
    // The shape has to be complete before ObjectDefaults reads it.
    p.shape.rows = static_cast<int>(p.rows.size());
    p.shape.palette = p.palette.size() / 4;
    p.shape.pixels = p.pixels.size();
    for (int k = 0; k < 3; ++k) p.shape.data[k] = p.dataGiven[k];

    // Which fields of the line name fields of the bit and text blocks (colour icons carry
    // those blocks only when something of them is written).
    std::vector<Token> fields;
    for (const Token& f : p.fields) {
      if (p.root && kTreeHeader.find(f.text)) continue;
      fields.push_back(f);
      p.shape.bitAttrs |= kBitBlock.find(f.text) != nullptr;
      p.shape.textAttrs |= kTextBlock.find(f.text) != nullptr;
    }
    ObjectDefaults(o, p.shape);
    std::string what = "an object of type " + std::to_string(p.shape.type);
    // Only the blocks this type carries are offered, so a field of another block is reported as
    // unknown.
    switch (BlockOf(p.shape.type)) {
      case BlockKind::Text: Apply(p.line, fields, {&o.rec, &o.text.rec}, what); break;
      case BlockKind::Bit: Apply(p.line, fields, {&o.rec, &o.bit.rec}, what); break;
      case BlockKind::Icon: Apply(p.line, fields, {&o.rec, &o.icon.rec}, what); break;
      case BlockKind::List: Apply(p.line, fields, {&o.rec, &o.list}, what); break;
      case BlockKind::UserDrawStyle: Apply(p.line, fields, {&o.rec, &o.style}, what); break;
      case BlockKind::ColourBit:
        Apply(p.line, fields, {&o.rec, &o.cbit, &o.bit.rec, &o.text.rec}, what);
        break;
      case BlockKind::None: Apply(p.line, fields, {&o.rec}, what); break;
    }
    // The blocks were chosen by the type found while reading, so the finished record has to agree
    // with it.
    if (o.type() != p.shape.type) Fail(p.line, "internal: type changed");
    o.text.text = p.text;
    // The image goes to both blocks; the object's type tells which one counts.
    o.bit.image = image;
    o.icon.image = image;
    o.icon.mask = mask;
    if (p.shape.bitmap) Apply(p.line, p.bitmapFields, {&o.bitmap.rec}, "a bitmap");
    o.bitmap.palette = p.palette;
    o.bitmap.pixels = p.pixels;
    for (int k = 0; k < 3; ++k) Apply(p.line, p.dataFields[k], {&o.data[k]}, "a data record");
    // Runs after the fields, which may have changed the announced size.
    CheckImageSizes(p, o, image.size());
  }
}

void Parser::CheckImageSizes(const PendingObject& p, const lpxtext::Object& o, std::size_t given) {
  // Zero bytes means no image rows were written, and then nothing is compared. Two rows of 16
  // pixels, for example, give 4 bytes, which the block's fields must match.
  if (given == 0) return;
  std::size_t announced = HasIconBlock(o) ? IconImageBytes(o.icon.rec) : BitImageBytes(o.bit.rec);
  if (announced != given)
    Fail(p.line, "the image rows hold " + std::to_string(given) + " bytes but the fields announce " +
                     std::to_string(announced));
}

}  // namespace lpxtext::parse
