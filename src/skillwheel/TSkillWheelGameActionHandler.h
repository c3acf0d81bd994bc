#pragma once
// Answers the requests for a skill wheel (the player's own, which needs level 51 and a promotion, or another
// player's) and the saving of a distribution. One per game session.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::creatures {
class TCreature;
}
namespace quarn::game {
class TPlayerData;
}

namespace quarn::skillwheel {

class TSkillWheelProtocolMessageHandler;

class TSkillWheelGameActionHandler : public QObject {
    Q_OBJECT

public:
    TSkillWheelGameActionHandler(std::shared_ptr<TSkillWheelProtocolMessageHandler> pProtocolHandler,
        std::shared_ptr<game::TPlayerData> pPlayerData, std::weak_ptr<creatures::TCreature> pPlayer);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleCreatureGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleSaveSkillWheelGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleRequestOnwSkillWheelGameAction();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<quarn::creatures::TCreature> pPlayer);

private:
    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    int32_t m_playerCreatureId = 0;
};

} // namespace quarn::skillwheel
