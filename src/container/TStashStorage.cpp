/*
 * Keeps the number of free depot stash slots and tells from that one value whether the stash is
 * limited at all.
 */
#include "container/TStashStorage.h"

namespace quarn::container {

namespace {
constexpr uint16_t unlimitedRemainingDepotStashSlots = 0xFFFF;
}

TStashStorage::TStashStorage() = default;

TStashStorage::~TStashStorage() = default;

void TStashStorage::setRemainingDepotStashSlots(const uint16_t& remainingSlots)
{
    // The count starts at 0, so a first report of 0 emits nothing.
    if (remainingSlots == m_remainingDepotStashSlots)
        return;
    m_remainingDepotStashSlots = remainingSlots;
    emit remainingDepotStashSlotsChanged();
}

uint16_t TStashStorage::getRemainingDepotStashSlots() const
{
    return m_remainingDepotStashSlots;
}

bool TStashStorage::hasUnlimitedSize() const
{
    return m_remainingDepotStashSlots == unlimitedRemainingDepotStashSlots;
}

} // namespace quarn::container
