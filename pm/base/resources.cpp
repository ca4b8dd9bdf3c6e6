// The module resource registry behind DosGetResource.
#include "pm/resources.h"

#include <map>
#include <tuple>

namespace pm {
namespace {

// Maps module, type and id to a block of data that stays where its registrant put it.
// DosGetResource hands out that same pointer without copying, so the data must outlive both its
// entry and the use of the pointers given out. Lookups need all three parts of the key to match.
struct Key {
  HMODULE mod;
  ULONG type;
  ULONG id;
  bool operator<(const Key& o) const {
    return std::tie(mod, type, id) < std::tie(o.mod, o.type, o.id);
  }
};
struct Block {
  const void* data;
  std::size_t size;
};

// Function-local so that registrations from static initialisers of other translation units
// never run before the map exists.
std::map<Key, Block>& registry() {
  static std::map<Key, Block> map;
  return map;
}

}  // namespace

void RegisterModuleResource(HMODULE mod, ULONG type, ULONG id, const void* data, std::size_t size) {
  // Registering a key again replaces its earlier block.
  registry()[Key{mod, type, id}] = Block{data, size};
}

bool UnregisterModuleResource(HMODULE mod, ULONG type, ULONG id) {
  return registry().erase(Key{mod, type, id}) > 0;
}

APIRET DosGetResource(HMODULE mod, ULONG type, ULONG id, void** ppb) {
  if (!ppb) return ERROR_INVALID_PARAMETER;
  auto it = registry().find(Key{mod, type, id});
  if (it == registry().end()) {
    *ppb = nullptr;
    return ERROR_RESOURCE_NOT_FOUND;
  }
  *ppb = const_cast<void*>(it->second.data);
  return NO_ERROR;
}

APIRET DosQueryResourceSize(HMODULE mod, ULONG type, ULONG id, ULONG* size) {
  if (!size) return ERROR_INVALID_PARAMETER;
  auto it = registry().find(Key{mod, type, id});
  if (it == registry().end()) return ERROR_RESOURCE_NOT_FOUND;
  *size = static_cast<ULONG>(it->second.size);
  return NO_ERROR;
}

APIRET DosFreeResource(void* pb) {
  // Nothing is released here; the call only checks that the pointer is the start of a block still
  // registered, by walking the whole map.
  for (const auto& [key, block] : registry())
    if (block.data == pb) return NO_ERROR;
  return ERROR_INVALID_PARAMETER;
}

}  // namespace pm
