#pragma once
// Assembles what QML shows for the inventory slots and for one open container window: the
// slot records with their overlay texts and loot-container tooltips, and the page data. Holds
// no state: it reads the container storage and the options each time it is asked.

#include "appearances/EObjectCategory.h"
#include "container/TContainer.h"
#include "container/TContainerRenderInformation.h"
#include "container/TContainerSlotData.h"

#include <QString>

#include <map>
#include <memory>
#include <set>

namespace quarn::config {
class TClientOptions;
}

namespace quarn::container {

class TContainerStorage;

// The tooltip of a loot container: the caption followed by the categories' names, sorted and
// one per line; empty for no category. The object list models show it too.
QString lootCategoriesTooltip(const std::set<appearances::EObjectCategory>& categories);

class TContainerRenderProvider {
public:
    TContainerRenderProvider(
        std::shared_ptr<TContainerStorage> containerStorage, std::shared_ptr<config::TClientOptions> options);
    virtual ~TContainerRenderProvider();

    // Every inventory slot, 1 to 11, empty ones included.
    virtual std::map<int32_t, TContainerSlotData> getInventorySlotInformation() const;
    // For a container that is not open only the caption "container_not_found" is set.
    virtual TContainerRenderInformation getContainerInformation(TContainerID containerId, bool callerFlag) const;

private:
    QString inventorySlotText(const TContainerObject& object) const;

    std::shared_ptr<TContainerStorage> m_containerStorage;
    std::shared_ptr<config::TClientOptions> m_options;
};

} // namespace quarn::container
