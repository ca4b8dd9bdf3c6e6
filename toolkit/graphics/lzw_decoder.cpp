// GIF's LZW decoding: a code table of prefix codes and suffix bytes, strings built on a
// stack and written out in one run.
#include "graphics/lzw_decoder.h"

#include <cstring>

namespace {

constexpr int kNone = LZW_TABLE_SIZE;  // no previous code

// Copies a string of n pixels to the output; strings are mostly a few bytes long, where a
// plain loop beats a library call.
inline void copyPixels(uint8_t* out, const uint8_t* from, size_t n) {
  if (n <= 16) {
    for (size_t i = 0; i < n; ++i) out[i] = from[i];
  } else {
    std::memcpy(out, from, n);
  }
}

}  // namespace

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
    prefix_[c] = kNone;
    suffix_[c] = static_cast<uint8_t>(c);
  }
  width_ = minCodeSize_ + 1;
  mask_ = (1 << width_) - 1;
  next_ = clear_ + 2;
  previous_ = kNone;
}

LzwDecoder::Step LzwDecoder::feed(const uint8_t* bytes, size_t n, int* badCode) {
  // The decoder state is copied into locals for the loop, which runs once per code: the
  // compiler keeps them in registers. They are written back at the end.
  uint16_t* const prefix = prefix_;
  uint8_t* const suffix = suffix_;
  uint8_t* const stackTop = stack_ + LZW_TABLE_SIZE;
  const int clear = clear_;
  const int end = end_;
  int next = next_;
  int width = width_;
  int mask = mask_;
  int previous = previous_;
  int first = firstPixel_;
  uint32_t bits = bits_;
  int count = bitCount_;
  uint8_t* out = out_;
  uint8_t* const outEnd = outEnd_;
  uint64_t produced = produced_;
  bool ok = lastOk_;
  Step step = Step::More;

  for (size_t i = 0; i < n && step == Step::More; ++i) {
    bits |= static_cast<uint32_t>(bytes[i]) << count;
    count += 8;
    while (count >= width) {
      int code = static_cast<int>(bits & static_cast<uint32_t>(mask));
      bits >>= width;
      count -= width;
      if (code == end) {
        step = Step::End;
        break;
      }
      if (code == clear) {
        width = minCodeSize_ + 1;
        mask = (1 << width) - 1;
        next = clear + 2;
        previous = kNone;
        ok = true;
        continue;
      }
      if (code > next) {
        // The rest of this sub-block, with the bits already taken from it, is skipped.
        ok = false;
        bits = 0;
        count = 0;
        if (badCode) *badCode = code;
        step = Step::BadCode;
        break;
      }
      ok = true;
      const uint8_t* string;
      size_t length;
      if (previous == kNone) {
        first = suffix[code];
        previous = code;
        string = &suffix[code];
        length = 1;
      } else {
        const int incoming = code;
        // The stack is filled from its top down, so the string ends up in reading order. A
        // corrupt stream can link an entry to itself (a first code after a clear that names
        // the next free code), so the walk also stops when the stack is full.
        uint8_t* top = stackTop;
        if (code == next) {
          *--top = static_cast<uint8_t>(first);
          code = previous;
        }
        while (code > clear && top > stack_ + 1) {
          *--top = suffix[code];
          code = prefix[code];
        }
        first = suffix[code];
        *--top = static_cast<uint8_t>(first);
        if (next < LZW_TABLE_SIZE) {
          prefix[next] = static_cast<uint16_t>(previous);
          suffix[next] = static_cast<uint8_t>(first);
          ++next;
          if ((next & mask) == 0 && next < LZW_TABLE_SIZE) {
            ++width;
            mask += next;
          }
        }
        previous = incoming;
        string = top;
        length = static_cast<size_t>(stackTop - top);
      }
      produced += length;
      const size_t room = static_cast<size_t>(outEnd - out);
      if (length > room) length = room;  // pixels past the end are dropped
      copyPixels(out, string, length);
      out += length;
    }
  }

  next_ = next;
  width_ = width;
  mask_ = mask;
  previous_ = previous;
  firstPixel_ = first;
  bits_ = bits;
  bitCount_ = count;
  out_ = out;
  produced_ = produced;
  lastOk_ = ok;
  return step;
}
