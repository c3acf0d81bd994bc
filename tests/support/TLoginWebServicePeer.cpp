/*
 * Plays the login service by turning each HTTP request body into a JSON reply. Requests to the one
 * registered path reach answer(), which applies the scripted faults first and then picks the login
 * or e-mail code branch by the "type" field. Both branches find the account by its credentials,
 * and a login that passes the checks is answered from the stored accounts and worlds. The setters
 * change members that are read anew at each request, so a test can alter the behaviour between two
 * requests.
 */
#include "support/TLoginWebServicePeer.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quarn::testsupport {

namespace {
const QByteArray loginPeerPath = "/login";

// Service errors travel in the JSON body; answer() leaves the HTTP status at its default of 200
// for them.
QJsonObject serviceError(int code, const QString& message)
{
    return QJsonObject { { "errorCode", code }, { "errorMessage", message } };
}

QJsonObject worldEntry(const TLoginPeerWorld& world)
{
    // Both addresses are the local machine, so a client's choice between protected and unprotected
    // shows only in the port.
    QJsonObject entry { { "id", world.id }, { "name", world.name }, { "externaladdressprotected", "127.0.0.1" },
        { "externaladdressunprotected", "127.0.0.1" }, { "externalportprotected", world.protectedPort },
        { "externalportunprotected", world.unprotectedPort }, { "previewstate", world.previewState },
        { "location", world.location }, { "pvptype", world.pvpType } };
    // Ordinary worlds leave both keys out, so restrictedStore has no effect unless tournamentWorld
    // is set.
    if (world.tournamentWorld) {
        entry.insert("istournamentworld", true);
        entry.insert("restrictedstore", world.restrictedStore);
    }
    return entry;
}

QJsonObject characterEntry(const TLoginPeerCharacter& character)
{
    return QJsonObject { { "name", character.name }, { "worldid", character.worldId }, { "level", character.level },
        { "vocation", character.vocation }, { "ismale", character.male }, { "ishidden", false },
        { "ismaincharacter", false }, { "tutorial", character.tutorial },
        { "dailyrewardstate", character.dailyRewardState }, { "outfitid", character.outfitId }, { "headcolor", 0 },
        { "torsocolor", 0 }, { "legscolor", 0 }, { "detailcolor", 0 }, { "addonsflags", 0 },
        { "istournamentparticipant", false } };
}
} // namespace

TLoginWebServicePeer::TLoginWebServicePeer(QObject* parent, quint16 port)
    : QObject(parent)
    , m_server(nullptr, port)
{
    // The handler captures this object, not its data, so accounts and worlds added later count
    // without registering it again.
    m_server.setHandler(loginPeerPath, [this](const THttpRequest& request) { return answer(request); });
}

QUrl TLoginWebServicePeer::url() const
{
    return m_server.url(loginPeerPath);
}

void TLoginWebServicePeer::addAccount(const TLoginPeerAccount& account)
{
    m_accounts.append(account);
}

void TLoginWebServicePeer::addWorld(const TLoginPeerWorld& world)
{
    m_worlds.append(world);
}

void TLoginWebServicePeer::setCharacterLevel(const QString& name, int level)
{
    // The same name is changed in every account; a name that nobody has changes nothing.
    for (TLoginPeerAccount& account : m_accounts)
        for (TLoginPeerCharacter& character : account.characters)
            if (character.name == name)
                character.level = level;
}

void TLoginWebServicePeer::failWith(int errorCode, const QString& errorMessage)
{
    m_forcedError = qMakePair(errorCode, errorMessage);
}

void TLoginWebServicePeer::answerWithoutJson()
{
    m_answerWithoutJson = true;
}

void TLoginWebServicePeer::answerNormally()
{
    // Only the scripted faults are undone. Accounts, worlds, changed levels and the chosen e-mail
    // code answer stay as they are.
    m_forcedError.reset();
    m_answerWithoutJson = false;
    m_neverAnswer = false;
    m_delayMs = 0;
}

QJsonObject TLoginWebServicePeer::requestDocument(int index) const
{
    // An index out of range gives an empty request, and a body that is not a JSON object parses to
    // an empty object, so neither case fails here.
    return QJsonDocument::fromJson(requests().value(index).body).object();
}

THttpResponse TLoginWebServicePeer::answer(const THttpRequest& request) const
{
    THttpResponse response;
    // Delay and silence are set before the early return below, so they combine with the reply that
    // is not JSON. That reply in turn wins over a forced error.
    response.delayMs = m_delayMs;
    response.neverAnswer = m_neverAnswer;
    if (m_answerWithoutJson) {
        response.contentType = "text/html";
        response.body = "<html><body>The service is resting.</body></html>";
        return response;
    }
    QJsonObject reply;
    // An unreadable body becomes an empty object without a "type" and ends as error 2, unless a
    // forced error is set, which is sent whatever the request holds.
    const QJsonObject document = QJsonDocument::fromJson(request.body).object();
    if (m_forcedError)
        reply = serviceError(m_forcedError->first, m_forcedError->second);
    else if (document.value("type").toString() == "emailcoderequest")
        reply = answerEMailCodeRequest(document);
    else if (document.value("type").toString() == "login")
        reply = answerLogin(document);
    else
        reply = serviceError(2, "Unknown request type.");
    response.body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    return response;
}

