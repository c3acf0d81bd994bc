/*
 * Answers one QML role at a time for a single object, reading everything from the object's runtime
 * class and the optional stores passed in. The main function finds type and stack size first, then
 * a switch converts the requested value to a type QML can use. Properties that only some classes
 * have are probed with dynamic casts, and an object without the property gets a neutral value such
 * as 0 or an empty string. Nothing is cached, so a repeated call reflects the current options,
 * counts and prices.
 */
#include "gamewindow/itemlists/AppearanceInstanceRoleData.h"

#include "appearances/TContainerObjectAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/TWearoutObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "container/TContainerRenderProvider.h"
#include "container/TObjectCountStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

namespace {

using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Gives null both for an empty pointer and for an object of another class, so callers test only
// the result. The pointer does not own the object and is valid only while `instance` keeps it
// alive.
template <class TKind> const TKind* as(const std::shared_ptr<appearances::TAppearanceInstance>& instance)
{
    return dynamic_cast<const TKind*>(instance.get());
}

// An object that cannot be upgraded reports tier 0, the same as an upgradeable one of tier 0.
uint8_t tierOf(const std::shared_ptr<appearances::TAppearanceInstance>& instance)
{
    const auto* upgradeable = as<appearances::TUpgradeableObjectAppearanceInstance>(instance);
    return upgradeable ? upgradeable->getTier() : 0;
}

// Charges of a wearing object, else the time left of an expiring one; nothing without options.
QString alternativeSlotText(
    const std::shared_ptr<appearances::TAppearanceInstance>& instance, const config::TClientOptions* options)
{
    // ShowExpireInContainers switches off charges as well as time.
    if (!options || !options->getBoolOption(config::EClientOption::ShowExpireInContainers))
        return {};
    const bool whenUnused = options->getBoolOption(config::EClientOption::ShowExpireWhenUnused);
    // The two casts are independent: a wearing object whose charges text is empty still goes on to
    // the time check, and one that is not expiring either ends with an empty text.
    if (const auto* wearing = as<appearances::TWearoutObjectAppearanceInstance>(instance)) {
        if (QString charges = appearances::getWearoutChargesTexts(*wearing, whenUnused); !charges.isEmpty())
            return charges;
    }
    if (const auto* expiring = as<appearances::TExpireObjectAppearanceInstance>(instance))
        return appearances::getDurationOverlayTexts(*expiring, whenUnused);
    return {};
}

} // namespace

QVariant appearanceInstanceRoleData(const std::shared_ptr<appearances::TAppearanceInstance>& instance, int role,
    const std::shared_ptr<config::TClientOptions>& options, bool compactCounts,
    const std::shared_ptr<container::TObjectCountStorage>& counts,
    const std::shared_ptr<cyclopedia::TItemPriceStorage>& prices)
{
    // An empty slot gives an invalid value for every role, and the lines below may rely on the
    // object.
    if (!instance)
        return {};
    const uint16_t typeId = instance->getAppearanceType().id;
    const auto* cumulative = as<appearances::TCumulativeObjectAppearanceInstance>(instance);
    const uint32_t stackCount = cumulative ? cumulative->getCount() : 1;
    // Kept as a lambda so that the store is asked only for the two roles that need a total. The
    // tier is part of the query, so the same type in tiers 0 and 2 is counted apart. Without a
    // store, a stack of 25 gives 25 and an object that does not stack gives 1.
    const auto totalCount = [&] { return counts ? counts->getObjectCount(typeId, tierOf(instance)) : stackCount; };

    switch (static_cast<EAppearanceInstanceRole>(role)) {
    case EAppearanceInstanceRole::TypeID:
        return static_cast<int>(typeId);
    case EAppearanceInstanceRole::CumulativeCount:
        return static_cast<int>(stackCount);
    case EAppearanceInstanceRole::TypeCount:
        return static_cast<uint>(totalCount());
    case EAppearanceInstanceRole::CountString:
        return compactCounts ? ::shared::formatCompactCount(totalCount())
                             : ::shared::getAmountTextWithLengthVariants(totalCount());
    case EAppearanceInstanceRole::AlternativeSlotString:
        return alternativeSlotText(instance, options.get());
    case EAppearanceInstanceRole::LiquideType: {
        const auto* liquid = as<appearances::TLiquidObjectAppearanceInstance>(instance);
        // The value is wrapped in the enum registered for QML; 0 stands in when the object holds
        // no liquid type.
        return QVariant::fromValue(
            static_cast<TInfo::ELiquidType>(liquid ? static_cast<uint8_t>(liquid->getLiquid()) : uint8_t { 0 }));
    }
    case EAppearanceInstanceRole::HookDirection: {
        const auto* hangable = as<appearances::THangableObjectAppearanceInstance>(instance);
        return QVariant::fromValue(static_cast<TInfo::EHookDirection>(hangable ? hangable->getHookDirection() : 0));
    }
    // The two picture roles ask for different styles, and the option can equal only one of them,
    // so at most one gives a picture. With the option at 2, this role is empty and the next may
    // return an edge.
    case EAppearanceInstanceRole::LootvalueImageSourceUnderItem:
        return lootValueImageSource(typeId, 1, options, prices);
    case EAppearanceInstanceRole::LootvalueImageSourceOverItem:
        return lootValueImageSource(typeId, 2, options, prices);
    case EAppearanceInstanceRole::LootContainerTooltip: {
        const auto* container = as<appearances::TContainerObjectAppearanceInstance>(instance);
        // An empty string is returned here, not an invalid value, so QML still receives text.
        if (!container || !container->hasLootCategories())
            return QString();
        return container::lootCategoriesTooltip(container->getLootCategories());
    }
    case EAppearanceInstanceRole::UpgradeTier:
        return static_cast<int>(tierOf(instance));
    }
    // Reached only by a role number without an enumerator, since each case above returns.
    return {};
}

QString lootValueImageSource(uint16_t typeId, int style, const std::shared_ptr<config::TClientOptions>& options,
    const std::shared_ptr<cyclopedia::TItemPriceStorage>& prices)
{
    // `style` must be 1 or 2: the last line treats whatever is not 1 as the coloured edge.
    if (!prices || !options || options->getIntOption(config::EClientOption::ColorizeLootStyle) != style)
        return {};
    const int valueClass = prices->getValueTier(typeId);
    // Value class 0 means no picture, so the URL functions are called only with a nonzero class.
    if (valueClass == 0)
        return {};
    return style == 1 ? shared::getContainerSlotGlowingBorderUrl(valueClass)
                      : shared::getContainerSlotColorEdgeUrl(valueClass);
}

} // namespace quarn::gamewindow
