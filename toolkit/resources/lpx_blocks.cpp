// The type blocks of dialog objects: text, bit image, icon, list and colour icon blocks, and
// the data records behind an object's references. Every length comes from the file, so each
// is checked against what the source can still hold before memory is taken for it.
#include "resources/lpx_blocks.h"

#include <cstring>

#include "lpx/memory.h"
#include "lpx/texts.h"
#include "resources/lpx_release.h"
#include "resources/mono_rows.h"

// The bitmap records and their resource form belong to the graphics part; without it a colour
// icon's bitmap cannot be read, and the load fails with the read error.
extern "C" c_bitmap* Li_load_bitmap(int16_t instance, int16_t sourceKind, void* source)
    __attribute__((weak));

namespace lpxload {
namespace {

int32_t g_dataCapacity[LPX_MAX_INSTANCES];

// Reads an image of `bytes` bytes into a new allocation (null for 0 bytes, which is no error).
bool LoadImage(const Source& s, int64_t bytes, uint8_t** image) {
  *image = nullptr;
  if (bytes == 0) return true;
  if (!Fits(s, bytes)) return false;
  *image = static_cast<uint8_t*>(Li_Calloc(s.instance, static_cast<int32_t>(bytes)));
  if (!*image) return false;
  if (ReadExact(s, *image, static_cast<int32_t>(bytes))) return true;
  Li_Free(s.instance, *image);
  *image = nullptr;
  return false;
}

// Converts a loaded image; false (image freed) when memory is short.
bool Convert(const Source& s, uint8_t** image, int32_t width, int32_t rows, int64_t bytes,
             int16_t* newWidth) {
  *newWidth = ConvertMonoRows(s.instance, image, width, rows, static_cast<int32_t>(bytes));
  if (*newWidth != 0) return true;
  Li_Free(s.instance, *image);
  *image = nullptr;
  return false;
}

}  // namespace

void SetDataCapacity(int16_t instance, int32_t capacity) {
  if (instance >= 0 && instance < LPX_MAX_INSTANCES) g_dataCapacity[instance] = capacity;
}

LpxTextBlock* LoadTextBlock(const Source& s) {
  uint8_t raw[16];
  if (!ReadExact(s, raw, sizeof raw)) return nullptr;
  int16_t length = Word(raw, 2);
  if (length < 0 || !Fits(s, length)) return nullptr;
  // One more byte than stored keeps the text terminated whatever the file holds.
  auto* block = static_cast<LpxTextBlock*>(
      Li_Calloc(s.instance, static_cast<int32_t>(sizeof(LpxTextBlock)) + length + 1));
  if (!block) return nullptr;
  block->flags = static_cast<uint16_t>(Word(raw, 0));
  block->length = length;
  block->text = reinterpret_cast<char*>(block + 1);
  block->maxLength = Word(raw, 8);
  block->reserved10 = Word(raw, 10);
  block->reserved12 = Long(raw, 12);
  if (!ReadExact(s, block->text, length)) {
    Li_Free(s.instance, block);
    return nullptr;
  }
  Li_convert_lpx_string(block->text, block->text);
  return block;
}

LpxBitBlock* LoadBitBlock(const Source& s) {
  uint8_t raw[14];
  if (!ReadExact(s, raw, sizeof raw)) return nullptr;
  auto* block = static_cast<LpxBitBlock*>(Li_Calloc(s.instance, sizeof(LpxBitBlock)));
  if (!block) return nullptr;
  block->widthBytes = Word(raw, 4);
  block->height = Word(raw, 6);
  block->x = Word(raw, 8);
  block->y = Word(raw, 10);
  block->color = Word(raw, 12);
  const int32_t widthBytes = block->widthBytes & 0x1FFF;
  const int64_t bytes = static_cast<int64_t>(widthBytes) * block->height;
  int16_t pixels = 0;
  if (block->height < 0 || !LoadImage(s, bytes, &block->image) ||
      (bytes != 0 && !Convert(s, &block->image, widthBytes * 8, block->height, bytes, &pixels))) {
    Li_Free(s.instance, block);
    return nullptr;
  }
  if (bytes != 0) block->widthBytes = static_cast<int16_t>(pixels / 8);
  return block;
}

LpxIconBlock* LoadIconBlock(const Source& s) {
  uint8_t raw[34];
  if (!ReadExact(s, raw, sizeof raw)) return nullptr;
  auto* block = static_cast<LpxIconBlock*>(Li_Calloc(s.instance, sizeof(LpxIconBlock)));
  if (!block) return nullptr;
  std::memcpy(block->reserved8, raw + 8, 4);
  block->reserved12 = Word(raw, 12);
  block->reserved14 = Word(raw, 14);
  block->reserved16 = Word(raw, 16);
  block->x = Word(raw, 18);
  block->y = Word(raw, 20);
  block->width = Word(raw, 22);
  block->height = Word(raw, 24);
  for (int i = 0; i < 4; ++i) block->reserved26[i] = Word(raw, 26 + 2 * i);
  const int64_t bytes = static_cast<int64_t>(block->width / 8) * block->height;
  int16_t pixels = 0;
  bool ok = block->width >= 0 && block->height >= 0 && LoadImage(s, bytes, &block->mask) &&
            LoadImage(s, bytes, &block->image);
  if (ok && bytes != 0) {
    ok = Convert(s, &block->mask, block->width, block->height, bytes, &pixels) &&
         Convert(s, &block->image, block->width, block->height, bytes, &pixels);
  }
  if (!ok) {
    Li_Free(s.instance, block->mask);
    Li_Free(s.instance, block->image);
    Li_Free(s.instance, block);
    return nullptr;
  }
  if (bytes != 0) block->width = pixels;
  return block;
}

LpxListBlock* LoadListBlock(const Source& s) {
  uint8_t raw[30];
  if (!ReadExact(s, raw, sizeof raw)) return nullptr;
  auto* block = static_cast<LpxListBlock*>(Li_Calloc(s.instance, sizeof(LpxListBlock)));
  if (!block) return nullptr;
  // The entry array and the control handle belong to a running dialog: cleared.
  block->value = Word(raw, 4);
  block->capacity = Word(raw, 6);
  block->count = Word(raw, 8);
  block->comboSelection = Word(raw, 14);
  block->reserved16 = Word(raw, 16);
  std::memcpy(block->reserved18, raw + 18, sizeof block->reserved18);
  return block;
}

LpxColourBitBlock* LoadColourBitBlock(const Source& s) {
  uint8_t raw[16];
  if (!ReadExact(s, raw, sizeof raw)) return nullptr;
  auto* block = static_cast<LpxColourBitBlock*>(Li_Calloc(s.instance, sizeof(LpxColourBitBlock)));
  if (!block) return nullptr;
  block->placement = Long(raw, 12);
  bool ok = true;
  if (Long(raw, 0) != 0)
    ok = Li_load_bitmap && (block->bitmap = Li_load_bitmap(s.instance, s.kind, s.handle)) != nullptr;
  if (ok && Long(raw, 4) != 0) ok = (block->bits = LoadBitBlock(s)) != nullptr;
  if (ok && Long(raw, 8) != 0) ok = (block->text = LoadTextBlock(s)) != nullptr;
  if (ok) return block;
  FreeColourBits(s.instance, block);
  return nullptr;
}

bool LoadDataRecord(const Source& s, LpxDataRecord** out) {
  LpxInstance* in = Li_get_global_variables(s.instance);
  if (!in || !in->dataRecords || s.instance < 0 || s.instance >= LPX_MAX_INSTANCES ||
      in->dataRecordCount >= g_dataCapacity[s.instance]) {
    // More records than the header announced: the table has no room for them.
    return false;
  }
  uint8_t raw[28];
  if (!ReadExact(s, raw, sizeof raw)) return false;
  auto* record = static_cast<LpxDataRecord*>(Li_Calloc(s.instance, sizeof(LpxDataRecord)));
  if (!record) return false;
  // The stored pointer field cannot be an address here; the client sets it.
  record->type = Word(raw, 4);
  record->mode = Word(raw, 6);
  record->value = Long(raw, 8);
  record->value2 = Long(raw, 12);
  for (int i = 0; i < 3; ++i) record->reserved[i] = Long(raw, 16 + 4 * i);
  in->dataRecords[in->dataRecordCount++] = record;
  if (out) *out = record;
  return true;
}

}  // namespace lpxload

extern "C" {

LpxTextBlock* Li_load_textblk(int16_t instance, int16_t sourceKind, void* source) {
  return lpxload::LoadTextBlock({instance, sourceKind, source});
}

LpxBitBlock* Li_load_bitblk(int16_t instance, int16_t sourceKind, void* source) {
  return lpxload::LoadBitBlock({instance, sourceKind, source});
}

LpxColourBitBlock* Li_load_cbitblk(int16_t instance, int16_t sourceKind, void* source) {
  return lpxload::LoadColourBitBlock({instance, sourceKind, source});
}

int16_t Li_load_data_record(int16_t instance, LpxDataRecord** record, int16_t sourceKind,
                            void* source) {
  return lpxload::LoadDataRecord({instance, sourceKind, source}, record) ? 1 : 0;
}

}  // extern "C"
