#pragma once
// The account's play session from the login web service: the key the game-server
// login sends, premium and account state, and the tournament the account is in.

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace quarn::authentication {

struct TPlaySessionData {
    QString sessionKey;
    bool isPremium = false;
    bool isReturner = false;
    bool showRewardNews = false;
    bool fpsTracking = false;
    bool optionTracking = false;
    // Seconds since the epoch.
    int32_t premiumUntil = 0;
    // 0 normal, 1 frozen, 2 suspended.
    int32_t status = 0;
    int32_t tournamentTicketPurchaseState = 0;
    // -1 when the reply carried no session.
    int32_t tournamentCyclePhase = -1;
};

} // namespace quarn::authentication

Q_DECLARE_METATYPE(quarn::authentication::TPlaySessionData)
