#pragma once
// The depth-first search that marks which tiles of a distribution are linked to the centre: a tile with points
// is linked when it is a centre tile or a chain of full tiles leads from it to one.

#include <array>
#include <cstdint>

namespace skillwheel {

class TGridFlags;
struct TGridPoints;

// Returns a tile number 0 to 35 unchanged; throws std::runtime_error for any other.
int checkTileIndex(int tile);

// The working record of one search; the path never holds a tile twice, so 36 places suffice.
struct TGridPathData {
    bool finished = false;
    bool found = false;
    std::array<int, 36> path {};
    int pathLength = 0;
    const std::array<int, 4>* targets = nullptr;
};

class TGridPathSolver {
public:
    // Bits of the tile flags; the visited grid uses Visited.
    enum : uint32_t { Visited = 1, NotFilled = 2, Connected = 4, HasPoints = 8 };

    TGridPathSolver(const TGridPoints* distribution, TGridFlags* tileFlags, TGridFlags* visited);

    void solveGridPaths();
    void solveGridPathStep(TGridPathData& pathData);

private:
    const TGridPoints* m_distribution;
    TGridFlags* m_tileFlags;
    TGridFlags* m_visited;
    int m_tileCount = 36;
};

} // namespace skillwheel
