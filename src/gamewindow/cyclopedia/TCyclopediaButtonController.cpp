/*
 * Turns session signals into a remembered reason plus a running highlight timer, and a click into
 * the open-cyclopedia action for that reason. A newer report replaces the older one, so one reason
 * is held at a time. highlightFor and endHighlight change reason and timer together; a click, a
 * timeout or a change of session ends both.
 */
#include "gamewindow/cyclopedia/TCyclopediaButtonController.h"

#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "input/TGameActionOpenCyclopedia.h"

namespace quarn::gamewindow {

namespace {

constexpr int32_t itemsKind = 0;
constexpr int32_t bestiaryKind = 1;
constexpr int32_t mapKind = 4;

// The open-cyclopedia action of each reason.
struct TOpenActionOfReason : boost::static_visitor<std::shared_ptr<input::TGameActionOpenCyclopedia>> {
    // The visitor has to cover each alternative of the reason variant, so a new reason needs its
    // own overload here.
    result_type operator()(boost::blank) const { return std::make_shared<input::TGameActionOpenCyclopedia>(itemsKind); }
    result_type operator()(cyclopedia::TMonsterRaceID race) const
    {
        return std::make_shared<input::TGameActionOpenCyclopedia>(bestiaryKind, race);
    }
    result_type operator()(const TCyclopediaButtonController::TActiveRaid& raid) const
    {
        // The map needs no race, so zeros fill the arguments ahead of the coordinate. The scale
        // factor is left to its default, as an active raid carries none.
        return std::make_shared<input::TGameActionOpenCyclopedia>(mapKind, 0, 0, raid.coordinate);
    }
    result_type operator()(const TCyclopediaButtonController::TImminentRaid& raid) const
    {
        return std::make_shared<input::TGameActionOpenCyclopedia>(mapKind, 0, 0, raid.coordinate, raid.scaleFactor);
    }
};

} // namespace

TCyclopediaButtonController::TCyclopediaButtonController(int64_t highlightMilliseconds)
    : m_highlight(highlightMilliseconds)
{
    // Forwarding the timer's signal is what makes QML read the highlighted property again.
    connect(&m_highlight, &::shared::THighlightTimer::changed, this, &TCyclopediaButtonController::changed);
    connect(&m_highlight, &::shared::THighlightTimer::timeout, this,
        &TCyclopediaButtonController::onHighlightCyclopediaButtonEnds);
}

void TCyclopediaButtonController::onCyclopediaButtonClicked()
{
    // The action must be built before endHighlight blanks the reason; the other way round, each
    // click would open the items.
    emit publishGameAction(boost::apply_visitor(TOpenActionOfReason(), m_reason));
    endHighlight();
}

void TCyclopediaButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // A reason from the old session must not steer a click in the new one.
    endHighlight();
    m_sessionConnections.disconnectAll();
    m_session = std::move(pGameSession);
    if (!m_session)
        return;
    // Map storage and message handler are checked separately, so one can be absent and the other
    // still lights the button.
    if (const auto map = m_session->getCyclopediaMapStorage()) {
        m_sessionConnections.addConnection(connect(map.get(), &cyclopedia::TCyclopediaMapStorage::activeRaidAdded, this,
            &TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded));
        m_sessionConnections.addConnection(connect(map.get(), &cyclopedia::TCyclopediaMapStorage::imminentRaidAnnouncement,
            this, &TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged));
    }
    if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(handler.get(),
            &cyclopedia::TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster, this,
            &TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage));
}

void TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage(cyclopedia::TMonsterRaceID RaceId)
{
    highlightFor(RaceId);
}

void TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded(worldmap::TWorldMapCoordinate Coordinate)
{
    highlightFor(TActiveRaid { Coordinate });
}

void TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged(
    worldmap::TWorldMapCoordinate Coordinate, cyclopedia::TMapScaleFactor ScaleFactor)
{
    highlightFor(TImminentRaid { Coordinate, ScaleFactor });
}

void TCyclopediaButtonController::onHighlightCyclopediaButtonEnds()
{
    endHighlight();
}

void TCyclopediaButtonController::highlightFor(TCyclopediaButtonHighlightReason reason)
{
    // The reason is in place before the timer signals the change. If a raid follows a bestiary
    // report, the click opens the map.
    m_reason = std::move(reason);
    // Starting emits the timer's change, also when it was running already.
    m_highlight.start(false);
}

void TCyclopediaButtonController::endHighlight()
{
    m_highlight.stop(false);
    m_reason = boost::blank();
}

} // namespace quarn::gamewindow
