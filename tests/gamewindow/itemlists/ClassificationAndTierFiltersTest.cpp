/*
 * Pins how the rows of the classification and tier filter lists relate to the criterion a chosen
 * row index stands for. The functions for names and for indices get the same arguments here,
 * because a row is only right if both count the rows alike. A fake session supplies the price
 * table from which the known classifications and tiers follow. The same table decides into how
 * many rows a classified type is split.
 */
#include "gamewindow/itemlists/ClassificationAndTierFilters.h"

#include "exaltation/TExaltationStorage.h"
#include "game/IGameSession.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using TCriterion = TAppearanceTypeListFilterCriterion;

// The ids with the arguments they were given, without the translator's unfilled markers.
QStringList shown(QStringList names)
{
    for (QString& name : names)
        name.remove(QStringLiteral(" %1")).remove(QStringLiteral(" %2")).remove(QStringLiteral(" %3"));
    return names;
}

// The pointer is public so that a test can fill the storage after the session exists.
class TForgeSession : public game::IGameSession {
public:
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override { return forge; }

    std::shared_ptr<exaltation::TExaltationStorage> forge = std::make_shared<exaltation::TExaltationStorage>();
};

// Classifications 1, 2 and 4; classification 4 priced at tiers 0 to 3, so its tiers run 0 to 4.
std::shared_ptr<TForgeSession> sessionWithThreeClassifications()
{
    auto session = std::make_shared<TForgeSession>();
    exaltation::TExaltationBaseData data;
    // An entry reads cost, tier, classification. The highest tier lies one above the last priced
    // one, so four prices for classification 4 give five tiers.
    data.goldCosts = { { 10, 0, 1 }, { 20, 0, 2 }, { 30, 1, 2 } };
    for (uint8_t tier = 0; tier < 4; ++tier)
        data.goldCosts.push_back({ 100u + tier, tier, 4 });
    session->forge->setBaseData(data);
    return session;
}

TEST(ClassificationAndTierFilters, ThreeClassificationsGiveFiveRowsAndRowsBeyondThemFilterNothing)
{
    testsupport::TIdTranslator translator;
    const auto session = sessionWithThreeClassifications();

    // Two fixed rows come first, then the known classifications in rising order; 3 has no price
    // and therefore no row.
    EXPECT_EQ(shown(getClassificationFilterNames(true, session)),
        (QStringList { "market_filter_class_all", "market_filter_class_none", "market_filter_class 1",
            "market_filter_class 2", "market_filter_class 4" }));
    EXPECT_EQ(getClassificationFilterFromIndex(true, session, 0), (TCriterion { TCriterion::ModeAll, 0, {} }));
    EXPECT_EQ(getClassificationFilterFromIndex(true, session, 1), (TCriterion { TCriterion::ModeWithout, 0, {} }));
    // Index and value agree here only because two fixed rows lead the list and classification 3 is
    // absent; index 3 stands for classification 2.
    EXPECT_EQ(getClassificationFilterFromIndex(true, session, 4), (TCriterion { TCriterion::ModeValue, 4, {} }));
    // An index past the end, a negative one and a disabled list share one answer, the default
    // criterion.
    EXPECT_EQ(getClassificationFilterFromIndex(true, session, 5), TCriterion {});
    EXPECT_EQ(getClassificationFilterFromIndex(true, session, -1), TCriterion {});
    EXPECT_EQ(getClassificationFilterFromIndex(false, session, 0), TCriterion {});
}

TEST(ClassificationAndTierFilters, TierRowsFollowTheClassificationFilter)
{
    testsupport::TIdTranslator translator;
    const auto session = sessionWithThreeClassifications();
    const TCriterion fourth { TCriterion::ModeValue, 4, {} };
    const TCriterion none { TCriterion::ModeWithout, 0, {} };
    const TCriterion all { TCriterion::ModeAll, 0, {} };

    EXPECT_EQ(shown(getTierFilterNames(true, fourth, session)),
        (QStringList { "market_filter_tier 0", "market_filter_tier 1", "market_filter_tier 2", "market_filter_tier 3",
            "market_filter_tier 4" }));
    EXPECT_EQ(getTierFilterFromIndex(true, fourth, session, 4), (TCriterion { TCriterion::ModeValue, 4, {} }));
    EXPECT_EQ(getTierFilterFromIndex(true, fourth, session, 5), TCriterion {});
    // This choice leaves no tier row at all, whereas the disabled list keeps one blank row.
    EXPECT_TRUE(getTierFilterNames(true, none, session).isEmpty());
    EXPECT_EQ(getTierFilterFromIndex(true, none, session, 0), TCriterion {});
    // A tier shared by several classifications appears once, so the longest range, that of
    // classification 4, sets the size.
    EXPECT_EQ(getTierFilterNames(true, all, session).size(), 5) << "tiers 0 to 4 over every classification";
    EXPECT_EQ(getTierFilterFromIndex(true, all, session, 2), (TCriterion { TCriterion::ModeValue, 2, {} }));
}

TEST(ClassificationAndTierFilters, DisabledOrWithoutSessionTheListsHoldTheirFixedRows)
{
    testsupport::TIdTranslator translator;
    const auto session = sessionWithThreeClassifications();
    const TCriterion all { TCriterion::ModeAll, 0, {} };

    EXPECT_EQ(getClassificationFilterNames(false, session), QStringList { QString() });
    EXPECT_EQ(getTierFilterNames(false, all, session), QStringList { QString() });
    EXPECT_EQ(shown(getClassificationFilterNames(true, nullptr)),
        (QStringList { "market_filter_class_all", "market_filter_class_none" }));
    EXPECT_EQ(getTierFilterNames(true, all, nullptr), QStringList { QString() });
    EXPECT_EQ(getClassificationFilterFromIndex(true, nullptr, 2), TCriterion {});
    EXPECT_EQ(getTierFilterFromIndex(true, all, nullptr, 0), TCriterion {});
}

TEST(ClassificationAndTierFilters, AClassifiedTypeBecomesOneRowPerTier)
{
    const auto session = sessionWithThreeClassifications();
    appearances::TAppearanceType helm;
    helm.id = 3700;
    helm.upgradeClassification = 4;
    appearances::TAppearanceType lantern;
    lantern.id = 3701;

    // The lantern has no classification and keeps one row without tier, the helm adds five: 1 + 5
    // = 6. Input order survives, so the helm's tiers start at row 1.
    const auto rows = buildTieredObjectTypeList({ lantern, helm }, session);

    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].appearanceType.id, 3701);
    EXPECT_FALSE(rows[0].tier);
    for (uint8_t tier = 0; tier < 5; ++tier) {
        EXPECT_EQ(rows[1 + tier].appearanceType.id, 3700);
        EXPECT_EQ(rows[1 + tier].tier, std::optional<uint8_t>(tier));
    }
    const auto withoutSession = buildTieredObjectTypeList({ helm }, nullptr);
    ASSERT_EQ(withoutSession.size(), 1u) << "no tiers known: the type stays listed";
    EXPECT_FALSE(withoutSession[0].tier);
}

} // namespace
} // namespace quarn::gamewindow::tests
