/*
 * Keeps an open flag for each analyser that has a button and turns button clicks into published
 * game actions. A click does not touch the flags: they change only when onWidgetVisible or
 * onWidgetHidden is called, so a button shows what really happened to its widget and not what was
 * asked for. The premium storage arrives separately from the game session and has a connection of
 * its own, while the sidebar options come with the session and restore the folded state.
 */
#include "gamewindow/analysers/TAnalyticsSelectorWidgetController.h"

#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/analysers/AnalyserSupport.h"
#include "input/TGameActionToggleWidget.h"

#include <QQuickItem>

namespace quarn::gamewindow {

const QUrl TAnalyticsSelectorWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/AnalyticsSelectorWidget.qml"));

// The keys listed here decide which kinds have a flag at all, since setVisible never adds one. A
// new button needs an entry here, or it would stay unchecked while its widget is open.
TAnalyticsSelectorWidgetController::TAnalyticsSelectorWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_visible { { EWidgetType::BOSS_COOLDOWNS, false }, { EWidgetType::LOOT_TRACKER, false },
        { EWidgetType::XP_ANALYSER, false }, { EWidgetType::LOOT_ANALYSER, false },
        { EWidgetType::WASTE_ANALYSER, false }, { EWidgetType::IMPACT_ANALYSER, false },
        { EWidgetType::DAMAGE_INPUT_ANALYSER, false }, { EWidgetType::HUNTING_SESSION_ANALYSER, false },
        { EWidgetType::PARTY_HUNT_ANALYSER, false } }
{
    // Hands the controller to the QML item, which may be missing, for instance when it could not
    // be created.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TAnalyticsSelectorWidgetController::~TAnalyticsSelectorWidgetController()
{
    // Cuts the link while this object is still whole; QObject's own destructor would do so only
    // after the members are gone.
    QObject::disconnect(m_premiumConnection);
}

void TAnalyticsSelectorWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The session has to be adopted first, because sidebarOptions() is asked right after it.
    adoptGameSession(std::move(pGameSession));
    if (!sidebarOptions())
        return;
    sessionConnections().addConnection(
        connect(sidebarOptions().get(), &config::TSidebarOptions::analyticsSelectorWidgetOptionsChanged, this,
            &TAnalyticsSelectorWidgetController::onWidgetOptionsChanged));
    // The signal tells only of later changes, so the stored state is applied once by hand.
    onWidgetOptionsChanged();
}

void TAnalyticsSelectorWidgetController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // Goes before the replacement: a former storage that others keep alive would otherwise go on
    // notifying this widget.
    QObject::disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    // Sent for a null storage too, so that bindings read isPremium again and get false.
    emit premiumTimeChanged();
}

bool TAnalyticsSelectorWidgetController::isPremium() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

bool TAnalyticsSelectorWidgetController::isVisible(EWidgetType kind) const
{
    const auto found = m_visible.find(kind);
    // A kind without a flag reads as closed.
    return found != m_visible.end() && found->second;
}

void TAnalyticsSelectorWidgetController::setVisible(EWidgetType kind, bool visible)
{
    // Looks the kind up instead of using operator[], which would add a flag for kinds without a
    // button, such as IMBUEMENT_TRACKER.
    if (const auto found = m_visible.find(kind); found != m_visible.end())
        found->second = visible;
    emit widgetVisibilityChanged();
}

void TAnalyticsSelectorWidgetController::onWidgetVisible(config::EWidgetType WidgetType)
{
    setVisible(WidgetType, true);
}

void TAnalyticsSelectorWidgetController::onWidgetHidden(config::EWidgetType WidgetType)
{
    setVisible(WidgetType, false);
}

void TAnalyticsSelectorWidgetController::toggle(EWidgetType kind)
{
    emit publishGameAction(input::makeToggleWidgetGameAction(kind));
}

void TAnalyticsSelectorWidgetController::lootTrackerButtonClicked()
{
    toggle(EWidgetType::LOOT_TRACKER);
}

void TAnalyticsSelectorWidgetController::lootAnalyserButtonClicked()
{
    toggle(EWidgetType::LOOT_ANALYSER);
}

void TAnalyticsSelectorWidgetController::wasteAnalyserButtonClicked()
{
    toggle(EWidgetType::WASTE_ANALYSER);
}

void TAnalyticsSelectorWidgetController::impactAnalyserButtonClicked()
{
    toggle(EWidgetType::IMPACT_ANALYSER);
}

void TAnalyticsSelectorWidgetController::damageInputAnalyserButtonClicked()
{
    toggle(EWidgetType::DAMAGE_INPUT_ANALYSER);
}

void TAnalyticsSelectorWidgetController::huntingSessionAnalyserButtonClicked()
{
    // Asked at the moment of the click, so premium that has begun or run out since the widget was
    // opened counts at once.
    if (isPremium()) {
        toggle(EWidgetType::HUNTING_SESSION_ANALYSER);
        return;
    }
    // The store's premium-time category, as every premium-only button of the client sends a player without it.
    emit publishGameAction(makeOpenPremiumStoreGameAction());
}

void TAnalyticsSelectorWidgetController::progressAnalyserButtonClicked()
{
    // The button is named after progress, but its kind is XP_ANALYSER, the same one that
    // progressAnalyserVisible reads.
    toggle(EWidgetType::XP_ANALYSER);
}

void TAnalyticsSelectorWidgetController::partyHuntAnalyserButtonClicked()
{
    toggle(EWidgetType::PARTY_HUNT_ANALYSER);
}

void TAnalyticsSelectorWidgetController::bossTrackerButtonClicked()
{
    toggle(EWidgetType::BOSS_COOLDOWNS);
}

void TAnalyticsSelectorWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // The selector's height follows its buttons; only whether it is folded is kept.
    sidebarOptions()->setAnalyticsSelectorOptions({ 0, isMaximized() });
}

void TAnalyticsSelectorWidgetController::onWidgetOptionsChanged()
{
    // Only the folded state is taken over; the height in the stored options is the constant 0
    // written by saveWidgetOptions.
    if (sidebarOptions())
        setMaximized(sidebarOptions()->analyticsSelectorOptions().contentMaximized);
}

} // namespace quarn::gamewindow
