/*
 * Holds the bar's state as properties for QML and offers the slots that change it. The values come
 * from four sides: the widgets' shown and hidden reports, the bound game session, the premium
 * storage and incoming game actions. QML calls the click slots, and what they ask for leaves
 * through publishGameAction, so the bar needs no link to the widgets or dialogs it opens. It can
 * be built before any session exists; until the connect slots are called the flags are false and
 * the session-bound getters answer false.
 */
#pragma once
// The button bar among the fixed sidebar panels: a grid of the buttons the player enabled, which open and close
// sidebar widgets and open the game's dialogs, and the fixed store, drop-down, options and logout buttons. It
// only publishes game actions; which widget buttons show pressed follows the widgets manager. The buttons that
// light up with a feature's news (news, bosstiary, cyclopedia, store, friends) come from their features' rows.

#include "config/OptionFileEnumerations.h"
#include "game/EWorldTournamentType.h"
#include "gamewindow/dialogframework/TMessageDialogButton.h"
#include "gamewindow/sidebarbase/SidebarPanelKinds.h"
#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QAbstractListModel>
#include <QObject>

#include <map>
#include <memory>
#include <string>

// Pointers and smart pointers to these types are all this header needs, so declarations are
// enough; code that uses their members includes the full headers.
class QQmlEngine;
class QQuickItem;

namespace quarn::config {
class TClientOptions;
class TSidebarOptions;
} // namespace quarn::config
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class TMessageDialogController;

// The properties marked CONSTANT hand out objects that are made in the constructor and not
// exchanged afterwards; what changes inside them, such as the rows of buttonsModel, is announced
// by the objects themselves.
class TButtonBarController : public TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* buttonsModel READ buttonsModel CONSTANT)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool skillWidgetVisible READ skillWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool battleListVisible READ battleListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool partyListVisible READ partyListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool vipWidgetVisible READ vipWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool unjustifiedWidgetVisible READ unjustifiedWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool preyWidgetVisible READ preyWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool spellListWidgetVisible READ spellListWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool analyticsSelectorWidgetVisible READ analyticsSelectorWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool leaderboardWidgetVisible READ leaderboardWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool questTrackerVisible READ questTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool bestiaryTrackerVisible READ bestiaryTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool imbuementTrackerVisible READ imbuementTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(QObject* newsButtonController READ newsButtonController CONSTANT)
    Q_PROPERTY(QObject* bosstiaryButtonController READ bosstiaryButtonController CONSTANT)
    Q_PROPERTY(QObject* cyclopediaButtonController READ cyclopediaButtonController CONSTANT)
    Q_PROPERTY(QObject* storeButtonController READ storeButtonController CONSTANT)
    Q_PROPERTY(QObject* socialButtonController READ socialButtonController CONSTANT)
    Q_PROPERTY(bool controlButtonsVisible READ controlButtonsVisible WRITE setControlButtonsVisible NOTIFY
            controlButtonsVisibleChanged)
    Q_PROPERTY(bool highlightRewardWallButton READ highlightRewardWallButton NOTIFY highlightRewardWallButtonChanged)
    Q_PROPERTY(bool highlightTournamentButton READ highlightTournamentButton NOTIFY highlightTournamentButtonChanged)
    Q_PROPERTY(bool highlightSkillWheelButton READ highlightSkillWheelButton NOTIFY highlightSkillWheelButtonChanged)
    Q_PROPERTY(bool isLeaderboardWidgetEnabled READ isLeaderboardWidgetEnabled NOTIFY leaderboardButtonEnabledChanged)

