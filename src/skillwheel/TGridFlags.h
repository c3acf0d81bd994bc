#pragma once
// A 6 x 6 grid of flag words, one per skill-wheel tile; tests and sets outside the board do nothing.

#include <array>
#include <cstdint>

namespace skillwheel {

class TGridFlags {
public:
    static constexpr int width = 6;
    static constexpr int height = 6;
    static constexpr int cellCount = width * height;

    bool test(int cell, uint32_t bits) const { return inside(cell) && (m_cells[cell] & bits) != 0; }
    void set(int cell, uint32_t bits)
    {
        if (inside(cell))
            m_cells[cell] |= bits;
    }
    void clear(int cell, uint32_t bits)
    {
        if (inside(cell))
            m_cells[cell] &= ~bits;
    }
    void clearAll() { m_cells.fill(0); }

private:
    static bool inside(int cell) { return static_cast<unsigned>(cell) < static_cast<unsigned>(cellCount); }
    std::array<uint32_t, cellCount> m_cells {};
};

} // namespace skillwheel
