/*
 * Keeps a due time, a failure count and a connected flag for each address in a map sorted by QUrl.
 * A caller asks nextDueUrl for an address, reports the outcome through setConnected or
 * setDisconnected, and calls resetBackoff to forget earlier failures. The caller passes the time
 * in, so all calls must use the same clock.
 */
#include "network/TDualConnectionUrlInfo.h"

#include <algorithm>

namespace quarn::network {

namespace {
constexpr uint32_t LongestBackoffExponent = 4;
constexpr int64_t BackoffUnitMs = 1000;
} // namespace

TDualConnectionUrlInfo::TDualConnectionUrlInfo(const QUrl& primaryUrl, const QUrl& secondaryUrl)
{
    m_Urls[primaryUrl].m_Primary = true;
    // emplace leaves an existing entry alone, so two equal addresses give a single entry that
    // stays primary.
    m_Urls.emplace(secondaryUrl, TDualConnectionUrlState {});
}

TDualConnectionUrlInfo::~TDualConnectionUrlInfo() = default;

void TDualConnectionUrlInfo::resetBackoff(const QUrl& url, int64_t now)
{
    const auto it = m_Urls.find(url);
    if (it == m_Urls.end())
        return;
    it->second.m_FailedAttempts = 0;
    it->second.m_NextAttemptTime = now;
}

void TDualConnectionUrlInfo::resetAttemptTimes(int64_t now)
{
    // The extra millisecond puts the primary first whatever the map order: at now only it is due,
    // from now + 1 on both are and map order decides.
    for (auto& [url, state] : m_Urls)
        state.m_NextAttemptTime = state.m_Primary ? now : now + 1;
}

QUrl TDualConnectionUrlInfo::nextDueUrl(int64_t now) const
{
    for (const auto& [url, state] : m_Urls)
        if (!state.m_Connected && state.m_NextAttemptTime <= now)
            return url;
    return QUrl();
}

EConnectionsUsed TDualConnectionUrlInfo::connectionsUsed() const
{
    // The sum is a valid result only while None is 0 and Primary plus Secondary equals Both.
    int32_t used = 0;
    for (const auto& [url, state] : m_Urls)
        if (state.m_Connected)
            used += static_cast<int32_t>(state.m_Primary ? EConnectionsUsed::Primary : EConnectionsUsed::Secondary);
    return static_cast<EConnectionsUsed>(used);
}

uint32_t TDualConnectionUrlInfo::totalFailedAttempts() const
{
    uint32_t total = 0;
    for (const auto& [url, state] : m_Urls)
        total += state.m_FailedAttempts;
    return total;
}

bool TDualConnectionUrlInfo::isPrimary(const QUrl& url) const
{
    const auto it = m_Urls.find(url);
    return it != m_Urls.end() && it->second.m_Primary;
}

void TDualConnectionUrlInfo::setConnected(const QUrl& url)
{
    const auto it = m_Urls.find(url);
    if (it != m_Urls.end())
        it->second.m_Connected = true;
}

void TDualConnectionUrlInfo::setDisconnected(const QUrl& url, int64_t now, bool applyBackoff)
{
    const auto it = m_Urls.find(url);
    if (it == m_Urls.end())
        return;
    TDualConnectionUrlState& state = it->second;
    // The count before the increment is the exponent: the first failure waits 1000 << 0 = 1000 ms,
    // the sixth min(5, 4) = 4, so 1000 << 4 = 16000 ms. Without back-off the failure still counts,
    // but the address is due at once.
    const uint32_t failures = state.m_FailedAttempts++;
    const int64_t delay = applyBackoff ? BackoffUnitMs << std::min(failures, LongestBackoffExponent) : 0;
    state.m_NextAttemptTime = now + delay;
    state.m_Connected = false;
}

} // namespace quarn::network
