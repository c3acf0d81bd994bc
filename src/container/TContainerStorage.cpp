/*
 * Keeps one inventory container for its whole life and the open containers in a map by id. Changes
 * to an open container follow one path: look it up, alter it, then emit containerUpdated with
 * false; addContainer is the one that passes true. The inventory announces its own changes, so
 * nothing is emitted here on its behalf.
 */
#include "container/TContainerStorage.h"

#include <QMetaType>

#include <vector>

namespace quarn::container {

namespace {

// A tutorial marker index the server sends for the container's first object.
constexpr uint32_t firstObjectMarkerIndex = 255;

} // namespace

TContainerStorage::TContainerStorage()
    : m_inventory(std::make_shared<TInventoryContainer>())
{
    // Qt needs the type registered under the name used in the signals' signatures to carry the
    // argument through a queued connection; without it such a delivery fails at run time.
    qRegisterMetaType<TContainerID>("TContainerID");
}

TContainerStorage::~TContainerStorage() = default;

std::shared_ptr<TInventoryContainer> TContainerStorage::getInventoryContainer() const
{
    return m_inventory;
}

void TContainerStorage::addContainer(const std::shared_ptr<TContainer>& container)
{
    // The container must not be null, as its id is read at once.
    const TContainerID id = container->getId();
    // Replacing an entry emits no containerRemoved for the old container.
    m_containers[id] = container;
    emit containerUpdated(id, true);
}

std::shared_ptr<TContainer> TContainerStorage::getContainer(TContainerID id) const
{
    const auto found = m_containers.find(id);
    return found == m_containers.end() ? nullptr : found->second;
}

void TContainerStorage::removeContainer(TContainerID id)
{
    // The entry is erased before the signal, so a listener that looks the id up gets null. An
    // unknown id stays silent.
    if (m_containers.erase(id) != 0)
        emit containerRemoved(id);
}

void TContainerStorage::removeAllContainers()
{
    // Starts from the first entry each time instead of keeping an iterator, which the erase, or a
    // listener changing the map, could invalidate.
    while (!m_containers.empty())
        removeContainer(m_containers.begin()->first);
}

void TContainerStorage::changeObjectInContainer(TContainerID id, uint32_t index, const TContainerObject& object)
{
    const auto container = getContainer(id);
    if (!container)
        return;
    container->setObjectAt(index, object);
    emit containerUpdated(id, false);
}

void TContainerStorage::deleteObjectInContainer(
    TContainerID id, uint32_t index, const TContainerObject& objectToAppend)
{
    const auto container = getContainer(id);
    if (!container)
        return;
    container->deleteObjectAt(index);
    if (objectToAppend)
        container->appendObject(objectToAppend);
    // Emitted once after both steps, so its listeners do not see the page between deletion and
    // refill.
    emit containerUpdated(id, false);
}

void TContainerStorage::createObjectInContainer(TContainerID id, uint32_t index, const TContainerObject& object)
{
    const auto container = getContainer(id);
    if (!container)
        return;
    if (object)
        container->insertObjectAt(index, object);
    else
        container->incrementTotalObjectCount();
    emit containerUpdated(id, false);
}

uint32_t TContainerStorage::getNextPageFirstIndex(TContainerID id) const
{
    const auto container = getContainer(id);
    return container ? container->getNextPageFirstIndex() : 0;
}

uint32_t TContainerStorage::getPreviousPageFirstIndex(TContainerID id) const
{
    const auto container = getContainer(id);
    return container ? container->getPreviousPageFirstIndex() : 0;
}

uint32_t TContainerStorage::toSlotIndex(TContainerID id, uint32_t index) const
{
    const auto container = getContainer(id);
    return container ? container->toSlotIndex(index) : 0;
}

TContainerID TContainerStorage::getFreeContainerId() const
{
    // With 0, 1 and 3 open the result is 2; with 0 to 30 open it is 31, without a test whether 31
    // is taken. Nothing is reserved: until addContainer runs, a second call returns the same id.
    for (TContainerID id = 0; id < highestContainerId; ++id)
        if (m_containers.count(id) == 0)
            return id;
    return highestContainerId;
}

void TContainerStorage::setInventoryTutorialMarker(uint32_t markerId, int32_t slot)
{
    m_inventory->setTutorialMarker(markerId, slot);
}

void TContainerStorage::setContainerTutorialMarker(uint32_t markerId, TContainerID id, uint32_t index)
{
    const auto container = getContainer(id);
    if (!container)
        return;
    // Since 255 is translated to 0, a marker can't be put on index 255 itself.
    container->setTutorialMarker(markerId, index == firstObjectMarkerIndex ? 0 : index);
    emit containerUpdated(id, false);
}

void TContainerStorage::clearAllTutorialMarkers()
{
    m_inventory->clearTutorialMarkers();
    // A listener may close containers while it hears of one.
    std::vector<TContainerID> ids;
    for (const auto& entry : m_containers)
        ids.push_back(entry.first);
    // Walks the copied ids and looks each one up again, as it may be gone by now. A container
    // opened by a listener during the loop is not in the copy and is left as it is.
    for (const TContainerID id : ids) {
        const auto container = getContainer(id);
        if (!container)
            continue;
        container->clearTutorialMarkers();
        emit containerUpdated(id, false);
    }
}

bool TContainerStorage::isSupplyStashAvailable() const
{
    return m_supplyStashAvailable;
}

// Emits nothing, so readers have to ask again to learn of a change; the same holds for the market
// flag.
void TContainerStorage::setSupplyStashAvailable(bool available)
{
    m_supplyStashAvailable = available;
}

bool TContainerStorage::isMarketAvailable() const
{
    return m_marketAvailable;
}

void TContainerStorage::setMarketAvailable(bool available)
{
    m_marketAvailable = available;
}

} // namespace quarn::container
