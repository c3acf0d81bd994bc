#pragma once
// Sends the player's client options once to the tracking service
// (dataType 4) while options tracking is on. Credentials never leave the
// machine this way: the saved login e-mail is taken out of the options, and
// the account is not named in the document.

#include "shared/TJsonDocumentUploaderBase.h"

#include <QByteArray>
#include <QUrl>
#include <memory>

namespace quarn::config {

class TClientOptionsUploader {
public:
    explicit TClientOptionsUploader(const QUrl& recipient);

    // `optionsExport` is TClientOptions::toCompressedBase64: the options document as compact JSON,
    // zlib-compressed and Base64-encoded. Sends at most one document per uploader;
    // an export that cannot be read is logged and not sent, so a later one still can be.
    void uploadOptionsOnce(const QByteArray& optionsExport);

private:
    QUrl m_recipient;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_uploader;
    bool m_sent = false;
};

} // namespace quarn::config
