/*
 * Turns clicks on the bar into game actions and keeps the state the bar is drawn from. Apart from
 * the drop-down and logout buttons, the click slots end in publish; a widget button's pressed
 * state is not set there but arrives later through onWidgetVisible and onWidgetHidden.
 * connectToGameSession and connectToPremiumTimeStorage swap the objects behind the skill wheel
 * highlight, the control buttons' visibility and the premium status, while handleGameAction takes
 * in the reward wall and tournament highlights. The grid's contents come from the client options
 * alone and need no session.
 */
#include "gamewindow/sidebar/TButtonBarController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "config/TSkillWheelStorage.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/sidebarbase/SessionSidebarOptions.h"
#include "gamewindow/sidebarbase/TSidebarID.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionHighlightTournamentButton.h"
#include "input/TGameActionOpenHighscoresDialog.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "input/TGameActionOpenTournamentDialog.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionToggleWidget.h"
#include "store/TGameActionOpenStore.h"

#include <QDateTime>

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

// Holds while the header takes this enumerator from the config value; giving it a number of its
// own there would stop the build here.
static_assert(static_cast<int>(config::EButtons::HIGHSCORES_DIALOG) == TButtonBarController::HIGHSCORES_DIALOG);

namespace {

// The numbers up to openOwnSkillWheelActionType are sent by the click slots inside a
// TGameActionSimple; the three highlight numbers after them are only received, as cases in
// handleGameAction.
constexpr int32_t showQuestLogActionType = 147;
constexpr int32_t showLenshelpActionType = 194;
constexpr int32_t openRewardWallActionType = 236;
constexpr int32_t openExaltationForgeActionType = 289;
constexpr int32_t openOwnSkillWheelActionType = 309;
constexpr int32_t highlightRewardWallActionType = 244;
constexpr int32_t stopRewardWallHighlightActionType = 245;
constexpr int32_t highlightTournamentButtonActionType = 284;
// Passed as the tab argument of the cyclopedia action, so it is not an action type like the
// constants above.
constexpr int32_t bossSlotsCyclopediaTab = 7;

} // namespace

// The enabled buttons in display order, as one role "buttonId"; values outside the buttons pass unchanged.
class TButtonBarController::TButtonBarModel : public QAbstractListModel {
public:
    static constexpr int buttonIdRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_buttons.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The row is checked against the current count because an index made before setButtons
        // shortened the list may still be asked for.
        if (!index.isValid() || role != buttonIdRole || index.row() < 0 || index.row() >= rowCount())
            return {};
        return m_buttons[static_cast<size_t>(index.row())];
    }

    QHash<int, QByteArray> roleNames() const override { return { { buttonIdRole, "buttonId" } }; }

    // Rows beyond the shorter list are removed or inserted; the rows both lists have are announced as changed.
    void setButtons(std::vector<int> buttons)
    {
        // Both counts are taken before the list is moved from, since afterwards the parameter's
        // size says nothing reliable.
        const int oldCount = rowCount();
        const int newCount = static_cast<int>(buttons.size());
        if (newCount < oldCount) {
            // Qt wants the affected rows announced before the data changes: going from 5 buttons
            // to 3 removes rows 3 to 4.
            beginRemoveRows({}, newCount, oldCount - 1);
            m_buttons = std::move(buttons);
            endRemoveRows();
        } else if (newCount > oldCount) {
            // Growing from 3 buttons to 5 inserts rows 3 to 4. The whole list is replaced between
            // begin and end, so the first three rows may hold other buttons too; the dataChanged
            // below covers those.
            beginInsertRows({}, oldCount, newCount - 1);
            m_buttons = std::move(buttons);
            endInsertRows();
        } else {
            m_buttons = std::move(buttons);
        }
        // Going from 5 to 3 or from 3 to 5 both give 3 kept rows, announced as 0 to 2. With an
        // empty old or new list there is no such row, and index(kept - 1) would be invalid.
        const int kept = std::min(oldCount, newCount);
        if (kept > 0)
            emit dataChanged(index(0), index(kept - 1));
    }

private:
    std::vector<int> m_buttons;
};

