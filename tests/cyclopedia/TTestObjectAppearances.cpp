/*
 * Answers appearance lookups from an ordered map that add fills, so tests need no loaded asset.
 * Only the OBJECT kind exists here: for another kind or an unknown id getAppearanceType throws,
 * while hasAppearanceType returns false.
 */
#include "TTestObjectAppearances.h"

#include "appearances/TAppearanceMarketProperties.h"

#include <stdexcept>

namespace quarn::cyclopedia::tests {

void TTestObjectAppearances::add(uint16_t id, const QString& name, const QString& marketName)
{
    appearances::TAppearanceType type;
    type.id = id;
    type.name = name;
    type.cumulative = true;
    type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    // Without a market name marketProperties stays null, and that keeps the type out of
    // getMarketAppearanceTypes.
    if (!marketName.isEmpty()) {
        auto market = std::make_shared<appearances::TAppearanceMarketProperties>();
        market->name = marketName;
        market->showAsObjectId = id;
        type.marketProperties = market;
    }
    // Adding an id again replaces its earlier type.
    m_types[id] = type;
}

const appearances::TAppearanceType& TTestObjectAppearances::getAppearanceType(
    appearances::EAppearanceKind kind, uint16_t id) const
{
    const auto found = m_types.find(id);
    if (kind != appearances::EAppearanceKind::OBJECT || found == m_types.end())
        throw std::invalid_argument("unknown type");
    // The reference stays valid while further ids are added, as map nodes do not move.
    return found->second;
}

bool TTestObjectAppearances::hasAppearanceType(appearances::EAppearanceKind kind, uint16_t id) const
{
    return kind == appearances::EAppearanceKind::OBJECT && m_types.count(id) > 0;
}

// Returns copies in ascending id order, whatever the order of the add calls.
std::vector<appearances::TAppearanceType> TTestObjectAppearances::getMarketAppearanceTypes() const
{
    std::vector<appearances::TAppearanceType> types;
    for (const auto& [id, type] : m_types) {
        if (type.marketProperties)
            types.push_back(type);
    }
    return types;
}

} // namespace quarn::cyclopedia::tests
