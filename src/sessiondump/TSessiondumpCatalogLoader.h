#pragma once
// Turns a downloaded session-dump catalogue into a catalogue object; its slots take the
// download pool's success and failure signals.

#include "sessiondump/TSessiondumpCatalog.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <memory>

namespace quarn::sessiondump {

class TSessiondumpCatalogLoader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // A document that is not JSON is logged and announces nothing.
    void onDownloadSuccess(const QUrl& Url, const QByteArray& Data);
    void onDownloadFailed(const QUrl& Url, QNetworkReply::NetworkError Code, const QString& ErrorString);

signals:
    void catalogAvailable(std::shared_ptr<quarn::sessiondump::TSessiondumpCatalog> pSessiondumpCatalog);
};

} // namespace quarn::sessiondump
