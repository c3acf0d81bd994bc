#pragma once
// Builds the documents posted to the login web service and reads every part of
// its reply. Missing or mistyped members never fail a reply: each reader applies
// its default, and incomplete world or character entries are skipped.

#include "authentication/TCharacterList.h"
#include "authentication/TDuePaymentInformation.h"
#include "authentication/TLoginCredentials.h"
#include "authentication/TPlaySessionData.h"
#include "authentication/TSurveyInvitation.h"
#include "authentication/TWorldList.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace quarn::authentication {

class TAuthenticationJsonDocumentHelper {
public:
    virtual ~TAuthenticationJsonDocumentHelper();

    virtual QJsonDocument makeLoginRequest(const TLoginCredentials& credentials) const;
    virtual QJsonDocument makeEMailCodeRequest(const QString& email, const QString& password) const;
    // Each returns whether the entry was complete enough to be taken.
    virtual bool parseWorld(const QJsonObject& entry, TPlayDataWorld& world) const;
    virtual bool parseCharacter(const QJsonObject& entry, TPlayDataCharacter& character) const;
    // Appends to both; a later world with the same id replaces an earlier one.
    virtual void parsePlayData(const QJsonObject& reply, TCharacterList& characters, TWorldList& worlds) const;
    // Each returns whether the reply had the member as an object; otherwise the output is left alone.
    virtual bool parseSession(const QJsonObject& reply, TPlaySessionData& session) const;
    virtual bool parseSurvey(const QJsonObject& reply, TSurveyInvitation& invitation) const;
    virtual bool hasReturnerNotification(const QJsonObject& reply) const;
    // Returns the value it stored.
    virtual bool readShowResendButton(const QJsonObject& reply, bool& showResendButton) const;
    // Appends; returns whether the payments are not empty afterwards.
    virtual bool parseCharacterTradePayments(
        const QJsonObject& reply, std::vector<trade::TDuePaymentInformation>& payments) const;
    // Returns whether the reply answers an e-mail code request.
    virtual bool readEMailCodeRequestSuccessful(const QJsonObject& reply, bool& successful) const;
};

} // namespace quarn::authentication
