/*
 * Edits a byte string and the anchor and cursor offsets into it, keeping both offsets inside the
 * text and the text within its limit. Inserting and deleting run through replaceSelection, while
 * overwrite swaps a byte in place when it can. The bool results of the edits tell whether the text
 * changed, not whether the selection moved.
 */
#include "controls/control_edit_text.h"

#include <algorithm>

namespace pm::detail {
namespace {

bool IsBreak(char c) { return c == ' ' || c == '\n' || c == '\t'; }

}  // namespace

bool EditText::setLimit(std::size_t limit) {
  limit_ = limit;
  if (text_.size() <= limit_) return false;
  text_.resize(limit_);
  select(anchor_, cursor_);
  return true;
}

bool EditText::setText(std::string_view text) {
  const std::string_view kept = text.substr(0, std::min(text.size(), limit_));
  anchor_ = cursor_ = 0;
  if (kept == text_) return false;
  text_.assign(kept);
  return true;
}

void EditText::select(std::size_t anchor, std::size_t cursor) {
  anchor_ = std::min(anchor, text_.size());
  cursor_ = std::min(cursor, text_.size());
}

void EditText::moveCursor(std::size_t pos, bool extend) {
  cursor_ = std::min(pos, text_.size());
  if (!extend) anchor_ = cursor_;
}

bool EditText::replaceSelection(std::string_view s, bool* overflow) {
  const std::size_t from = selMin(), to = selMax();
  const std::size_t kept = text_.size() - (to - from);
  // With limit 10, 8 bytes of text and 3 of them selected, 5 are kept and 5 more fit, so a 7-byte
  // paste puts in 5 and reports overflow. With no room left, a selection is still removed.
  const std::size_t room = limit_ > kept ? limit_ - kept : 0;
  const std::string_view put = s.substr(0, std::min(s.size(), room));
  if (overflow) *overflow = put.size() < s.size();
  if (to == from && put.empty()) return false;
  text_.replace(from, to - from, put);
  anchor_ = cursor_ = from + put.size();
  return true;
}

bool EditText::overwrite(char c, bool* overflow) {
  if (!hasSelection() && cursor_ < text_.size() && text_[cursor_] != '\n') {
    text_[cursor_] = c;
    anchor_ = ++cursor_;
    if (overflow) *overflow = false;
    return true;
  }
  return replaceSelection(std::string_view(&c, 1), overflow);
}

bool EditText::deleteBackward() {
  if (!hasSelection()) {
    if (cursor_ == 0) return false;
    // Selecting the one character lets replaceSelection remove it and leave both offsets where it
    // stood.
    anchor_ = cursor_ - 1;
  }
  return replaceSelection({});
}

bool EditText::deleteForward() {
  if (!hasSelection()) {
    if (cursor_ >= text_.size()) return false;
    anchor_ = cursor_ + 1;
  }
  return replaceSelection({});
}

// For "ab" followed by two spaces, offset 4 goes back over the blanks to 2, then over the word to
// 0.
std::size_t EditText::wordLeft(std::size_t pos) const {
  pos = std::min(pos, text_.size());
  while (pos > 0 && IsBreak(text_[pos - 1])) --pos;
  while (pos > 0 && !IsBreak(text_[pos - 1])) --pos;
  return pos;
}

std::size_t EditText::wordRight(std::size_t pos) const {
  pos = std::min(pos, text_.size());
  while (pos < text_.size() && !IsBreak(text_[pos])) ++pos;
  while (pos < text_.size() && IsBreak(text_[pos]) && text_[pos] != '\n') ++pos;
  return pos;
}

// Between two blanks neither loop moves and the pair is empty; right after a word, that word is
// taken.
std::pair<std::size_t, std::size_t> EditText::wordAt(std::size_t pos) const {
  pos = std::min(pos, text_.size());
  std::size_t from = pos, to = pos;
  while (from > 0 && !IsBreak(text_[from - 1])) --from;
  while (to < text_.size() && !IsBreak(text_[to])) ++to;
  return {from, to};
}

}  // namespace pm::detail
