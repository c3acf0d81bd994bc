#include "game/TPremiumTimeStorage.h"

#include "shared/IClockService.h"

#include <QDateTime>

namespace quarn::game {

constexpr uint32_t premiumSecondsPerDay = 86400;

TPremiumTimeStorage::TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> clock)
    : m_clock(std::move(clock))
{
}

TPremiumTimeStorage::~TPremiumTimeStorage() = default;

bool TPremiumTimeStorage::hasPremiumWithoutEndTime() const
{
    return m_premiumFlag && m_premiumUntil == 0;
}

bool TPremiumTimeStorage::hasPremium() const
{
    return m_premiumFlag || m_premiumUntil != 0;
}

bool TPremiumTimeStorage::hasNoPremium() const
{
    return getPremiumState() == 0;
}

int TPremiumTimeStorage::getRemainingPremiumDays() const
{
    if (m_premiumUntil <= m_lastUpdateTime)
        return 0;
    return static_cast<int>((m_premiumUntil - m_lastUpdateTime) / premiumSecondsPerDay);
}

int TPremiumTimeStorage::getPremiumState() const
{
    if (hasPremiumWithoutEndTime())
        return 2;
    return isPremium() ? 1 : 0;
}

void TPremiumTimeStorage::setPremiumData(bool premiumFlag, uint32_t premiumUntil)
{
    m_premiumFlag = premiumFlag;
    m_premiumUntil = premiumUntil;
    m_lastUpdateTime = static_cast<uint32_t>(m_clock->currentDateTime().toMSecsSinceEpoch() / 1000);
    emit premiumTimeChanged();
}

void TPremiumTimeStorage::clearPremiumData()
{
    m_premiumUntil = 0;
    m_lastUpdateTime = 0;
    m_premiumFlag = false;
    emit premiumTimeChanged();
}

} // namespace quarn::game
