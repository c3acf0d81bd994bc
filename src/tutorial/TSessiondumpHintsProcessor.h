#pragma once
// Applies the tutorial's hints while its replay runs: stops the replay at the next hint, puts
// the due hints' game actions on the session's bus in time order, and lets the replay go on
// once the player has done what a waiting hint asks.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::sessiondump {
class TSessiondumpPlayer;
}

namespace quarn::tutorial {

class TSessiondumpHintBase;
class TSessiondumpHints;

class TSessiondumpHintsProcessor : public QObject {
    Q_OBJECT
public:
    explicit TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> Hints);

    // The current hint becomes the first one that is not done.
    void updateCurrentHint();
    // Null once every hint is done.
    const std::shared_ptr<TSessiondumpHintBase>& getCurrentHint() const { return m_currentHint; }

    // One update of the tutorial replay, which the tutorial session runs once per frame: the
    // player stops by itself at the current hint; every hint due by the player's progress
    // publishes its actions, in time order, until one waits for the player; without a waiting
    // hint (and without a hold on the playback) the replay resumes; then one playback step runs.
    void update(sessiondump::TSessiondumpPlayer& Player);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    // Every action on the session's bus: a skip leaves the hints before its time behind; any
    // other action may fulfil the current hint when that waits for the player.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    // Publishes the due hints, one after the other, while each is done at once.
    void publishDueHints(int64_t Now);

    std::shared_ptr<TSessiondumpHints> m_hints;
    std::shared_ptr<TSessiondumpHintBase> m_currentHint;
};

} // namespace quarn::tutorial
