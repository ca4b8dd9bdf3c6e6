#include "parser/input.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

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

// Reads the stream into buffer as text: a CR directly followed by LF is dropped. Stops when
// `capacity` bytes are stored or the stream ends; returns the bytes stored.
int32_t readText(std::FILE* file, uint8_t* buffer, int32_t capacity) {
    uint8_t chunk[16384];
    int32_t stored = 0;
    bool pendingCr = false;
    while (stored < capacity) {
        size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got == 0) break;
        for (size_t i = 0; i < got && stored < capacity; ++i) {
            uint8_t c = chunk[i];
            if (pendingCr) {
                pendingCr = false;
                if (c != '\n') {
                    buffer[stored++] = '\r';
                    if (stored == capacity) break;
                }
            }
            if (c == '\r') {
                pendingCr = true;
                continue;
            }
            buffer[stored++] = c;
        }
    }
    if (pendingCr && stored < capacity) buffer[stored++] = '\r';
    return stored;
}

}  // namespace

int32_t LCInput::loadFile(const char* name) {
    keepSpaces_ = 0;
    if (name == nullptr || name[0] == 0) return -1;
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return -1;
    release();
    data_.reset(new (std::nothrow) uint8_t[kInputFileCapacity]);
    if (!data_) {
        std::fclose(file);
        return -1;
    }
    int32_t prefix = 0;
    if (!looksLikeHtml(name)) {
        std::memcpy(data_.get(), "<PRE>", 5);
        prefix = 5;
    }
    length_ = prefix + readText(file, data_.get() + prefix, kInputFileCapacity - prefix);
    position_ = 0;
    // A name that opens but cannot be read (a directory, a device error) is no page.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        release();
        return -1;
    }
    return 0;
}

int32_t LCInput::loadBuffer(const char* text, int32_t length) {
    keepSpaces_ = 0;
    if (text == nullptr || length < 1) return -1;
    release();
    data_.reset(new (std::nothrow) uint8_t[size_t(length)]);
    if (!data_) return -1;
    std::memcpy(data_.get(), text, size_t(length));
    length_ = length;
    position_ = 0;
    return 0;
}

void LCInput::release() {
    data_.reset();
    length_ = 0;
    position_ = 0;
    keepSpaces_ = 0;
    decodeEntities_ = 0;
}

void LCInput::setPosition(int32_t position) { position_ = std::clamp(position, 0, length_); }

uint8_t LCInput::readChar() {
    if (position_ >= length_) return 0;
    uint8_t c = data_[size_t(position_++)];
    if (!decodeEntities_ || c != '&') return c;
    size_t consumed = 0;
    int value = decodeReference(data_.get() + position_, size_t(length_ - position_), &consumed);
    if (value == kReferenceAtEnd) {
        position_ = length_;
        return 0;
    }
    if (value == 0) return '&';
    position_ += int32_t(consumed);
    return uint8_t(value);
}

uint8_t LCInput::nextChar() {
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
    if (data_[size_t(position_)] == '<') {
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
        buffer[n++] = char(c);
        ++position_;
    }
    if (size > 0) buffer[n] = 0;
}

const uint8_t* LCInput::skipTag() {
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
