#include "reporting/TClientOptionsUploader.h"

#include "config/ClientOptionCatalogue.h"
#include "config/ClientOptionsKeys.h"
#include "shared/TCrashHandler.h"

#include <QJsonObject>

namespace quarn::config {

namespace {
constexpr int clientOptionsDataType = 4;

// The export with every credential removed before it is encoded.
QByteArray exportWithoutCredentials(const TClientOptions& clientOptions)
{
    // The only credential the options document holds: the e-mail address saved for the login screen.
    QJsonObject root = clientOptions.toJson().object();
    QJsonObject options = root.value(keys::options).toObject();
    options.remove(clientOptionNames.at(EClientOption::LoginEmailAddress));
    root.insert(keys::options, options);
    return TClientOptions::compressedBase64(QJsonDocument(root));
}
} // namespace

TClientOptionsUploader::TClientOptionsUploader(const QUrl& recipient)
    : m_recipient(recipient)
    , m_uploader(std::make_shared<::shared::TJsonDocumentUploaderBase>(
          nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>()))
{
}

void TClientOptionsUploader::uploadOptionsOnce(const TClientOptions& clientOptions)
{
    if (m_sent)
        return;
    m_uploader->post(m_recipient,
        QJsonDocument(QJsonObject {
            { "dataType", clientOptionsDataType },
            { "clientID", ::shared::getMachineId() },
            { "config", QString::fromUtf8(exportWithoutCredentials(clientOptions)) },
        }));
    m_sent = true;
}

} // namespace quarn::config
