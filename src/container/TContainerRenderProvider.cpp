/*
 * Assembles on demand what the inventory slots and the container windows display, reading the
 * container storage and the client options and changing neither. Inventory records add an overlay
 * text and a loot tooltip derived from the object's concrete class, while a container's record is
 * mostly copied from the container itself. Each call builds its result anew and nothing is cached,
 * so a caller has to ask again after a change.
 */
#include "container/TContainerRenderProvider.h"

#include "appearances/ObjectCategoryTexts.h"
#include "appearances/TContainerObjectAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "appearances/TWearoutObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "container/ContainerTables.h"
#include "container/TContainerStorage.h"
#include "shared/TextFormatters.h"

#include <QStringList>

#include <algorithm>

namespace quarn::container {

QString lootCategoriesTooltip(const std::set<appearances::EObjectCategory>& categories)
{
    // Without this check an empty set would yield a tooltip made of the caption alone.
    if (categories.empty())
        return {};
    QStringList names;
    for (const appearances::EObjectCategory category : categories)
        names.append(appearances::marketCategoryTextId(static_cast<int>(category)));
    // The set is ordered by enum value, so the names are sorted again by their text. QString's own
    // comparison is used, which goes by character code and not by the rules of the user's
    // language.
    std::sort(names.begin(), names.end());
    return qtTrId("quickloot_categories_tooltip_caption") + names.join(QStringLiteral("<br>"));
}

TContainerRenderProvider::TContainerRenderProvider(
    std::shared_ptr<TContainerStorage> containerStorage, std::shared_ptr<config::TClientOptions> options)
    : m_containerStorage(std::move(containerStorage))
    , m_options(std::move(options))
{
}

TContainerRenderProvider::~TContainerRenderProvider() = default;

// Later steps overwrite earlier ones: a displayed container amount beats a stack count, and a
// stack count beats charges or duration. A stack of 5 shows 5, while a count of 1 leaves the
// earlier text in place. A null object fails every cast and gives an empty text.
QString TContainerRenderProvider::inventorySlotText(const TContainerObject& object) const
{
    QString text;
    if (m_options->getBoolOption(config::EClientOption::ShowExpireInInventory)) {
        const bool whenUnused = m_options->getBoolOption(config::EClientOption::ShowExpireWhenUnused);
        // Charges are tested first, so an object that both wears out and expires shows its
        // charges.
        if (const auto* wearing = dynamic_cast<const appearances::TWearoutObjectAppearanceInstance*>(object.get()))
            text = appearances::getWearoutChargesTexts(*wearing, whenUnused);
        else if (const auto* expiring = dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(object.get()))
            text = appearances::getDurationOverlayTexts(*expiring, whenUnused);
    }
    // Stack counts and container amounts do not depend on the expire option; it governs only the
    // texts above.
    const auto* cumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(object.get());
    if (cumulative && cumulative->getCount() > 1)
        text = QString::number(cumulative->getCount());
    const auto* container = dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(object.get());
    if (container && container->hasDisplayedAmount())
        text = ::shared::formatCompactCount(container->getDisplayedAmount());
    return text;
}

std::map<int32_t, TContainerSlotData> TContainerRenderProvider::getInventorySlotInformation() const
{
    const std::shared_ptr<TInventoryContainer> inventory = m_containerStorage->getInventoryContainer();
    std::map<int32_t, TContainerSlotData> records;
    // Every listed slot gets a record, even an empty one, so the view can draw it and offer it as
    // a drop target.
    for (const int slot : inventorySlots) {
        TContainerSlotData& data = records[slot];
        data.slotId = slot;
        data.object = inventory->getObject(slot);
        data.hasObject = data.object != nullptr;
        data.acceptsDrop = true;
        data.isUpdatable = true;
        // Read before the null check because a marker belongs to the slot and may point at an
        // empty one.
        data.tutorialMarkerId = static_cast<int32_t>(inventory->getTutorialMarker(slot));
        if (!data.object)
            continue;
        data.text = inventorySlotText(data.object);
        const auto* container = dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(data.object.get());
        if (container && container->hasLootCategories())
            data.lootContainerTooltip = lootCategoriesTooltip(container->getLootCategories());
    }
    return records;
}

TContainerRenderInformation TContainerRenderProvider::getContainerInformation(
    TContainerID containerId, bool callerFlag) const
{
    TContainerRenderInformation information;
    const std::shared_ptr<TContainer> container = m_containerStorage->getContainer(containerId);
    // An unknown id is answered with a caption only: figures stay 0, the container object is null
    // and the lists are empty.
    if (!container) {
        information.caption = qtTrId("container_not_found");
        return information;
    }
    information.caption = container->getDisplayName();
    information.numberOfPages = static_cast<int32_t>(container->getNumberOfPages());
    information.currentPage = static_cast<int32_t>(container->getCurrentPage());
    information.slotsPerPage = static_cast<int32_t>(container->getSlotsPerPage());
    information.numberOfObjects = static_cast<int32_t>(container->getNumberOfObjects());
    information.firstIndex = static_cast<int32_t>(container->getFirstIndex());
    information.hasParent = container->hasParent();
    information.isSearchable = container->isSearchable();
    information.isUpdatable = container->isUpdatable();
    information.callerFlag = callerFlag;
    information.hasPossiblyMorePages = container->hasPossiblyMorePages();
    information.containerObject = container->getContainerObject();
    information.objects = container->getObjects();
    bool anyMarker = false;
    // Runs over the slots of the page and not over its objects, so free slots can be marked too.
    // Markers are kept by index within the whole container: with a first index of 40, slot 3 of
    // the page reads marker 43 and lands at position 3 of the list.
    for (uint32_t slot = 0; slot < container->getSlotsPerPage(); ++slot) {
        const uint32_t marker = container->getTutorialMarker(container->getFirstIndex() + slot);
        information.tutorialMarkerIds.push_back(static_cast<int32_t>(marker));
        anyMarker = anyMarker || marker != 0;
    }
    // Zero means no marker, so a list of nothing but zeros is emptied and the view can test for
    // emptiness alone.
    if (!anyMarker)
        information.tutorialMarkerIds.clear();
    return information;
}

} // namespace quarn::container
