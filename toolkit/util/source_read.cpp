// Data sources and sinks: streams, module resources and memory blocks behind one read and one
// write operation, and the read-error path of the resource loader.
#include <cstdint>
#include <cstring>

#include "lpx/files.h"
#include "lpx/memory.h"
#include "lpx/messages.h"
#include "pm/resources.h"
#include "util/source_mouse.h"

namespace {

// size x count as a byte count; 0 when either is not positive or the product is too large
// for a transfer.
uint32_t Bytes(int32_t size, int32_t count) {
  if (size <= 0 || count <= 0) return 0;
  uint64_t n = static_cast<uint64_t>(size) * static_cast<uint64_t>(count);
  return n > INT32_MAX ? 0 : static_cast<uint32_t>(n);
}

}  // namespace

extern "C" {

int32_t Li_bufread(int16_t /*instance*/, void* buffer, int32_t size, int32_t count,
                   LpxMemReader* reader) {
  if (!reader || !buffer || !reader->current) return 0;
  uint32_t want = Bytes(size, count);
  uint32_t left = reader->read < reader->length ? static_cast<uint32_t>(reader->length - reader->read) : 0;
  uint32_t n = want < left ? want : left;
  std::memcpy(buffer, reader->current, n);
  reader->current += n;
  reader->read += static_cast<int32_t>(n);
  return static_cast<int32_t>(n);
}

int16_t Li_bufeof(LpxMemReader* reader) {
  return reader && reader->read >= reader->length ? 1 : 0;
}

LpxRcReader* L_Rc_Read_Open(int16_t /*unused*/, int16_t resourceId, pm::HMODULE module) {
  void* data = nullptr;
  pm::ULONG size = 0;
  if (pm::DosGetResource(module, pm::RT_LPX, static_cast<pm::ULONG>(resourceId), &data) != pm::NO_ERROR ||
      pm::DosQueryResourceSize(module, pm::RT_LPX, static_cast<pm::ULONG>(resourceId), &size) != pm::NO_ERROR) {
    return nullptr;
  }
  auto* reader = static_cast<LpxRcReader*>(L_Calloc(sizeof(LpxRcReader)));
  if (!reader) {
    pm::DosFreeResource(data);
    return nullptr;
  }
  reader->resource = static_cast<const uint8_t*>(data);
  reader->current = reader->resource;
  reader->size = size;
  return reader;
}

// The designer's reader copied size x count bytes whatever was left; this one stops at the
// end of the resource so that a truncated resource cannot be read past.
int32_t L_Rc_Read(void* buffer, int32_t size, int32_t count, LpxRcReader* reader) {
  if (!reader || !buffer || !reader->current) return 0;
  uint32_t want = Bytes(size, count);
  uint32_t left = reader->size - static_cast<uint32_t>(reader->current - reader->resource);
  uint32_t n = want < left ? want : left;
  std::memcpy(buffer, reader->current, n);
  reader->current += n;
  return static_cast<int32_t>(n);
}

void L_Rc_Read_Close(int16_t /*unused*/, LpxRcReader* reader) {
  if (!reader) return;
  pm::DosFreeResource(const_cast<uint8_t*>(reader->resource));
  L_Free(reader);
}

int32_t Li_read(int16_t instance, int16_t kind, void* buffer, int32_t size, int32_t count,
                void* source) {
  switch (kind) {
    case LPX_SOURCE_STREAM:
      return Li_fread(instance, buffer, size, count, static_cast<std::FILE*>(source));
    case LPX_SOURCE_RESOURCE:
      return L_Rc_Read(buffer, size, count, static_cast<LpxRcReader*>(source));
    case LPX_SOURCE_MEMORY:
      return Li_bufread(instance, buffer, size, count, static_cast<LpxMemReader*>(source));
    default:
      return LPX_SOURCE_UNKNOWN;
  }
}

int32_t Li_write(int16_t instance, int16_t kind, const void* data, int32_t size, int32_t count,
                 void* sink) {
  switch (kind) {
    case LPX_SOURCE_STREAM:
    case LPX_SOURCE_MEMORY:
      return Li_fwrite(instance, data, size, count, static_cast<std::FILE*>(sink));
    case LPX_SOURCE_RESOURCE:
      return L_Rc_Write(data, size, count, static_cast<std::FILE*>(sink));
    default:
      return LPX_SOURCE_UNKNOWN;
  }
}

int16_t Li_read_error(int16_t instance, int16_t kind, void* source) {
  Li_Message(instance, 1, "[3][  | Lesefehler! | ][Abbruch]");
  if (kind == LPX_SOURCE_STREAM) {
    if (source) std::fclose(static_cast<std::FILE*>(source));
  } else if (kind == LPX_SOURCE_RESOURCE) {
    L_Rc_Read_Close(instance, static_cast<LpxRcReader*>(source));
  }
  Lpx_Show_Mouse_Form(instance, 0);
  return 0;
}

}  // extern "C"
