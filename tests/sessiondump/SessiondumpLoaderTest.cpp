/*
 * Runs the asynchronous loader against local files and small local HTTP servers and records what
 * it signals. Loading and playback are separate passes: after startLoading() the loader announces
 * the header and the messages in timer-driven steps until it signals finished, while
 * processUntil() plays packets once setUpPlayback() was called and may catch up with the download.
 * The tests spin the event loop through waitUntil(), as the download and the announcing steps
 * don't move on without it. A failed load has to end in one error and no finished signal.
 */
#include "SessiondumpReplayFixtures.h"
#include "SessiondumpTestBytes.h"

#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>

using quarn::sessiondump::TSessiondumpAsyncLoader;
using quarn::sessiondump::TSessiondumpMessageInfo;
using quarn::sessiondump::TSessiondumpPacketInfo;
using namespace quarn::sessiondumptest;

namespace {

// What a loader announced, in order.
struct TLoaderLog {
    // Has to be created before startLoading(), or early signals are missed. The lambdas keep this
    // object's address, so it must not be copied or moved, and must exist for as long as the
    // loader signals.
    explicit TLoaderLog(TSessiondumpAsyncLoader& loader)
    {
        QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, [this, &loader] {
            events << QStringLiteral("metadata %1").arg(loader.metadata().worldName);
        });
        QObject::connect(&loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable,
            [this](const TSessiondumpPacketInfo& packet, const TSessiondumpMessageInfo& message,
                const std::function<QByteArray()>& rawBytes) {
                // The magic value is shown as its letter, so a marker message at time 40 reads
                // "message 40 m".
                events << QStringLiteral("message %1 %2").arg(packet.time).arg(QChar(message.magic));
                // Adds one body per message event: bodies[2] belongs to events[3], as the metadata
                // line comes first.
                bodies << rawBytes();
            });
        QObject::connect(&loader, &TSessiondumpAsyncLoader::finished, [this] { events << "finished"; });
        QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError,
            [this](const QString& error) { errors << error; });
        QObject::connect(&loader, &TSessiondumpAsyncLoader::gameserverMessageAvailable,
            [this](const quarn::sessiondump::TGameserverMessagePointer& message) { played << replayedName(message); });
        QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpFinished, [this] { ++endOfData; });
    }

    QStringList events;
    QList<QByteArray> bodies;
    QStringList errors;
    QStringList played;
    // Counts the end of playback, which is separate from "finished", the end of announcing.
    int endOfData = 0;
};

// Serves one dump over HTTP in the given pieces, one every `intervalMs`, so the loader sees it arrive bit by bit.
class TTricklingDumpServer : public QObject {
public:
    // Needs at least one piece, because the timer sends a piece before it looks at the count. It
    // serves a single connection, as m_sent is never set back.
    TTricklingDumpServer(std::vector<QByteArray> pieces, int intervalMs = 1)
        : m_pieces(std::move(pieces))
    {
        QByteArray body;
        for (const auto& piece : m_pieces)
            body += piece;
        m_server.listen(QHostAddress::LocalHost);
        // body and intervalMs are captured by value, since the connection arrives after the
        // constructor has returned.
        connect(&m_server, &QTcpServer::newConnection, this, [this, body, intervalMs] {
            m_socket = m_server.nextPendingConnection();
            // The length of the whole dump is sent ahead of the first piece, so the client can
            // tell that bytes are still due.
            m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
            m_timer.start(intervalMs);
        });
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_socket->write(m_pieces[m_sent++]);
            if (m_sent == m_pieces.size())
                m_timer.stop();
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/trickle.dmp").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
    QTimer m_timer;
    // Owned by m_server, as Qt makes a pending connection a child of its server.
    QTcpSocket* m_socket = nullptr;
    std::vector<QByteArray> m_pieces;
    size_t m_sent = 0;
};

std::vector<QByteArray> cutIntoPieces(const QByteArray& bytes, int size)
{
    std::vector<QByteArray> pieces;
    // The last piece may be shorter: 10 bytes cut by 3 give 3, 3, 3 and 1. The size must be
    // positive, as 0 would never advance the loop.
    for (int at = 0; at < bytes.size(); at += size)
        pieces.push_back(bytes.mid(at, size));
    return pieces;
}

// Splits a stream of counted events into runs at every timer event of the application.
class TTimerEventRuns : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the event is delivered, so the run closed here holds what was
        // counted since the previous timer event. The event itself then goes on as usual.
        if (event->type() == QEvent::Timer)
            closeRun();
        return QObject::eventFilter(watched, event);
    }
    void closeRun()
    {
        // Timer events with nothing counted in between leave no run, so unrelated timers don't
        // change the number of runs.
        if (current > 0)
            runs.push_back(current);
        current = 0;
    }

    int current = 0;
    std::vector<int> runs;
};

