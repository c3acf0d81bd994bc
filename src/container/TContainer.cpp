/*
 * Holds the shown page of a container's objects next to figures that describe the whole container.
 * Callers pass indexes counted over the whole container, and toSlotIndex turns them into positions
 * in the page's vector. Inserting and deleting also move the total, from which the page count is
 * worked out anew on each call, while appending and replacing leave the total alone.
 */
#include "container/TContainer.h"

#include "shared/TextFormatters.h"

namespace quarn::container {

namespace {

// The server's total for a container whose size it does not tell exactly.
constexpr uint32_t possiblyMorePagesTotal = 0xFFFF;

} // namespace

// The browse field is recognised by the raw name, ignoring case. Whether more pages may exist is
// decided here once from the given total; later count changes leave that flag as it is.
TContainer::TContainer(TContainerID id, TContainerObject containerObject, const QString& name, uint32_t slotsPerPage,
    bool hasParent, bool isSearchable, bool isUpdatable, bool hasPages, uint32_t totalObjectCount,
    uint32_t firstIndex, TContainerObjects objects)
    : m_id(id)
    , m_containerObject(std::move(containerObject))
    , m_name(name)
    , m_displayName(::shared::capitalizeWords(name))
    , m_slotsPerPage(slotsPerPage)
    , m_isBrowseField(name.compare(QStringLiteral("Browse Field"), Qt::CaseInsensitive) == 0)
    , m_hasParent(hasParent)
    , m_isSearchable(isSearchable)
    , m_isUpdatable(isUpdatable)
    , m_hasPages(hasPages)
    , m_hasPossiblyMorePages(totalObjectCount >= possiblyMorePagesTotal)
    , m_totalObjectCount(totalObjectCount)
    , m_firstIndex(firstIndex)
    , m_objects(std::move(objects))
{
}

TContainer::~TContainer() = default;

TContainerID TContainer::getId() const
{
    return m_id;
}

TContainerObject TContainer::getContainerObject() const
{
    return m_containerObject;
}

QString TContainer::getName() const
{
    return m_name;
}

QString TContainer::getDisplayName() const
{
    return m_displayName;
}

bool TContainer::isBrowseField() const
{
    return m_isBrowseField;
}

uint32_t TContainer::getSlotsPerPage() const
{
    return m_slotsPerPage;
}

bool TContainer::hasParent() const
{
    return m_hasParent;
}

bool TContainer::isSearchable() const
{
    return m_isSearchable;
}

bool TContainer::isUpdatable() const
{
    return m_isUpdatable;
}

bool TContainer::hasPages() const
{
    return m_hasPages;
}

bool TContainer::hasPossiblyMorePages() const
{
    return m_hasPossiblyMorePages;
}

uint32_t TContainer::getTotalObjectCount() const
{
    return m_totalObjectCount;
}

uint32_t TContainer::getFirstIndex() const
{
    return m_firstIndex;
}

// Returns a copy of the list, so adding or removing entries in it does not touch the container,
// but the object instances themselves are shared.
TContainerObjects TContainer::getObjects() const
{
    return m_objects;
}

void TContainer::appendObject(const TContainerObject& object)
{
    m_objects.push_back(object);
}

void TContainer::setObjectAt(uint32_t index, const TContainerObject& object)
{
    const uint32_t slot = toSlotIndex(index);
    if (slot < m_objects.size())
        m_objects[slot] = object;
}

void TContainer::deleteObjectAt(uint32_t index)
{
    // With 20 slots per page and the second page shown (first index 20), index 5 also maps to slot
    // 5. Without this check, deleting it would remove the object with index 25.
    const bool onShownPage = index >= m_firstIndex && index - m_firstIndex < m_slotsPerPage;
    const uint32_t slot = toSlotIndex(index);
    if (onShownPage && slot < m_objects.size())
        m_objects.erase(m_objects.begin() + slot);
    decrementTotalObjectCount();
}

void TContainer::insertObjectAt(uint32_t index, const TContainerObject& object)
{
    const uint32_t slot = toSlotIndex(index);
    m_objects.insert(slot < m_objects.size() ? m_objects.begin() + slot : m_objects.end(), object);
    // The object pushed off the end leaves the page but still counts in the total.
    if (m_objects.size() > m_slotsPerPage)
        m_objects.resize(m_slotsPerPage);
    incrementTotalObjectCount();
}

TContainerObject TContainer::getObjectAt(uint32_t index) const
{
    const uint32_t slot = toSlotIndex(index);
    return slot < m_objects.size() ? m_objects[slot] : TContainerObject {};
}

uint32_t TContainer::toSlotIndex(uint32_t index) const
{
    // With 20 slots per page index 45 gives slot 5. The zero test avoids a division by zero.
    return m_slotsPerPage == 0 ? index : index % m_slotsPerPage;
}

uint32_t TContainer::getNextPageFirstIndex() const
{
    return isLastPage() ? m_firstIndex : m_firstIndex + m_slotsPerPage;
}

uint32_t TContainer::getPreviousPageFirstIndex() const
{
    // The second test keeps the unsigned subtraction from wrapping around; first index 40 with 20
    // slots gives 20.
    return isFirstPage() || m_firstIndex < m_slotsPerPage ? 0 : m_firstIndex - m_slotsPerPage;
}

uint32_t TContainer::getNumberOfPages() const
{
    if (!m_hasPages)
        return 0;
    // Without slots a page cannot be counted; such a container shows its one page.
    if (m_slotsPerPage == 0)
        return 1;
    // Rounds up without a sum that could overflow: 45 objects at 20 per page give 2 + 1 = 3 pages.
    const uint32_t pages = m_totalObjectCount / m_slotsPerPage + (m_totalObjectCount % m_slotsPerPage != 0 ? 1 : 0);
    return pages == 0 ? 1 : pages;
}

uint32_t TContainer::getCurrentPage() const
{
    if (!m_hasPages)
        return 0;
    if (m_slotsPerPage == 0)
        return 1;
    return m_firstIndex / m_slotsPerPage + 1;
}

bool TContainer::isLastPage() const
{
    // Without pages both sides are 0, so such a container counts as being on its last page, though
    // isFirstPage says no.
    return getCurrentPage() == getNumberOfPages();
}

bool TContainer::isFirstPage() const
{
    return getCurrentPage() == 1;
}

uint32_t TContainer::getNumberOfObjects() const
{
    return static_cast<uint32_t>(m_objects.size());
}

void TContainer::incrementTotalObjectCount()
{
    ++m_totalObjectCount;
}

void TContainer::decrementTotalObjectCount()
{
    if (m_totalObjectCount > 0)
        --m_totalObjectCount;
}

void TContainer::setTutorialMarker(uint32_t markerId, uint32_t index)
{
    m_tutorialMarkers[index] = markerId;
}

uint32_t TContainer::getTutorialMarker(uint32_t index) const
{
    // Uses find instead of the index operator, so that asking for a marker adds no entry.
    const auto found = m_tutorialMarkers.find(index);
    return found == m_tutorialMarkers.end() ? 0 : found->second;
}

void TContainer::clearTutorialMarkers()
{
    m_tutorialMarkers.clear();
}

} // namespace quarn::container
