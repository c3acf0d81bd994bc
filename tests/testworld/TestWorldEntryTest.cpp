// Logging in, the accounts and their premium, the world program, its ports and its web services, the sounds at entry,
// leaving and coming back.
#include "TestWorldTest.h"

#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_effects.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_worldmap.pb.h"
#include <QDateTime>
#include <QJsonArray>
#include <QProcess>
#include <QTcpServer>
#include <set>

namespace quarn::testworld::test {
namespace {

// Runs two sessions of the same character against one server, the first on the protected port and
// the second on the unprotected one. The server must still be running after the first session
// ends, and its log covers both.
TEST_F(TestWorldSession, ASessionAfterALogoutMayBeginOnTheUnprotectedPort)
{
    // A client picks either of the two ports for its first connection; after a logout it may well take the other.
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    // This one byte is the client's enter-world message; the full map is awaited afterwards, so
    // that the logout below comes from a character already in the world.
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    client.send(QByteArray(1, '\x14'));
    // The logout shows as the server closing the connection. Waiting for that keeps the second
    // login from overlapping a session that has not ended yet.
    ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }, 5000));

    // A fresh client starts with no messages, so the full map found below can only belong to the
    // second session. The old client still holds the first one.
    TTestWorldClient next;
    ASSERT_TRUE(next.logIn(server.gameUrl(false), "Sablemoor", "sablemoor-key", "Ives Thornbury"))
        << log.join('\n').toStdString();
    next.send(QByteArray(1, '\x0F'));
    EXPECT_TRUE(next.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP)) << log.join('\n').toStdString();
    // The filter keeps the log lines that contain the text, so two lines mean that both sessions
    // entered the world, not just that both logged in.
    EXPECT_EQ(log.filter("enter world").size(), 2) << log.join('\n').toStdString();
    EXPECT_TRUE(next.readErrors.isEmpty()) << next.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldSession, RefusesALoginWhoseSessionKeyDoesNotOwnTheCharacter)
{
    // The login call succeeds here although the server refuses the character: it only tells that
    // an answer came. What the answer was has to be read from the first message.
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "someone-elses-key", "Ives Thornbury"));
    ASSERT_EQ(client.messages.front()->message_type(), GAMESERVER_MESSAGE_TYPE_LOGINERROR);
    EXPECT_TRUE(log.contains("login refused: Ives Thornbury"));
}