// Fills the model once by calling the options slot directly, since the signal only reports later
// changes. The feature buttons are created last, when the members they may reach through the
// publish function are in place.
TButtonBarController::TButtonBarController(QQmlEngine* engine, QQuickItem* dialogParentItem,
    std::shared_ptr<config::TClientOptions> clientOptions, TButtonBarButtonKinds buttonKinds)
    : m_clientOptions(std::move(clientOptions))
    , m_logoutMessageBox(std::make_unique<TMessageDialogController>(engine, dialogParentItem, nullptr))
    , m_buttonKinds(std::move(buttonKinds))
    , m_model(std::make_unique<TButtonBarModel>())
{
    m_logoutMessageBox->closeOnButtonClick = true;
    if (m_clientOptions)
        connect(m_clientOptions.get(), &config::TClientOptions::buttonBarOptionsChanged, this,
            &TButtonBarController::onButtonOptionsChanged);
    onButtonOptionsChanged();
    connect(m_logoutMessageBox.get(), &TMessageDialogController::buttonClicked, this,
        [this](TMessageDialogButton::EMessageDialogButtonIdentifier identifier, bool) {
            onLogoutRequestConfirmedOrCanceled(identifier);
        });
    // Captures the bare controller pointer. The created buttons are owned by m_buttons, so they do
    // not outlive the controller they publish through.
    const TPublishGameAction publishFromButton
        = [this](const std::shared_ptr<input::IGameAction>& action) { emit publishGameAction(action); };
    // Names must be unique among the kinds: a second row with the same name would replace, and so
    // destroy, the button made for the first.
    for (const TButtonBarButtonKind& kind : m_buttonKinds)
        m_buttons[kind.name] = kind.create(publishFromButton);
}

// Looks the name up without inserting, so asking for a feature that has no row leaves the map as
// it was and gives null.
QObject* TButtonBarController::button(const char* name) const
{
    const auto found = m_buttons.find(name);
    return found == m_buttons.end() ? nullptr : found->second.get();
}

// Defined here because the unique_ptr members need the complete model and message box types to
// delete them, and the model is defined only in this file.
TButtonBarController::~TButtonBarController() = default;

QObject* TButtonBarController::buttonsModel() const
{
    return m_model.get();
}

bool TButtonBarController::hasPremiumStatus() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

// Reads the session's storage on each call instead of keeping a flag. No session, no skill wheel
// storage or zero unspent points all give false.
bool TButtonBarController::highlightSkillWheelButton() const
{
    const auto skillWheel = m_gameSession ? m_gameSession->getSkillWheelStorage() : nullptr;
    return skillWheel && skillWheel->unspentSkillPoints() > 0;
}

// Reached from QML, from the drop-down button and from the sidebar options' change signal. The
// early return ends the circle: a write below that is announced back to this controller finds the
// value already equal and stops.
void TButtonBarController::setControlButtonsVisible(bool visible)
{
    if (visible == m_controlButtonsVisible)
        return;
    // Must be set before the options are written, or a change signal raised during the write would
    // still see the old value and come in here again.
    m_controlButtonsVisible = visible;
    if (m_sidebarOptions) {
        // The panels record is written as a whole, so it is read first and only this one field
        // replaced; the settings of the other panels stay as they were.
        config::TSidebarPanelSettings panels = m_sidebarOptions->sidebarPanelsOptions();
        panels.controlButtonsVisible = visible;
        m_sidebarOptions->setSidebarPanelsOptions(panels);
    }
    emit controlButtonsVisibleChanged();
}

void TButtonBarController::publish(std::shared_ptr<input::IGameAction> action)
{
    emit publishGameAction(std::move(action));
}

// Only asks for the toggle and leaves the open flag alone, so a request that opens nothing does
// not leave the button looking pressed.
void TButtonBarController::toggleWidget(config::EWidgetType kind)
{
    publish(input::makeToggleWidgetGameAction(kind));
}

void TButtonBarController::onDropdownButtonClicked()
{
    setControlButtonsVisible(!m_controlButtonsVisible);
}
void TButtonBarController::onSkillButtonClicked()
{
    toggleWidget(config::EWidgetType::SKILLS);
}
void TButtonBarController::onBattleListButtonClicked()
{
    toggleWidget(config::EWidgetType::BATTLE_LIST);
}
void TButtonBarController::onVipWidgetButtonClicked()
{
    toggleWidget(config::EWidgetType::VIP);
}
void TButtonBarController::onQuestTrackerButtonClicked()
{
    toggleWidget(config::EWidgetType::QUEST_TRACKER);
}
void TButtonBarController::onBestiaryTrackerButtonClicked()
{
    toggleWidget(config::EWidgetType::BESTIARY_TRACKER);
}
void TButtonBarController::onUnjustifiedPointsButtonClicked()
{
    toggleWidget(config::EWidgetType::UNJUSTIFIED_POINTS);
}
void TButtonBarController::onPreyWidgetButtonClicked()
{
    toggleWidget(config::EWidgetType::PREY);
}
void TButtonBarController::onSpellListWidgetButtonClicked()
{
    toggleWidget(config::EWidgetType::SPELL_LIST);
}
void TButtonBarController::onAnalyticsSelectorWidgetButtonClicked()
{
    toggleWidget(config::EWidgetType::ANALYTICS_SELECTOR);
}
void TButtonBarController::onLeaderboardButtonClicked()
{
    toggleWidget(config::EWidgetType::TOURNAMENT_LEADERBOARD);
}
void TButtonBarController::onImbuementTrackerWidgetClicked()
{
    toggleWidget(config::EWidgetType::IMBUEMENT_TRACKER);
}

