#pragma once
// Uploads one crash report as a multipart form: the dump and the session
// recording when the user sends the full report, and one text part per
// metadata entry. The dump's files are deleted only once the upload succeeded.

#include "shared/TCrashReportData.h"

#include <QByteArray>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

namespace shared {

class TCrashReportSender : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultTransferTimeoutMs = 30000;

    TCrashReportSender(const QString& dumpPath, const QString& sessionPath, std::shared_ptr<TCrashReportData> data);
    ~TCrashReportSender() override;

    // The form body; the caller owns it.
    QHttpMultiPart* buildMultiPart(
        const QByteArray& dumpBytes, const QByteArray& sessionBytes, bool includeDumps) const;
    // Posts the report; `sendFullReport` includes the dump and the session recording.
    void send(const QUrl& url, bool sendFullReport);
    void setTransferTimeout(int milliseconds);
    std::shared_ptr<TCrashReportData> getData() const { return m_data; }

signals:
    void sendingFinished(bool successful);

public slots:
    void onCrashReportSendingFinished(const QNetworkReply* pServerReply);

private:
    QNetworkAccessManager m_network;
    QString m_dumpPath;
    QString m_sessionPath;
    std::shared_ptr<TCrashReportData> m_data;
    QHttpMultiPart* m_pendingBody = nullptr;
    int m_transferTimeoutMs = defaultTransferTimeoutMs;
};

} // namespace shared
