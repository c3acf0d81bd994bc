/*
 * Feeds the leaderboard page in QML from the session's leaderboard storage and turns clicks into
 * page requests. A request goes out through the protocol handler and startLoading stops both
 * timers; the answer arrives as a storage signal, and onLeaderboardUpdated swaps in a new row
 * model, restarts the timers and ends the loading state. The selected world, the page numbers and
 * the world list are read from the storage on each call instead of being kept here. Without a
 * session storage() and handler() give null, and the getters fall back to fixed defaults.
 */
#include "gamewindow/tournament/TTournamentLeaderboardPageController.h"

#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "protobuf/client_tournament.pb.h"
#include "tournament/TTournamentLeaderboardData.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quarn::gamewindow {

// The dialog must not be null, as the body uses it at once. The model starts empty rather than
// null, so QML has an object to bind to before the first answer.
TTournamentLeaderboardPageController::TTournamentLeaderboardPageController(
    std::unique_ptr<TMessageDialogController> noSearchResultDialog, QObject* parent)
    : IDialogTabPage(parent)
    , m_noSearchResultDialog(std::move(noSearchResultDialog))
    , m_data(std::make_unique<tournament::TTournamentLeaderboardData>(
          std::vector<tournament::TTournamentLeaderboardEntry>()))
{
    m_noSearchResultDialog->closeOnButtonClick = true;
    // Single shot: after a refresh request the next one is timed only when an answer has restarted
    // the timer, so requests don't pile up behind a slow server.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(minimumRefreshIntervalMs);
    m_countdownTimer.setInterval(countdownIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TTournamentLeaderboardPageController::onRefreshTimeout);
    connect(&m_countdownTimer, &QTimer::timeout, this, &TTournamentLeaderboardPageController::updateRemainingSeconds);
}

TTournamentLeaderboardPageController::~TTournamentLeaderboardPageController() = default;

std::shared_ptr<tournament::TTournamentLeaderboardStorage> TTournamentLeaderboardPageController::storage() const
{
    return m_session ? m_session->getTournamentLeaderboardStorage() : nullptr;
}

std::shared_ptr<tournament::TTournamentProtocolMessageHandler> TTournamentLeaderboardPageController::handler() const
{
    return m_session ? m_session->getTournamentProtocolMessageHandler() : nullptr;
}

void TTournamentLeaderboardPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The old session's signals are cut before the pointer changes, so a late update of the old
    // storage can't reach this page.
    m_connections.disconnectAll();
    m_noSearchResultDialog->close();
    m_session = std::move(session);
    if (const auto leaderboard = storage()) {
        m_connections.addConnection(
            connect(leaderboard.get(), &tournament::TTournamentLeaderboardStorage::tournamentLeaderboardUpdated, this,
                &TTournamentLeaderboardPageController::onLeaderboardUpdated));
        m_connections.addConnection(
            connect(leaderboard.get(), &tournament::TTournamentLeaderboardStorage::tournamentLeaderboardError, this,
                &TTournamentLeaderboardPageController::onLeaderboardError));
    }
    if (m_session)
        m_connections.addConnection(connect(m_session.get(), &game::IGameSession::worldTournamentTypeSet, this,
            &TTournamentLeaderboardPageController::onWorldTournamentTypeSet));
    setShowLoadingComponent();
}

void TTournamentLeaderboardPageController::showDialogTab()
{
    if (const auto requests = handler())
        requests->requestTournamentLeaderboard();
    setShowLoadingComponent();
    // Undoes an earlier "no worlds" answer or the hiding of the tab; nothing else sets the flag
    // back to true.
    setDataAvailable(true);
}

void TTournamentLeaderboardPageController::hideDialogTab()
{
    // A hidden tab asks for nothing: with the timer stopped, no refresh goes out until the tab is
    // shown again and an answer has arrived.
    m_refreshTimer.stop();
    m_countdownTimer.stop();
    setShowLoadingComponent();
    setDataAvailable(false);
    m_remainingSeconds = 0;
    if (const auto leaderboard = storage())
        leaderboard->clear();
    m_noSearchResultDialog->close();
}

QStringList TTournamentLeaderboardPageController::availableWorlds() const
{
    // The texts keep the order of getWorlds(), because onSelectedWorldChanged uses the index QML
    // sends back as a position in that same list.
    QStringList worlds;
    if (const auto leaderboard = storage())
        for (const tournament::TTournamentLeaderboardWorldInfo& world : leaderboard->getWorlds())
            worlds << qtTrId("tournament_leaderboard_world_info").arg(world.worldName, world.worldDetail);
    return worlds;
}

