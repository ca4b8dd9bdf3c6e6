// Storage for the records and texts of one document. A long page writes thousands of small
// records (anchors, styles, cell ends) that all live exactly as long as the document: placed one
// after another in blocks that never move, each costs its own size and no allocation of its
// own, and all of them go at once when the next document starts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

class LCRecordArena {
public:
    LCRecordArena() = default;
    LCRecordArena(const LCRecordArena&) = delete;
    LCRecordArena& operator=(const LCRecordArena&) = delete;

    // A copy of the record, valid until clear(); null when memory is short. Records are never
    // destroyed one by one, so only types without a destructor of their own are taken.
    template <class T>
    T* make(const T& record) {
        static_assert(std::is_trivially_destructible_v<T>, "arena records are never destroyed");
        void* room = allocate(sizeof(T), alignof(T));
        return room ? new (room) T(record) : nullptr;
    }

    // A zero-terminated copy of the text, valid until clear(); the empty text needs no room.
    // Null when memory is short.
    const char* keepText(const char* text) {
        if (text == nullptr || text[0] == 0) return "";
        size_t length = std::strlen(text);
        char* room = static_cast<char*>(allocate(length + 1, 1));
        if (room) std::memcpy(room, text, length + 1);
        return room;
    }

    // Gives every block back.
    void clear() {
        blocks_.clear();
        used_ = 0;
        held_ = 0;
    }

    // Bytes of the blocks held.
    size_t bytesHeld() const { return held_; }

private:
    // A new block adds a quarter of what is held (at least the first size, at most the
    // largest), so a small page holds a block or two of 1 KB, and the room left unused at the
    // end of the last block is at most 1 KB or a fifth of what is held.
    static constexpr size_t kFirstBlock = 1024;
    static constexpr size_t kLargestBlock = 16384;

    struct Block {
        std::unique_ptr<std::byte[]> data;
        size_t size;
    };

    void* allocate(size_t bytes, size_t align) {
        if (!blocks_.empty()) {
            size_t start = (used_ + align - 1) & ~(align - 1);
            if (start + bytes <= blocks_.back().size) {
                used_ = start + bytes;
                return blocks_.back().data.get() + start;
            }
        }
        size_t size = std::clamp(held_ / 4, kFirstBlock, kLargestBlock);
        size = std::max(size, bytes);
        std::unique_ptr<std::byte[]> data(new (std::nothrow) std::byte[size]);
        if (!data) return nullptr;
        try {
            blocks_.push_back(Block{std::move(data), size});
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        held_ += size;
        // new[] of bytes is aligned for every fundamental type.
        used_ = bytes;
        return blocks_.back().data.get();
    }

    std::vector<Block> blocks_;
    size_t used_ = 0;  // bytes taken of the last block
    size_t held_ = 0;
};
