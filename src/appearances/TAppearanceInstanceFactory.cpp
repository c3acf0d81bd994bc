/*
 * Turns type ids, protocol records and interface descriptions into appearance instances. The
 * record and description entry points pick a kind, decode its values and hand over to the matching
 * create method, which resolves the id with getAppearanceType and, except for show-off sockets,
 * builds the object through the one shared tracker. An id the manager rejects with
 * std::invalid_argument is shown with a fallback type kept in the factory. An instance holds a
 * reference to its type, not a copy, so both the manager's types and the factory's fallbacks must
 * outlive the instances made from them.
 */
#include "appearances/TAppearanceInstanceFactory.h"

#include "appearances/ECreatureLookDirection.h"
#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TContainerObjectAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TObjectOutfitAppearanceInstance.h"
#include "appearances/TPatternObjectAppearanceInstance.h"
#include "appearances/TShowOffSocketAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/TWearoutObjectAppearanceInstance.h"

#include <array>
#include <stdexcept>

namespace quarn::appearances {

namespace {
// Category n travels as bit n of the mask; bit 0 names no category.
std::set<EObjectCategory> lootCategoriesOfMask(uint32_t mask)
{
    std::set<EObjectCategory> categories;
    // The unsigned 1u keeps the shift into bit 31 well defined. A mask of 11 has bits 0, 1 and 3
    // set and gives categories 1 and 3; a mask of 0 gives an empty set. A set bit is taken over
    // without a check that the enumeration names it.
    for (int32_t category = 1; category < 32; ++category)
        if (mask & (1u << category))
            categories.insert(static_cast<EObjectCategory>(category));
    return categories;
}
} // namespace

// The tracker's initialiser must read the member, because the parameter has already been moved
// from. That works only while m_appearancesManager is declared before m_tracker, as members are
// initialised in declaration order. The manager must not be null, since it is dereferenced here.
// The four kinds entered below are the ones getAppearanceType can fall back to.
TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> appearancesManager)
    : m_appearancesManager(std::move(appearancesManager))
    , m_tracker(std::make_shared<TAppearanceInstanceTracker>(m_appearancesManager->getAppearanceTypeSpritesheetMapping()))
{
    // The fallbacks draw nothing useful: they have no sprites.
    for (const auto kind : { EAppearanceKind::OBJECT, EAppearanceKind::OUTFIT, EAppearanceKind::EFFECT,
             EAppearanceKind::MISSILE })
        m_fallbackTypes.emplace(kind, makeEmptyAppearanceType(kind, 0));
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectInstance(
    uint16_t typeId, const worldmap::TWorldMapCoordinate& coordinate, const TAnimationInfo& animationInfo)
{
    // Bound as a reference on purpose: a copy would die with this call and leave the new instance
    // referring to a destroyed type.
    const auto& type = getAppearanceType(EAppearanceKind::OBJECT, typeId);
    // The type alone decides here, so a hangable object ignores `coordinate`, and its hook
    // direction has to be set by the caller afterwards.
    if (type.hangable)
        return m_tracker->make_shared<THangableObjectAppearanceInstance>(type, animationInfo);
    return m_tracker->make_shared<TPatternObjectAppearanceInstance>(type, coordinate, animationInfo);
}

// The caller chooses the kind: the type's own properties are not consulted, unlike in
// createObjectInstance. The same holds for the liquid, container, upgradeable, wear-out and expire
// methods.
std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createCumulativeObjectInstance(
    uint16_t typeId, uint8_t count, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TCumulativeObjectAppearanceInstance>(
        getAppearanceType(EAppearanceKind::OBJECT, typeId), count, animationInfo);
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createLiquidObjectInstance(
    uint16_t typeId, ELiquidType liquid, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TLiquidObjectAppearanceInstance>(
        getAppearanceType(EAppearanceKind::OBJECT, typeId), liquid, animationInfo);
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createContainerObjectInstance(uint16_t typeId,
    bool hasLootCategories, const std::set<EObjectCategory>& lootCategories, bool hasDisplayedAmount,
    uint32_t displayedAmount, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TContainerObjectAppearanceInstance>(getAppearanceType(EAppearanceKind::OBJECT, typeId),
        hasLootCategories, lootCategories, hasDisplayedAmount, displayedAmount, animationInfo);
}

std::shared_ptr<TFieldEffectInstance> TAppearanceInstanceFactory::createFieldEffectInstance(uint16_t effectTypeId,
    const worldmap::TWorldMapCoordinate& coordinate, uint8_t elevation, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TFieldEffectInstance>(
        getAppearanceType(EAppearanceKind::EFFECT, effectTypeId), coordinate, elevation, animationInfo);
}

std::shared_ptr<TMissileEffectInstance> TAppearanceInstanceFactory::createMissileEffectInstance(uint16_t missileTypeId,
    const worldmap::TWorldMapCoordinate& from, uint8_t fromElevation, const worldmap::TWorldMapCoordinate& to,
    uint8_t toElevation, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TMissileEffectInstance>(
        getAppearanceType(EAppearanceKind::MISSILE, missileTypeId), from, fromElevation, to, toElevation, animationInfo);
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createUpgradeableObjectInstance(
    uint16_t typeId, uint8_t tier, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TUpgradeableObjectAppearanceInstance>(
        getAppearanceType(EAppearanceKind::OBJECT, typeId), tier, animationInfo);
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createWearoutObjectInstance(
    uint16_t typeId, uint32_t charges, bool chargesHidden, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TWearoutObjectAppearanceInstance>(
        getAppearanceType(EAppearanceKind::OBJECT, typeId), charges, chargesHidden, animationInfo);
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createExpireObjectInstance(uint16_t typeId,
    int64_t remainingMilliseconds, bool timeHidden, bool stopped, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TExpireObjectAppearanceInstance>(
        getAppearanceType(EAppearanceKind::OBJECT, typeId), remainingMilliseconds, timeHidden, stopped, animationInfo);
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectInstanceFromDescription(
    const TObjectInstanceDescription& description, const TAnimationInfo& animationInfo)
{
    // Kinds with a value of their own return straight from the switch. Hangable and plain
    // descriptions share the default path, because createObjectInstance picks between those two
    // from the type.
    switch (description.kind) {
    case TObjectInstanceDescription::KindLiquid:
        return createLiquidObjectInstance(description.typeId, ELiquidType(description.liquid), animationInfo);
    case TObjectInstanceDescription::KindUpgradeable:
        return createUpgradeableObjectInstance(description.typeId, description.tier, animationInfo);
    case TObjectInstanceDescription::KindCumulative:
        return createCumulativeObjectInstance(description.typeId, description.count, animationInfo);
    default:
        break;
    }
    // A description has no place on the map, so the fixed coordinate (0, 0, 0) gives equal
    // descriptions the same pattern.
    auto instance = createObjectInstance(description.typeId, worldmap::TWorldMapCoordinate(0, 0, 0), animationInfo);
    // The description's kind and the resolved type can disagree, for example when the type is not
    // marked hangable. The instance is then a pattern object, the cast gives null and the hook
    // direction is dropped.
    if (description.kind == TObjectInstanceDescription::KindHangable)
        if (auto* hangable = dynamic_cast<THangableObjectAppearanceInstance*>(instance.get()))
            hangable->setHookDirection(description.hookDirection);
    return instance;
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectInstance(
    const TObjectAppearanceInstanceTypeID& objectTypeId)
{
    return createObjectInstanceFromDescription(objectTypeId, TAnimationInfo());
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectInstanceFromProtocol(
    const protobuf::protocol::AppearanceInstance& record, const worldmap::TWorldMapCoordinate& coordinate,
    const TAnimationInfo& animationInfo)
{
    namespace protocol = protobuf::protocol;
    const auto typeId = static_cast<uint16_t>(record.type_id());
    // The order of these tests matters for a record with several extensions: the first match
    // returns, and the values of later ones are not read.
    if (record.HasExtension(protocol::liquid_object)) {
        const auto liquid = static_cast<uint8_t>(record.GetExtension(protocol::liquid_object).liquid_type());
        return createLiquidObjectInstance(typeId, ELiquidType(liquid), animationInfo);
    }
    if (record.HasExtension(protocol::cumulative_object)) {
        const auto count = static_cast<uint8_t>(record.GetExtension(protocol::cumulative_object).count());
        return createCumulativeObjectInstance(typeId, count, animationInfo);
    }
    if (record.HasExtension(protocol::container_object)) {
        const auto& container = record.GetExtension(protocol::container_object);
        // The flag travels apart from the mask, so a container with loot categories and a mask of
        // 0 differs from one without any: both get an empty set, but only the first gets true.
        const bool hasLootCategories = container.has_quick_loot_categories();
        const bool hasDisplayedAmount = container.show_displayed_count();
        return createContainerObjectInstance(typeId, hasLootCategories,
            hasLootCategories ? lootCategoriesOfMask(container.quick_loot_category_mask()) : std::set<EObjectCategory>(),
            hasDisplayedAmount, hasDisplayedAmount ? container.displayed_count() : 0, animationInfo);
    }
    if (record.HasExtension(protocol::show_off_socket_object)) {
        const auto& socket = record.GetExtension(protocol::show_off_socket_object);
        // Rider and mount are made with this one direction, so they face the same way.
        const auto direction = lookDirectionOr(socket.direction(), ECreatureLookDirection::SOUTH);
        // Either result may be null: an unset submessage reads as an empty record, which has
        // neither an outfit id nor an object id.
        auto rider = createOutfitInstanceFromProtocol(socket.outfit(), direction);
        auto mount = createOutfitInstanceFromProtocol(socket.mount(), direction);
        // The rider's patterns are changed only when there is a mount as well; a rider alone keeps
        // those it was constructed with. This must happen before the pointers are moved into the
        // socket below, which leaves `rider` null.
        if (rider && mount) {
            const auto column = static_cast<uint8_t>(direction);
            rider->updatePatterns(column, column, 1, false);
        }
        // The socket bypasses the tracker, but the rider and mount inside it were made by the
        // outfit methods, which do go through it.
        return std::make_shared<TShowOffSocketAppearanceInstance>(getAppearanceType(EAppearanceKind::OBJECT, typeId),
            socket.show_floor(), std::move(rider), std::move(mount), animationInfo);
    }
    if (record.HasExtension(protocol::upgradeable_object)) {
        const auto tier = static_cast<uint8_t>(record.GetExtension(protocol::upgradeable_object).tier());
        return createUpgradeableObjectInstance(typeId, tier, animationInfo);
    }
    if (record.HasExtension(protocol::wearout_object)) {
        const auto& wearout = record.GetExtension(protocol::wearout_object);
        // The record's never-used flag becomes `chargesHidden`; the expire branch below passes its
        // own as `timeHidden`.
        return createWearoutObjectInstance(typeId, wearout.charges(), wearout.never_used(), animationInfo);
    }
    if (record.HasExtension(protocol::expire_object)) {
        const auto& expire = record.GetExtension(protocol::expire_object);
        // Widening before the multiplication keeps the product in 64 bits: 3000000 seconds become
        // 3000000000 milliseconds, more than a signed 32-bit integer holds.
        return createExpireObjectInstance(typeId, int64_t(expire.remaining_seconds()) * 1000, expire.never_used(),
            expire.expiry_stopped(), animationInfo);
    }
    return createObjectInstance(typeId, coordinate, animationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfitInstance(uint16_t outfitTypeId,
    ECreatureLookDirection direction, const TOutfitConfiguration& configuration, const TAnimationInfo& animationInfo)
{
    const auto& type = getAppearanceType(EAppearanceKind::OUTFIT, outfitTypeId);
    const auto idle = type.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL);
    const bool wantsAddOn = configuration.firstAddOn || configuration.secondAddOn;
    // An idle group with 2 layers is customizable whatever the configuration. With 1 layer and 3
    // pattern rows it is customizable only if an add-on is wanted, and with 1 layer and 1 row it
    // stays plain even then, as there is no add-on row to show. A plain instance is not given the
    // configuration, so its colours are lost.
    if (idle.layers > 1 || (idle.patternHeight >= 2 && wantsAddOn))
        return createCustomizableOutfitInstance(type, direction, configuration, animationInfo);
    return createPlainOutfitInstance(type, direction, animationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createCustomizableOutfitInstance(
    const TAppearanceType& outfitType, ECreatureLookDirection direction, const TOutfitConfiguration& configuration,
    const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TCustomizableOutfitAppearanceInstance>(
        outfitType, direction, configuration, animationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createPlainOutfitInstanceById(
    uint16_t outfitTypeId, ECreatureLookDirection direction, const TAnimationInfo& animationInfo)
{
    return createPlainOutfitInstance(getAppearanceType(EAppearanceKind::OUTFIT, outfitTypeId), direction, animationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createPlainOutfitInstance(
    const TAppearanceType& outfitType, ECreatureLookDirection direction, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TOutfitAppearanceInstance>(outfitType, direction, animationInfo);
}

// The id is looked up among the objects, not the outfits, although the result is used as an
// outfit; the same number can mean different types in the two kinds.
std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createObjectOutfitInstance(
    uint16_t objectTypeId, const TAnimationInfo& animationInfo)
{
    return m_tracker->make_shared<TObjectOutfitAppearanceInstance>(
        getAppearanceType(EAppearanceKind::OBJECT, objectTypeId), animationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfitInstanceFromProtocol(
    const protobuf::protocol::Outfit& record, ECreatureLookDirection direction)
{
    // The outfit id wins when a record has both ids; the object id is then not read.
    if (record.has_outfit_id()) {
        // Colour values are outfit colour indexes; the protocol carries them widened.
        const auto& colours = record.colors();
        // The two lowest add-on bits are independent: 1 asks for the first add-on, 2 for the
        // second, 3 for both, and higher bits are ignored.
        const TOutfitConfiguration configuration { static_cast<uint8_t>(colours.head()),
            static_cast<uint8_t>(colours.torso()), static_cast<uint8_t>(colours.legs()),
            static_cast<uint8_t>(colours.detail()), (record.addons() & 1u) != 0, (record.addons() & 2u) != 0 };
        return createOutfitInstance(
            static_cast<uint16_t>(record.outfit_id()), direction, configuration, TAnimationInfo { 0 });
    }
    if (record.has_object_type_id())
        return createObjectOutfitInstance(static_cast<uint16_t>(record.object_type_id()), TAnimationInfo { 0 });
    return nullptr;
}

const TAppearanceType& TAppearanceInstanceFactory::getAppearanceType(EAppearanceKind kind, uint16_t id) const
{
    // Only std::invalid_argument leads to the fallback; other exceptions reach the caller. The
    // result refers to a stored type on both paths, and entries of a std::map stay at their
    // address.
    try {
        return m_appearancesManager->getAppearanceType(kind, id);
    } catch (const std::invalid_argument&) {
        return m_fallbackTypes.at(kind);
    }
}

bool TAppearanceInstanceFactory::hasAppearanceType(EAppearanceKind kind, uint16_t id) const
{
    // Asks the manager alone, so it is false for an id that getAppearanceType would answer with a
    // fallback. Use it to tell an unknown id from a known one.
    return m_appearancesManager->hasAppearanceType(kind, id);
}

std::shared_ptr<TAppearanceInstanceTracker> TAppearanceInstanceFactory::getAppearanceInstanceTracker() const
{
    return m_tracker;
}

std::shared_ptr<TTutorialFieldEffectInstance> TAppearanceInstanceFactory::createTutorialFieldEffectInstance(
    int32_t markerKind, const worldmap::TWorldMapCoordinate& coordinate)
{
    static constexpr std::array<uint16_t, 2> markerEffects { 56, 57 };
    // The bound follows the array's size, so a further effect in the table makes the next marker
    // kind valid. Negative kinds are turned away before the conversion to an unsigned index.
    if (markerKind < 0 || static_cast<size_t>(markerKind) >= markerEffects.size())
        return nullptr;
    return m_tracker->make_shared<TTutorialFieldEffectInstance>(
        getAppearanceType(EAppearanceKind::EFFECT, markerEffects[static_cast<size_t>(markerKind)]), coordinate, 0,
        TAnimationInfo { 0 });
}

} // namespace quarn::appearances
