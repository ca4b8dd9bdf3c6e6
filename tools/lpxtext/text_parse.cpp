// Reading the text form into a document. Statements are lines; menus and dialogs nest their
// entries and objects in braces. Each record starts from its defaults (defaults.h) and then
// takes the fields written on its line.
#include "charset.h"
#include "text_parser.h"
#include "values.h"

namespace lpxtext::parse {

// Lexes the whole text into lines, then lets Top walk them with one shared cursor, pos_, which
// each statement reader advances past the lines it consumes. Statement readers collect a line's
// text and fields first, read nested lines next, and only then set defaults, because the defaults
// depend on counts and lengths known at that point; the written fields go on top. Finish runs last
// since the header's defaults are computed from the filled document. A ParseError thrown at any
// depth ends up here as a "file:line: " message, and the document is handed over only on success.
ParseResult Parser::Run() {
  ParseResult r;
  std::string error;
  int errorLine = 0;
  if (!Lex(text_, lines_, error, errorLine)) {
    r.error = Where(errorLine) + error;
    return r;
  }
  try {
    Top();
    Finish();
  } catch (const ParseError& e) {
    r.error = Where(e.line) + e.message;
    return r;
  }
  r.ok = true;
  r.doc = std::move(doc_);
  return r;
}

// Texts of the line: the quoted one, if any (at most one).
std::optional<Bytes> Parser::QuotedText(const Line& l) {
  std::optional<Bytes> text;
  for (const Token& t : l.tokens) {
    if (t.kind != Token::Quoted) continue;
    if (text) Fail(l.number, "more than one text on the line");
    std::string error;
    text = UnquoteText(t.text, charset_, error);
    if (!text) Fail(l.number, error);
  }
  return text;
}

// Fields of the line; bare words other than the allowed ones are errors. The keyword
// (token 0) is skipped, and so are the first `skip` tokens after it.
std::vector<Token> Parser::FieldsOf(const Line& l, std::initializer_list<std::string_view> words,
                            std::size_t skip) {
  std::vector<Token> fields;
  for (std::size_t i = 1 + skip; i < l.tokens.size(); ++i) {
    const Token& t = l.tokens[i];
    if (t.kind == Token::Field) {
      // Fields are applied in order, so without this check a repeated name would silently let the
      // last value win.
      for (const Token& f : fields)
        if (f.text == t.text) Fail(l.number, "field '" + t.text + "' given twice");
      fields.push_back(t);
    } else if (t.kind == Token::Word) {
      bool allowed = false;
      for (std::string_view w : words) allowed |= w == t.text;
      if (!allowed) Fail(l.number, "unexpected word '" + t.text + "'");
    } else if (t.kind == Token::Open && i + 1 == l.tokens.size()) {
      // an opening brace ends a line that has children
    } else if (t.kind != Token::Quoted) {
      Fail(l.number, "unexpected '" + t.text + "'");
    }
  }
  return fields;
}

// Applies fields to records: each field goes to the first record whose layout has it.
void Parser::Apply(int line, const std::vector<Token>& fields, std::initializer_list<Rec*> recs,
           std::string_view what) {
  for (const Token& t : fields) {
    const Field* f = nullptr;
    Rec* target = nullptr;
    // The order of `recs` is a priority: once a layout has the name, later records are not asked,
    // so a name that two layouts share reaches only the earlier one.
    for (Rec* r : recs)
      if (!f && (f = r->layout->find(t.text))) target = r;
    if (!f) Fail(line, "unknown field '" + t.text + "' for " + std::string(what));
    std::string error;
    if (!ParseValue(*f, t.value, *target, error)) Fail(line, error);
  }
}

void Parser::Top() {
  bool first = true;
  while (!AtEnd()) {
    // The cursor moves past the line before the dispatch, so Menu and Dialog find their nested
    // lines at pos_.
    const Line& l = lines_[pos_++];
    std::string_view kw = Keyword(l);
    if (kw == "lpx") {
      if (!first) Fail(l.number, "the lpx line must come first");
      Lpx(l);
    } else if (kw == "menu") {
      Menu(l);
    } else if (kw == "dialog") {
      Dialog(l);
    } else if (kw == "window") {
      Rec w(kWindowDesc);
      Apply(l.number, FieldsOf(l), {&w}, "a window");
      doc_.windows.push_back(w);
    } else if (kw == "string") {
      String(l);
    } else if (kw == "trailer") {
      if (!AppendHex(l.rest, doc_.trailer)) Fail(l.number, "trailer needs hex digits");
    } else if (IsContinuation(kw)) {
      Fail(l.number, "'" + std::string(kw) + "' must follow the line of its object");
    } else {
      // Keyword gives an empty view when the line starts with something other than a bare word;
      // the message then shows that token's own text.
      Fail(l.number, "unknown statement '" + std::string(kw.empty() ? l.tokens[0].text : kw) + "'");
    }
    first = false;
  }
}

void Parser::Lpx(const Line& l) {
  headerFields_ = FieldsOf(l);
  headerLine_ = l.number;
  // Only version and charset are parsed now, into a scratch record. The raw fields are kept and
  // applied in full by Finish, which is also where an unknown name is reported. A line that gives
  // just one of the two leaves the other at 8 or 4.
  Rec probe(kFileHeader);
  probe.set("version", 8);
  probe.set("charset", 4);
  for (const Token& t : headerFields_) {
    if (t.text != "version" && t.text != "charset") continue;
    std::string error;
    if (!ParseValue(*kFileHeader.find(t.text), t.value, probe, error)) Fail(l.number, error);
  }
  version_ = probe.sget("version");
  charset_ = probe.sget("charset");
}

void Parser::Menu(const Line& l) {
  lpxtext::Menu m;
  std::vector<Token> fields = FieldsOf(l);
  int titles = 0;
  // The brace may end the line or stand alone on the next one. In the second case `++pos_`
  // consumes that line; its result is never zero, so the condition holds.
  if (EndsWithOpen(l) || (LoneOpenFollows() && ++pos_)) Entries(m, titles, l.number);
  // Both counts cover all depths: two titles with three plain entries each make 8 entries, passed
  // as 2 and 6.
  MenuHeaderDefaults(m.head, titles, static_cast<int>(m.entries.size()) - titles);
  Apply(l.number, fields, {&m.head}, "a menu");
  doc_.menus.push_back(std::move(m));
}

// Entries up to the closing brace; returns how many were added at any depth.
int Parser::Entries(lpxtext::Menu& m, int& titles, int openLine) {
  int added = 0;
  while (true) {
    if (AtEnd()) Fail(openLine, "missing '}' for the '{' of this line");
    const Line& l = lines_[pos_++];
    if (l.tokens[0].kind == Token::Close) {
      if (l.tokens.size() > 1) Fail(l.number, "'}' must stand alone");
      return added;
    }
    std::string_view kw = Keyword(l);
    if (kw != "title" && kw != "entry") Fail(l.number, "expected title, entry or '}' in a menu");
    EntryShape s;
    s.title = kw == "title";
    titles += s.title;
    std::optional<Bytes> text = QuotedText(l);
    std::vector<Token> fields = FieldsOf(l);
    // An index, not a reference: the nested Entries call below appends to the same vector and may
    // move its elements. Adding the entry before its children also puts every parent directly
    // ahead of its subtree.
    std::size_t index = m.entries.size();
    m.entries.emplace_back();
    ++added;
    if (text) {
      s.hasText = true;
      // The length includes the final NUL, so a four-byte text counts as 5.
      s.textLen = text->size() + 1;
      text->push_back(0);
      m.entries[index].text = *text;
    }
    if (EndsWithOpen(l) || (LoneOpenFollows() && ++pos_)) {
      s.braces = true;
      // The count covers every depth: for a title holding A and B, where B holds C, the inner
      // calls return 1 for B and 3 for the title.
      s.nested = Entries(m, titles, l.number);
      added += s.nested;
    }
    MenuEntry& e = m.entries[index];
    EntryDefaults(e.rec, s);
    Apply(l.number, fields, {&e.rec}, "a menu entry");
    // Tested after the line's fields, since a written len can replace the default. A length of 0
    // or 1 leaves no room for a character beside the NUL, so the stored bytes are dropped.
    if (e.rec.get("len") < 2) e.text.clear();
  }
}

void Parser::String(const Line& l) {
  if (l.tokens.size() < 2 || l.tokens[1].kind != Token::Word)
    Fail(l.number, "a string needs its id: string <id> \"text\"");
  // The id is a bare word, but it goes through the same value parser as a written field, using a
  // scratch record.
  Rec idProbe(kStringHead);
  std::string error;
  if (!ParseValue(*kStringHead.find("id"), l.tokens[1].text, idProbe, error)) Fail(l.number, error);
  lpxtext::String s;
  std::size_t textLen = 0;
  if (std::optional<Bytes> text = QuotedText(l)) {
    text->push_back(0);
    // Taken after the NUL is appended, so it counts it; a line without a text keeps 0.
    textLen = text->size();
    s.text = *text;
  }
  StringDefaults(s.head, idProbe.sget("id"), textLen);
  // Skipping one token steps over the id, which would otherwise be refused as an unexpected word.
  Apply(l.number, FieldsOf(l, {}, 1), {&s.head}, "a string");
  doc_.strings.push_back(std::move(s));
}

void Parser::Finish() {
  HeaderDefaults(doc_.header, doc_, version_, charset_);
  Apply(headerLine_, headerFields_, {&doc_.header}, "the lpx line");
  // Checked after the fields, because a written stringbytes can override the computed value.
  if (!doc_.strings.empty() && doc_.header.get("stringbytes") == 0)
    Fail(headerLine_, "strings are given but stringbytes is 0, so the file would have none");
}

}  // namespace lpxtext::parse

namespace lpxtext {

ParseResult ParseText(std::string_view text, std::string_view file) {
  return parse::Parser(text, file).Run();
}

}  // namespace lpxtext
