#include "parser/input.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <strings.h>

#include <sys/stat.h>

#include "parser/encoding.h"
#include "parser/entities.h"

namespace {

bool isSpace(uint8_t c) { return c <= 0x20; }

// The extension decides whether a file is HTML: the text after the last '.' of the file name
// (the whole file name when it has none), of which only the first three characters are
// compared. Directories are left out, so a dot in a directory name is no extension.
bool looksLikeHtml(const char* name) {
    for (const char* p = name; *p; ++p) {
        if (*p == '/' || *p == '\\') name = p + 1;
    }
    const char* dot = std::strrchr(name, '.');
    const char* ext = dot ? dot + 1 : name;
    char three[4] = {};
    for (int i = 0; i < 3 && ext[i]; ++i) three[i] = char(std::tolower(uint8_t(ext[i])));
    return std::strcmp(three, "htm") == 0;
}

// Bytes in front of the text, where "<PRE>" goes for a file that is not HTML.
constexpr size_t kPrefix = 5;

// Drops every CR that directly precedes an LF, in place; returns the new length.
size_t foldLineEnds(uint8_t* text, size_t length) {
    const uint8_t* cr = static_cast<const uint8_t*>(std::memchr(text, '\r', length));
    if (cr == nullptr) return length;
    size_t out = size_t(cr - text);
    for (size_t i = out; i < length; ++i) {
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') continue;
        text[out++] = text[i];
    }
    return out;
}

// Reads at most `limit` bytes of the file into a buffer with kPrefix free bytes in front.
// *truncated tells that the file holds more. False when reading fails or memory is short.
bool readWhole(std::FILE* file, size_t limit, std::unique_ptr<uint8_t[]>* buffer, size_t* length, bool* truncated) {
    struct stat info {};
    size_t capacity = 64 * 1024;
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode)) capacity = size_t(info.st_size) + 1;
    capacity = std::min(std::max<size_t>(capacity, 1), limit);
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[kPrefix + capacity]);
    if (!data) return false;
    size_t stored = 0;
    *truncated = false;
    for (;;) {
        stored += std::fread(data.get() + kPrefix + stored, 1, capacity - stored, file);
        if (std::ferror(file)) return false;
        if (stored < capacity) break;  // the end of the file
        if (capacity == limit) {
            uint8_t more;
            *truncated = std::fread(&more, 1, 1, file) == 1;
            break;
        }
        // The file grew since its size was taken, or its size is unknown (a pipe).
        size_t larger = std::min(limit, capacity * 2);
        std::unique_ptr<uint8_t[]> grown(new (std::nothrow) uint8_t[kPrefix + larger]);
        if (!grown) return false;
        std::memcpy(grown.get() + kPrefix, data.get() + kPrefix, stored);
        data = std::move(grown);
        capacity = larger;
    }
    *buffer = std::move(data);
    *length = stored;
    return true;
}

// Converts the text behind the prefix to code page 850; UTF-8 and code page 850 in place,
// the others into a new buffer (their fallbacks, such as "EUR" for one byte, may need more
// room). False when memory is short.
bool convertText(std::unique_ptr<uint8_t[]>* buffer, size_t* length) {
    uint8_t* text = buffer->get() + kPrefix;
    LSEncodingChoice choice = detectEncoding(text, *length);
    if (convertsInPlace(choice.encoding)) {
        *length = convertToCp850(text, *length, choice, text);
        return true;
    }
    size_t converted = convertedLength(text, *length, choice);
    std::unique_ptr<uint8_t[]> out(new (std::nothrow) uint8_t[kPrefix + std::max<size_t>(converted, 1)]);
    if (!out) return false;
    *length = convertToCp850(text, *length, choice, out.get() + kPrefix);
    *buffer = std::move(out);
    return true;
}

}  // namespace

int32_t LCInput::loadFile(const char* name) {
    keepSpaces_ = 0;
    if (name == nullptr || name[0] == 0) return -1;
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return -1;
    release();
    std::unique_ptr<uint8_t[]> buffer;
    size_t length = 0;
    bool cut = false;
    // A name that opens but cannot be read (a directory, a device error) is no page.
    bool read = readWhole(file, size_t(kInputMaxBytes), &buffer, &length, &cut);
    std::fclose(file);
    if (!read || !convertText(&buffer, &length)) return -1;
    length = foldLineEnds(buffer.get() + kPrefix, length);
    if (looksLikeHtml(name)) {
        std::memmove(buffer.get(), buffer.get() + kPrefix, length);
    } else {
        std::memcpy(buffer.get(), "<PRE>", kPrefix);
        length += kPrefix;
    }
    data_ = std::move(buffer);
    length_ = int32_t(length);
    position_ = 0;
    truncated_ = cut;
    return 0;
}

int32_t LCInput::loadBuffer(const char* text, int32_t length) {
    keepSpaces_ = 0;
    if (text == nullptr || length < 1) return -1;
    release();
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kPrefix + size_t(length)]);
    if (!buffer) return -1;
    std::memcpy(buffer.get() + kPrefix, text, size_t(length));
    size_t converted = size_t(length);
    if (!convertText(&buffer, &converted)) return -1;
    // The prefix room stays unused in front of a buffer's text.
    std::memmove(buffer.get(), buffer.get() + kPrefix, converted);
    data_ = std::move(buffer);
    length_ = int32_t(converted);
    position_ = 0;
    return 0;
}

