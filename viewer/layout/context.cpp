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

}  // namespace

LCLineCache::LCLineCache() : styleIndex_(std::make_unique<StyleIndex>()) {}
LCLineCache::~LCLineCache() = default;

void LCLineCache::reset() {
    // Everything goes, not only the lines: the next pass may be of a much shorter document.
    lines_ = decltype(lines_)();
    advances_ = decltype(advances_)();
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
    try {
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
        line.style = styleNumber(s.lineStart.style);
        line.advances = uint32_t(advances_.size());
        line.wordCount = s.wordCount;
        line.marginCount = uint8_t(s.marginCount);
        line.flags = uint8_t((s.paragraph ? kLineParagraph : 0) | (s.lineBreak ? kLineBreak : 0) |
                             (s.ended ? kLineEnded : 0) | (s.lineStart.keepSpaces ? kLineKeepSpaces : 0));
        advances_.insert(advances_.end(), s.advances, s.advances + s.wordCount);
        lines_.push_back(line);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    replaying = false;
    return 0;
}

bool LCLineCache::restore(int32_t index, LSLineSnapshot* s) const {
    const LSCachedLine* line = this->line(index);
    if (line == nullptr) return false;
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
    std::copy_n(advances_.begin() + line->advances, line->wordCount, s->advances);
    s->marginCount = line->marginCount;
    return true;
}

