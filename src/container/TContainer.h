#pragma once
// One open container as the container window shows it: the shown page of its objects, the
// page figures derived from the server's totals, and the tutorial markers on its slots.

#include "appearances/TObjectAppearanceInstance.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace quarn::container {

// The server's id of an open container, 0 to 31 on the client side.
using TContainerID = uint8_t;
using TContainerObject = std::shared_ptr<appearances::TObjectAppearanceInstance>;
using TContainerObjects = std::vector<TContainerObject>;

class TContainer {
public:
    // The display name capitalises every word of `name`; a total of 0xFFFF or more may hide further pages.
    TContainer(TContainerID id, TContainerObject containerObject, const QString& name, uint32_t slotsPerPage,
        bool hasParent, bool isSearchable, bool isUpdatable, bool hasPages, uint32_t totalObjectCount,
        uint32_t firstIndex, TContainerObjects objects);
    virtual ~TContainer();

    virtual TContainerID getId() const;
    virtual TContainerObject getContainerObject() const;
    virtual QString getName() const;
    virtual QString getDisplayName() const;
    virtual bool isBrowseField() const;
    virtual uint32_t getSlotsPerPage() const;
    virtual bool hasParent() const;
    virtual bool isSearchable() const;
    virtual bool isUpdatable() const;
    virtual bool hasPages() const;
    virtual bool hasPossiblyMorePages() const;
    virtual uint32_t getTotalObjectCount() const;
    virtual uint32_t getFirstIndex() const;
    virtual TContainerObjects getObjects() const;
    virtual void appendObject(const TContainerObject& object);
    // A slot beyond the shown objects is left alone.
    virtual void setObjectAt(uint32_t index, const TContainerObject& object);
    // Removes the slot only when the index lies on the shown page; the total drops in any case.
    virtual void deleteObjectAt(uint32_t index);
    // A slot beyond the shown objects appends; the page keeps at most its slots per page.
    virtual void insertObjectAt(uint32_t index, const TContainerObject& object);
    // Empty when the slot lies beyond the shown objects.
    virtual TContainerObject getObjectAt(uint32_t index) const;
    // The slot on the shown page of an index counted over the whole container.
    virtual uint32_t toSlotIndex(uint32_t index) const;
    virtual uint32_t getNextPageFirstIndex() const;
    virtual uint32_t getPreviousPageFirstIndex() const;
    // 0 for a container without pages; a paged container has at least one page.
    virtual uint32_t getNumberOfPages() const;
    virtual uint32_t getCurrentPage() const;
    virtual bool isLastPage() const;
    virtual bool isFirstPage() const;
    virtual uint32_t getNumberOfObjects() const;
    virtual void incrementTotalObjectCount();
    // Never below 0.
    virtual void decrementTotalObjectCount();
    virtual void setTutorialMarker(uint32_t markerId, uint32_t index);
    // 0 when the index has no marker.
    virtual uint32_t getTutorialMarker(uint32_t index) const;
    virtual void clearTutorialMarkers();

private:
    TContainerID m_id;
    TContainerObject m_containerObject;
    QString m_name;
    QString m_displayName;
    uint32_t m_slotsPerPage;
    bool m_isBrowseField;
    bool m_hasParent;
    bool m_isSearchable;
    bool m_isUpdatable;
    bool m_hasPages;
    bool m_hasPossiblyMorePages;
    uint32_t m_totalObjectCount;
    uint32_t m_firstIndex;
    TContainerObjects m_objects;
    std::map<uint32_t, uint32_t> m_tutorialMarkers;
};

} // namespace quarn::container
