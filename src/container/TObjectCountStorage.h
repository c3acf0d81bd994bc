#pragma once
// How many objects of each kind (object type and upgrade tier) a place holds: the depot search
// result, the supply stash and the market's depot counts; item lists read their counts here.

#include <QObject>

#include <cstdint>
#include <map>
#include <utility>

namespace quarn::container {

// Object type id and tier (0 for objects without tiers), ordered by type, then tier.
using TObjectCounts = std::map<std::pair<uint16_t, uint8_t>, uint32_t>;

class TObjectCountStorage : public QObject {
    Q_OBJECT

public:
    TObjectCountStorage();
    ~TObjectCountStorage() override;

    // Counts the server repeats unchanged announce nothing, so no item list rebuilds for them.
    virtual void setObjectCounts(const TObjectCounts& counts);
    virtual void clearObjectCounts();
    virtual const TObjectCounts& getObjectCounts() const;
    // 0 for a kind the storage does not hold.
    virtual uint32_t getObjectCount(uint16_t typeId, uint8_t tier) const;
    virtual uint32_t getObjectCount(uint16_t typeId) const;

signals:
    void objectCountsChanged();

private:
    TObjectCounts m_counts;
};

} // namespace quarn::container