TEST(TestWorldDefault, ServesBothAccountsAndAWorldTheSyntheticAssetsDescribe)
{
    const TTestWorldDescription description
        = TTestWorldDescription::fromJson(readSourceFile("tools/testworld/world.json"));
    TTestWorldServer server(description);

    const QJsonObject first = postLogin(
        server.loginUrl(), { { "type", "login" }, { "email", "quarn@example.org" }, { "password", "quarn" } });
    const QJsonObject playdata = first.value("playdata").toObject();
    // The checks that follow read from this same answer, so the test stops here and prints the
    // whole JSON if the account's characters are not there.
    ASSERT_EQ(playdata.value("characters").toArray().size(), 2) << QJsonDocument(first).toJson().toStdString();
    // Reading index 0 of an empty array gives an undefined value in Qt, and from that an empty
    // object. A missing world therefore fails the checks below instead of crashing.
    const QJsonObject world = playdata.value("worlds").toArray().at(0).toObject();
    EXPECT_EQ(world.value("name").toString(), "Lanternfall");
    // The client learns the game ports from this answer alone, so they are compared with the ports
    // the running server reports rather than with fixed numbers.
    EXPECT_EQ(world.value("externalportprotected").toInt(), server.gameUrl(true).port());
    EXPECT_EQ(world.value("externalportunprotected").toInt(), server.gameUrl(false).port());
    EXPECT_EQ(world.value("pvptype").toInt(), description.worldType) << "the game world's PvP rules";
    // Pins the value in world.json itself. The check above would also hold if the file and the
    // answer changed together.
    EXPECT_EQ(description.worldType, 1) << "optional PvP";

    // The second account asks for its e-mail code; a wrong one fails the login, saying why.
    const QJsonObject withoutCode = postLogin(
        server.loginUrl(), { { "type", "login" }, { "email", "twofactor@example.org" }, { "password", "quarn" } });
    // A missing code gives 8 and a wrong one 3, so the two cases can be told apart. A login that
    // succeeded would have no error code, which reads as 0 and fails here.
    EXPECT_EQ(withoutCode.value("errorCode").toInt(), 8);
    const QJsonObject wrongCode = postLogin(server.loginUrl(),
        { { "type", "login" }, { "email", "twofactor@example.org" }, { "password", "quarn" },
            { "emailcode", "000000" } });
    EXPECT_EQ(wrongCode.value("errorCode").toInt(), 3);
    EXPECT_EQ(wrongCode.value("errorMessage").toString(), "The e-mail login code is not correct.");
    const QJsonObject rightCode = postLogin(server.loginUrl(),
        { { "type", "login" }, { "email", "twofactor@example.org" }, { "password", "quarn" },
            { "emailcode", "482913" } });
    EXPECT_EQ(rightCode.value("playdata").toObject().value("characters").toArray().size(), 1);

    // The world in the client's reading over the synthetic appearances: every thing is read as
    // the asset set declares its type, over the three floors.
    TTestWorldClient client;
    // The key issued by the web login is what the game login must present, which ties the two
    // services together in this test.
    const QString sessionKey = first.value("session").toObject().value("sessionkey").toString();
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", sessionKey, "Tamsin Oakhollow"));
    client.send(QByteArray(1, '\x0F'));
    // Holds the position of the map in the client's message list, not the message itself. It is
    // used twice: to read the map and as the start of the search for movements.
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    TFieldContents fields;
    collectFields(payloadOf<GameserverMessageFullMap>(client, *fullMap).map_area(), fields);
    // Collects only floors on which at least one field holds something. A floor that was sent but
    // is empty does not count, so the expected set also shows that the three floors have content.
    std::set<int> floors;
    int creatures = 0;
    for (const auto& [at, things] : fields) {
        if (!things.isEmpty())
            floors.insert(std::get<2>(at));
        for (const QString& thing : things)
            creatures += thing.startsWith("creature:") ? 1 : 0;
    }
    EXPECT_EQ(floors, std::set<int>({ 5, 6, 7 }));
    EXPECT_EQ(creatures, 6) << "the player, two NPCs and three monsters";
    EXPECT_EQ(fieldAt(fields, 1002, 1001, 7), QStringList({ "100", "3031x37", "3506", "2921" }));

    // Its creatures step in both of the protocol's forms: by field and stack position, and by id.
    const auto movedBy = [&](bool byId) {
        // Each poll searches again from the full map on, because the list grows between polls. A
        // movement counts for one form or the other by whether it carries a creature id.
        for (size_t i = *fullMap; i < client.messages.size(); ++i)
            if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_MOVECREATURE
                && payloadOf<GameserverMessageMoveCreature>(client, i).has_creature_id() == byId)
                return true;
        return false;
    };
    // The creatures move by themselves, so the limit is generous; the wait ends as soon as one
    // step of each form has been seen.
    EXPECT_TRUE(waitUntil([&] { return movedBy(true) && movedBy(false); }, 30000));
    // Checked a second time because the movements arrived after the first check.
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST(TestWorldDefault, ItsClientWebServiceAnswersTheNewsAndTheEventSchedule)
{
    const TTestWorldDescription description
        = TTestWorldDescription::fromJson(readSourceFile("tools/testworld/world.json"));
    TTestWorldServer server(description);
    QStringList log;
    // Connected before the first request, so that the list compared at the end of the test holds a
    // line for each of the four requests.
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    // Taken before the requests; the dates in the answers are measured against it, since they move
    // with the clock.
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    const QJsonObject news = postLogin(server.clientWebServiceUrl(), { { "type", "news" } });
    EXPECT_EQ(news.value("maxeditdate").toInt(), 3);
    // JSON objects compare by their keys and values, so the order in which the server writes the
    // categories does not matter, but an extra category would fail.
    EXPECT_EQ(news.value("categorycounts").toObject(), (QJsonObject { { "GAME CONTENTS", 1 }, { "SUPPORT", 1 } }));
    const QJsonArray entries = news.value("gamenews").toArray();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].toObject().value("type").toString(), "TUTORIAL");
    // The entry is dated one day back, 86400 seconds. The five seconds allow for the time between
    // reading the clock here and the server's own reckoning.
    EXPECT_NEAR(entries[1].toObject().value("publishdate").toDouble(), double(now - 86400), 5);

    const QJsonArray events
        = postLogin(server.clientWebServiceUrl(), { { "type", "eventschedule" } }).value("eventlist").toArray();
    ASSERT_EQ(events.size(), 2);
    const QJsonObject festival = events[0].toObject();
    EXPECT_EQ(festival.value("name").toString(), "Festival of Lanterns");
    // Together with the next check this requires the festival to be running now, whatever day the
    // test is run on.
    EXPECT_LT(festival.value("startdate").toDouble(), double(now));
    EXPECT_GT(festival.value("enddate").toDouble(), double(now));
    EXPECT_TRUE(events[1].toObject().value("isseasonal").toBool());

    // The answer to this notice is an empty object, which says little by itself; the log compared
    // below shows that the request was recognised.
    EXPECT_TRUE(postLogin(server.clientWebServiceUrl(), { { "type", "newsviewed" }, { "viewedid", 11 } }).isEmpty());
    // Today's boosted creature is a race of the bestiary, the boosted boss the bosstiary's.
    EXPECT_EQ(postLogin(server.clientWebServiceUrl(), { { "type", "boostedcreature" } }),
        (QJsonObject { { "creatureraceid", 23 }, { "bossraceid", 1107 } }));
    // Compares the whole list, so the order of the lines counts and any additional line fails the
    // test.
    EXPECT_EQ(log,
        (QStringList { "client web service: news", "client web service: eventschedule",
            "client web service: newsviewed", "client web service: boostedcreature" }));
}

