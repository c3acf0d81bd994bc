/*
 * Shows the rows the server sends for one of two ranges and keeps the server's subscription in
 * step with the session and the menu choice. A new session loads the stored options first and then
 * subscribes to the range they name; each storage update replaces the row model. Two values are
 * kept apart: m_displayRange is what the widget shows and saves, m_subscribedRange what the server
 * was asked for. A subscription is ended before another one begins, since only one can be
 * recorded.
 */
#include "gamewindow/tournament/TTournamentLeaderboardWidgetController.h"

#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "tournament/TTournamentLeaderboardData.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include <QQuickItem>

#include <utility>

namespace quarn::gamewindow {

const QUrl TTournamentLeaderboardWidgetController::defaultQmlFile(
    QStringLiteral("qrc:/qml/TournamentLeaderboardWidget.qml"));

TTournamentLeaderboardWidgetController::TTournamentLeaderboardWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_data(std::make_unique<tournament::TTournamentLeaderboardData>(
          std::vector<tournament::TTournamentLeaderboardEntry>()))
{
    // Gives the QML item a way back to this object; without an item there is nothing to set.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TTournamentLeaderboardWidgetController::~TTournamentLeaderboardWidgetController()
{
    // Signals are cut first, so none can call into the object while it is being destroyed. The
    // subscription is ended while the session is still reachable.
    sessionConnections().disconnectAll();
    unsubscribe();
}

std::shared_ptr<tournament::TTournamentProtocolMessageHandler> TTournamentLeaderboardWidgetController::handler() const
{
    return gameSession() ? gameSession()->getTournamentProtocolMessageHandler() : nullptr;
}

void TTournamentLeaderboardWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The server would otherwise keep sending the old range beside the new one.
    unsubscribe();
    // Must come after unsubscribe(), which finds its handler through the present session;
    // afterwards the request would go to the new session and the old one would keep its
    // subscription.
    adoptGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    auto& connections = sessionConnections();
    using Self = TTournamentLeaderboardWidgetController;
    if (const auto rows = gameSession()->getTournamentLeaderboardWidgetStorage())
        connections.addConnection(connect(rows.get(),
            &tournament::TTournamentLeaderboardWidgetStorage::tournamentLeaderboardWidgetUpdated, this,
            &Self::onLeaderboardWidgetUpdated));
    if (sidebarOptions())
        connections.addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::tournamentLeaderboardWidgetOptionsChanged, this, &Self::onWidgetOptionsChanged));
    // Loads the stored range into m_displayRange, which the subscription below uses; the other way
    // round the default or the previous range would be requested.
    onWidgetOptionsChanged();
    subscribe(m_displayRange);
}

QObject* TTournamentLeaderboardWidgetController::tournamentLeaderboardData() const
{
    return m_data.get();
}

QString TTournamentLeaderboardWidgetController::widgetCaption() const
{
    switch (m_displayRange) {
    case ownRankRange:
        return qtTrId("tournament_widget_caption_ownrank");
    case top10Range:
        return qtTrId("tournament_widget_caption_top10");
    // Reached when the stored options hold a range other than the two known ones.
    default:
        return qtTrId("dummy_unknown");
    }
}

void TTournamentLeaderboardWidgetController::onLeaderboardWidgetUpdated()
{
    const auto rows = gameSession() ? gameSession()->getTournamentLeaderboardWidgetStorage() : nullptr;
    if (!rows)
        return;
    // The old rows go only after QML has bound to the new ones.
    const std::unique_ptr<tournament::TTournamentLeaderboardData> oldData
        = std::exchange(m_data, std::make_unique<tournament::TTournamentLeaderboardData>(rows->getEntries()));
    emit dataChanged();
}

void TTournamentLeaderboardWidgetController::requestConfigurationContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu || !gameSession())
        return;
    // The menu is a shared instance, so entries left from an earlier use have to go first.
    menu->clearEntries();
    // QT_TRID_NOOP only marks the ids for the translation tools; the lookup happens with qtTrId in
    // the loop.
    for (const auto& [range, textId] : { std::pair { ownRankRange, QT_TRID_NOOP("tournament_widget_own_rank") },
             std::pair { top10Range, QT_TRID_NOOP("tournament_widget_top10") } }) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(textId), QString());
        entry->setCheckable(true);
        entry->setChecked(m_displayRange == range);
        // The lambda runs long after the loop, so it keeps its own copy of the range. With `this`
        // as context the connection ends with the widget.
        connect(entry, &TContextMenuEntryItem::triggered, this, [this, range = range] { chooseRange(range); });
    }
    menu->showAtCursor();
}

void TTournamentLeaderboardWidgetController::chooseRange(int range)
{
    // The menu may outlive the session it was opened in.
    if (!gameSession())
        return;
    // Has to precede subscribe(), which overwrites the recorded range; the old one could then no
    // longer be ended. Choosing the current range again simply ends and renews it.
    unsubscribe();
    m_displayRange = range;
    emit displayRangeChanged();
    subscribe(range);
}

void TTournamentLeaderboardWidgetController::subscribe(int range)
{
    const auto requests = handler();
    if (!requests)
        return;
    if (range == ownRankRange)
        requests->subscribeToOwnRankUpdates(true);
    else if (range == top10Range)
        requests->subscribeToTop10Updates(true);
    else
        return;
    // Reached only after a request was sent, so the record holds nothing but one of the two known
    // ranges.
    m_subscribedRange = range;
}

void TTournamentLeaderboardWidgetController::unsubscribe()
{
    const auto requests = handler();
    if (!requests || !m_subscribedRange)
        return;
    // Two branches are enough, as subscribe() records no other range.
    if (*m_subscribedRange == ownRankRange)
        requests->subscribeToOwnRankUpdates(false);
    else
        requests->subscribeToTop10Updates(false);
    // Makes a repeated call harmless: the destructor sends nothing if the subscription has already
    // been ended.
    m_subscribedRange.reset();
}

void TTournamentLeaderboardWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // Starts from the stored settings, so whatever isn't set below keeps its value.
    config::TTournamentLeaderboardSettings settings = sidebarOptions()->tournamentLeaderboardWidgetOptions();
    settings.base = { maximizedContentHeight(), isMaximized() };
    settings.displayRange = m_displayRange;
    sidebarOptions()->setTournamentLeaderboardWidgetOptions(settings);
}

void TTournamentLeaderboardWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TTournamentLeaderboardSettings& stored = sidebarOptions()->tournamentLeaderboardWidgetOptions();
    m_displayRange = stored.displayRange;
    emit displayRangeChanged();
    setInitialContentHeightAndMaximized(stored.base.contentHeight, stored.base.contentMaximized);
}

} // namespace quarn::gamewindow