// Premium is checked at the click, not when the bar is built, so a status that changed in between
// takes effect at once. Without a premium storage the player counts as having none.
void TButtonBarController::onPartyListButtonClicked()
{
    if (hasPremiumStatus()) {
        toggleWidget(config::EWidgetType::PARTY_LIST);
        return;
    }
    // Without premium the button leads to where premium is sold.
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 0;
    publish(input::makeOpenStoreGameAction(parameters));
}

void TButtonBarController::onQuestLogButtonClicked()
{
    publish(std::make_shared<input::TGameActionSimple>(showQuestLogActionType));
}

void TButtonBarController::onPreyDialogButtonClicked()
{
    publish(std::make_shared<input::TGameActionOpenPreyDialog>(0));
}

void TButtonBarController::onOptionsButtonClicked()
{
    publish(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(false));
}

// Only asks the question. The answer comes back through the box's buttonClicked signal, connected
// in the constructor.
void TButtonBarController::onLogoutButtonClicked()
{
    m_logoutMessageBox->showMessage(
        qtTrId("warning"), qtTrId("buttonbar_logout_warning"), TMessageDialogButton::createYesNoButtons());
}

// Only YES quits; any other button leaves the game running without an action.
void TButtonBarController::onLogoutRequestConfirmedOrCanceled(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier == TMessageDialogButton::YES)
        publish(std::make_shared<input::TGameActionQuitGame>(true));
}

void TButtonBarController::onRewardWallButtonClicked()
{
    publish(std::make_shared<input::TGameActionSimple>(openRewardWallActionType));
}

void TButtonBarController::onTournamentButtonClicked()
{
    publish(std::make_shared<input::TGameActionOpenTournamentDialog>(0));
}

void TButtonBarController::onLenshelpButtonClicked()
{
    publish(std::make_shared<input::TGameActionSimple>(showLenshelpActionType));
}

void TButtonBarController::onHighscoresDialogButtonClicked()
{
    publish(std::make_shared<input::TGameActionOpenHighscoresDialog>());
}

void TButtonBarController::onExaltationForgeDialogButtonClicked()
{
    publish(std::make_shared<input::TGameActionSimple>(openExaltationForgeActionType));
}

void TButtonBarController::onBossSlotsDialogButtonClicked()
{
    publish(input::makeSharedOpenCyclopediaGameAction(bossSlotsCyclopediaTab));
}

void TButtonBarController::onSkillWheelDialogButtonClicked()
{
    publish(std::make_shared<input::TGameActionSimple>(openOwnSkillWheelActionType));
}

// The one table from widget kind to flag, shared by the shown and hidden slots so that they cannot
// disagree. A new widget button needs a case here as well as its flag and property; without the
// case it would never show pressed.
bool* TButtonBarController::widgetOpenFlag(config::EWidgetType kind)
{
    using K = config::EWidgetType;
    switch (kind) {
    case K::SKILLS:
        return &m_skillWidgetVisible;
    case K::BATTLE_LIST:
        return &m_battleListVisible;
    case K::PARTY_LIST:
        return &m_partyListVisible;
    case K::VIP:
        return &m_vipWidgetVisible;
    case K::UNJUSTIFIED_POINTS:
        return &m_unjustifiedWidgetVisible;
    case K::PREY:
        return &m_preyWidgetVisible;
    case K::SPELL_LIST:
        return &m_spellListWidgetVisible;
    case K::QUEST_TRACKER:
        return &m_questTrackerVisible;
    case K::BESTIARY_TRACKER:
        return &m_bestiaryTrackerVisible;
    case K::ANALYTICS_SELECTOR:
        return &m_analyticsSelectorWidgetVisible;
    case K::TOURNAMENT_LEADERBOARD:
        return &m_leaderboardWidgetVisible;
    case K::IMBUEMENT_TRACKER:
        return &m_imbuementTrackerVisible;
    default:
        return nullptr;
    }
}

void TButtonBarController::onWidgetVisible(config::EWidgetType WidgetType)
{
    // A kind without a button gives null here and changes nothing; the signal below is still
    // emitted, which only makes bindings read unchanged values again.
    if (bool* open = widgetOpenFlag(WidgetType))
        *open = true;
    emit buttonDownChanged();
}

void TButtonBarController::onWidgetHidden(config::EWidgetType WidgetType)
{
    if (bool* open = widgetOpenFlag(WidgetType))
        *open = false;
    emit buttonDownChanged();
}

