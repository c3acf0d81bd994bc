/*
 * Offers three fixed totals to QML as read-only properties.
 */
#pragma once
// What a tournament character has won over all its tournaments, for QML.

#include <QObject>

#include <cstdint>

namespace quarn::gamewindow {

// CONSTANT fits because there is no setter and no signal; a binding reads each value without
// expecting a change.
class TTournamentRewardSummaryQml : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint tournamentcoins READ tournamentCoins CONSTANT)
    Q_PROPERTY(uint quarncoins READ quarnCoins CONSTANT)
    Q_PROPERTY(uint vouchers READ vouchers CONSTANT)

public:
    // `parent` has no default, so the creator has to decide on an owner.
    TTournamentRewardSummaryQml(uint32_t tournamentCoins, uint32_t quarnCoins, uint32_t vouchers, QObject* parent);

    uint tournamentCoins() const { return m_tournamentCoins; }
    uint quarnCoins() const { return m_quarnCoins; }
    uint vouchers() const { return m_vouchers; }

private:
    uint32_t m_tournamentCoins;
    uint32_t m_quarnCoins;
    uint32_t m_vouchers;
};

} // namespace quarn::gamewindow