public:
    // The grid's buttons; the client options store lists of these values.
    enum EButtons {
        // Each value is taken from config::EButtons instead of being counted here, so a number
        // stored in the options means the same button in QML. Add a new button to the config
        // enumeration first and mirror it here.
        SKILLS_WIDGET = static_cast<int>(config::EButtons::SKILLS_WIDGET),
        BATTLE_WIDGET = static_cast<int>(config::EButtons::BATTLE_WIDGET),
        PARTY_WIDGET = static_cast<int>(config::EButtons::PARTY_WIDGET),
        VIP_WIDGET = static_cast<int>(config::EButtons::VIP_WIDGET),
        SPELLS_WIDGET = static_cast<int>(config::EButtons::SPELLS_WIDGET),
        SKILL_WHEEL_DIALOG = static_cast<int>(config::EButtons::SKILL_WHEEL_DIALOG),
        QUEST_DIALOG = static_cast<int>(config::EButtons::QUEST_DIALOG),
        QUEST_TRACKER_WIDGET = static_cast<int>(config::EButtons::QUEST_TRACKER_WIDGET),
        UNJUSTIFIED_WIDGET = static_cast<int>(config::EButtons::UNJUSTIFIED_WIDGET),
        PREY_DIALOG = static_cast<int>(config::EButtons::PREY_DIALOG),
        PREY_WIDGET = static_cast<int>(config::EButtons::PREY_WIDGET),
        DAILY_REWARD_DIALOG = static_cast<int>(config::EButtons::DAILY_REWARD_DIALOG),
        ANALYTICS_WIDGET = static_cast<int>(config::EButtons::ANALYTICS_WIDGET),
        COMPENDIUM_DIALOG = static_cast<int>(config::EButtons::COMPENDIUM_DIALOG),
        CYCLOPEDIA_DIALOG = static_cast<int>(config::EButtons::CYCLOPEDIA_DIALOG),
        BOSSTIARY_DIALOG = static_cast<int>(config::EButtons::BOSSTIARY_DIALOG),
        BOSSSLOTS_DIALOG = static_cast<int>(config::EButtons::BOSSSLOTS_DIALOG),
        BESTIARY_TRACKER_WIDGET = static_cast<int>(config::EButtons::BESTIARY_TRACKER_WIDGET),
        IMBUEMENT_TRACKER_WIDGET = static_cast<int>(config::EButtons::IMBUEMENT_TRACKER_WIDGET),
        EXALTATION_FORGE_DIALOG = static_cast<int>(config::EButtons::EXALTATION_FORGE_DIALOG),
        SOCIAL_DIALOG = static_cast<int>(config::EButtons::SOCIAL_DIALOG),
        TOURNAMENT_LEADERBOARD_WIDGET = static_cast<int>(config::EButtons::TOURNAMENT_LEADERBOARD_WIDGET),
        TOURNAMENT_DIALOG = static_cast<int>(config::EButtons::TOURNAMENT_DIALOG),
        LENSHELP = static_cast<int>(config::EButtons::LENSHELP),
        HIGHSCORES_DIALOG = static_cast<int>(config::EButtons::HIGHSCORES_DIALOG),
    };
    // Registers the names with Qt's meta-object system, which lets QML compare a row's buttonId
    // with a name instead of a bare number.
    Q_ENUM(EButtons)

    // The logout question is a message box under `dialogParentItem`.
    TButtonBarController(QQmlEngine* engine, QQuickItem* dialogParentItem,
        std::shared_ptr<config::TClientOptions> clientOptions, TButtonBarButtonKinds buttonKinds = {});
    // Cannot be defaulted in the header, where the model and the message box are incomplete types.
    ~TButtonBarController() override;

    // The controller keeps ownership; the pointer is valid as long as the controller lives.
    QObject* buttonsModel() const;
    bool hasPremiumStatus() const;
    // This and the other widget getters report what onWidgetVisible and onWidgetHidden last said,
    // not what was last clicked.
    bool skillWidgetVisible() const { return m_skillWidgetVisible; }
    bool battleListVisible() const { return m_battleListVisible; }
    bool partyListVisible() const { return m_partyListVisible; }
    bool vipWidgetVisible() const { return m_vipWidgetVisible; }
    bool unjustifiedWidgetVisible() const { return m_unjustifiedWidgetVisible; }
    bool preyWidgetVisible() const { return m_preyWidgetVisible; }
    bool spellListWidgetVisible() const { return m_spellListWidgetVisible; }
    bool analyticsSelectorWidgetVisible() const { return m_analyticsSelectorWidgetVisible; }
    bool leaderboardWidgetVisible() const { return m_leaderboardWidgetVisible; }
    bool questTrackerVisible() const { return m_questTrackerVisible; }
    bool bestiaryTrackerVisible() const { return m_bestiaryTrackerVisible; }
    bool imbuementTrackerVisible() const { return m_imbuementTrackerVisible; }
    // Null for a button whose feature gave none.
    QObject* newsButtonController() const { return button("news"); }
    // The strings in these getters must match the names of the TButtonBarButtonKind rows exactly;
    // a misspelt one gives null instead of an error.
    QObject* bosstiaryButtonController() const { return button("bosstiary"); }
    QObject* cyclopediaButtonController() const { return button("cyclopedia"); }
    QObject* storeButtonController() const { return button("store"); }
    QObject* socialButtonController() const { return button("social"); }
    bool controlButtonsVisible() const { return m_controlButtonsVisible; }
    // Kept per character in the sidebar panels record while a session is bound.
    void setControlButtonsVisible(bool visible);
    // Stored state, like the tournament highlight: both change only through handleGameAction and
    // survive a change of session.
    bool highlightRewardWallButton() const { return m_highlightRewardWallButton; }
    bool highlightTournamentButton() const { return m_highlightTournamentButton; }
    // Computed from the bound session's unspent skill points, so there is no flag to keep in step.
    bool highlightSkillWheelButton() const;
    // True once the session has reported a world type other than NoTournamentWorld.
    bool isLeaderboardWidgetEnabled() const { return m_isLeaderboardWidgetEnabled; }
    // Lends out the box the controller owns; do not keep the reference beyond the controller's
    // life.
    TMessageDialogController& logoutMessageBox() { return *m_logoutMessageBox; }

