// The variable-length LZW decoder of GIF image data (codes of up to 12 bits).
//
// The decoder knows nothing of the GIF block structure: the caller feeds it the bytes of one
// data sub-block at a time and reports its findings (bad codes, short data) itself.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int LZW_TABLE_SIZE = 4096;      // codes of up to 12 bits
constexpr int LZW_MAX_MIN_CODE_SIZE = 11; // a larger start size leaves no room in the table

// The three work tables, each of LZW_TABLE_SIZE entries; the caller owns them.
struct LzwTables {
  uint16_t* prefix;
  uint8_t* suffix;
  uint8_t* stack;
};

class LzwDecoder {
 public:
  // Outcome of feeding one sub-block.
  enum class Step {
    More,     // all bytes used; more data may follow
    End,      // the end code was read; the rest of the block is ignored
    BadCode,  // a code beyond the next free one; the rest of the block was skipped
  };

  // Starts decoding with the minimum code size of the image (0 ... LZW_MAX_MIN_CODE_SIZE)
  // into out, which takes outSize pixels; pixels beyond it are counted and dropped.
  LzwDecoder(const LzwTables& tables, int minCodeSize, uint8_t* out, size_t outSize);

  // Decodes the bytes of one sub-block. On BadCode, *badCode holds the code.
  Step feed(const uint8_t* bytes, size_t n, int* badCode);

  // Whether the last code processed succeeded (true before any code).
  bool lastCodeOk() const { return lastOk_; }
  // Pixels produced so far, including any dropped at the end of the output.
  uint64_t produced() const { return produced_; }

 private:
  uint16_t* prefix_;
  uint8_t* suffix_;
  uint8_t* stack_;
  int minCodeSize_;
  int clear_;
  int end_;
  int next_ = 0;
  int width_ = 0;
  int mask_ = 0;
  int previous_ = LZW_TABLE_SIZE;  // none
  int firstPixel_ = 0;
  uint32_t bits_ = 0;   // bit accumulator, filled from the least significant end
  int bitCount_ = 0;
  uint8_t* out_;
  uint8_t* outEnd_;
  uint64_t produced_ = 0;
  bool lastOk_ = true;
};
