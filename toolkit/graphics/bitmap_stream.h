// Moving the bytes of a stored bitmap record through the toolkit's sources and sinks
// (kind 0 a standard library stream, 1 a module resource or resource script, 2 a memory
// block), in pieces of at most 16 KB.
#pragma once

#include <cstdint>

// Reads n bytes; true when all of them arrived.
bool Lpx_Bitmap_Read(int16_t instance, int16_t kind, void* source, void* buffer, int32_t n);
// Writes n bytes.
void Lpx_Bitmap_Write(int16_t instance, int16_t kind, void* sink, const void* data, int32_t n);
