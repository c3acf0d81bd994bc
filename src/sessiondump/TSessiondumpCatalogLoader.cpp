/*
 * Ends a catalogue download in one of two ways: data that parses as JSON is emitted as a shared
 * catalogue object, while a parse or network failure is only written to the critical log, without
 * any signal to listeners.
 */
#include "sessiondump/TSessiondumpCatalogLoader.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

namespace quarn::sessiondump {

void TSessiondumpCatalogLoader::onDownloadSuccess(const QUrl& Url, const QByteArray& Data)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(Data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCritical().noquote() << QStringLiteral("Sessiondump catalog '%1' could not be parsed to json")
                                     .arg(Url.toString());
        return;
    }
    // Each download gets a new object because parse appends; directly connected receivers share
    // this one instance.
    auto catalog = std::make_shared<TSessiondumpCatalog>();
    catalog->parse(document);
    emit catalogAvailable(catalog);
}

void TSessiondumpCatalogLoader::onDownloadFailed(
    const QUrl& Url, QNetworkReply::NetworkError /*Code*/, const QString& ErrorString)
{
    qCritical().noquote() << QStringLiteral("Sessiondump catalog '%1' could not be downloaded: %2")
                                 .arg(Url.toString(), ErrorString);
}

} // namespace quarn::sessiondump
