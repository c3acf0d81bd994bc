#pragma once
// The cyclopedia dialog: hosts the cyclopedia's tabs, switches between them, keeps a back list of the
// tabs' earlier states, opens at a tab or an entry when another part of the interface links to it, and
// shows the player's gold and charm points.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/cyclopediatab/TCyclopediaDialogContext.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <deque>
#include <memory>

namespace quarn::appearances {
class TAppearancesManager;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game
namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace quarn::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace quarn::input
namespace quarn::minimap {
class TMinimapMarkerStorage;
}

namespace quarn::gamewindow {

class ICyclopediaDialogTab;
class TCyclopediaMapDialogController;
class THousesInfoDialogController;
class TItemInfoDialogController;

class TCyclopediaDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* itemInfoDialogController READ itemInfoDialogController CONSTANT)
    Q_PROPERTY(QObject* monstersDialogController READ monstersDialogController CONSTANT)
    Q_PROPERTY(QObject* characterInfoDialogController READ characterInfoDialogController CONSTANT)
    Q_PROPERTY(QObject* bonusEffectsDialogController READ bonusEffectsDialogController CONSTANT)
    Q_PROPERTY(QObject* mapDialogController READ mapDialogController CONSTANT)
    Q_PROPERTY(QObject* housesDialogController READ housesDialogController CONSTANT)
    Q_PROPERTY(QObject* bosstiaryDialogController READ bosstiaryDialogController CONSTANT)
    Q_PROPERTY(QObject* bossSlotsDialogController READ bossSlotsDialogController CONSTANT)
    Q_PROPERTY(DialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString guildBankGoldBalanceString READ guildBankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString monsterBonusPointsString READ monsterBonusPointsString NOTIFY monsterBonusPointsChanged)
    Q_PROPERTY(bool backPossible READ backPossible NOTIFY navigationBacklogChanged)
    // The tab bar's buttons, in the bar's order: the tabs that exist, each with its "tab", "page",
    // "tooltip" and "icon".
    Q_PROPERTY(QVariantList tabBarEntries READ tabBarEntries CONSTANT)

public:
    enum DialogTab {
        NoTabInitialState = 0,
        ItemInfo = 1,
        Monsters = 2,
        BonusEffects = 3,
        Map = 4,
        CharacterInfo = 5,
        Houses = 6,
        Bosstiary = 7,
        BossSlots = 8,
    };
    Q_ENUM(DialogTab)

    // One tab of the dialog: its controller property, tab number, context alternative and its QML page,
    // tooltip and icon.
    struct TTabDescription {
        const char* property;
        DialogTab tab;
        int contextAlternative;
        const char* page;
        const char* tooltip;
        const char* icon;
    };
    // The eight tabs in the order of construction.
    static const std::array<TTabDescription, 8> tabTable;
    static constexpr size_t maximumBacklogSize = 100;

    TCyclopediaDialogController(QQmlEngine* engine, QQuickItem* parentItem,
        std::shared_ptr<appearances::TAppearancesManager> appearancesManager,
        std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseControl = nullptr, QObject* parent = nullptr);
    ~TCyclopediaDialogController() override;

    // Closes the dialog, empties the back list and hands the session to every tab.
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> storage);
    // The client-wide marker storage and static map data of the map tab; assigned once by the main-window set-up.
    void setClientMapStorages(std::shared_ptr<minimap::TMinimapMarkerStorage> markers,
        std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> staticData);

    void createQmlItem() override;
    void close() override;

    // The controller of a tab, null for NoTabInitialState and for a tab that is not built.
    ICyclopediaDialogTab* tabController(DialogTab tab) const;
    const std::deque<TCyclopediaDialogContext>& navigationBacklog() const { return m_navigationBacklog; }

    QObject* itemInfoDialogController() const;
    QObject* monstersDialogController() const;
    QObject* characterInfoDialogController() const;
    QObject* bonusEffectsDialogController() const;
    QObject* mapDialogController() const;
    QObject* housesDialogController() const;
    QObject* bosstiaryDialogController() const;
    QObject* bossSlotsDialogController() const;
    DialogTab dialogTab() const { return m_dialogTab; }
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    // Unknown until the server names the guild bank's balance.
    QString guildBankGoldBalanceString() const;
    QString totalGoldBalanceString() const;
    qulonglong totalGoldBalance() const;
    QString monsterBonusPointsString() const;
    bool backPossible() const { return !m_navigationBacklog.empty(); }
    QVariantList tabBarEntries() const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void goldBalanceChanged();
    void monsterBonusPointsChanged();
    void navigationBacklogChanged();

public slots:
    // Re-creates the dialog at the tab (also while it is open), asking the server for the balances first.
    virtual void showDialog(quarn::gamewindow::TCyclopediaDialogController::DialogTab tab);
    // Keeps the shown tab's state in the back list before showing another tab.
    virtual void captureNavigationBacklogContextIfNeedAndShowDialog(
        quarn::gamewindow::TCyclopediaDialogController::DialogTab tab);
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Closes the dialog; the back list stays.
    void closeDialog();
    // The close button: closes the dialog and forgets the back list.
    void requestClose();
    void requestTabSwitch(quarn::gamewindow::TCyclopediaDialogController::DialogTab tab);
    void requestOpenManageQuickLootDialog();
    void requestBack();

protected:
    // Takes a tab's controller into the dialog; the constructor installs every tab that is built.
    void installTab(DialogTab tab, std::unique_ptr<ICyclopediaDialogTab> controller);

private slots:
    void onSwitchToItemInfoDialogRequested(uint16_t objectTypeId);

private:
    void setDialogTab(DialogTab tab);
    void pushNavigationBacklogContext(const TCyclopediaDialogContext& context);
    void pushCurrentTabContext();
    void clearNavigationBacklog();
    TItemInfoDialogController* itemInfoTab() const;
    TCyclopediaMapDialogController* mapTab() const;
    THousesInfoDialogController* housesTab() const;
    // Narrows the bosstiary to the race's name with every category shown.
    void searchBosstiaryFor(uint16_t raceId);

    ::shared::TQtConnectionManager m_sessionConnections;
    // Indexed by the tab's number minus one.
    std::array<std::unique_ptr<ICyclopediaDialogTab>, 8> m_tabs;
    DialogTab m_dialogTab = NoTabInitialState;
    std::shared_ptr<game::IGameSession> m_session;
    std::deque<TCyclopediaDialogContext> m_navigationBacklog;
};

} // namespace quarn::gamewindow
