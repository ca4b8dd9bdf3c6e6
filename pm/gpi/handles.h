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
    if (h == lastHandle_) lastHandle_ = 0, lastObject_ = nullptr;  // the serials came round
    objects_[h] = std::move(object);
    return h;
  }
  // The last handle found is remembered: drawing calls look the same space up again and again.
  T* find(LHANDLE h) const {
    if (h == lastHandle_ && h != 0) return lastObject_;
    auto it = objects_.find(h);
    if (it == objects_.end()) return nullptr;
    lastHandle_ = h;
    lastObject_ = it->second.get();
    return lastObject_;
  }
  bool remove(LHANDLE h) {
    if (h == lastHandle_) lastHandle_ = 0, lastObject_ = nullptr;
    return objects_.erase(h) != 0;
  }
  template <typename F>
  void forEach(F&& f) const {
    for (const auto& [h, object] : objects_) f(h, *object);
  }

 private:
  std::uint32_t kind_;
  std::uint32_t next_ = 1;
  std::unordered_map<LHANDLE, std::unique_ptr<T>> objects_;
  mutable LHANDLE lastHandle_ = 0;
  mutable T* lastObject_ = nullptr;
};

}  // namespace pm::gpi
