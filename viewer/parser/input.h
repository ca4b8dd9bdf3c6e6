// The HTML text of one viewer window and the readers that walk it in place: plain text with the
// HTML whitespace rules, tag names, and skipping to the end of a tag.
#pragma once

#include <cstdint>
#include <memory>

#include "layout/buffer.h"

// Size of the buffer a file is read into; longer files are cut.
inline constexpr int32_t kInputFileCapacity = 0x50000;

class LCInput : public LCBuffer {
public:
    LCInput() = default;
    LCInput(const LCInput&) = delete;
    LCInput& operator=(const LCInput&) = delete;

    // Reads a file (CR LF read as LF). A name whose extension does not begin with "htm" is shown
    // as preformatted text: "<PRE>" is put in front of its bytes. 0, or -1 when the file cannot
    // be opened (the previous text is then kept), or memory is short or reading fails (the text
    // is then released).
    int32_t loadFile(const char* name);

    // Copies `length` bytes of text as they are. 0, or -1 for a null text, a length below 1 or
    // short memory.
    int32_t loadBuffer(const char* text, int32_t length);

    // Next character of text; 0 at the end. Outside keep-spaces mode a run of whitespace (bytes
    // 0x00 ... 0x20) becomes one space, or vanishes in front of a tag that is followed by
    // whitespace, and trailing whitespace gives nothing. References are decoded while
    // decodeEntities is on.
    uint8_t nextChar();

    // Reads a tag name into buffer (at most size - 1 bytes, terminated) up to '>', '<', whitespace
    // or the end; the stopping byte is not consumed.
    void readTagName(char* buffer, int32_t size);

    // Moves behind the next '>' (quotes do not protect it). Returns a pointer to the byte behind
    // it, or null with the position at the end when no '>' follows.
    const uint8_t* skipTag();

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

    int32_t length_ = 0;
    int32_t position_ = 0;
    std::unique_ptr<uint8_t[]> data_;
    int32_t keepSpaces_ = 0;
    int32_t decodeEntities_ = 0;
};