TEST_F(TestWorldDefaultSession, NamesTheAreasSoundsAtEntryAndSendsEffectsWithTheirSounds)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto stream = client.waitFor(GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER);
    ASSERT_TRUE(stream);
    // The search begins one past the first trigger; starting at the same position would find the
    // ambience message again and take it for the music.
    const auto music = client.waitFor(GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER, *stream + 1);
    ASSERT_TRUE(music);
    EXPECT_EQ(
        payloadOf<GameserverMessageSoundTrigger>(client, *stream).trigger_type(), SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
    EXPECT_EQ(payloadOf<GameserverMessageSoundTrigger>(client, *stream).ambience_stream_id(), 1u);
    EXPECT_EQ(payloadOf<GameserverMessageSoundTrigger>(client, *music).music_template_id(), 2u);

    // The effect's sword hit plays at once, the missile's stone on its impact.
    std::map<uint32_t, EMissileEffectKind> sounds;
    ASSERT_TRUE(waitUntil(
        [&] {
            // Goes through all messages on every poll. That does no harm, because the map is keyed
            // by sound id: an effect that is repeated or read again overwrites its own entry.
            for (size_t i = 0; i < client.messages.size(); ++i)
                if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS)
                    for (const auto& effect : payloadOf<GameserverMessageGraphicalEffects>(client, i).effects())
                        if (effect.HasExtension(sound_effect_appearance_instance)) {
                            // Effects without this extension carry no sound and were passed over
                            // by the condition above.
                            const auto& sound = effect.GetExtension(sound_effect_appearance_instance);
                            sounds[sound.sound_id()] = sound.missile_effect_kind();
                        }
            return sounds.size() == 2;
        },
        10000));
    EXPECT_EQ(sounds, (std::map<uint32_t, EMissileEffectKind> { { 1, NONE }, { 5, MISSILE_HIT } }));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, LightsTheNewsButtonOnceThePlayerIsInTheWorld)
{
    // The world is changed as JSON, before it is parsed, so that the test keeps the shipped map
    // and accounts and swaps only the script of events.
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // Only the news notice, and soon.
    world["events"] = QJsonArray { QJsonObject { { "do", "news" }, { "after", 100 }, { "type", 0 } } };
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    const auto news = client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWGAMENEWS);
    ASSERT_TRUE(news);
    EXPECT_EQ(payloadOf<GameserverMessageShowGameNews>(client, *news).news_type(), 0u);
    EXPECT_TRUE(payloadOf<GameserverMessageShowGameNews>(client, *news).notification_only());
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, AScriptedDeathLeavesTheMapUntilThePlayerEntersAgain)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // Replaces the whole script, so no other scripted event can come between the entry and the
    // death.
    world["events"] = QJsonArray { QJsonObject {
        { "do", "death" }, { "after", 100 }, { "deathType", 0 }, { "fairFightFactor", 70 } } };
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    const auto dead = client.waitFor(GAMESERVER_MESSAGE_TYPE_DEAD);
    ASSERT_TRUE(dead);
    EXPECT_EQ(payloadOf<GameserverMessageDead>(client, *dead).death_type(), REGULAR);
    // The factor of 70 set in the script must arrive unchanged as the percentage in the message.
    EXPECT_EQ(payloadOf<GameserverMessageDead>(client, *dead).fair_fight_percent(), 70u);
    EXPECT_TRUE(log.contains("death of Tamsin Oakhollow")) << log.join('\n').toStdString();

    // The enter-world message brings the character back to its start.
    client.send(QByteArray(1, '\x0F'));
    // The search starts after the death, because the message of the first entry is still in the
    // list and would satisfy the wait at once.
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_WORLDENTERED, *dead + 1));
    // One line comes from the entry at the start of the test and one from the return after the
    // death, both over the same connection.
    EXPECT_EQ(log.filter("enter world: Tamsin Oakhollow").size(), 2) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST(TestWorldDescription, AnAccountsPremiumAndItsEndReachThePlayersBasicData)
{
    struct TCase {
        // The JSON text that takes the place of the account's session key line. Each variant has
        // to repeat the key, or the login below would have none to match.
        const char* account;
        bool premium;
        // Whole days until the premium ends; 0 means that no end is sent, which holds both for an
        // account without premium and for one with premium of no stated length.
        int64_t daysAhead;
    };
    // The first case leaves the JSON as it is and so covers the default: an account that says
    // nothing about premium has it.
    const TCase cases[] = {
        { R"("sessionKey": "sablemoor-key",)", true, 0 },
        { R"("sessionKey": "sablemoor-key", "premium": false,)", false, 0 },
        { R"("sessionKey": "sablemoor-key", "premiumDays": 3,)", true, 3 },
    };
    for (const TCase& c : cases) {
        // Names the JSON variant in any failure message, since all cases share the same checks.
        SCOPED_TRACE(c.account);
        const TTestWorldDescription description = TTestWorldDescription::fromJson(
            QByteArray(WalkingWorldJson).replace(R"("sessionKey": "sablemoor-key",)", c.account));
        TTestWorldServer server(description);
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
        client.send(QByteArray(1, '\x0F'));
        // The reference for the expected end. With 3 days it lies 3 * 86400 + 3600 = 262800
        // seconds after this moment, give or take five seconds.
        const qint64 entered = QDateTime::currentSecsSinceEpoch();
        const auto basic = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
        ASSERT_TRUE(basic);
        const auto& data = payloadOf<GameserverMessagePlayerDataBasic>(client, *basic);
        EXPECT_EQ(data.is_premium(), c.premium);
        if (c.daysAhead == 0) {
            EXPECT_EQ(data.premium_until(), 0U);
        } else {
            // Whole days and an hour ahead, so that the client counts exactly those days.
            EXPECT_NEAR(double(data.premium_until()), double(entered + c.daysAhead * 86400 + 3600), 5.0);
        }
    }
}

