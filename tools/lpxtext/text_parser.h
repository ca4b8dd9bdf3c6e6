// The parser of the text form, shared by the files that read its statements: the general
// part (header, menus, windows, strings) and the dialog part (objects and their lines).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defaults.h"
#include "text.h"
#include "text_lex.h"

namespace lpxtext::parse {

struct ParseError {
  int line;
  std::string message;
};

// Whether a keyword starts a line that belongs to the object above it.
bool IsContinuation(std::string_view w);

// An object as read, before its records are filled in.
struct PendingObject {
  int line = 0;
  int parent = -1;
  bool root = false;
  ObjectShape shape;
  std::vector<Token> fields;
  Bytes text;
  std::vector<std::string> rows, maskRows;
  bool dataGiven[3] = {false, false, false};
  std::vector<Token> dataFields[3];
  std::vector<Token> bitmapFields;
  Bytes palette, pixels;
};

// Reads one description; failures are thrown as ParseError and turned into the result's
// message by Run.
class Parser {
 public:
  Parser(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  ParseResult Run();

 private:
  std::string Where(int line) const { return std::string(file_) + ":" + std::to_string(line) + ": "; }

  [[noreturn]] void Fail(int line, std::string message) { throw ParseError{line, std::move(message)}; }

  bool AtEnd() const { return pos_ >= lines_.size(); }
  const Line& Peek() const { return lines_[pos_]; }
  static std::string_view Keyword(const Line& l) {
    return l.tokens[0].kind == Token::Word ? std::string_view(l.tokens[0].text) : std::string_view();
  }
  static bool EndsWithOpen(const Line& l) { return l.tokens.back().kind == Token::Open; }
  bool LoneOpenFollows() const {
    return !AtEnd() && Peek().tokens.size() == 1 && Peek().tokens[0].kind == Token::Open;
  }

  // Texts of the line: the quoted one, if any (at most one).
  std::optional<Bytes> QuotedText(const Line& l);

  // Fields of the line; bare words other than the allowed ones are errors. The keyword
  // (token 0) is skipped, and so are the first `skip` tokens after it.
  std::vector<Token> FieldsOf(const Line& l, std::initializer_list<std::string_view> words = {},
                              std::size_t skip = 0);

  // Applies fields to records: each field goes to the first record whose layout has it.
  void Apply(int line, const std::vector<Token>& fields, std::initializer_list<Rec*> recs,
             std::string_view what);

  // Statements at the top level, up to the end of the text.
  void Top();
  // The lpx line: version and character set are needed before any text is read.
  void Lpx(const Line& l);
  void Menu(const Line& l);

  // Entries up to the closing brace; returns how many were added at any depth.
  int Entries(lpxtext::Menu& m, int& titles, int openLine);

  // A dialog line and everything below it.
  void Dialog(const Line& l);
  // One object line, its continuation lines and its children.
  void Object(const Line& l, int parent);

  static bool HasTextFor(int type) {
    BlockKind k = BlockOf(type);
    return k == BlockKind::Text || k == BlockKind::ColourBit;
  }

  // Object lines up to the closing brace, as children of `parent`.
  void Children(int parent, int openLine);
  // The lines that belong to object `index`: data records, image rows, bitmap.
  void Continuations(std::size_t index);
  // Appends the entries of a palette line, 4 bytes each.
  void Palette(const Line& l, Bytes& pal);

  // Image rows as bytes; all rows must have the same number of pixels, a multiple of 8.
  Bytes RowBytes(int line, const std::vector<std::string>& rows, int& pixels);

  // Links from the nesting, then defaults and fields for every object of the dialog.
  void FinishObjects(lpxtext::Dialog& t, int dialogLine);

  // Image rows given must fill exactly what the block's fields announce.
  void CheckImageSizes(const PendingObject& p, const lpxtext::Object& o, std::size_t given);
  void String(const Line& l);
  // The header, whose defaults count what was read, and its fields.
  void Finish();

  std::string_view text_, file_;
  std::vector<Line> lines_;
  std::size_t pos_ = 0;
  Document doc_;
  int version_ = 8, charset_ = 4;
  std::vector<Token> headerFields_;
  int headerLine_ = 1;
  std::vector<PendingObject> objects_;
};

}  // namespace lpxtext::parse
