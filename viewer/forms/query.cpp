/*
 * Escapes names and values byte by byte into one bounded text. Every byte passes through append(),
 * which first writes an '&' still owed from the last pair, and then put(), which enforces the
 * limit.
 */
#include "forms/query.h"

namespace {

bool staysAsItIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '=';
}

}  // namespace

void LCQuery::append(char c) {
    if (separatorPending_) {
        separatorPending_ = false;
        put('&');
    }
    put(c);
}

void LCQuery::put(char c) {
    if (tooLong_) return;
    // Byte 16383 still fits; the next one sets the mark, which is never cleared.
    if (text_.size() >= kQueryLimit) {
        tooLong_ = true;
        return;
    }
    text_.push_back(c);
}

void LCQuery::appendEscaped(const char* text) {
    static const char kHex[] = "0123456789abcdef";
    // Bytes are read as unsigned so that those above 127 index the digit table correctly: 0xe4
    // becomes "%e4". "a b&" becomes "a+b%26", and null counts as empty text.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
        if (staysAsItIs(*p)) {
            append(char(*p));
        } else if (*p == ' ') {
            append('+');
        } else {
            append('%');
            append(kHex[*p >> 4]);
            append(kHex[*p & 15]);
        }
    }
}

void LCQuery::appendRaw(const char* text) {
    for (const char* p = text; *p; ++p) append(*p);
}

void LCQuery::appendPair(const char* name, const char* value) {
    appendEscaped(name);
    appendRaw("=");
    appendEscaped(value);
}
