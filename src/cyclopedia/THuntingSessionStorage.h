#pragma once
// The hunting session of one game session: its start, a once-per-second tick for the length and experience
// texts, the monsters killed by name and the analyser's base-experience option. It holds the session's progress
// storage and resets it with the session.

#include "config/ICharacterConfigurationBase.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace quarn::cyclopedia {

class TProgressStorage;

class THuntingSessionStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    explicit THuntingSessionStorage(std::shared_ptr<TProgressStorage> progressStorage);
    ~THuntingSessionStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    void loadSection(const QJsonObject& section) override;

    // The first frame starts the session; the length and experience signals come on the first frame after each
    // due tick (ms).
    virtual void update(int64_t timeMs);

    void addKilledMonster(const QString& name);
    // Starts the session anew at the next due tick and clears the experience and the kills.
    void resetSession();
    void setShowBaseExperience(bool show);

    int64_t getSessionStart() const { return m_sessionStart; }
    // The due tick: one second past the last frame that passed the one before; the length is end - start.
    int64_t getSessionEnd() const { return m_nextTick; }
    const std::map<QString, int>& getKilledMonsters() const { return m_killedMonsters; }
    bool getShowBaseExperience() const { return m_showBaseExperience; }
    std::shared_ptr<TProgressStorage> getProgressStorage() const { return m_progressStorage; }

signals:
    void sessionLengthChanged();
    void experienceChanged();
    void killedMonstersChanged();

private:
    std::shared_ptr<TProgressStorage> m_progressStorage;
    int64_t m_sessionStart = 0;
    int64_t m_nextTick = 0;
    std::map<QString, int> m_killedMonsters;
    bool m_showBaseExperience = false;
};

} // namespace quarn::cyclopedia
