#include "layout/pass_fonts.h"

#include <algorithm>
#include <cstring>

bool LSFontKey::operator==(const LSFontKey& other) const {
    return size == other.size && flags == other.flags && window == other.window &&
           std::strncmp(face, other.face, kFaceSize) == 0;
}

LCPassFonts::LCPassFonts() = default;
LCPassFonts::~LCPassFonts() = default;

void LCPassFonts::clear() {
    fonts_.clear();
    missed_ = nullptr;
    // Slots are not wiped: those of an older pass no longer carry the pass number. Only when
    // the number comes round again are they all emptied.
    if (++pass_ == 0) {
        if (slots_) std::fill(slots_.get(), slots_.get() + kWidthSlots, WidthSlot{});
        pass_ = 1;
    }
}

void LCPassFonts::release() {
    clear();
    slots_.reset();
    std::vector<Font>().swap(fonts_);
}

int32_t LCPassFonts::number(const LSFontKey& font) {
    for (size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].key == font) return int32_t(i);
    }
    if (fonts_.size() >= size_t(kFonts)) clear();
    fonts_.push_back(Font{font, {}, false});
    return int32_t(fonts_.size() - 1);
}

const LSFontHeight* LCPassFonts::height(int32_t font) const {
    if (font < 0 || size_t(font) >= fonts_.size() || !fonts_[size_t(font)].heightKnown) return nullptr;
    return &fonts_[size_t(font)].height;
}

void LCPassFonts::storeHeight(int32_t font, const LSFontHeight& height) {
    if (font < 0 || size_t(font) >= fonts_.size()) return;
    fonts_[size_t(font)].height = height;
    fonts_[size_t(font)].heightKnown = true;
}

uint32_t LCPassFonts::hashOf(int32_t font, const char* word, int32_t length) {
    // Eight bytes at a time, multiplied and folded: words are short, and a byte-wise hash
    // would cost more than the look-up it serves.
    uint64_t h = (uint64_t(uint32_t(font)) << 8 | uint64_t(length)) * 0x9E3779B97F4A7C15ull;
    int32_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t v;
        std::memcpy(&v, word + i, 8);
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    }
    uint64_t tail = 0;
    for (int32_t shift = 0; i < length; ++i, shift += 8) tail |= uint64_t(uint8_t(word[i])) << shift;
    h = (h ^ tail) * 0x9E3779B97F4A7C15ull;
    // The high bits of a product depend on all bits of what was multiplied, the low ones only
    // on its low bits.
    return uint32_t(h >> 32);
}

int32_t LCPassFonts::width(int32_t font, const char* word, int32_t length) {
    missed_ = nullptr;
    if (length < 1 || length > kWordBytes || font < 0 || size_t(font) >= fonts_.size()) return -1;
    if (!slots_) slots_.reset(new WidthSlot[kWidthSlots]);
    const uint32_t h = hashOf(font, word, length);
    WidthSlot& slot = slots_[h >> (32 - kSlotBits)];
    if (slot.pass == pass_ && slot.hash == h && slot.font == font && slot.length == length &&
        std::memcmp(slot.text, word, size_t(length)) == 0)
        return slot.width;
    // The slot takes the word at once and counts once its width is stored.
    slot.hash = h;
    slot.pass = 0;
    slot.font = uint8_t(font);
    slot.length = uint8_t(length);
    std::memcpy(slot.text, word, size_t(length));
    missed_ = &slot;
    return -1;
}

void LCPassFonts::storeWidth(int32_t width) {
    if (missed_ == nullptr) return;
    missed_->width = int16_t(std::clamp(width, 0, 32767));
    missed_->pass = pass_;
    missed_ = nullptr;
}
