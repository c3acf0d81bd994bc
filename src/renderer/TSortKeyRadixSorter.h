#pragma once
// Sorts the frame's draw entries by their 50-bit sort keys, equal keys in insertion order, at
// any list size and without allocating once its buffers have grown to the frame's size.

#include <cstdint>
#include <vector>

namespace quarn::renderer {

class TSortKeyRadixSorter {
public:
    struct TEntry {
        uint64_t key;
        uint32_t index;
    };

    static constexpr int keyBits = 50;

    // Ascending by key; entries with equal keys keep their order.
    void sort(std::vector<TEntry>& entries);

private:
    std::vector<TEntry> m_buffer;
    std::vector<uint32_t> m_counts;
};

} // namespace quarn::renderer
