#include "reporting/TClientOptionsUploader.h"

#include "shared/TCrashHandler.h"

#include <QDebug>
#include <QJsonObject>
#include <QtEndian>
#include <optional>

namespace quarn::config {

namespace {
constexpr int clientOptionsDataType = 4;
const QString optionsSection = QStringLiteral("options");
// The only credential the options document holds: the e-mail address saved for the login screen.
const QString savedLoginEmailOption = QStringLiteral("loginEmailAddress");
// Far above any real options document; a damaged length field must not make us allocate gigabytes.
constexpr quint32 maximumOptionsDocumentSize = 16 * 1024 * 1024;

// The export with every credential removed, encoded as the export was; nothing when it cannot be read.
std::optional<QByteArray> exportWithoutCredentials(const QByteArray& optionsExport)
{
    const QByteArray::FromBase64Result compressed = QByteArray::fromBase64Encoding(optionsExport);
    // qCompress puts the uncompressed size in front, big-endian.
    if (!compressed || compressed.decoded.size() < 4
        || qFromBigEndian<quint32>(compressed.decoded.constData()) > maximumOptionsDocumentSize)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(qUncompress(compressed.decoded));
    if (!document.isObject())
        return std::nullopt;

    QJsonObject root = document.object();
    if (root.value(optionsSection).isObject()) {
        QJsonObject options = root.value(optionsSection).toObject();
        options.remove(savedLoginEmailOption);
        root.insert(optionsSection, options);
    }
    return qCompress(QJsonDocument(root).toJson(QJsonDocument::Compact)).toBase64();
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
