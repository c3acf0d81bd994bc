#pragma once
// Logs the account in through the login web service: posts the typed credentials,
// tells the login flow how the service answered and keeps what a successful reply
// delivered (characters, worlds, the play session and the notices due at login).

#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <QJsonDocument>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::authentication {

class TLoginRequestUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT
public:
    // Where the client keeps the important balancing message's id and date; the program ships none.
    static const char* const balancingMessageResource;
    // How long after its changes the balancing message is still shown, in seconds.
    static constexpr uint32_t balancingMessageShownForSeconds = 28 * 24 * 3600;

    // `clientOptions` may be empty: then no balancing message is ever due.
    TLoginRequestUploader(QObject* parent, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender,
        const QUrl& serviceUrl, std::shared_ptr<TAuthenticationJsonDocumentHelper> helper,
        std::shared_ptr<::shared::IClockService> clock, std::shared_ptr<config::TClientOptions> clientOptions);

    virtual void requestLogin(const TLoginCredentials& credentials);
    virtual void clearTutorialFlag(const QString& characterName);
    virtual void setTournamentTicketPurchaseState(int state);
    // The session the player is in, empty outside one. Ending a session first takes the
    // character's current values from it.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Brings the kept entry of the session's character up to date with the session (its outfit,
    // level, vocation and tournament playtimes), so that character selection shows them.
    virtual void updateCharacterFromGameSession();

    const QUrl& getServiceUrl() const { return m_serviceUrl; }
    const std::shared_ptr<TAuthenticationJsonDocumentHelper>& getJsonDocumentHelper() const { return m_helper; }
    const TCharacterList& getCharacterList() const { return m_characters; }
    const TWorldList& getWorldList() const { return m_worlds; }
    const TPlaySessionData& getPlaySessionData() const { return m_playSessionData; }
    // Seconds since the epoch.
    int64_t getLastReplyTime() const { return m_lastReplyTime; }
    const std::optional<TSurveyInvitation>& getSurveyInvitation() const { return m_surveyInvitation; }
    const std::vector<trade::TDuePaymentInformation>& getDuePayments() const { return m_duePayments; }
    bool hasReturnerNotification() const { return m_returnerNotification; }
    bool shouldShowImportantBalancingMessage() const { return m_showImportantBalancingMessage; }
    bool shouldShowResendButton() const { return m_showResendButton; }

signals:
    void loginSuccessful(quarn::authentication::TCharacterList CharacterList,
        quarn::authentication::TWorldList Worlds, quarn::authentication::TPlaySessionData PlaySessionData);
    void loginFailed(QString ErrorMessage);
    void loginFailedDueToMissingTwoFactorToken();
    void loginFailedDueToMissingEMailLoginCode();
    void loginFailedDueToInvalidServerResponse();
    void tooManyEmailCodeRequests();
    void alreadyRequestedEMailCodeRecently();
    void emailCodeRequestSuccessful(bool Value);

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    void takeSuccessfulLogin(const QJsonObject& reply);
    // `reply` is the service's error document, empty for transport errors and replies that are not JSON.
    void reportFailure(const QJsonObject& reply);
    void checkImportantBalancingMessage();

    QUrl m_serviceUrl;
    std::shared_ptr<TAuthenticationJsonDocumentHelper> m_helper;
    std::shared_ptr<::shared::IClockService> m_clock;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::IGameSession> m_gameSession;
    TCharacterList m_characters;
    TWorldList m_worlds;
    TPlaySessionData m_playSessionData;
    int64_t m_lastReplyTime = 0;
    std::optional<TSurveyInvitation> m_surveyInvitation;
    std::vector<trade::TDuePaymentInformation> m_duePayments;
    bool m_returnerNotification = false;
    bool m_showImportantBalancingMessage = false;
    bool m_showResendButton = false;
};

} // namespace quarn::authentication
