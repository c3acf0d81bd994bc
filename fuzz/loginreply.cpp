// The login web service's reply: every part is read from whatever JSON the service (or a man in the middle)
// sends.

#include "FuzzSupport.h"

#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TCharacterList.h"
#include "authentication/TDuePaymentInformation.h"
#include "authentication/TPlaySessionData.h"
#include "authentication/TSurveyInvitation.h"
#include "authentication/TWorldList.h"

#include <QJsonDocument>

// Results are discarded: an input fails only when a reader crashes or lets an exception out, as
// nothing here catches one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Bytes that are no JSON, or whose top level is an array, give an empty object, so the readers
    // also meet a reply with every field missing.
    const QJsonObject reply
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))).object();
    const quarn::authentication::TAuthenticationJsonDocumentHelper helper;
    quarn::authentication::TCharacterList characters;
    quarn::authentication::TWorldList worlds;
    // The readers run in turn on the same whole reply whatever they report, so a malformed part
    // does not keep the later ones from being tried.
    helper.parsePlayData(reply, characters, worlds);
    quarn::authentication::TPlaySessionData session;
    helper.parseSession(reply, session);
    quarn::authentication::TSurveyInvitation survey;
    helper.parseSurvey(reply, survey);
    helper.hasReturnerNotification(reply);
    bool flag = false;
    helper.readShowResendButton(reply, flag);
    helper.readEMailCodeRequestSuccessful(reply, flag);
    std::vector<quarn::trade::TDuePaymentInformation> payments;
    helper.parseCharacterTradePayments(reply, payments);
    return 0;
}
