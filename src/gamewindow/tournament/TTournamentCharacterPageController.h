#pragma once
// The character tab of the tournament dialog: the account's regular and restricted-store tournament characters with
// their statistics, reward totals, outfits and reward items; from there the player claims items, creates a tournament
// character on the web, or opens a tournament character's full character information inside the tab.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/IGameAction.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IPremiumStatusProvider;
}

namespace quarn::gamewindow {

class TCharacterInfoDialogController;
class TTournamentCharacterInfoQml;

class TTournamentCharacterPageController : public IDialogTabPage {
    Q_OBJECT

public:
    using ETournamentPhase = qmlcomponents::TQuarnEnumsQmlType::ETournamentPhase;
    using ETournamentTicketPurchaseState = qmlcomponents::TQuarnEnumsQmlType::ETournamentTicketPurchaseState;

private:
    Q_PROPERTY(QObject* regularCharacter READ regularCharacter NOTIFY tournamentCharacterChanged)
    Q_PROPERTY(QObject* restrictedCharacter READ restrictedCharacter NOTIFY tournamentCharacterChanged)
    Q_PROPERTY(QObject* characterInfoController READ characterInfoController CONSTANT)
    Q_PROPERTY(bool showOverview READ showOverview NOTIFY pageDisplayModeChanged)
    Q_PROPERTY(bool isTournamentWorld READ isTournamentWorld NOTIFY isTournamentWorldChanged)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::ETournamentPhase currentTournamentPhase READ
            currentTournamentPhase NOTIFY phaseChanged)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::ETournamentTicketPurchaseState ticketPurchaseState READ
            ticketPurchaseState NOTIFY ticketPurchaseStateChanged)

public:
    // The character view and the claim box are made under the dialog's parent item; the client options reach the
    // character view.
    TTournamentCharacterPageController(QQmlEngine* engine, QQuickItem* dialogParentItem,
        std::shared_ptr<config::TClientOptions> clientOptions, QObject* parent = nullptr);
    ~TTournamentCharacterPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    // The session's premium time, which the character view's statistics read.
    void setPremiumTimeStorage(std::shared_ptr<const game::IPremiumStatusProvider> premiumTimeStorage);
    // While a character's information is shown: shows its current category again, which asks the server anew.
    void refreshShownCharacterInfo();

    QObject* regularCharacter() const;
    QObject* restrictedCharacter() const;
    QObject* characterInfoController() const;
    TCharacterInfoDialogController& characterInfo() { return *m_characterInfo; }
    TMessageDialogController& claimBox() { return m_claimBox; }
    bool showOverview() const { return m_showOverview; }
    bool isTournamentWorld() const;
    ETournamentPhase currentTournamentPhase() const { return m_currentTournamentPhase; }
    ETournamentTicketPurchaseState ticketPurchaseState() const { return m_ticketPurchaseState; }

    Q_INVOKABLE void createTournamentCharacter();
    Q_INVOKABLE void showCharacterInfoForTournamentCharacter(int CharacterID);
    // Asks before claiming the items, in the order given.
    Q_INVOKABLE void claimItems(const QList<int>& ItemIDs);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> GameAction);
    void tournamentCharacterChanged();
    void pageDisplayModeChanged();
    void phaseChanged();
    void ticketPurchaseStateChanged();
    void isTournamentWorldChanged();

public slots:
    // Does nothing: the characters come with the tournament information that the dialog's opening asks for.
    void showDialogTab() override;
    void hideDialogTab() override;
    void onTournamentCharacterChanged();
    void onTournamentCharacterLoadingError();
    void onPhaseDataChanged();
    void onPurchaseDataChanged();
    // The ids keep the server's 32 bits: a shortened id would claim another item.
    void onConfirmClaimReward(const std::vector<uint32_t>& ItemIDs);

private:
    void returnToOverview();

    std::unique_ptr<TCharacterInfoDialogController> m_characterInfo;
    TMessageDialogController m_claimBox;
    ::shared::TQtConnectionManager m_claimConnection;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
    TTournamentCharacterInfoQml* m_regularCharacter = nullptr;
    TTournamentCharacterInfoQml* m_restrictedCharacter = nullptr;
    bool m_showOverview = true;
    ETournamentPhase m_currentTournamentPhase = ETournamentPhase::TournamentPhaseFinished;
    ETournamentTicketPurchaseState m_ticketPurchaseState
        = ETournamentTicketPurchaseState::TournamentTicketPurchaseStateNoTicket;
};

} // namespace quarn::gamewindow
