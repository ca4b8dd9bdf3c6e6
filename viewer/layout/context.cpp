#include "layout/context.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>

// Styles by their bytes: most lines start in a style an earlier line started in.
struct LCLineCache::StyleIndex {
    std::unordered_map<std::string_view, uint32_t> numbers;
};

namespace {

int16_t narrow(int32_t value) { return int16_t(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX)); }

// Lines are kept in blocks of this many bytes; a line takes at most kLineBytes of them (four
// 32-bit values and the style in five bytes each, five 16-bit values in three, the word count,
// the margin count, 128 advances in three bytes each).
constexpr uint32_t kBlockBytes = 4096;
constexpr uint32_t kLineBytes = 5 * 5 + 5 * 3 + 2 + 1 + kLineWords * 3;
static_assert(kLineBytes <= kBlockBytes);
// Every this many lines one is kept whole.
constexpr int32_t kWholeEvery = 16;

// Numbers in 7-bit groups, the low group first, the top bit telling that more follow; signed
// differences folded so that small ones of either sign are small (0, -1, 1, -2 ... as 0, 1, 2, 3).
void putNumber(uint8_t*& p, uint64_t v) {
    while (v >= 0x80) {
        *p++ = uint8_t(v | 0x80);
        v >>= 7;
    }
    *p++ = uint8_t(v);
}
uint64_t getNumber(const uint8_t*& p) {
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t b = *p++;
        v |= uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80)) return v;
    }
}
void putDifference(uint8_t*& p, int64_t d) { putNumber(p, (uint64_t(d) << 1) ^ uint64_t(d >> 63)); }
int64_t getDifference(const uint8_t*& p) {
    uint64_t u = getNumber(p);
    return int64_t(u >> 1) ^ -int64_t(u & 1);
}

// A line as the differences from the one before (from nothing for a line kept whole).
void encode(uint8_t*& p, const LSCachedLine& line, const LSCachedLine& before, const uint16_t* advances) {
    putDifference(p, int64_t(line.x) - before.x);
    putDifference(p, int64_t(line.y) - before.y);
    putDifference(p, int64_t(line.streamPosition) - before.streamPosition);
    putDifference(p, int64_t(line.endX) - line.x);
    putDifference(p, int64_t(line.style) - before.style);
    for (int16_t h : {line.lineHeight, line.raise, line.textHeight, line.ascent, line.descent}) putDifference(p, h);
    putNumber(p, line.wordCount);
    *p++ = line.marginCount;
    for (uint16_t w = 0; w < line.wordCount; ++w) putNumber(p, advances[w]);
}

// The line after `before`, but for its band; p is left at its advances.
void decode(const uint8_t*& p, LSCachedLine* line, const LSCachedLine& before) {
    line->x = int32_t(before.x + getDifference(p));
    line->y = int32_t(before.y + getDifference(p));
    line->streamPosition = int32_t(before.streamPosition + getDifference(p));
    line->endX = int32_t(line->x + getDifference(p));
    line->style = uint32_t(before.style + getDifference(p));
    for (int16_t* h : {&line->lineHeight, &line->raise, &line->textHeight, &line->ascent, &line->descent}) {
        *h = int16_t(getDifference(p));
    }
    line->wordCount = uint16_t(getNumber(p));
    line->marginCount = *p++;
}

}  // namespace

LCLineCache::LCLineCache() : styleIndex_(std::make_unique<StyleIndex>()) {}
LCLineCache::~LCLineCache() = default;

void LCLineCache::reset() {
    // Everything goes, not only the lines: the next pass may be of a much shorter document
    // (freshly made containers: clear() keeps their room).
    blocks_ = decltype(blocks_)();
    blockEnds_ = decltype(blockEnds_)();
    wholeLines_ = decltype(wholeLines_)();
    bands_ = decltype(bands_)();
    count_ = 0;
    last_ = LSCachedLine{};
    cursor_.index = -1;
    styles_ = decltype(styles_)();
    styleIndex_->numbers = decltype(styleIndex_->numbers)();
}

uint32_t LCLineCache::styleNumber(const LSTextStyle& style) {
    // The last line's style is the likeliest.
    if (!styles_.empty() && std::memcmp(&styles_.back(), &style, sizeof style) == 0) return uint32_t(styles_.size() - 1);
    std::string_view bytes(reinterpret_cast<const char*>(&style), sizeof style);
    auto found = styleIndex_->numbers.find(bytes);
    if (found != styleIndex_->numbers.end()) return found->second;
    // The index keys point into the table; keep them valid when the table grows.
    if (styles_.size() == styles_.capacity()) {
        styles_.reserve(styles_.empty() ? 16 : styles_.size() * 2);
        styleIndex_->numbers.clear();
        for (uint32_t i = 0; i < styles_.size(); ++i) {
            styleIndex_->numbers.emplace(std::string_view(reinterpret_cast<const char*>(&styles_[i]), sizeof style), i);
        }
    }
    styles_.push_back(style);
    uint32_t number = uint32_t(styles_.size() - 1);
    styleIndex_->numbers.emplace(std::string_view(reinterpret_cast<const char*>(&styles_.back()), sizeof style), number);
    return number;
}

