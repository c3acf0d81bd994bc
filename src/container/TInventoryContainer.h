#pragma once
// The player's equipment slots and store inbox, with the tutorial markers on them; the
// inventory panel, the action bars and the equip action read it.

#include "container/TContainer.h"

#include <QObject>

#include <cstdint>
#include <map>

namespace quarn::container {

class TInventoryContainer : public QObject {
    Q_OBJECT

public:
    TInventoryContainer();
    ~TInventoryContainer() override;

    // Slots outside 1 to 11 and an unchanged pointer announce nothing.
    virtual void setObject(int32_t slot, const TContainerObject& object);
    virtual TContainerObject getObject(int32_t slot) const;
    virtual bool isValidSlot(int32_t slot) const;
    // Stacks count their pieces, any other object 1.
    virtual uint32_t countObjectsOfType(uint16_t typeId) const;
    // The first equipment slot holding the type decides; an upgradeable object matches only its own tier.
    virtual bool hasObject(uint16_t typeId, bool hasTier, uint8_t tier) const;
    virtual void setTutorialMarker(uint32_t markerId, int32_t slot);
    // 0 when the slot has no marker.
    virtual uint32_t getTutorialMarker(int32_t slot) const;
    virtual void clearTutorialMarkers();

signals:
    void inventoryChanged();

private:
    std::map<int32_t, TContainerObject> m_objects;
    std::map<int32_t, uint32_t> m_tutorialMarkers;
};

} // namespace quarn::container
