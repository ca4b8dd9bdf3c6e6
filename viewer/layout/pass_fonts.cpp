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
    // Slots are not wiped: those of an older pass no longer carry the pass number. Only when
    // the number comes round again are they all emptied.
    if (++pass_ == 0) {
        if (slots_) std::fill(slots_.get(), slots_.get() + kWidthSlots, WidthSlot{});
        pass_ = 1;
    }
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
    // FNV-1a over the font number and the bytes.
    uint32_t h = 2166136261u ^ uint32_t(font);
    for (int32_t i = 0; i < length; ++i) h = (h ^ uint8_t(word[i])) * 16777619u;
    return h;
}

bool LCPassFonts::width(int32_t font, const char* word, int32_t length, int32_t* width) const {
    if (!slots_ || length < 1 || length > kWordBytes || font < 0 || size_t(font) >= fonts_.size()) return false;
    const uint32_t h = hashOf(font, word, length);
    const WidthSlot& slot = slots_[h & (kWidthSlots - 1)];
    if (slot.pass != pass_ || slot.hash != h || slot.font != font || slot.length != length ||
        std::memcmp(slot.text, word, size_t(length)) != 0)
        return false;
    *width = slot.width;
    return true;
}

void LCPassFonts::storeWidth(int32_t font, const char* word, int32_t length, int32_t width) {
    if (length < 1 || length > kWordBytes || font < 0 || size_t(font) >= fonts_.size()) return;
    if (!slots_) slots_.reset(new WidthSlot[kWidthSlots]);
    const uint32_t h = hashOf(font, word, length);
    WidthSlot& slot = slots_[h & (kWidthSlots - 1)];
    slot.hash = h;
    slot.pass = pass_;
    slot.width = int16_t(std::clamp(width, 0, 32767));
    slot.font = uint8_t(font);
    slot.length = uint8_t(length);
    std::memcpy(slot.text, word, size_t(length));
}