signals:
    // Carries both the bar's own actions and those of the feature buttons. The parameter types of
    // signals and slots are written with full namespaces because moc records them as spelled, and
    // lookups by name compare that text.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Shared by the twelve widget properties, so a single widget opening makes QML read all twelve
    // again.
    void buttonDownChanged();
    // Also emitted when the storage itself is exchanged, so hasPremiumStatus may be unchanged when
    // it arrives.
    void premiumTimeChanged();
    void controlButtonsVisibleChanged();
    void highlightRewardWallButtonChanged();
    void leaderboardButtonEnabledChanged();
    void highlightTournamentButtonChanged();
    // Can arrive without a change of the highlight, for example when the points go from 3 to 2;
    // read the property instead of toggling on the signal.
    void highlightSkillWheelButtonChanged();

public slots:
    void onDropdownButtonClicked();
    void onSkillButtonClicked();
    void onBattleListButtonClicked();
    // The one widget button whose action depends on the player: with premium it toggles the party
    // list, otherwise it opens the store.
    void onPartyListButtonClicked();
    void onVipWidgetButtonClicked();
    void onQuestLogButtonClicked();
    void onQuestTrackerButtonClicked();
    void onBestiaryTrackerButtonClicked();
    void onUnjustifiedPointsButtonClicked();
    void onPreyWidgetButtonClicked();
    void onPreyDialogButtonClicked();
    void onSpellListWidgetButtonClicked();
    void onOptionsButtonClicked();
    void onLogoutButtonClicked();
    void onRewardWallButtonClicked();
    void onAnalyticsSelectorWidgetButtonClicked();
    void onTournamentButtonClicked();
    void onLeaderboardButtonClicked();
    void onLenshelpButtonClicked();
    void onHighscoresDialogButtonClicked();
    void onExaltationForgeDialogButtonClicked();
    void onBossSlotsDialogButtonClicked();
    void onSkillWheelDialogButtonClicked();
    void onImbuementTrackerWidgetClicked();
    // Expected for each widget that opens, however it was opened, or its button shows the wrong
    // state. Kinds without a button may be passed too.
    void onWidgetVisible(quarn::config::EWidgetType WidgetType);
    void onWidgetHidden(quarn::config::EWidgetType WidgetType);
    void onGamesessionChanged();
    // Call it with null when the session ends, so that the shared pointers to the session and its
    // options are let go.
    void connectToGameSession(std::shared_ptr<quarn::game::IGameSession> pGameSession);
    // Independent of the session binding: neither call touches the other's connections, so their
    // order does not matter.
    void connectToPremiumTimeStorage(std::shared_ptr<quarn::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Meant to be given any game action; null and types the bar does not know are ignored.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private slots:
    void onLogoutRequestConfirmedOrCanceled(
        quarn::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    // Connected anew for each session and cut with the other session connections.
    void onTournamentWorldTypeSet(quarn::game::EWorldTournamentType TournamentType);
    void onButtonOptionsChanged();

private:
    void toggleWidget(config::EWidgetType kind);
    // Takes the action by value and moves it into the signal, so callers can pass a freshly made
    // one directly.
    void publish(std::shared_ptr<input::IGameAction> action);
    // The widget-open flag that shows the kind's button pressed; null for kinds without a button.
    bool* widgetOpenFlag(config::EWidgetType kind);
    QObject* button(const char* name) const;

    // May be null: the grid then stays empty and the end of a tournament highlight is not
    // recorded.
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<game::IGameSession> m_gameSession;
    // Taken from m_gameSession and replaced together with it; null without a session or when the
    // session has none.
    std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    // Kept apart from m_sessionConnections, whose disconnectAll on a session change would
    // otherwise cut the premium updates as well.
    QMetaObject::Connection m_premiumConnection;
    std::unique_ptr<TMessageDialogController> m_logoutMessageBox;
    // Needed beyond construction, because each session change calls the rows' setGameSession
    // functions again. That function is optional in a row.
    TButtonBarButtonKinds m_buttonKinds;
    // By name, one per row of `m_buttonKinds`.
    std::map<std::string, std::unique_ptr<QObject>> m_buttons;
    // Only declared here, which keeps the model's definition private to the source file.
    class TButtonBarModel;
    std::unique_ptr<TButtonBarModel> m_model;
    bool m_skillWidgetVisible = false;
    bool m_battleListVisible = false;
    bool m_partyListVisible = false;
    bool m_vipWidgetVisible = false;
    bool m_unjustifiedWidgetVisible = false;
    bool m_preyWidgetVisible = false;
    bool m_spellListWidgetVisible = false;
    bool m_analyticsSelectorWidgetVisible = false;
    bool m_questTrackerVisible = false;
    bool m_bestiaryTrackerVisible = false;
    bool m_leaderboardWidgetVisible = false;
    bool m_imbuementTrackerVisible = false;
    // The value before any stored record is read. With a session's options bound, it and the
    // record's controlButtonsVisible are kept equal.
    bool m_controlButtonsVisible = false;
    bool m_highlightRewardWallButton = false;
    bool m_isLeaderboardWidgetEnabled = false;
    // The previous value matters as well as the new one: going from true to false is what stores
    // the time of the last highlight.
    bool m_highlightTournamentButton = false;
};

} // namespace quarn::gamewindow
