/*
 * Crashes child processes on purpose and lets the parent check what TCrashHandler left on disk: a
 * dump, a JSON file with the metadata and, if a provider returned data, a session file. The
 * fixture fills the handler in the parent; the child inherits that state or builds it again,
 * installs the handler and crashes inside EXPECT_EXIT. Nothing the child changes in memory comes
 * back, so the parent relies on the files and the exit status. Other tests cover the metadata
 * without a crash, the sending of a report and the signal stack of started threads.
 */
#include "shared/TAlternateSignalStack.h"
#include "shared/TCrashHandler.h"
#include "shared/TCrashReportSender.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/TTemporaryInstallation.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <thread>

using quarn::testsupport::TTemporaryInstallation;
using shared::TCrashHandler;

namespace {
// LogMessages is a metadata string that itself holds a JSON array, so it needs a parse of its own;
// a missing key ends up as an empty array.
QJsonArray logMessagesOf(const TCrashHandler& handler)
{
    return QJsonDocument::fromJson(handler.getMetadata()["LogMessages"].toUtf8()).array();
}

// Never reached: the recursion runs until the stack is used up.
volatile int overflowStopsAtDepth = -1;

// Uses up the stack with at least 4096 bytes per call, so 8 MiB last for fewer than 2048 calls.
// The volatile frame, the addition after the recursive call and noinline keep the compiler from
// turning the recursion into a loop.
[[gnu::noinline]] int overflowTheStack(int depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (depth == overflowStopsAtDepth)
        return frame[0];
    return overflowTheStack(depth + 1) + frame[0];
}

[[noreturn]] void crashWithBadWrite()
{
    // Address 16 is what the dump later shows as fault address 0x10. Being volatile, it hides the
    // constant from the compiler, which could otherwise drop or replace the write.
    volatile std::uintptr_t address = 16;
    *reinterpret_cast<volatile int*>(address) = 1;
    std::abort();
}

struct TCrashFiles {
    QByteArray dump;
    QJsonObject metadata;
    // Tells a missing session file from an empty one, which session alone cannot.
    bool hasSession = false;
    QByteArray session;
    int dumpCount = 0;
};

// Reads the first dump by name and its companions, which carry the full dump name plus a suffix,
// as in x.dmp, x.dmp.json and x.dmp.session. Without a dump the defaults come back with dumpCount
// 0, so callers assert dumpCount before looking at the rest.
TCrashFiles crashFilesIn(const QString& directory)
{
    TCrashFiles files;
    const QStringList dumps = QDir(directory).entryList({ "*.dmp" }, QDir::Files);
    files.dumpCount = dumps.size();
    if (dumps.isEmpty())
        return files;
    const QString dump = QDir(directory).filePath(dumps.first());
    QFile dumpFile(dump), metadataFile(dump + ".json"), sessionFile(dump + ".session");
    if (dumpFile.open(QIODevice::ReadOnly))
        files.dump = dumpFile.readAll();
    if (metadataFile.open(QIODevice::ReadOnly))
        files.metadata = QJsonDocument::fromJson(metadataFile.readAll()).object();
    files.hasSession = sessionFile.open(QIODevice::ReadOnly);
    if (files.hasSession)
        files.session = sessionFile.readAll();
    return files;
}
} // namespace

TEST(TCrashHandler, RecentLogMessagesCoverTheLastMinute)
{
    TCrashHandler handler;
    EXPECT_EQ(handler.getMetadata().entries().count("LogMessages"), 0u);
    const quint32 t = 1700000000;
    handler.addLogMessage("first", t);
    handler.addLogMessage("second \"quoted\"", t + 30);
    // When this arrives, the first message is 61 seconds old and goes; the second is 31 seconds
    // old and stays.
    handler.addLogMessage("third", t + 61);
    EXPECT_EQ(handler.getMetadata()["LogMessages"],
        QString(
            R"([{"Message":"second \"quoted\"","Timestamp":1700000030},{"Message":"third","Timestamp":1700000061}])"));
}

