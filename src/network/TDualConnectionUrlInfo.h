#pragma once
// The two game-server addresses of a world with their reconnect bookkeeping:
// which one is primary, failed attempts, when the next attempt is due, and
// whether a connection to it is up.

#include "network/NetworkTypes.h"

#include <QUrl>
#include <cstdint>
#include <map>

namespace quarn::network {

struct TDualConnectionUrlState {
    bool m_Primary = false;
    // Monotonic milliseconds.
    int64_t m_NextAttemptTime = 0;
    uint32_t m_FailedAttempts = 0;
    bool m_Connected = false;
};

class TDualConnectionUrlInfo {
public:
    TDualConnectionUrlInfo(const QUrl& primaryUrl, const QUrl& secondaryUrl);
    virtual ~TDualConnectionUrlInfo();

    // An address not in the map is ignored by every operation (queries answer false or 0).
    virtual void resetBackoff(const QUrl& url, int64_t now);
    // The primary address is due now, the other one a millisecond later.
    virtual void resetAttemptTimes(int64_t now);
    // The first address in map order that is not connected and is due; empty when none is.
    virtual QUrl nextDueUrl(int64_t now) const;
    virtual EConnectionsUsed connectionsUsed() const;
    virtual uint32_t totalFailedAttempts() const;
    virtual bool isPrimary(const QUrl& url) const;
    virtual void setConnected(const QUrl& url);
    // Counts a failure and schedules the next attempt after 1, 2, 4, 8, then 16 s for every later one.
    virtual void setDisconnected(const QUrl& url, int64_t now, bool applyBackoff);

private:
    std::map<QUrl, TDualConnectionUrlState> m_Urls;
};

} // namespace quarn::network
