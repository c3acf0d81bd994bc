#include "logging/Logging.h"
#include "shared/TCrashHandler.h"
#include "support/TTemporaryInstallation.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using quarn::testsupport::TTemporaryInstallation;

namespace {
class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override { quarn::logging::initializeLogging(logPath); }
    void TearDown() override { quarn::logging::restoreDefaultMessageHandler(); }

    QList<QByteArray> lines(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> result = file.readAll().split('\n');
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }

    TTemporaryInstallation installation;
    QString logPath = installation.path("log/client.log");
};

const QRegularExpression linePattern(R"(^\[ \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2},\d+ \] (.*)$)");
} // namespace

TEST_F(LoggingTest, EveryMessageTypeBecomesOneFormattedLine)
{
    qDebug() << "debug text";
    qInfo() << "info text";
    qWarning("warning %d", 7);
    qCritical() << "critical text";
    const QList<QByteArray> written = lines(logPath);
    ASSERT_EQ(written.size(), 4);
    const QStringList expected { "debug text", "info text", "warning 7", "critical text" };
    for (int i = 0; i < 4; ++i) {
        const QRegularExpressionMatch match = linePattern.match(QString::fromLocal8Bit(written[i]));
        ASSERT_TRUE(match.hasMatch()) << written[i].toStdString();
        EXPECT_EQ(match.captured(1), expected[i]);
    }
    EXPECT_TRUE(written[0].startsWith("[ " + QDate::currentDate().toString("yyyy-MM-dd").toLatin1()));
}

TEST_F(LoggingTest, MessagesAreKeptForCrashReports)
{
    qWarning() << "remember me";
    EXPECT_TRUE(shared::getCrashHandler().getMetadata()["LogMessages"].contains("remember me"));
}

TEST_F(LoggingTest, ASecondSetUpThrowsButMovesTheFile)
{
    const QString second = installation.path("log/second.log");
    try {
        quarn::logging::initializeLogging(second);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "CurrentQtMessageHandler != nullptr");
    }
    qWarning() << "after the second set-up";
    ASSERT_EQ(lines(second).size(), 1);
    EXPECT_TRUE(lines(second).first().endsWith("] after the second set-up"));
    EXPECT_TRUE(lines(logPath).isEmpty());
}

TEST_F(LoggingTest, LinesFromManyThreadsStayWhole)
{
    constexpr int threadCount = 4;
    constexpr int linesPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < linesPerThread; ++i)
                qWarning("thread %d line %d of the log", t, i);
        });
    for (std::thread& thread : threads)
        thread.join();
    const QList<QByteArray> written = lines(logPath);
    ASSERT_EQ(written.size(), threadCount * linesPerThread);
    QSet<QString> seen;
    for (const QByteArray& line : written) {
        const QRegularExpressionMatch match = linePattern.match(QString::fromLocal8Bit(line));
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        seen.insert(match.captured(1));
    }
    EXPECT_EQ(seen.size(), threadCount * linesPerThread);
}

TEST_F(LoggingTest, TheFileStartsAgainWhenItReachesTheSizeLimit)
{
    const QString text(1000, 'x');
    qint64 largest = 0;
    for (int i = 0; i < 1200; ++i) {
        qWarning().noquote() << text;
        largest = std::max(largest, QFileInfo(logPath).size());
    }
    EXPECT_GE(largest, 1048576 - 1100);
    EXPECT_LE(largest, 1048576 + 1100);
    EXPECT_LT(QFileInfo(logPath).size(), 1048576 / 2) << "the file was cut and started again";
}

TEST_F(LoggingTest, AFatalMessageIsWrittenBeforeTheProcessAborts)
{
    EXPECT_DEATH(qFatal("fatal text"), "");
    const QList<QByteArray> written = lines(logPath);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written.first().endsWith("] fatal text"));
}