TEST(TCrashHandler, RecentLogMessagesAreBounded)
{
    TCrashHandler handler;
    // Equal timestamps rule out removal by age, so the limit alone shortens the list, and the
    // newest line must survive.
    for (int i = 0; i < 1000; ++i)
        handler.addLogMessage(QString("line %1").arg(i), 1700000000);
    const QJsonArray messages = logMessagesOf(handler);
    ASSERT_EQ(messages.size(), int(TCrashHandler::maximumLogMessages));
    EXPECT_EQ(messages.last().toObject().value("Message").toString(), QString("line 999"));
}

TEST(TCrashHandler, MetadataCanBeSetAndRemoved)
{
    TCrashHandler handler;
    handler.setMetadata("Character", "Knight Kay");
    handler.setMetadata("Server", "Velmorin");
    handler.removeMetadata("Server");
    EXPECT_EQ(handler.getMetadata().entries(), (shared::TCrashReportData::TEntries { { "Character", "Knight Kay" } }));
}

TEST(TCrashHandler, MachineIdIsAStableSha1Text)
{
    const QString id = shared::getMachineId();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{40}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(shared::getMachineId(), id);
    EXPECT_EQ(shared::getOperatingSystemType(), 3);
}

// The crashes happen in a forked child; the parent checks what it left behind.
class TCrashHandlerDeathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        handler.setMetadata("Character", "Knight Kay");
        // Stamped with the current time so that it is still within the last minute when the child
        // crashes.
        handler.addLogMessage("just before the crash", static_cast<quint32>(std::time(nullptr)));
    }

    TTemporaryInstallation installation;
    // Built from installation, so it has to be declared after it.
    QString directory = installation.path("crashdump");
    TCrashHandler handler;
};

TEST_F(TCrashHandlerDeathTest, ACrashLeavesTheDumpAndBothCompanions)
{
    handler.setSessionDumpProvider([] { return QByteArray("recorded session"); });
    // Taken before the child starts, so the crash time in the metadata must not lie below it.
    const qint64 before = std::time(nullptr);
    // The braces run in the child. With passing on switched off, the handler ends the process
    // itself with 128 plus the signal number, here 139.
    EXPECT_EXIT(
        {
            handler.install("13.11", directory);
            handler.setPassExceptionsOn(false);
            crashWithBadWrite();
        },
        ::testing::ExitedWithCode(128 + SIGSEGV), "");

    const TCrashFiles files = crashFilesIn(directory);
    ASSERT_EQ(files.dumpCount, 1);
    EXPECT_TRUE(files.dump.startsWith("Quarn crash dump\nSignal: 11 (SIGSEGV)\nFault address: 0x10\nProcess: "))
        << files.dump.toStdString();
    const int trace = files.dump.indexOf("Stack trace:\n");
    ASSERT_GE(trace, 0);
    // The heading accounts for one line break, so at least two more must follow it.
    EXPECT_GE(files.dump.mid(trace).count('\n'), 3) << "the trace has frames";

    EXPECT_EQ(files.metadata.value("ProductName").toString(), QString("Quarn Client"));
    EXPECT_EQ(files.metadata.value("Version").toString(), QString("13.11.12985"));
    EXPECT_EQ(files.metadata.value("Character").toString(), QString("Knight Kay"));
    const qint64 crashTime = files.metadata.value("Timestamp").toString().toLongLong();
    EXPECT_GE(crashTime, before);
    EXPECT_LE(crashTime, before + 60);
    const QJsonArray messages
        = QJsonDocument::fromJson(files.metadata.value("LogMessages").toString().toUtf8()).array();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject().value("Message").toString(), QString("just before the crash"));

    EXPECT_TRUE(files.hasSession);
    EXPECT_EQ(files.session, QByteArray("recorded session"));
}

