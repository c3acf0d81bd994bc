#include "reporting/TClientOptionsUploader.h"

#include "config/ClientOptionCatalogue.h"
#include "config/ClientOptionsKeys.h"
#include "shared/TCrashHandler.h"

#include <QDebug>
#include <QJsonObject>
#include <optional>

namespace quarn::config {

namespace {
constexpr int clientOptionsDataType = 4;
// qUncompress wants the uncompressed size in front of the zlib stream; it only sizes the first
// buffer, which grows as needed.
const QByteArray uncompressedSizeHint = QByteArray::fromHex("00010000");

// The export with every credential removed, encoded as TClientOptions::toCompressedBase64 encodes
// it (the zlib stream without qCompress's size, in Base64); nothing when it cannot be read.
std::optional<QByteArray> exportWithoutCredentials(const QByteArray& optionsExport)
{
    const QByteArray::FromBase64Result compressed = QByteArray::fromBase64Encoding(optionsExport);
    if (!compressed || compressed.decoded.isEmpty())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(qUncompress(uncompressedSizeHint + compressed.decoded));
    if (!document.isObject())
        return std::nullopt;

    // The only credential the options document holds: the e-mail address saved for the login screen.
    QJsonObject root = document.object();
    if (root.value(keys::options).isObject()) {
        QJsonObject options = root.value(keys::options).toObject();
        options.remove(clientOptionNames.at(EClientOption::LoginEmailAddress));
        root.insert(keys::options, options);
    }
    return qCompress(QJsonDocument(root).toJson(QJsonDocument::Compact), 6).mid(4).toBase64();
}
} // namespace

TClientOptionsUploader::TClientOptionsUploader(const QUrl& recipient)
    : m_recipient(recipient)
    , m_uploader(std::make_shared<::shared::TJsonDocumentUploaderBase>(
          nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>()))
{
}

void TClientOptionsUploader::uploadOptionsOnce(const QByteArray& optionsExport)
{
    if (m_sent)
        return;
    const std::optional<QByteArray> filteredExport = exportWithoutCredentials(optionsExport);
    if (!filteredExport) {
        qWarning() << "Client options tracking: the options export could not be read and was not sent.";
        return;
    }
    m_uploader->post(m_recipient,
        QJsonDocument(QJsonObject {
            { "dataType", clientOptionsDataType },
            { "clientID", ::shared::getMachineId() },
            { "config", QString::fromUtf8(*filteredExport) },
        }));
    m_sent = true;
}

} // namespace quarn::config
