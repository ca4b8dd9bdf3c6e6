// Reading the type blocks of dialog objects and the data records of a resource file.
#pragma once

#include "lpx/resources.h"
#include "resources/lpx_source.h"

namespace lpxload {

LpxTextBlock* LoadTextBlock(const Source& s);
LpxBitBlock* LoadBitBlock(const Source& s);
LpxIconBlock* LoadIconBlock(const Source& s);
LpxListBlock* LoadListBlock(const Source& s);
LpxColourBitBlock* LoadColourBitBlock(const Source& s);
// Reads one data record into the next free entry of the instance's table; false when it
// cannot be read or the table (of the size the header announced) is full.
bool LoadDataRecord(const Source& s, LpxDataRecord** record);

// The room of the instance's data record table, set when a load allocates it.
void SetDataCapacity(int16_t instance, int32_t capacity);

}  // namespace lpxload
