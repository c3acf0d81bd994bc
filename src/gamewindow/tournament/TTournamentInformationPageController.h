#pragma once
// The information tab of the tournament dialog: the current cycle's phase and dates, the ticket with its buy and
// configure actions, the cycle's rules, scoring and rewards. It reads the session's tournament information and
// offers each section to QML as a fixed object that is replaced whenever the server sends the section again.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>
#include <optional>

namespace quarn::game {
class TPremiumTimeStorage;
}

namespace quarn::tournament {
class TTournamentInformationStorage;
}

namespace quarn::gamewindow {

class TTournamentInfoConfigurationDataWrapper;
class TTournamentInfoPhaseDataWrapper;
class TTournamentInfoPurchaseDataWrapper;

class TTournamentInformationPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject* purchaseData READ purchaseData NOTIFY purchaseDataChanged)
    Q_PROPERTY(QObject* phaseData READ phaseData NOTIFY phaseDataChanged)
    Q_PROPERTY(QObject* configurationData READ configurationData NOTIFY configurationDataChanged)
    Q_PROPERTY(int currentPlayerLevel READ currentPlayerLevel NOTIFY currentPlayerLevelChanged)
    Q_PROPERTY(bool isPremiumAccount READ isPremiumAccount NOTIFY premiumStateChanged)

public:
    // The store's offer deep links for a restricted-store ticket, before and while the tournament runs.
    static constexpr int32_t restrictedTicketOfferDeepLink = 13;
    static constexpr int32_t restrictedLateRegistrationTicketOfferDeepLink = 15;

    explicit TTournamentInformationPageController(QObject* parent = nullptr);
    ~TTournamentInformationPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);
    void showDialogTab() override;
    void hideDialogTab() override;

    QObject* purchaseData() const;
    QObject* phaseData() const;
    QObject* configurationData() const;
    int currentPlayerLevel() const;
    bool isPremiumAccount() const;

    // The seconds left in the current phase on the session's clock; 0 without phase data or once it has ended.
    Q_INVOKABLE int calculateCurrentRemainingPhaseSeconds() const;
    // `serverType` is the world's tournament type (ETournamentServerType).
    Q_INVOKABLE void buyTicket(int serverType);
    Q_INVOKABLE void configureTicket(int serverType);
    Q_INVOKABLE void createTournamentCharacter();

signals:
    void balanceChanged();
    void phaseDataChanged();
    void configurationDataChanged();
    void purchaseDataChanged();
    void currentPlayerLevelChanged();
    void premiumStateChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onPhaseDataChanged();
    void onConfigurationDataChanged();
    void onPurchaseDataChanged();

private:
    std::shared_ptr<tournament::TTournamentInformationStorage> information() const;
    // Replaces `wrapper` by one made from the storage's record, or by none; tells QML when it changed.
    template <class TWrapper, class TRecord>
    void rebuild(std::unique_ptr<TWrapper>& wrapper, const std::optional<TRecord>& record,
        void (TTournamentInformationPageController::*changed)());

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    std::unique_ptr<TTournamentInfoPurchaseDataWrapper> m_purchaseData;
    std::unique_ptr<TTournamentInfoPhaseDataWrapper> m_phaseData;
    std::unique_ptr<TTournamentInfoConfigurationDataWrapper> m_configurationData;
};

} // namespace quarn::gamewindow