TEST(TestWorldDescription, FixedPortsLetARestartedWorldKeepItsAddresses)
{
    // Three ports that were free a moment ago.
    QList<quint16> ports;
    // Listening without naming a port lets the system choose a free one. The probe goes out of
    // scope at the end of each turn and releases the port, so that the server can take it later.
    for (int i = 0; i < 3; ++i) {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        ports.append(probe.serverPort());
    }
    // Works on a copy; the shared JSON stays as it is for the other tests.
    QByteArray json = WalkingWorldJson;
    json.replace("\"world\": \"Sablemoor\",",
        QString("\"world\": \"Sablemoor\", \"ports\": { \"login\": %1, \"protected\": %2, \"unprotected\": %3 },")
            .arg(ports[0])
            .arg(ports[1])
            .arg(ports[2])
            .toUtf8());
    const TTestWorldDescription description = TTestWorldDescription::fromJson(json);
    // The server is destroyed at the end of the first turn, which gives up its ports; the second
    // turn has to bind the same three again from the same description.
    for (int run = 0; run < 2; ++run) {
        TTestWorldServer server(description);
        EXPECT_EQ(server.loginUrl().port(), ports[0]);
        EXPECT_EQ(server.gameUrl(true).port(), ports[1]);
        EXPECT_EQ(server.gameUrl(false).port(), ports[2]);
        TTestWorldClient client;
        EXPECT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    }
}

