// LCList: the viewer's growable array of fixed-size records (anchors, margin blocks, ...).
// It grows by a step; once the capacity has passed four times the initial one, the step becomes
// the capacity itself, so large lists double instead of growing by small steps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

template <class T>
class LCList {
public:
    // `initial` records of room at first, growing by `step` (both at least 1).
    explicit LCList(int32_t initial = 16, int32_t step = 16)
        : initial_(std::max(initial, 1)), step_(std::max(step, 1)), initialStep_(step_) {
        reset();
    }

    // Empties the list and shrinks it back to the initial capacity and step.
    void reset() {
        data_ = std::make_unique<T[]>(size_t(initial_));
        capacity_ = initial_;
        step_ = initialStep_;
        count_ = 0;
        cursor_ = 0;
    }

    // Appends a copy; returns its index and sets *slot (optional) to the stored record.
    int32_t append(const T& record, T** slot = nullptr) {
        T* stored = appendEmpty();
        *stored = record;
        if (slot) *slot = stored;
        return count_ - 1;
    }
    // Appends a default record and returns it.
    T* appendEmpty() {
        if (count_ == capacity_) grow();
        data_[size_t(count_)] = T{};
        return &data_[size_t(count_++)];
    }

    // The record at an index, null outside 0 ... count - 1.
    T* get(int32_t index) const { return index >= 0 && index < count_ ? &data_[size_t(index)] : nullptr; }
    // Iteration: the first record (or null), then each following one until null.
    T* first() {
        cursor_ = 0;
        return get(0);
    }
    T* next() { return get(++cursor_); }
    T* last() const { return get(count_ - 1); }
    // The n-th record from the end (0 is the last).
    T* fromEnd(int32_t n) const { return get(count_ - 1 - n); }

    // Removes the record at an index; the later ones move down. -1 for a bad index.
    int32_t removeAt(int32_t index) {
        if (get(index) == nullptr) return -1;
        std::move(&data_[size_t(index + 1)], &data_[size_t(count_)], &data_[size_t(index)]);
        --count_;
        return 0;
    }
    // Removes the last record. -1 when empty.
    int32_t pop() { return removeAt(count_ - 1); }

    int32_t count() const { return count_; }
    int32_t capacity() const { return capacity_; }
    int32_t step() const { return step_; }

private:
    void grow() {
        if (capacity_ / initial_ > 4) step_ = capacity_;
        int32_t bigger = capacity_ + step_;
        auto data = std::make_unique<T[]>(size_t(bigger));
        std::move(&data_[0], &data_[size_t(count_)], &data[0]);
        data_ = std::move(data);
        capacity_ = bigger;
    }

    std::unique_ptr<T[]> data_;
    int32_t initial_;
    int32_t step_;
    int32_t initialStep_;
    int32_t capacity_ = 0;
    int32_t count_ = 0;
    int32_t cursor_ = 0;
};
