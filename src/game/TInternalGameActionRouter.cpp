#include "game/TInternalGameActionRouter.h"

#include <QCoreApplication>
#include <QThread>

namespace quarn::game {

namespace {

// The visited set travels by reference, so a journey must never leave the GUI thread: a queued
// hop would lose the set and let the action reach consumers twice.
void requireGuiThreadForGameActionJourney()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        qFatal("game actions must be routed on the GUI thread");
}

} // namespace

size_t TInternalGameActionRouter::s_nextId = 1;

TInternalGameActionRouter::TInternalGameActionRouter()
    : m_id(s_nextId++)
{
}

void TInternalGameActionRouter::handleGameActionInternal(std::shared_ptr<input::IGameAction> pGameAction)
{
    requireGuiThreadForGameActionJourney();
    emit publishGameActionInternal(pGameAction);
    std::set<size_t> visited { m_id };
    emit publishGameActionBetweenRouters(pGameAction, visited);
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(
    std::shared_ptr<input::IGameAction> pGameAction, std::set<size_t>& IDsOfRouters)
{
    requireGuiThreadForGameActionJourney();
    if (!IDsOfRouters.insert(m_id).second)
        return;
    emit publishGameActionInternal(pGameAction);
    emit publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

} // namespace quarn::game
