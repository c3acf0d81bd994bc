/*
 * Builds a multipart form from a crash dump and its metadata, posts it and reports the outcome
 * through sendingFinished. The body is built in send(), kept in m_pendingBody while the network
 * reads from it, and deleted when the reply finishes. There is room for one body only, so a new
 * send() belongs after the previous sendingFinished. A failed upload leaves the files in place.
 */
#include "shared/TCrashReportSender.h"

#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpPart>
#include <QNetworkRequest>

namespace shared {

namespace {
QHttpPart filePart(const QString& name, const QString& path, const QByteArray& bytes)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    // The two-argument arg() fills both places in one pass, so percent codes in the encoded name,
    // such as "a%20b.dmp" for "a b.dmp", are not taken for place markers. The encoding also keeps
    // quotes and line breaks out of the header.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QString("form-data; name=\"%1\"; filename=\"%2\"")
            .arg(name, QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).fileName()))));
    part.setBody(bytes);
    return part;
}
} // namespace

TCrashReportSender::TCrashReportSender(
    const QString& dumpPath, const QString& sessionPath, std::shared_ptr<TCrashReportData> data)
    : m_dumpPath(dumpPath)
    , m_sessionPath(sessionPath)
    , m_data(std::move(data))
{
    connect(&m_network, &QNetworkAccessManager::finished, this, &TCrashReportSender::onCrashReportSendingFinished);
}

TCrashReportSender::~TCrashReportSender()
{
    // m_network is destroyed only after this body has run, so a reply ending then must no longer
    // reach the slot.
    m_network.disconnect(this);
    delete m_pendingBody;
}

QHttpMultiPart* TCrashReportSender::buildMultiPart(
    const QByteArray& dumpBytes, const QByteArray& sessionBytes, bool includeDumps) const
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    if (includeDumps) {
        body->append(filePart("minidump", m_dumpPath, dumpBytes));
        // A missing recording arrives here as empty bytes and gets no part, while the dump's part
        // is added even when empty.
        if (!sessionBytes.isEmpty())
            body->append(filePart("sessiondump", m_sessionPath, sessionBytes));
    }
    for (const auto& [key, value] : m_data->entries()) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain; charset=utf-8");
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            QString("form-data; name=\"%1\"").arg(QString::fromLatin1(QUrl::toPercentEncoding(key))));
        part.setBody(value.toUtf8());
        body->append(part);
    }
    return body;
}

void TCrashReportSender::send(const QUrl& url, bool sendFullReport)
{
    QByteArray dumpBytes;
    QByteArray sessionBytes;
    if (sendFullReport) {
        const TFileSystemHelper files;
        dumpBytes = files.readFile(m_dumpPath);
        sessionBytes = files.readFile(m_sessionPath);
    }
    delete m_pendingBody;
    // post() does not take ownership of the body, which must stay alive until the reply has
    // finished.
    m_pendingBody = buildMultiPart(dumpBytes, sessionBytes, sendFullReport);
    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeoutMs);
    m_network.post(request, m_pendingBody);
}

void TCrashReportSender::setTransferTimeout(int milliseconds)
{
    m_transferTimeoutMs = milliseconds;
}

void TCrashReportSender::onCrashReportSendingFinished(const QNetworkReply* pServerReply)
{
    delete m_pendingBody;
    // Cleared so that neither the destructor nor the next send() deletes the body again.
    m_pendingBody = nullptr;
    // The reply is still emitting its signal here, so it is deleted later, from the event loop.
    const_cast<QNetworkReply*>(pServerReply)->deleteLater();
    if (pServerReply->error() != QNetworkReply::NoError) {
        // The dump stays, so the report can be offered again at the next start.
        qCritical() << "Uploading crash report failed:" << pServerReply->errorString();
        emit sendingFinished(false);
        return;
    }
    // Runs after a report without dumps too: once the metadata has arrived, the local files go as
    // well. A file that does not exist is simply passed over.
    for (const QString& path : { m_dumpPath, m_sessionPath,
             QFileInfo(m_dumpPath).dir().filePath(quarn::shared::getJsonCompanionFileName(m_dumpPath)) })
        QFile::remove(path);
    emit sendingFinished(true);
}

} // namespace shared
