#pragma once
// Turns the market-browse game action of the object menus into a browse request. One per game session.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::input {
class TGameActionMarketBrowse;
}

namespace quarn::market {

class TMarketProtocolMessageHandler;

class TMarketGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TMarketGameActionHandler(std::shared_ptr<TMarketProtocolMessageHandler> pProtocolHandler);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleMarketBrowseGameAction(std::shared_ptr<quarn::input::TGameActionMarketBrowse> pGameActionMarketBrowse);

private:
    std::shared_ptr<TMarketProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace quarn::market
