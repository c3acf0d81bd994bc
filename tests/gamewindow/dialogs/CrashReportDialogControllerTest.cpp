// The crash report question over the report data the crash report sender uploads.
#include "gamewindow/dialogs/TCrashReportDialogController.h"

#include "shared/TCrashReportData.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TCrashReportDialogController;

namespace {

// Keeps one dialog for a whole test, so a test can show it several times with different data.
class CrashReportDialog : public ::testing::Test {
protected:
    // Returns the very object handed to the dialog, so a test can see what the dialog writes into
    // it.
    std::shared_ptr<::shared::TCrashReportData> show(const std::map<QString, QString>& entries)
    {
        auto data = std::make_shared<::shared::TCrashReportData>();
        for (const auto& [key, value] : entries)
            (*data)[key] = value;
        dialog.showDialog(data);
        return data;
    }

    // The dialog shows times in the local zone, so the expected text is computed the same way
    // instead of being fixed, which would hold in one zone only.
    static QString localTime(qint64 seconds)
    {
        return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickItem parent;
    TCrashReportDialogController dialog { &engine, &parent };
};

} // namespace

TEST_F(CrashReportDialog, TheBasicInformationListsEveryEntryButTheLogMessagesInKeyOrder)
{
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    show({ { "Version", "13.11.12985" }, { "LogMessages", "[]" }, { "CrashAddress", "0x0" }, { "OS", "Linux" } });
    QCoreApplication::processEvents();
    // The log messages are left out here because they have a text of their own, covered by the
    // next test.
    EXPECT_EQ(dialog.submittedInformation(), QString("CrashAddress: 0x0\nOS: Linux\nVersion: 13.11.12985"));
    ASSERT_TRUE(dialog.getQmlItem());
    EXPECT_EQ(warnings.text(), QString());
}

TEST_F(CrashReportDialog, LogMessagesShowOneLinePerStoredMessage)
{
    // The two timestamps lie 86400 seconds, one day, apart. Stored text that is not exactly one
    // JSON array shows nothing at all, not even the messages that could still be read.
    const struct {
        const char* what;
        const char* stored;
        QString expected;
    } cases[] = {
        { "two messages", R"([{"Timestamp": 0, "Message": "start"}, {"Timestamp": 86400, "Message": "crash"}])",
            localTime(0) + ": start\n" + localTime(86400) + ": crash" },
        { "broken JSON", R"([{"Timestamp": 0, "Message": )", "" },
        { "an object, not an array", R"({"Timestamp": 0, "Message": "start"})", "" },
        // Pasted into a document this would read as a valid array followed by a member of its own.
        { "an array with more after it", R"([{"Timestamp": 0, "Message": "start"}], "Forged": 1)", "" },
    };
    for (const auto& testCase : cases) {
        show({ { "LogMessages", testCase.stored } });
        EXPECT_EQ(dialog.logMessages(), testCase.expected) << testCase.what;
    }
    // A missing entry differs from an unreadable one: it gives a notice, here the text id with its
    // placeholders, instead of an empty text.
    show({ { "Version", "1" } });
    EXPECT_EQ(dialog.logMessages(), QString("crashreport_dialog_no_log_messages %1 %2 %3"));
}

TEST_F(CrashReportDialog, TheChoiceIsWrittenIntoTheDataBeforeTheUploadIsAsked)
{
    for (const bool full : { true, false }) {
        // Fresh data for each round, because sending changes it.
        const auto data = show({ { "LogMessages", "[]" }, { "Version", "1" } });
        QSignalSpy requests(&dialog, &TCrashReportDialogController::requestSendCrashReport);
        // A copy taken while the signal is being emitted. Looking at the data after sendReport
        // returns would not show whether the choice was written before the request or after it.
        std::map<QString, QString> atRequest;
        const auto copy = QObject::connect(
            &dialog, &TCrashReportDialogController::requestSendCrashReport, [&] { atRequest = data->entries(); });
        dialog.sendReport(QStringLiteral("walking north"), full);

        ASSERT_EQ(requests.count(), 1);
        EXPECT_EQ(requests.front().front().toBool(), full);
        EXPECT_EQ(atRequest.at("Comment"), QString("walking north"));
        EXPECT_EQ(atRequest.at("ReportType"), QString(full ? "Full" : "Minimal"));
        // A minimal report drops the log messages from the data itself, so whoever uploads it has
        // nothing left to filter.
        EXPECT_EQ(atRequest.count("LogMessages"), full ? 1u : 0u);
        EXPECT_FALSE(dialog.getQmlItem());
        // The lambda refers to variables of this round, while the dialog lives on into the next
        // one; left connected, it would write to a map that no longer exists.
        QObject::disconnect(copy);
    }
}