TEST_F(TCrashHandlerDeathTest, WithoutAProviderThereIsNoSessionFileAndTheCrashIsPassedOn)
{
    // The provider holds only a weak pointer, so after session.reset() it returns an empty array;
    // the handler then writes no session file instead of an empty one.
    auto session = std::make_shared<QByteArray>("session of a game that has ended");
    handler.setSessionDumpProvider([weak = std::weak_ptr<QByteArray>(session)] {
        const auto alive = weak.lock();
        return alive ? *alive : QByteArray();
    });
    session.reset();
    // setPassExceptionsOn is left alone here: after writing its files the handler hands SIGABRT
    // on, and the child dies of the signal instead of exiting.
    EXPECT_EXIT(
        {
            handler.install("13.11", directory);
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");

    const TCrashFiles files = crashFilesIn(directory);
    ASSERT_EQ(files.dumpCount, 1);
    EXPECT_TRUE(files.dump.contains("Signal: 6 (SIGABRT)"));
    EXPECT_EQ(files.metadata.value("Character").toString(), QString("Knight Kay"));
    EXPECT_FALSE(files.hasSession);
    EXPECT_EQ(QDir(directory).entryList(QDir::Files).size(), 2);
}

TEST_F(TCrashHandlerDeathTest, WithoutLogMessagesTheKeyIsLeftOut)
{
    // A fresh handler, because the fixture's already holds a log message.
    TCrashHandler quiet;
    EXPECT_EXIT(
        {
            quiet.install("13.11", directory);
            quiet.setPassExceptionsOn(false);
            std::raise(SIGFPE);
        },
        ::testing::ExitedWithCode(128 + SIGFPE), "");
    const TCrashFiles files = crashFilesIn(directory);
    ASSERT_EQ(files.dumpCount, 1);
    // Guards the next check, which a missing or unreadable metadata file would pass as well.
    EXPECT_FALSE(files.metadata.isEmpty());
    EXPECT_FALSE(files.metadata.contains("LogMessages"));
    EXPECT_TRUE(files.metadata.contains("Timestamp"));
}

TEST_F(TCrashHandlerDeathTest, ACrashOnAWorkerThreadIsWrittenToo)
{
    // The join keeps the child's main thread waiting until the worker's crash ends the whole
    // process.
    EXPECT_EXIT(
        {
            handler.install("13.11", directory);
            handler.setPassExceptionsOn(false);
            std::thread worker([] { crashWithBadWrite(); });
            worker.join();
        },
        ::testing::ExitedWithCode(128 + SIGSEGV), "");
    const TCrashFiles files = crashFilesIn(directory);
    ASSERT_EQ(files.dumpCount, 1);
    // On Linux the main thread's id equals the process id, so two different numbers show that the
    // crashed worker was recorded.
    const QRegularExpressionMatch ids
        = QRegularExpression("\nProcess: (\\d+)\nThread: (\\d+)\n").match(QString::fromLatin1(files.dump));
    ASSERT_TRUE(ids.hasMatch()) << files.dump.toStdString();
    EXPECT_NE(ids.captured(1), ids.captured(2)) << "the worker, not the main thread";
    EXPECT_EQ(files.metadata.value("Character").toString(), QString("Knight Kay"));
}

TEST_F(TCrashHandlerDeathTest, TheNextStartFindsTheCrashAndSendsItsReport)
{
    handler.setSessionDumpProvider([] { return QByteArray("recorded session"); });
    EXPECT_EXIT(
        {
            handler.install("13.11", directory);
            handler.setPassExceptionsOn(false);
            crashWithBadWrite();
        },
        ::testing::ExitedWithCode(128 + SIGSEGV), "");

    // What the game client does at the next start.
    const quarn::shared::TQuarnFileSystemHelper files(
        QDir(installation.basePath()), std::make_shared<shared::TFileSystemHelper>());
    const QString dump = files.getOldestCrashDumpPath();
    ASSERT_FALSE(dump.isEmpty());
    auto data = std::make_shared<shared::TCrashReportData>(files.readCrashDumpMetadata(dump));
    EXPECT_EQ((*data)["ProductName"], QString("Quarn Client"));
    const QString session
        = files.getFilePath(quarn::shared::EDirectoryKind::CrashDumps, files.getCrashDumpSessionFileName(dump));
    EXPECT_EQ(files.readFile(session), QByteArray("recorded session"));

    quarn::testsupport::TLocalHttpServer server;
    server.setReply("/crash", quarn::testsupport::THttpResponse { 200, "text/plain", "", false });
    shared::TCrashReportSender sender(dump, session, data);
    bool sent = false;
    QObject::connect(&sender, &shared::TCrashReportSender::sendingFinished, [&](bool success) { sent = success; });
    sender.send(server.url("/crash"), true);
    // The reply arrives through the event loop, so the recorded request is read only after this
    // wait.
    ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return sent; }));
    const QByteArray body = server.requests().first().body;
    EXPECT_TRUE(body.contains("name=\"minidump\"; filename=\"" + QFileInfo(dump).fileName().toLatin1() + "\""));
    EXPECT_TRUE(body.contains("Quarn crash dump\nSignal: 11 (SIGSEGV)"));
    EXPECT_TRUE(body.contains("recorded session"));
    EXPECT_TRUE(QDir(directory).entryList(QDir::Files).isEmpty());
}

