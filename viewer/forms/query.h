// The query text of a form submission: name=value pairs joined by '&', every name and value
// escaped as it is appended (letters, digits and '=' stay, a space becomes '+', every other byte
// "%xx" in lower-case hexadecimal). A query that would grow beyond kQueryLimit bytes is marked
// too long and stops growing; such a query is refused, never cut.
#pragma once

#include <cstdint>
#include <string>

inline constexpr size_t kQueryLimit = 16383;

class LCQuery {
public:
    // Appends the text escaped.
    void appendEscaped(const char* text);
    // Appends the text as it is ("&", "=").
    void appendRaw(const char* text);
    // Appends name=value with both escaped.
    void appendPair(const char* name, const char* value);
    // Ends a pair: the next text appended is preceded by '&' (a query never ends with one).
    void endPair() { separatorPending_ = !text_.empty(); }

    bool tooLong() const { return tooLong_; }
    const std::string& text() const { return text_; }

private:
    void append(char c);
    void put(char c);

    std::string text_;
    bool tooLong_ = false;
    bool separatorPending_ = false;
};
