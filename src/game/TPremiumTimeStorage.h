#pragma once
// The account's premium state as the server last reported it, kept for the client's whole life
// and shared by every screen that shows or depends on premium.

#include "game/IPremiumStatusProvider.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::game {

class TPremiumTimeStorage : public QObject, public IPremiumStatusProvider {
    Q_OBJECT
    Q_INTERFACES(quarn::game::IPremiumStatusProvider)

public:
    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> clock);
    ~TPremiumTimeStorage() override;

    bool isPremium() const override { return m_premiumFlag; }
    // Premium that the server gave without an end time.
    virtual bool hasPremiumWithoutEndTime() const;
    virtual bool hasPremium() const;
    virtual bool hasNoPremium() const;
    // Whole days from the last update to the end time; 0 when the end lies before the update.
    virtual int getRemainingPremiumDays() const;
    // 2 premium without end time, 1 premium, 0 none.
    virtual int getPremiumState() const;
    // `premiumUntil` in seconds since the epoch; announced also when nothing changed.
    virtual void setPremiumData(bool premiumFlag, uint32_t premiumUntil);
    virtual void clearPremiumData();

signals:
    void premiumTimeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_clock;
    uint32_t m_premiumUntil = 0;
    bool m_premiumFlag = false;
    uint32_t m_lastUpdateTime = 0;
};

} // namespace quarn::game
