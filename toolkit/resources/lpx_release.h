// Releasing loaded records: the parts of a record whose load failed, and whole loads.
#pragma once

#include "lpx/resources.h"

namespace lpxload {

// Frees a menu tree with its entries and their texts (entries not yet read may be null).
void FreeMenu(int16_t instance, LpxMenuTree* menu);
// Frees a dialog tree with its objects and their type blocks (objects not yet read may be
// null). Data records are not freed: they belong to the instance's data record table.
void FreeTree(int16_t instance, LpxDialogTree* tree);
// Frees a colour bit block with its bitmap, bit block and text block.
void FreeColourBits(int16_t instance, LpxColourBitBlock* block);
void FreeBitBlock(int16_t instance, LpxBitBlock* block);

}  // namespace lpxload
