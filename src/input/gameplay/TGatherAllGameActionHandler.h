/*
 * The general slot ignores null, other codes and other classes, so it can be connected to a stream
 * of mixed actions. The typed slot skips those checks and needs a non-null action, and both rely
 * on a protocol handler being set.
 */
#pragma once
// Executes "gather all co-op loot" (code 304) through the session's gather-all request builder.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::input {

class TGameActionGatherAll;
class TGatherAllProtocolMessageHandler;

class TGatherAllGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TGatherAllGameActionHandler(std::shared_ptr<TGatherAllProtocolMessageHandler> protocolHandler);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> action);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> action);
    void handleGatherAllAction(std::shared_ptr<quarn::input::TGameActionGatherAll> action);

private:
    std::shared_ptr<TGatherAllProtocolMessageHandler> m_protocolHandler;
};

} // namespace quarn::input
