/*
 * Builds a GIF front to back: buildGif writes the screen header, colour tables, extra blocks and
 * the image, whose pixels pass through lzwEncode and then subBlocks. lzwEncode and packCodes share
 * one bit packer, so hand-made codes and encoded pixels have the same bit order. Data given in the
 * layout replaces the encoder's output.
 */
#include "gif_builder.h"

#include <unordered_map>

namespace imagetest {
namespace {

class BitWriter {
 public:
  // New bits go above those still waiting. put(256, 9) writes 0x00 and keeps one set bit; put(5,
  // 9) then makes 1 | 5 << 1 = 0x0B. A code must fit its width, or it spills into the next one.
  void put(int code, int width) {
    acc_ |= static_cast<uint64_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      out_.push_back(static_cast<uint8_t>(acc_));
      acc_ >>= 8;
      count_ -= 8;
    }
  }
  Bytes finish() {
    // The last byte is filled up with zero bits.
    if (count_ > 0) out_.push_back(static_cast<uint8_t>(acc_));
    acc_ = 0;
    count_ = 0;
    return out_;
  }

 private:
  Bytes out_;
  uint64_t acc_ = 0;
  int count_ = 0;
};

void putLe16(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

// Rounds up to a power of two: 5 entries need 3 bits, a table of 8. The result is at least 1.
int sizeBits(int entries) {
  int bits = 1;
  while ((1 << bits) < entries) ++bits;
  return bits;
}

void colorTable(Bytes& b, int entries) {
  for (int i = 0; i < entries; ++i) {
    uint8_t rgb[3];
    fixtureColor(i, rgb);
    b.insert(b.end(), rgb, rgb + 3);
  }
}

}  // namespace

Bytes packCodes(const std::vector<std::pair<int, int>>& codes) {
  BitWriter w;
  for (auto [code, width] : codes) w.put(code, width);
  return w.finish();
}

// Pixels must be below 1 << s, because the two values from there on are the clear and end codes.
Bytes lzwEncode(const Bytes& pixels, int s, bool clearWhenFull, bool endCode) {
  const int clear = 1 << s;
  const int end = clear + 1;
  BitWriter w;
  // The code width is the one the decoder will read with, so the encoder follows the
  // decoder's table growth: no entry for the first code after a clear, one per code after.
  int decoderNext = clear + 2;
  int width = s + 1;
  bool first = true;
  auto emit = [&](int code) {
    w.put(code, width);
    // The clear code itself still goes out in the old width; the reset applies from the next code.
    if (code == clear) {
      decoderNext = clear + 2;
      width = s + 1;
      first = true;
    } else if (first) {
      first = false;
    } else if (decoderNext < 4096) {
      ++decoderNext;
      // With s = 8 codes start at 9 bits, and the step to 10 comes when decoderNext reaches 512.
      // At 4096 the width stays at 12.
      if ((decoderNext & ((1 << width) - 1)) == 0 && decoderNext < 4096) ++width;
    }
  };
  std::unordered_map<uint32_t, int> table;
  int next = clear + 2;
  emit(clear);
  if (!pixels.empty()) {
    int current = pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
      // The code of the run so far and the next pixel, which fills the low 8 bits, so no two pairs
      // share a key.
      const uint32_t key = static_cast<uint32_t>(current) << 8 | pixels[i];
      auto found = table.find(key);
      if (found != table.end()) {
        current = found->second;
        continue;
      }
      emit(current);
      if (next < 4096) {
        table[key] = next++;
      } else if (clearWhenFull) {
        // Both tables have to restart at the same code, or later codes would mean different runs
        // to the decoder.
        emit(clear);
        table.clear();
        next = clear + 2;
      }
      current = pixels[i];
    }
    emit(current);
  }
  if (endCode) emit(end);
  return w.finish();
}

// 600 bytes become blocks of 255, 255 and 90, then the 0. blockSize must be 1 to 255, as the
// length is a single byte.
Bytes subBlocks(const Bytes& data, int blockSize) {
  Bytes out;
  for (size_t i = 0; i < data.size(); i += static_cast<size_t>(blockSize)) {
    const size_t n = std::min(data.size() - i, static_cast<size_t>(blockSize));
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), data.begin() + static_cast<long>(i), data.begin() + static_cast<long>(i + n));
  }
  out.push_back(0);
  return out;
}

Bytes graphicControl(bool transparent, int index) {
  return {0x21, 0xF9, 4, static_cast<uint8_t>(transparent ? 1 : 0), 0, 0, static_cast<uint8_t>(index), 0};
}

Bytes commentExtension(const std::string& text) {
  Bytes out{0x21, 0xFE};
  Bytes body = subBlocks(Bytes(text.begin(), text.end()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes buildGif(const GifLayout& layout) {
  const std::string signature = "GIF" + layout.version;
  Bytes b(signature.begin(), signature.end());
  putLe16(b, layout.width);
  putLe16(b, layout.height);
  const int sizeField = layout.screenSizeField >= 0 ? layout.screenSizeField
                        : layout.globalEntries   ? sizeBits(layout.globalEntries) - 1
                                               : 0;
  b.push_back(static_cast<uint8_t>((layout.globalEntries ? 0x80 : 0) | 0x70 | sizeField));
  b.push_back(0);
  b.push_back(0);
  // The length follows the size field, not globalEntries, since a reader knows only the field: 5
  // entries give field 2 and 8 colours.
  if (layout.globalEntries) colorTable(b, 1 << (sizeField + 1));
  b.insert(b.end(), layout.beforeImage.begin(), layout.beforeImage.end());
  b.push_back(0x2C);
  putLe16(b, 0);
  putLe16(b, 0);
  putLe16(b, layout.width);
  putLe16(b, layout.height);
  uint8_t flags = layout.interlaced ? 0x40 : 0;
  if (layout.localEntries) flags |= static_cast<uint8_t>(0x80 | (sizeBits(layout.localEntries) - 1));
  b.push_back(flags);
  if (layout.localEntries) colorTable(b, 1 << sizeBits(layout.localEntries));
  b.push_back(static_cast<uint8_t>(layout.minCodeSize));
  const Bytes data = layout.data.empty() ? lzwEncode(layout.pixels, layout.minCodeSize, layout.clearWhenFull) : layout.data;
  const Bytes blocks = subBlocks(data);
  b.insert(b.end(), blocks.begin(), blocks.end());
  if (layout.trailer) b.push_back(0x3B);
  return b;
}

}  // namespace imagetest