int32_t LCLineCache::store(const LSLineSnapshot& s) {
    LSCachedLine line;
    line.x = s.lineStart.x;
    line.y = s.lineStart.y;
    line.streamPosition = s.lineStart.streamPosition;
    line.endX = s.current.x;
    line.lineHeight = narrow(s.current.lineHeight);
    line.raise = narrow(s.current.raise);
    line.textHeight = narrow(s.current.textHeight);
    line.ascent = narrow(s.current.ascent);
    line.descent = narrow(s.current.descent);
    line.savedY = s.saved.y;
    line.savedLineHeight = narrow(s.saved.lineHeight);
    line.wordCount = std::min<uint16_t>(s.wordCount, kLineWords);
    line.marginCount = uint8_t(s.marginCount);
    line.flags = uint8_t((s.paragraph ? kLineParagraph : 0) | (s.lineBreak ? kLineBreak : 0) |
                         (s.ended ? kLineEnded : 0) | (s.lineStart.keepSpaces ? kLineKeepSpaces : 0));
    try {
        line.style = styleNumber(s.lineStart.style);
        // Room first, so that memory running short leaves the lines stored as they were.
        const bool whole = count_ % kWholeEvery == 0;
        bands_.emplace_back();
        if (whole && wholeLines_.size() == wholeLines_.capacity()) {
            wholeLines_.reserve(wholeLines_.size() * 2 + 16);
        }
        if (blocks_.empty() || blockEnds_.back() + kLineBytes > kBlockBytes) {
            auto block = std::make_unique<uint8_t[]>(kBlockBytes);
            if (blockEnds_.size() == blockEnds_.capacity()) blockEnds_.reserve(blockEnds_.size() * 2 + 4);
            blocks_.push_back(std::move(block));
            blockEnds_.push_back(0);
        }
        bands_.back() = {line.savedY, line.savedLineHeight, line.flags};
        if (whole) wholeLines_.push_back({uint32_t(blocks_.size() - 1), blockEnds_.back()});
        uint8_t* p = blocks_.back().get() + blockEnds_.back();
        const uint8_t* start = p;
        encode(p, line, whole ? LSCachedLine{} : last_, s.advances);
        blockEnds_.back() += uint32_t(p - start);
    } catch (const std::bad_alloc&) {
        if (bands_.size() > size_t(count_)) bands_.pop_back();
        return -1;
    }
    last_ = line;
    ++count_;
    replaying = false;
    return 0;
}

void LCLineCache::readNext() const {
    LSLinePlace at = cursor_.next;
    if (at.offset >= blockEnds_[at.block]) at = {at.block + 1, 0};
    const uint8_t* p = blocks_[at.block].get() + at.offset;
    const int32_t index = cursor_.index + 1;
    decode(p, &cursor_.line, index % kWholeEvery == 0 ? LSCachedLine{} : cursor_.line);
    const LSLineBand& band = bands_[size_t(index)];
    cursor_.line.savedY = band.savedY;
    cursor_.line.savedLineHeight = band.savedLineHeight;
    cursor_.line.flags = band.flags;
    cursor_.index = index;
    const uint8_t* base = blocks_[at.block].get();
    cursor_.advances = {at.block, uint32_t(p - base)};
    // Passing over the advances: one byte each with its top bit clear ends a number.
    for (uint16_t w = 0; w < cursor_.line.wordCount; ++w) {
        while (*p & 0x80) ++p;
        ++p;
    }
    cursor_.next = {at.block, uint32_t(p - base)};
}

bool LCLineCache::find(int32_t index) const {
    if (index < 0 || index >= count_) return false;
    if (cursor_.index == index) return true;
    // From the cursor when it is on the way, else from the line kept whole before the index.
    const int32_t whole = index / kWholeEvery * kWholeEvery;
    if (cursor_.index < whole || cursor_.index > index) {
        cursor_.index = whole - 1;
        cursor_.next = wholeLines_[size_t(index / kWholeEvery)];
    }
    while (cursor_.index < index) readNext();
    return true;
}

bool LCLineCache::restore(int32_t index, LSLineSnapshot* s) const {
    if (!find(index)) return false;
    const LSCachedLine* line = &cursor_.line;
    LSLinePos start;
    start.x = line->x;
    start.y = line->y;
    start.streamPosition = line->streamPosition;
    start.keepSpaces = (line->flags & kLineKeepSpaces) ? 1 : 0;
    start.style = styles_[line->style];
    s->lineStart = start;
    s->current = start;
    s->current.x = line->endX;
    s->current.lineHeight = line->lineHeight;
    s->current.raise = line->raise;
    s->current.textHeight = line->textHeight;
    s->current.ascent = line->ascent;
    s->current.descent = line->descent;
    s->saved = s->current;
    s->saved.y = line->savedY;
    s->saved.lineHeight = line->savedLineHeight;
    s->paragraph = (line->flags & kLineParagraph) ? 1 : 0;
    s->lineBreak = (line->flags & kLineBreak) ? 1 : 0;
    s->ended = (line->flags & kLineEnded) ? 1 : 0;
    s->wordCount = line->wordCount;
    s->wordLimit = kLineWords;
    const uint8_t* p = blocks_[cursor_.advances.block].get() + cursor_.advances.offset;
    for (uint16_t w = 0; w < line->wordCount; ++w) s->advances[w] = uint16_t(getNumber(p));
    s->marginCount = line->marginCount;
    return true;
}
