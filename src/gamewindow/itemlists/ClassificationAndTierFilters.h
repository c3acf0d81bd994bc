#pragma once
// The classification and tier drop-downs of the searchable object type lists (market, depot search, item
// information): their texts, the filter criterion a chosen row stands for, and the expansion of object types into
// one row per tier. The classifications and tiers that exist come from the session's forge storage.

#include "appearances/TUpgradeableAppearanceType.h"
#include "gamewindow/itemlists/TAppearanceTypeListFilterCriterion.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

// "all", "none", then one row per classification of the session; one empty row when not enabled.
QStringList getClassificationFilterNames(bool enabled, const std::shared_ptr<game::IGameSession>& session);
TAppearanceTypeListFilterCriterion getClassificationFilterFromIndex(
    bool enabled, const std::shared_ptr<game::IGameSession>& session, int row);
// One row per tier of the chosen classification (all tiers for "all"); empty for "none" and no filtering; one
// empty row when not enabled or without a session.
QStringList getTierFilterNames(bool enabled, const TAppearanceTypeListFilterCriterion& classificationFilter,
    const std::shared_ptr<game::IGameSession>& session);
TAppearanceTypeListFilterCriterion getTierFilterFromIndex(bool enabled,
    const TAppearanceTypeListFilterCriterion& classificationFilter, const std::shared_ptr<game::IGameSession>& session,
    int row);
// A classified type becomes one row per tier of its classification; any other type one row without tier. A
// classified type whose tiers are not known (no session, no prices yet) keeps one row without tier.
std::vector<appearances::TUpgradeableAppearanceType> buildTieredObjectTypeList(
    const std::vector<appearances::TAppearanceType>& types, const std::shared_ptr<game::IGameSession>& session);

} // namespace quarn::gamewindow
