#pragma once
// What the web login tests share: a login uploader wired to the local login
// service, and the order in which its signals arrived.

#include "authentication/weblogin/TLoginRequestUploader.h"
#include "config/TClientOptions.h"
#include "support/TFakeClockService.h"
#include "support/TLoginWebServicePeer.h"

#include <QStringList>
#include <memory>

namespace quarn::authentication::test {

// Seconds since the epoch at which every test's clock stands.
constexpr int64_t loginTestNow = 1760000000;

struct TUploaderUnderTest {
    TUploaderUnderTest();

    testsupport::TLoginWebServicePeer peer;
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender;
    std::shared_ptr<testsupport::TFakeClockService> clock;
    std::shared_ptr<config::TClientOptions> options;
    std::shared_ptr<TLoginRequestUploader> uploader;
    // One entry per signal: its name, then ":" and its argument where it has one.
    QStringList signalsSeen;
};

} // namespace quarn::authentication::test
