/*
 * Runs the protocol signal generator as a separate process on edited copies of the two checked-in
 * tables and compares its exit code and error text. A test reads a table into memory, adds, drops
 * or rewrites a row and passes the bytes to runGenerator, which writes them to a temporary
 * directory for the tool. The tables in the source tree are read but not written. The generator
 * binary and the protocol descriptor must already be in the build directory.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "QuarnBuildPaths.h"

namespace quarn::protocol::tests {
namespace {

const QString SourceDir = QUARN_SOURCE_DIR;
const QString BinaryDir = QUARN_BINARY_DIR;
// Globals of one file are initialised from top to bottom, so SourceDir must stay above the two
// table paths built from it.
const QString Table = SourceDir + "/src/protocol/ServerMessageSignals.table";
const QString SlotTable = SourceDir + "/src/protocol/ClientRequestSlots.table";

struct TGeneratorRun {
    int exitCode;
    QString errors;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray checkedInTable()
{
    return readFile(Table);
}

QByteArray checkedInSlotTable()
{
    return readFile(SlotTable);
}

// Runs the build's generator of the queue's signals and slots on tables of our own.
TGeneratorRun runGenerator(const QByteArray& table, const QByteArray& slotTable = checkedInSlotTable())
{
    // The directory and the headers generated into it are removed on return, so a run hands back
    // just its exit code and error text.
    QTemporaryDir directory;
    QFile tableFile(directory.filePath("signals.table"));
    tableFile.open(QIODevice::WriteOnly);
    tableFile.write(table);
    // Closing flushes the buffered bytes, which the generator then reads through the file's name.
    tableFile.close();
    QFile slotTableFile(directory.filePath("slots.table"));
    slotTableFile.open(QIODevice::WriteOnly);
    slotTableFile.write(slotTable);
    slotTableFile.close();
    QProcess generator;
    // Arguments are positional: descriptor, header template, the two outputs, then the signal
    // table and the slot table.
    generator.start(BinaryDir + "/tools/protocolsignals/quarn_protocol_signals",
        { BinaryDir + "/src/protobuf/protocol.desc", SourceDir + "/src/protocol/TProtocolMessageQueue.h.in",
            directory.filePath("TProtocolMessageQueue.h"), directory.filePath("ServerMessageSignalChain.h"),
            tableFile.fileName(), slotTableFile.fileName() });
    generator.waitForFinished(60000);
    return { generator.exitCode(), QString::fromUtf8(generator.readAllStandardError()) };
}

TEST(ServerMessageSignalTable, TheCheckedInTableMatchesTheSchema)
{
    // Baseline for the other tests: both tables go in unedited, so a failure elsewhere comes from
    // the edited row.
    const TGeneratorRun run = runGenerator(checkedInTable());
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
}

TEST(ServerMessageSignalTable, APayloadWithoutARowStopsTheBuild)
{
    QByteArray table = checkedInTable();
    // The text must match the row exactly. If the row in the table changes, nothing is replaced,
    // the generator succeeds and this test fails until the text is updated.
    table.replace("50 GAMESERVER_MESSAGE_TYPE_STOP GameserverMessageStop receivedStopMessage\n", "");
    const TGeneratorRun run = runGenerator(table);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("GameserverMessageStop (extension 188 of GameserverMessage) has no row"))
        << run.errors.toStdString();
}

TEST(ServerMessageSignalTable, ARowWithoutAPayloadOrWithTheWrongTypeStopsTheBuild)
{
    // The added row borrows an existing message type, which leaves the payload's name as what is
    // wrong with it.
    const TGeneratorRun unknown = runGenerator(
        checkedInTable() + "182 GAMESERVER_MESSAGE_TYPE_PING GameserverMessageGhost receivedGhostMessage\n");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.errors.contains("GameserverMessageGhost is not a payload of GameserverMessage"))
        << unknown.errors.toStdString();

    QByteArray table = checkedInTable();
    // The space after PING keeps the pattern off the PINGBACK row. The payload extends under 29,
    // the new type is 30, and the error must name both numbers.
    table.replace("1 GAMESERVER_MESSAGE_TYPE_PING GameserverMessagePing",
        "1 GAMESERVER_MESSAGE_TYPE_PINGBACK GameserverMessagePing");
    const TGeneratorRun mismatched = runGenerator(table);
    EXPECT_EQ(mismatched.exitCode, 1);
    EXPECT_TRUE(mismatched.errors.contains("GAMESERVER_MESSAGE_TYPE_PINGBACK is 30 but GameserverMessagePing extends "
                                           "GameserverMessage under 29"))
        << mismatched.errors.toStdString();
}

TEST(ClientRequestSlotTable, APayloadWithoutASlotStopsTheBuild)
{
    QByteArray slotTable = checkedInSlotTable();
    slotTable.replace("sendAttack GameclientMessageAttack AttackMessage GAMECLIENT_MESSAGE_TYPE_ATTACK\n", "");
    const TGeneratorRun run = runGenerator(checkedInTable(), slotTable);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("GameclientMessageAttack (extension 161 of GameclientMessage) has no row"))
        << run.errors.toStdString();
}

TEST(ClientRequestSlotTable, ASlotForAPayloadThatTakesNoneStopsTheBuild)
{
    // Both payloads in the loop are known to the generator as taking no slot; the ghost below is
    // no payload at all and gets a different error.
    for (const QByteArray& extra : { QByteArray("sendDisbandParty GameclientMessageDisbandParty DisbandPartyMessage "
                                                "GAMECLIENT_MESSAGE_TYPE_DISBANDPARTY\n"),
             QByteArray("sendUnknown GameclientMessageUnknown UnknownMessage GAMECLIENT_MESSAGE_TYPE_UNKNOWN\n") }) {
        const TGeneratorRun run = runGenerator(checkedInTable(), checkedInSlotTable() + extra);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains("that takes no row")) << run.errors.toStdString();
    }
    const TGeneratorRun ghost = runGenerator(checkedInTable(),
        checkedInSlotTable() + "sendGhost GameclientMessageGhost GhostMessage GAMECLIENT_MESSAGE_TYPE_PING\n");
    EXPECT_EQ(ghost.exitCode, 1);
    EXPECT_TRUE(ghost.errors.contains("GameclientMessageGhost is not a payload of GameclientMessage"))
        << ghost.errors.toStdString();
}

TEST(ClientRequestSlotTable, ASlotWithTheWrongTypeOrASecondSlotStopsTheBuild)
{
    QByteArray mismatchedTable = checkedInSlotTable();
    mismatchedTable.replace(
        "AttackMessage GAMECLIENT_MESSAGE_TYPE_ATTACK", "AttackMessage GAMECLIENT_MESSAGE_TYPE_FOLLOW");
    const TGeneratorRun mismatched = runGenerator(checkedInTable(), mismatchedTable);
    EXPECT_EQ(mismatched.exitCode, 1);
    EXPECT_TRUE(mismatched.errors.contains(
        "GAMECLIENT_MESSAGE_TYPE_FOLLOW is 162 but GameclientMessageAttack extends GameclientMessage under 161"))
        << mismatched.errors.toStdString();

    // The slot name is new and the payload is not, so the duplicate is recognised by its payload.
    const TGeneratorRun twice = runGenerator(checkedInTable(),
        checkedInSlotTable()
            + "sendAttackAgain GameclientMessageAttack AttackMessage GAMECLIENT_MESSAGE_TYPE_ATTACK\n");
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_TRUE(twice.errors.contains("GameclientMessageAttack has a second row")) << twice.errors.toStdString();

    // This row also repeats a payload, yet the error expected is the one about its three columns.
    const TGeneratorRun threeColumns
        = runGenerator(checkedInTable(), checkedInSlotTable() + "sendAttack GameclientMessageAttack AttackMessage\n");
    EXPECT_EQ(threeColumns.exitCode, 1);
    EXPECT_TRUE(threeColumns.errors.contains("expected four columns: slot, payload, parameter, message type"))
        << threeColumns.errors.toStdString();
}

} // namespace
} // namespace quarn::protocol::tests
