// The output stream of one viewer: the whole document as one flat byte string of text, breaks
// and output commands, written once by the parser and read by every layout pass.
//
// A command is the byte 27, a command code and a 4-byte little-endian value. The value of a
// command with a record is the record's number in the stream's record table, not an address:
// the table owns the records (so they live exactly as long as the document), and a reader can
// check a number, so no byte sequence of a document can be taken for a pointer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "layout/buffer.h"
#include "layout/record_arena.h"
#include "layout/record_type.h"
#include "layout/text_style.h"
#include "parser/entities.h"

// Most bytes the stream takes: room for the largest input (64 MB) with a command behind
// every few bytes. The stream's storage starts small and grows as the document is written.
inline constexpr int32_t kOutputCapacity = 256 * 1024 * 1024 - 1;

// Stream bytes with a meaning of their own.
inline constexpr uint8_t kOutEnd = 0;         // end of data
inline constexpr uint8_t kOutEndDocument = 1; // ends the line and the layout pass
inline constexpr uint8_t kOutTab = 9;
inline constexpr uint8_t kOutLineBreak = 10;
inline constexpr uint8_t kOutParaBreak = 13;
inline constexpr uint8_t kOutCommand = 27;

// Output command codes.
enum LEOutCommand : uint8_t {
    OUT_FONT = 1,      // LSTextStyle, font part only
    OUT_STYLE = 2,     // LSTextStyle
    OUT_ANCHOR = 3,    // LSAnchor: start or end of a hot area
    OUT_NOP = 4,       // value 0
    OUT_IMAGE = 5,     // LSImage
    OUT_FIGURE = 6,    // LSFigure
    OUT_RULE = 7,      // LSRule
    OUT_CLEAR = 8,     // LSClear
    OUT_PRE = 9,       // value itself: 1 keep spaces, 0 collapse them
    OUT_CONTROL = 10,  // form control record
    OUT_TABLE = 11,    // table record
    OUT_CELLEND = 12,  // table part record
    OUT_BULLET = 13,   // LSBullet
};

class LCOutput : public LCBuffer {
public:
    LCOutput();
    ~LCOutput();
    LCOutput(const LCOutput&) = delete;
    LCOutput& operator=(const LCOutput&) = delete;

    // Empties the stream for a new document and releases every record; the storage stays until
    // the next reserve fits it to the new document.
    void reset();
    // The most bytes the stream takes from now on (kOutputCapacity unless set smaller).
    void setCapacity(int32_t bytes);
    int32_t capacity() const { return capacity_; }
    // Bytes of storage held for the stream's bytes (records apart).
    size_t bytesHeld() const { return size_t(allocated_); }

    // --- writing (all return 0, or -1 when the stream is full and nothing was written) ---

    // Appends one character. Outside keep-spaces mode a space right after a space or a break is
    // dropped (returns 0). Control bytes other than tab, line and paragraph break are written as
    // spaces, so text can never look like a command or the end of the document.
    int32_t putChar(uint8_t c);
    // Appends text whose bytes are all above the space, as putChar would one by one.
    int32_t putText(const uint8_t* text, int32_t length);
    // Appends a command; needs 6 free bytes. Any code but OUT_STYLE also ends the run of spaces
    // and breaks, so a space or break after it counts again.
    int32_t putCommand(uint8_t code, uint32_t value);
    // Appends a line break (10).
    int32_t putLineBreak();
    // Turns the break written last (when no text came after it) into a space, then appends a
    // line break (putSoftBreak) or a paragraph break (putParaBreak).
    int32_t putSoftBreak();
    int32_t putParaBreak();
    // Appends the end mark (1) that ends a layout run: the content of a table cell or caption
    // ends there. A space written just before it is taken back; leading space after it is
    // dropped; no later break turns it into a space.
    int32_t putEndMark();
    // Writes the decimal form of a number (format 1, 8, 16), a capital (2) or small (4) letter
    // for 1 ... 26 (decimal beyond), optionally followed by "."; other formats write nothing.
    int32_t putNumber(int32_t number, int32_t format, bool withDot);

    // Keeps a copy of the record and returns its number (the value of its commands), or
    // kNoRecord when memory is short (a number no record has).
    template <class T>
    uint32_t adopt(const T& record) {
        static_assert(LSRecordType<T>::id < 256, "record types are numbered in a byte");
        return keep(arena_.make(record), uint8_t(LSRecordType<T>::id));
    }
    static constexpr uint32_t kNoRecord = 0xFFFFFFFF;
    // Adopts a copy of the record and appends a command with it; *stored (optional) receives
    // the stream's copy, which stays valid (and owned by the stream) even when the stream was
    // full and -1 is returned. -1 without a command when memory is short (*stored null).
    template <class T>
    int32_t putRecord(uint8_t code, const T& record, T** stored = nullptr) {
        uint32_t number = adopt(record);
        if (stored) *stored = this->record<T>(number);
        if (number == kNoRecord) return -1;
        return putCommand(code, number);
    }
    // A copy of a record's text that lives as long as the document's records ("" for an empty
    // text, and when memory is short).
    const char* keepText(const char* text) {
        const char* kept = arena_.keepText(text);
        return kept ? kept : "";
    }