// Times and names of the packets. Two of them share time 40, so a target just past 40 has to play
// both.
const std::vector<std::pair<uint32_t, QString>> lowmarshRound = { { 0, "Reedwarden" }, { 40, "Otterkin" },
    { 40, "Fenlight" }, { 90, "Murkhollow" } };

} // namespace

TEST(TSessiondumpAsyncLoader, AnnouncesHeaderAndMessagesOfADumpArrivingInPieces)
{
    // Pieces of 3 bytes cut through header and records alike, so the loader has to wait for the
    // rest of a record again and again.
    TTricklingDumpServer server(cutIntoPieces(replayDump(lowmarshRound), 3));
    TSessiondumpAsyncLoader loader(server.url(), {});
    TLoaderLog log(loader);
    EXPECT_FALSE(loader.metadata().isValid);
    loader.startLoading();
    ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return log.events.contains("finished"); }, 10000));
    EXPECT_TRUE(log.errors.isEmpty());
    EXPECT_EQ(log.events,
        QStringList({ "metadata Velmora", "message 0 m", "message 40 m", "message 40 m", "message 90 m", "finished" }));
    ASSERT_EQ(log.bodies.size(), 4);
    EXPECT_EQ(log.bodies[2], replayMarkerMessageBody("Fenlight"));
    EXPECT_EQ(loader.metadata().characterName, "Osric Thalwen");
}

TEST(TSessiondumpAsyncLoader, PlaysBackWhileTheDumpStillArrives)
{
    TTricklingDumpServer server(cutIntoPieces(replayDump(lowmarshRound), 5));
    TSessiondumpAsyncLoader loader(server.url(), {});
    TLoaderLog log(loader);
    // Playback is set up as soon as the header is known, when packets may still be on their way.
    QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, [&] { loader.setUpPlayback(); });
    loader.startLoading();
    // Playback catches up with the download again and again; every packet arrives once and whole.
    int steps = 0;
    // The condition itself drives playback: each poll asks for everything before 1000, well past
    // the last packet at 90, and gets what has arrived by then.
    ASSERT_TRUE(quarn::testsupport::waitUntil(
        [&] {
            ++steps;
            EXPECT_TRUE(loader.processUntil(1000, 200));
            return log.played.size() == 4 && log.events.contains("finished");
        },
        10000));
    EXPECT_GT(steps, 4);
    EXPECT_EQ(log.played, QStringList({ "Reedwarden", "Otterkin", "Fenlight", "Murkhollow" }));
}

TEST(TSessiondumpAsyncLoader, CatchingUpWithADownloadAtAPacketEndIsNotTheEndOfTheDump)
{
    // The first piece ends exactly after the first packet; the rest follows a while later.
    const QByteArray dump = replayDump(lowmarshRound);
    // Built with the same helpers as a dump's records, so that the cut falls exactly on the packet
    // border and no partial record hints at more data.
    const int firstPacketEnd
        = dumpHeader({}).size() + packetRecord(0, { messageRecord('m', replayMarkerMessageBody("Reedwarden")) }).size();
    TTricklingDumpServer server({ dump.left(firstPacketEnd), dump.mid(firstPacketEnd) }, 300);
    TSessiondumpAsyncLoader loader(server.url(), {});
    TLoaderLog log(loader);
    QObject::connect(&loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, [&] { loader.setUpPlayback(); });
    loader.startLoading();
    ASSERT_TRUE(quarn::testsupport::waitUntil([&] {
        loader.processUntil(1000, 200);
        return !log.played.isEmpty();
    }));
    // Nothing is left to play for now, and the largest int64_t stands for no known next packet.
    // The download is still open, so the end of playback must not be signalled yet.
    EXPECT_TRUE(loader.processUntil(1000, 200));
    EXPECT_EQ(loader.nextPacketTime(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(log.endOfData, 0);

    ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return log.events.contains("finished"); }));
    EXPECT_TRUE(loader.processUntil(1000, 200));
    EXPECT_EQ(log.played.size(), 4);
    EXPECT_EQ(log.endOfData, 1);
}

