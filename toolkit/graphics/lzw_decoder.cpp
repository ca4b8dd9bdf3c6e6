// GIF's LZW decoding: a code table of prefix codes and suffix bytes, strings built on a
// stack and written out in one run.
#include "graphics/lzw_decoder.h"

#include <cstring>

LzwDecoder::LzwDecoder(const LzwTables& tables, int minCodeSize, uint8_t* out, size_t outSize)
    : prefix_(tables.prefix),
      suffix_(tables.suffix),
      stack_(tables.stack),
      minCodeSize_(minCodeSize),
      clear_(1 << minCodeSize),
      end_((1 << minCodeSize) + 1),
      out_(out),
      outEnd_(out + outSize) {
  for (int c = 0; c < clear_; ++c) {
    prefix_[c] = LZW_TABLE_SIZE;
    suffix_[c] = static_cast<uint8_t>(c);
  }
  reset();
}

void LzwDecoder::reset() {
  width_ = minCodeSize_ + 1;
  mask_ = (1 << width_) - 1;
  next_ = clear_ + 2;
  previous_ = LZW_TABLE_SIZE;
}

void LzwDecoder::emit(const uint8_t* pixels, size_t n) {
  produced_ += n;
  const size_t room = static_cast<size_t>(outEnd_ - out_);
  if (n > room) n = room;
  std::memcpy(out_, pixels, n);
  out_ += n;
}

bool LzwDecoder::process(int code) {
  if (code == clear_) {
    reset();
    return true;
  }
  if (code > next_) return false;
  if (previous_ == LZW_TABLE_SIZE) {
    firstPixel_ = suffix_[code];
    previous_ = code;
    emit(&suffix_[code], 1);
    return true;
  }
  const int incoming = code;
  // The stack is filled from its top down, so the string ends up in reading order.
  uint8_t* top = stack_ + LZW_TABLE_SIZE;
  if (code == next_) {
    *--top = static_cast<uint8_t>(firstPixel_);
    code = previous_;
  }
  while (code > clear_ && top > stack_ + 1) {
    *--top = suffix_[code];
    code = prefix_[code];
  }
  firstPixel_ = suffix_[code];
  *--top = static_cast<uint8_t>(firstPixel_);
  if (next_ < LZW_TABLE_SIZE) {
    prefix_[next_] = static_cast<uint16_t>(previous_);
    suffix_[next_] = static_cast<uint8_t>(firstPixel_);
    ++next_;
    if ((next_ & mask_) == 0 && next_ < LZW_TABLE_SIZE) {
      ++width_;
      mask_ += next_;
    }
  }
  previous_ = incoming;
  emit(top, static_cast<size_t>(stack_ + LZW_TABLE_SIZE - top));
  return true;
}

LzwDecoder::Step LzwDecoder::feed(const uint8_t* bytes, size_t n, int* badCode) {
  for (size_t i = 0; i < n; ++i) {
    bits_ |= static_cast<uint32_t>(bytes[i]) << bitCount_;
    bitCount_ += 8;
    while (bitCount_ >= width_) {
      const int code = static_cast<int>(bits_ & static_cast<uint32_t>(mask_));
      bits_ >>= width_;
      bitCount_ -= width_;
      if (code == end_) return Step::End;
      lastOk_ = process(code);
      if (!lastOk_) {
        // The rest of this sub-block, with the bits already taken from it, is skipped.
        bits_ = 0;
        bitCount_ = 0;
        if (badCode) *badCode = code;
        return Step::BadCode;
      }
    }
  }
  return Step::More;
}
