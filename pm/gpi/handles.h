// Handle tables of the graphics engine: presentation spaces, device contexts and bitmaps are
// objects owned by a table and known to callers by 32-bit handles. The top byte of a handle
// names its kind, so a handle of one kind is never taken for another, and serial numbers are
// not reused, so a stale handle finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "pm/types.h"

namespace pm::gpi {

template <typename T>
class HandleTable {
 public:
  explicit HandleTable(std::uint32_t kind) : kind_(kind << 24) {}

  LHANDLE add(std::unique_ptr<T> object) {
    const LHANDLE h = kind_ | (next_++ & 0x00FFFFFF);
    objects_[h] = std::move(object);
    return h;
  }
  T* find(LHANDLE h) const {
    auto it = objects_.find(h);
    return it == objects_.end() ? nullptr : it->second.get();
  }
  bool remove(LHANDLE h) { return objects_.erase(h) != 0; }
  template <typename F>
  void forEach(F&& f) const {
    for (const auto& [h, object] : objects_) f(h, *object);
  }

 private:
  std::uint32_t kind_;
  std::uint32_t next_ = 1;
  std::unordered_map<LHANDLE, std::unique_ptr<T>> objects_;
};

}  // namespace pm::gpi
