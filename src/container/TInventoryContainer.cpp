/*
 * Maps slot numbers to objects and to tutorial markers and emits inventoryChanged when either is
 * altered. A slot never set and one set to an empty object read alike. The two queries differ in
 * reach: countObjectsOfType goes through all stored slots, hasObject just through equipmentSlots.
 */
#include "container/TInventoryContainer.h"

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "container/ContainerTables.h"

namespace quarn::container {

TInventoryContainer::TInventoryContainer() = default;

TInventoryContainer::~TInventoryContainer() = default;

void TInventoryContainer::setObject(int32_t slot, const TContainerObject& object)
{
    if (!isValidSlot(slot))
        return;
    // The lookup creates an empty entry for a new slot, so storing an empty object there compares
    // equal and stays silent.
    TContainerObject& stored = m_objects[slot];
    if (stored == object)
        return;
    stored = object;
    emit inventoryChanged();
}

TContainerObject TInventoryContainer::getObject(int32_t slot) const
{
    const auto found = m_objects.find(slot);
    return found == m_objects.end() ? TContainerObject {} : found->second;
}

bool TInventoryContainer::isValidSlot(int32_t slot) const
{
    return inventorySlots.count(slot) != 0;
}

uint32_t TInventoryContainer::countObjectsOfType(uint16_t typeId) const
{
    uint32_t count = 0;
    for (const auto& [slot, object] : m_objects) {
        if (!object || object->getAppearanceType().id != typeId)
            continue;
        const auto stack = std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(object);
        // Both the type's flag and the cast must hold for a stack to count its pieces: stacks of
        // 30 and 5 give 35, while an object failing either test adds 1.
        count += object->getAppearanceType().cumulative && stack ? stack->getCount() : 1;
    }
    return count;
}

bool TInventoryContainer::hasObject(uint16_t typeId, bool hasTier, uint8_t tier) const
{
    for (const int32_t slot : equipmentSlots) {
        const TContainerObject object = getObject(slot);
        if (!object || object->getAppearanceType().id != typeId)
            continue;
        // Without an upgrade classification the type alone decides, and hasTier and tier are
        // ignored.
        if (!object->getAppearanceType().upgradeClassification)
            return true;
        const auto upgradeable = appearances::castToUpgradeableObject(object);
        // Ends the search at this slot even on a mismatch. A caller without a tier gets false, and
        // an object that fails the cast counts as tier 0.
        return hasTier && tier == (upgradeable ? upgradeable->getTier() : 0);
    }
    return false;
}

void TInventoryContainer::setTutorialMarker(uint32_t markerId, int32_t slot)
{
    // A slot has one marker, the latest. The id 0 would read back as no marker.
    m_tutorialMarkers[slot] = markerId;
    emit inventoryChanged();
}

uint32_t TInventoryContainer::getTutorialMarker(int32_t slot) const
{
    const auto found = m_tutorialMarkers.find(slot);
    return found == m_tutorialMarkers.end() ? 0 : found->second;
}

void TInventoryContainer::clearTutorialMarkers()
{
    m_tutorialMarkers.clear();
    emit inventoryChanged();
}

} // namespace quarn::container
