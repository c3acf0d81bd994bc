#include "renderer/TSortKeyRadixSorter.h"

#include <algorithm>

namespace quarn::renderer {

namespace {

constexpr int radixDigitBits = 8;
constexpr uint32_t radixBins = 1U << radixDigitBits;

} // namespace

void TSortKeyRadixSorter::sort(std::vector<TEntry>& entries)
{
    const std::size_t count = entries.size();
    if (count < 2)
        return;
    m_buffer.resize(count);
    m_counts.resize(radixBins);
    // Least significant digit first: each pass is stable, so the last one leaves equal keys
    // in insertion order.
    for (int shift = 0; shift < keyBits; shift += radixDigitBits) {
        std::fill(m_counts.begin(), m_counts.end(), 0U);
        for (const TEntry& entry : entries)
            ++m_counts[(entry.key >> shift) & (radixBins - 1)];
        // A digit that all keys share changes no order.
        if (std::find(m_counts.begin(), m_counts.end(), uint32_t(count)) != m_counts.end())
            continue;
        uint32_t start = 0;
        for (uint32_t& bin : m_counts) {
            const uint32_t binCount = bin;
            bin = start;
            start += binCount;
        }
        for (const TEntry& entry : entries)
            m_buffer[m_counts[(entry.key >> shift) & (radixBins - 1)]++] = entry;
        entries.swap(m_buffer);
    }
}

} // namespace quarn::renderer
