#pragma once
// One converted entry of the appearances asset (an object, outfit, effect or missile):
// its identity, the flags the client acts on, its market and NPC-trade data and one
// sprite description per frame group. A plain value, copied freely.

#include "appearances/EAppearanceKind.h"
#include "appearances/EFrameGroup.h"
#include "appearances/EObjectCategory.h"
#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearanceTypeSpritesInfo.h"
#include "appearances/TNpcTradeData.h"

#include <QColor>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quarn::appearances {

class TAppearanceType {
public:
    // A copy of the group's sprites. A missing OBJECT_INITIAL falls back to OUTFIT_IDLE;
    // any other missing group throws std::invalid_argument "invalid frame group requested".
    TAppearanceTypeSpritesInfo getFrameGroupSpriteInfo(EFrameGroup frameGroup) const;
    void insertFrameGroup(EFrameGroup frameGroup, const TAppearanceTypeSpritesInfo& spritesInfo);
    void setUpgradeClassification(uint8_t value);
    // Merges into an entry of the same NPC and currency when there is one.
    void addNpcTradeData(const TNpcTradeData& entry);
    std::shared_ptr<const TAppearanceMarketProperties> getMarketProperties() const { return marketProperties; }
    std::shared_ptr<std::vector<TNpcTradeData>> getNpcTradeData() const { return npcTradeData; }
    // Cumulative market objects can be stowed in the supply stash.
    bool isStashable() const { return cumulative && marketProperties; }

    uint16_t id = 0;
    EAppearanceKind kind = EAppearanceKind::OBJECT;
    QString name;
    QString description;
    bool isGround = false;
    uint16_t groundWaypoints = 0;
    bool clip = false;
    bool bottom = false;
    bool top = false;
    bool container = false;
    bool cumulative = false;
    bool forceUse = false;
    bool multiUse = false;
    bool writable = false;
    bool writableOnce = false;
    bool reportable = false;
    bool wrappable = false;
    bool unwrappable = false;
    bool topEffect = false;
    bool corpse = false;
    bool playerCorpse = false;
    bool liquidPool = false;
    bool liquidContainer = false;
    bool unpassable = false;
    bool unmovable = false;
    bool blocksSight = false;
    bool avoid = false;
    bool noMovementAnimation = false;
    bool takeable = false;
    bool hangable = false;
    bool ammo = false;
    // 1 south, 2 east; 0 without hook.
    int32_t hookDirection = 0;
    bool rotatable = false;
    uint8_t lightBrightness = 0;
    QColor lightColor;
    bool dontHide = false;
    bool translucent = false;
    uint8_t elevation = 0;
    int32_t shiftX = 0;
    int32_t shiftY = 0;
    bool lyingObject = false;
    QColor automapColor;
    int32_t lensHelpId = 0;
    bool fullBank = false;
    bool ignoreLook = false;
    std::optional<uint16_t> clothesSlot;
    std::optional<int32_t> defaultAction;
    bool usable = false;
    std::optional<uint16_t> cyclopediaTypeId;
    EObjectCategory marketCategory = static_cast<EObjectCategory>(0);
    std::shared_ptr<const TAppearanceMarketProperties> marketProperties;
    std::shared_ptr<std::vector<TNpcTradeData>> npcTradeData;
    std::optional<uint8_t> upgradeClassification;
    std::map<EFrameGroup, TAppearanceTypeSpritesInfo> frameGroups;
    bool allSpritesOpaque = false;
    std::optional<uint16_t> formerObjectTypeId;
    std::optional<uint16_t> expireCounterpartTypeId;
    bool showOffSocket = false;
    bool wearOut = false;
    bool expire = false;
    bool expireStop = false;
    bool reverseAddonsEast = false;
    bool reverseAddonsWest = false;
    bool reverseAddonsNorth = false;
    bool reverseAddonsSouth = false;
};

} // namespace quarn::appearances
