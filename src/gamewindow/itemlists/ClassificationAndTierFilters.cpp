/*
 * Builds the texts of two dependent drop-downs and turns a chosen row back into a filter
 * criterion. The row number is the only link between texts and criteria, so each pair of functions
 * must list the same rows in the same order; both get them from the shared helpers. The
 * classification criterion feeds the tier functions, so it has to be determined first. The last
 * function uses the same forge storage to spread object types over their tiers.
 */
#include "gamewindow/itemlists/ClassificationAndTierFilters.h"

#include "exaltation/TExaltationStorage.h"
#include "game/IGameSession.h"

namespace quarn::gamewindow {

namespace {

using TCriterion = TAppearanceTypeListFilterCriterion;

std::shared_ptr<exaltation::TExaltationStorage> forgeOf(const std::shared_ptr<game::IGameSession>& session)
{
    // Null without a session; callers also check for null when there is one.
    return session ? session->getExaltationStorage() : nullptr;
}

std::vector<uint8_t> classificationsOf(const std::shared_ptr<game::IGameSession>& session)
{
    const auto forge = forgeOf(session);
    return forge ? forge->upgradeClassifications() : std::vector<uint8_t> {};
}

// The tiers a classification filter of mode "all" or "one" offers; nothing for the other modes.
std::vector<uint8_t> tiersFor(
    const TCriterion& classificationFilter, const std::shared_ptr<game::IGameSession>& session)
{
    const auto forge = forgeOf(session);
    if (!forge)
        return {};
    // The cast to uint8_t loses nothing for criteria from getClassificationFilterFromIndex, which
    // takes the value from a uint8_t.
    if (classificationFilter.mode == TCriterion::ModeValue)
        return forge->upgradeTiersOfClassification(static_cast<uint8_t>(classificationFilter.value));
    if (classificationFilter.mode == TCriterion::ModeAll)
        return forge->allUpgradeTiers();
    return {};
}

} // namespace

QStringList getClassificationFilterNames(bool enabled, const std::shared_ptr<game::IGameSession>& session)
{
    if (!enabled)
        return { QString() };
    // These two fixed rows are why getClassificationFilterFromIndex subtracts 2; adding another
    // means changing both functions.
    QStringList names { qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none") };
    for (uint8_t classification : classificationsOf(session))
        names.append(qtTrId("market_filter_class").arg(classification));
    return names;
}

TCriterion getClassificationFilterFromIndex(bool enabled, const std::shared_ptr<game::IGameSession>& session, int row)
{
    if (!enabled)
        return {};
    if (row == 0)
        return { TCriterion::ModeAll, 0, {} };
    if (row == 1)
        return { TCriterion::ModeWithout, 0, {} };
    const std::vector<uint8_t> classifications = classificationsOf(session);
    // With classifications 1, 2, 3 and 4, row 4 becomes index 2 and selects 3, while row 6 is out
    // of range. Testing row < 2 first also catches a negative row before the cast to size_t would
    // make it huge.
    if (row < 2 || static_cast<size_t>(row - 2) >= classifications.size())
        return {};
    return { TCriterion::ModeValue, classifications[static_cast<size_t>(row - 2)], {} };
}

QStringList getTierFilterNames(
    bool enabled, const TCriterion& classificationFilter, const std::shared_ptr<game::IGameSession>& session)
{
    // Without a session there is one empty row, but with a session that has no forge storage the
    // list is empty.
    if (!enabled || !session)
        return { QString() };
    QStringList names;
    for (uint8_t tier : tiersFor(classificationFilter, session))
        names.append(qtTrId("market_filter_tier").arg(tier));
    return names;
}

TCriterion getTierFilterFromIndex(
    bool enabled, const TCriterion& classificationFilter, const std::shared_ptr<game::IGameSession>& session, int row)
{
    if (!enabled)
        return {};
    const std::vector<uint8_t> tiers = tiersFor(classificationFilter, session);
    // Tiers have no fixed rows in front, so the row is the index itself. The same classification
    // criterion must be passed as for the names, or the row would select a different tier.
    if (row < 0 || static_cast<size_t>(row) >= tiers.size())
        return {};
    return { TCriterion::ModeValue, tiers[static_cast<size_t>(row)], {} };
}

std::vector<appearances::TUpgradeableAppearanceType> buildTieredObjectTypeList(
    const std::vector<appearances::TAppearanceType>& types, const std::shared_ptr<game::IGameSession>& session)
{
    const auto forge = forgeOf(session);
    std::vector<appearances::TUpgradeableAppearanceType> rows;
    // Only a lower bound, as each type gives at least one row.
    rows.reserve(types.size());
    for (const appearances::TAppearanceType& type : types) {
        const std::vector<uint8_t> tiers = type.upgradeClassification && forge
            ? forge->upgradeTiersOfClassification(*type.upgradeClassification)
            : std::vector<uint8_t> {};
        // No tier is kept distinct from tier 0. An unclassified type followed by one with tiers 0,
        // 1 and 2 gives four rows: the first without a tier, then three of the second type. The
        // order of the types is kept.
        if (tiers.empty())
            rows.push_back({ type, std::nullopt });
        for (uint8_t tier : tiers)
            rows.push_back({ type, tier });
    }
    return rows;
}

} // namespace quarn::gamewindow
