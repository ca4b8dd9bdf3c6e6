/*
 * Stores a laid-out document as one growing byte stream, text mixed with break marks and six-byte
 * commands, and reads it back for the layout. Commands carry numbers that index a table of
 * records, so large data such as styles stays outside the stream. The put methods append at the
 * end and share a few flags about what was written last, which decide whether a space is dropped
 * or a break replaced. Reading has its own position and expands character references as it goes.
 */
#include "layout/output.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "parser/entities.h"

namespace {

// Storage of a new stream, and the least a growing stream adds.
constexpr int32_t kFirstStorage = 4096;

}  // namespace

LCOutput::LCOutput() { resize(kFirstStorage); }

LCOutput::~LCOutput() = default;

void LCOutput::setCapacity(int32_t bytes) { capacity_ = std::clamp(bytes, 0, kOutputCapacity); }

// The size never falls below the written length or one byte. With nothing written the old block is
// freed first, so a failure then leaves no storage at all; otherwise a failure keeps the old block
// and its contents.
bool LCOutput::resize(int64_t bytes) {
    bytes = std::max<int64_t>(bytes, std::max(length_, 1));
    if (bytes == allocated_) return true;
    // realloc shrinks in place and grows without copying what lies beyond the length.
    void* storage = length_ == 0 ? nullptr : data_.get();
    if (length_ == 0) data_.reset();
    storage = std::realloc(storage, size_t(bytes));
    if (storage == nullptr) {
        if (length_ == 0) allocated_ = 0;
        return false;
    }
    // realloc has already taken over the old block, so it is let go without being freed a second
    // time.
    data_.release();
    data_.reset(static_cast<uint8_t*>(storage));
    allocated_ = int32_t(bytes);
    return true;
}

// From 4096 bytes, a need of 10000 goes through 6144 and 9216 to 13824, cut to one byte more than
// the capacity.
bool LCOutput::grow(int32_t needed) {
    // Half again as much: a page outgrows its reservation only by a little.
    int64_t size = std::max(allocated_, kFirstStorage);
    while (size < needed) size += size / 2;
    return resize(std::min<int64_t>(std::max<int64_t>(size, needed), int64_t(capacity_) + 1));
}

uint32_t LCOutput::keep(void* record, uint8_t type) {
    if (record == nullptr) return kNoRecord;
    try {
        records_.push_back(record);
        recordTypes_.push_back(type);
    } catch (const std::bad_alloc&) {
        // If only the second push failed, the record is taken out again: both tables must stay
        // equally long, as one number indexes both.
        records_.resize(recordTypes_.size());
        return kNoRecord;
    }
    return uint32_t(records_.size() - 1);
}

// A style with the same bytes as an earlier one reuses its record number.
int32_t LCOutput::putStyle(const LSTextStyle& style) {
    std::string_view bytes(reinterpret_cast<const char*>(&style), sizeof style);
    auto found = styles_.find(bytes);
    if (found != styles_.end()) return putCommand(OUT_STYLE, found->second);
    uint32_t number = adopt(style);
    const LSTextStyle* stored = record<LSTextStyle>(number);
    if (stored == nullptr) return -1;
    // The key views the stored record, not the caller's style, which may be gone by the next
    // lookup.
    styles_.emplace(std::string_view(reinterpret_cast<const char*>(stored), sizeof style), number);
    return putCommand(OUT_STYLE, number);
}

void LCOutput::reserve(int32_t bytes) {
    // Failing leaves the storage as it is; writing grows it as needed.
    resize(std::min<int64_t>(std::max(bytes, kFirstStorage), int64_t(capacity_) + 1));
}

void LCOutput::trim() {
    resize(length_);
    records_.shrink_to_fit();
    recordTypes_.shrink_to_fit();
}

// The style map's keys point into stored records, so it must not outlive them. Record numbers
// still in the stream mean nothing afterwards.
void LCOutput::releaseRecords() {
    // Freshly made (clear() and "= {}" keep the room): a long page's buckets and table are
    // not kept for a short one.
    styles_ = decltype(styles_)();
    records_ = decltype(records_)();
    recordTypes_ = decltype(recordTypes_)();
    arena_.clear();
}

void LCOutput::reset() {
    releaseRecords();
    readPosition_ = 0;
    pending_.clear();
    length_ = 0;
    lastBreak_ = -1;
    // The start of a document counts as a break: leading space is dropped.
    afterBreak_ = true;
    keepSpaces_ = 0;
    textOnLine_ = false;
    trailingSpace_ = false;
}

int32_t LCOutput::putChar(uint8_t c) {
    if (!room(1)) return -1;
    // Other control bytes become spaces; a byte 27, for one, would be read back as the start of a
    // command.
    if (c < 0x20 && c != kOutTab && c != kOutLineBreak && c != kOutParaBreak) c = ' ';
    if (c == ' ' && !keepSpaces_ && afterBreak_) return 0;
    data_[size_t(length_++)] = c;
    afterBreak_ = c == ' ';
    lastBreak_ = -1;
    trailingSpace_ = c == ' ' && !keepSpaces_;
    if (c == kOutLineBreak || c == kOutParaBreak) textOnLine_ = false;
    else if (c > ' ') textOnLine_ = true;
    return 0;
}

