/*
 * Books hits and heals into a per-second history and derives sums, rates and graphs from it.
 * Damage and healing have separate series, but advanceTo moves both together, so the last slot of
 * each stands for the same current second. Events go through add, while update repeats the
 * calculation between events so that the rates fall when nothing happens. Both paths share
 * recompute; the graphs are refreshed on their own, slower interval. Options and all-time highs
 * are saved with the character's section and outlive a session reset.
 */
#include "cyclopedia/TImpactStorage.h"

#include "config/CharacterConfigurationKeys.h"
#include "cyclopedia/AnalyserHistory.h"
#include "input/TGameActionTakeAutomaticScreenshot.h"
#include "shared/JsonGetters.h"
#include "shared/MovingAverageWeights.h"

#include <limits>

namespace quarn::cyclopedia {

namespace {

constexpr int32_t highestDamageScreenshot = 50;
constexpr int32_t highestHealingScreenshot = 51;

void addSums(TImpactSums& sums, const TImpactSums& second)
{
    addClamped(sums.total, second.total);
    for (int type = 0; type < impactDamageTypeCount; ++type)
        addClamped(sums.perType[type], second.perType[type]);
}

} // namespace

TImpactStorage::TImpactStorage()
{
    // Full length and zeroed from the start: recompute and computeGraph index back from the end
    // without a bounds check and would read outside a shorter vector.
    m_damage.history.resize(historyLength);
    m_healing.history.resize(historyLength);
}

TImpactStorage::~TImpactStorage() = default;

QString TImpactStorage::getSectionName() const
{
    return config::keys::impactAnalyserSection;
}

QJsonObject TImpactStorage::saveSection() const
{
    return { { config::keys::showSessionValues, m_showSessionValues },
        { config::keys::desiredDpsGaugeVisible, m_damageGaugeVisible },
        { config::keys::dpsGaugeTargetValue, m_damageGaugeTarget },
        { config::keys::desiredHpsGaugeVisible, m_healingGaugeVisible },
        { config::keys::hpsGaugeTargetValue, m_healingGaugeTarget },
        { config::keys::desiredDpsGraphVisible, m_damageGraphVisible },
        { config::keys::desiredHpsGraphVisible, m_healingGraphVisible },
        { config::keys::desiredDamageTypesVisible, m_damageTypesVisible },
        { config::keys::maxDamageImpact, m_highestDamage }, { config::keys::maxHealingImpact, m_highestHealing } };
}

void TImpactStorage::loadSection(const QJsonObject& section)
{
    using ::shared::getJsonBool;
    using ::shared::getJsonDoubleClamped;
    constexpr int largest = std::numeric_limits<int>::max();
    // The members are written directly rather than through setOption, so loading does not report
    // itself as a change made by the user.
    m_showSessionValues = getJsonBool(section, config::keys::showSessionValues, false);
    m_damageGaugeVisible = getJsonBool(section, config::keys::desiredDpsGaugeVisible, true);
    m_damageGaugeTarget = getJsonDoubleClamped(section, config::keys::dpsGaugeTargetValue, 0.1, 999999999.9, 100.0);
    m_healingGaugeVisible = getJsonBool(section, config::keys::desiredHpsGaugeVisible, true);
    m_healingGaugeTarget = getJsonDoubleClamped(section, config::keys::hpsGaugeTargetValue, 0.1, 999999999.9, 100.0);
    m_damageGraphVisible = getJsonBool(section, config::keys::desiredDpsGraphVisible, true);
    m_healingGraphVisible = getJsonBool(section, config::keys::desiredHpsGraphVisible, true);
    m_damageTypesVisible = getJsonBool(section, config::keys::desiredDamageTypesVisible, true);
    // With a fallback of 0, the first positive hit of a new character counts as a new high.
    m_highestDamage = ::shared::getJsonIntClamped(section, config::keys::maxDamageImpact, 0, largest, 0);
    m_highestHealing = ::shared::getJsonIntClamped(section, config::keys::maxHealingImpact, 0, largest, 0);
}

bool TImpactStorage::hasImpactData() const
{
    return m_hasData;
}

int64_t TImpactStorage::getSessionLength() const
{
    // At least one second, so the session rate does not divide by zero. On the first hit start and
    // last update are equal, and 500 damage reads as 500 per second.
    return std::max<int64_t>(1000, m_lastDataUpdate - m_sessionStart);
}

int64_t TImpactStorage::getRecentWindowLength() const
{
    // Grows with a young session: 4000 after four seconds, 15000 from the fifteenth second on.
    return std::min<int64_t>(15000, getSessionLength());
}

void TImpactStorage::advanceTo(int64_t timeMs)
{
    // Both histories move by the same interval, and m_lastDataUpdate changes last because its old
    // value is where that interval begins. Moving one series alone would lose the time for the
    // other.
    advanceHistory(m_damage.history, m_lastDataUpdate, timeMs);
    advanceHistory(m_healing.history, m_lastDataUpdate, timeMs);
    m_lastDataUpdate = timeMs;
}

// Sums the windows afresh on each call. Subtracting expired seconds would go wrong once a sum has
// stopped at the int limit.
void TImpactStorage::recompute(TSeries& series) const
{
    TImpactRecord& record = series.record;
    record.lastHour = {};
    record.last15Seconds = {};
    const auto& history = series.history;
    // Step 1 is the current, still filling second; the newest 15 slots go into both windows.
    for (int back = 1; back <= 3600; ++back) {
        const TImpactSums& second = history[history.size() - static_cast<size_t>(back)];
        addSums(record.lastHour, second);
        if (back <= 15)
            addSums(record.last15Seconds, second);
    }
    // Length is in milliseconds, hence the factor: a total of 6000 over 4000 ms gives 1500 per
    // second.
    record.sessionRate = static_cast<double>(static_cast<unsigned>(record.session.total)) / getSessionLength() * 1000;
    record.sessionRatePeak = std::max(record.sessionRatePeak, record.sessionRate);
    const std::vector<double>& weights = ::shared::movingAverageWeights15;
    const size_t first = history.size() - weights.size();
    // The first weight belongs to the oldest second of the window and the last weight to the
    // current one.
    double current = 0.0;
    for (size_t k = 0; k < weights.size(); ++k)
        current += weights[k] * history[first + k].total;
    record.currentRate = current;
    record.currentRatePeak = std::max(record.currentRatePeak, current);
}

void TImpactStorage::computeGraph(TSeries& series) const
{
    const std::vector<double>& weights
        = m_showSessionValues ? ::shared::movingAverageWeights900 : ::shared::movingAverageWeights15;
    // Seconds between neighbouring points: 60 points span 59 minutes at steps of 60, and 236
    // seconds at steps of 4.
    const int step = m_showSessionValues ? 60 : 4;
    for (int i = 0; i < graphPointCount; ++i) {
        // The end is exclusive. The last point ends at 4500, the current second; with steps of 60
        // the first ends at 4500 - 59 * 60 = 960, so a list of 900 weights starts at slot 60 and
        // still fits the history. A longer list or step must be checked against historyLength.
        const int end = historyLength - (graphPointCount - 1 - i) * step;
        const int first = end - static_cast<int>(weights.size());
        double sum = 0.0;
        for (size_t k = 0; k < weights.size(); ++k)
            sum += weights[k] * series.history[static_cast<size_t>(first) + k].total;
        series.graph[static_cast<size_t>(i)] = sum;
    }
}

void TImpactStorage::add(TSeries& series, int amount, int typeIndex, int64_t nowMs)
{
    // Has to come before the booking, so that history.back() is the slot for nowMs.
    advanceTo(nowMs);
    // An index no type has still counts in the totals.
    const bool knownType = typeIndex >= 0 && typeIndex < impactDamageTypeCount;
    for (TImpactSums* sums : { &series.history.back(), &series.record.session }) {
        addClamped(sums->total, amount);
        if (knownType)
            addClamped(sums->perType[static_cast<size_t>(typeIndex)], amount);
    }
    // Set before recompute, which divides by the session length: with a start still at 0 the
    // length would be the whole timestamp and the rate close to zero.
    if (m_sessionStart == 0)
        m_sessionStart = nowMs;
    recompute(series);
    m_hasData = true;
    emit sessionLengthChanged();
}

void TImpactStorage::addDamage(int amount, int damageTypeIndex, int64_t nowMs)
{
    add(m_damage, amount, damageTypeIndex, nowMs);
    emit damageDataChanged();
    // Compares the single hit, not a sum; a hit equal to the high is not a new one.
    if (amount <= m_highestDamage)
        return;
    m_highestDamage = amount;
    emit allTimeMaxChanged();
    // The highest values belong to the character's section: without this they would be lost at the next start.
    emit configurationChangedFromUserInput();
    emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(highestDamageScreenshot));
}