namespace {
// A handler of another library installed before ours: it leaves its mark in the exit code.
void previousSigInfoHandler(int, siginfo_t*, void*)
{
    // _exit ends the process at once from within a signal handler, without running exit handlers;
    // 42 and 43 tell the two handlers apart.
    _exit(42);
}
void previousPlainHandler(int)
{
    _exit(43);
}
} // namespace

TEST_F(TCrashHandlerDeathTest, APassedOnCrashReachesTheHandlerInstalledBefore)
{
    const struct {
        const char* name;
        int signalNumber;
        bool withSigInfo;
        int exitCode;
    } cases[] = {
        { "handler with signal information", SIGSEGV, true, 42 },
        { "plain handler", SIGFPE, false, 43 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clears the previous case's dump, so that a dumpCount of 1 speaks for this case alone.
        QDir(directory).removeRecursively();
        EXPECT_EXIT(
            {
                struct sigaction previous { };
                sigemptyset(&previous.sa_mask);
                if (testCase.withSigInfo) {
                    // SA_SIGINFO decides which of the two handler fields counts, and with it which
                    // signature a passed-on call must use.
                    previous.sa_flags = SA_SIGINFO;
                    previous.sa_sigaction = &previousSigInfoHandler;
                } else {
                    previous.sa_handler = &previousPlainHandler;
                }
                ::sigaction(testCase.signalNumber, &previous, nullptr);
                handler.install("13.11", directory);
                std::raise(testCase.signalNumber);
            },
            ::testing::ExitedWithCode(testCase.exitCode), "");
        EXPECT_EQ(crashFilesIn(directory).dumpCount, 1) << "the dump is written before the signal is passed on";
    }
}

// A stack overflow leaves the crashed thread no stack to run the handler on. The child runs without the
// sanitizer's own signal stacks, as the released program does.
class TCrashHandlerStackOverflowTest : public TCrashHandlerDeathTest {
protected:
    // The threadsafe style runs the test program again for the child, so SetUp runs there too,
    // with a temporary installation of its own. The environment variable bridges this: the parent
    // finds it empty and stores its directory, the child inherits it and writes there.
    void SetUp() override
    {
        TCrashHandlerDeathTest::SetUp();
        m_sanitizerOptions = qgetenv("ASAN_OPTIONS");
        // Appended after a colon if there are options already: "a=1" becomes
        // "a=1:use_sigaltstack=0", and an empty value becomes just "use_sigaltstack=0".
        qputenv("ASAN_OPTIONS", m_sanitizerOptions + (m_sanitizerOptions.isEmpty() ? "" : ":") + "use_sigaltstack=0");
        m_deathTestStyle = GTEST_FLAG_GET(death_test_style);
        // The child starts afresh, so that the sanitizer reads the options above; it writes its dump where
        // the parent looks.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        const QString parentsDirectory = qEnvironmentVariable(dumpDirectoryVariable);
        if (parentsDirectory.isEmpty())
            qputenv(dumpDirectoryVariable, directory.toLocal8Bit());
        else
            directory = parentsDirectory;
    }
    // A variable left set would make the next test's parent take this test's directory for its
    // own.
    void TearDown() override
    {
        qunsetenv(dumpDirectoryVariable);
        GTEST_FLAG_SET(death_test_style, m_deathTestStyle);
        qputenv("ASAN_OPTIONS", m_sanitizerOptions);
    }

    void expectStackOverflowDump()
    {
        const TCrashFiles files = crashFilesIn(directory);
        ASSERT_EQ(files.dumpCount, 1);
        EXPECT_TRUE(files.dump.contains("Signal: 11 (SIGSEGV)")) << files.dump.toStdString();
        EXPECT_EQ(files.metadata.value("Character").toString(), QString("Knight Kay"));
        EXPECT_TRUE(files.hasSession);
    }

    static constexpr const char* dumpDirectoryVariable = "QUARN_TEST_CRASH_DUMP_DIRECTORY";
    QByteArray m_sanitizerOptions;
    std::string m_deathTestStyle;
};

TEST_F(TCrashHandlerStackOverflowTest, OnTheMainThreadWritesTheDump)
{
    EXPECT_EXIT(
        {
            handler.setSessionDumpProvider([] { return QByteArray("recorded session"); });
            handler.install("13.11", directory);
            handler.setPassExceptionsOn(false);
            overflowTheStack(0);
        },
        ::testing::ExitedWithCode(128 + SIGSEGV), "");
    expectStackOverflowDump();
}

// Worker threads do nothing of their own for it: every thread start gives the thread its signal stack.
TEST_F(TCrashHandlerStackOverflowTest, OnEveryKindOfWorkerThreadWritesTheDump)
{
    const struct {
        const char* name;
        std::function<void()> runOnWorker;
    } starters[] = {
        { "QThread",
            [] {
                // QThread::create hands the thread to the caller, hence the unique_ptr; the wait
                // keeps the child from finishing before the overflow.
                std::unique_ptr<QThread> thread(QThread::create([] { overflowTheStack(0); }));
                thread->start();
                thread->wait();
            } },
        { "QThreadPool",
            [] {
                QThreadPool pool;
                pool.start([] { overflowTheStack(0); });
                pool.waitForDone();
            } },
        { "std::thread", [] { std::thread([] { overflowTheStack(0); }).join(); } },
    };
    for (const auto& starter : starters) {
        SCOPED_TRACE(starter.name);
        // A dump from the previous starter would raise dumpCount to 2 or stand in for one that was
        // not written.
        for (const QString& file : QDir(directory).entryList(QDir::Files))
            QFile::remove(QDir(directory).filePath(file));
        EXPECT_EXIT(
            {
                handler.setSessionDumpProvider([] { return QByteArray("recorded session"); });
                handler.install("13.11", directory);
                handler.setPassExceptionsOn(false);
                starter.runOnWorker();
            },
            ::testing::ExitedWithCode(128 + SIGSEGV), "");
        expectStackOverflowDump();
    }
}

TEST(TAlternateSignalStack, EveryStartedThreadHasOneOfItsOwn)
{
    // The size tells ours from a sanitizer's.
    const auto ownStack = [] {
        // Passing null as the new stack only reads the calling thread's current one, so this must
        // run on the thread it asks about.
        stack_t stack {};
        const bool ours = ::sigaltstack(nullptr, &stack) == 0 && !(stack.ss_flags & SS_DISABLE)
            && stack.ss_size == shared::TAlternateSignalStack::stackSize;
        return ours ? stack.ss_sp : nullptr;
    };
    void* first = nullptr;
    void* second = nullptr;
    // This thread has ended before the second starts, so both stacks may lie at the same address;
    // they are compared with null and not with each other.
    std::thread([&] { first = ownStack(); }).join();
    std::unique_ptr<QThread> thread(QThread::create([&] { second = ownStack(); }));
    thread->start();
    thread->wait();
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
}
