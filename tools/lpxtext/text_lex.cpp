/*
 * Splits the text form into lines of tokens, each with its line number for messages. Lex takes one
 * source line at a time and looks at its first word: a raw keyword sends the remainder to RowBody
 * or StripComment and into rest, and anything else is cut into braces, quoted texts, words and
 * name=value fields. Checking which tokens make sense together is left to the caller.
 */
#include "text_lex.h"

namespace lpxtext {
namespace {

// Counting '\r' as a blank lets files with CRLF line ends through.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Keywords whose line is taken whole after the keyword.
bool RawKeyword(std::string_view w) {
  return w == "|" || w == "m|" || w == "palette" || w == "pixels" || w == "trailer";
}

std::string_view StripComment(std::string_view s) {
  // Cuts at the first '#' without regard to quotes, so it suits only bodies that cannot contain
  // one.
  std::size_t hash = s.find('#');
  if (hash != std::string_view::npos) s = s.substr(0, hash);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Image rows use '#' for set pixels, so a row is the first word after the keyword and only
// what follows it may be a comment.
bool RowBody(std::string_view s, std::string& row) {
  // For "..## # note" the row is "..##" and the note is dropped. A second word without '#' makes
  // the result false. The characters of the row are not checked here.
  std::size_t end = 0;
  while (end < s.size() && !IsSpace(s[end])) ++end;
  row = std::string(s.substr(0, end));
  std::string_view rest = s.substr(end);
  while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  return rest.empty() || rest.front() == '#';
}

}  // namespace

// Appends to lines and stops at the first error, so lines before it remain in the vector. error
// and errorLine are written only on failure.
bool Lex(std::string_view text, std::vector<Line>& lines, std::string& error, int& errorLine) {
  int number = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    // Without a newline nl is npos, and substr then takes all that is left, so a last line needs
    // no line end.
    std::string_view raw = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++number;
    Line line;
    line.number = number;
    std::size_t i = 0;
    while (i < raw.size() && IsSpace(raw[i])) ++i;
    // Raw lines first: their contents may hold characters that words may not.
    std::size_t wordEnd = i;
    while (wordEnd < raw.size() && !IsSpace(raw[wordEnd])) ++wordEnd;
    std::string_view first = raw.substr(i, wordEnd - i);
    // Must come before the word loop, which would treat the '#' pixels of a row as a comment.
    if (RawKeyword(first)) {
      std::string_view body = raw.substr(wordEnd);
      while (!body.empty() && IsSpace(body.front())) body.remove_prefix(1);
      line.tokens.push_back({Token::Word, std::string(first), {}});
      if (first == "|" || first == "m|") {
        if (!RowBody(body, line.rest)) {
          error = "an image row is one word of '.' and '#'";
          errorLine = number;
          return false;
        }
      } else {
        line.rest = std::string(StripComment(body));
      }
      lines.push_back(std::move(line));
      continue;
    }
    while (i < raw.size()) {
      char c = raw[i];
      if (IsSpace(c)) {
        ++i;
        continue;
      }
      if (c == '#') break;
      if (c == '{' || c == '}') {
        line.tokens.push_back({c == '{' ? Token::Open : Token::Close, std::string(1, c), {}});
        ++i;
        continue;
      }
      if (c == '"') {
        // A backslash skips the character after it, so \" does not end the text. If the backslash
        // is the last character, j lands one past the end, which the >= below still catches.
        std::size_t j = i + 1;
        while (j < raw.size() && raw[j] != '"') j += raw[j] == '\\' ? 2 : 1;
        if (j >= raw.size()) {
          error = "unterminated text";
          errorLine = number;
          return false;
        }
        // Stored without the quotes but with its escapes unresolved, in the form UnquoteText
        // expects.
        line.tokens.push_back({Token::Quoted, std::string(raw.substr(i + 1, j - i - 1)), {}});
        i = j + 1;
        continue;
      }
      std::size_t j = i;
      while (j < raw.size() && !IsSpace(raw[j]) && raw[j] != '{' && raw[j] != '}' &&
             raw[j] != '"' && raw[j] != '#')
        ++j;
      std::string_view word = raw.substr(i, j - i);
      // Splits at the first '=' only: a=b=c gives the name a and the value b=c.
      std::size_t eq = word.find('=');
      if (eq == std::string_view::npos) {
        line.tokens.push_back({Token::Word, std::string(word), {}});
      } else if (eq == 0 || eq + 1 == word.size()) {
        // Also hit by x="abc", because a quote ends the word and leaves x= without a value.
        error = "'" + std::string(word) + "' needs a name and a value";
        errorLine = number;
        return false;
      } else {
        line.tokens.push_back(
            {Token::Field, std::string(word.substr(0, eq)), std::string(word.substr(eq + 1))});
      }
      i = j;
    }
    // Blank and comment lines add nothing, but number has already counted them, so messages still
    // match the source.
    if (!line.tokens.empty()) lines.push_back(std::move(line));
  }
  return true;
}

}  // namespace lpxtext
