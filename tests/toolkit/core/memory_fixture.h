// Shared set-up for the memory manager tests: checking on, no pool left over, messages
// captured, and readers for the pool layout.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/memory_pool.h"
#include "lpx/memory.h"
#include "lpx/messages.h"

namespace lpxtest {

namespace mem = lpx::memory;

inline unsigned char* poolOf(const void* data) { return mem::poolContaining(data); }

// Offset of a pool block's header from its pool's start.
inline int32_t offsetOf(const void* data) {
  return static_cast<int32_t>(static_cast<const unsigned char*>(data) - poolOf(data)) -
         mem::kBlockHeaderSize;
}

inline int16_t poolField(const unsigned char* pool, int32_t at) { return mem::load16(pool + at); }

inline int16_t blockField(const void* data, int32_t at) {
  return mem::load16(static_cast<const unsigned char*>(data) - mem::kBlockHeaderSize + at);
}

inline void setBlockField(void* data, int32_t at, int32_t value) {
  mem::store16(static_cast<unsigned char*>(data) - mem::kBlockHeaderSize + at, value);
}

inline uint16_t tagOf(const void* data) {
  return mem::loadTag(static_cast<const unsigned char*>(data) - 2);
}

class MemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    L_Set_Memory_Check(1);
    ASSERT_EQ(mem::firstPool(), nullptr) << "a pool is left over from an earlier test";
  }
  void TearDown() override {
    L_Set_Memory_Check(1);
    EXPECT_EQ(mem::firstPool(), nullptr) << "the test left pool blocks allocated";
  }

  lpx::MessageCapture messages_;
};

}  // namespace lpxtest
