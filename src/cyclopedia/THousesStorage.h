#pragma once
// The houses of one game session: every house of the static data with its state as the server
// last reported it, the character's house counts and limits, and the rent adjustment.

#include "cyclopedia/THouseInformation.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace quarn::cyclopedia {

struct TCharacterHousesInfo {
    // Seconds since the epoch.
    uint32_t date = 0;
    uint8_t totalCount = 0;
    uint8_t houseCount = 0;
    uint8_t guildHallCount = 0;
};

struct THousesLimits {
    uint8_t maxTotal = 0;
    uint8_t maxHouses = 0;
    uint8_t maxGuildHalls = 0;
};

class THousesStorage : public QObject {
    Q_OBJECT

public:
    // Takes a snapshot of the static house table: the houses and towns stay as they are now.
    explicit THousesStorage(std::shared_ptr<::shared::IClockService> clockService);
    ~THousesStorage() override;

    virtual const std::vector<THouseInformation>& getHouses() const { return m_houses; }
    // Each town once, sorted case-sensitively.
    virtual const QStringList& getTowns() const { return m_towns; }
    virtual TCharacterHousesInfo getCharacterHousesInfo() const { return m_characterHousesInfo; }
    virtual THousesLimits getHousesLimits() const { return m_housesLimits; }
    // A factor: 1.0 is the unadjusted rent.
    virtual double getRentAdjustmentPercent() const { return m_rentAdjustmentPercent; }
    virtual void setCharacterHousesInfo(
        const uint32_t& date, const uint8_t& totalCount, const uint8_t& houseCount, const uint8_t& guildHallCount);
    virtual void setHousesLimits(const uint8_t& maxTotal, const uint8_t& maxHouses, const uint8_t& maxGuildHalls);
    virtual void setRentAdjustmentPercent(double factor);
    // The per-house setters announce nothing; the update around them announces them at once.
    virtual void beginHouseUpdate();
    // The per-house setters ignore (and log) a house that is not in the static data.
    virtual void setHouseRentable(THouseID houseId, bool rentable);
    virtual void setHouseUnoccupied(THouseID houseId);
    virtual void setHouseMarkerState(THouseID houseId, int markerState);
    virtual void setHouseAuctioned(const THouseID& houseId, const QString& highestBidderName, const bool& ownLimitSet,
        const THouseActionErrorCode& bidErrorCode, const uint32_t& auctionEnd, const int64_t& highestBid,
        const int64_t& ownBidLimit);
    virtual void setHouseRented(THouseID houseId, const QString& renterName, uint32_t paidUntil, bool isOwnHouse,
        THouseActionErrorCode moveOutErrorCode, THouseActionErrorCode transferErrorCode);
    // Both throw std::runtime_error, changing nothing, unless the house is rented.
    virtual void setHouseTransferPending(THouseID houseId, uint32_t transferDate, const QString& newOwnerName,
        bool hasNewOwnerAccepted, int64_t transferPrice, bool isHouseOfferedToMe,
        THouseActionErrorCode acceptTransferErrorCode, THouseActionErrorCode rejectTransferErrorCode,
        THouseActionErrorCode cancelTransferErrorCode);
    virtual void setHouseMoveOutPending(
        THouseID houseId, uint32_t moveOutDate, THouseActionErrorCode cancelMoveOutErrorCode);
    virtual void endHouseUpdate();
    // Every house shows "updating" until the server reports it again.
    virtual void resetHouseStates();
    // A house that is not in the static data reads as the shared unknown house.
    virtual const THouseInformation& getHouse(THouseID houseId) const;

signals:
    void houseInformationChanged();
    void characterHousesInfoChanged();
    void housesLimitsChanged();
    void rentAdjusmentPercentChanaged();

private:
    THouseInformation* findHouseToChange(THouseID houseId);

    std::shared_ptr<::shared::IClockService> m_clockService;
    std::vector<THouseInformation> m_houses;
    QStringList m_towns;
    TCharacterHousesInfo m_characterHousesInfo;
    THousesLimits m_housesLimits;
    double m_rentAdjustmentPercent = 1.0;
    bool m_updateMode = false;
};

} // namespace quarn::cyclopedia
