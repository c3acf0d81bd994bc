/*
 * Adds each hit at once to the session sums, to the running second of a history and to a queue of
 * recent events. The five-minute figures and the source rankings are rebuilt from these only when
 * update finds a refresh due, so they lag behind the session sums until then. The graph is a
 * weighted average over the history and has its own, slower interval. Saving covers the four
 * display options, not the damage.
 */
#include "cyclopedia/TDamageInputStorage.h"

#include "config/CharacterConfigurationKeys.h"
#include "cyclopedia/AnalyserHistory.h"
#include "shared/JsonGetters.h"
#include "shared/MovingAverageWeights.h"

#include <algorithm>

namespace quarn::cyclopedia {

namespace {

constexpr int64_t recentWindowMs = 5 * 60 * 1000;

// The larger amount first; equal amounts by name.
bool isStronger(const TDamageSource& left, const TDamageSource& right)
{
    const auto leftAmount = static_cast<unsigned>(left.amount);
    const auto rightAmount = static_cast<unsigned>(right.amount);
    return leftAmount != rightAmount ? leftAmount > rightAmount : left.name < right.name;
}

void addToSource(TDamageSource& source, const TDamageInputEvent& event)
{
    addClamped(source.amount, event.amount);
    // operator[] starts a damage type not yet seen from this source at 0.
    addClamped(source.amountPerType[event.damageTypeIndex], event.amount);
}

} // namespace

TDamageInputStorage::TDamageInputStorage()
    : m_history(historyLength, 0)
{
}

TDamageInputStorage::~TDamageInputStorage() = default;

QString TDamageInputStorage::getSectionName() const
{
    return config::keys::damageInputAnalyserSection;
}

QJsonObject TDamageInputStorage::saveSection() const
{
    return { { config::keys::showSessionValues, m_showSessionValues },
        { config::keys::showDamageGraph, m_showDamageGraph }, { config::keys::showDamageTypes, m_showDamageTypes },
        { config::keys::showDamageSources, m_showDamageSources } };
}

// Writes the fields directly instead of through the setters, so loading does not emit
// configurationChangedFromUserInput. The fallback values match the member initialisers.
void TDamageInputStorage::loadSection(const QJsonObject& section)
{
    m_showSessionValues = ::shared::getJsonBool(section, config::keys::showSessionValues, false);
    m_showDamageGraph = ::shared::getJsonBool(section, config::keys::showDamageGraph, true);
    m_showDamageTypes = ::shared::getJsonBool(section, config::keys::showDamageTypes, true);
    m_showDamageSources = ::shared::getJsonBool(section, config::keys::showDamageSources, true);
}

// Emits nothing; listeners hear of the hit through the next updateData. Events should arrive in
// order of time, because updateData drops old ones from the front only.
void TDamageInputStorage::addDamageTaken(const TDamageInputEvent& event)
{
    addClamped(m_sessionTotal, event.amount);
    addClamped(m_history.back(), event.amount);
    // Compared after the addition, so hits within one second count together: 300 and then 200 make
    // 500.
    m_highestSecond = std::max(m_highestSecond, m_history.back());
    m_recentEvents.push_back(event);
    addClamped(m_sessionPerType[event.damageTypeIndex], event.amount);
    // Keeps the list sorted by name, which this binary search relies on. When the name is new, the
    // position found is also where it has to be inserted.
    auto source = std::lower_bound(m_sessionSources.begin(), m_sessionSources.end(), event.sourceName,
        [](const TDamageSource& entry, const QString& name) { return entry.name < name; });
    if (source == m_sessionSources.end() || source->name != event.sourceName)
        source = m_sessionSources.insert(source, TDamageSource { event.sourceName, 0, {} });
    addToSource(*source, event);
}

void TDamageInputStorage::update(int64_t timeMs)
{
    // Data goes first, as it moves the history on to timeMs before the graph reads it.
    if (timeMs > m_lastDataUpdate + analyserDataRefreshMs)
        updateData(timeMs);
    const int64_t graphInterval = m_showSessionValues ? 30000 : 4000;
    // 0 stands for "draw at the next call"; setShowSessionValues uses it to skip the wait.
    if (m_lastGraphUpdate == 0 || timeMs > m_lastGraphUpdate + graphInterval)
        updateGraph(timeMs);
}

void TDamageInputStorage::updateData(int64_t timeMs)
{
    // An event exactly five minutes old still counts: at 400000 ms the limit is 100000, so 99999
    // is dropped and 100000 stays.
    while (!m_recentEvents.empty() && m_recentEvents.front().timeMs < timeMs - recentWindowMs)
        m_recentEvents.pop_front();
    m_recentTotal = 0;
    m_topSources.clear();
    m_recentSources.clear();
    m_recentPerType.clear();

    // Up to five sources are copied as they are, ordered by name; only a longer list comes out
    // ordered by strength. The session list itself must keep its name order for addDamageTaken,
    // hence the sorted copy.
    if (m_sessionSources.size() <= strongestSourceCount) {
        m_topSources = m_sessionSources;
    } else {
        m_topSources.resize(strongestSourceCount);
        std::partial_sort_copy(
            m_sessionSources.begin(), m_sessionSources.end(), m_topSources.begin(), m_topSources.end(), isStronger);
    }

    for (const TDamageInputEvent& event : m_recentEvents) {
        addClamped(m_recentTotal, event.amount);
        auto source = std::find_if(m_recentSources.begin(), m_recentSources.end(),
            [&event](const TDamageSource& entry) { return entry.name == event.sourceName; });
        if (source == m_recentSources.end())
            source = m_recentSources.insert(m_recentSources.end(), TDamageSource { event.sourceName, 0, {} });
        addToSource(*source, event);
        auto type = std::find_if(m_recentPerType.begin(), m_recentPerType.end(),
            [&event](const std::pair<int, int>& entry) { return entry.first == event.damageTypeIndex; });
        if (type == m_recentPerType.end())
            type = m_recentPerType.insert(m_recentPerType.end(), { event.damageTypeIndex, 0 });
        addClamped(type->second, event.amount);
    }
    if (m_recentSources.size() > strongestSourceCount) {
        // Brings the five strongest to the front in no particular order, which is enough for the
        // cut that follows. Unlike the session list, this one is rebuilt at each refresh and may
        // be reordered in place.
        std::nth_element(m_recentSources.begin(), m_recentSources.begin() + (strongestSourceCount - 1),
            m_recentSources.end(), isStronger);
        m_recentSources.resize(strongestSourceCount);
    }

    // Needs the time of the previous refresh, so m_lastDataUpdate may only be set afterwards.
    advanceHistory(m_history, m_lastDataUpdate, timeMs);
    emit damageTakenDataChanged();
    m_lastDataUpdate = timeMs;
}

void TDamageInputStorage::updateGraph(int64_t timeMs)
{
    const std::vector<double>& weights
        = m_showSessionValues ? ::shared::movingAverageWeights900 : ::shared::movingAverageWeights15;
    const int step = m_showSessionValues ? 60 : 4;
    for (int i = 0; i < graphPointCount; ++i) {
        // The last point ends at the newest second and each earlier one a step sooner. With step
        // 60, point 0 ends at 4500 - 59 * 60 = 960 and its 900 weights start at slot 60. A larger
        // step or more points must keep end at or above the number of weights, or the unsigned
        // subtraction below wraps.
        const int end = historyLength - (graphPointCount - 1 - i) * step;
        const size_t first = static_cast<size_t>(end) - weights.size();
        double sum = 0.0;
        for (size_t k = 0; k < weights.size(); ++k)
            sum += weights[k] * m_history[first + k];
        m_graph[static_cast<size_t>(i)] = static_cast<unsigned>(sum);
    }
    emit damageTakenGraphChanged();
    m_lastGraphUpdate = timeMs;
}

void TDamageInputStorage::resetData()
{
    m_sessionTotal = 0;
    m_recentTotal = 0;
    m_highestSecond = 0;
    // Zeroed rather than cleared, because the other methods count on the full length.
    std::fill(m_history.begin(), m_history.end(), 0);
    m_graph = {};
    m_sessionPerType.clear();
    m_sessionSources.clear();
    m_recentEvents.clear();
    m_topSources.clear();
    m_recentSources.clear();
    m_recentPerType.clear();
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

void TDamageInputStorage::setOption(bool& option, bool value)
{
    if (option == value)
        return;
    option = value;
    emit configurationChangedFromUserInput();
}

// Does not go through setOption, since the switch also changes the step and the weights of the
// graph. The old points are dropped, and the zeroed time makes the next update draw new ones
// instead of waiting up to 30 seconds.
void TDamageInputStorage::setShowSessionValues(bool show)
{
    if (show == m_showSessionValues)
        return;
    m_showSessionValues = show;
    m_graph = {};
    m_lastGraphUpdate = 0;
    emit configurationChangedFromUserInput();
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

void TDamageInputStorage::setShowDamageGraph(bool show)
{
    setOption(m_showDamageGraph, show);
}

void TDamageInputStorage::setShowDamageTypes(bool show)
{
    setOption(m_showDamageTypes, show);
}

void TDamageInputStorage::setShowDamageSources(bool show)
{
    setOption(m_showDamageSources, show);
}

} // namespace quarn::cyclopedia
