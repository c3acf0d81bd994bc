// The world's report confirmation: it answers a report the player sent and comes at no other time.
#include "TestWorldTest.h"

#include "protobuf/server_chat.pb.h"
#include "support/peers/PeerServerMessages.h"

#include <QJsonArray>
#include <QTest>

namespace quarn::testworld::test {
namespace {

class TestWorldReports : public TestWorldDefaultSession { };

QJsonObject builtInWorld()
{
    return QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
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
TEST_F(TestWorldReports, AScriptedReportConfirmationIsRefused)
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
TEST_F(TestWorldReports, TheBuiltInWorldConfirmsOnlyTheReportThePlayerSent)
{
    QJsonObject world = builtInWorld();
    QJsonArray events;
    for (const QJsonValue event : world.value("events").toArray()) {
        QJsonObject soon = event.toObject();
        soon["after"] = 100;
        events.append(soon);
    }
    world["events"] = events;
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    // The script's last one-shot event has come once the modal dialog has.
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, 0, 5000)) << log.join('\n').toStdString();
    QTest::qWait(500);
    EXPECT_TRUE(reportTexts(client).isEmpty()) << reportTexts(client).join('\n').toStdString();

    client.send(testsupport::peers::TPeerMessageBytes(0xE6).u8(3).string("the sky flickers"));
    EXPECT_TRUE(waitUntil([&] { return !reportTexts(client).isEmpty(); }, 5000)) << log.join('\n').toStdString();
    QTest::qWait(200);
    EXPECT_EQ(reportTexts(client).join('\n').toStdString(),
        "Thank you: your bug report has reached the lamplighters' council.");
    EXPECT_TRUE(log.contains("bug report 3: the sky flickers")) << log.join('\n').toStdString();
}

} // namespace
} // namespace quarn::testworld::test
