// Module resources: byte blocks that a program carries, found by module, type and id.
// Programs get theirs linked in by the CMake function pm_add_resources (cmake/PmResources.cmake),
// which registers them before main runs. Module 0 (NULLHANDLE) is the running program.
#pragma once

#include <cstddef>

#include "pm/types.h"

namespace pm {

// Resource types used by the toolkit's clients.
constexpr ULONG RT_POINTER = 1;
constexpr ULONG RT_BITMAP = 2;
constexpr ULONG RT_DIALOG = 5;
constexpr ULONG RT_LPX = 1042;  // an embedded .LPX resource file

constexpr APIRET NO_ERROR = 0;
constexpr APIRET ERROR_INVALID_PARAMETER = 87;
constexpr APIRET ERROR_RESOURCE_NOT_FOUND = 1812;

// Finds resource (type, id) of module `mod` and stores a pointer to its bytes in *ppb. The bytes
// stay valid until DosFreeResource. Returns NO_ERROR or ERROR_RESOURCE_NOT_FOUND.
APIRET DosGetResource(HMODULE mod, ULONG type, ULONG id, void** ppb);
// Stores the size in bytes of resource (type, id) of module `mod` in *size.
APIRET DosQueryResourceSize(HMODULE mod, ULONG type, ULONG id, ULONG* size);
// Releases a pointer obtained from DosGetResource (registered resources are static: this only
// checks that the pointer is one).
APIRET DosFreeResource(void* pb);

// Registers a resource of `mod`; called by the code that pm_add_resources generates, and by
// tests. A second registration of the same (mod, type, id) replaces the first. The bytes are
// not copied and must outlive the program.
void RegisterModuleResource(HMODULE mod, ULONG type, ULONG id, const void* data, std::size_t size);
// Removes a registration; true if there was one.
bool UnregisterModuleResource(HMODULE mod, ULONG type, ULONG id);

}  // namespace pm
