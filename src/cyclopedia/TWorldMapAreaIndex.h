#pragma once
// A two-dimensional spatial index of map things on every floor at once: each key box is moved
// one field diagonally per floor (the way higher floors are drawn), and a query keeps the hits
// whose key volume starts on one of the floors asked for.

#include "cyclopedia/TGenericWorldMapAreaData.h"

#include <QRect>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <utility>
#include <vector>

namespace quarn::worldmap {

class TWorldMapAreaIndex {
public:
    using TPoint = boost::geometry::model::point<int, 2, boost::geometry::cs::cartesian>;
    using TBox = boost::geometry::model::box<TPoint>;
    using TValue = std::pair<TBox, std::pair<QRect, std::pair<TWorldMapCuboid, TGenericWorldMapAreaData>>>;
    using TEntry = std::pair<TWorldMapCuboid, TGenericWorldMapAreaData>;

    // The corners (x + z, y + z) and (x + z + width, y + z + height), both inclusive.
    static QRect makeKeyRectangle(const TWorldMapCuboid& keyVolume);

    void insert(const TWorldMapCuboid& keyVolume, const TGenericWorldMapAreaData& data);
    void clear() { m_tree.clear(); }
    std::size_t size() const { return m_tree.size(); }
    // Key volume and data of every value whose box meets (touching counts) the volume's key box
    // and whose key volume starts on one of the floorCount floors from the volume's lower floor.
    std::vector<TEntry> queryEntries(const TWorldMapCuboid& volume, int floorCount = 1) const;
    std::vector<TGenericWorldMapAreaData> query(const TWorldMapCuboid& volume, int floorCount = 1) const;
    // Every value, in the index's order.
    std::vector<TEntry> allEntries() const;

private:
    static TBox makeKeyBox(const QRect& rectangle);

    boost::geometry::index::rtree<TValue, boost::geometry::index::quadratic<16, 4>> m_tree;
};

} // namespace quarn::worldmap
