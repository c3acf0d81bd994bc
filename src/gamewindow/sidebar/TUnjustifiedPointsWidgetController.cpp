/*
 * Presents the character's unjustified kill points and skulls as plain values for the QML item.
 * The points come from the session's storage and the skulls from the mark on the player's
 * creature; changes of either are announced through the same displayDataChanged signal. The
 * creature may appear later than the session, so setGameSession either connects to it directly or
 * waits for the signal that it was added. The getters can be called without a session and then
 * return zero or an empty string.
 */
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"

#include "config/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "game/IGameSession.h"
#include "shared/ImageProviders.h"

#include <QQuickItem>

namespace quarn::gamewindow {

namespace {

// The player-killer flags that carry a skull of their own.
constexpr uint8_t redSkullFlag = 4;
constexpr uint8_t blackSkullFlag = 5;

// The number picks the picture within the strip, so the two constants above are positions in the
// strip as well as values of the creature's mark.
QString skullSource(uint8_t flag)
{
    return shared::getImagestripUrlIfSet(flag, QStringLiteral("creaturestateflags-playerkiller"));
}

// Turns a percentage into a fraction, so 50 gives 0.5 and 100 gives 1. Nothing is clamped: a value
// above 100 gives more than 1.
float progress(uint8_t percent)
{
    return static_cast<float>(percent) * 0.01f;
}

} // namespace

const QUrl TUnjustifiedPointsWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/unjustifiedpointswidget.qml"));

TUnjustifiedPointsWidgetController::TUnjustifiedPointsWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
{
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

void TUnjustifiedPointsWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Dropped before the new session is adopted, so that the getters fall back to zero during the
    // switch instead of showing the former character's points.
    m_unjustifiedPointsStorage.reset();
    adoptGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    m_unjustifiedPointsStorage = gameSession()->getUnjustifiedPointsStorage();
    if (m_unjustifiedPointsStorage)
        sessionConnections().addConnection(connect(m_unjustifiedPointsStorage.get(),
            &creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged, this,
            &TUnjustifiedPointsWidgetController::displayDataChanged));
    // The mark can be followed only on an existing creature. If there is none yet, the connection
    // is made in onPlayerCreatureAddedToCreatureStorage.
    if (playerCreature())
        connectPlayerKillerModeChangedToDisplayDataChanged();
    else
        sessionConnections().addConnection(
            connect(gameSession().get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                &TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage));
    if (sidebarOptions())
        sessionConnections().addConnection(
            connect(sidebarOptions().get(), &config::TSidebarOptions::unjustifiedPointsWidgetOptionsChanged, this,
                &TUnjustifiedPointsWidgetController::onWidgetOptionsChanged));
    onWidgetOptionsChanged();
    // Sent once at the end, when the storage and the connections are in place, so a reader gets
    // the new character's values.
    emit displayDataChanged();
}

// Like the other point getters, reads the storage at each call and keeps no copy, so
// displayDataChanged is all a view needs to refresh.
float TUnjustifiedPointsWidgetController::progressDay() const
{
    return m_unjustifiedPointsStorage ? progress(m_unjustifiedPointsStorage->getProgressDay()) : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullDay() const
{
    return m_unjustifiedPointsStorage ? m_unjustifiedPointsStorage->getFullKillsToNextSkullDay() : 0;
}

float TUnjustifiedPointsWidgetController::progressWeek() const
{
    return m_unjustifiedPointsStorage ? progress(m_unjustifiedPointsStorage->getProgressWeek()) : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullWeek() const
{
    return m_unjustifiedPointsStorage ? m_unjustifiedPointsStorage->getFullKillsToNextSkullWeek() : 0;
}

float TUnjustifiedPointsWidgetController::progressMonth() const
{
    return m_unjustifiedPointsStorage ? progress(m_unjustifiedPointsStorage->getProgressMonth()) : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullMonth() const
{
    return m_unjustifiedPointsStorage ? m_unjustifiedPointsStorage->getFullKillsToNextSkullMonth() : 0;
}

uint TUnjustifiedPointsWidgetController::skullDuration() const
{
    return m_unjustifiedPointsStorage ? m_unjustifiedPointsStorage->getSkullDuration() : 0;
}

uint TUnjustifiedPointsWidgetController::openPvpSituationCount() const
{
    return m_unjustifiedPointsStorage ? m_unjustifiedPointsStorage->getOpenPvpSituationCount() : 0;
}

// Empty unless the mark is one of the two skull flags: a mark of 4 or 5 gives its picture, while 3
// gives none.
QString TUnjustifiedPointsWidgetController::currentSkullSource() const
{
    const auto player = playerCreature();
    if (!player)
        return QString();
    const uint8_t flag = player->getPlayerKillerMark();
    return flag == redSkullFlag || flag == blackSkullFlag ? skullSource(flag) : QString();
}

// The step after the current mark: 4 leads to 5, 5 stays at 5 because nothing follows it, and any
// other mark, such as 0, leads to 4. Without a creature it is empty.
QString TUnjustifiedPointsWidgetController::nextSkullSource() const
{
    const auto player = playerCreature();
    if (!player)
        return QString();
    const uint8_t flag = player->getPlayerKillerMark();
    return skullSource(flag == redSkullFlag || flag == blackSkullFlag ? blackSkullFlag : redSkullFlag);
}

void TUnjustifiedPointsWidgetController::saveWidgetOptions()
{
    // The item's content has a fixed height: only the maximised state is kept.
    if (sidebarOptions())
        sidebarOptions()->setUnjustifiedPointsOptions({ 0, isMaximized() });
}

// Reads the maximised state alone, which matches saveWidgetOptions: the height stored there is a
// constant 0 and must not be applied.
void TUnjustifiedPointsWidgetController::onWidgetOptionsChanged()
{
    if (sidebarOptions())
        setMaximized(sidebarOptions()->unjustifiedPointsOptions().contentMaximized);
}

// Does nothing without a creature. The connection is kept with the session's others, not with the
// controller's lifetime.
void TUnjustifiedPointsWidgetController::connectPlayerKillerModeChangedToDisplayDataChanged()
{
    if (const auto player = playerCreature())
        sessionConnections().addConnection(connect(player.get(), &creatures::TCreature::playerKillerMarkChanged, this,
            &TUnjustifiedPointsWidgetController::displayDataChanged));
}

// The creature may arrive with a mark already set, which causes no change signal here, so the
// display is refreshed once by hand.
void TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage()
{
    connectPlayerKillerModeChangedToDisplayDataChanged();
    emit displayDataChanged();
}

// Turns the session's weak reference into an owning pointer for the caller's use. It is null
// without a session and while the creature does not exist, so callers have to test it.
std::shared_ptr<creatures::TCreature> TUnjustifiedPointsWidgetController::playerCreature() const
{
    return gameSession() ? gameSession()->getPlayerCreature().lock() : nullptr;
}

} // namespace quarn::gamewindow
