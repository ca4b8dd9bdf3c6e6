// The editable text of entry fields and multi-line edits: the bytes, a selection (anchor and
// cursor), a length limit, and the edits a user makes. Offsets count bytes (code page 850
// characters); the multi-line edit keeps its line breaks as single '\n' bytes.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace pm::detail {

class EditText {
 public:
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  explicit EditText(std::size_t limit) : limit_(limit) {}

  const std::string& text() const { return text_; }
  std::size_t size() const { return text_.size(); }
  std::size_t limit() const { return limit_; }
  std::size_t anchor() const { return anchor_; }
  std::size_t cursor() const { return cursor_; }
  std::size_t selMin() const { return anchor_ < cursor_ ? anchor_ : cursor_; }
  std::size_t selMax() const { return anchor_ < cursor_ ? cursor_ : anchor_; }
  bool hasSelection() const { return anchor_ != cursor_; }
  std::string selection() const { return text_.substr(selMin(), selMax() - selMin()); }

  // Sets the limit; a longer text is cut to it. True when the text changed.
  bool setLimit(std::size_t limit);
  // Replaces the whole text (cut to the limit); the selection goes to the start. True when the
  // text changed.
  bool setText(std::string_view text);
  // Sets anchor and cursor, each clamped to the text.
  void select(std::size_t anchor, std::size_t cursor);
  // Moves the cursor (clamped); without `extend` the anchor follows, so nothing is selected.
  void moveCursor(std::size_t pos, bool extend);
  // Replaces the selection with as much of `s` as the limit leaves room for and puts the
  // cursor after it. *overflow (when given) tells whether some of `s` did not fit. True when
  // the text changed.
  bool replaceSelection(std::string_view s, bool* overflow = nullptr);
  // Typing over: without a selection the character at the cursor (unless it is a line break)
  // is replaced instead of pushed on.
  bool overwrite(char c, bool* overflow = nullptr);
  // Backspace and Delete: the selection, else the character before / after the cursor.
  bool deleteBackward();
  bool deleteForward();

  // Word boundaries for Ctrl+arrows and double clicks: a word is a run of characters other
  // than spaces and line breaks.
  std::size_t wordLeft(std::size_t pos) const;
  std::size_t wordRight(std::size_t pos) const;
  std::pair<std::size_t, std::size_t> wordAt(std::size_t pos) const;

 private:
  std::string text_;
  std::size_t limit_;
  std::size_t anchor_ = 0, cursor_ = 0;
};

}  // namespace pm::detail