void LCInput::release() {
    data_.reset();
    length_ = 0;
    position_ = 0;
    keepSpaces_ = 0;
    decodeEntities_ = 0;
    truncated_ = false;
    pending_.clear();
}

void LCInput::setPosition(int32_t position) {
    position_ = std::clamp(position, 0, length_);
    pending_.clear();
}

uint8_t LCInput::readChar() {
    if (!pending_.empty()) return pending_.take();
    while (position_ < length_) {
        uint8_t c = data_[size_t(position_++)];
        if (!decodeEntities_ || c != '&') return c;
        size_t consumed = 0;
        LSCp850Text text;
        int result = decodeReference(data_.get() + position_, size_t(length_ - position_), &consumed, &text);
        if (result == kReferenceAtEnd) {
            position_ = length_;
            return 0;
        }
        if (result == kReferenceNone) return '&';
        position_ += int32_t(consumed);
        // A reference to an invisible character gives nothing: read on.
        if (text.length == 0) continue;
        pending_.keepRest(text);
        return text.bytes[0];
    }
    return 0;
}

// Whether the tag at `at` starts an element that stands in the line as an object of its own
// (a picture or a form control). White space between text and such a tag is a word space
// between the text and the object: only in front of tags that change the style does the space
// behind the tag stand for it.
bool LCInput::startsInlineObject(int32_t at) const {
    static constexpr const char* kObjects[] = {"IMG", "INPUT", "SELECT", "TEXTAREA"};
    const uint8_t* tag = data_.get() + at + 1;
    const size_t left = size_t(length_ - at - 1);
    for (const char* name : kObjects) {
        const size_t n = std::strlen(name);
        if (left > n && strncasecmp(reinterpret_cast<const char*>(tag), name, n) == 0 &&
            (tag[n] == '>' || tag[n] == '/' || isSpace(tag[n]))) {
            return true;
        }
    }
    return false;
}

uint8_t LCInput::nextChar() {
    // The rest of a reference's text comes first; it holds no whitespace.
    if (!pending_.empty()) return pending_.take();
    if (position_ >= length_) return 0;
    if (keepSpaces_) {
        uint8_t c = readChar();
        // A zero byte inside preformatted text is shown as a space: returned as it is, it would
        // be taken for the end of the input and the rest of the page would be lost.
        if (c == 0 && position_ < length_) return ' ';
        return c;
    }
    int32_t skipped = 0;
    while (position_ < length_ && isSpace(data_[size_t(position_)])) {
        ++position_;
        ++skipped;
    }
    if (skipped == 0) return readChar();
    if (position_ >= length_) return 0;
    // Between text and a picture or form control the space stays; after a tag (a line break,
    // a float) it would only push the object off the line's start.
    const int32_t before = position_ - skipped - 1;
    const bool afterText = before >= 0 && data_[size_t(before)] != '>';
    if (data_[size_t(position_)] == '<' && !(afterText && startsInlineObject(position_))) {
        int32_t remembered = position_;
        const uint8_t* behind = skipTag();
        bool spaceBehindTag = behind != nullptr && position_ < length_ && isSpace(*behind);
        position_ = remembered;
        if (spaceBehindTag) {
            ++position_;
            return '<';
        }
    }
    return ' ';
}

void LCInput::readTagName(char* buffer, int32_t size) {
    int32_t n = 0;
    while (n < size - 1 && position_ < length_) {
        uint8_t c = data_[size_t(position_)];
        if (c == '>' || c == '<' || isSpace(c)) break;
        // The closing mark of an empty element ("<BR/>") is not part of its name.
        if (c == '/' && n > 0 && position_ + 1 < length_ && data_[size_t(position_) + 1] == '>') break;
        buffer[n++] = char(c);
        ++position_;
    }
    if (size > 0) buffer[n] = 0;
}

const uint8_t* LCInput::skipTag() {
    pending_.clear();
    if (position_ >= length_) return nullptr;
    const uint8_t* start = data_.get() + position_;
    const void* found = std::memchr(start, '>', size_t(length_ - position_));
    if (found == nullptr) {
        position_ = length_;
        return nullptr;
    }
    position_ = int32_t(static_cast<const uint8_t*>(found) - data_.get()) + 1;
    return data_.get() + position_;
}

bool LCInput::skipToEndTag(const char* name) {
    pending_.clear();
    size_t n = std::strlen(name);
    const uint8_t* data = data_.get();
    for (int32_t at = position_; at < length_;) {
        const void* lt = std::memchr(data + at, '<', size_t(length_ - at));
        if (lt == nullptr) break;
        at = int32_t(static_cast<const uint8_t*>(lt) - data);
        size_t left = size_t(length_ - at);
        if (left >= n + 2 && data[at + 1] == '/' &&
            strncasecmp(reinterpret_cast<const char*>(data + at + 2), name, n) == 0 &&
            (left == n + 2 || data[at + 2 + n] == '>' || data[at + 2 + n] == '/' || isSpace(data[at + 2 + n]))) {
            position_ = at;
            return true;
        }
        ++at;
    }
    position_ = length_;
    return false;
}
