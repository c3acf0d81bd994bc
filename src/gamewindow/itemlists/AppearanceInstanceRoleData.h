#pragma once
// What the item lists show of one object in each of their QML roles: type, counts, the charges or time
// left, liquid, hook, the loot value pictures, the loot container tooltip and the tier.

#include <QByteArray>
#include <QVariant>

#include <array>
#include <memory>

namespace quarn::appearances {
class TAppearanceInstance;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::container {
class TObjectCountStorage;
}
namespace quarn::cyclopedia {
class TItemPriceStorage;
}

namespace quarn::gamewindow {

// The roles in the order of their enumerators; the instance list model names them so for QML.
enum class EAppearanceInstanceRole : int {
    TypeID = 0,
    CumulativeCount = 1,
    TypeCount = 2,
    CountString = 3,
    AlternativeSlotString = 4,
    LiquideType = 5,
    HookDirection = 6,
    LootvalueImageSourceUnderItem = 7,
    LootvalueImageSourceOverItem = 8,
    LootContainerTooltip = 9,
    UpgradeTier = 10,
};

inline constexpr std::array<const char*, 11> appearanceInstanceRoleNames { "typeID", "cumulativeCount", "typeCount",
    "countString", "alternativeSlotString", "liquideType", "hookDirection", "lootvalueImageSourceUnderItem",
    "lootvalueImageSourceOverItem", "lootContainerTooltip", "upgradeTier" };

// Options, counts and prices may be empty: without counts the stack is the total, without options no charges or
// time are shown, without prices no loot value pictures. An unknown role gives an invalid value.
QVariant appearanceInstanceRoleData(const std::shared_ptr<appearances::TAppearanceInstance>& instance, int role,
    const std::shared_ptr<config::TClientOptions>& options, bool compactCounts,
    const std::shared_ptr<container::TObjectCountStorage>& counts,
    const std::shared_ptr<cyclopedia::TItemPriceStorage>& prices);

// The loot value picture of `typeId` for colouring style `style` (1 a glowing border under the object, 2 a
// coloured edge over it): empty unless the options choose that style and the prices give the type a value.
QString lootValueImageSource(uint16_t typeId, int style, const std::shared_ptr<config::TClientOptions>& options,
    const std::shared_ptr<cyclopedia::TItemPriceStorage>& prices);

} // namespace quarn::gamewindow