// Drops an open logout question, which belonged to the session it was asked in; binding the new
// session is left to connectToGameSession.
void TButtonBarController::onGamesessionChanged()
{
    m_logoutMessageBox->close();
}

// Rebinds everything that depends on the session, and accepts null for no session. The old
// connections are cut before the old objects are released, so no signal of the previous session
// reaches the bar while it is half switched.
void TButtonBarController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_logoutMessageBox->close();
    m_sessionConnections.disconnectAll();
    m_sidebarOptions.reset();
    m_gameSession = std::move(pGameSession);
    if (m_gameSession) {
        m_sidebarOptions = sidebarOptionsOf(*m_gameSession);
        // Sidebar options may be missing even with a session; the control buttons' visibility then
        // keeps its last value and is not stored.
        if (m_sidebarOptions)
            m_sessionConnections.addConnection(
                connect(m_sidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged, this, [this] {
                    if (m_sidebarOptions)
                        setControlButtonsVisible(m_sidebarOptions->sidebarPanelsOptions().controlButtonsVisible);
                }));
        // The leaderboard flag is not read here: it follows only this signal, so the session has
        // to be connected before it announces its world type.
        m_sessionConnections.addConnection(connect(m_gameSession.get(), &game::IGameSession::worldTournamentTypeSet,
            this, &TButtonBarController::onTournamentWorldTypeSet));
        if (const auto skillWheel = m_gameSession->getSkillWheelStorage())
            m_sessionConnections.addConnection(
                connect(skillWheel.get(), &skillwheel::TSkillWheelStorage::unspentSkillPointsChanged, this,
                    &TButtonBarController::highlightSkillWheelButtonChanged));
        // Takes over the character's stored choice. If the bar shows the control buttons and the
        // record says hidden, the setter switches to false, writes that same false back and
        // notifies QML.
        if (m_sidebarOptions)
            setControlButtonsVisible(m_sidebarOptions->sidebarPanelsOptions().controlButtonsVisible);
    }
    // Also runs for a null session, so the feature buttons learn that the old one is gone. The
    // lookup with at() finds each name because the constructor made a button for every kind.
    for (const TButtonBarButtonKind& kind : m_buttonKinds)
        if (kind.setGameSession)
            kind.setGameSession(*m_buttons.at(kind.name), m_gameSession);
    // Emitted without comparing, since the highlight is computed from the session that was just
    // exchanged.
    emit highlightSkillWheelButtonChanged();
}

void TButtonBarController::connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Without this a storage kept alive by another owner would go on triggering this bar after
    // being replaced. On the first call the handle is empty and disconnecting it does nothing.
    QObject::disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TButtonBarController::premiumTimeChanged);
    emit premiumTimeChanged();
}

void TButtonBarController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case highlightRewardWallActionType:
    case stopRewardWallHighlightActionType: {
        // One flag serves both types: the first switches it on, the second off, and repeating
        // either is silent.
        const bool highlight = pGameAction->getType() == highlightRewardWallActionType;
        if (highlight != m_highlightRewardWallButton) {
            m_highlightRewardWallButton = highlight;
            emit highlightRewardWallButtonChanged();
        }
        return;
    }
    case highlightTournamentButtonActionType:
        // The number alone does not prove the class, so an action of this type that is not a
        // TGameActionHighlightTournamentButton is ignored.
        if (const auto* highlight = dynamic_cast<const input::TGameActionHighlightTournamentButton*>(pGameAction.get());
            highlight && highlight->getHighlight() != m_highlightTournamentButton) {
            // When the highlight ends the client remembers it, so that it does not come back for the same news.
            if (m_highlightTournamentButton && m_clientOptions)
                m_clientOptions->setDateTimeOption(
                    config::EClientOption::TournamentButtonLastHighlightDateTime, QDateTime::currentDateTime());
            m_highlightTournamentButton = highlight->getHighlight();
            emit highlightTournamentButtonChanged();
        }
        return;
    default:
        return;
    }
}

// The flag starts false, so a first report of NoTournamentWorld emits nothing; changing between
// two tournament types is silent too.
void TButtonBarController::onTournamentWorldTypeSet(game::EWorldTournamentType TournamentType)
{
    const bool enabled = TournamentType != game::EWorldTournamentType::NoTournamentWorld;
    if (enabled == m_isLeaderboardWidgetEnabled)
        return;
    m_isLeaderboardWidgetEnabled = enabled;
    emit leaderboardButtonEnabledChanged();
}

// Reads the complete list anew on each options change. Without client options the grid is empty.
void TButtonBarController::onButtonOptionsChanged()
{
    m_model->setButtons(m_clientOptions ? m_clientOptions->getButtonBarOptions().enabledButtons : std::vector<int> {});
}

} // namespace quarn::gamewindow
