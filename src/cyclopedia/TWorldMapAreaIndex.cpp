/*
 * Stores map things in an R-tree under flat boxes and finds them by box first and floor second.
 * insert and queryEntries build their boxes through the same two helpers, so stored and queried
 * volumes are shifted alike. Results are copies of the stored entries.
 */
#include "cyclopedia/TWorldMapAreaIndex.h"

#include <boost/geometry/algorithms/intersects.hpp>

namespace quarn::worldmap {

// A volume at (100, 200, 7) with extent 10 by 5 gets the corners (107, 207) and (117, 212).
QRect TWorldMapAreaIndex::makeKeyRectangle(const TWorldMapCuboid& keyVolume)
{
    const TWorldMapCoordinate& lower = keyVolume.highestTopLeftCoordinate;
    const int left = lower.x + lower.z;
    const int top = lower.y + lower.z;
    return QRect(QPoint(left, top), QPoint(left + keyVolume.extent.x, top + keyVolume.extent.y));
}

TWorldMapAreaIndex::TBox TWorldMapAreaIndex::makeKeyBox(const QRect& rectangle)
{
    return TBox(TPoint(rectangle.left(), rectangle.top()), TPoint(rectangle.right(), rectangle.bottom()));
}

void TWorldMapAreaIndex::insert(const TWorldMapCuboid& keyVolume, const TGenericWorldMapAreaData& data)
{
    const QRect rectangle = makeKeyRectangle(keyVolume);
    m_tree.insert(TValue(makeKeyBox(rectangle), { rectangle, { keyVolume, data } }));
}

std::vector<TWorldMapAreaIndex::TEntry> TWorldMapAreaIndex::queryEntries(
    const TWorldMapCuboid& volume, int floorCount) const
{
    const int firstFloor = volume.highestTopLeftCoordinate.z;
    std::vector<TEntry> entries;
    for (auto hit = m_tree.qbegin(boost::geometry::index::intersects(makeKeyBox(makeKeyRectangle(volume))));
         hit != m_tree.qend(); ++hit) {
        const auto& entry = hit->second.second;
        const int floor = entry.first.highestTopLeftCoordinate.z;
        // The box alone does not tell floors apart: (10, 10, 1) and (11, 11, 0) both start at (11,
        // 11). From floor 5 with floorCount 2, only entries starting on floors 5 and 6 pass.
        if (floor >= firstFloor && floor < firstFloor + floorCount)
            entries.push_back(entry);
    }
    return entries;
}

std::vector<TGenericWorldMapAreaData> TWorldMapAreaIndex::query(const TWorldMapCuboid& volume, int floorCount) const
{
    std::vector<TGenericWorldMapAreaData> data;
    // Moving is possible because the entries are this call's own copies; the tree keeps its data.
    for (auto& entry : queryEntries(volume, floorCount))
        data.push_back(std::move(entry.second));
    return data;
}

std::vector<TWorldMapAreaIndex::TEntry> TWorldMapAreaIndex::allEntries() const
{
    std::vector<TEntry> entries;
    entries.reserve(m_tree.size());
    for (const TValue& value : m_tree)
        entries.push_back(value.second.second);
    return entries;
}

} // namespace quarn::worldmap
