#pragma once
// Asks, after a crash, whether and how much of the crash report to send: a basic report with the
// facts shown, or a full one that adds the last log messages, the dump and the recorded session.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QString>

#include <memory>

namespace shared {
class TCrashReportData;
}

namespace quarn::gamewindow {

class TCrashReportDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString submittedInformation READ submittedInformation CONSTANT)
    Q_PROPERTY(QString logMessages READ logMessages CONSTANT)

public:
    TCrashReportDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TCrashReportDialogController() override;

    void createQmlItem() override;
    // Every entry but the log messages as "key: value" lines, in key order.
    QString submittedInformation() const;
    // One "time: message" line per stored log message; none when the stored text is no JSON array.
    QString logMessages() const;

    // Records the choice in the report data, closes and asks for the upload.
    Q_INVOKABLE void sendReport(QString PlayerComment, bool FullReport);

signals:
    void requestSendCrashReport(bool SendFullReport);

public slots:
    void showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData);

private:
    std::shared_ptr<::shared::TCrashReportData> m_reportData;
};

} // namespace quarn::gamewindow