void TImpactStorage::addHealing(int amount, int64_t nowMs)
{
    add(m_healing, amount, impactHealingTypeIndex, nowMs);
    emit healingDataChanged();
    if (amount <= m_highestHealing)
        return;
    m_highestHealing = amount;
    emit allTimeMaxChanged();
    emit configurationChangedFromUserInput();
    emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(highestHealingScreenshot));
}

void TImpactStorage::onTriggerUpdateImpactData(const int64_t& CurrentTimestamp)
{
    // Both series are recomputed even without new hits, because passing time alone moves seconds
    // out of their windows. Listeners hear of it through sessionLengthChanged; the damage and
    // healing signals are not sent from here.
    advanceTo(CurrentTimestamp);
    recompute(m_damage);
    recompute(m_healing);
    emit sessionLengthChanged();
}

void TImpactStorage::onTriggerUpdateImpactGraphsValues(const int64_t& CurrentTimestamp)
{
    advanceTo(CurrentTimestamp);
    computeGraph(m_damage);
    computeGraph(m_healing);
    // Kept apart from m_lastDataUpdate, which advanceTo has just moved, so that data and graphs
    // keep their own intervals.
    m_lastGraphUpdate = CurrentTimestamp;
    emit sessionLengthChanged();
    emit graphValuesChanged();
}

