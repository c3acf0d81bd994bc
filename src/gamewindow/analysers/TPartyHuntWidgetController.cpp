/*
 * Shows the party's shared hunting figures and works out the session length on the client. Totals
 * are read straight from the party hunt storage, while members and leader are pushed into the
 * sorted member model whenever the storage signals a change. The session length runs from the
 * storage's start time to a reference time, which is the present while the player is in a party
 * and a frozen moment otherwise. The player's party flag switches between the two and also starts
 * and stops the refresh timer. That flag has a connection of its own, because the player creature
 * may appear after the session is set.
 */
#include "gamewindow/analysers/TPartyHuntWidgetController.h"

#include "config/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "game/IGameSession.h"
#include "game/IPremiumStatusProvider.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/analysers/AnalyserTexts.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "shared/IClockService.h"
#include "shared/TextFormatters.h"

#include <QQuickItem>

#include <algorithm>
#include <functional>

namespace quarn::gamewindow {

namespace {

// The party flags of a member or leader of a party, whether its experience is shared or not.
bool isInParty(const creatures::TCreature& creature)
{
    // Both ends count: flags 3 and 10 are in a party, 2 and 11 are not.
    return creature.getPartyFlag() >= 3 && creature.getPartyFlag() <= 10;
}

// A member's figure, indented under its name.
QString memberFigure(const char* labelId, const QString& figure)
{
    return QLatin1Char('\t') + formatLabelledFigure(labelId, figure);
}

} // namespace

const QUrl TPartyHuntWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/PartyHuntWidget.qml"));

TPartyHuntWidgetController::TPartyHuntWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
{
    // The interval is in milliseconds. The length is shown in minutes, so a refresh every 7
    // seconds lets a new minute appear at most about 7 seconds late.
    m_sessionLengthTimer.setInterval(sessionLengthRefreshInterval);
    // The timer changes no state; the signal alone makes QML read sessionLengthString again, which
    // computes the length anew.
    connect(&m_sessionLengthTimer, &QTimer::timeout, this, &TPartyHuntWidgetController::sessionLengthChanged);
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TPartyHuntWidgetController::~TPartyHuntWidgetController()
{
    // This connection is not in the session's connection list, so it is dropped by hand.
    QObject::disconnect(m_playerPartyConnection);
}

void TPartyHuntWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Everything tied to the old session is let go before the new one is adopted, so an old player
    // creature can no longer start the timer. A null session is allowed and leaves the storage
    // empty.
    QObject::disconnect(m_playerPartyConnection);
    m_storage.reset();
    m_sessionLengthTimer.stop();
    adoptGameSession(std::move(pGameSession));
    if (gameSession()) {
        m_storage = gameSession()->getPartyHuntStorage();
        auto& connections = sessionConnections();
        using Self = TPartyHuntWidgetController;
        using TStorage = cyclopedia::TPartyHuntStorage;
        // The data signal is connected twice: once passed on so that QML rereads the totals, and
        // once to the slot that refills the member rows.
        if (m_storage) {
            connections.addConnection(
                connect(m_storage.get(), &TStorage::partyHuntDataChanged, this, &Self::partyHuntDataChanged));
            connections.addConnection(
                connect(m_storage.get(), &TStorage::partyHuntDataChanged, this, &Self::onPartyHuntDataChanged));
            connections.addConnection(
                connect(m_storage.get(), &TStorage::sessionStartChanged, this, &Self::sessionLengthChanged));
            connections.addConnection(
                connect(m_storage.get(), &TStorage::lootTypeChanged, this, &Self::lootTypeChanged));
            connections.addConnection(
                connect(m_storage.get(), &TStorage::partyLeaderIDChanged, this, &Self::onPartyLeaderIDChanged));
        }
        connections.addConnection(
            connect(gameSession().get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                &Self::tryConnectToPlayerPartyStateSignal));
        // The player creature may exist already, in which case
        // playerCreatureAddedToCreatureStorage will not announce it again. If it does not exist
        // yet, this call does nothing and the signal brings it back here.
        tryConnectToPlayerPartyStateSignal();
        if (sidebarOptions())
            connections.addConnection(connect(sidebarOptions().get(),
                &config::TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged, this, &Self::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
    // Sent with or without a session, so that QML also drops the old figures when the session goes
    // away. The two calls at the end then empty the rows and set the leader id to 0.
    emit partyHuntDataChanged();
    emit sessionLengthChanged();
    emit lootTypeChanged();
    onPartyHuntDataChanged();
    onPartyLeaderIDChanged();
}

void TPartyHuntWidgetController::setPremiumTimeStorage(
    std::shared_ptr<game::IPremiumStatusProvider> premiumStatusProvider)
{
    m_premiumStatusProvider = std::move(premiumStatusProvider);
}

std::shared_ptr<creatures::TCreature> TPartyHuntWidgetController::playerCreature() const
{
    // The session hands out a weak pointer, so the result is null once the creature is gone and
    // callers have to check it.
    return gameSession() ? gameSession()->getPlayerCreature().lock() : nullptr;
}

uint32_t TPartyHuntWidgetController::now() const
{
    // Prefers the session's clock and falls back to the system clock when there is no session or
    // no clock service.
    const auto clock = gameSession() ? gameSession()->getClockService() : nullptr;
    return static_cast<uint32_t>(
        clock ? clock->currentDateTime().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch());
}

uint32_t TPartyHuntWidgetController::sessionReferenceTime() const
{
    const auto player = playerCreature();
    return player && isInParty(*player) ? now() : m_frozenReferenceTime;
}

QString TPartyHuntWidgetController::sessionLengthString() const
{
    if (!m_storage || m_storage->getSessionStart() == 0)
        return formatSessionLength(0);
    // Both are seconds since 1970; a reference before the start (frozen at 0 after a local reset) reads as 0.
    const int64_t seconds
        = int64_t(sessionReferenceTime()) - int64_t(static_cast<uint32_t>(m_storage->getSessionStart()));
    // Whole minutes, with the rest dropped: 3725 seconds give 62. Both times are widened to 64
    // bits before the subtraction, because in 32-bit unsigned arithmetic a reference of 0 and a
    // start of 1000 would wrap to 4294966296.
    return formatSessionLength(seconds / 60);
}

QString TPartyHuntWidgetController::lootTypeString() const
{
    // Any loot type other than 0 counts as leader prices; 0 and a lacking storage both read as
    // market prices.
    return qtTrId(m_storage && m_storage->getLootType() ? "partyhunt_loot_type_leader" : "partyhunt_loot_type_market");
}

qulonglong TPartyHuntWidgetController::totalGain() const
{
    // The totals read as 0 without a storage, so the bindings have a value when no session is set.
    return m_storage ? static_cast<qulonglong>(m_storage->getTotalLoot()) : 0;
}

qulonglong TPartyHuntWidgetController::totalWaste() const
{
    return m_storage ? static_cast<qulonglong>(m_storage->getTotalSupplies()) : 0;
}

qlonglong TPartyHuntWidgetController::totalBalance() const
{
    return m_storage ? m_storage->getTotalBalance() : 0;
}

void TPartyHuntWidgetController::onPartyHuntDataChanged()
{
    // The proxy is exposed to QML as a constant property, so its contents are replaced and never
    // the model itself. Without a storage the list becomes empty.
    m_proxy.membersModel().setMembers(
        m_storage ? m_storage->getMembers() : std::vector<cyclopedia::TPartyMemberData>());
}

void TPartyHuntWidgetController::onPartyLeaderIDChanged()
{
    m_proxy.membersModel().setLeaderId(m_storage ? m_storage->getPartyLeaderID() : 0);
}

void TPartyHuntWidgetController::tryConnectToPlayerPartyStateSignal()
{
    const auto player = playerCreature();
    if (!player)
        return;
    // The old connection goes first, so a repeated call or a new player creature never leaves two
    // of them active.
    QObject::disconnect(m_playerPartyConnection);
    m_playerPartyConnection = connect(player.get(), &creatures::TCreature::playerPartyFlagChanged, this,
        &TPartyHuntWidgetController::onPlayerPartyFlagChagned);
    // The signal reports only later changes, so the creature's present flag is evaluated once
    // here.
    onPlayerPartyFlagChagned();
}

void TPartyHuntWidgetController::onPlayerPartyFlagChagned()
{
    const auto player = playerCreature();
    if (!player)
        return;
    if (isInParty(*player))
        m_sessionLengthTimer.start();
    else
        m_sessionLengthTimer.stop();
    // Set on every flag change but read only outside a party. When the player leaves, this is the
    // moment of leaving, and the displayed length stands still there.
    m_frozenReferenceTime = now();
    emit sessionLengthChanged();
}

void TPartyHuntWidgetController::resetLocally()
{
    if (m_storage)
        m_storage->reset();
    // The menu offers this reset only outside a party, where this value is the reference time. At
    // 0 it can't lie after any start time, so no old length remains.
    m_frozenReferenceTime = 0;
    emit sessionLengthChanged();
}

void TPartyHuntWidgetController::requestConfigurationContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu)
        return;
    menu->clearEntries();
    // Asking for the player only when there is a storage makes the leader check below valid, since
    // a player then implies m_storage. Without a storage the player counts as not in a party and
    // gets the local reset.
    const auto player = m_storage ? playerCreature() : nullptr;
    const bool inParty = player && isInParty(*player);
    const bool leader = player && player->getId() == m_storage->getPartyLeaderID();
    const auto handler = gameSession() ? gameSession()->getCyclopediaProtocolMessageHandler() : nullptr;
    const auto addEntry = [&menu, this](const char* id, std::function<void()> action) {
        connect(menu->addEntry(qtTrId(id), QString()), &TContextMenuEntryItem::triggered, this, std::move(action));
    };
    // A leader in a party resets for the whole group through the server, and a player without a
    // party resets locally. A member who is not the leader gets neither entry.
    if (leader && inParty) {
        addEntry(QT_TRID_NOOP("partyhunt_rest_for_group"), [handler] {
            if (handler)
                handler->resetPartyHunt();
        });
        if (m_premiumStatusProvider && m_premiumStatusProvider->isPremium()) {
            // The entry offers the mode that is not active. With loot type 0, market prices, it
            // reads as a switch to leader prices and sends 1; otherwise it sends 0.
            const bool marketPrices = !m_storage->getLootType();
            addEntry(marketPrices ? QT_TRID_NOOP("partyhunt_set_loot_type_leader") : QT_TRID_NOOP("partyhunt_set_loot_type_market"),
                [handler, marketPrices] {
                    if (handler)
                        handler->setPartyHuntPriceMode(marketPrices ? 1 : 0);
                });
        }
    } else if (!inParty) {
        addEntry(QT_TRID_NOOP("partyhunt_rest_local"), [this] { resetLocally(); });
    }
    // For an ordinary party member nothing has been added yet, and a separator would stand alone
    // at the top.
    if (!menu->getEntries().isEmpty())
        menu->addSeparator();
    // The text is built when the entry is clicked, so it holds the figures of that moment and not
    // those from when the menu opened.
    addEntry("huntinganalyser_copy_data", [this] {
        emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(partyHuntText()));
    });
    menu->showAtCursor();
}

QString TPartyHuntWidgetController::partyHuntText() const
{
    if (!m_storage)
        return QString();
    QStringList lines;
    const uint32_t start = static_cast<uint32_t>(m_storage->getSessionStart());
    // A start of 0 means that no session has begun, so the line with the time range is left out
    // while the length below reads as 0.
    if (start != 0)
        lines << qtTrId("huntinganalyser_session_time")
                     .arg(
                         ::shared::formatDateTime(start, true), ::shared::formatDateTime(sessionReferenceTime(), true));
    lines << formatLabelledFigure("huntinganalyser_sessionlength", sessionLengthString())
          << formatLabelledFigure("partyhunt_loot_type_label", lootTypeString())
          << formatLabelledFigure(
                 "huntinganalyser_gain", ::shared::formatInt64WithEnglishLocale(m_storage->getTotalLoot()))
          << formatLabelledFigure(
                 "huntinganalyser_waste", ::shared::formatInt64WithEnglishLocale(m_storage->getTotalSupplies()))
          << formatLabelledFigure("huntinganalyser_gain_waste_sum",
                 ::shared::formatInt64WithEnglishLocale(m_storage->getTotalBalance()));
    // Sorts a copy and leaves the storage's order alone. The comparison matches the one in the
    // member proxy, so the text lists members in the order of the widget; stable_sort keeps the
    // storage's order for names that differ only in case.
    std::vector<cyclopedia::TPartyMemberData> members = m_storage->getMembers();
    std::stable_sort(members.begin(), members.end(), [](const auto& left, const auto& right) {
        return QString::compare(left.name, right.name, Qt::CaseInsensitive) < 0;
    });
    for (const cyclopedia::TPartyMemberData& member : members) {
        // Each member takes six lines: the name, then five figures indented by a tab.
        lines << (member.creatureId == m_storage->getPartyLeaderID() ? QStringLiteral("%1 (Leader)").arg(member.name)
                                                                     : member.name)
              << memberFigure("huntinganalyser_gain", ::shared::formatInt64WithEnglishLocale(member.loot))
              << memberFigure("huntinganalyser_waste", ::shared::formatInt64WithEnglishLocale(member.supplies))
              << memberFigure("huntinganalyser_gain_waste_sum", ::shared::formatInt64WithEnglishLocale(member.balance))
              << memberFigure("damage", ::shared::formatUInt64WithEnglishLocale(member.damage))
              << memberFigure("healing", ::shared::formatUInt64WithEnglishLocale(member.healing));
    }
    return lines.join(QLatin1Char('\n'));
}

void TPartyHuntWidgetController::saveWidgetOptions()
{
    if (sidebarOptions())
        sidebarOptions()->setPartyHuntAnalyserOptions({ maximizedContentHeight(), isMaximized() });
}

void TPartyHuntWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    // Applied on setting a session and on each change of the stored options, and the counterpart
    // of saveWidgetOptions.
    const config::TSidebarWidgetBase& stored = sidebarOptions()->partyHuntAnalyserOptions();
    setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
}

} // namespace quarn::gamewindow
