#pragma once
// One field of the known map: the stack of up to 10 things lying on one coordinate (ground,
// borders, walls, objects, creature placeholders) in the server's stack order, the order in
// which they are drawn, and the facts drawing, picking, path finding and the minimap ask for.

#include "appearances/TAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "shared/TWorldMapCoordinate.h"

#include <QColor>
#include <QObject>

#include <memory>
#include <utility>
#include <vector>

namespace quarn::worldmap {

class TWorldMapField : public QObject {
    Q_OBJECT

public:
    using TInstance = std::shared_ptr<appearances::TAppearanceInstance>;
    using TInstances = std::vector<TInstance>;
    // An instance and its stack position; (0, empty) when nothing qualifies.
    using TStackEntry = std::pair<uint8_t, TInstance>;

    static constexpr uint8_t maximumNumberOfAppearanceInstances = 10;
    static constexpr uint8_t maximumElevation = 24;

    explicit TWorldMapField(const TWorldMapCoordinate& coordinate);
    ~TWorldMapField() override;

    bool isEmpty() const { return m_appearanceInstances.empty(); }
    TWorldMapCoordinate getCoordinate() const { return m_coordinate; }
    const TInstances& getAppearanceInstances() const { return m_appearanceInstances; }
    const TInstances& getAppearanceInstancesInDrawOrder() const { return m_appearanceInstancesInDrawOrder; }
    // In stack order; an empty pointer for a placeholder whose creature is gone.
    std::vector<std::shared_ptr<creatures::TCreature>> getCreatures() const;
    // The same appended to `creatures`.
    void appendCreatures(std::vector<std::shared_ptr<creatures::TCreature>>& creatures) const;
    // Replaces the whole stack; instances beyond the tenth are dropped.
    void setAppearanceInstances(const TInstances& instances);
    // Returns the instance that fell off the end of the stack, or empty.
    TInstance insertAppearanceInstance(const TInstance& instance, uint8_t stackPosition);
    // Inserts behind the last instance of its class (a common object in front of the first
    // common object); returns the instance that fell off or did not fit, or empty.
    TInstance addAppearanceInstance(const TInstance& instance);
    TInstance removeAppearanceInstance(uint8_t stackPosition);
    TInstance getAppearanceInstance(uint8_t stackPosition) const;
    TStackEntry getTopMoveableAppearanceInstance() const;
    TStackEntry getTopUseAppearanceInstance() const;
    TStackEntry getTopCorpseContainer() const;
    TStackEntry getTopLookAppearanceInstance() const;
    TStackEntry getTopUseWithAppearanceInstance() const;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> getTopCreaturePlaceholder() const;
    // 255 when that very instance is not on the field.
    uint8_t getStackPosition(const TInstance& instance) const;
    // Changes nothing unless the position holds a creature placeholder.
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> removeCreaturePlaceholder(
        uint8_t stackPosition);
    TInstance replaceAppearanceInstance(const TInstance& instance, uint8_t stackPosition);
    bool hasLookableGroundOrBottom() const;
    bool hasGround() const;
    bool hasBottom() const;
    bool hasSightBlocker() const;
    bool hasDontHide() const;
    bool hasTranslucent() const;
    bool hasAvoidOrCreature() const;
    bool isPathBlocked() const;
    bool hasUnpassableObject() const;
    bool coversLowerFloors() const { return m_coversLowerFloors; }
    bool blocksView() const { return m_blocksView; }
    uint8_t getElevation() const { return m_elevation; }
    // Of the lowest ground; 255 without ground.
    uint16_t getGroundWaypoints() const;
    // 0 free, 1 blocked by an object or a creature that is no player, 2 blocked by a player,
    // an object without movement animation, or no ground.
    uint8_t getWalkState() const;
    void updateAnimations(int64_t timestamp);
    // Of the uppermost instance whose type has one; invalid when none has.
    QColor getAutomapColor() const;

signals:
    void appearanceInstancesChanged(const quarn::worldmap::TWorldMapField* pWorldMapField);

private:
    void updateElevationAndHooks();
    void updateDrawOrder();
    void updateFloorFlags();
    void updateAll();
    template <typename TPredicate> bool anyInstance(TPredicate predicate) const;

    TInstances m_appearanceInstances;
    TInstances m_appearanceInstancesInDrawOrder;
    TWorldMapCoordinate m_coordinate;
    uint8_t m_elevation = 0;
    bool m_coversLowerFloors = false;
    bool m_blocksView = false;
};

} // namespace quarn::worldmap
