// The world's report confirmation: it answers a report the player sent and comes at no other time.
#include "TTestWorldClient.h"
#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"

#include "QuarnBuildPaths.h"
#include "protobuf/server_chat.pb.h"
#include "support/EventLoopWait.h"
#include "support/peers/PeerServerMessages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace quarn::protobuf::protocol;
using quarn::testsupport::waitUntil;
using quarn::testworld::TTestWorldDescription;
using quarn::testworld::TTestWorldServer;
using quarn::testworld::test::TTestWorldClient;

QJsonObject builtInWorld()
{
    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The report-mode texts the client has received.
QStringList reportTexts(const TTestWorldClient& client)
{
    QStringList texts;
    for (const auto& message : client.messages)
        if (message->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE) {
            const auto& payload = message->GetExtension(GameserverMessageMessage::payload);
            if (payload.mode() == CHATMESSAGE_MODE_REPORT)
                texts << QString::fromStdString(payload.text());
        }
    return texts;
}

// A world script cannot send a report's confirmation: without a report it tells of one nobody made.
TEST(TestWorldReports, AScriptedReportConfirmationIsRefused)
{
    QJsonObject world = builtInWorld();
    QJsonArray events = world.value("events").toArray();
    events.append(QJsonObject { { "do", "message" }, { "after", 100 }, { "mode", 38 }, { "text", "Noted." } });
    world["events"] = events;
    try {
        TTestWorldDescription::fromJson(QJsonDocument(world).toJson());
        ADD_FAILURE() << "the world took a scripted report confirmation";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(QString(error.what()).indexOf("mode 38 only answers a report"), -1) << error.what();
    }
}

// The built-in world's whole script, brought forward to its first second, confirms no report; a bug report the
// player sends is confirmed once.
TEST(TestWorldReports, TheBuiltInWorldConfirmsOnlyTheReportThePlayerSent)
{
    QJsonObject world = builtInWorld();
    QJsonArray events;
    for (const QJsonValue event : world.value("events").toArray()) {
        QJsonObject soon = event.toObject();
        soon["after"] = 100;
        events.append(soon);
    }
    world["events"] = events;
    const TTestWorldDescription description = TTestWorldDescription::fromJson(QJsonDocument(world).toJson());
    TTestWorldServer server(description);
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(
        server.gameUrl(true), description.worldName, "lanternfall-7f3a", QStringLiteral("Tamsin Oakhollow")));
    client.send(QByteArray(1, '\x0F'));
    // The script's last one-shot event has come once the modal dialog has.
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, 0, 5000)) << log.join('\n').toStdString();
    QTest::qWait(500);
    EXPECT_TRUE(reportTexts(client).isEmpty()) << reportTexts(client).join('\n').toStdString();

    client.send(quarn::testsupport::peers::TPeerMessageBytes(0xE6).u8(3).string("the sky flickers"));
    EXPECT_TRUE(waitUntil([&] { return !reportTexts(client).isEmpty(); }, 5000)) << log.join('\n').toStdString();
    QTest::qWait(200);
    EXPECT_EQ(reportTexts(client).join('\n').toStdString(),
        "Thank you: your bug report has reached the lamplighters' council.");
    EXPECT_TRUE(log.contains("bug report 3: the sky flickers")) << log.join('\n').toStdString();
}

} // namespace
