#pragma once
// The path search's two containers: a grid whose indices start at any origin and an array whose index range grows
// at either end; misuse of either throws TMyException with where and why.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quarn::input {

// A value that an exception text names, such as ("space", 10).
struct TMyExceptionNamedValue {
    std::string name;
    int32_t value;
};

class TMyException {
public:
    using TNamedValue = TMyExceptionNamedValue;

    // `filePath` is shortened to its file name; named values with an empty name are left out.
    TMyException(const std::string& filePath, int32_t line, const std::string& text,
        const TNamedValue& first = { {}, 0 }, const TNamedValue& second = { {}, 0 }, const std::string& reason = {});
    TMyException(const TMyException&) = default;
    TMyException& operator=(const TMyException&) = default;
    virtual ~TMyException();

    const std::string& message() const { return m_message; }
    const std::string& location() const { return m_location; }

private:
    std::string m_message;
    std::string m_location;
};

namespace containerdetail {
// The messages name this header and fixed lines, so that a report points at the failed check.
inline constexpr const char* headerName = "Container.h";
inline constexpr int32_t gridIndexLine = 133;
inline constexpr int32_t arrayLowEndLine = 196;
inline constexpr int32_t arrayHighEndLine = 210;
[[noreturn]] void throwGridIndexOutOfRange(int32_t x, int32_t y, int32_t xmin, int32_t ymin, int32_t dx, int32_t dy);
[[noreturn]] void throwArrayGrowthFailed(int32_t line, int32_t capacity, int32_t step);
} // namespace containerdetail

// A dx by dy grid of T, stored row by row, whose smallest indices are xmin and ymin.
template <typename T> class TIndexedGrid {
public:
    TIndexedGrid(int32_t xmin, int32_t ymin, int32_t dx, int32_t dy, const T& initial = T())
        : m_xmin(xmin)
        , m_ymin(ymin)
        , m_dx(dx)
        , m_dy(dy)
        , m_cells(size_t(dx) * size_t(dy), initial)
    {
    }

    T& at(int32_t x, int32_t y) { return m_cells[indexOf(x, y)]; }
    const T& at(int32_t x, int32_t y) const { return m_cells[indexOf(x, y)]; }

    int32_t xmin() const { return m_xmin; }
    int32_t ymin() const { return m_ymin; }
    int32_t dx() const { return m_dx; }
    int32_t dy() const { return m_dy; }

private:
    size_t indexOf(int32_t x, int32_t y) const
    {
        const int64_t column = int64_t(x) - m_xmin;
        const int64_t row = int64_t(y) - m_ymin;
        if (column < 0 || column >= m_dx || row < 0 || row >= m_dy)
            containerdetail::throwGridIndexOutOfRange(x, y, m_xmin, m_ymin, m_dx, m_dy);
        return size_t(column) + size_t(row) * size_t(m_dx);
    }

    int32_t m_xmin;
    int32_t m_ymin;
    int32_t m_dx;
    int32_t m_dy;
    std::vector<T> m_cells;
};

// An array of T over the indices first..last; reaching an index outside the storage grows it at that end by the
// extension step (0: by the current capacity), and indices that come into use get the fill entry when filling.
template <typename T> class TIndexedArray {
public:
    TIndexedArray(int32_t base, int32_t capacity, int32_t extensionStep, bool fill = false, const T& fillEntry = T())
        : m_first(base)
        , m_last(base - 1)
        , m_base(base)
        , m_capacity(capacity)
        , m_extensionStep(extensionStep)
        , m_fill(fill)
        , m_fillEntry(fillEntry)
        , m_entries(size_t(std::max(capacity, 0)))
    {
    }

    // Makes i valid and returns its entry.
    T& at(int32_t i)
    {
        if (i < m_base)
            growLow(i);
        else if (int64_t(i) >= int64_t(m_base) + m_capacity)
            growHigh(i);
        if (m_first > m_last) {
            m_first = m_last = i;
            fillRange(i, i);
        } else if (i < m_first) {
            fillRange(i, m_first - 1);
            m_first = i;
        } else if (i > m_last) {
            fillRange(m_last + 1, i);
            m_last = i;
        }
        return m_entries[size_t(i - m_base)];
    }

    // Drops the entries behind `last`.
    void truncate(int32_t last) { m_last = std::max(last, m_first - 1); }

    int32_t first() const { return m_first; }
    int32_t last() const { return m_last; }
    int32_t base() const { return m_base; }
    int32_t capacity() const { return m_capacity; }
    bool empty() const { return m_first > m_last; }

private:
    // A step that would not grow (0 on an empty array, or a negative step that passed the check) doubles the
    // capacity or adds one entry, so that growth always ends.
    void growLow(int32_t i)
    {
        int32_t newBase = m_base;
        int32_t newCapacity = m_capacity;
        while (i < newBase) {
            if (int64_t(newCapacity) + m_extensionStep < 0)
                containerdetail::throwArrayGrowthFailed(containerdetail::arrayLowEndLine, newCapacity, m_extensionStep);
            const int32_t step = m_extensionStep > 0 ? m_extensionStep : (newCapacity > 0 ? newCapacity : 1);
            newBase -= step;
            newCapacity += step;
        }
        std::vector<T> entries(static_cast<size_t>(newCapacity));
        if (!empty())
            std::move(m_entries.begin() + (m_first - m_base), m_entries.begin() + (m_last - m_base) + 1,
                entries.begin() + (m_first - newBase));
        m_entries = std::move(entries);
        m_base = newBase;
        m_capacity = newCapacity;
    }

    void growHigh(int32_t i)
    {
        int32_t newCapacity = m_capacity;
        while (int64_t(i) >= int64_t(m_base) + newCapacity) {
            if (int64_t(newCapacity) + m_extensionStep < 0)
                containerdetail::throwArrayGrowthFailed(
                    containerdetail::arrayHighEndLine, newCapacity, m_extensionStep);
            newCapacity += m_extensionStep > 0 ? m_extensionStep : (newCapacity > 0 ? newCapacity : 1);
        }
        m_entries.resize(size_t(newCapacity));
        m_capacity = newCapacity;
    }

    void fillRange(int32_t from, int32_t to)
    {
        if (!m_fill)
            return;
        for (int32_t i = from; i <= to; ++i)
            m_entries[size_t(i - m_base)] = m_fillEntry;
    }

    int32_t m_first;
    int32_t m_last;
    int32_t m_base;
    int32_t m_capacity;
    int32_t m_extensionStep;
    bool m_fill;
    T m_fillEntry;
    std::vector<T> m_entries;
};

} // namespace quarn::input
