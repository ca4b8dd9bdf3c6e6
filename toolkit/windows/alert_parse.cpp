// Alert strings: "[icon][line|line...][button|button...]". The string is worked on in a
// buffer of 256 bytes, as the box's texts are fixed-size fields: a longer string is cut, and so
// is an icon field or a button text of 80 characters or more.
#include "windows/alert_parse.h"

#include <cctype>
#include <cstring>

namespace lpxalert {
namespace {

// The icon field read like the C library's conversion of a leading integer; an empty or
// non-numeric field gives 0. Large values saturate instead of overflowing.
int16_t iconNumber(const char* begin, const char* end) {
  if (end - begin > LPX_ALERT_FIELD_SIZE - 1) end = begin + LPX_ALERT_FIELD_SIZE - 1;
  const char* p = begin;
  while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  long value = 0;
  for (; p < end && std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    if (value < 100000) value = value * 10 + (*p - '0');
  }
  if (negative) value = -value;
  if (value > 32767) value = 32767;
  if (value < -32768) value = -32768;
  return static_cast<int16_t>(value);
}

// Copies at most size - 1 characters and a NUL.
void copyField(char* field, size_t size, const char* begin, const char* end) {
  size_t n = static_cast<size_t>(end - begin);
  if (n > size - 1) n = size - 1;
  std::memcpy(field, begin, n);
  field[n] = '\0';
}

void trim(const char*& begin, const char*& end) {
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
}

// Adds one line of the lines part: trimmed, and broken into pieces of at most 40 characters
// at the last space at or before the 41st character (or, without one, in place of the 41st
// character). Pieces beyond the fifth line are dropped.
void addLine(AlertParts* parts, const char* begin, const char* end) {
  trim(begin, end);
  while (parts->lineCount < LPX_ALERT_MAX_LINES) {
    const char* pieceEnd = end;
    const char* rest = end;
    if (end - begin > LPX_ALERT_WRAP) {
      const char* cut = begin + LPX_ALERT_WRAP;  // the 41st character
      while (cut > begin && *cut != ' ') --cut;
      if (*cut != ' ') cut = begin + LPX_ALERT_WRAP;
      pieceEnd = cut;
      rest = cut + 1;
    }
    const char* pieceBegin = begin;
    trim(pieceBegin, pieceEnd);
    copyField(parts->lines[parts->lineCount++], LPX_ALERT_FIELD_SIZE, pieceBegin, pieceEnd);
    if (rest >= end) return;
    begin = rest;
    trim(begin, end);
  }
}

// The next bracketed part from `from` on: its text lies between *open + 1 and *close. False
// when the "[" or the "]" after it is missing.
bool nextPart(const char* from, const char** open, const char** close) {
  *open = std::strchr(from, '[');
  if (*open == nullptr) return false;
  *close = std::strchr(*open + 1, ']');
  return *close != nullptr;
}

}  // namespace

bool ParseAlert(const char* text, AlertParts* parts) {
  if (text == nullptr || parts == nullptr) return false;
  *parts = AlertParts{};
  char buffer[LPX_ALERT_TEXT_SIZE];
  copyField(buffer, sizeof buffer, text, text + strnlen(text, sizeof buffer));
  const char* end = buffer + std::strlen(buffer);

  // Icon part.
  const char* open = nullptr;
  const char* close = nullptr;
  if (!nextPart(buffer, &open, &close) || open + 1 == end) return false;
  parts->icon = iconNumber(open + 1, close);

  // Lines part.
  if (!nextPart(close + 1, &open, &close)) return false;
  for (const char* line = open + 1;;) {
    const char* bar = static_cast<const char*>(std::memchr(line, '|', close - line));
    addLine(parts, line, bar ? bar : close);
    if (bar == nullptr || parts->lineCount == LPX_ALERT_MAX_LINES) break;
    line = bar + 1;
  }

  // Buttons part: a "|" must be followed by a button.
  if (!nextPart(close + 1, &open, &close)) return false;
  for (const char* button = open + 1;;) {
    const char* bar = static_cast<const char*>(std::memchr(button, '|', close - button));
    if (parts->buttonCount < LPX_ALERT_MAX_BUTTONS) {
      copyField(parts->buttons[parts->buttonCount++], LPX_ALERT_FIELD_SIZE, button,
                bar ? bar : close);
    }
    if (bar == nullptr) break;
    if (bar + 1 == close) return false;
    button = bar + 1;
  }
  return true;
}

}  // namespace lpxalert
