/*
 * Keeps one record per entry of the static house table and lets setters overwrite its changing
 * part. The constructor fills the records and the town list once; later a setter finds its record
 * through findHouseToChange and writes the new state with its matching block of data. A pending
 * transfer or move-out is laid over a rented record, so setHouseRented has to come first for that
 * house. A batch of changes opens with beginHouseUpdate and is announced by endHouseUpdate.
 */
#include "cyclopedia/THousesStorage.h"

#include "shared/IClockService.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>
#include <stdexcept>

namespace quarn::cyclopedia {

namespace {

// Built on the first call and then shared, so its address doubles as the "not found" mark that
// findHouseToChange compares against.
const THouseInformation& unknownHouse()
{
    static const THouseInformation house = [] {
        THouseInformation record;
        record.staticData = makeUnknownStaticHouseData(0);
        return record;
    }();
    return house;
}

constexpr int stateValue(EHouseState state)
{
    return static_cast<int>(state);
}

// Guards the two states that build on a rented record. A house already pending fails as well,
// because its state is no longer plain rented: asking for a move-out right after a transfer
// throws.
void requireRented(const THouseInformation& house, const char* failure)
{
    if (house.state != stateValue(EHouseState::HouseStateRented))
        throw std::runtime_error(failure);
}

} // namespace

THousesStorage::THousesStorage(std::shared_ptr<::shared::IClockService> clockService)
    : m_clockService(std::move(clockService))
{
    for (const TStaticHouseData& house : staticHouseTable()) {
        THouseInformation information;
        information.staticData = house;
        m_houses.push_back(information);
        if (!m_towns.contains(house.town))
            m_towns.append(house.town);
    }
    std::sort(m_towns.begin(), m_towns.end());
}

THousesStorage::~THousesStorage() = default;

void THousesStorage::setCharacterHousesInfo(
    const uint32_t& date, const uint8_t& totalCount, const uint8_t& houseCount, const uint8_t& guildHallCount)
{
    // Announced even when the counts equal the old ones, unlike the rent factor below.
    m_characterHousesInfo = { date, totalCount, houseCount, guildHallCount };
    emit characterHousesInfoChanged();
}

void THousesStorage::setHousesLimits(const uint8_t& maxTotal, const uint8_t& maxHouses, const uint8_t& maxGuildHalls)
{
    m_housesLimits = { maxTotal, maxHouses, maxGuildHalls };
    emit housesLimitsChanged();
}

void THousesStorage::setRentAdjustmentPercent(double factor)
{
    // An exact comparison is enough: it just drops a repeat of the same value, and the smallest
    // real change is still stored and announced.
    if (factor == m_rentAdjustmentPercent)
        return;
    m_rentAdjustmentPercent = factor;
    emit rentAdjusmentPercentChanaged();
}

void THousesStorage::beginHouseUpdate()
{
    // The flag does not nest: two begins followed by two ends give one signal, at the first end.
    m_updateMode = true;
}

void THousesStorage::endHouseUpdate()
{
    if (!m_updateMode)
        return;
    // Cleared before the signal, so a directly connected slot that begins a new batch does not
    // have its flag wiped afterwards.
    m_updateMode = false;
    emit houseInformationChanged();
}

void THousesStorage::setHouseRentable(THouseID houseId, bool rentable)
{
    if (THouseInformation* house = findHouseToChange(houseId))
        house->isRentable = rentable;
}

void THousesStorage::setHouseMarkerState(THouseID houseId, int markerState)
{
    if (THouseInformation* house = findHouseToChange(houseId))
        house->markerState = markerState;
}

void THousesStorage::setHouseUnoccupied(THouseID houseId)
{
    THouseInformation* house = findHouseToChange(houseId);
    if (!house)
        return;
    // This also puts the state back to that of a house not yet reported, so it has to run before
    // the new state is written.
    house->clearDynamicData();
    house->state = stateValue(EHouseState::HouseStateUnoccupied);
}

void THousesStorage::setHouseAuctioned(const THouseID& houseId, const QString& highestBidderName,
    const bool& ownLimitSet, const THouseActionErrorCode& bidErrorCode, const uint32_t& auctionEnd,
    const int64_t& highestBid, const int64_t& ownBidLimit)
{
    THouseInformation* house = findHouseToChange(houseId);
    if (!house)
        return;
    house->clearDynamicData();
    house->state = stateValue(EHouseState::HouseStateAuctioned);
    // The remaining time is fixed at this moment and does not count down by itself. Widening the
    // end to 64 bits before subtracting lets an auction that is over go negative instead of
    // wrapping: end 1000 and now 1010 give -10.
    const int64_t now = m_clockService->currentDateTime().toSecsSinceEpoch();
    house->auction = THouseAuctionInfo { highestBidderName, ownLimitSet, bidErrorCode, auctionEnd,
        int64_t { auctionEnd } - now, highestBid, ownBidLimit };
}

void THousesStorage::setHouseRented(THouseID houseId, const QString& renterName, uint32_t paidUntil, bool isOwnHouse,
    THouseActionErrorCode moveOutErrorCode, THouseActionErrorCode transferErrorCode)
{
    THouseInformation* house = findHouseToChange(houseId);
    if (!house)
        return;
    house->clearDynamicData();
    house->state = stateValue(EHouseState::HouseStateRented);
    house->rental = THouseRentalInfo { renterName, paidUntil, isOwnHouse, moveOutErrorCode, transferErrorCode };
}

void THousesStorage::setHouseTransferPending(THouseID houseId, uint32_t transferDate, const QString& newOwnerName,
    bool hasNewOwnerAccepted, int64_t transferPrice, bool isHouseOfferedToMe,
    THouseActionErrorCode acceptTransferErrorCode, THouseActionErrorCode rejectTransferErrorCode,
    THouseActionErrorCode cancelTransferErrorCode)
{
    THouseInformation* house = findHouseToChange(houseId);
    if (!house)
        return;
    // There is no clearDynamicData here, because the rental data has to stay readable beneath the
    // pending transfer. The check precedes the first write, so a throw leaves the record as it
    // was.
    requireRented(*house, "TransferPending state must extend rented state");
    house->state = stateValue(EHouseState::HouseStateTransferPending);
    house->transfer = THouseTransferInfo { transferDate, newOwnerName, hasNewOwnerAccepted, transferPrice,
        isHouseOfferedToMe, acceptTransferErrorCode, rejectTransferErrorCode, cancelTransferErrorCode };
}

void THousesStorage::setHouseMoveOutPending(
    THouseID houseId, uint32_t moveOutDate, THouseActionErrorCode cancelMoveOutErrorCode)
{
    THouseInformation* house = findHouseToChange(houseId);
    if (!house)
        return;
    requireRented(*house, "MoveOutPending state must extend rented state");
    house->state = stateValue(EHouseState::HouseStateMoveOutPending);
    house->moveOut = THouseMoveOutInfo { moveOutDate, cancelMoveOutErrorCode };
}

void THousesStorage::resetHouseStates()
{
    // Signals at once, whether or not a batch is open, and leaves the batch flag alone.
    for (THouseInformation& house : m_houses)
        house.clearDynamicData();
    emit houseInformationChanged();
}

const THouseInformation& THousesStorage::getHouse(THouseID houseId) const
{
    const auto found = std::find_if(m_houses.begin(), m_houses.end(),
        [houseId](const THouseInformation& house) { return house.staticData.houseId == houseId; });
    return found != m_houses.end() ? *found : unknownHouse();
}

// Reuses the const lookup and casts its result back, which is allowed because the records live in
// a non-const member. Null tells the setter to return without a change.
THouseInformation* THousesStorage::findHouseToChange(THouseID houseId)
{
    const THouseInformation& house = getHouse(houseId);
    if (&house != &unknownHouse())
        return const_cast<THouseInformation*>(&house);
    // The shared record of unknown houses must read the same for every id.
    qWarning().noquote() << QString("house %1 is not in the static data: its state is not kept").arg(houseId);
    return nullptr;
}

} // namespace quarn::cyclopedia
