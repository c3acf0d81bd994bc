#pragma once
// Passes movement intents from the game-action bus to the movement intent handler, announcing every walk first,
// and ends an automatic walk when the player uses something on the map, attacks, follows, trades or stops.

#include "input/IGameAction.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseWith.h"
#include "input/gameplay/TPlayerMovementIntentHandler.h"

#include <QObject>

#include <memory>

namespace quarn::input {

class TPlayerMovementGameActionHandler : public QObject {
    Q_OBJECT
public:
    explicit TPlayerMovementGameActionHandler(std::shared_ptr<TPlayerMovementIntentHandler> intentHandler);

    // Only a use on the world map stops the walk.
    virtual void onUse(const std::shared_ptr<TGameActionUse>& action);
    // Only once the target is chosen, and when source or target lies on the world map.
    virtual void onUseWith(const std::shared_ptr<TGameActionUseWith>& action);
    virtual void stopAutoWalk();

public slots:
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void sendCancel();

private:
    std::shared_ptr<TPlayerMovementIntentHandler> m_intentHandler;
};

} // namespace quarn::input