    // Whether text was written since the last break or end mark.
    bool textOnLine() const { return textOnLine_; }
    // A run of content starts here (after a cell's command): its leading space is dropped.
    void startRun() { afterBreak_ = true; }

    // Appends OUT_STYLE with the style. Styles are never changed once written, so a style
    // equal to one written before shares that record: a long page writes a few distinct styles
    // many times.
    int32_t putStyle(const LSTextStyle& style);

    // Makes room for a document of about this many bytes before it is written (the stream is
    // empty), so the storage need not grow (and be copied) while a large page is parsed: the
    // storage is fitted to that size, growing or giving back what the last document took.
    void reserve(int32_t bytes);
    // The document is complete: gives back the storage beyond the bytes written and the room
    // the record table kept for growing. Writing on afterwards grows the storage again.
    void trim();

    void setKeepSpaces(int32_t on) { keepSpaces_ = on; }
    int32_t keepSpaces() const { return keepSpaces_; }
    // Forgets that the last thing written was a space or break (numbers are not leading space).
    void clearAfterBreak() { afterBreak_ = false; }

    // --- reading ---

    // The record with that number if it is of type T, else null.
    template <class T>
    T* record(uint32_t number) const {
        if (number >= records_.size() || recordTypes_[number] != LSRecordType<T>::id) return nullptr;
        return static_cast<T*>(records_[number]);
    }
    size_t recordCount() const { return records_.size(); }

    // Next character with references decoded (a reference never yields a control byte: those
    // come back as spaces; one that stands for several bytes, such as "...", gives them one
    // call at a time); 0 at the end. After 27 call readCommand.
    uint8_t readChar() {
        // Plain text is most of a page: only references and their pending bytes take the
        // long way.
        if (pending_.empty() && readPosition_ < length_ && data_[size_t(readPosition_)] != '&') {
            return data_[size_t(readPosition_++)];
        }
        return readDecoded();
    }
    // Copies the text at the read position that readChar would give byte for byte and that
    // belongs to a word (bytes above the space, and the space itself with keepSpaces) into
    // `to` (null: nothing is copied), at most `room` bytes, and moves on behind it. Stops at
    // anything else (a space, break, command, reference or the end), which readChar then
    // reads. Returns the count.
    int32_t readWordText(char* to, int32_t room, bool keepSpaces) {
        if (!pending_.empty()) return 0;
        const uint8_t* p = data_.get() + readPosition_;
        const int32_t left = std::min(room, length_ - readPosition_);
        int32_t n = 0;
        for (; n < left; ++n) {
            const uint8_t c = p[n];
            if (c == '&' || !(c > ' ' || (c == ' ' && keepSpaces))) break;
        }
        if (to != nullptr) std::memcpy(to, p, size_t(n));
        readPosition_ += n;
        return n;
    }
    // Reads the command behind a 27 just read. 0, or -1 (read position at the end) when fewer
    // than 5 bytes are left.
    int32_t readCommand(uint8_t* code, uint32_t* value);

    int32_t readPosition() const { return readPosition_; }
    void setReadPosition(int32_t position);
    int32_t length() const { return length_; }
    const uint8_t* data() const { return data_.get(); }

private:
    struct FreeStorage {
        void operator()(uint8_t* p) const { std::free(p); }
    };
    int32_t putBreak(uint8_t c, bool soft);
    // Files a record made in the arena under the next number; kNoRecord for null or when the
    // table cannot grow.
    uint32_t keep(void* record, uint8_t type);
    // Gives the storage exactly `bytes` (at least the length written); false when memory is short.
    bool resize(int64_t bytes);
    // readChar where a reference or its pending bytes come next, or the end.
    uint8_t readDecoded();
    void releaseRecords();
    // Whether `bytes` more fit: within the capacity and, growing the storage, in memory.
    bool room(int32_t bytes) {
        if (capacity_ - length_ < bytes) return false;
        return length_ + bytes <= allocated_ || grow(length_ + bytes);
    }
    bool grow(int32_t needed);

    // Allocated with malloc, so that it can be shrunk in place once a document is complete.
    std::unique_ptr<uint8_t[], FreeStorage> data_;
    int32_t allocated_ = 0;
    int32_t capacity_ = kOutputCapacity;
    int32_t readPosition_ = 0;
    int32_t length_ = 0;
    int32_t lastBreak_ = -1;   // index of the last break written while no text followed it
    bool afterBreak_ = true;   // the last thing written was a space or a break
    int32_t keepSpaces_ = 0;
    bool textOnLine_ = false;
    bool trailingSpace_ = false;  // the last byte written is a collapsible space
    // The records by number: where each lives in the arena and its LSRecordType id.
    LCRecordArena arena_;
    std::vector<void*> records_;
    std::vector<uint8_t> recordTypes_;
    // The styles written so far by their bytes (the keys view the stream's own records).
    std::unordered_map<std::string_view, uint32_t> styles_;
    LSPendingText pending_;  // the rest of a reference that decoded to several bytes
};
