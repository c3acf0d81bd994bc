#pragma once
// The one place where appearance instances are made: resolves appearance type ids through
// the appearances manager, with a harmless fallback type per kind for unknown ids, and
// counts every instance with its tracker.

#include "appearances/ELiquidType.h"
#include "appearances/EObjectCategory.h"
#include "appearances/TAnimationInfo.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TFieldEffectInstance.h"
#include "appearances/TMissileEffectInstance.h"
#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "appearances/TObjectInstanceDescription.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TOutfitConfiguration.h"
#include "appearances/TTutorialFieldEffectInstance.h"
#include "protobuf/records_common.pb.h"
#include "shared/TWorldMapCoordinate.h"

#include <map>
#include <memory>
#include <set>

namespace quarn::appearances {

class TAppearanceInstanceFactory {
public:
    explicit TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> appearancesManager);
    virtual ~TAppearanceInstanceFactory() = default;

    // A hangable object when the type is hangable, else a plain object whose pattern
    // follows `coordinate`.
    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectInstance(
        uint16_t typeId, const worldmap::TWorldMapCoordinate& coordinate, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TObjectAppearanceInstance> createCumulativeObjectInstance(
        uint16_t typeId, uint8_t count, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TObjectAppearanceInstance> createLiquidObjectInstance(
        uint16_t typeId, ELiquidType liquid, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TObjectAppearanceInstance> createContainerObjectInstance(uint16_t typeId,
        bool hasLootCategories, const std::set<EObjectCategory>& lootCategories, bool hasDisplayedAmount,
        uint32_t displayedAmount, const TAnimationInfo& animationInfo);
    // `elevation` is that of the field's stack where the effect shows.
    virtual std::shared_ptr<TFieldEffectInstance> createFieldEffectInstance(uint16_t effectTypeId,
        const worldmap::TWorldMapCoordinate& coordinate, uint8_t elevation, const TAnimationInfo& animationInfo);
    // A missile from one field to another, each elevation that of its field's stack.
    virtual std::shared_ptr<TMissileEffectInstance> createMissileEffectInstance(uint16_t missileTypeId,
        const worldmap::TWorldMapCoordinate& from, uint8_t fromElevation, const worldmap::TWorldMapCoordinate& to,
        uint8_t toElevation, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TObjectAppearanceInstance> createUpgradeableObjectInstance(
        uint16_t typeId, uint8_t tier, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TObjectAppearanceInstance> createWearoutObjectInstance(
        uint16_t typeId, uint32_t charges, bool chargesHidden, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TObjectAppearanceInstance> createExpireObjectInstance(uint16_t typeId,
        int64_t remainingMilliseconds, bool timeHidden, bool stopped, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectInstanceFromDescription(
        const TObjectInstanceDescription& description, const TAnimationInfo& animationInfo);
    // The object an interface identity stands for, animated from time 0: a liquid,
    // cumulative, upgradeable or hangable instance by its kind, else a plain object.
    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectInstance(
        const TObjectAppearanceInstanceTypeID& objectTypeId);
    // Customizable when the type's idle pictures have a colour mask layer, or when they
    // have add-on rows and the configuration asks for an add-on; else plain.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfitInstance(uint16_t outfitTypeId,
        ECreatureLookDirection direction, const TOutfitConfiguration& configuration, const TAnimationInfo& animationInfo);
    // `outfitType` must outlive the instance.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createCustomizableOutfitInstance(const TAppearanceType& outfitType,
        ECreatureLookDirection direction, const TOutfitConfiguration& configuration, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createPlainOutfitInstanceById(
        uint16_t outfitTypeId, ECreatureLookDirection direction, const TAnimationInfo& animationInfo);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createPlainOutfitInstance(
        const TAppearanceType& outfitType, ECreatureLookDirection direction, const TAnimationInfo& animationInfo);
    // An object type shown in place of an outfit.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createObjectOutfitInstance(
        uint16_t objectTypeId, const TAnimationInfo& animationInfo);
    // An outfit for a record with an outfit id, an object outfit for one with only an object
    // id, null for a record with neither.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfitInstanceFromProtocol(
        const protobuf::protocol::Outfit& record, ECreatureLookDirection direction);
    // The first extension present decides the kind: liquid, cumulative, container, show-off
    // socket, upgradeable, wear-out, expire; without one a plain or hangable object at
    // `coordinate`. Show-off sockets are not counted by the tracker.
    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectInstanceFromProtocol(
        const protobuf::protocol::AppearanceInstance& record, const worldmap::TWorldMapCoordinate& coordinate,
        const TAnimationInfo& animationInfo);

    // The fallback type of the kind when the manager does not know the id; an unknown
    // kind throws std::out_of_range.
    virtual const TAppearanceType& getAppearanceType(EAppearanceKind kind, uint16_t id) const;
    virtual bool hasAppearanceType(EAppearanceKind kind, uint16_t id) const;
    virtual std::shared_ptr<TAppearanceInstanceTracker> getAppearanceInstanceTracker() const;
    // Marker kind 0 and 1 point with effects 56 and 57; any other kind gives null.
    virtual std::shared_ptr<TTutorialFieldEffectInstance> createTutorialFieldEffectInstance(
        int32_t markerKind, const worldmap::TWorldMapCoordinate& coordinate);

private:
    std::shared_ptr<TAppearancesManager> m_appearancesManager;
    std::map<EAppearanceKind, TAppearanceType> m_fallbackTypes;
    std::shared_ptr<TAppearanceInstanceTracker> m_tracker;
};

} // namespace quarn::appearances