// Both fields must match exactly, including case, and the first match in order of adding wins. The
// pointer refers into m_accounts, so it must not be kept across a call that changes that list.
const TLoginPeerAccount* TLoginWebServicePeer::findAccount(const QJsonObject& request) const
{
    for (const TLoginPeerAccount& account : m_accounts)
        if (account.email == request.value("email").toString()
            && account.password == request.value("password").toString())
            return &account;
    return nullptr;
}

// The checks run in a fixed order: credentials, token, e-mail code. For an account with both
// second factors, a request with only the password gets 6, one with the right token added gets 8,
// and one with the right code as well gets the session. A missing and a wrong token are both
// answered with 6.
QJsonObject TLoginWebServicePeer::answerLogin(const QJsonObject& request) const
{
    const TLoginPeerAccount* account = findAccount(request);
    if (!account)
        return serviceError(wrongCredentialsCode, "E-mail address or password is not correct.");
    if (!account->token.isEmpty() && request.value("token").toString() != account->token)
        return serviceError(tokenRequiredCode, "Two-factor token required for authentication.");
    // A missing code is asked for; a wrong one fails the login with its reason, which the client shows, as it does
    // for a wrong password.
    const QString emailCode = request.value("emailcode").toString();
    if (!account->emailCode.isEmpty() && emailCode.isEmpty()) {
        QJsonObject reply = serviceError(emailCodeRequiredCode, "E-mail login code required.");
        // The flag sits beside the error fields and is sent only when the code is missing, not
        // when it is wrong.
        reply.insert("showresendbutton", account->showResendButton);
        return reply;
    }
    if (!account->emailCode.isEmpty() && emailCode != account->emailCode)
        return serviceError(wrongCredentialsCode, "The e-mail login code is not correct.");
    return successReply(*account);
}

QJsonObject TLoginWebServicePeer::answerEMailCodeRequest(const QJsonObject& request) const
{
    // Only e-mail and password are checked here; the token plays no part. The request changes
    // nothing in the account, so the code a login must carry remains the one the test stored.
    if (!findAccount(request))
        return serviceError(wrongCredentialsCode, "E-mail address or password is not correct.");
    switch (m_emailCodeAnswer) {
    case EEMailCodeAnswer::Sent: return QJsonObject { { "emailcoderequestsuccessful", true } };
    case EEMailCodeAnswer::NotSent: return QJsonObject { { "emailcoderequestsuccessful", false } };
    case EEMailCodeAnswer::TooManyRequests:
        return serviceError(tooManyEMailCodeRequestsCode, "Too many e-mail code requests.");
    case EEMailCodeAnswer::RequestedRecently:
        return serviceError(emailCodeRequestedRecentlyCode, "An e-mail code was requested recently.");
    }
    return QJsonObject();
}

QJsonObject TLoginWebServicePeer::successReply(const TLoginPeerAccount& account) const
{
    QJsonArray worlds;
    // All worlds are listed, whichever ones the characters belong to. Nothing matches a
    // character's world id against them, so the test must add the worlds its characters name.
    for (const TLoginPeerWorld& world : m_worlds)
        worlds.append(worldEntry(world));
    QJsonArray characters;
    for (const TLoginPeerCharacter& character : account.characters)
        characters.append(characterEntry(character));
    const QJsonObject session { { "sessionkey", account.sessionKey }, { "ispremium", account.premium },
        { "premiumuntil", account.premiumUntil }, { "isreturner", account.returner },
        { "returnernotification", account.returnerNotification }, { "showrewardnews", account.showRewardNews },
        { "fpstracking", false }, { "optiontracking", false }, { "status", "active" },
        { "tournamentticketpurchasestate", 0 }, { "tournamentcyclephase", 0 } };
    QJsonObject reply { { "playdata", QJsonObject { { "worlds", worlds }, { "characters", characters } } },
        { "session", session } };
    // Without a survey the key is absent rather than null; the payments below follow the same rule
    // when their list is empty.
    if (account.survey) {
        // QJsonValue has no unsigned constructor, so the 32-bit values are widened to qint64. A
        // timestamp of 4294967295 thus stays positive.
        reply.insert("survey",
            QJsonObject { { "id", qint64(account.survey->id) }, { "invitationtext", account.survey->text },
                { "invitationtoken", account.survey->token }, { "endtimestamp", qint64(account.survey->endTimestamp) } });
    }
    if (!account.payments.isEmpty()) {
        QJsonArray payments;
        for (const TLoginPeerPayment& payment : account.payments)
            payments.append(QJsonObject { { "name", payment.characterName }, { "dueamount", payment.amount },
                { "duetimestamp", qint64(payment.dueTimestamp) } });
        reply.insert("charactertradepayments", payments);
    }
    return reply;
}

} // namespace quarn::testsupport
