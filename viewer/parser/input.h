// The HTML text of one viewer window and the readers that walk it in place: plain text with the
// HTML whitespace rules, tag names, and skipping to the end of a tag.
#pragma once

#include <cstdint>
#include <memory>

#include "layout/buffer.h"
#include "parser/entities.h"

// Most bytes read of a file; the rest of a longer file is left out (and truncated() says so).
inline constexpr int32_t kInputMaxBytes = 64 * 1024 * 1024;

class LCInput : public LCBuffer {
public:
    LCInput() = default;
    LCInput(const LCInput&) = delete;
    LCInput& operator=(const LCInput&) = delete;

    // Reads a file whole (at most kInputMaxBytes), converts it from its encoding to code page
    // 850 (encoding.h) and reads CR LF as LF. A name whose extension does not begin with "htm"
    // is shown as preformatted text: "<PRE>" is put in front of its bytes. 0, or -1 when the
    // file cannot be opened (the previous text is then kept), or memory is short or reading
    // fails (the text is then released).
    int32_t loadFile(const char* name);

    // Copies `length` bytes of text, converted from their encoding to code page 850. 0, or -1
    // for a null text, a length below 1 or short memory.
    int32_t loadBuffer(const char* text, int32_t length);

    // Whether the file last loaded was longer than kInputMaxBytes and was cut there.
    bool truncated() const { return truncated_; }

    // Next character of text; 0 at the end. Outside keep-spaces mode a run of whitespace (bytes
    // 0x00 ... 0x20) becomes one space, or vanishes in front of a tag that is followed by
    // whitespace (except a picture's or a form control's tag, which stands in the line as a
    // word does), and trailing whitespace gives nothing. References are decoded while
    // decodeEntities is on.
    uint8_t nextChar();

    // The run of text at the position that nextChar would give byte for byte: bytes above
    // the space other than '<' (and '&' while references are decoded). Sets *text to its
    // start and returns its length (0 when the next byte is anything else); skipText moves
    // behind as many of those bytes.
    int32_t plainText(const uint8_t** text) const {
        *text = data_.get() + position_;
        if (!pending_.empty()) return 0;
        const uint8_t* p = *text;
        const int32_t left = length_ - position_;
        int32_t n = 0;
        if (decodeEntities_) {
            while (n < left && p[n] > ' ' && p[n] != '<' && p[n] != '&') ++n;
        } else {
            while (n < left && p[n] > ' ' && p[n] != '<') ++n;
        }
        return n;
    }
    void skipText(int32_t bytes) { position_ += bytes; }

    // Reads a tag name into buffer (at most size - 1 bytes, terminated) up to '>', '<', whitespace
    // or the end; the stopping byte is not consumed.
    void readTagName(char* buffer, int32_t size);

    // Moves behind the next '>' (quotes do not protect it). Returns a pointer to the byte behind
    // it, or null with the position at the end when no '>' follows.
    const uint8_t* skipTag();

    // Moves to the '<' of the next end tag of that name (any case; "</name" followed by '>',
    // '/' or whitespace), or to the end of the input when none follows. Nothing in between is
    // read as tags or text. True when the end tag was found.
    bool skipToEndTag(const char* name);

    // Frees the text; length, position and both flags become 0.
    void release();

    void setKeepSpaces(int32_t on) { keepSpaces_ = on; }
    void setDecodeEntities(int32_t on) { decodeEntities_ = on; }
    int32_t keepSpaces() const { return keepSpaces_; }
    int32_t decodeEntities() const { return decodeEntities_; }

    int32_t position() const { return position_; }
    void setPosition(int32_t position);
    int32_t length() const { return length_; }
    // The text itself (not terminated); null when nothing is loaded.
    const uint8_t* data() const { return data_.get(); }

private:
    uint8_t readChar();
    bool startsInlineObject(int32_t at) const;

    int32_t length_ = 0;
    int32_t position_ = 0;
    std::unique_ptr<uint8_t[]> data_;
    int32_t keepSpaces_ = 0;
    int32_t decodeEntities_ = 0;
    bool truncated_ = false;
    LSPendingText pending_;  // the rest of a reference that decoded to several bytes
};
