// The toolkit's checked memory manager.
//
// Requests of up to 4096 bytes are carved from 16 KB pools, larger ones get a system
// allocation each. Every block carries a tag word right before its data (0x4242 pool block,
// 0x4243 large block, 0xFFFF released), so release and resize reject foreign pointers. While
// memory checking is on (the default) every pool operation first checks the block chain of
// its pool and reports damage in a system message. All memory handed out is zero-filled and
// 8-byte aligned.
//
// The instance number of the Li_ forms only chooses the owner of the message boxes; the L_
// forms pass the current instance.
#pragma once

#include <cstdint>

extern "C" {

// Sets up the manager's header sizes; runs once when an instance is registered.
void Li_init_mem(void);

// size zero bytes, or null (size <= 0, no memory, or a damaged pool: then after the system
// message "Speicherplatzproblem! Aktion abgebrochen!").
void* Li_Calloc(int16_t instance, int32_t size);
void* L_Calloc(int32_t size);

// Releases a block; null and pointers that are not blocks of this manager are ignored
// silently. A block of a damaged pool stays allocated.
void Li_Free(int16_t instance, void* block);
void L_Free(void* block);

// Resizes a block, in place where the pool has room after it, else by moving it (the block
// is then released). Null block: Li_Calloc(size). A foreign pointer gives the alert
// "[3][ | Realloc: Ungueltiger Pointer][Ok]" and null. Bytes gained in place are not cleared;
// when moving fails the result is null and the old block stays valid.
void* Li_Realloc(int16_t instance, void* block, int32_t size);
void* L_Realloc(void* block, int32_t size);

// Checks every pool (while checking is on) and shows each error found; returns the error
// number of the last pool (1 ... 7, 0 = none).
int16_t Li_Check_Memory(int16_t instance);
int16_t L_Check_Memory(void);

// Switches memory checking on (non-zero) or off (0); returns the flag as set.
int16_t L_Set_Memory_Check(int16_t flag);

}  // extern "C"