void TImpactStorage::update(int64_t timeMs)
{
    if (m_hasData && (m_lastDataUpdate == 0 || timeMs > m_lastDataUpdate + analyserDataRefreshMs))
        onTriggerUpdateImpactData(timeMs);
    const int64_t graphInterval = m_showSessionValues ? 30000 : 4000;
    // Zero means the graphs are due at once, as after a reset or a change of mode. Otherwise the
    // interval must be exceeded: last drawn at 10000 with 4000 between, 14000 still waits.
    if (m_lastGraphUpdate != 0 && timeMs <= m_lastGraphUpdate + graphInterval)
        return;
    if (m_hasData)
        onTriggerUpdateImpactGraphsValues(timeMs);
}

void TImpactStorage::resetImpactData()
{
    m_damage.record = {};
    m_healing.record = {};
    m_damage.graph = {};
    m_healing.graph = {};
    // Zero stands for "not yet" in these times, so the next hit opens a new session and the graphs
    // are drawn without waiting.
    m_sessionStart = 0;
    m_lastDataUpdate = 0;
    m_lastGraphUpdate = 0;
    m_hasData = false;
    emit damageDataChanged();
    emit healingDataChanged();
    emit sessionLengthChanged();
    emit graphValuesChanged();
}

void TImpactStorage::resetHighestImpacts()
{
    m_highestDamage = 0;
    m_highestHealing = 0;
    emit allTimeMaxChanged();
}

// Reports real changes only, so setting an option to the value it has does not ask for a save.
template <class T> void TImpactStorage::setOption(T& option, T value)
{
    if (option == value)
        return;
    option = value;
    emit configurationChangedFromUserInput();
}

void TImpactStorage::setShowSessionValues(bool show)
{
    // Repeats the test in setOption because the steps below must be skipped too; an unchanged
    // value would otherwise blank the graphs.
    if (show == m_showSessionValues)
        return;
    setOption(m_showSessionValues, show);
    // The old points have the spacing and weights of the other mode, so they are emptied, and the
    // zero time below makes the next update with data draw new ones.
    m_damage.graph = {};
    m_healing.graph = {};
    m_lastGraphUpdate = 0;
    emit damageDataChanged();
    emit graphValuesChanged();
}

void TImpactStorage::setDamageGaugeVisible(bool visible)
{
    setOption(m_damageGaugeVisible, visible);
}

void TImpactStorage::setDamageGaugeTarget(double target)
{
    setOption(m_damageGaugeTarget, target);
}

void TImpactStorage::setHealingGaugeVisible(bool visible)
{
    setOption(m_healingGaugeVisible, visible);
}

void TImpactStorage::setHealingGaugeTarget(double target)
{
    setOption(m_healingGaugeTarget, target);
}

void TImpactStorage::setDamageGraphVisible(bool visible)
{
    setOption(m_damageGraphVisible, visible);
}

void TImpactStorage::setHealingGraphVisible(bool visible)
{
    setOption(m_healingGraphVisible, visible);
}

void TImpactStorage::setDamageTypesVisible(bool visible)
{
    setOption(m_damageTypesVisible, visible);
}

} // namespace quarn::cyclopedia
