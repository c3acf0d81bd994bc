/*
 * Checks the helpers beneath the item lists: the value an object instance gives for a role, the
 * verdict of a type filter on a type, tier and player, and the lookup of a depot search slot. The
 * role tests go through one fixture whose optional storages start out null, so a test shows both
 * the fallback and the result once a storage is set. The filter tests run from a table in which
 * small builders turn a row description into an appearance type. Most expectations sit on a
 * boundary, such as the count at which the short text changes its form.
 */
#include "gamewindow/itemlists/AppearanceInstanceRoleData.h"
#include "gamewindow/itemlists/DepotSearchSlotInstances.h"
#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"

#include "appearances/TContainerObjectAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/TWearoutObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectCountStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/TPlayerData.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/ImageProviders.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarn::gamewindow::tests {
namespace {

using appearances::TAnimationInfo;
using appearances::TAppearanceType;
using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using R = EAppearanceInstanceRole;

TAppearanceType objectType(uint16_t id)
{
    TAppearanceType type;
    type.id = id;
    type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    return type;
}

// The count and price storages stay null until a test assigns them. The helper below reads the
// members at the time of the call, so a storage set or reset in mid-test affects the next lookup.
class ItemRoleData : public ::testing::Test {
protected:
    // Defaults to the compact text and to no options, the setting in which the text for charges
    // and time stays blank.
    QVariant role(const std::shared_ptr<appearances::TAppearanceInstance>& instance, R which, bool compact = true,
        const std::shared_ptr<config::TClientOptions>& withOptions = {})
    {
        return appearanceInstanceRoleData(instance, static_cast<int>(which), withOptions, compact, counts, prices);
    }

