#pragma once
// The login web service for tests, on the local HTTP server: accounts with a
// password and optional second factors, worlds whose game servers are local
// ports, and scriptable faults (service errors, a reply that is not JSON, a late
// reply, none at all). It writes its replies with QJsonDocument itself and shares
// nothing with the client's request and reply code, so a slip in one cannot hide
// the same slip in the other.

#include "support/TLocalHttpServer.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace quarn::testsupport {

struct TLoginPeerWorld {
    int id = 0;
    QString name;
    quint16 protectedPort = 0;
    quint16 unprotectedPort = 0;
    QString location = "EUR";
    int previewState = 0;
    int pvpType = 0;
    bool tournamentWorld = false;
    bool restrictedStore = false;
};

struct TLoginPeerCharacter {
    QString name;
    int worldId = 0;
    int level = 1;
    QString vocation;
    bool male = true;
    bool tutorial = false;
    int dailyRewardState = 1;
    int outfitId = 0;
};

struct TLoginPeerSurvey {
    quint32 id = 0;
    QString text;
    QString token;
    quint32 endTimestamp = 0;
};

struct TLoginPeerPayment {
    QString characterName;
    int amount = 0;
    quint32 dueTimestamp = 0;
};

struct TLoginPeerAccount {
    QString email;
    QString password;
    QString token; // asked for when not empty
    QString emailCode; // asked for when not empty
    bool showResendButton = false;
    QString sessionKey;
    bool premium = false;
    qint64 premiumUntil = 0;
    bool returner = false;
    bool returnerNotification = false;
    bool showRewardNews = false;
    QList<TLoginPeerCharacter> characters;
    std::optional<TLoginPeerSurvey> survey;
    QList<TLoginPeerPayment> payments;
};

class TLoginWebServicePeer : public QObject {
    Q_OBJECT
public:
    // The answers to an e-mail code request.
    enum class EEMailCodeAnswer { Sent, NotSent, TooManyRequests, RequestedRecently };

    // The service's error codes.
    static constexpr int wrongCredentialsCode = 3;
    static constexpr int tokenRequiredCode = 6;
    static constexpr int emailCodeRequiredCode = 8;
    static constexpr int tooManyEMailCodeRequestsCode = 9;
    static constexpr int emailCodeRequestedRecentlyCode = 10;

    // `port` 0 takes any free port.
    explicit TLoginWebServicePeer(QObject* parent = nullptr, quint16 port = 0);

    QUrl url() const;
    void addAccount(const TLoginPeerAccount& account);
    void addWorld(const TLoginPeerWorld& world);
    // The level the following replies name for every character of that name.
    void setCharacterLevel(const QString& name, int level);
    void setEMailCodeAnswer(EEMailCodeAnswer answer) { m_emailCodeAnswer = answer; }

    // Every following request is answered with this service error instead.
    void failWith(int errorCode, const QString& errorMessage);
    // Every following request is answered with a body that is not JSON.
    void answerWithoutJson();
    // Every following request is answered only after `milliseconds`.
    void delayReplies(int milliseconds) { m_delayMs = milliseconds; }
    // Every following request stays unanswered.
    void neverAnswer() { m_neverAnswer = true; }
    // Back to answering each request by its account.
    void answerNormally();

    const QList<THttpRequest>& requests() const { return m_server.requests(); }
    // The body of request `index` as a JSON object.
    QJsonObject requestDocument(int index) const;

private:
    THttpResponse answer(const THttpRequest& request) const;
    QJsonObject answerLogin(const QJsonObject& request) const;
    QJsonObject answerEMailCodeRequest(const QJsonObject& request) const;
    QJsonObject successReply(const TLoginPeerAccount& account) const;
    const TLoginPeerAccount* findAccount(const QJsonObject& request) const;

    TLocalHttpServer m_server;
    QList<TLoginPeerAccount> m_accounts;
    QList<TLoginPeerWorld> m_worlds;
    EEMailCodeAnswer m_emailCodeAnswer = EEMailCodeAnswer::Sent;
    std::optional<QPair<int, QString>> m_forcedError;
    bool m_answerWithoutJson = false;
    bool m_neverAnswer = false;
    int m_delayMs = 0;
};

} // namespace quarn::testsupport
