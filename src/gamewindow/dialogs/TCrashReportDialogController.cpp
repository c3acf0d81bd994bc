/*
 * Shows the entries of a crash report and records the player's decision in that same data. The
 * show method stores the shared report before it creates the dialog item, since the text
 * properties are built from it. Sending edits the report in place, closes the dialog and then
 * signals the request.
 */
#include "gamewindow/dialogs/TCrashReportDialogController.h"

#include "shared/TCrashReportData.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl crashReportDialogUrl(QStringLiteral("qrc:/qml/CrashReportDialog.qml"));
const QString logMessagesKey = QStringLiteral("LogMessages");
} // namespace

TCrashReportDialogController::TCrashReportDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TCrashReportDialogController::~TCrashReportDialogController() = default;

void TCrashReportDialogController::createQmlItem()
{
    createQmlItemFromUrl(crashReportDialogUrl);
}

void TCrashReportDialogController::showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData)
{
    m_reportData = std::move(CrashReportData);
    createQmlItem();
    show();
}

QString TCrashReportDialogController::submittedInformation() const
{
    // Both texts go into one arg call, so a "%1" or "%2" inside a key is not taken for a
    // placeholder. Without report data the result is an empty string.
    QStringList lines;
    if (m_reportData)
        for (const auto& [key, value] : m_reportData->entries())
            if (key != logMessagesKey)
                lines.append(QStringLiteral("%1: %2").arg(key, value));
    return lines.join(QLatin1Char('\n'));
}

QString TCrashReportDialogController::logMessages() const
{
    // The check also keeps the lookup below from failing on an absent key.
    if (!m_reportData || !m_reportData->entries().count(logMessagesKey))
        return qtTrId("crashreport_dialog_no_log_messages");
    const QString stored = m_reportData->entries().at(logMessagesKey);
    // The stored text is parsed on its own: pasted into a document, a text that is no array could
    // end the document early and bring in members of its own.
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    QStringList lines;
    for (const QJsonValue& message : document.array()) {
        const QJsonObject entry = message.toObject();
        // The stored time is in whole seconds since 1970 and is shown in local time. An element
        // that is no object gives time 0 and an empty message, but still a line.
        const QDateTime time
            = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(entry.value(QStringLiteral("Timestamp")).toDouble()));
        lines.append(QStringLiteral("%1: %2").arg(
            time.toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")), entry.value(QStringLiteral("Message")).toString()));
    }
    return lines.join(QLatin1Char('\n'));
}

void TCrashReportDialogController::sendReport(QString PlayerComment, bool FullReport)
{
    // The signal carries only the flag, so comment, type and the removal of the log must be in the
    // shared data before it is emitted. Erasing affects every holder of that object. Without data
    // the dialog still closes and the request is still signalled.
    if (m_reportData) {
        (*m_reportData)[QStringLiteral("Comment")] = PlayerComment;
        if (!FullReport)
            m_reportData->erase(logMessagesKey);
        (*m_reportData)[QStringLiteral("ReportType")] = FullReport ? QStringLiteral("Full") : QStringLiteral("Minimal");
    }
    close();
    emit requestSendCrashReport(FullReport);
}

} // namespace quarn::gamewindow
