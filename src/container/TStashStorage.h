#pragma once
// The supply stash of one game session: its content as object counts (every kind under tier 0)
// and how many depot stash slots remain free.

#include "container/TObjectCountStorage.h"

#include <cstdint>

namespace quarn::container {

class TStashStorage : public TObjectCountStorage {
    Q_OBJECT

public:
    TStashStorage();
    ~TStashStorage() override;

    // Announces only a changed value, after storing it.
    virtual void setRemainingDepotStashSlots(const uint16_t& remainingSlots);
    virtual uint16_t getRemainingDepotStashSlots() const;
    // The server sends 0xFFFF for a stash without a size limit.
    virtual bool hasUnlimitedSize() const;

signals:
    void remainingDepotStashSlotsChanged();

private:
    uint16_t m_remainingDepotStashSlots = 0;
};

} // namespace quarn::container
