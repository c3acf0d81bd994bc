#pragma once
// The delivery point of one game-action bus: hands each action to the bus's consumers and then
// to the linked buses, recording in the action's journey which buses have already had it.

#include "input/IGameAction.h"

#include <QObject>

#include <cstddef>
#include <memory>
#include <set>

namespace quarn::game {

class TInternalGameActionRouter : public QObject {
    Q_OBJECT

public:
    // Takes the next id of the process; ids start at 1 and are never reused.
    TInternalGameActionRouter();

    size_t getId() const { return m_id; }

signals:
    void publishGameActionInternal(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // The set is the journey's record of visited routers; it only survives direct calls.
    void publishGameActionBetweenRouters(
        std::shared_ptr<quarn::input::IGameAction> pGameAction, std::set<size_t>& IDsOfRouters);

public slots:
    // An action published on this bus starts a new journey here.
    void handleGameActionInternal(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleGameActionFromOtherRouter(
        std::shared_ptr<quarn::input::IGameAction> pGameAction, std::set<size_t>& IDsOfRouters);

private:
    // Plain counter: routers are made and used on the GUI thread only.
    static size_t s_nextId;
    const size_t m_id;
};

} // namespace quarn::game
