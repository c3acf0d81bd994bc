#include "client/TRunningClientMarker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using quarn::client::TRunningClientMarker;

namespace {

// Each test claims its own marker, so that a running client or another test cannot interfere.
QString uniqueMarkerName()
{
    return QStringLiteral("Quarn-test-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Whether any holder, this process included, locks the marker's file in the current temporary directory.
bool markerExists(const QString& name)
{
    const int file = ::open(QFile::encodeName(QDir(QDir::tempPath()).filePath(name)).constData(), O_RDONLY | O_CLOEXEC);
    if (file == -1)
        return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool held = ::fcntl(file, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(file);
    return held;
}

// Another client process holding (or crashing with) the marker.
class TMarkerHolder {
public:
    TMarkerHolder(const QString& name, const QString& mode)
    {
        m_process.start(QStringLiteral(QUARN_MARKER_HOLDER), { name, mode });
        m_process.waitForStarted();
        while (m_process.state() == QProcess::Running && !m_process.canReadLine())
            m_process.waitForReadyRead();
        claim = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~TMarkerHolder() { end(); }
    // Ends a holding process normally; waits for a crashing one to be gone.
    void end()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }

    QString claim;

private:
    QProcess m_process;
};

TEST(TRunningClientMarkerTest, NameIsTheProductWordAndAFixedUuid)
{
    EXPECT_EQ(TRunningClientMarker::markerName.size(), 42);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Quarn-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
            .match(TRunningClientMarker::markerName)
            .hasMatch());
}

TEST(TRunningClientMarkerTest, AMarkerIsSeenOnlyByProgramsSharingItsTemporaryDirectory)
{
    // Test processes run with a temporary directory of their own, so the clients they start never meet a
    // client running elsewhere on the machine.
    const QString name = uniqueMarkerName();
    const TRunningClientMarker marker(name);
    const QByteArray ownTemporaryDirectory = qgetenv("TMPDIR");
    QTemporaryDir elsewhere;
    qputenv("TMPDIR", QFile::encodeName(elsewhere.path()));
    EXPECT_FALSE(markerExists(name));
    {
        TMarkerHolder other(name, QStringLiteral("hold"));
        EXPECT_EQ(other.claim, "created");
    }
    qputenv("TMPDIR", ownTemporaryDirectory);
    EXPECT_TRUE(markerExists(name));
    EXPECT_TRUE(marker.createdByThisProcess());
}

TEST(TRunningClientMarkerTest, SecondClientSeesTheMarkerAndItLastsUntilBothHaveEnded)
{
    const QString name = uniqueMarkerName();
    ASSERT_FALSE(markerExists(name));
    {
        auto first = std::make_unique<TRunningClientMarker>(name);
        EXPECT_TRUE(first->createdByThisProcess());

        TMarkerHolder second(name, QStringLiteral("hold"));
        EXPECT_EQ(second.claim, "attached");

        first.reset();
        EXPECT_TRUE(markerExists(name)) << "the second client still runs";
        second.end();
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
    }
    EXPECT_FALSE(markerExists(name));
}

TEST(TRunningClientMarkerTest, ClientStartedSecondDoesNotOwnTheMarker)
{
    const QString name = uniqueMarkerName();
    TMarkerHolder first(name, QStringLiteral("hold"));
    ASSERT_EQ(first.claim, "created");
    {
        TRunningClientMarker second(name);
        EXPECT_FALSE(second.createdByThisProcess());
    }
    EXPECT_TRUE(markerExists(name)) << "the first client still runs";
    first.end();
    EXPECT_FALSE(markerExists(name));
}

TEST(TRunningClientMarkerTest, MarkerOfACrashedClientDoesNotBlockTheNextStart)
{
    const QString name = uniqueMarkerName();
    {
        TMarkerHolder crashed(name, QStringLiteral("crash"));
        ASSERT_EQ(crashed.claim, "created");
        crashed.end();
        ASSERT_EQ(crashed.exitStatus(), QProcess::CrashExit);
    }
    {
        std::unique_ptr<TRunningClientMarker> next;
        ASSERT_NO_THROW(next = std::make_unique<TRunningClientMarker>(name));
        EXPECT_TRUE(next->createdByThisProcess()) << "no other client runs";
        TMarkerHolder third(name, QStringLiteral("hold"));
        EXPECT_EQ(third.claim, "attached");
    }
    // The last client's end took the stale marker with it: a later start creates a fresh one.
    EXPECT_FALSE(markerExists(name));
    TRunningClientMarker later(name);
    EXPECT_TRUE(later.createdByThisProcess());
}

} // namespace