QObject* TTournamentLeaderboardPageController::tournamentLeaderboardData() const
{
    // The controller keeps ownership. Every update replaces the object, so the pointer has to be
    // read again after dataChanged.
    return m_data.get();
}

QString TTournamentLeaderboardPageController::selectedWorld() const
{
    const auto leaderboard = storage();
    return leaderboard ? leaderboard->getSelectedWorld() : QString();
}

int TTournamentLeaderboardPageController::selectedPage() const
{
    const auto leaderboard = storage();
    return leaderboard ? leaderboard->getSelectedPage() : 0;
}

int TTournamentLeaderboardPageController::totalPages() const
{
    const auto leaderboard = storage();
    return leaderboard ? leaderboard->getTotalPages() : 0;
}

int TTournamentLeaderboardPageController::indexOfSelectedWorld() const
{
    const auto leaderboard = storage();
    if (!leaderboard)
        return 0;
    const auto& worlds = leaderboard->getWorlds();
    const auto found = std::find_if(worlds.begin(), worlds.end(),
        [selected = leaderboard->getSelectedWorld()](
            const tournament::TTournamentLeaderboardWorldInfo& world) { return world.worldName == selected; });
    // The position in the world list, so the third world gives 2. A selected world that isn't
    // listed gives 0, the same as the first one.
    return found == worlds.end() ? 0 : static_cast<int>(found - worlds.begin());
}

int TTournamentLeaderboardPageController::selectedIndex() const
{
    const auto leaderboard = storage();
    return leaderboard ? leaderboard->getSelectedIndex() : -1;
}

void TTournamentLeaderboardPageController::onSelectedWorldChanged(int index)
{
    const auto requests = handler();
    if (!requests)
        return;
    const auto& worlds = storage()->getWorlds();
    if (index < 0 || static_cast<size_t>(index) >= worlds.size())
        return;
    // Pages count from 1, and a newly chosen world opens on its first page, whatever page was
    // shown before.
    requests->requestTournamentLeaderboardPage(worlds[static_cast<size_t>(index)].worldName, 1);
    startLoading();
}

void TTournamentLeaderboardPageController::onClickedFirstPage()
{
    if (const auto requests = handler()) {
        requests->requestTournamentLeaderboardPage(selectedWorld(), 1);
        startLoading();
    }
}

void TTournamentLeaderboardPageController::onClickedPreviousPage()
{
    const auto requests = handler();
    // On page 1, or on 0 when the storage has no page yet, there is nothing before it and no
    // request goes out.
    if (!requests || selectedPage() <= 1)
        return;
    requests->requestTournamentLeaderboardPage(selectedWorld(), selectedPage() - 1);
    startLoading();
}

void TTournamentLeaderboardPageController::onClickedNextPage()
{
    const auto requests = handler();
    // On page 4 of 5 this asks for page 5; on page 5 of 5 it returns without a request and the
    // page doesn't go into its loading state.
    if (!requests || selectedPage() >= totalPages())
        return;
    requests->requestTournamentLeaderboardPage(selectedWorld(), selectedPage() + 1);
    startLoading();
}

void TTournamentLeaderboardPageController::onClickedLastPage()
{
    if (const auto requests = handler()) {
        requests->requestTournamentLeaderboardPage(selectedWorld(), totalPages());
        startLoading();
    }
}

void TTournamentLeaderboardPageController::onClickedShowMyPlaceButton()
{
    const auto requests = handler();
    if (!requests)
        return;
    protobuf::protocol::GameclientMessageTournamentLeaderboard message;
    message.set_request(protobuf::protocol::TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER);
    message.set_entries_per_page(tournament::TTournamentProtocolMessageHandler::entriesPerPage);
    // The message is sent through the handler's own signal. It names neither world nor page, only
    // the kind of request and the page size.
    emit requests->sendTournamentLeaderboard(message);
    startLoading();
}

void TTournamentLeaderboardPageController::onClickedSearchForCharacter(const QString& name)
{
    if (const auto requests = handler()) {
        requests->requestTournamentLeaderboardNameSearch(name, selectedWorld());
        startLoading();
    }
}

