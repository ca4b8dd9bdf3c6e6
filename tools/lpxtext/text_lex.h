// Splitting the text form into lines of tokens. A line is a keyword and its words: quoted
// texts, name=value fields, bare words, and the braces. Image rows ("| ..##", "m| ..##") and
// hex lines are kept whole because their characters are not words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lpxtext {

struct Token {
  enum Kind { Word, Field, Quoted, Open, Close } kind;
  std::string text;   // word, field name, or the inside of a quoted text (escapes unresolved)
  std::string value;  // field value
};

struct Line {
  int number = 0;
  std::vector<Token> tokens;
  std::string rest;  // for image rows, palette, pixels and trailer lines: the text after the keyword
};

// Splits `text` into lines; empty and comment-only lines are dropped. On failure returns
// false with `error` ("line N: ...").
bool Lex(std::string_view text, std::vector<Line>& lines, std::string& error, int& errorLine);

}  // namespace lpxtext