int32_t LCOutput::putText(const uint8_t* text, int32_t length) {
    if (length <= 0) return 0;
    if (!room(length)) {
        // As much as fits, the rest refused, as byte by byte.
        int32_t result = 0;
        for (int32_t i = 0; i < length; ++i) result |= putChar(text[i]);
        return result;
    }
    // The bytes are copied unchecked and the flags set as after a printing character, so the run
    // must hold no breaks or control bytes, nor spaces that should collapse.
    std::memcpy(data_.get() + length_, text, size_t(length));
    length_ += length;
    afterBreak_ = false;
    lastBreak_ = -1;
    trailingSpace_ = false;
    textOnLine_ = true;
    return 0;
}

int32_t LCOutput::putCommand(uint8_t code, uint32_t value) {
    if (!room(6)) return -1;
    uint8_t* p = data_.get() + length_;
    p[0] = kOutCommand;
    p[1] = code;
    // Lowest byte first, as readCommand() expects: 0x1234 is stored as 34 12 00 00.
    for (int i = 0; i < 4; ++i) p[2 + i] = uint8_t(value >> (8 * i));
    length_ += 6;
    // A style change shows nothing, so spaces after it are still dropped and a soft break can
    // still replace the break before it.
    if (code != OUT_STYLE) {
        afterBreak_ = false;
        lastBreak_ = -1;
    }
    // The space before a command stays: it is no longer the last byte.
    trailingSpace_ = false;
    return 0;
}

int32_t LCOutput::putBreak(uint8_t c, bool soft) {
    if (!room(1)) return -1;
    // Overwriting the earlier break with a space merges the two without moving any bytes: a line
    // break followed by a paragraph break leaves just the paragraph break.
    if (soft && lastBreak_ >= 0) data_[size_t(lastBreak_)] = ' ';
    lastBreak_ = length_;
    data_[size_t(length_++)] = c;
    afterBreak_ = true;
    textOnLine_ = false;
    trailingSpace_ = false;
    return 0;
}

int32_t LCOutput::putLineBreak() { return putBreak(kOutLineBreak, false); }
int32_t LCOutput::putSoftBreak() { return putBreak(kOutLineBreak, true); }
int32_t LCOutput::putParaBreak() { return putBreak(kOutParaBreak, true); }

int32_t LCOutput::putEndMark() {
    // A space right before the end of a run would only widen its last line.
    if (trailingSpace_) --length_;
    trailingSpace_ = false;
    if (!room(1)) return -1;
    data_[size_t(length_++)] = kOutEndDocument;
    afterBreak_ = true;
    lastBreak_ = -1;
    textOnLine_ = false;
    return 0;
}

// Formats 2 and 4 give letters for 1 to 26 (3 becomes C or c) and digits beyond; an unlisted
// format writes nothing.
int32_t LCOutput::putNumber(int32_t number, int32_t format, bool withDot) {
    clearAfterBreak();
    char text[16] = {};
    bool letter = number >= 1 && number <= 26;
    switch (format) {
    case 1:
    case 8:
    case 16:
        std::snprintf(text, sizeof text, "%d", number);
        break;
    case 2:
    case 4:
        if (letter) text[0] = char((format == 2 ? 'A' : 'a') + number - 1);
        else std::snprintf(text, sizeof text, "%d", number);
        break;
    default:
        return 0;
    }
    if (withDot) std::strcat(text, ".");
    int32_t result = 0;
    for (const char* p = text; *p; ++p) result |= putChar(uint8_t(*p));
    return result;
}

void LCOutput::setReadPosition(int32_t position) {
    readPosition_ = std::clamp(position, 0, length_);
    // Bytes left from a reference at the old position must not turn up at the new one.
    pending_.clear();
}

uint8_t LCOutput::readDecoded() {
    if (!pending_.empty()) return pending_.take();
    while (readPosition_ < length_) {
        uint8_t c = data_[size_t(readPosition_++)];
        if (c != '&') return c;
        size_t consumed = 0;
        LSCp850Text text;
        int result = decodeReference(data_.get() + readPosition_, size_t(length_ - readPosition_), &consumed, &text);
        if (result == kReferenceAtEnd) {
            readPosition_ = length_;
            return kOutEnd;
        }
        // No reference follows, so the ampersand is plain text and reading goes on right behind
        // it.
        if (result == kReferenceNone) return '&';
        readPosition_ += int32_t(consumed);
        if (text.length == 0) continue;  // an invisible character
        // A reference may give several bytes: the first is returned now, the others by the next
        // calls.
        pending_.keepRest(text);
        return text.bytes[0];
    }
    return kOutEnd;
}

// Call it once the byte 27 has been read; code and value are the five bytes behind it. A command
// cut short moves to the end, so its remains are not read as text.
int32_t LCOutput::readCommand(uint8_t* code, uint32_t* value) {
    if (length_ - readPosition_ < 5) {
        readPosition_ = length_;
        return -1;
    }
    const uint8_t* p = data_.get() + readPosition_;
    *code = p[0];
    *value = uint32_t(p[1]) | uint32_t(p[2]) << 8 | uint32_t(p[3]) << 16 | uint32_t(p[4]) << 24;
    readPosition_ += 5;
    return 0;
}
