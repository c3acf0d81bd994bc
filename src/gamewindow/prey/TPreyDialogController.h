#pragma once
// The prey dialog: the prey creatures and hunting tasks tabs with the prey wildcard and task token balances. It
// opens only on the main land and with every prey slot known, asks for fresh balances at each opening, and shows
// the server's prey notices.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TPlayerData;
} // namespace quarn::game
namespace quarn::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
} // namespace quarn::prey

namespace quarn::gamewindow {

class IDialogTabPage;
class TPreyHuntingTasksPageController;
class TPreyPreyPageController;

class TPreyDialogController : public TDialogControllerBase {
    Q_OBJECT

public:
    enum EDialogTab { NoTabInitialState = 0, PreyCreatures = 1, HuntingTasks = 2 };
    Q_ENUM(EDialogTab)
    // The hunting-task slot states as the views and the sidebar widget read them.
    enum EHuntingTaskSlotState { Locked = 0, Exhausted = 1, SelectionGrid = 2, SelectionAll = 3, Running = 4, Finished = 5 };
    Q_ENUM(EHuntingTaskSlotState)

private:
    Q_PROPERTY(EDialogTab activeTab READ activeTab NOTIFY activeTabChanged)
    Q_PROPERTY(QObject* preyPageController READ preyPageController CONSTANT)
    Q_PROPERTY(QObject* huntingTasksPageController READ huntingTasksPageController CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensAmountChanged)

public:
    TPreyDialogController(std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem);
    ~TPreyDialogController() override;

    // Hides the active tab and removes the dialog's items.
    void close() override;
    void createQmlItem() override;
    // Closes the dialog and every box: nothing asked in the old session can be answered in the new one.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    EDialogTab activeTab() const { return m_activeTab; }
    QObject* preyPageController() const;
    QObject* huntingTasksPageController() const;
    int preyWildcards() const;
    int preyHuntingTaskTokens() const;

    TPreyPreyPageController& preyPage() { return *m_preyPage; }
    TPreyHuntingTasksPageController& huntingTasksPage() { return *m_huntingTasksPage; }
    TMessageDialogController& mainLandDialog() { return m_mainLandDialog; }
    TMessageDialogController& serverMessageDialog() { return m_serverMessageDialog; }

signals:
    void activeTabChanged();
    void preyWildcardAmountChanged();
    void preyHuntingTaskTokensAmountChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialog(quarn::gamewindow::TPreyDialogController::EDialogTab Tab);
    void closeDialog();
    void closeButtonClicked();
    void getMorePreyWildcardsClicked();
    void requestClose();
    void requestTabSwitch(quarn::gamewindow::TPreyDialogController::EDialogTab NewTab);
    // The server's text is escaped: the box shows styled text.
    void onRequestShowMessageDialog(const QString& Message);

private:
    IDialogTabPage* pageOf(EDialogTab tab) const;
    void switchToTab(EDialogTab tab);

    ::shared::TQtConnectionManager m_pageConnections;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<config::TClientOptions> m_options;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<prey::TPreyStorage> m_preyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_huntingTaskStorage;
    std::shared_ptr<game::TPlayerData> m_playerData;
    TMessageDialogController m_mainLandDialog;
    TMessageDialogController m_serverMessageDialog;
    std::unique_ptr<TPreyPreyPageController> m_preyPage;
    std::unique_ptr<TPreyHuntingTasksPageController> m_huntingTasksPage;
    EDialogTab m_activeTab = NoTabInitialState;
};

} // namespace quarn::gamewindow
