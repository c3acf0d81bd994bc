/*
 * Derives a session clock from the frame times given to update and counts kills beside it. The
 * base-experience option is the one value saved with the character; start, tick and kills last as
 * long as the object.
 */
#include "cyclopedia/THuntingSessionStorage.h"

#include "config/CharacterConfigurationKeys.h"
#include "cyclopedia/TProgressStorage.h"
#include "shared/JsonGetters.h"

namespace quarn::cyclopedia {

THuntingSessionStorage::THuntingSessionStorage(std::shared_ptr<TProgressStorage> progressStorage)
    : m_progressStorage(std::move(progressStorage))
{
}

THuntingSessionStorage::~THuntingSessionStorage() = default;

QString THuntingSessionStorage::getSectionName() const
{
    return config::keys::huntingSessionAnalyserSection;
}

QJsonObject THuntingSessionStorage::saveSection() const
{
    return { { config::keys::showBaseXp, m_showBaseExperience } };
}

void THuntingSessionStorage::loadSection(const QJsonObject& section)
{
    m_showBaseExperience = ::shared::getJsonBool(section, config::keys::showBaseXp, false);
}

void THuntingSessionStorage::update(int64_t timeMs)
{
    if (m_sessionStart == 0)
        m_sessionStart = timeMs;
    // A frame exactly on the due tick still waits: after a frame at 5000 the tick is 6000, a frame
    // at 6000 returns, and one at 6016 signals and sets 7016.
    if (timeMs <= m_nextTick)
        return;
    m_nextTick = timeMs + 1000;
    emit sessionLengthChanged();
    emit experienceChanged();
}

void THuntingSessionStorage::addKilledMonster(const QString& name)
{
    ++m_killedMonsters[name];
    emit killedMonstersChanged();
}

void THuntingSessionStorage::resetSession()
{
    // Start then equals end, so the length reads zero. Before any frame both are 0, and the next
    // update starts the session.
    m_sessionStart = m_nextTick;
    if (m_progressStorage)
        m_progressStorage->resetExperienceData();
    m_killedMonsters.clear();
    emit experienceChanged();
    emit sessionLengthChanged();
    emit killedMonstersChanged();
}

void THuntingSessionStorage::setShowBaseExperience(bool show)
{
    if (show == m_showBaseExperience)
        return;
    m_showBaseExperience = show;
    emit configurationChangedFromUserInput();
}

} // namespace quarn::cyclopedia
