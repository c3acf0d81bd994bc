/*
 * A fixed snapshot for QML: four values go in through the constructor and come out through
 * constant properties, with no setter or change signal, so a changed lock state needs a new
 * object.
 */
#pragma once
// One resting-area bonus as the reward wall shows it: the streak it needs and what still locks it.

#include <QObject>

#include <cstdint>

namespace quarn::dailyreward {

class TQmlRestingAreaBonus : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool needsPremium READ needsPremium CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(uint neededRewardStreakLength READ neededRewardStreakLength CONSTANT)
    Q_PROPERTY(bool isLockedByRewardStreakLength READ isLockedByRewardStreakLength CONSTANT)

public:
    // The arguments form two pairs: a requirement and whether it still locks the bonus. The lock
    // flags are taken as given and not worked out from the needed length, so the caller has to
    // decide them.
    TQmlRestingAreaBonus(
        bool needsPremium, bool isLockedByPremium, uint16_t neededRewardStreakLength, bool isLockedByRewardStreakLength)
        : m_needsPremium(needsPremium)
        , m_isLockedByPremium(isLockedByPremium)
        , m_neededRewardStreakLength(neededRewardStreakLength)
        , m_isLockedByRewardStreakLength(isLockedByRewardStreakLength)
    {
    }

    bool needsPremium() const { return m_needsPremium; }
    bool isLockedByPremium() const { return m_isLockedByPremium; }
    uint neededRewardStreakLength() const { return m_neededRewardStreakLength; }
    bool isLockedByRewardStreakLength() const { return m_isLockedByRewardStreakLength; }

private:
    bool m_needsPremium;
    bool m_isLockedByPremium;
    uint16_t m_neededRewardStreakLength;
    bool m_isLockedByRewardStreakLength;
};

} // namespace quarn::dailyreward