TEST(TSessiondumpAsyncLoader, PlaysBackPacketsBeforeTheTargetOnly)
{
    TReplayDumpFile file(replayDump(lowmarshRound));
    TSessiondumpAsyncLoader loader(file.url(), {});
    TLoaderLog log(loader);
    EXPECT_TRUE(loader.processUntil(1000, 200)); // no playback yet: nothing to do
    loader.startLoading();
    ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return log.events.contains("finished"); }));
    loader.setUpPlayback();

    // The target is exclusive: 40 plays just the packet at 0, while 41 plays both packets at 40.
    EXPECT_TRUE(loader.processUntil(40, 200));
    EXPECT_EQ(log.played, QStringList({ "Reedwarden" }));
    EXPECT_EQ(loader.lastProcessedPacketTime(), 0);
    EXPECT_EQ(loader.nextPacketTime(), 40);
    EXPECT_TRUE(loader.processUntil(41, 200));
    EXPECT_EQ(log.played, QStringList({ "Reedwarden", "Otterkin", "Fenlight" }));
    EXPECT_EQ(loader.nextPacketTime(), 90);
    EXPECT_EQ(log.endOfData, 0);
    EXPECT_TRUE(loader.processUntil(5000, 200));
    EXPECT_EQ(log.played.size(), 4);
    EXPECT_EQ(loader.lastProcessedPacketTime(), 90);
    EXPECT_EQ(loader.nextPacketTime(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(log.endOfData, 1);

    // Back to the first packet: it plays again.
    loader.seek(static_cast<uint32_t>(dumpHeader({}).size()));
    // seek() takes a byte offset, and the first packet starts right behind the header, so the
    // header's size leads there. The last processed time falls from 90 back to 0.
    EXPECT_EQ(loader.lastProcessedPacketTime(), 0);
    EXPECT_TRUE(loader.processUntil(10, 200));
    EXPECT_EQ(log.played.last(), "Reedwarden");
    EXPECT_EQ(log.played.size(), 5);
}

TEST(TSessiondumpAsyncLoader, AnnouncesAtMostABoundedNumberOfPacketsPerStep)
{
    std::vector<std::pair<uint32_t, QString>> packets;
    for (uint32_t i = 0; i < 2500; ++i)
        packets.emplace_back(i, QStringLiteral("Wisp %1").arg(i));
    TReplayDumpFile file(replayDump(packets));
    TSessiondumpAsyncLoader loader(file.url(), {});
    TLoaderLog log(loader);
    // Each processing step starts from a timer event: count the messages announced between two.
    TTimerEventRuns runs;
    QObject::connect(&loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable, [&] { ++runs.current; });
    QCoreApplication::instance()->installEventFilter(&runs);
    loader.startLoading();
    ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return log.bodies.size() == 2500; }));
    ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return log.events.contains("finished"); }));
    QCoreApplication::instance()->removeEventFilter(&runs);
    // The last run may have no timer event after it, so it is closed by hand; if it was closed
    // already, this call does nothing.
    runs.closeRun();
    // Three runs for 2500 messages, the longest exactly ChunkPackets, show that a step fills up to
    // the limit but does not go over it.
    EXPECT_EQ(runs.runs.size(), 3u);
    EXPECT_EQ(*std::max_element(runs.runs.begin(), runs.runs.end()), TSessiondumpAsyncLoader::ChunkPackets);
}

TEST(TSessiondumpAsyncLoader, ReportsFailedDownloadsAndNeverCallsThemComplete)
{
    quarn::testsupport::TLocalHttpServer server;
    server.setReply("/missing.dmp", { 404, "text/plain", "no such recording" });
    quarn::testsupport::THttpResponse silent;
    silent.neverAnswer = true;
    server.setReply("/silent.dmp", silent);
    quarn::testsupport::THttpResponse brokenHead;
    brokenHead.contentType = "application/octet-stream";
    // Only the start of the dump is altered and its length stays the same, so the error has to
    // come from the check of the magic bytes.
    brokenHead.body = "dmx" + replayDump(lowmarshRound).mid(3);
    server.setReply("/broken.dmp", brokenHead);

    // Takes the content type from brokenHead but carries a good dump, so that the limit of 40
    // bytes alone makes it fail.
    quarn::testsupport::THttpResponse oversized = brokenHead;
    oversized.body = replayDump(lowmarshRound);
    server.setReply("/oversized.dmp", oversized);

    struct Case {
        const char* path;
        qint64 maximumBytes;
        const char* errorPart;
    };
    const Case cases[] = {
        { "/missing.dmp", 1 << 20, "Not Found" },
        { "/silent.dmp", 1 << 20, "" },
        { "/broken.dmp", 1 << 20, "Magic bytes of sessiondump are invalid" },
        { "/oversized.dmp", 40, "The sessiondump is larger than 40 bytes" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TSessiondumpAsyncLoader loader(server.url(c.path), {}, 300, c.maximumBytes);
        TLoaderLog log(loader);
        quarn::testsupport::TLogMessageCollector critical;
        QElapsedTimer elapsed;
        elapsed.start();
        loader.startLoading();
        ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return !log.errors.isEmpty(); }, 5000));
        // The wait above would allow up to 5000 ms; this tighter bound fails a loader that takes
        // too long to give up on /silent.dmp.
        EXPECT_LT(elapsed.elapsed(), 4000);
        EXPECT_TRUE(log.errors[0].contains(c.errorPart)) << log.errors[0].toStdString();
        // Give a wrongly announced end the chance to show.
        quarn::testsupport::waitUntil([] { return false; }, 100);
        EXPECT_FALSE(log.events.contains("finished"));
        // Holds for the oversized dump too: its header is valid, yet it must not be announced.
        EXPECT_FALSE(log.events.contains("metadata Velmora"));
        EXPECT_EQ(log.errors.size(), 1);
    }
}
