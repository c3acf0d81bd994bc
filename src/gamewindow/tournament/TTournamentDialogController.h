#pragma once
// The tournament dialog: one window with the tournament's tab pages, the account's currency balances in its frame,
// a button to the tournament news and a message box of its own for the tournament messages the server sends.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QColor>

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class IDialogTabPage;
class TTournamentCharacterPageController;
class TTournamentInformationPageController;
class TTournamentLeaderboardPageController;

class TTournamentDialogController : public TDialogControllerBase {
    Q_OBJECT

public:
    enum DialogTab {
        NoTabInitialState = 0,
        Information = 1,
        Leaderboard = 2,
        Characters = 3,
    };
    Q_ENUM(DialogTab)

private:
    Q_PROPERTY(DialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* informationController READ informationController CONSTANT)
    Q_PROPERTY(QObject* leaderboardController READ leaderboardController CONSTANT)
    Q_PROPERTY(QObject* characterController READ characterController CONSTANT)
    Q_PROPERTY(qulonglong goldBalance READ goldBalance NOTIFY balanceChanged)
    Q_PROPERTY(int quarnCoinBalance READ quarnCoinBalance NOTIFY balanceChanged)
    Q_PROPERTY(int tournamentCoinBalance READ tournamentCoinBalance NOTIFY balanceChanged)
    Q_PROPERTY(int tournamentTicketVouchers READ tournamentTicketVouchers NOTIFY balanceChanged)

public:
    // The colour of a tournament message shown as a text message in the game window.
    static inline const QColor tournamentMessageColour { 24, 114, 195, 255 };

    // The client options reach the character page's character information view.
    TTournamentDialogController(
        QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<config::TClientOptions> clientOptions);
    ~TTournamentDialogController() override;

    // Hides the shown page, removes the dialog's items and closes the message box.
    void close() override;
    void createQmlItem() override;
    // Back on top of the dialog stack, a character's information shown in the character tab is asked for anew.
    void onBecameTopDialog() override;
    // Closes the dialog; the pages get the new session.
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // The account's premium state for the pages; the client hands it on after every session change.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    DialogTab dialogTab() const { return m_dialogTab; }
    QObject* informationController() const;
    QObject* leaderboardController() const;
    QObject* characterController() const;
    qulonglong goldBalance() const;
    int quarnCoinBalance() const;
    int tournamentCoinBalance() const;
    int tournamentTicketVouchers() const;

    TTournamentInformationPageController& informationPage() { return *m_informationPage; }
    TTournamentLeaderboardPageController& leaderboardPage() { return *m_leaderboardPage; }
    TTournamentCharacterPageController& characterPage() { return *m_characterPage; }
    TMessageDialogController& tournamentMessageBox() { return m_tournamentMessageBox; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestTabSwitch(quarn::gamewindow::TTournamentDialogController::DialogTab NewTab);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void balanceChanged();

public slots:
    void showDialog(quarn::gamewindow::TTournamentDialogController::DialogTab Tab);
    void closeDialog();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onPhaseDataChanged();
    void onRequestShowTournamentMessage(const QString& MessageText);
    void onTournamentMessageDialogOkay();
    void onOpenNewsButtonClicked();

private:
    IDialogTabPage* pageOf(DialogTab tab) const;
    void switchToTab(DialogTab tab);

    std::unique_ptr<TTournamentInformationPageController> m_informationPage;
    std::unique_ptr<TTournamentLeaderboardPageController> m_leaderboardPage;
    std::unique_ptr<TTournamentCharacterPageController> m_characterPage;
    TMessageDialogController m_tournamentMessageBox;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
    // Made while the dialog is open: the first phase data of a running tournament moves it to the leaderboard.
    QMetaObject::Connection m_phaseDataConnection;
    DialogTab m_dialogTab = NoTabInitialState;
    bool m_switchedToLeaderboardForRunningPhase = false;
};

} // namespace quarn::gamewindow
