#pragma once
// The result of a depot search for one object kind: the objects found in the depot and the
// inbox with their totals, and the supply stash's counts of the kind; the depot search widget
// shows it.

#include "container/TContainer.h"
#include "container/TObjectCountStorage.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace quarn::container {

class TDepotSearchDetailListStorage : public QObject {
    Q_OBJECT

public:
    TDepotSearchDetailListStorage();
    ~TDepotSearchDetailListStorage() override;

    virtual void clear();
    // `tierInformation`: low byte 1 when a tier was searched, high byte that tier.
    virtual void setDetails(uint16_t typeId, uint16_t tierInformation, const TContainerObjects& depotObjects,
        uint32_t depotTotal, const TContainerObjects& inboxObjects, uint32_t inboxTotal,
        const TObjectCounts& stashCounts);
    virtual uint16_t getTypeId() const;
    virtual TContainerObjects getDepotObjects() const;
    virtual uint32_t getDepotTotal() const;
    virtual TContainerObjects getInboxObjects() const;
    virtual uint32_t getInboxTotal() const;
    virtual const TObjectCounts& getStashCounts() const;
    virtual std::shared_ptr<TObjectCountStorage> getStashCountStorage() const;
    virtual uint32_t getStashEntryCount() const;
    virtual uint16_t getTierInformation() const;

signals:
    void detailListChanged();

private:
    uint16_t m_typeId = 0;
    uint16_t m_tierInformation = 0;
    TContainerObjects m_depotObjects;
    uint32_t m_depotTotal = 0;
    TContainerObjects m_inboxObjects;
    uint32_t m_inboxTotal = 0;
    std::shared_ptr<TObjectCountStorage> m_stashCounts;
};

} // namespace quarn::container
