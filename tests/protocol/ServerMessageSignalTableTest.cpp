#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

const QString SourceDir = QUARN_SOURCE_DIR;
const QString BinaryDir = QUARN_BINARY_DIR;
const QString Table = SourceDir + "/src/protocol/ServerMessageSignals.table";

struct TGeneratorRun {
    int exitCode;
    QString errors;
};

// Runs the build's generator of the queue's signals on a table of our own.
TGeneratorRun runGenerator(const QByteArray& table)
{
    QTemporaryDir directory;
    QFile tableFile(directory.filePath("signals.table"));
    tableFile.open(QIODevice::WriteOnly);
    tableFile.write(table);
    tableFile.close();
    QProcess generator;
    generator.start(BinaryDir + "/tools/protocolsignals/quarn_protocol_signals",
        { BinaryDir + "/src/protobuf/protocol.desc", SourceDir + "/src/protocol/TProtocolMessageQueue.h.in",
            directory.filePath("TProtocolMessageQueue.h"), directory.filePath("ServerMessageSignalChain.h"),
            tableFile.fileName() });
    generator.waitForFinished(60000);
    return { generator.exitCode(), QString::fromUtf8(generator.readAllStandardError()) };
}

QByteArray checkedInTable()
{
    QFile file(Table);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(ServerMessageSignalTable, TheCheckedInTableMatchesTheSchema)
{
    const TGeneratorRun run = runGenerator(checkedInTable());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

TEST(ServerMessageSignalTable, APayloadWithoutARowStopsTheBuild)
{
    QByteArray table = checkedInTable();
    table.replace("50 GAMESERVER_MESSAGE_TYPE_STOP GameserverMessageStop receivedStopMessage\n", "");
    const TGeneratorRun run = runGenerator(table);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("GameserverMessageStop (extension 188 of GameserverMessage) has no row"))
        << run.errors.toStdString();
}

TEST(ServerMessageSignalTable, ARowWithoutAPayloadOrWithTheWrongTypeStopsTheBuild)
{
    const TGeneratorRun unknown
        = runGenerator(checkedInTable() + "182 GAMESERVER_MESSAGE_TYPE_PING GameserverMessageGhost receivedGhostMessage\n");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.errors.contains("GameserverMessageGhost is not a payload of GameserverMessage"))
        << unknown.errors.toStdString();

    QByteArray table = checkedInTable();
    table.replace("1 GAMESERVER_MESSAGE_TYPE_PING GameserverMessagePing", "1 GAMESERVER_MESSAGE_TYPE_PINGBACK GameserverMessagePing");
    const TGeneratorRun mismatched = runGenerator(table);
    EXPECT_EQ(mismatched.exitCode, 1);
    EXPECT_TRUE(mismatched.errors.contains("GAMESERVER_MESSAGE_TYPE_PINGBACK is 30 but GameserverMessagePing extends "
                                           "GameserverMessage under 29"))
        << mismatched.errors.toStdString();
}

} // namespace
} // namespace quarn::protocol::tests
