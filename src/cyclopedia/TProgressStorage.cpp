/*
 * Keeps two experience trackers in step, one for the experience actually gained and one for the
 * base experience, and holds the analyser's display options. Time reaches the trackers through
 * update, gains through onExperienceGained, and both paths end in experienceDataChanged. The graph
 * is computed on request from the first tracker alone. The option setters emit
 * configurationChangedFromUserInput only when a value really changes, while loadSection writes the
 * fields directly and emits nothing.
 */
#include "cyclopedia/TProgressStorage.h"

#include "config/CharacterConfigurationKeys.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "shared/GraphScale.h"
#include "shared/JsonGetters.h"

#include <QVector2D>

#include <algorithm>

namespace quarn::cyclopedia {

TProgressStorage::TProgressStorage()
    : m_experienceTracker(std::make_shared<TExperienceChangeTracker>())
    , m_baseExperienceTracker(std::make_shared<TExperienceChangeTracker>())
{
}

TProgressStorage::~TProgressStorage() = default;

QString TProgressStorage::getSectionName() const
{
    return config::keys::xpAnalyserSection;
}

QJsonObject TProgressStorage::saveSection() const
{
    return { { config::keys::desiredExperienceGaugeVisible, m_gaugeVisible },
        { config::keys::experienceGaugeTargetValue, m_gaugeTarget },
        { config::keys::desiredXPGraphVisible, m_graphVisible }, { config::keys::showBaseXp, m_showBaseExperience } };
}

void TProgressStorage::loadSection(const QJsonObject& section)
{
    // A missing option falls back to the last argument: gauge and graph shown, base experience
    // off, target 100. The target is also limited to 0.1 to 999999999.9, so a loaded section
    // replaces the initial 0.0 with a positive target.
    m_gaugeVisible = ::shared::getJsonBool(section, config::keys::desiredExperienceGaugeVisible, true);
    m_gaugeTarget
        = ::shared::getJsonDoubleClamped(section, config::keys::experienceGaugeTargetValue, 0.1, 999999999.9, 100.0);
    m_graphVisible = ::shared::getJsonBool(section, config::keys::desiredXPGraphVisible, true);
    m_showBaseExperience = ::shared::getJsonBool(section, config::keys::showBaseXp, false);
}

void TProgressStorage::update(int64_t timeMs)
{
    // Both results are stored before they are tested. Calling the trackers inside the || would
    // skip the base tracker whenever the first one moved, and the two would drift apart in time.
    const bool experienceMoved = m_experienceTracker->update(timeMs);
    const bool baseExperienceMoved = m_baseExperienceTracker->update(timeMs);
    if (experienceMoved || baseExperienceMoved)
        emit experienceDataChanged();
}

void TProgressStorage::resetExperienceData()
{
    m_experienceTracker->resetExperience();
    m_baseExperienceTracker->resetExperience();
    emit experienceDataChanged();
    emit experienceDataReset();
}

bool TProgressStorage::isExperienceGaugeVisible() const
{
    return m_gaugeVisible;
}

void TProgressStorage::setExperienceGaugeVisible(bool visible)
{
    if (visible == m_gaugeVisible)
        return;
    m_gaugeVisible = visible;
    emit configurationChangedFromUserInput();
}

double TProgressStorage::getExperienceGaugeTarget() const
{
    return m_gaugeTarget;
}

void TProgressStorage::setExperienceGaugeTarget(double target)
{
    if (target == m_gaugeTarget)
        return;
    m_gaugeTarget = target;
    emit configurationChangedFromUserInput();
}

bool TProgressStorage::isExperienceGraphVisible() const
{
    return m_graphVisible;
}

void TProgressStorage::setExperienceGraphVisible(bool visible)
{
    if (visible == m_graphVisible)
        return;
    m_graphVisible = visible;
    emit configurationChangedFromUserInput();
}

void TProgressStorage::setShowBaseExperience(bool show)
{
    if (show == m_showBaseExperience)
        return;
    m_showBaseExperience = show;
    emit configurationChangedFromUserInput();
}

void TProgressStorage::updateExperienceGraphValues(QVariantList& points, double& maximum) const
{
    // An empty list leaves the maximum as it was; the caller's list decides how many minutes are
    // drawn.
    const int count = points.size();
    if (count == 0)
        return;
    const float firstX = points.front().value<QVector2D>().x();
    double largest = 0.0;
    for (int i = 0; i < count; ++i) {
        // Each point ends one minute before the next; the last ends with the newest complete second.
        const int end = TExperienceChangeTracker::slotCount - 60 * (count - i) + 59;
        // With 61 points the last one (i = 60) gets end = slotCount - 1 and the first slotCount -
        // 3601, one hour earlier. The factor 3600 turns the mean per second into a rate per hour,
        // and a negative mean is drawn as 0.
        const double perHour
            = std::max(0.0, static_cast<double>(m_experienceTracker->weightedMeanPerSecondBefore(end) * 3600));
        points[i] = QVector2D(firstX + static_cast<float>(i), static_cast<float>(perHour));
        largest = std::max(largest, perHour);
    }
    // The previous bound goes in together with the new peak, so the scale depends on both.
    maximum = shared::adjustGraphMaximum(maximum, largest);
}

void TProgressStorage::onExperienceGained(
    int64_t BaseExperiencePoints, int64_t ActualExperiencePoints, const ::shared::TMilliseconds& CurrentTimestamp)
{
    // The trackers must reach the timestamp before the gain is added, or it would be booked at the
    // earlier time.
    update(CurrentTimestamp.count());
    m_baseExperienceTracker->addExperience(BaseExperiencePoints);
    m_experienceTracker->addExperience(ActualExperiencePoints);
    emit experienceDataChanged();
}

} // namespace quarn::cyclopedia