    const TAppearanceType moss = objectType(2101);
    const TAppearanceType wand = objectType(2102);
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<container::TObjectCountStorage> counts;
    std::shared_ptr<cyclopedia::TItemPriceStorage> prices;
};

TEST_F(ItemRoleData, AStackWithoutCountStorageCountsItself)
{
    // With no storage to ask, the total falls back to the instance's own 37, and the count text is
    // made from that same number.
    const auto stack = std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(moss, 37, TAnimationInfo {});
    EXPECT_EQ(role(stack, R::TypeID), QVariant(2101));
    EXPECT_EQ(role(stack, R::CumulativeCount), QVariant(37));
    EXPECT_EQ(role(stack, R::TypeCount), QVariant(37u));
    EXPECT_EQ(role(stack, R::CountString), QVariant(QString("37")));
    EXPECT_EQ(role(stack, R::UpgradeTier), QVariant(0));
    // The 3 is the upgrade tier, not a count: an object that does not stack counts as one whatever
    // its tier.
    const auto single = std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(wand, 3, TAnimationInfo {});
    EXPECT_EQ(role(single, R::CumulativeCount), QVariant(1));
    EXPECT_EQ(role(single, R::TypeCount), QVariant(1u));
    EXPECT_EQ(role(single, R::UpgradeTier), QVariant(3));
}

TEST_F(ItemRoleData, TotalsComeFromTheCountStorageByTypeAndTier)
{
    counts = std::make_shared<container::TObjectCountStorage>();
    // The key is type id and tier, so the two wand entries are separate totals. The stack has no
    // tier of its own and is found under tier 0.
    counts->setObjectCounts({ { { 2101, 0 }, 65'000 }, { { 2102, 0 }, 12'345 }, { { 2102, 2 }, 9'999 } });
    const auto stack = std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(moss, 5, TAnimationInfo {});
    const auto plain = std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(wand, 0, TAnimationInfo {});
    const auto tiered = std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(wand, 2, TAnimationInfo {});
    struct TCase {
        std::shared_ptr<appearances::TAppearanceInstance> instance;
        uint total;
        QString compact;
        QString grouped;
    };
    // The short form keeps 9,999 as it is, cuts 12,345 down to 12k without rounding, and has
    // reached its ceiling at 65,000, where the plus sign stands for any larger count.
    for (const TCase& c : std::vector<TCase> { { stack, 65'000, "65k+", "65,000" }, { plain, 12'345, "12k", "12,345" },
             { tiered, 9'999, "9999", "9,999" } }) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(role(c.instance, R::TypeCount), QVariant(c.total));
        EXPECT_EQ(role(c.instance, R::CountString), QVariant(c.compact));
        // The long form holds several variants of different length in one string, so only its
        // beginning can be compared with the grouped number.
        EXPECT_TRUE(role(c.instance, R::CountString, false).toString().startsWith(c.grouped))
            << "the long form leads the length variants";
    }
    EXPECT_EQ(role(stack, R::CumulativeCount), QVariant(5)) << "the stack itself stays";
}

TEST_F(ItemRoleData, ChargesOrTimeShowOnlyWithTheContainerOption)
{
    // Both wands carry charges; they differ in the flag after the number, which makes the second
    // one hold its charges back until the option for unused objects is on.
    const auto charged
        = std::make_shared<appearances::TWearoutObjectAppearanceInstance>(wand, 1'200, false, TAnimationInfo {});
    const auto hidden
        = std::make_shared<appearances::TWearoutObjectAppearanceInstance>(wand, 40, true, TAnimationInfo {});
    const auto expiring
        = std::make_shared<appearances::TExpireObjectAppearanceInstance>(moss, 90'000, false, false, TAnimationInfo {});
    options->setBoolOption(config::EClientOption::ShowExpireInContainers, true);
    options->setBoolOption(config::EClientOption::ShowExpireWhenUnused, false);
    EXPECT_TRUE(role(charged, R::AlternativeSlotString, true, options).toString().startsWith("1,200"));
    EXPECT_EQ(role(hidden, R::AlternativeSlotString, true, options), QVariant(QString()));
    // Only the presence of a text is required for the expiring object; how 90,000 is worded as a
    // time is left open here.
    EXPECT_FALSE(role(expiring, R::AlternativeSlotString, true, options).toString().isEmpty());
    options->setBoolOption(config::EClientOption::ShowExpireWhenUnused, true);
    EXPECT_TRUE(role(hidden, R::AlternativeSlotString, true, options).toString().startsWith("40"))
        << "hidden charges show when unused ones are asked for";

    // The option for unused objects is still on from the step above, so these blanks show that the
    // container option rules over it.
    options->setBoolOption(config::EClientOption::ShowExpireInContainers, false);
    EXPECT_EQ(role(charged, R::AlternativeSlotString, true, options), QVariant(QString()));
    EXPECT_EQ(role(expiring, R::AlternativeSlotString, true, options), QVariant(QString()));
    EXPECT_EQ(role(charged, R::AlternativeSlotString, true, nullptr), QVariant(QString())) << "no options: no text";
}

TEST_F(ItemRoleData, LootValuePicturesFollowTheColouringStyle)
{
    prices = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr, nullptr);
    prices->setCurrentWorld("Thornvale");
    // Only type 2101 gets a price. The wand, type 2102, has none and must stay without a picture
    // in each style.
    prices->setMarketPrices({ { 2101, 5'000 } });
    const auto valuable
        = std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(moss, 1, TAnimationInfo {});
    const auto worthless
        = std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(wand, 1, TAnimationInfo {});
    // The expected pictures are those of step 2, the one that a price of 5,000 has to reach. The
    // URLs come from the same provider functions, so no path is spelled out here.
    const QString border = quarn::shared::getContainerSlotGlowingBorderUrl(2);
    const QString edge = quarn::shared::getContainerSlotColorEdgeUrl(2);
    // Were the border missing or equal to the edge, the table below could not tell one style from
    // another and would pass for the wrong reason.
    ASSERT_FALSE(border.isEmpty());
    ASSERT_NE(border, edge);
    struct TCase {
        int style;
        QString under;
        QString over;
    };
    // The style decides the layer as well as the picture: style 1 draws the border under the item,
    // style 2 the edge over it, style 0 neither. The role for the other layer has to stay blank,
    // or both pictures would show at once.
    for (const TCase& c : std::vector<TCase> { { 0, "", "" }, { 1, border, "" }, { 2, "", edge } }) {
        SCOPED_TRACE(c.style);
        options->setIntOption(config::EClientOption::ColorizeLootStyle, c.style);
        EXPECT_EQ(role(valuable, R::LootvalueImageSourceUnderItem, true, options), QVariant(c.under));
        EXPECT_EQ(role(valuable, R::LootvalueImageSourceOverItem, true, options), QVariant(c.over));
        EXPECT_EQ(role(worthless, R::LootvalueImageSourceUnderItem, true, options), QVariant(QString()));
        EXPECT_EQ(role(worthless, R::LootvalueImageSourceOverItem, true, options), QVariant(QString()));
    }
    // The loop left style 2 set, under which this same object had just shown the edge, so the
    // blank can only come from the missing prices.
    prices.reset();
    EXPECT_EQ(role(valuable, R::LootvalueImageSourceOverItem, true, options), QVariant(QString())) << "no prices";
}

TEST_F(ItemRoleData, LiquidHookAndLootContainerRoles)
{
    const auto vial = std::make_shared<appearances::TLiquidObjectAppearanceInstance>(
        moss, appearances::ELiquidType::WATER, TAnimationInfo {});
    const QVariant liquid = role(vial, R::LiquideType);
    // The variant has to carry the enumeration of the QML type, not a bare number or the
    // appearances enumeration, so its type is checked apart from its value.
    EXPECT_EQ(liquid.userType(), qMetaTypeId<TInfo::ELiquidType>());
    EXPECT_EQ(liquid.value<TInfo::ELiquidType>(), static_cast<TInfo::ELiquidType>(appearances::ELiquidType::WATER));
    // An object that holds no liquid still answers with the QML enumeration, at value 0, rather
    // than with an invalid variant.
    EXPECT_EQ(role(std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(wand, 0, TAnimationInfo {}),
                  R::LiquideType)
                  .value<TInfo::ELiquidType>(),
        static_cast<TInfo::ELiquidType>(0));

    const auto picture = std::make_shared<appearances::THangableObjectAppearanceInstance>(moss, TAnimationInfo {});
    // The direction is set as a raw number and read back as a named value: 2 must arrive as EAST.
    picture->setHookDirection(2);
    const QVariant hook = role(picture, R::HookDirection);
    EXPECT_EQ(hook.userType(), qMetaTypeId<TInfo::EHookDirection>());
    EXPECT_EQ(hook.value<TInfo::EHookDirection>(), TInfo::EHookDirection::EAST);

    // The bag is marked as a loot container with a single category, so the tooltip has to open
    // with the caption and close with that category's label. Both sides go through qtTrId, which
    // returns the id itself if no translation is loaded, so the check does not depend on a
    // language.
    const auto lootBag = std::make_shared<appearances::TContainerObjectAppearanceInstance>(moss, true,
        std::set<appearances::EObjectCategory> { appearances::EObjectCategory::CATEGORY_ARMORS }, false, 0,
        TAnimationInfo {});
    const auto plainBag = std::make_shared<appearances::TContainerObjectAppearanceInstance>(
        moss, false, std::set<appearances::EObjectCategory> {}, false, 0, TAnimationInfo {});
    EXPECT_TRUE(
        role(lootBag, R::LootContainerTooltip).toString().startsWith(qtTrId("quickloot_categories_tooltip_caption")));
    EXPECT_TRUE(role(lootBag, R::LootContainerTooltip).toString().endsWith(qtTrId("market_category_armors")));
    EXPECT_EQ(role(plainBag, R::LootContainerTooltip), QVariant(QString()));
}

TEST_F(ItemRoleData, UnknownRolesAndMissingInstancesGiveInvalidValues)
{
    const auto stack = std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(moss, 2, TAnimationInfo {});
    // The function takes the bare enumeration value, and 11 is the first number past the eleven
    // entries. 257 equals Qt::UserRole + 1, a role number as a model hands it out, which has to be
    // shifted down before the call.
    for (const int unknown : { 11, -1, 257 })
        EXPECT_FALSE(appearanceInstanceRoleData(stack, unknown, options, true, counts, prices).isValid()) << unknown;
    EXPECT_FALSE(appearanceInstanceRoleData(nullptr, 0, options, true, counts, prices).isValid());
    EXPECT_EQ(appearanceInstanceRoleNames.size(), 11u);
    // The names are looked up by enumeration value, so the table must keep the order of the
    // enumeration.
    EXPECT_STREQ(appearanceInstanceRoleNames[static_cast<size_t>(R::LiquideType)], "liquideType");
}

// An object type for the filter table: its market level and vocations, cloth slot, classification and traders.
struct TFilterRow {
    uint16_t minimumLevel = 0;
    std::vector<uint8_t> vocations;
    // False leaves the type without any market properties, and the level and vocations above are
    // then not used.
    bool market = true;
    std::optional<uint16_t> clothSlot;
    std::optional<uint8_t> classification;
    std::vector<appearances::TNpcTradeData> traders;
    // Not a property of the type: it is handed to the filter as a separate argument, since one
    // type can be listed once per tier.
    std::optional<uint8_t> tier;
};

// This builder and the ones below set at most the fields for one criterion and leave the rest at
// their defaults, so a rejected row points to that criterion.
TFilterRow plain()
{
    return TFilterRow();
}
TFilterRow level(uint16_t minimum, bool market = true)
{
    TFilterRow row;
    row.minimumLevel = minimum;
    row.market = market;
    return row;
}
TFilterRow vocations(std::vector<uint8_t> allowed)
{
    TFilterRow row;
    row.vocations = std::move(allowed);
    return row;
}
TFilterRow slot(uint16_t clothSlot)
{
    TFilterRow row;
    row.clothSlot = clothSlot;
    return row;
}
TFilterRow classified(uint8_t classification)
{
    TFilterRow row;
    row.classification = classification;
    return row;
}
TFilterRow tiered(uint8_t tier)
{
    TFilterRow row;
    row.tier = tier;
    return row;
}
TFilterRow traded(std::vector<appearances::TNpcTradeData> traders)
{
    TFilterRow row;
    row.traders = std::move(traders);
    return row;
}

// Without a market the properties pointer stays null, while the trader list is always allocated
// and may be empty. The filter cases thus meet a missing market and a market without restrictions
// as two different inputs.
TAppearanceType typeOf(const TFilterRow& row)
{
    TAppearanceType type = objectType(2200);
    if (row.market) {
        auto market = std::make_shared<appearances::TAppearanceMarketProperties>();
        market->minimumLevel = row.minimumLevel;
        market->restrictedToVocations = row.vocations;
        type.marketProperties = market;
    }
    type.clothesSlot = row.clothSlot;
    type.upgradeClassification = row.classification;
    type.npcTradeData = std::make_shared<std::vector<appearances::TNpcTradeData>>(row.traders);
    return type;
}

// The name becomes part of the test's name, so it must be unique in the table and consist of
// letters, digits or underscores, as GoogleTest demands. Each row is paired with the verdict
// expected for it.
struct TFilterCase {
    const char* name;
    TAppearanceTypeListFilter filter;
    std::vector<std::pair<TFilterRow, bool>> rows;
};

using C = TAppearanceTypeListFilterCriterion;

// Modes are given as plain numbers: in the cases below 3 compares with the value or text, 1 asks
// for the absence of a value, and 2 lets everything pass.
C criterion(int mode, int value, const QString& text = {})
{
    C made;
    made.mode = mode;
    made.value = value;
    made.text = text;
    return made;
}

std::vector<TFilterCase> filterCases()
{
    const C off;
    // The two traders differ in which of the two prices is set. Only the fourth field, 45 for the
    // first trader, makes the name filter accept; the second has 60 in the third field and is
    // rejected although the name matches.
    const appearances::TNpcTradeData buyer { "Brannoc", {}, 0, 45, {} };
    const appearances::TNpcTradeData seller { "Ysolde", {}, 60, 0, {} };
    // The four flags stand for level, vocation, one hand and two hands. Level 20 meets a minimum
    // of 20 but not 21, and a type without market properties passes even at 50; an empty vocation
    // list admits everyone. Slot 0 means two hands and slot 6 one hand, so both flags together
    // leave nothing. Classification 0 still counts as classified and fails the test for absence,
    // whereas tier 0 also accepts a row without any tier. A filter with six arguments leaves the
    // trader criterion off.
    return {
        { "Level", { true, false, false, false, off, off },
            { { level(20), true }, { level(21), false }, { level(50, false), true } } },
        { "LevelIgnoredWhenOff", { false, false, false, false, off, off }, { { level(90), true } } },
        { "Vocation", { false, true, false, false, off, off },
            { { vocations({ 1, 3 }), true }, { vocations({ 1, 2 }), false }, { vocations({}), true } } },
        { "OneHanded", { false, false, true, false, off, off },
            { { slot(6), true }, { slot(0), false }, { plain(), false } } },
        { "TwoHanded", { false, false, false, true, off, off },
            { { slot(0), true }, { slot(6), false }, { plain(), false } } },
        { "BothHandsRejectEverything", { false, false, true, true, off, off },
            { { slot(0), false }, { slot(6), false }, { plain(), false } } },
        { "ClassificationValue", { false, false, false, false, criterion(3, 2), off },
            { { classified(2), true }, { classified(1), false }, { plain(), false } } },
        { "ClassificationWithout", { false, false, false, false, criterion(1, 2), off },
            { { plain(), true }, { classified(2), false }, { classified(0), false } } },
        { "ClassificationOtherModePasses", { false, false, false, false, criterion(2, 5), off },
            { { plain(), true }, { classified(1), true } } },
        { "TierZero", { false, false, false, false, off, criterion(3, 0) },
            { { plain(), true }, { tiered(0), true }, { tiered(1), false } } },
        { "TierTwo", { false, false, false, false, off, criterion(3, 2) },
            { { plain(), false }, { tiered(2), true }, { tiered(1), false } } },
        { "NpcThatBuys", { false, false, false, false, off, off, criterion(3, 0, "Brannoc") },
            { { traded({ seller, buyer }), true }, { traded({ seller }), false }, { plain(), false } } },
        { "NpcThatOnlySells", { false, false, false, false, off, off, criterion(3, 0, "Ysolde") },
            { { traded({ seller, buyer }), false } } },
        { "NpcNameIsCaseSensitive", { false, false, false, false, off, off, criterion(3, 0, "brannoc") },
            { { traded({ buyer }), false } } },
    };
}

class ItemTypeFilter : public ::testing::TestWithParam<TFilterCase> { };

TEST_P(ItemTypeFilter, AcceptsExactlyTheRowsItsCriteriaAllow)
{
    // Level 20 and vocation 3 are the values the table is written against; changing either one
    // shifts the expected verdicts.
    game::TPlayerData player;
    player.setLevel(20);
    player.setVocation(3);
    int index = 0;
    for (const auto& [row, accepted] : GetParam().rows) {
        // Rows have no names of their own, so a failure is reported with the position of the row
        // in its case.
        SCOPED_TRACE(index++);
        EXPECT_EQ(GetParam().filter.accepts(typeOf(row), row.tier, player), accepted);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemTypeFilter, ::testing::ValuesIn(filterCases()),
    [](const ::testing::TestParamInfo<TFilterCase>& info) { return std::string(info.param.name); });

TEST(ItemTypeFilterRecord, DiffersInEveryFieldAndDefaultsToNoFiltering)
{
    const TAppearanceTypeListFilter base;
    const TAppearanceTypeListFilterCriterion off;
    EXPECT_EQ(base, TAppearanceTypeListFilter(false, false, false, false, off, off, off));
    // One change per field: four flags plus mode, value and text for three criteria, 4 + 3 * 3 =
    // 13. A field added to the filter needs its own entry here, or a comparison that forgets it
    // goes unnoticed.
    const std::vector<std::function<void(TAppearanceTypeListFilter&)>> changes { [](auto& f) {
                                                                                    f.filterByLevel = true;
                                                                                },
        [](auto& f) { f.filterByVocation = true; }, [](auto& f) { f.onlyOneHandWeapons = true; },
        [](auto& f) { f.onlyTwoHandWeapons = true; }, [](auto& f) { f.classification.mode = 1; },
        [](auto& f) { f.classification.value = 1; }, [](auto& f) { f.classification.text = "x"; },
        [](auto& f) { f.tier.mode = 3; }, [](auto& f) { f.tier.value = 1; }, [](auto& f) { f.tier.text = "x"; },
        [](auto& f) { f.npc.mode = 3; }, [](auto& f) { f.npc.value = 1; }, [](auto& f) { f.npc.text = "x"; } };
    for (size_t i = 0; i < changes.size(); ++i) {
        // Starts again from the defaults on each pass, so two changes never add up and hide a
        // field that is not compared.
        TAppearanceTypeListFilter changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base) << "change " << i;
        // Equality and inequality are asked separately, as the two operators could disagree.
        EXPECT_FALSE(changed == base) << "change " << i;
    }
}

TEST(DepotSearchSlots, GiveTheDepotOrInboxObjectOfTheSlot)
{
    const TAppearanceType moss = objectType(2101);
    container::TDepotSearchDetailListStorage details;
    // The objects share one type and differ only as instances, so the lookup has to return the
    // very pointer stored for the slot.
    const container::TContainerObjects depot { std::make_shared<appearances::TObjectAppearanceInstance>(
                                                   moss, TAnimationInfo {}),
        std::make_shared<appearances::TObjectAppearanceInstance>(moss, TAnimationInfo {}) };
    const container::TContainerObjects inbox { std::make_shared<appearances::TObjectAppearanceInstance>(
        moss, TAnimationInfo {}) };
    // The number after each list matches its length: two objects in the depot, one in the inbox.
    details.setDetails(2101, 0, depot, 2, inbox, 1, {});
    struct TCase {
        int location;
        int slot;
        std::shared_ptr<appearances::TAppearanceInstance> expected;
    };
    // Location 0 reads the depot and 2 the inbox; 1 and 3 give nothing. A slot equal to the
    // length, such as depot slot 2 of two objects, or a negative one gives an empty list too.
    for (const TCase& c : std::vector<TCase> { { 0, 0, depot[0] }, { 0, 1, depot[1] }, { 2, 0, inbox[0] },
             { 1, 0, nullptr }, { 3, 0, nullptr }, { 0, 2, nullptr }, { 0, -1, nullptr }, { 2, 1, nullptr } }) {
        SCOPED_TRACE(testing::Message() << c.location << "/" << c.slot);
        const auto found = depotSearchSlotInstances(c.location, c.slot, details);
        if (c.expected)
            EXPECT_EQ(found, (std::vector<std::shared_ptr<appearances::TAppearanceInstance>> { c.expected }));
        else
            EXPECT_TRUE(found.empty());
    }
}

} // namespace
} // namespace quarn::gamewindow::tests
