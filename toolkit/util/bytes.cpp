// Byte and word access and the byte-order swaps for the big-endian numbers of resource files.
// Everything is computed on unsigned values so that no shift or sum overflows.
#include <cstring>
#include <utility>

#include "lpx/helpers.h"

namespace {

uint16_t u16(int32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

}  // namespace

extern "C" {

uint8_t L_Flip_Word(void* p) {
  auto* b = static_cast<uint8_t*>(p);
  uint8_t first = b[0];
  std::swap(b[0], b[1]);
  return first;
}

void L_Flip_Long(void* p) {
  auto* b = static_cast<uint8_t*>(p);
  std::swap(b[0], b[3]);
  std::swap(b[1], b[2]);
}

int16_t L_Hi(int16_t v) { return static_cast<int16_t>((u16(v) >> 8) & 0xFF); }

int16_t L_Lo(int16_t v) { return static_cast<int16_t>(u16(v) & 0xFF); }

void L_Set_Hi(int16_t* p, int16_t v) {
  *p = static_cast<int16_t>(u16((u16(*p) & 0xFF) + u16(v) * 256u));
}

void L_Set_Lo(int16_t* p, int16_t v) {
  *p = static_cast<int16_t>(u16(u16(v) + (u16(*p) >> 8) * 256u));
}

uint16_t L_Hiword(int32_t v) { return static_cast<uint16_t>(static_cast<uint32_t>(v) >> 16); }

int16_t L_Loword(int32_t v) { return static_cast<int16_t>(u16(v)); }

void L_Set_Hiword(int32_t* p, int32_t v) {
  // The old low word counts as signed: a low word of 0xFFFF is -1 and borrows from v.
  uint32_t low = static_cast<uint32_t>(static_cast<int32_t>(L_Loword(*p)));
  *p = static_cast<int32_t>(low + static_cast<uint32_t>(v) * 65536u);
}

void L_Set_Loword(int32_t* p, int32_t v) {
  uint32_t high = static_cast<uint32_t>(*p) >> 16;
  uint32_t low = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(u16(v))));
  *p = static_cast<int32_t>(high * 65536u + low);
}

}  // extern "C"