TEST(TestWorldProgram, NamesItsAddressesAndServesTheLogin)
{
    QProcess program;
    program.start(QStringLiteral(QUARN_BINARY_DIR "/bin/testworld"), { sourcePath("tools/testworld/world.json") });
    ASSERT_TRUE(program.waitForStarted());
    // Waits for a complete line rather than for some output, so that an address is not read half
    // written. If none comes, the program's error output explains why.
    ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }, 20000))
        << program.readAllStandardError().toStdString();
    const QString first = QString::fromUtf8(program.readLine()).trimmed();
    ASSERT_TRUE(first.startsWith("loginWebService=http://127.0.0.1:")) << first.toStdString();
    ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }, 5000));
    // The second line is read only to reach the third; its content is not checked.
    program.readLine();
    ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }, 5000));
    const QString third = QString::fromUtf8(program.readLine()).trimmed();
    EXPECT_TRUE(third.startsWith("clientWebService=http://127.0.0.1:")) << third.toStdString();
    const QJsonObject answer = postLogin(QUrl(first.section('=', 1)),
        { { "type", "login" }, { "email", "quarn@example.org" }, { "password", "wrong" } });
    // The wrong password is chosen on purpose: an error code from the service proves that it read
    // the world's accounts, without needing a session.
    EXPECT_EQ(answer.value("errorCode").toInt(), 3);
    program.terminate();
    // The program must end when asked to, within five seconds.
    EXPECT_TRUE(program.waitForFinished(5000));

    QProcess broken;
    // Starts the program with a description file that does not exist; it has to end by itself,
    // with exit code 1 and a message on the error output, instead of serving an empty world.
    broken.start(QStringLiteral(QUARN_BINARY_DIR "/bin/testworld"), { sourcePath("tools/testworld/missing.json") });
    ASSERT_TRUE(broken.waitForFinished(20000));
    EXPECT_EQ(broken.exitCode(), 1);
    EXPECT_TRUE(broken.readAllStandardError().contains("cannot read"));
}

} // namespace
} // namespace quarn::testworld::test
