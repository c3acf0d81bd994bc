#pragma once
// Sends the player's client options once to the tracking service
// (dataType 4) while options tracking is on. Credentials never leave the
// machine this way: the saved login e-mail is taken out of the options, and
// the account is not named in the document.

#include "config/TClientOptions.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <QByteArray>
#include <QUrl>
#include <memory>

namespace quarn::config {

class TClientOptionsUploader {
public:
    explicit TClientOptionsUploader(const QUrl& recipient);

    // Sends the options' export (TClientOptions' compressed Base64 form) without the saved
    // login e-mail; at most one document per uploader.
    void uploadOptionsOnce(const TClientOptions& clientOptions);

private:
    QUrl m_recipient;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_uploader;
    bool m_sent = false;
};

} // namespace quarn::config
