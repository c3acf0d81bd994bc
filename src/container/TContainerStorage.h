#pragma once
// Everything the player carries in one game session: the inventory and the open containers
// by id, and whether the supply stash and the market can be reached. The container protocol
// handler writes it; windows, the inventory panel and the action providers read it.

#include "container/TContainer.h"
#include "container/TInventoryContainer.h"

#include <QObject>

#include <map>
#include <memory>

namespace quarn::container {

class TContainerStorage : public QObject {
    Q_OBJECT

public:
    TContainerStorage();
    ~TContainerStorage() override;

    virtual std::shared_ptr<TInventoryContainer> getInventoryContainer() const;
    // Replaces a container of the same id and reports it as new again.
    virtual void addContainer(const std::shared_ptr<TContainer>& container);
    virtual std::shared_ptr<TContainer> getContainer(TContainerID id) const;
    virtual void removeContainer(TContainerID id);
    virtual void removeAllContainers();
    // The three object changes leave containers that are not open alone and announce nothing for them.
    virtual void changeObjectInContainer(TContainerID id, uint32_t index, const TContainerObject& object);
    // `objectToAppend` is the object that moves up onto the page from the next one; may be empty.
    virtual void deleteObjectInContainer(TContainerID id, uint32_t index, const TContainerObject& objectToAppend);
    // Without an object only the total grows.
    virtual void createObjectInContainer(TContainerID id, uint32_t index, const TContainerObject& object);
    // 0 for a container that is not open.
    virtual uint32_t getNextPageFirstIndex(TContainerID id) const;
    virtual uint32_t getPreviousPageFirstIndex(TContainerID id) const;
    virtual uint32_t toSlotIndex(TContainerID id, uint32_t index) const;
    // The lowest unused id; with every id in use the highest, whose window the server then replaces.
    virtual TContainerID getFreeContainerId() const;
    virtual void setInventoryTutorialMarker(uint32_t markerId, int32_t slot);
    // The index 255 stands for the container's first object.
    virtual void setContainerTutorialMarker(uint32_t markerId, TContainerID id, uint32_t index);
    virtual void clearAllTutorialMarkers();
    virtual bool isSupplyStashAvailable() const;
    virtual void setSupplyStashAvailable(bool available);
    virtual bool isMarketAvailable() const;
    virtual void setMarketAvailable(bool available);

signals:
    void containerUpdated(TContainerID ContainerID, bool IsNewContainer);
    void containerRemoved(TContainerID ContainerID);

private:
    static constexpr TContainerID highestContainerId = 31;

    std::shared_ptr<TInventoryContainer> m_inventory;
    std::map<TContainerID, std::shared_ptr<TContainer>> m_containers;
    bool m_supplyStashAvailable = false;
    bool m_marketAvailable = false;
};

} // namespace quarn::container
