/*
 * Builds a login uploader that talks to the local peer and turns each connected signal into a line
 * of text in signalsSeen. Tests can then compare names, arguments and order of arrival as plain
 * strings.
 */
#include "LoginWebServiceTestSupport.h"

namespace quarn::authentication::test {

// The peer is declared first and so already exists when its address is passed to the uploader. The
// clock takes nanoseconds: 1760000000 seconds become 1.76e18, which still fits into 64 signed
// bits.
TUploaderUnderTest::TUploaderUnderTest()
    : sender(std::make_shared<::shared::TJsonDocumentHttpPostSender>())
    , clock(std::make_shared<testsupport::TFakeClockService>(loginTestNow * 1000000000))
    , options(std::make_shared<config::TClientOptions>())
    , uploader(std::make_shared<TLoginRequestUploader>(nullptr, sender, peer.url(),
          std::make_shared<TAuthenticationJsonDocumentHelper>(), clock, options))
{
    TLoginRequestUploader* u = uploader.get();
    QObject::connect(u, &TLoginRequestUploader::loginSuccessful,
        [this](const TCharacterList& characters, const TWorldList& worlds, const TPlaySessionData&) {
            signalsSeen << QString("loginSuccessful:%1/%2").arg(characters.size()).arg(worlds.size());
        });
    QObject::connect(u, &TLoginRequestUploader::loginFailed,
        [this](const QString& message) { signalsSeen << "loginFailed:" + message; });
    QObject::connect(u, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken,
        [this] { signalsSeen << "loginFailedDueToMissingTwoFactorToken"; });
    QObject::connect(u, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode,
        [this] { signalsSeen << "loginFailedDueToMissingEMailLoginCode"; });
    QObject::connect(u, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse,
        [this] { signalsSeen << "loginFailedDueToInvalidServerResponse"; });
    QObject::connect(
        u, &TLoginRequestUploader::tooManyEmailCodeRequests, [this] { signalsSeen << "tooManyEmailCodeRequests"; });
    QObject::connect(u, &TLoginRequestUploader::alreadyRequestedEMailCodeRecently,
        [this] { signalsSeen << "alreadyRequestedEMailCodeRecently"; });
    // The bool is formatted as a number, so the entry ends in ":1" or ":0".
    QObject::connect(u, &TLoginRequestUploader::emailCodeRequestSuccessful,
        [this](bool sent) { signalsSeen << QString("emailCodeRequestSuccessful:%1").arg(sent); });
}

} // namespace quarn::authentication::test
