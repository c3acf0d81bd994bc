#pragma once
// One game-action bus (the game client's, or a game session's): producers publish into it, its
// consumers and every linked bus receive each action exactly once.

#include "game/TInternalGameActionRouter.h"

#include <QMetaObject>
#include <QObject>

#include <memory>

namespace quarn::game {

class TGameActionRouter : public QObject {
    Q_OBJECT

public:
    TGameActionRouter();

    // Only for connecting; never kept beyond the router's life.
    TInternalGameActionRouter* getInternalRouter() const { return m_pInternalGameActionRouter.get(); }

    // A producer's `publishGameAction` feeds this bus; the connection ends with either object.
    template <typename T> void connectPublisher(const std::shared_ptr<T>& publisher)
    {
        connectPublisher(publisher.get());
    }
    template <typename T> void connectPublisher(T* publisher)
    {
        QObject::connect(publisher, &T::publishGameAction, m_pInternalGameActionRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    }
    // A consumer's `handleGameAction` receives what this bus delivers, after the consumers connected before it.
    template <typename T> void connectHandler(const std::shared_ptr<T>& handler) { connectHandler(handler.get()); }
    template <typename T> void connectHandler(T* handler)
    {
        QObject::connect(m_pInternalGameActionRouter.get(), &TInternalGameActionRouter::publishGameActionInternal,
            handler, &T::handleGameAction);
    }

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    const std::shared_ptr<TInternalGameActionRouter> m_pInternalGameActionRouter;
};

// Links one way: what `from` passes on reaches `to`. Always a direct connection, because the
// journey's visited set travels by reference.
QMetaObject::Connection connectGameActionRouters(TInternalGameActionRouter* from, TInternalGameActionRouter* to);

} // namespace quarn::game