void TTournamentLeaderboardPageController::onWorldTournamentTypeSet(game::EWorldTournamentType type)
{
    const bool enabled = type != game::EWorldTournamentType::NoTournamentWorld;
    // Notifies on a real change only; moving from one kind of tournament world to another keeps
    // the value and stays silent.
    if (enabled == m_showOwnRankEnabled)
        return;
    m_showOwnRankEnabled = enabled;
    emit showOwnRankEnabledChanged();
}

void TTournamentLeaderboardPageController::onLeaderboardUpdated()
{
    const auto leaderboard = storage();
    if (!leaderboard)
        return;
    m_refreshTimer.stop();
    m_countdownTimer.stop();
    std::vector<tournament::TTournamentLeaderboardEntry> rows = leaderboard->getEntries();
    // Multiplied in 64 bits, since 3,000,000 seconds are already 3,000,000,000 ms, more than an
    // int holds. The clamp then fits the value to QTimer's int interval: 5 s becomes the minimum
    // of 10000 ms, 60 s stays 60000 ms.
    const int64_t intervalMs = int64_t { leaderboard->getRefreshIntervalSeconds() } * 1000;
    m_refreshTimer.setInterval(
        static_cast<int>(std::clamp<int64_t>(intervalMs, minimumRefreshIntervalMs, std::numeric_limits<int>::max())));
    m_refreshTimer.start();
    m_countdownTimer.start();
    // Called directly so the new countdown shows without waiting for the first tick. It must
    // follow the start of the refresh timer, whose remaining time it reads.
    updateRemainingSeconds();
    // The old rows go only after QML has bound to the new ones.
    const std::unique_ptr<tournament::TTournamentLeaderboardData> oldData
        = std::exchange(m_data, std::make_unique<tournament::TTournamentLeaderboardData>(std::move(rows)));
    emit dataChanged();
    m_showLoadingComponent = false;
    emit showLoadingComponentChanged();
    // Comes after dataChanged, so a listener already finds the new world list and index.
    emit worldSelectionChanged();
}

void TTournamentLeaderboardPageController::onLeaderboardError()
{
    const auto leaderboard = storage();
    if (!leaderboard)
        return;
    switch (leaderboard->getLastError()) {
    case tournament::TournamentLeaderboardNoWorldsToDisplay:
        // The loading state stays on; the page counts as without data until the tab is shown
        // again.
        setDataAvailable(false);
        break;
    case tournament::TournamentLeaderboardNameSearchReturnedNoResult:
        // The search had stopped the timers and put the page into its loading state. Running the
        // normal update brings back the rows the storage holds and restarts the refresh; without
        // it the page would go on loading behind the message.
        onLeaderboardUpdated();
        m_noSearchResultDialog->showMessage(qtTrId("tournament_leaderboard_no_search_results_caption"),
            qtTrId("tournament_leaderboard_no_search_results_text"), TMessageDialogButton::createOkButtons());
        break;
    default:
        break;
    }
}

void TTournamentLeaderboardPageController::onRefreshTimeout()
{
    // Doesn't call startLoading, so the present rows stay visible until the answer replaces them.
    if (const auto requests = handler())
        requests->requestTournamentLeaderboardPage(selectedWorld(), selectedPage());
}

void TTournamentLeaderboardPageController::updateRemainingSeconds()
{
    // Rounds to the nearest second: 9600 ms shows 10, 9400 ms shows 9. A stopped timer reports -1,
    // which max() turns into 0. Several ticks fall within one second, so the comparison below
    // keeps QML from being notified on each of them.
    const int seconds = static_cast<int>(std::lround(std::max(0, m_refreshTimer.remainingTime()) / 1000.0));
    if (seconds == m_remainingSeconds)
        return;
    m_remainingSeconds = seconds;
    emit remainingSecondsChanged();
}

void TTournamentLeaderboardPageController::setShowLoadingComponent()
{
    m_showLoadingComponent = true;
    emit showLoadingComponentChanged();
}

void TTournamentLeaderboardPageController::setDataAvailable(bool available)
{
    if (available == m_dataAvailable)
        return;
    m_dataAvailable = available;
    emit dataAvailableChanged();
}

void TTournamentLeaderboardPageController::startLoading()
{
    // A refresh firing now would ask for the old page while the new request is still open.
    m_refreshTimer.stop();
    m_countdownTimer.stop();
    setShowLoadingComponent();
}

} // namespace quarn::gamewindow
