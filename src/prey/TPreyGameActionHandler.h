#pragma once
// Turns the prey game actions (204 to 209) into prey requests of the protocol handler. One per game session.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::input {
class TGameActionChangeAutoPreyExtendType;
class TGameActionPreySystem;
class TGameActionSelectPreyMonsterFromBestiary;
class TGameActionSelectPreyMonsterFromList;
} // namespace quarn::input

namespace quarn::prey {

class TPreyProtocolMessageHandler;

class TPreyGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pProtocolHandler);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleRequestListRerollGameAction(std::shared_ptr<quarn::input::TGameActionPreySystem> pGameAction);
    // An index beyond 8 bits names no monster of the list: nothing is sent.
    void handleSelectMonsterFromListGameAction(
        std::shared_ptr<quarn::input::TGameActionSelectPreyMonsterFromList> pGameAction);
    void handleRequestBonusRerollGameAction(std::shared_ptr<quarn::input::TGameActionPreySystem> pGameAction);
    void handleRequestFreezeAndShowBestiaryMonstersGameAction(
        std::shared_ptr<quarn::input::TGameActionPreySystem> pGameAction);
    void handleSelectPreyMonsterFromBestiaryGameAction(
        std::shared_ptr<quarn::input::TGameActionSelectPreyMonsterFromBestiary> pGameAction);
    void handleRequestChangeAutoPreyExtendTypeGameAction(
        std::shared_ptr<quarn::input::TGameActionChangeAutoPreyExtendType> pGameAction);

private:
    std::shared_ptr<TPreyProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace quarn::prey
