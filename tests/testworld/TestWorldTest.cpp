#include "TTestWorldClient.h"
#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"

#include "assets/TAssetHandler.h"
#include "cyclopedia/TAccountInfosStorage.h"
#include "cyclopedia/TCharacterInfoStorage.h"
#include "cyclopedia/TCharacterTitlesInfoStorage.h"
#include "cyclopedia/TCombatPlayerStatisticsProvider.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TGeneralPlayerStatisticsProvider.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THousesStorage.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "cyclopedia/TStorePurchasesStorage.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_bestiary.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_containers.pb.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_effects.pb.h"
#include "protobuf/server_forge.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_friends.pb.h"
#include "protobuf/server_hunting.pb.h"
#include "protobuf/server_imbuing.pb.h"
#include "protobuf/server_market.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_prey.pb.h"
#include "protobuf/server_questlog.pb.h"
#include "protobuf/server_reward_wall.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protobuf/server_store.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "protobuf/server_tournament.pb.h"
#include "protobuf/server_trade.pb.h"
#include "protobuf/server_worldmap.pb.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "support/TFakeClockService.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/peers/PeerServerMessages.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include "QuarnBuildPaths.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

using namespace quarn::testworld;
using namespace quarn::testworld::test;
using namespace quarn::protobuf::protocol;
using quarn::testsupport::waitUntil;

namespace {

// A small world with short timers: the player in a field of grass, a wall two fields north,
// a chest, a stack of things, a tower over two floors, a roaming rat, a hound that roams across
// the east edge of the player's view and a speaking NPC.
const char* const WalkingWorldJson = R"({
  "world": "Sablemoor",
  "accounts": [ { "email": "walker@example.org", "password": "pw", "sessionKey": "sablemoor-key",
    "characters": [ { "name": "Ives Thornbury", "level": 3, "outfit": 128, "start": [200, 200, 7] } ] } ],
  "types": [ { "id": 100, "kind": "ground" }, { "id": 101, "kind": "bottom", "blocking": true },
    { "id": 2921, "kind": "item" }, { "id": 3031, "kind": "cumulative" }, { "id": 3506, "kind": "item" },
    { "id": 19250, "kind": "container", "blocking": true } ],
  "areas": [ { "from": [190, 190, 7], "to": [210, 210, 7], "thing": { "id": 100 } },
    { "from": [200, 198, 7], "to": [200, 198, 7], "thing": { "id": 101 } },
    { "from": [205, 195, 6], "to": [206, 195, 6], "thing": { "id": 100 } },
    { "from": [206, 197, 5], "to": [206, 197, 5], "thing": { "id": 101 } } ],
  "fields": [ { "at": [203, 201, 7], "things": [ { "id": 3506 }, { "id": 2921 }, { "id": 3031, "count": 37 } ] },
    { "at": [199, 201, 7], "things": [ { "id": 19250, "container": { "name": "mossy chest", "slots": 4,
      "contents": [ { "id": 3031, "count": 9 }, { "id": 3506 } ] } } ] } ],
  "creatures": [ { "name": "bog rat", "kind": "monster", "outfit": 21, "start": [196, 204, 7], "roam": 2 },
    { "name": "marsh hound", "kind": "monster", "outfit": 35, "start": [210, 203, 7], "roam": 1 },
    { "name": "Wenna Loamfield", "kind": "npc", "outfit": 128, "start": [204, 203, 7] } ],
  "timing": { "creatureStepMs": 20, "playerStepMs": 20, "pingMs": 60 },
  "time": { "hour": 9, "minute": 50 },
  "events": [ { "do": "say", "after": 10, "speaker": "Wenna Loamfield", "text": "Fresh bread at the mill!" },
    { "do": "effect", "after": 20, "every": 50, "at": [201, 201, 7], "type": 2 },
    { "do": "missile", "after": 30, "at": [196, 204, 7], "to": [200, 200, 7], "type": 1 },
    { "do": "numerical", "after": 40, "at": [196, 204, 7], "value": 7, "color": 180, "text": "A bog rat loses 7 hitpoints." },
    { "do": "time", "after": 50, "value": 30 } ]
})";

QString sourcePath(const QString& relative)
{
    return QStringLiteral(QUARN_SOURCE_DIR "/") + relative;
}

QByteArray readSourceFile(const QString& relative)
{
    QFile file(sourcePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + relative.toStdString());
    return file.readAll();
}

// What a full map or a scroll message put on each field: object type ids, creature names.
using TFieldContents = std::map<std::tuple<int, int, int>, QStringList>;

void collectFields(const MapArea& area, TFieldContents& contents)
{
    for (const MapField& field : area.field_data().fields().fields()) {
        const Coordinate& at = field.GetExtension(map_field_extra_data).coordinate();
        QStringList& things = contents[std::make_tuple(int(at.x()), int(at.y()), int(at.z()))];
        things.clear();
        for (const AppearanceInstance& object : field.objects()) {
            if (object.HasExtension(creature_data))
                things.append("creature:" + QString::number(object.GetExtension(creature_data).creature_id()));
            else if (object.HasExtension(cumulative_object))
                things.append(
                    QString("%1x%2").arg(object.type_id()).arg(object.GetExtension(cumulative_object).count()));
            else
                things.append(QString::number(object.type_id()));
        }
    }
}

// The show-off socket a map area puts on the field (x, y, z); the default record when the field holds none.
ShowOffSocketObject socketAt(const MapArea& area, int x, int y, int z)
{
    for (const MapField& field : area.field_data().fields().fields()) {
        const Coordinate& at = field.GetExtension(map_field_extra_data).coordinate();
        if (int(at.x()) != x || int(at.y()) != y || int(at.z()) != z)
            continue;
        for (const AppearanceInstance& object : field.objects())
            if (object.HasExtension(show_off_socket_object))
                return object.GetExtension(show_off_socket_object);
    }
    return ShowOffSocketObject();
}

QStringList fieldAt(const TFieldContents& fields, int x, int y, int z)
{
    const auto found = fields.find({ x, y, z });
    return found == fields.end() ? QStringList() : found->second;
}

QJsonObject postLogin(const QUrl& url, const QJsonObject& request)
{
    QNetworkAccessManager manager;
    QNetworkRequest httpRequest(url);
    httpRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = manager.post(httpRequest, QJsonDocument(request).toJson(QJsonDocument::Compact));
    waitUntil([&] { return reply->isFinished(); });
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

template <class Payload> const Payload& payloadOf(const TTestWorldClient& client, size_t index)
{
    return client.messages.at(index)->GetExtension(Payload::payload);
}

// Sends `request` and waits for the world's answer of `type` after it: the answer's payload, or none when none comes.
template <class Payload>
const Payload* answerTo(TTestWorldClient& client, const QByteArray& request, EGameserverMessageType type)
{
    const size_t start = client.messages.size();
    client.send(request);
    const auto answer = client.waitFor(type, start);
    return answer ? &payloadOf<Payload>(client, *answer) : nullptr;
}

// Asks the world about the player's own team and hands its answer to `handler`; false when no answer came.
bool askOwnTeamOf(TTestWorldClient& client, quarn::teamfinder::TTeamFinderProtocolMessageHandler& handler,
    const QByteArray& request)
{
    const auto* answer = answerTo<GameserverMessageTeamFinderTeamLeader>(
        client, request, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER);
    if (answer)
        handler.handleTeamFinderTeamLeaderMessage(*answer);
    return answer != nullptr;
}

class TestWorldSession : public ::testing::Test {
protected:
    TestWorldSession()
        : description(TTestWorldDescription::fromJson(WalkingWorldJson))
        , server(description)
    {
        QObject::connect(&server, &TTestWorldServer::logged, [this](const QString& line) { log.append(line); });
    }

    TTestWorldDescription description;
    TTestWorldServer server;
    TTestWorldClient client;
    QStringList log;
};

// A world started from a description, the built-in one unless the test changes it, and a character of its main
// account logged in to it; what the world logs lands in `log`.
class TestWorldDefaultSession : public ::testing::Test {
protected:
    // Starts the world that `json` describes and logs `character` in on the protected port.
    void logIn(const QByteArray& json = readSourceFile("tools/testworld/world.json"),
        const QString& character = QStringLiteral("Tamsin Oakhollow"))
    {
        const TTestWorldDescription description = TTestWorldDescription::fromJson(json);
        server = std::make_unique<TTestWorldServer>(description);
        QObject::connect(server.get(), &TTestWorldServer::logged, [this](const QString& line) { log.append(line); });
        ASSERT_TRUE(client.logIn(server->gameUrl(true), description.worldName, "lanternfall-7f3a", character));
    }

    // Logs in as logIn() does and enters the world.
    void enterWorld(const QByteArray& json = readSourceFile("tools/testworld/world.json"),
        const QString& character = QStringLiteral("Tamsin Oakhollow"))
    {
        ASSERT_NO_FATAL_FAILURE(logIn(json, character));
        client.send(QByteArray(1, '\x0F'));
    }

    std::unique_ptr<TTestWorldServer> server;
    TTestWorldClient client;
    QStringList log;
};

} // namespace

TEST(TestWorldDescription, RefusesWorldsItCannotServe)
{
    const auto world = [](const QString& rest) {
        return QString(R"({"world":"Tarnwick","accounts":[{"email":"a@example.org","password":"p","sessionKey":"k",)"
                       R"("characters":[{"name":"Ada","start":[10,10,7]}]}],"types":[{"id":100,"kind":"ground"}]%1})")
            .arg(rest)
            .toUtf8();
    };
    EXPECT_NO_THROW(TTestWorldDescription::fromJson(world("")));
    const struct {
        QByteArray json;
        const char* error;
    } cases[] = {
        { "[1, 2]", "not a JSON object" },
        { R"({"accounts":[]})", "\"world\" is missing" },
        { world(R"(,"fields":[{"at":[10,10,7],"things":[{"id":101}]}])"), "type 101 at (10,10,7) is not among" },
        { world(R"(,"areas":[{"from":[10,10,7],"to":[5,10,7],"thing":{"id":100}}])"), "an area runs" },
        { world(R"(,"fields":[{"at":[10,10,16],"things":[{"id":100}]}])"), "\"at\" lies outside the map" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"dragon","outfit":21,"start":[1,1,7]}])"), "neither" },
        { world(R"(,"events":[{"do":"dance"}])"), "unknown event \"dance\"" },
        { world(R"(,"events":[{"do":"effect","at":[1,1,7],"type":2,"every":3}])"), "\"every\" is at least" },
        { world(R"(,"timing":{"pingMs":2.5})"), "\"pingMs\" is not a whole number" },
        { QByteArray(world("")).replace("[10,10,7]", "[10,10,9]"), "Ada starts below the ground floor" },
        { QByteArray(world("")).replace("[10,10,7]", "[10,10,7],\"skills\":[1,2]"), "Ada needs eight skills" },
        { QByteArray(world("")).replace("[10,10,7]", "[10,10,7],\"skills\":[1,2,3,4,5,6,7,\"x\"]"),
            "a skill of Ada is not a level" },
        { world(R"(,"events":[{"do":"groupCooldown","group":300}])"), "\"group\"" },
        { world(R"(,"events":[{"do":"playerStates","states":[1,32]}])"), "\"states\" lists numbers from 0 to 31" },
        { world(R"(,"events":[{"do":"message","mode":23,"text":"hit"}])"), "mode 23 carries more than a text" },
        { world(R"(,"events":[{"do":"appear","mode":24,"creature":{"name":"Grub","kind":"monster","outfit":21,)"
                R"("start":[1,1,7]}}])"),
            "mode 24 carries more than a text" },
        { world(R"(,"events":[{"do":"appear","creature":{"name":"Grub","kind":"monster","outfit":21,)"
                R"("start":[1,1,7],"roam":1}}])"),
            "Grub appears, so it neither walks nor talks" },
        { world(R"(,"events":[{"do":"appear","creature":{"name":"Grub","kind":"monster","outfit":21,)"
                R"("start":[1,1,7],"skull":256}}])"),
            "\"skull\"" },
        { world(R"(,"events":[{"do":"private","text":"hi"}])"), "\"speaker\" is missing" },
        { world(R"(,"events":[{"do":"marker","at":[1,1,7],"icon":2}])"), "\"text\" is missing" },
        { world(R"(,"events":[{"do":"marker","at":[1,1,7],"icon":256,"text":"Cairn"}])"), "\"icon\"" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"monster","outfit":21,"start":[1,1,7],"greeting":"hi"}])"),
            "Grub talks like an NPC but is none" },
        { world(R"(,"inventory":[{"slot":11,"id":100}])"), "\"slot\" is 11, outside 1 to 10" },
        { world(R"(,"inventory":[{"slot":3,"id":100},{"slot":3,"id":100}])"), "inventory slot 3 is filled twice" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"npc","outfit":21,"start":[1,1,7],)"
                R"("npcTrade":{"offers":[{"id":100,"name":"sod"}]}}])"),
            "Grub trades but greets nobody" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"npc","outfit":21,"start":[1,1,7],"greeting":"hi",)"
                R"("npcTrade":{"offers":[{"id":101,"name":"sod"}]}}])"),
            "traded type 101 is not among the types" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"npc","outfit":21,"start":[1,1,7],"greeting":"hi",)"
                R"("npcTrade":{"offers":[]}}])"),
            "Grub trades nothing" },
        { world(R"(,"playerTrade":{"partner":"Odo","offer":[101]})"), "the trading partner's type 101 is not among" },
        { world(R"(,"playerTrade":{"partner":"Odo","offer":[]})"), "the trading partner offers no objects" },
        { world(R"(,"inventory":[{"slot":3,"id":102}])"), "type 102 at inventory slot 3 is not among" },
        { world(R"(,"events":[{"do":"news","type":4}])"), "\"type\" is 4, outside 0 to 3" },
        { world(R"(,"events":[{"do":"death","deathType":4}])"), "\"deathType\" is 4, outside 0 to 3" },
        { world(R"(,"vips":{"entries":[{"id":5,"name":"Odo","groups":[3]}]})"), "Odo is in the unknown group 3" },
        { world(R"(,"events":[{"do":"vipLogin","name":"Odo"}])"), "\"Odo\" logs in but is no VIP" },
        { world(R"(,"unjustifiedPoints":[1,2,3])"), "\"unjustifiedPoints\" holds seven numbers" },
        { world(R"(,"events":[{"do":"modal","id":1,"title":"t","text":"x"}])"), "a modal dialog needs a button" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"monster","outfit":21,"start":[1,1,7],"walks":"up"}])"),
            "Grub walks neither north, east, south nor west" },
        { world(R"(,"creatures":[{"name":"Grub","kind":"monster","outfit":21,"start":[1,1,7],"roam":2,)"
                R"("walks":"east"}])"),
            "Grub both roams and walks" },
        { world(R"(,"events":[{"do":"channel","channel":5,"speaker":"Odo","text":"hi"}])"), "no channel 5 to talk in" },
        { world(R"(,"channels":[{"id":5,"name":"Trade"}],"events":[{"do":"channel","channel":5,"text":"hi"}])"),
            "\"speaker\" is missing" },
        { world(R"(,"events":[{"do":"modal","id":1,"title":"t","text":"x","buttons":[{"label":"ok","id":256}]}])"),
            "\"id\" is 256, outside 0 to 255" },
        { QByteArray(world("")).replace("\"ground\"", "\"ground\",\"maxTextLength\":-1"), "\"maxTextLength\" is -1" },
        { world(R"(,"events":[{"do":"impact","kind":"poison","value":5}])"), "\"kind\" is healing, damageDealt" },
        { world(R"(,"events":[{"do":"impact","kind":"damageTaken","value":5}])"), "\"source\" is missing" },
        { world(R"(,"events":[{"do":"impact","kind":"damageDealt","value":5,"damageType":12}])"), "\"damageType\"" },
        { world(R"(,"events":[{"do":"kill","name":"Grub","loot":[{"id":102}]}])"), "type 102 at loot" },
        { world(R"(,"events":[{"do":"looted","text":"nothing"}])"), "\"loot\" holds 1 to 1 objects" },
        { world(R"(,"events":[{"do":"wasted","type":101}])"), "wasted type 101 is not among" },
        { world(R"(,"events":[{"do":"partyHunt","seconds":5}])"), "a party hunt has 1 to 255 members" },
        { world(R"(,"spells":[{"id":10,"words":"utevo lux","cooldown":2000}])"), "needs its \"id\" and \"group\"" },
        { world(R"(,"spells":[{"id":10,"words":"utevo lux","group":11}])"), "\"group\" is 11, outside 1 to 10" },
        { world(R"(,"news":{"entries":[{"id":1,"category":"SUPPORT","headline":"a","message":"b"},)"
                R"({"id":1,"category":"SUPPORT","headline":"c","message":"d"}]})"),
            "news entry 1 is listed twice" },
        { QByteArray(world("")).replace("\"ground\"", "\"ground\",\"inspection\":{\"label\":\"a\"}"),
            "the inspection of type 100 is not a list" },
        { QByteArray(world("")).replace("\"ground\"", "\"ground\",\"inspection\":[{\"label\":\"Grain\"}]"),
            "\"value\" is missing or empty" },
        { world(R"(,"eventSchedule":[{"name":"Fair","description":"d","colorLight":"red","colorDark":"red",)"
                R"("fromDay":3,"toDay":1}])"),
            "\"toDay\" is 1, outside 3 to 366" },
        { world(R"(,"stash":{"objects":[{"id":101,"count":2}]})"), "the stash holds type 101" },
        { world(R"(,"stash":{"objects":[{"id":100},{"id":100}]})"), "the stash names type 100 twice" },
        { world(R"(,"depotSearch":{"inbox":[{"id":101}]})"), "type 101 at the depot search's inbox is not among" },
        { world(QString(R"(,"depotSearch":{"depot":[%1{"id":100}]})").arg(QString(R"({"id":100},)").repeated(255))),
            "the depot search's depot holds more than 255 objects" },
        { world(R"(,"characterInfo":{"kills":[{"time":5,"text":"a duel","status":5}]})"), "\"status\" is 5" },
        { world(R"(,"characterInfo":{"deaths":[{"time":5}]})"), "\"text\" is missing" },
        { world(R"(,"characterInfo":{"achievements":[{"id":7,"secret":true}]})"), "\"name\" is missing" },
        { world(R"(,"characterInfo":{"items":[{"place":"attic","type":100}]})"), "place \"attic\" is none of" },
        { world(R"(,"characterInfo":{"items":[{"place":"depot","type":101}]})"), "item type 101 is not a type" },
        { world(R"(,"characterInfo":{"titles":[{"id":2,"name":"a"},{"id":2,"name":"b"}]})"),
            "title 2 is listed twice" },
        { world(R"(,"characterInfo":{"currentTitle":4})"), "the current title 4 is none" },
        { world(R"(,"characterInfo":{"refused":[12]})"), "kind 12 lies outside 0 to 11" },
        { world(R"(,"lootContainers":{"containers":[{"category":30,"id":100}]})"), "type 100 is no container" },
        { world(R"(,"bosstiary":{"unlockKills":[[5,15,30],[2,4]]})"), "\"unlockKills\" holds three rows" },
        { world(R"(,"skillWheel":{"totalPoints":100,"tiles":[50]})"), "the points of its 36 tiles" },
        { world(R"(,"skillWheel":{"totalPoints":300,"tiles":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,201,0,0,0,)"
                R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"),
            "skill wheel tile 14 holds no number" },
        { world(R"(,"skillWheel":{"totalPoints":40,"tiles":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,50,0,0,0,)"
                R"(0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"),
            "hold more than its total points" },
        { world(R"(,"bosstiary":{"bosses":[{"race":7,"rarity":3}]})"), "\"rarity\" is 3, outside 0 to 2" },
        { world(R"(,"bosstiary":{"bosses":[{"race":7},{"race":7}]})"), "boss race 7 is listed twice" },
        { world(R"(,"bosstiary":{"bosses":[{"race":7}],"slots":[8]})"), "a boss slot names race 8" },
        { world(R"(,"bosstiary":{"bosses":[{"race":7}],"podium":{"at":[10,10,7],"type":100,)"
                R"("skins":[{"name":"Odo","race":7,"outfit":21}]}})"),
            "the boss podium 100 does not stand at (10,10,7)" },
        { world(R"(,"fields":[{"at":[10,10,7],"things":[{"id":100}]}],"bosstiary":{"bosses":[{"race":7}],)"
                R"("podium":{"at":[10,10,7],"type":100}})"),
            "the boss podium offers no look" },
        { world(R"(,"events":[{"do":"bossTracking","bosses":[{"race":9,"cooldownEnd":5}]}])"),
            "a tracked boss names race 9" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"races":[{"id":4,"classification":"Slime",)"
                R"("stageKills":[1,2,3]}]})"),
            "race 4 is of the unknown classification \"Slime\"" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"races":[{"id":4,"classification":"Fey",)"
                R"("stageKills":[5,2,3]}]})"),
            "the stage kills of race 4 are not rising" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"races":[{"id":4,"classification":"Fey",)"
                R"("unlockState":5,"stageKills":[1,2,3]}]})"),
            "\"unlockState\" is 5, outside 0 to 4" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"races":[{"id":4,"classification":"Fey",)"
                R"("unlockState":3,"stageKills":[1,2,3]}],"bonusEffects":[{"id":1,"name":"Glint",)"
                R"("description":"d","unlocked":true,"race":4}]})"),
            "bonus effect 1 is assigned to race 4, which is not fully unlocked" },
        { world(R"(,"bestiary":{"classifications":["Fey"],"tracked":[9]})"),
            "the tracked race 9 is not in the bestiary" },
        { world(R"(,"market":{"id":101})"), "the market object 101 is not among the types" },
        { world(R"(,"market":{"id":100,"depot":[{"id":200},{"id":200,"count":2}]})"),
            "the market's depot names type 200 twice" },
        { world(R"(,"market":{"id":100,"items":[{"id":200},{"id":200}]})"), "market item 200 is listed twice" },
        { world(R"(,"market":{"id":100,"items":[{"id":200,"details":{"colour":"red"}}]})"),
            "unknown market detail \"colour\"" },
        { world(R"(,"market":{"id":100,"items":[{"id":200,"sellDays":[[1,2,3]]}]})"),
            "a market day is [transactions, total, highest, lowest]" },
        { world(R"(,"market":{"id":100,"items":[{"id":200,"buy":[{"amount":0,"price":5}]}]})"),
            "\"amount\" is 0, outside 1 to 65535" },
        { world(R"(,"store":{"categories":[{"name":"Cloaks","parent":"Wardrobe"}]})"),
            "the store category \"Cloaks\" comes before its parent \"Wardrobe\"" },
        { world(R"(,"store":{"categories":[{"name":"Home"}]})"),
            "the store category name \"Home\" is the store's own" },
        { world(R"(,"store":{"categories":[{"name":"Tonics"},{"name":"Tonics"}]})"),
            "the store category \"Tonics\" is listed twice" },
        { world(
              R"(,"store":{"categories":[{"name":"Tonics"}],"offers":[{"id":4,"name":"Tonic","category":"Cloaks"}]})"),
            "the store offer 4 is in the unknown category \"Cloaks\"" },
        { world(R"(,"store":{"categories":[{"name":"Tonics"}],"offers":[{"id":4,"name":"Tonic","category":"Tonics"},)"
                R"({"id":4,"name":"Tonic","category":"Tonics"}]})"),
            "the store offer 4 is listed twice" },
        { world(R"(,"store":{"categories":[{"name":"Tonics"}],)"
                R"("offers":[{"id":4,"name":"Tonic","category":"Tonics","disabledReasons":[0]}]})"),
            "the store offer 4 names a reason the store does not list" },
        { world(R"(,"store":{"categories":[{"name":"Tonics"}],"offers":[{"id":4,"name":"Tonic","category":"Tonics",)"
                R"("deepLink":5},{"id":6,"name":"Salve","category":"Tonics","deepLink":5}]})"),
            "the store offer deep link 5 opens two offers" },
        { world(R"(,"store":{"coins":10,"transferableCoins":11})"), "\"transferableCoins\" is 11, outside 0 to 10" },
        { world(R"(,"quests":{"lines":[{"id":3,"flags":[]}]})"), "\"name\" is missing or empty" },
        { world(R"(,"highscores":{"rows":[{"name":"Ada","level":3}]})"),
            "the highscore rows need at least one of \"categories\"" },
        { world(R"(,"highscores":{"categories":[{"id":0,"name":"Experience"}],"rows":[{"name":"Ada","vocation":5}]})"),
            "\"vocation\" is 5, outside 0 to 4" },
        { world(R"(,"quests":{"lines":[{"id":3,"name":"Bell"},{"id":3,"name":"Bell"}]})"),
            "quest line 3 is listed twice" },
        { world(R"(,"quests":{"lines":[{"id":3,"name":"Bell","flags":[{"id":0,"name":"Dive"}]}]})"),
            "\"id\" is 0, outside 1 to 65535" },
        { world(R"(,"quests":{"lines":[{"id":3,"name":"Bell","flags":[{"id":4,"name":"Dive"}]}],)"
                R"("trackingLimit":2,"tracked":[4,"x"]})"),
            "tracked quest flag x is no flag of a quest line" },
        { world(R"(,"quests":{"lines":[{"id":3,"name":"Bell","flags":[{"id":4,"name":"Dive"}]}],"tracked":[4]})"),
            "more quest flags are tracked than \"trackingLimit\" allows" },
        { world(R"(,"dailyReward":{"days":[{"free":{"pick":1,"objects":[]},"premium":{"xpBoost":5}}]})"),
            "daily reward day 1 lets the player pick from nothing" },
        { world(R"(,"dailyReward":{"days":[{"free":{"xpBoost":5}}]})"), "daily reward day 1 lacks a reward" },
        { world(R"(,"dailyReward":{"days":[{"free":{"xpBoost":5},"premium":{"xpBoost":5}}],"position":1})"),
            "the daily reward \"position\" is no day of the wall" },
        { world(R"(,"dailyReward":{"days":[{"free":{"objects":[{"id":3031}]},"premium":{"xpBoost":5}}]})"),
            "\"name\" is missing or empty" },
        { world(R"(,"prey":{"monsters":[],"slots":[{},{},{}],"tasks":[{},{},{}]})"),
            "\"prey\" offers 1 to 9 monsters" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21},{"name":"gnat","race":4,"outfit":21}]})"),
            "prey race 4 is listed twice" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"grid"}]})"),
            "\"prey\" has three \"slots\" and three \"tasks\"" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"asleep"},)"
                R"({"state":"grid"},{"state":"grid"}],"tasks":[{"state":"grid"},{"state":"grid"},{"state":"grid"}]})"),
            "a prey slot's state \"asleep\" is none of" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"grid"},)"
                R"({"state":"grid"},{"state":"grid"}],"tasks":[{"state":"bestiary"},{"state":"grid"},)"
                R"({"state":"grid"}]})"),
            "a prey slot's state \"bestiary\" is none of locked, inactive, active, grid" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"active",)"
                R"("monster":1},{"state":"grid"},{"state":"grid"}],"tasks":[{"state":"grid"},{"state":"grid"},)"
                R"({"state":"grid"}]})"),
            "a prey slot names monster 1 of 1" },
        { world(R"(,"prey":{"monsters":[{"name":"gnat","race":4,"outfit":21}],"slots":[{"state":"active",)"
                R"("bonus":4},{"state":"grid"},{"state":"grid"}],"tasks":[{"state":"grid"},{"state":"grid"},)"
                R"({"state":"grid"}]})"),
            "\"bonus\" is 4, outside 0 to 3" },
    };
    for (const auto& entry : cases) {
        try {
            TTestWorldDescription::fromJson(entry.json);
            ADD_FAILURE() << "accepted: " << entry.json.toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(entry.error), std::string::npos)
                << error.what() << " for " << entry.json.toStdString();
        }
    }
}

TEST_F(TestWorldSession, SendsTheWorldAroundThePlayerThatTheClientReads)
{
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    ASSERT_EQ(client.messages.front()->message_type(), GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    client.send(QByteArray(1, '\x0F'));
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_QUARNTIME));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();

    TFieldContents fields;
    const auto& map = payloadOf<GameserverMessageFullMap>(client, *fullMap);
    EXPECT_EQ(map.position().x(), 200u);
    collectFields(map.map_area(), fields);
    const QString player = "creature:" + QString::number(server.playerId());
    EXPECT_EQ(fieldAt(fields, 200, 200, 7), QStringList({ "100", player }));
    EXPECT_EQ(fieldAt(fields, 200, 198, 7), QStringList({ "100", "101" }));
    EXPECT_EQ(fieldAt(fields, 203, 201, 7), QStringList({ "100", "3506", "2921", "3031x37" }));
    EXPECT_EQ(fieldAt(fields, 199, 201, 7), QStringList({ "100", "19250" }));
    EXPECT_EQ(fieldAt(fields, 205, 195, 6), QStringList({ "100" }));
    EXPECT_EQ(fieldAt(fields, 206, 197, 5), QStringList({ "101" }));
    EXPECT_EQ(fieldAt(fields, 196, 204, 7).size(), 2) << "the rat on its start";
    // The window's corners on the ground floor and on the highest floor.
    EXPECT_EQ(fields.count({ 192, 194, 7 }) + fields.count({ 209, 207, 7 }), 2u);
    EXPECT_EQ(fields.count({ 199, 201, 0 }), 0u) << "empty fields are skipped";
    EXPECT_EQ(fields.count({ 192, 194, 6 }), 0u) << "a field off the window";

    const auto& creature = [&] {
        for (const MapField& field : map.map_area().field_data().fields().fields())
            for (const AppearanceInstance& object : field.objects())
                if (object.HasExtension(creature_data)
                    && object.GetExtension(creature_data).creature_id() == server.playerId())
                    return object.GetExtension(creature_data);
        return CreatureData();
    }();
    EXPECT_EQ(creature.name(), "Ives Thornbury");
    EXPECT_EQ(creature.outfit().outfit_id(), 128u);

    // The script's events and the pings follow, each one readable.
    const auto talk = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK);
    ASSERT_TRUE(talk);
    EXPECT_EQ(payloadOf<GameserverMessageTalk>(client, *talk).text(), "Fresh bread at the mill!");
    EXPECT_EQ(payloadOf<GameserverMessageTalk>(client, *talk).speaker_name(), "Wenna Loamfield");
    EXPECT_EQ(payloadOf<GameserverMessageTalk>(client, *talk).position().x(), 204u);
    // Entering the world is greeted with a login text; the script's texts follow it.
    const auto login = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE);
    ASSERT_TRUE(login);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *login).text(), "Welcome to Sablemoor!");
    const auto numerical = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, *login + 1);
    ASSERT_TRUE(numerical);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *numerical).primary_value(), 7);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *numerical).text(), "A bog rat loses 7 hitpoints.");
    int effects = 0;
    int missiles = 0;
    ASSERT_TRUE(waitUntil([&] {
        effects = missiles = 0;
        for (const auto& message : client.messages)
            if (message->message_type() == GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS)
                for (const auto& effect : message->GetExtension(GameserverMessageGraphicalEffects::payload).effects())
                    (effect.HasExtension(missile_effect_appearance_instance) ? missiles : effects) += 1;
        return effects >= 2 && missiles == 1;
    }));
    const auto time = client.waitFor(GAMESERVER_MESSAGE_TYPE_QUARNTIME, *fullMap + 6);
    ASSERT_TRUE(time);
    EXPECT_EQ(payloadOf<GameserverMessageQuarnTime>(client, *time).hour(), 10u);
    EXPECT_EQ(payloadOf<GameserverMessageQuarnTime>(client, *time).minute(), 20u);
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PING));
    const size_t beforePing = client.messages.size();
    client.send(QByteArray(1, '\x1D'));
    EXPECT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PINGBACK, beforePing));

    // The rat roams inside its two fields and the client follows each step.
    const auto move = client.waitFor(GAMESERVER_MESSAGE_TYPE_MOVECREATURE, *fullMap);
    ASSERT_TRUE(move);
    const auto& step = payloadOf<GameserverMessageMoveCreature>(client, *move);
    EXPECT_EQ(step.from_position().x(), 196u);
    EXPECT_EQ(step.from_position().y(), 204u);
    EXPECT_EQ(std::abs(int(step.to_position().x()) - 196) + std::abs(int(step.to_position().y()) - 204), 1);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldSession, WalksSnapsBackAtAWallOpensTheChestAndLogsOut)
{
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    const auto playerMoves = [&](size_t from) {
        QStringList moves;
        for (size_t i = from; i < client.messages.size(); ++i)
            if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_MOVECREATURE) {
                const auto& move = payloadOf<GameserverMessageMoveCreature>(client, i);
                // The rat roams x 194 to 198, the hound x 209 to 211.
                if (move.from_position().x() >= 199 && move.from_position().x() <= 206)
                    moves.append(QString("%1,%2").arg(move.to_position().x()).arg(move.to_position().y()));
            }
        return moves;
    };

    size_t start = client.messages.size();
    client.send(QByteArray(1, '\x65'));
    const auto topRow = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOPROW, start);
    ASSERT_TRUE(topRow);
    EXPECT_EQ(playerMoves(start), QStringList({ "200,199" }));
    // The row that came into view, deepest floor first, its ground read onto the right fields.
    const auto& rowFields
        = payloadOf<GameserverMessageTopRow>(client, *topRow).map_area().field_data().fields().fields();
    ASSERT_FALSE(rowFields.empty());
    const Coordinate& first = rowFields.Get(0).GetExtension(map_field_extra_data).coordinate();
    EXPECT_EQ(std::make_tuple(first.x(), first.y(), first.z()), std::make_tuple(192u, 193u, 7u));
    EXPECT_EQ(rowFields.Get(0).objects(0).type_id(), 100u);

    start = client.messages.size();
    client.send(QByteArray(1, '\x65'));
    const auto snapBack = client.waitFor(GAMESERVER_MESSAGE_TYPE_SNAPBACK, start);
    ASSERT_TRUE(snapBack);
    EXPECT_EQ(payloadOf<GameserverMessageSnapBack>(client, *snapBack).direction(), CREATURE_DIRECTION_NORTH);
    EXPECT_TRUE(log.contains("snap back at (200,199,7), (200,198,7) is blocked")) << log.join('\n').toStdString();

    // A path east, east, south-east: three moves, each with the column (and row) that came into view.
    start = client.messages.size();
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x64).u8(3).u8(1).u8(1).u8(8));
    ASSERT_TRUE(waitUntil([&] { return playerMoves(start).size() == 3; }));
    EXPECT_EQ(playerMoves(start), QStringList({ "201,199", "202,199", "203,200" }));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_BOTTOMROW, start));
    EXPECT_TRUE(log.contains("move (202,199,7) -> (203,200,7)"));

    start = client.messages.size();
    client.send(QByteArray(1, '\x68'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_LEFTROW, start));
    EXPECT_EQ(playerMoves(start), QStringList({ "202,200" }));

    // Using the chest opens it with its contents.
    start = client.messages.size();
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x82).u16(199).u16(201).u8(7).u16(19250).u8(1).u8(0));
    const auto container = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start);
    ASSERT_TRUE(container);
    const auto& chest = payloadOf<GameserverMessageContainer>(client, *container);
    EXPECT_EQ(chest.name(), "mossy chest");
    EXPECT_EQ(chest.number_of_slots(), 4u);
    ASSERT_EQ(chest.objects_size(), 2);
    EXPECT_EQ(chest.objects(0).GetExtension(cumulative_object).count(), 9u);
    EXPECT_EQ(chest.objects(1).type_id(), 3506u);

    start = client.messages.size();
    client.send(QByteArray(1, '\x14'));
    const auto end = client.waitFor(GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION, start);
    ASSERT_TRUE(end);
    EXPECT_EQ(payloadOf<GameserverMessageSessionEndInformation>(client, *end).reason(),
        SESSION_END_INFORMATION_CONFIRM_QUIT_GAME);
    EXPECT_EQ(server.playerId(), 0u);
    EXPECT_FALSE(server.map().positionOf(0x10000001).has_value()) << "the player left the map";
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    // The connection ends after the confirmation, as a game server ends it.
    EXPECT_TRUE(waitUntil([&] { return !client.isConnected(); }, 5000));
}

TEST_F(TestWorldSession, ASessionAfterALogoutMayBeginOnTheUnprotectedPort)
{
    // A client picks either of the two ports for its first connection; after a logout it may well take the other.
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    client.send(QByteArray(1, '\x14'));
    ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }, 5000));

    TTestWorldClient next;
    ASSERT_TRUE(next.logIn(server.gameUrl(false), "Sablemoor", "sablemoor-key", "Ives Thornbury"))
        << log.join('\n').toStdString();
    next.send(QByteArray(1, '\x0F'));
    EXPECT_TRUE(next.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP)) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("enter world").size(), 2) << log.join('\n').toStdString();
    EXPECT_TRUE(next.readErrors.isEmpty()) << next.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldSession, ACreatureLeavingTheViewIsDeletedAndOneComingIntoItCreated)
{
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    // The hound roams x 209 to 211; the player's view ends at x 209.
    const auto deleted = client.waitFor(GAMESERVER_MESSAGE_TYPE_DELETEONMAP, *fullMap);
    ASSERT_TRUE(deleted);
    const auto& position = payloadOf<GameserverMessageDeleteOnMap>(client, *deleted).object_position();
    EXPECT_EQ(position.coordinate().x(), 209u);
    EXPECT_EQ(position.stack_position(), 1u);
    const auto created = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, *deleted);
    ASSERT_TRUE(created);
    const auto& creation = payloadOf<GameserverMessageCreateOnMap>(client, *created);
    EXPECT_EQ(creation.position().x(), 209u);
    EXPECT_EQ(creation.object().GetExtension(creature_data).creature_id(), 0x40000002u);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldSession, KeepsTheAttackTargetUntilItLeavesTheView)
{
    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto attack
        = [](uint32_t creatureId) { return QByteArray(TPeerMessageBytes(0xA1).u32(creatureId).u32(creatureId)); };
    const auto clearedTarget = [&](size_t from) -> std::optional<uint32_t> {
        const auto cleared = client.waitFor(GAMESERVER_MESSAGE_TYPE_CLEARTARGET, from);
        if (!cleared)
            return std::nullopt;
        return payloadOf<GameserverMessageClearTarget>(client, *cleared).creature_id();
    };
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));

    size_t start = client.messages.size();
    client.send(attack(0x40000099));
    EXPECT_EQ(clearedTarget(start), 0x40000099u) << "a creature the world does not have";
    EXPECT_TRUE(log.contains("attack refused: 0x40000099")) << log.join('\n').toStdString();

    // The rat roams x 194 to 198, always in view; it stays the target until the player stops.
    client.send(attack(0x40000001));
    ASSERT_TRUE(waitUntil([&] { return !log.filter("attack bog rat at").isEmpty(); })) << log.join('\n').toStdString();
    client.send(attack(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("attack stopped"); })) << log.join('\n').toStdString();

    // The hound roams x 209 to 211 across the view's east edge: attacked while in view, it is cleared
    // once it steps out.
    bool attacked = false;
    for (int tries = 0; tries < 20 && !attacked; ++tries) {
        const auto created = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, client.messages.size());
        ASSERT_TRUE(created);
        start = client.messages.size();
        client.send(attack(0x40000002));
        ASSERT_TRUE(waitUntil([&] {
            return !log.filter("attack marsh hound at").isEmpty() || log.contains("attack refused: 0x40000002");
        }));
        attacked = !log.filter("attack marsh hound at").isEmpty();
        log.removeAll("attack refused: 0x40000002");
    }
    ASSERT_TRUE(attacked) << log.join('\n').toStdString();
    EXPECT_EQ(clearedTarget(start), 0x40000002u);
    EXPECT_TRUE(log.contains("attack target left the view: marsh hound")) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldSession, RefusesALoginWhoseSessionKeyDoesNotOwnTheCharacter)
{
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
    ASSERT_EQ(playdata.value("characters").toArray().size(), 2) << QJsonDocument(first).toJson().toStdString();
    const QJsonObject world = playdata.value("worlds").toArray().at(0).toObject();
    EXPECT_EQ(world.value("name").toString(), "Lanternfall");
    EXPECT_EQ(world.value("externalportprotected").toInt(), server.gameUrl(true).port());
    EXPECT_EQ(world.value("externalportunprotected").toInt(), server.gameUrl(false).port());
    EXPECT_EQ(world.value("pvptype").toInt(), description.worldType) << "the game world's PvP rules";
    EXPECT_EQ(description.worldType, 1) << "optional PvP";

    // The second account asks for its e-mail code; a wrong one fails the login, saying why.
    const QJsonObject withoutCode = postLogin(
        server.loginUrl(), { { "type", "login" }, { "email", "twofactor@example.org" }, { "password", "quarn" } });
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
    const QString sessionKey = first.value("session").toObject().value("sessionkey").toString();
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", sessionKey, "Tamsin Oakhollow"));
    client.send(QByteArray(1, '\x0F'));
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    TFieldContents fields;
    collectFields(payloadOf<GameserverMessageFullMap>(client, *fullMap).map_area(), fields);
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
        for (size_t i = *fullMap; i < client.messages.size(); ++i)
            if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_MOVECREATURE
                && payloadOf<GameserverMessageMoveCreature>(client, i).has_creature_id() == byId)
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return movedBy(true) && movedBy(false); }, 30000));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST(TestWorldDefault, ItsClientWebServiceAnswersTheNewsAndTheEventSchedule)
{
    const TTestWorldDescription description
        = TTestWorldDescription::fromJson(readSourceFile("tools/testworld/world.json"));
    TTestWorldServer server(description);
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    const QJsonObject news = postLogin(server.clientWebServiceUrl(), { { "type", "news" } });
    EXPECT_EQ(news.value("maxeditdate").toInt(), 3);
    EXPECT_EQ(news.value("categorycounts").toObject(), (QJsonObject { { "GAME CONTENTS", 1 }, { "SUPPORT", 1 } }));
    const QJsonArray entries = news.value("gamenews").toArray();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].toObject().value("type").toString(), "TUTORIAL");
    EXPECT_NEAR(entries[1].toObject().value("publishdate").toDouble(), double(now - 86400), 5);

    const QJsonArray events
        = postLogin(server.clientWebServiceUrl(), { { "type", "eventschedule" } }).value("eventlist").toArray();
    ASSERT_EQ(events.size(), 2);
    const QJsonObject festival = events[0].toObject();
    EXPECT_EQ(festival.value("name").toString(), "Festival of Lanterns");
    EXPECT_LT(festival.value("startdate").toDouble(), double(now));
    EXPECT_GT(festival.value("enddate").toDouble(), double(now));
    EXPECT_TRUE(events[1].toObject().value("isseasonal").toBool());

    EXPECT_TRUE(postLogin(server.clientWebServiceUrl(), { { "type", "newsviewed" }, { "viewedid", 11 } }).isEmpty());
    // Today's boosted creature is a race of the bestiary, the boosted boss the bosstiary's.
    EXPECT_EQ(postLogin(server.clientWebServiceUrl(), { { "type", "boostedcreature" } }),
        (QJsonObject { { "creatureraceid", 23 }, { "bossraceid", 1107 } }));
    EXPECT_EQ(log,
        (QStringList { "client web service: news", "client web service: eventschedule",
            "client web service: newsviewed", "client web service: boostedcreature" }));
}

TEST_F(TestWorldDefaultSession, NamesTheAreasSoundsAtEntryAndSendsEffectsWithTheirSounds)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto stream = client.waitFor(GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER);
    ASSERT_TRUE(stream);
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
            for (size_t i = 0; i < client.messages.size(); ++i)
                if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS)
                    for (const auto& effect : payloadOf<GameserverMessageGraphicalEffects>(client, i).effects())
                        if (effect.HasExtension(sound_effect_appearance_instance)) {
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

TEST_F(TestWorldDefaultSession, SendsTheVipListAndUnjustifiedPointsAnswersTheVipRequestsAndLogsAVipIn)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    world["events"]
        = QJsonArray { QJsonObject { { "do", "vipLogin" }, { "after", 1500 }, { "name", "Hobb Thistlewood" } } };
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));

    const auto groups = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA);
    ASSERT_TRUE(groups);
    const auto& groupData = payloadOf<GameserverMessageBuddyGroupData>(client, *groups);
    ASSERT_EQ(groupData.groups_size(), 2);
    EXPECT_EQ(groupData.groups(1).name(), "Lamplighters");
    EXPECT_FALSE(groupData.groups(0).editable());
    EXPECT_EQ(groupData.available_group_slots(), 3u);
    QStringList vips;
    size_t next = *groups + 1;
    for (int count = 0; count < 3; ++count) {
        const auto vip = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYDATA, next);
        ASSERT_TRUE(vip);
        const BuddyInfo& buddy = payloadOf<GameserverMessageBuddyData>(client, *vip).buddy();
        vips << QString("%1 %2 %3").arg(QString::fromStdString(buddy.name())).arg(buddy.status()).arg(buddy.group_ids_size());
        next = *vip + 1;
    }
    EXPECT_EQ(vips, QStringList({ "Wendeline Marsh 1 2", "Hobb Thistlewood 0 1", "Dagna Reedwhistle 2 0" }));
    const auto points = client.waitFor(GAMESERVER_MESSAGE_TYPE_UNJUSTIFIEDPOINTS);
    ASSERT_TRUE(points);
    EXPECT_EQ(payloadOf<GameserverMessageUnjustifiedPoints>(client, *points).week().kills_to_next_skull(), 6u);

    using quarn::testsupport::peers::TPeerMessageBytes;
    // An added VIP, online when the world knows the player; an edit comes back whole; a new group costs a slot.
    size_t before = client.messages.size();
    client.send(TPeerMessageBytes(0xDC).string("Pia Corrow"));
    auto added = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYDATA, before);
    ASSERT_TRUE(added);
    const BuddyInfo pia = payloadOf<GameserverMessageBuddyData>(client, *added).buddy();
    EXPECT_EQ(pia.name(), "Pia Corrow");
    EXPECT_EQ(pia.status(), BUDDY_STATUS_OFFLINE);

    before = client.messages.size();
    client.send(TPeerMessageBytes(0xDE).u32(pia.character_id()).string("ferry").u32(4).boolean(true).u8(1).u8(2));
    const auto edited = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYDATA, before);
    ASSERT_TRUE(edited);
    const BuddyInfo& piaEdited = payloadOf<GameserverMessageBuddyData>(client, *edited).buddy();
    EXPECT_EQ(piaEdited.description(), "ferry");
    EXPECT_EQ(piaEdited.icon_id(), 4u);
    EXPECT_TRUE(piaEdited.notify_at_login());
    ASSERT_EQ(piaEdited.group_ids_size(), 1);
    EXPECT_EQ(piaEdited.group_ids(0), 2u);

    before = client.messages.size();
    client.send(TPeerMessageBytes(0xDF).u8(1).string("Ferrymen"));
    const auto moreGroups = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA, before);
    ASSERT_TRUE(moreGroups);
    EXPECT_EQ(payloadOf<GameserverMessageBuddyGroupData>(client, *moreGroups).groups_size(), 3);
    EXPECT_EQ(payloadOf<GameserverMessageBuddyGroupData>(client, *moreGroups).available_group_slots(), 2u);

    // The scripted login.
    const auto login = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYSTATUSCHANGE, 0, 5000);
    ASSERT_TRUE(login);
    EXPECT_EQ(
        payloadOf<GameserverMessageBuddyStatusChange>(client, *login).buddy().status(), BUDDY_STATUS_INITIAL_LOGIN);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The built-in world's hunting events, played at once, reach the client as it reads them; the world answers the
// market-statistics request with its prices and logs what the party-hunt analyser asks.
TEST_F(TestWorldDefaultSession, SendsTheScriptedHuntingFiguresAndAnswersTheMarketAndPartyRequests)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    const std::map<QString, EGameserverMessageType> huntingKinds { { "experience", GAMESERVER_MESSAGE_TYPE_XPCHANGED },
        { "kill", GAMESERVER_MESSAGE_TYPE_KILLTRACKING }, { "impact", GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING },
        { "looted", GAMESERVER_MESSAGE_TYPE_ITEMLOOTED }, { "wasted", GAMESERVER_MESSAGE_TYPE_ITEMWASTED },
        { "partyHunt", GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER } };
    QJsonArray events;
    for (const QJsonValue value : world.value("events").toArray()) {
        QJsonObject event = value.toObject();
        if (huntingKinds.count(event.value("do").toString()) == 0)
            continue;
        event.remove("every");
        event["after"] = 100 + 20 * events.size();
        events.append(event);
    }
    std::set<QString> kinds;
    for (const QJsonValue event : events)
        kinds.insert(event.toObject().value("do").toString());
    ASSERT_EQ(kinds.size(), huntingKinds.size()) << "the world scripts every kind of hunting figure";
    world["events"] = events;
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));

    size_t from = 0;
    std::set<int> impactKinds;
    for (const QJsonValue value : events) {
        const QJsonObject event = value.toObject();
        const auto index = client.waitFor(huntingKinds.at(event.value("do").toString()), from);
        ASSERT_TRUE(index) << QJsonDocument(event).toJson().toStdString() << log.join('\n').toStdString();
        from = *index + 1;
        const QString kind = event.value("do").toString();
        if (kind == "experience") {
            EXPECT_EQ(payloadOf<GameserverMessageXpChanged>(client, *index).experience_gained(),
                event.value("value").toInt());
            // The player's own figures follow with the experience the gain brings, which the skills show.
            const auto entry = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
            const auto gained = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, *index);
            ASSERT_TRUE(entry && gained);
            EXPECT_EQ(payloadOf<GameserverMessagePlayerDataCurrent>(client, *gained).experience(),
                payloadOf<GameserverMessagePlayerDataCurrent>(client, *entry).experience()
                    + static_cast<uint64_t>(event.value("value").toInt()));
        } else if (kind == "kill") {
            const auto& kill = payloadOf<GameserverMessageKillTracking>(client, *index);
            EXPECT_EQ(QString::fromStdString(kill.creature().name()), event.value("name").toString());
            EXPECT_EQ(kill.creature().outfit().outfit_id(), static_cast<uint32_t>(event.value("outfit").toInt()));
            const QJsonArray loot = event.value("loot").toArray();
            ASSERT_EQ(kill.objects_size(), loot.size());
            for (int i = 0; i < loot.size(); ++i)
                EXPECT_EQ(kill.objects(i).type_id(), static_cast<uint32_t>(loot[i].toObject().value("id").toInt()));
            // The loot message that the chat shows names the same objects, each coded with its type.
            const auto message = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, *index);
            ASSERT_TRUE(message);
            const auto& lootMessage = payloadOf<GameserverMessageMessage>(client, *message);
            EXPECT_EQ(lootMessage.mode(), CHATMESSAGE_MODE_LOOT);
            EXPECT_EQ(lootMessage.text(), "Loot of a mossback rat: a {3506|stamped letter}, 7 {3031|gold coins}.");
        } else if (kind == "impact") {
            const auto& impact = payloadOf<GameserverMessageImpactTracking>(client, *index);
            impactKinds.insert(impact.impact_type());
            EXPECT_EQ(impact.amount(), static_cast<uint32_t>(event.value("value").toInt()));
            EXPECT_EQ(QString::fromStdString(impact.source_name()), event.value("source").toString());
            if (impact.impact_type() != IMPACTMESSAGE_HEALING) {
                EXPECT_EQ(impact.damage_type(), event.value("damageType").toInt());
            }
        } else if (kind == "looted") {
            const auto& looted = payloadOf<GameserverMessageItemLooted>(client, *index);
            EXPECT_EQ(looted.object_name(), "gold coin") << "the object's name, without the count the client adds";
            EXPECT_EQ(looted.object().type_id(),
                static_cast<uint32_t>(event.value("loot").toArray()[0].toObject().value("id").toInt()));
        } else if (kind == "wasted") {
            EXPECT_EQ(payloadOf<GameserverMessageItemWasted>(client, *index).object_type_id(),
                static_cast<uint32_t>(event.value("type").toInt()));
        } else {
            const auto& party = payloadOf<GameserverMessagePartyHuntAnalyser>(client, *index);
            const QJsonArray members = event.value("members").toArray();
            ASSERT_EQ(party.member_stats_size(), members.size());
            ASSERT_EQ(party.member_names_size(), members.size());
            EXPECT_EQ(party.leader_id(), server->playerId()) << "the player leads";
            EXPECT_EQ(party.member_names(0).name(), "Tamsin Oakhollow");
            // The party had hunted for the event's seconds; the player's shield shows him leading it before that.
            EXPECT_NEAR(party.session_duration(), event.value("seconds").toInt(), 1);
            const auto shield = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATUREPARTY);
            ASSERT_TRUE(shield);
            EXPECT_LT(*shield, *index);
            const auto& leader = payloadOf<GameserverMessageCreatureParty>(client, *shield).creature();
            EXPECT_EQ(leader.creature_id(), server->playerId());
            EXPECT_EQ(leader.party_flag(), PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE);
            for (int i = 0; i < members.size(); ++i) {
                const QJsonObject member = members[i].toObject();
                EXPECT_EQ(party.member_stats(i).character_id(), party.member_names(i).character_id());
                EXPECT_EQ(party.member_stats(i).damage(), static_cast<uint64_t>(member.value("damage").toInt()));
                EXPECT_EQ(party.member_stats(i).healing(), static_cast<uint64_t>(member.value("healing").toInt()));
            }
        }
    }
    EXPECT_EQ(impactKinds.size(), 3u) << "healing, damage dealt and damage taken";

    // The market statistics, once per request: the backpack the market trades is worth the average of its trades,
    // 440 gold in 3 purchases and 1,990 in 9 sales; the world's prices value the rest.
    client.send(QByteArray(1, '\xD1'));
    const auto statistics = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS, from);
    ASSERT_TRUE(statistics) << log.join('\n').toStdString();
    const auto& prices = payloadOf<GameserverMessageMarketStatistics>(client, *statistics).average_prices();
    std::vector<std::pair<uint32_t, uint64_t>> expectedPrices { { 2854, (440 + 1990) / 12 } };
    for (const QJsonValue price : world.value("marketPrices").toArray())
        expectedPrices.emplace_back(price.toObject().value("id").toInt(), price.toObject().value("price").toInt());
    ASSERT_EQ(prices.size(), int(expectedPrices.size()));
    for (int i = 0; i < prices.size(); ++i) {
        EXPECT_EQ(prices[i].type_id(), expectedPrices[i].first);
        EXPECT_EQ(prices[i].average_price(), expectedPrices[i].second);
    }
    EXPECT_EQ(log.count("market statistics"), 1);

    // The party-hunt analyser's requests: a reset, a price mode and a price list, each read whole. The reset is
    // answered with the party at zero, the price mode with the party valued that way.
    client.send(QByteArray::fromHex("2b00"));
    const auto reset = client.waitFor(GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, from);
    ASSERT_TRUE(reset) << log.join('\n').toStdString();
    const auto& zeroed = payloadOf<GameserverMessagePartyHuntAnalyser>(client, *reset);
    ASSERT_GT(zeroed.member_stats_size(), 0);
    EXPECT_LE(zeroed.session_duration(), 1u) << "a reset starts the party's session anew";
    for (const auto& member : zeroed.member_stats())
        EXPECT_EQ(member.damage() + member.healing(), 0u);
    client.send(QByteArray::fromHex("2b0101"));
    const auto priced = client.waitFor(GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, *reset + 1);
    ASSERT_TRUE(priced) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessagePartyHuntAnalyser>(client, *priced).loot_price_type(),
        PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x2B).u8(2).u16(1).u16(3506).u64(400));
    EXPECT_TRUE(waitUntil([&] { return log.filter("party hunt request").size() == 3; }, 5000))
        << log.join('\n').toStdString();
    EXPECT_EQ(log.filter("party hunt request"),
        (QStringList { "party hunt request 0", "party hunt request 1", "party hunt request 2" }));
    EXPECT_TRUE(log.filter("cut short").isEmpty() && log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, AnswersTheBestiaryRequestsKeepsTheCharmsAndTheTrackedRacesFromItsWorldFile)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    world["events"] = QJsonArray {};
    const QJsonObject bestiary = world.value("bestiary").toObject();
    const QJsonArray races = bestiary.value("races").toArray();
    const auto raceNamed = [&races](int id) {
        for (const QJsonValue race : races)
            if (race.toObject().value("id").toInt() == id)
                return race.toObject();
        return QJsonObject();
    };
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    namespace peers = quarn::testsupport::peers;

    // The tracker's list at entry, with each race's figures.
    const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER);
    ASSERT_TRUE(entered) << log.join('\n').toStdString();
    const auto& tracked = payloadOf<GameserverMessageBestiaryTracker>(client, *entered).tracked_races();
    const QJsonArray trackedIds = bestiary.value("tracked").toArray();
    ASSERT_EQ(tracked.size(), trackedIds.size());
    for (int i = 0; i < tracked.size(); ++i) {
        const QJsonObject race = raceNamed(trackedIds[i].toInt());
        EXPECT_EQ(tracked[i].race_id(), static_cast<uint32_t>(trackedIds[i].toInt()));
        EXPECT_EQ(tracked[i].kill_count(), static_cast<uint32_t>(race.value("kills").toInt()));
        EXPECT_EQ(tracked[i].kills_for_details3(), static_cast<uint32_t>(race.value("stageKills")[2].toInt()));
        EXPECT_EQ(tracked[i].fully_unlocked(), race.value("unlockState").toInt() == 4);
    }

    // The summary counts each classification's races and those the player knows; charms and points come with it.
    client.send(QByteArray(1, '\xE1'));
    const auto summary = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA, *entered);
    const auto charms = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS, *entered);
    ASSERT_TRUE(summary && charms) << log.join('\n').toStdString();
    const auto& classifications = payloadOf<GameserverMessageMonsterCyclopedia>(client, *summary).classifications();
    ASSERT_EQ(classifications.size(), bestiary.value("classifications").toArray().size());
    for (const auto& classification : classifications) {
        int total = 0;
        int known = 0;
        for (const QJsonValue race : races)
            if (race.toObject().value("classification").toString().toStdString() == classification.name()) {
                ++total;
                known += race.toObject().value("unlockState").toInt() != 0 ? 1 : 0;
            }
        EXPECT_EQ(classification.total_monsters(), static_cast<uint32_t>(total)) << classification.name();
        EXPECT_EQ(classification.known_monsters(), static_cast<uint32_t>(known)) << classification.name();
    }
    const auto& effects = payloadOf<GameserverMessageMonsterCyclopediaBonusEffects>(client, *charms);
    EXPECT_EQ(effects.bonus_points(), bestiary.value("bonusPoints").toInt());
    EXPECT_EQ(effects.bonus_effects_size(), bestiary.value("bonusEffects").toArray().size());
    EXPECT_EQ(effects.remaining_assignable_effects(), static_cast<uint32_t>(bestiary.value("remainingAssignable").toInt()));
    EXPECT_EQ(effects.bonus_effects(0).assignment().race_id(), 23u);

    // A classification lists its races in the file's order, a search the asked races the world knows.
    client.send(peers::TPeerMessageBytes(0xE2).u8(0).string("Amphibic"));
    const auto amphibic = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS, *summary);
    ASSERT_TRUE(amphibic) << log.join('\n').toStdString();
    const auto& listed = payloadOf<GameserverMessageMonsterCyclopediaMonsters>(client, *amphibic);
    EXPECT_EQ(listed.classification_name(), "Amphibic");
    ASSERT_EQ(listed.races_size(), 3);
    EXPECT_EQ(listed.races(0).race_id(), 23u);
    EXPECT_EQ(listed.races(2).unlock_state(), MONSTER_UNLOCK_UNKOWN);
    client.send(peers::TPeerMessageBytes(0xE2).u8(1).u16(3).u16(64).u16(999).u16(9));
    const auto search = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS, *amphibic + 1);
    ASSERT_TRUE(search) << log.join('\n').toStdString();
    const auto& found = payloadOf<GameserverMessageMonsterCyclopediaMonsters>(client, *search).races();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].race_id(), 64u);
    EXPECT_EQ(found[1].race_id(), 9u);

    // A fully unlocked race's page carries every block with the file's figures.
    client.send(peers::TPeerMessageBytes(0xE3).u16(23));
    const auto page = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_RACE, *search);
    ASSERT_TRUE(page) << log.join('\n').toStdString();
    const auto& toad = payloadOf<GameserverMessageMonsterCyclopediaRace>(client, *page);
    const QJsonObject toadFile = raceNamed(23);
    EXPECT_EQ(toad.classification_name(), "Amphibic");
    EXPECT_EQ(toad.kill_count(), static_cast<uint32_t>(toadFile.value("kills").toInt()));
    EXPECT_EQ(toad.loot_size(), toadFile.value("loot").toArray().size());
    EXPECT_EQ(toad.loot(3).type_id(), 0u);
    EXPECT_EQ(toad.attack_range(), MONSTER_ATTACK_RANGE_RANGED);
    EXPECT_DOUBLE_EQ(toad.mitigation(), toadFile.value("mitigation").toDouble());
    EXPECT_EQ(toad.resistances_size(), toadFile.value("resistances").toArray().size());
    EXPECT_EQ(toad.resistances(3).damage_percent(), -50);
    EXPECT_EQ(toad.locations_size(), 2);
    EXPECT_EQ(toad.bonus_effect().id(), 0u) << "its charm";

    // Unlocking a charm spends its points; assigning it binds it to a fully unlocked race.
    client.send(peers::TPeerMessageBytes(0xE4).u8(5).u8(0));
    client.send(peers::TPeerMessageBytes(0xE4).u8(5).u8(1).u16(9));
    const auto assigned = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS, *page);
    ASSERT_TRUE(assigned) << log.join('\n').toStdString();
    const auto balance = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *page);
    ASSERT_TRUE(balance);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *balance).resource_type(),
        RESOURCE_MONSTER_BONUSEFFECT_POINTS);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *balance).signed_amount(), 320 - 200);
    EXPECT_TRUE(waitUntil([&] { return log.contains("bonus effect 5 assigned to 9"); }, 5000))
        << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("bonus effect 5 unlocked"));
    // Asked for once both answers are in, the charm points are the running points the charms are paid with.
    const auto balancesSince = [this](size_t from) {
        return std::count_if(client.messages.begin() + static_cast<std::ptrdiff_t>(from), client.messages.end(),
            [](const auto& message) { return message->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE; });
    };
    ASSERT_TRUE(waitUntil([&] { return balancesSince(*page) == 2; }, 5000));
    const size_t asked = client.messages.size();
    client.send(peers::TPeerMessageBytes(0xED).u8(30));
    const auto points = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, asked);
    ASSERT_TRUE(points) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *points).signed_amount(), 320 - 200);

    // Tracking a race and stopping another: a new list each time.
    client.send(peers::TPeerMessageBytes(0x2A).u16(9).u8(1));
    client.send(peers::TPeerMessageBytes(0x2A).u16(64).u8(0));
    std::optional<size_t> list = client.waitFor(GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER, *entered + 1);
    ASSERT_TRUE(list);
    list = client.waitFor(GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER, *list + 1);
    ASSERT_TRUE(list) << log.join('\n').toStdString();
    const auto& after = payloadOf<GameserverMessageBestiaryTracker>(client, *list).tracked_races();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].race_id(), 41u);
    EXPECT_EQ(after[1].race_id(), 9u);
    EXPECT_TRUE(log.filter("cut short").isEmpty() && log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// Every kind the character information asks for is answered from the world file, the character and what it wears;
// the replies the storage keeps fill it through the real handler.
TEST_F(TestWorldDefaultSession, AnswersEachKindOfCharacterInformationFromItsWorldFile)
{
    using namespace quarn::cyclopedia;
    namespace peers = quarn::testsupport::peers;
    const QByteArray file = readSourceFile("tools/testworld/world.json");
    const QJsonObject info = QJsonDocument::fromJson(file).object().value("characterInfo").toObject();
    ASSERT_NO_FATAL_FAILURE(enterWorld(file));

    const auto savedAchievements = staticAchievementTable();
    installStaticContent(quarn::assets::TAssetHandler::parseStaticContentInformation(
        QByteArray::fromStdString(quarn::syntheticassets::TSyntheticAssetSet::staticData().SerializeAsString())));
    auto storage = std::make_shared<TCharacterInfoStorage>();
    TCyclopediaProtocolMessageHandler handler(nullptr, std::make_shared<quarn::testsupport::TFakeClockService>(0),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, storage,
        nullptr, nullptr);
    QSignalSpy errors(storage.get(), &TCharacterInfoStorage::errorReceived);
    // The reply to one request; deaths and kills name their page size and page.
    const auto ask = [&](uint8_t kind, uint16_t perPage = 0, uint16_t page = 0) {
        peers::TPeerMessageBytes request(0xE5);
        request.u32(0x10000000).u8(kind);
        if (kind == 3 || kind == 4)
            request.u16(perPage).u16(page);
        const size_t from = client.messages.size();
        client.send(request);
        const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO, from);
        EXPECT_TRUE(reply) << "kind " << int(kind) << "\n" << log.join('\n').toStdString();
        static const GameserverMessageCyclopediaCharacterInfo none;
        return reply ? payloadOf<GameserverMessageCyclopediaCharacterInfo>(client, *reply) : none;
    };
    for (const int kind : { 0, 1, 2, 5, 7, 8, 10, 11 })
        handler.handleCyclopediaCharacterInfoMessage(ask(static_cast<uint8_t>(kind)));
    handler.handleCyclopediaCharacterInfoMessage(ask(3, 2, 2));
    handler.handleCyclopediaCharacterInfoMessage(ask(4, 1, 1));
    staticAchievementTable() = savedAchievements;

    const TCharacterBaseInfo base = storage->getCharacterBaseInfo();
    EXPECT_EQ(base.name, "Tamsin Oakhollow");
    EXPECT_EQ(base.vocation, "Knight");
    EXPECT_EQ(base.title, info.value("title").toString());
    EXPECT_EQ(base.level, 8);
    EXPECT_EQ(base.outfitID, 128);
    EXPECT_TRUE(base.ownCharacter);
    ASSERT_TRUE(storage->getGeneralStatisticsProvider() && storage->getCombatStatisticsProvider());
    EXPECT_EQ(storage->getGeneralStatisticsProvider()->getLevel(), 8);
    EXPECT_EQ(storage->getGeneralStatisticsProvider()->getSkill(quarn::game::PLAYER_ENTRY_MAGIC_LEVEL).value, 10);
    EXPECT_EQ(storage->getCombatStatisticsProvider()->getStatistics().attack_value(), 12u);
    const QJsonArray deaths = info.value("deaths").toArray();
    ASSERT_EQ(storage->getDeaths().size(), 1u) << "the second page of two deaths each";
    EXPECT_EQ(storage->getDeaths()[0].cause, deaths[2].toObject().value("text").toString());
    EXPECT_EQ(storage->getDeathsPage(), 2);
    EXPECT_EQ(storage->getDeathsPageCount(), 2);
    ASSERT_EQ(storage->getKills().size(), 1u);
    EXPECT_EQ(storage->getKills()[0].unjustifiedStatus, 1);
    EXPECT_EQ(storage->getKillsPageCount(), 2);
    const TAchievementStorage& achievements = *storage->getAchievements();
    ASSERT_EQ(achievements.getAchievements().size(), 3u);
    EXPECT_EQ(achievements.getAchievements()[0].name, "First Steps") << "named by the static data";
    EXPECT_EQ(achievements.getAchievements()[2].name, "Lantern Bearer");
    EXPECT_EQ(achievements.getAchievements()[2].grade, 2);
    EXPECT_EQ(achievements.achievementPointsSum, 14);
    EXPECT_EQ(achievements.totalSecretAchievements, 1);
    ASSERT_EQ(storage->getOutfitsMountsSummonSkins()->outfits.size(), 2u);
    EXPECT_EQ(storage->getOutfitsMountsSummonSkins()->outfits[1].addons, 3);
    EXPECT_EQ(storage->getOutfitsMountsSummonSkins()->outfits[1].source, 1);
    EXPECT_EQ(errors.count(), 0);
    const auto purchases = storage->getStorePurchases();
    ASSERT_TRUE(purchases);
    EXPECT_EQ(purchases->remainingDailyRewardExperienceBoost, 90061);
    ASSERT_EQ(purchases->storeBlessings.size(), 2u);
    EXPECT_EQ(purchases->storeBlessings[1].name, "Tidewatch");
    EXPECT_EQ(purchases->preyWildcards, 12);
    EXPECT_TRUE(purchases->charmExpansion);
    EXPECT_EQ(purchases->hirelingJobs.size(), 2u);
    EXPECT_EQ(purchases->hirelingOutfits.at(0).name, "Reed Steward");
    ASSERT_EQ(purchases->houseItems.size(), 1u);
    EXPECT_EQ(purchases->houseItems[0].id, 2921);
    EXPECT_EQ(purchases->houseItems[0].count, 2);
    ASSERT_TRUE(storage->getAccountInfos());
    EXPECT_TRUE(storage->getAccountInfos()->premium);
    EXPECT_EQ(storage->getAccountInfos()->loyaltyTitle, "Warden of the Fens");
    EXPECT_EQ(storage->getAccountInfos()->badges.size(), 1u);
    ASSERT_TRUE(storage->getTitles());
    EXPECT_EQ(storage->getTitles()->currentTitleID, 2);
    EXPECT_EQ(storage->getTitles()->titles.size(), 3u);

    // Items and the inspection need the object types; the replies themselves are checked.
    const CharacterInfoItemList items = ask(6).items();
    EXPECT_EQ(items.inventory_items_size(), 2);
    ASSERT_EQ(items.depot_items_size(), 1);
    EXPECT_EQ(items.depot_items(0).amount(), 1000u);
    EXPECT_EQ(items.stash_items_size(), 1);
    handler.handleCyclopediaCharacterInfoMessage(ask(9));
    ASSERT_EQ(errors.count(), 1) << "the world refuses the equipment";
    EXPECT_EQ(errors.at(0).at(0).value<quarn::cyclopedia::ECharacterInfoDataType>(),
        quarn::cyclopedia::ECharacterInfoDataType::INSPECT_CHARACTER);
    EXPECT_EQ(errors.at(0).at(1).value<quarn::cyclopedia::ECharacterInfoErrorType>(),
        quarn::cyclopedia::ECharacterInfoErrorType::NO_DATA);
}

TEST_F(TestWorldDefaultSession, AnswersHighscoresWithTwoPagesOfItsListHoldingThePlayersRow)
{
    namespace peers = quarn::testsupport::peers;
    const QByteArray file = readSourceFile("tools/testworld/world.json");
    const QJsonArray rows = QJsonDocument::fromJson(file).object().value("highscores").toObject().value("rows").toArray();
    ASSERT_NO_FATAL_FAILURE(enterWorld(file));
    auto storage = std::make_shared<quarn::highscores::THighscoresStorage>();
    quarn::highscores::THighscoresProtocolMessageHandler handler(storage);
    // The request as the client writes it; the own place is asked for without a page.
    const auto ask = [&](uint8_t type, uint16_t page, int32_t vocation, const QString& world) {
        peers::TPeerMessageBytes request(0xB1);
        request.u8(type).u8(0).u32(static_cast<uint32_t>(vocation)).string(world).u8(0).u8(0);
        if (type == 0)
            request.u16(page);
        request.u8(20);
        const size_t from = client.messages.size();
        client.send(request);
        const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_HIGHSCORES, from);
        ASSERT_TRUE(reply) << log.join('\n').toStdString();
        handler.handleHighscoresMessage(payloadOf<GameserverMessageHighscores>(client, *reply));
    };

    ask(0, 1, -1, "OWN");
    EXPECT_EQ(storage->error, 0);
    EXPECT_EQ(storage->selectedWorld, "Lanternfall");
    EXPECT_EQ(storage->worlds.front(), "Lanternfall");
    EXPECT_EQ(storage->page, 1u);
    EXPECT_EQ(storage->totalPages, 2u);
    ASSERT_EQ(storage->entries.size(), 20u);
    EXPECT_EQ(storage->entries[0].character, rows[0].toObject().value("name").toString());
    EXPECT_EQ(storage->entries[0].rank, 1u);
    EXPECT_EQ(storage->selectedIndex, -1) << "the player's row is not on the first page";
    EXPECT_TRUE(storage->showLoyaltyTitle);
    EXPECT_EQ(storage->vocations.front().first, -1);

    ask(0, 2, -1, "Lanternfall");
    ASSERT_EQ(storage->entries.size(), static_cast<size_t>(rows.size() - 20));
    const auto own = std::find_if(storage->entries.begin(), storage->entries.end(),
        [](const quarn::highscores::THighscoreEntry& entry) { return entry.isOwnCharacter; });
    ASSERT_NE(own, storage->entries.end());
    EXPECT_EQ(own->character, "Tamsin Oakhollow");
    EXPECT_EQ(own->level, 8);
    EXPECT_EQ(storage->selectedIndex, own - storage->entries.begin());
    const int64_t ageSeconds = QDateTime::currentSecsSinceEpoch() - storage->lastUpdate;
    EXPECT_GE(ageSeconds, 420);
    EXPECT_LE(ageSeconds, 430);

    ask(1, 0, -1, "OWN");
    EXPECT_EQ(storage->page, 2u) << "the own place is on the second page";
    ask(1, 0, 4, "OWN");
    EXPECT_EQ(storage->error, 2) << "the player is no druid";
    EXPECT_EQ(storage->page, 2u);
    EXPECT_EQ(log.filter("highscores request").size(), 4);
}

TEST_F(TestWorldDefaultSession, AnswersTheEquipmentOfTheCharacterWhereItIsNotRefused)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    QJsonObject info = world.value("characterInfo").toObject();
    info.remove("refused");
    world["characterInfo"] = info;
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    quarn::testsupport::peers::TPeerMessageBytes request(0xE5);
    request.u32(0x10000000).u8(9);
    const size_t from = client.messages.size();
    client.send(request);
    const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO, from);
    ASSERT_TRUE(reply) << log.join('\n').toStdString();
    const auto inspection = payloadOf<GameserverMessageCyclopediaCharacterInfo>(client, *reply).inspected_objects();
    ASSERT_EQ(inspection.size(), 3) << "the backpack and the sword worn, then the character";
    EXPECT_EQ(inspection[0].inventory_position(), INVENTORY_POSITION_BACK);
    EXPECT_EQ(inspection[0].name(), "backpack");
    EXPECT_EQ(inspection[0].object().type_id(), 2854u);
    EXPECT_EQ(inspection[1].inventory_position(), INVENTORY_POSITION_LEFT_HAND);
    EXPECT_EQ(inspection[1].object().type_id(), 3300u);
    EXPECT_EQ(inspection[2].name(), "Tamsin Oakhollow");
    EXPECT_EQ(inspection[2].outfit().outfit_id(), 128u);
    EXPECT_TRUE(log.contains("character info 9 of 0x10000000")) << log.join('\n').toStdString();
}

TEST_F(TestWorldDefaultSession, AScriptedDeathLeavesTheMapUntilThePlayerEntersAgain)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    world["events"] = QJsonArray { QJsonObject {
        { "do", "death" }, { "after", 100 }, { "deathType", 0 }, { "fairFightFactor", 70 } } };
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    const auto dead = client.waitFor(GAMESERVER_MESSAGE_TYPE_DEAD);
    ASSERT_TRUE(dead);
    EXPECT_EQ(payloadOf<GameserverMessageDead>(client, *dead).death_type(), REGULAR);
    EXPECT_EQ(payloadOf<GameserverMessageDead>(client, *dead).fair_fight_percent(), 70u);
    EXPECT_TRUE(log.contains("death of Tamsin Oakhollow")) << log.join('\n').toStdString();

    // The enter-world message brings the character back to its start.
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_WORLDENTERED, *dead + 1));
    EXPECT_EQ(log.filter("enter world: Tamsin Oakhollow").size(), 2) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, KeepsTheEquipmentAndTheContainersThePlayerOpens)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    using quarn::testsupport::peers::TPeerMessageBytes;
    // Places off the map: x 0xFFFF, y an inventory slot or 64 plus a container id, z the container's slot.
    const auto slot
        = [](TPeerMessageBytes& message, int inventorySlot) { message.u16(0xFFFF).u16(inventorySlot).u8(0); };
    const auto inContainer = [](TPeerMessageBytes& message, int containerId, int index) {
        message.u16(0xFFFF).u16(64 + containerId).u8(index);
    };
    const auto carried = [&](size_t index) {
        std::map<uint32_t, uint32_t> counts;
        for (const InventoryItemInfo& item : payloadOf<GameserverMessagePlayerInventory>(client, index).items())
            counts[item.object().type_id()] = item.count();
        return counts;
    };

    // Entering shows the backpack on the back and what the player carries in all.
    const auto backpack = client.waitFor(GAMESERVER_MESSAGE_TYPE_SETINVENTORY);
    ASSERT_TRUE(backpack);
    EXPECT_EQ(
        payloadOf<GameserverMessageSetInventory>(client, *backpack).inventory_position(), INVENTORY_POSITION_BACK);
    EXPECT_EQ(payloadOf<GameserverMessageSetInventory>(client, *backpack).object().type_id(), 2854u);
    auto summary = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY);
    ASSERT_TRUE(summary);
    EXPECT_EQ(carried(*summary),
        (std::map<uint32_t, uint32_t> { { 2854, 2 }, { 2921, 1 }, { 3031, 25 + 465 }, { 3300, 1 } }));

    size_t start = client.messages.size();
    TPeerMessageBytes use(0x82);
    slot(use, 3);
    client.send(use.u16(2854).u8(3).u8(0));
    auto container = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start);
    ASSERT_TRUE(container);
    EXPECT_EQ(payloadOf<GameserverMessageContainer>(client, *container).name(), "backpack");
    EXPECT_EQ(payloadOf<GameserverMessageContainer>(client, *container).objects_size(), 3);

    // Using the torch in it, which the world has no use for, is answered all the same.
    start = client.messages.size();
    TPeerMessageBytes useTorch(0x82);
    inContainer(useTorch, 0, 0);
    client.send(useTorch.u16(2921).u8(0).u8(1));
    // The world's hunt sends its messages meanwhile: the answer is the one with the refusal's text.
    QStringList texts;
    QElapsedTimer waited;
    waited.start();
    for (size_t from = start; !texts.contains("You cannot use this object.") && waited.elapsed() < 5000;) {
        const auto next
            = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, from, static_cast<int>(5000 - waited.elapsed()));
        if (!next)
            break;
        texts << QString::fromStdString(payloadOf<GameserverMessageMessage>(client, *next).text());
        from = *next + 1;
    }
    EXPECT_TRUE(texts.contains("You cannot use this object.")) << texts.join(" | ").toStdString();

    // Equipping the torch takes it out of the backpack into the right hand.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x77).u16(2921).u8(0));
    const auto torch = client.waitFor(GAMESERVER_MESSAGE_TYPE_SETINVENTORY, start);
    ASSERT_TRUE(torch);
    EXPECT_EQ(
        payloadOf<GameserverMessageSetInventory>(client, *torch).inventory_position(), INVENTORY_POSITION_RIGHT_HAND);
    const auto taken = client.waitFor(GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER, start);
    ASSERT_TRUE(taken);
    EXPECT_EQ(payloadOf<GameserverMessageDeleteInContainer>(client, *taken).object_index(), 0u);
    EXPECT_FALSE(payloadOf<GameserverMessageDeleteInContainer>(client, *taken).has_object());

    // Ten of the 25 coins go into the ammunition slot; the hand is taken already.
    start = client.messages.size();
    TPeerMessageBytes split(0x78);
    inContainer(split, 0, 0);
    split.u16(3031).u8(0);
    slot(split, 10);
    client.send(split.u8(10));
    const auto rest = client.waitFor(GAMESERVER_MESSAGE_TYPE_CHANGEINCONTAINER, start);
    ASSERT_TRUE(rest);
    EXPECT_EQ(
        payloadOf<GameserverMessageChangeInContainer>(client, *rest).object().GetExtension(cumulative_object).count(),
        15u);
    const auto coins = client.waitFor(GAMESERVER_MESSAGE_TYPE_SETINVENTORY, start);
    ASSERT_TRUE(coins);
    EXPECT_EQ(
        payloadOf<GameserverMessageSetInventory>(client, *coins).object().GetExtension(cumulative_object).count(), 10u);
    summary = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, start);
    ASSERT_TRUE(summary);
    EXPECT_EQ(carried(*summary)[3031], 490u) << "coins in a slot are carried too";
    start = client.messages.size();
    TPeerMessageBytes full(0x78);
    inContainer(full, 0, 0);
    full.u16(3031).u8(0);
    slot(full, 5);
    client.send(full.u8(15));
    const auto refusal = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).text(), "There is not enough room.");

    // The coin satchel pages through its 30 stacks, and up leads back to the backpack.
    start = client.messages.size();
    TPeerMessageBytes openSatchel(0x82);
    inContainer(openSatchel, 0, 1);
    client.send(openSatchel.u16(2854).u8(1).u8(1));
    container = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start);
    ASSERT_TRUE(container);
    const auto& satchel = payloadOf<GameserverMessageContainer>(client, *container);
    EXPECT_EQ(satchel.name(), "coin satchel");
    EXPECT_TRUE(satchel.has_parent());
    EXPECT_TRUE(satchel.has_pages());
    EXPECT_EQ(satchel.total_object_count(), 30u);
    ASSERT_EQ(satchel.objects_size(), 8);
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xCC).u8(1).u16(29));
    container = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start);
    ASSERT_TRUE(container);
    const auto& lastPage = payloadOf<GameserverMessageContainer>(client, *container);
    EXPECT_EQ(lastPage.first_object_index(), 24u);
    ASSERT_EQ(lastPage.objects_size(), 6);
    EXPECT_EQ(lastPage.objects(0).GetExtension(cumulative_object).count(), 25u);
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x88).u8(1));
    container = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start);
    ASSERT_TRUE(container);
    EXPECT_EQ(payloadOf<GameserverMessageContainer>(client, *container).name(), "backpack");
    EXPECT_FALSE(payloadOf<GameserverMessageContainer>(client, *container).has_parent());
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x87).u8(1));
    const auto closed = client.waitFor(GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER, start);
    ASSERT_TRUE(closed);
    EXPECT_EQ(payloadOf<GameserverMessageCloseContainer>(client, *closed).container_id(), 1u);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF3).u8(2).u16(2921).u8(0).u16(3031).u8(0));
    const auto names = client.waitFor(GAMESERVER_MESSAGE_TYPE_OBJECTINFO, start);
    ASSERT_TRUE(names);
    const auto& infos = payloadOf<GameserverMessageObjectInfo>(client, *names).object_infos();
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos.Get(0).name(), "torch");
    EXPECT_EQ(infos.Get(1).name(), "gold coin");

    // Dropped onto the backpack's slot, the ten coins of the ammunition slot go into the backpack; the backpack
    // itself cannot go into itself.
    start = client.messages.size();
    TPeerMessageBytes intoBackpack(0x78);
    slot(intoBackpack, 10);
    intoBackpack.u16(3031).u8(0);
    slot(intoBackpack, 3);
    client.send(intoBackpack.u8(10));
    const auto added = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER, start);
    ASSERT_TRUE(added);
    EXPECT_EQ(payloadOf<GameserverMessageCreateInContainer>(client, *added).container_id(), 0u);
    EXPECT_EQ(payloadOf<GameserverMessageCreateInContainer>(client, *added)
                  .object()
                  .GetExtension(cumulative_object)
                  .count(),
        10u);
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, start));
    start = client.messages.size();
    TPeerMessageBytes backpackIntoItself(0x78);
    slot(backpackIntoItself, 3);
    backpackIntoItself.u16(2854).u8(0);
    slot(backpackIntoItself, 3);
    client.send(backpackIntoItself.u8(1));
    const auto impossible = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
    ASSERT_TRUE(impossible);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *impossible).text(), "This is impossible.");
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    EXPECT_TRUE(log.contains("equip 2921 from container 0 into slot 5")) << log.join('\n').toStdString();
}

// The world names the quick-loot containers at entry, shows its supply stash when the player uses it and hands out
// what is retrieved into the backpack, as the world file says.
TEST_F(TestWorldDefaultSession, ShowsTheSupplyStashRetrievesIntoTheBackpackAndNamesTheLootContainers)
{
    const QByteArray json = readSourceFile("tools/testworld/world.json");
    const QJsonObject file = QJsonDocument::fromJson(json).object();
    ASSERT_NO_FATAL_FAILURE(enterWorld(json));
    using quarn::testsupport::peers::TPeerMessageBytes;

    const auto loot = client.waitFor(GAMESERVER_MESSAGE_TYPE_UPDATELOOTBAGS);
    ASSERT_TRUE(loot);
    const auto& containers = payloadOf<GameserverMessageUpdateLootContainers>(client, *loot);
    const QJsonObject lootFile = file.value("lootContainers").toObject();
    EXPECT_EQ(containers.use_main_backpack_as_fallback(), lootFile.value("fallback").toBool());
    ASSERT_EQ(containers.loot_containers_size(), lootFile.value("containers").toArray().size());
    for (int i = 0; i < containers.loot_containers_size(); ++i) {
        const QJsonObject entry = lootFile.value("containers").toArray().at(i).toObject();
        EXPECT_EQ(int(containers.loot_containers(i).category()), entry.value("category").toInt());
        EXPECT_EQ(int(containers.loot_containers(i).container_type_id()), entry.value("id").toInt());
    }

    // Using the stash shows what it holds.
    const auto stashed = [&](size_t index) {
        std::map<int, int> counts;
        for (const auto& entry : payloadOf<GameserverMessageStash>(client, index).stowed_objects())
            counts[int(entry.type_id())] = int(entry.count());
        return counts;
    };
    std::map<int, int> expected;
    for (const QJsonValue entry : file.value("stash").toObject().value("objects").toArray())
        expected[entry.toObject().value("id").toInt()] = entry.toObject().value("count").toInt();
    ASSERT_EQ(expected.count(3031), 1u);
    size_t start = client.messages.size();
    TPeerMessageBytes use(0x82);
    client.send(use.u16(996).u16(1001).u8(7).u16(28750).u8(1).u8(0));
    auto shown = client.waitFor(GAMESERVER_MESSAGE_TYPE_STASH, start);
    ASSERT_TRUE(shown);
    EXPECT_EQ(stashed(*shown), expected);
    EXPECT_EQ(int(payloadOf<GameserverMessageStash>(client, *shown).free_slots()),
        file.value("stash").toObject().value("freeSlots").toInt());

    // Ten coins go into the backpack; the stash keeps the rest.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x28).u8(3).u16(3031).u32(10).u8(0));
    shown = client.waitFor(GAMESERVER_MESSAGE_TYPE_STASH, start);
    ASSERT_TRUE(shown);
    expected[3031] -= 10;
    EXPECT_EQ(stashed(*shown), expected);
    const auto summary = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, start);
    ASSERT_TRUE(summary);
    uint32_t coins = 0;
    for (const InventoryItemInfo& item : payloadOf<GameserverMessagePlayerInventory>(client, *summary).items())
        if (item.object().type_id() == 3031)
            coins = item.count();
    EXPECT_EQ(coins, 25u + 465u + 10u);
    EXPECT_TRUE(log.contains("retrieve 10 of 3031 from the stash")) << log.join('\n').toStdString();
    // More than a stack comes in stacks of 100, one for each of the backpack's four free slots; then it is full.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x28).u8(3).u16(3031).u32(390).u8(0));
    shown = client.waitFor(GAMESERVER_MESSAGE_TYPE_STASH, start);
    ASSERT_TRUE(shown);
    expected[3031] -= 390;
    EXPECT_EQ(stashed(*shown), expected);
    const auto carried = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, start);
    ASSERT_TRUE(carried);
    for (const InventoryItemInfo& item : payloadOf<GameserverMessagePlayerInventory>(client, *carried).items())
        if (item.object().type_id() == 3031)
            coins = item.count();
    EXPECT_EQ(coins, 25u + 465u + 10u + 390u);
    // More than the stash holds, nothing, or what the full backpack has no room for: the stash's error dialog.
    for (const auto& [typeId, amount] :
        std::vector<std::pair<uint16_t, uint32_t>> { { 3031, 101 }, { 2921, 0 }, { 2921, 1 } }) {
        start = client.messages.size();
        client.send(TPeerMessageBytes(0x28).u8(3).u16(typeId).u32(amount).u8(0));
        const auto refusal = client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG, start);
        ASSERT_TRUE(refusal) << typeId << " x" << amount;
        EXPECT_EQ(int(payloadOf<GameserverMessageShowMessageDialog>(client, *refusal).dialog_type()), 30) << typeId;
    }
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, MovesThingsBetweenMapFieldsAndSplitsStacks)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto move = [this](int fromX, int toX, int toY, int amount) {
        const size_t start = client.messages.size();
        client.send(TPeerMessageBytes(0x78).u16(fromX).u16(1001).u8(7).u16(3031).u8(0).u16(toX).u16(toY).u8(7).u8(amount));
        return start;
    };
    const auto coinsOf = [this](size_t index) {
        return payloadOf<GameserverMessageCreateOnMap>(client, index).object().GetExtension(cumulative_object).count();
    };

    // Ten of the 37 coins go one field east; 27 stay in the stack's place.
    size_t start = move(1002, 1003, 1001, 10);
    const auto deleted = client.waitFor(GAMESERVER_MESSAGE_TYPE_DELETEONMAP, start);
    ASSERT_TRUE(deleted);
    const auto& place = payloadOf<GameserverMessageDeleteOnMap>(client, *deleted).object_position();
    EXPECT_EQ(place.coordinate().x(), 1002u);
    const auto rest = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, *deleted);
    ASSERT_TRUE(rest);
    EXPECT_EQ(payloadOf<GameserverMessageCreateOnMap>(client, *rest).stack_position(), place.stack_position());
    EXPECT_EQ(coinsOf(*rest), 27u);
    const auto moved = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, *rest + 1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(payloadOf<GameserverMessageCreateOnMap>(client, *moved).position().x(), 1003u);
    EXPECT_EQ(coinsOf(*moved), 10u);

    // The whole rest follows: its field keeps nothing of it.
    start = move(1002, 1003, 1001, 27);
    const auto all = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, start);
    ASSERT_TRUE(all);
    EXPECT_EQ(payloadOf<GameserverMessageCreateOnMap>(client, *all).position().x(), 1003u);
    EXPECT_EQ(coinsOf(*all), 27u);

    struct TRefusal {
        int fromX;
        int toX;
        int toY;
        const char* text;
    };
    for (const TRefusal& c : std::vector<TRefusal> { { 1002, 1004, 1001, "Sorry, not possible." },
             { 1003, 995, 1000, "There is not enough room." } }) {
        SCOPED_TRACE(c.text);
        start = move(c.fromX, c.toX, c.toY, 1);
        const auto refusal = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).text(), c.text);
    }
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    EXPECT_TRUE(log.contains("move 3031 from (1002,1001,7) to (1003,1001,7), 10")) << log.join('\n').toStdString();
}

TEST_F(TestWorldDefaultSession, SendsTheForgesDataOpensItAtTheForgeAndAnswersAFusionAndTheHistory)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto baseData = client.waitFor(GAMESERVER_MESSAGE_TYPE_EXALTATIONBASEDATA);
    ASSERT_TRUE(baseData);
    const auto& numbers = payloadOf<GameserverMessageExaltationBaseData>(client, *baseData);
    EXPECT_EQ(numbers.gold_costs_size(), 4);
    EXPECT_EQ(numbers.current_dust_limit(), 100u);
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *baseData));

    using quarn::testsupport::peers::TPeerMessageBytes;
    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(996).u16(996).u8(7).u16(103).u8(1).u8(0));
    const auto refresh = client.waitFor(GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH, start);
    ASSERT_TRUE(refresh);
    // The gold the forge's prices are weighed against comes first: the bank's and the carried.
    const auto bank = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start);
    ASSERT_TRUE(bank);
    ASSERT_LT(*bank + 1, *refresh);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *bank).resource_type(), RESOURCE_BANK_GOLD_BALANCE);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *bank).amount(), 1234567u);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *bank + 1).resource_type(),
        RESOURCE_INVENTORY_GOLD_BALANCE);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *bank + 1).amount(), 830u);
    const auto& groups = payloadOf<GameserverMessageExaltationDialogRefresh>(client, *refresh);
    ASSERT_EQ(groups.fusion_groups_size(), 1);
    ASSERT_EQ(groups.fusion_groups(0).objects_size(), 2);
    EXPECT_EQ(groups.fusion_groups(0).objects(1).appearance_type().tier(), 2u);
    ASSERT_EQ(groups.transfer_groups_size(), 1);
    EXPECT_EQ(groups.transfer_groups(0).targets(0).type_id(), 3320u);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xBF).u8(0).u16(3300).u8(1).u16(3300).u8(1).u8(0));
    const auto result = client.waitFor(GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT, start);
    ASSERT_TRUE(result);
    EXPECT_EQ(payloadOf<GameserverMessageExaltationResult>(client, *result).result_object().tier(), 2u);
    const auto dust = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *result);
    ASSERT_TRUE(dust);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *dust).amount(), 50u) << "150 less the fusion's 100";
    // The grids follow: both swords of tier 1 are used up, and the one of tier 2 made joins the one held.
    const auto after = client.waitFor(GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH, *result);
    ASSERT_TRUE(after);
    const auto& held = payloadOf<GameserverMessageExaltationDialogRefresh>(client, *after);
    ASSERT_EQ(held.fusion_groups_size(), 1);
    ASSERT_EQ(held.fusion_groups(0).objects_size(), 1);
    EXPECT_EQ(held.fusion_groups(0).objects(0).appearance_type().tier(), 2u);
    EXPECT_EQ(held.fusion_groups(0).objects(0).count(), 2u);
    ASSERT_EQ(held.transfer_groups_size(), 1);
    ASSERT_EQ(held.transfer_groups(0).sources_size(), 1);
    EXPECT_EQ(held.transfer_groups(0).sources(0).count(), 2u);

    // Asked for, the forge's currencies and the gold are the running balances: the fusion of a tier 1 object costs
    // 250,000 gold, the carried 830 first, and the improved success chance one of the two cores.
    for (const auto& [resource, amount] : std::vector<std::pair<uint8_t, uint64_t>> {
             { 70, 50 }, { 71, 60 }, { 72, 1 }, { 1, 0 }, { 0, 1234567 - (250000 - 830) } }) {
        start = client.messages.size();
        client.send(TPeerMessageBytes(0xED).u8(resource));
        const auto answer = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start);
        ASSERT_TRUE(answer) << int(resource);
        EXPECT_EQ(int(payloadOf<GameserverMessageResourceBalance>(client, *answer).resource_type()), resource);
        EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *answer).amount(), amount) << int(resource);
    }

    // No sword of tier 1 is left to fuse; the two of tier 2 find too little dust left. Both are refused and go into
    // no history.
    client.send(TPeerMessageBytes(0xBF).u8(0).u16(3300).u8(1).u16(3300).u8(0).u8(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("forge fusion 3300 tier 1 with 3300 refused: not held"); }));
    client.send(TPeerMessageBytes(0xBF).u8(0).u16(3300).u8(2).u16(3300).u8(0).u8(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("forge fusion 3300 tier 2 with 3300 refused: not paid for"); }));

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xC0).u16(0).u8(9));
    const auto history = client.waitFor(GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY, start);
    ASSERT_TRUE(history);
    const auto& page = payloadOf<GameserverMessageExaltationHistory>(client, *history);
    ASSERT_EQ(page.entries_size(), 1);
    EXPECT_EQ(page.entries(0).action(), 0u);
    EXPECT_EQ(page.entries(0).details(), "sword of tier 1 fused with sword into sword of tier 2")
        << "the history names the objects as the player knows them";
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    EXPECT_TRUE(log.contains("forge fusion 3300 tier 1 with 3300")) << log.join('\n').toStdString();
}

TEST_F(TestWorldDefaultSession, OpensTheMarketAtItsObjectAndAnswersBrowseCreateAcceptCancelAndLeave)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    using quarn::testsupport::peers::TPeerMessageBytes;
    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(1000).u16(995).u8(7).u16(102).u8(2).u8(0));
    const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETENTER, start);
    ASSERT_TRUE(entered) << log.join('\n').toStdString();
    const auto& enter = payloadOf<GameserverMessageMarketEnter>(client, *entered);
    EXPECT_EQ(enter.active_offer_count(), 1u);
    ASSERT_EQ(enter.depot_objects_size(), 2);
    EXPECT_EQ(enter.depot_objects(0).count(), 3u);
    EXPECT_EQ(enter.depot_objects(1).count(), 400u);
    // The backpacks and active offers that the depot tells anew after message `from`; -1 when it was not told.
    const auto depotAfter = [this](size_t from) {
        const auto told = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETENTER, from);
        if (!told)
            return std::make_pair(-1, -1);
        const auto& depot = payloadOf<GameserverMessageMarketEnter>(client, *told);
        return std::make_pair(int(depot.depot_objects(0).count()), int(depot.active_offer_count()));
    };
    // The bank's (0) and the carried gold (1) as the balances from message `from` on last name them.
    std::map<int, uint64_t> gold;
    const auto readGold = [this, &gold](size_t from) {
        for (size_t index = from; index < client.messages.size(); ++index)
            if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) {
                const auto& balance = payloadOf<GameserverMessageResourceBalance>(client, index);
                gold[int(balance.resource_type())] = balance.amount();
            }
    };
    // They come first, for the offers' limits.
    ASSERT_LT(start, *entered);
    readGold(start);
    EXPECT_EQ(gold[0], 1'234'567u);
    EXPECT_EQ(gold[1], 830u);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF5).u8(3).u16(2854));
    const auto detailAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETDETAIL, start);
    const auto browseAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(detailAt && browseAt);
    const auto& detail = payloadOf<GameserverMessageMarketDetail>(client, *detailAt);
    EXPECT_EQ(detail.asset_info().description(), "Stitched from oiled canvas");
    EXPECT_EQ(detail.sell_offer_statistics_size(), 3);
    const auto& offers = payloadOf<GameserverMessageMarketBrowse>(client, *browseAt);
    ASSERT_EQ(offers.buy_offers_size(), 2);
    EXPECT_EQ(offers.buy_offers(0).bidder(), "Orla Fenwright");
    EXPECT_EQ(offers.sell_offers_size(), 2);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF6).u8(1).u16(2854).u16(1).u64(240).u8(0));
    const auto created = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(created);
    const auto& withOwn = payloadOf<GameserverMessageMarketBrowse>(client, *created);
    ASSERT_EQ(withOwn.sell_offers_size(), 3);
    EXPECT_EQ(withOwn.sell_offers(2).bidder(), "Tamsin Oakhollow");
    // It ends thirty days from now.
    const auto now = QDateTime::currentSecsSinceEpoch();
    EXPECT_NEAR(double(withOwn.sell_offers(2).offer_id().termination_timestamp()), double(now + 30 * 86400), 60);
    const auto text = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
    ASSERT_TRUE(text);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *text).mode(), CHATMESSAGE_MODE_MARKET);
    // The offered backpack leaves the depot, and the offer's fee of 20 gold (at least that, of one percent of 240)
    // leaves the carried gold.
    EXPECT_EQ(depotAfter(start), std::make_pair(2, 2));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start));
    readGold(start);
    EXPECT_EQ(gold[0], 1'234'567u);
    EXPECT_EQ(gold[1], 810u);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF8).u32(2'000'000'000).u16(1).u16(1));
    const auto accepted = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(payloadOf<GameserverMessageMarketBrowse>(client, *accepted).buy_offers(0).amount(), 1u);
    // The piece sold to the buy offer brings its price into the bank, leaves the depot, and the sale is told.
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start));
    readGold(start);
    EXPECT_EQ(gold[0], 1'234'567u + offers.buy_offers(0).piece_price());
    EXPECT_EQ(gold[1], 810u);
    EXPECT_EQ(depotAfter(start), std::make_pair(1, 2));
    // The first market text from message `from` on (the world's scripted texts may come between).
    const auto marketText = [&](size_t from) {
        std::optional<size_t> told;
        waitUntil([&] {
            for (size_t index = from; index < client.messages.size() && !told; ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                    && payloadOf<GameserverMessageMessage>(client, index).mode() == CHATMESSAGE_MODE_MARKET)
                    told = index;
            return told.has_value();
        });
        return told ? payloadOf<GameserverMessageMessage>(client, *told).text() : std::string();
    };
    EXPECT_EQ(marketText(start), "You sold 1 piece for 150 gold.");
    // Two backpacks cannot be offered from a depot that holds one.
    client.send(TPeerMessageBytes(0xF6).u8(1).u16(2854).u16(2).u64(240).u8(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("market create sell 2854 refused: not in the depot"); }))
        << log.join('\n').toStdString();

    // A buy offer holds the gold it offers and pays its fee, from the carried gold first; one the gold cannot pay is
    // refused.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF6).u8(0).u16(2854).u16(2).u64(500).u8(0));
    const auto bidding = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(bidding && client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start))
        << log.join('\n').toStdString();
    readGold(start);
    const uint64_t held = 1'234'567u + offers.buy_offers(0).piece_price() + 810u;
    EXPECT_EQ(gold[0] + gold[1], held - 1000u - 20u);
    EXPECT_EQ(gold[1], 0u);
    // Cancelled, it gives the offered gold back, not the fee, and says so.
    const auto& bids = payloadOf<GameserverMessageMarketBrowse>(client, *bidding);
    const auto own = std::find_if(bids.buy_offers().begin(), bids.buy_offers().end(),
        [](const auto& offer) { return offer.bidder() == "Tamsin Oakhollow"; });
    ASSERT_NE(own, bids.buy_offers().end());
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF7).u32(own->offer_id().termination_timestamp()).u16(own->offer_id().unique_identifier()));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start)) << log.join('\n').toStdString();
    readGold(start);
    EXPECT_EQ(gold[0] + gold[1], held - 20u);
    EXPECT_EQ(marketText(start), "Your offer has been cancelled.");
    client.send(TPeerMessageBytes(0xF6).u8(0).u16(2854).u16(1000).u64(1'000'000'000).u8(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("market create buy 2854 refused: not paid for"); }))
        << log.join('\n').toStdString();

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF7)
                    .u32(withOwn.sell_offers(2).offer_id().termination_timestamp())
                    .u16(withOwn.sell_offers(2).offer_id().unique_identifier()));
    const auto cancelled = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(payloadOf<GameserverMessageMarketBrowse>(client, *cancelled).browse_type(), ACTIVE_OFFER);
    EXPECT_EQ(payloadOf<GameserverMessageMarketBrowse>(client, *cancelled).sell_offers_size(), 0);
    // The cancelled offer's backpack is back in the depot.
    EXPECT_EQ(depotAfter(start), std::make_pair(2, 1));

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF5).u8(1));
    const auto historyAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(historyAt);
    const auto& history = payloadOf<GameserverMessageMarketBrowse>(client, *historyAt);
    ASSERT_EQ(history.sell_offers_size(), 2) << "the piece sold to a buy offer and the cancelled offer";
    EXPECT_EQ(history.sell_offers(0).end_state(), MARKET_OFFER_EXECUTED);
    EXPECT_EQ(history.sell_offers(1).end_state(), MARKET_OFFER_CANCELLED);
    ASSERT_EQ(history.buy_offers_size(), 1) << "the cancelled buy offer";
    // Each line ended now, and each is an entry of its own.
    std::set<uint32_t> counters;
    for (const auto* side : { &history.sell_offers(), &history.buy_offers() })
        for (const auto& line : *side) {
            EXPECT_NEAR(double(line.offer_id().termination_timestamp()), double(now), 60);
            counters.insert(line.offer_id().unique_identifier());
        }
    EXPECT_EQ(counters.size(), 3u);

    start = client.messages.size();
    client.send(QByteArray(1, '\xF4'));
    EXPECT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETLEAVE, start));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    for (const char* line : { "market entered", "market browse 2854", "market create sell 2854 x1 at 240",
             "market fee 20", "market accept 2000000000/1 x1", "market create buy 2854 x2 at 500", "market history",
             "market left" })
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

// The depot locker's window offers the depot search: the world lists the types of depot, inbox and stash, tells
// where a searched type lies, puts a retrieved stack into the backpack and moves a found stack where it is dropped.
TEST_F(TestWorldDefaultSession, OpensTheDepotSearchAtTheLockerFindsATypeAndRetrievesIt)
{
    const QByteArray json = readSourceFile("tools/testworld/world.json");
    const QJsonObject search = QJsonDocument::fromJson(json).object().value("depotSearch").toObject();
    ASSERT_NO_FATAL_FAILURE(enterWorld(json));
    using quarn::testsupport::peers::TPeerMessageBytes;

    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(1001).u16(996).u8(7).u16(19250).u8(1).u8(0));
    const auto locker = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start);
    ASSERT_TRUE(locker) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageContainer>(client, *locker).name(), "depot locker");
    EXPECT_TRUE(payloadOf<GameserverMessageContainer>(client, *locker).depot_search_available());

    // Each type once, with the pieces of depot, inbox and stash together.
    std::map<int, int> expected;
    for (const char* place : { "depot", "inbox" })
        for (const QJsonValue entry : search.value(place).toArray())
            expected[entry.toObject().value("id").toInt()] += entry.toObject().value("count").toInt(1);
    expected[3031] += 500;
    expected[2921] += 3;
    ASSERT_EQ(expected[3031], 80 + 20 + 5 + 500);
    start = client.messages.size();
    client.send(QByteArray(1, '\x92'));
    const auto listed = client.waitFor(GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT, start);
    ASSERT_TRUE(listed);
    std::map<int, int> counts;
    for (const auto& entry : payloadOf<GameserverMessageDepotSearchResult>(client, *listed).depot_objects())
        counts[int(entry.appearance_type().type_id())] += int(entry.count());
    EXPECT_EQ(counts, expected);

    const auto detailsOf = [&](size_t index) -> const GameserverMessageDepotSearchDetailList& {
        return payloadOf<GameserverMessageDepotSearchDetailList>(client, index);
    };
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x94).u16(3031));
    auto detail = client.waitFor(GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, start);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detailsOf(*detail).object_type().type_id(), 3031u);
    EXPECT_EQ(detailsOf(*detail).depot_total_count(), 100u);
    ASSERT_EQ(detailsOf(*detail).depot_objects_size(), 2);
    EXPECT_EQ(detailsOf(*detail).inbox_total_count(), 5u);
    EXPECT_EQ(detailsOf(*detail).inbox_objects_size(), 1);
    ASSERT_EQ(detailsOf(*detail).stash_objects_size(), 1);
    EXPECT_EQ(detailsOf(*detail).stash_objects(0).count(), 500u);

    // The first stack of the depot goes into the backpack; the detail list follows.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x29).u16(3031).u8(1));
    detail = client.waitFor(GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, start);
    ASSERT_TRUE(detail) << log.join('\n').toStdString();
    EXPECT_EQ(detailsOf(*detail).depot_total_count(), 20u);
    EXPECT_EQ(detailsOf(*detail).depot_objects_size(), 1);
    const auto summary = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, start);
    ASSERT_TRUE(summary);
    uint32_t coins = 0;
    for (const InventoryItemInfo& item : payloadOf<GameserverMessagePlayerInventory>(client, *summary).items())
        if (item.object().type_id() == 3031)
            coins = item.count();
    EXPECT_EQ(coins, 25u + 465u + 80u);

    // Nothing of a type left there is refused.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x29).u16(3508).u8(1));
    const auto refusal = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).text(), "There is no 3508 in the depot.");

    // A found stack dropped on the worn backpack goes into it: the depot's first stack of coins (off the map, row 32,
    // index 0 among the found ones) onto the back slot.
    const auto moveFound = [&](int row, uint16_t typeId, int slot, uint8_t amount) {
        client.send(TPeerMessageBytes(0x78).u16(0xFFFF).u16(row).u8(0).u16(typeId).u8(0).u16(0xFFFF).u16(slot).u8(0).u8(
            amount));
    };
    start = client.messages.size();
    moveFound(32, 3031, 3, 20);
    detail = client.waitFor(GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, start);
    ASSERT_TRUE(detail) << log.join('\n').toStdString();
    EXPECT_EQ(detailsOf(*detail).depot_total_count(), 0u);
    EXPECT_EQ(detailsOf(*detail).depot_objects_size(), 0);
    EXPECT_EQ(detailsOf(*detail).inbox_total_count(), 5u);
    const auto carried = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, start);
    ASSERT_TRUE(carried);
    coins = 0;
    for (const InventoryItemInfo& item : payloadOf<GameserverMessagePlayerInventory>(client, *carried).items())
        if (item.object().type_id() == 3031)
            coins = item.count();
    EXPECT_EQ(coins, 25u + 465u + 80u + 20u);
    // The sword's hand holds no container: the inbox's journal cannot go there and stays.
    start = client.messages.size();
    moveFound(33, 3508, 6, 1);
    const auto noRoom = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
    ASSERT_TRUE(noRoom);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *noRoom).text(), "You cannot put it there.");
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x94).u16(3508));
    detail = client.waitFor(GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, start);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detailsOf(*detail).inbox_objects_size(), 1);

    // The stash place retrieves an amount of the searched type: the detail list follows, the stash's window does not
    // open.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x94).u16(3031));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, start));
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x28).u8(3).u16(3031).u32(100).u8(1));
    detail = client.waitFor(GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST, start);
    ASSERT_TRUE(detail) << log.join('\n').toStdString();
    ASSERT_EQ(detailsOf(*detail).stash_objects_size(), 1);
    EXPECT_EQ(detailsOf(*detail).stash_objects(0).count(), 400u);
    EXPECT_FALSE(client.waitFor(GAMESERVER_MESSAGE_TYPE_STASH, start, 200));

    client.send(QByteArray(1, '\x93'));
    EXPECT_TRUE(waitUntil([&] { return log.contains("depot search closed"); }));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    for (const char* line :
        { "depot search opened", "depot search type 3031", "depot search retrieve 80 of 3031 from the depot",
            "depot search move 20 of 3031 from the depot to (65535,3,0)", "retrieve 100 of 3031 from the stash" })
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

TEST_F(TestWorldDefaultSession, InspectsTheObjectOnTopOfAField)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    using quarn::testsupport::peers::TPeerMessageBytes;
    const struct {
        int x;
        int y;
        // The name and lines of the answer, or the refusal's text.
        QString answer;
        uint32_t count;
        bool refused;
    } cases[] = {
        { 1002, 1001, "gold coin: Minted in=Lanternfall; Weight=0.10 oz each", 37, false },
        { 1003, 1000, "journal: ", 0, false },
        { 1020, 1000, "Sorry, not possible.", 0, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        const size_t start = client.messages.size();
        client.send(TPeerMessageBytes(0xCD).u8(0).u16(c.x).u16(c.y).u8(7));
        if (c.refused) {
            // The world's scripted texts come as messages too.
            EXPECT_TRUE(waitUntil([&] {
                for (size_t i = start; i < client.messages.size(); ++i)
                    if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                        && payloadOf<GameserverMessageMessage>(client, i).text() == c.answer.toStdString())
                        return true;
                return false;
            }));
            continue;
        }
        const auto answer = client.waitFor(GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, start);
        ASSERT_TRUE(answer);
        const auto& list = payloadOf<GameserverMessageInspectionList>(client, *answer);
        ASSERT_EQ(list.inspected_objects_size(), 1);
        const InspectObjectInformation& object = list.inspected_objects(0);
        QStringList lines;
        for (const KeyValuePair& line : object.details())
            lines.append(QString::fromStdString(line.key() + "=" + line.value()));
        EXPECT_EQ((QString::fromStdString(object.name()) + ": " + lines.join("; ")).toStdString(), c.answer.toStdString());
        const AppearanceInstance& picture = object.object();
        EXPECT_EQ(picture.HasExtension(cumulative_object) ? picture.GetExtension(cumulative_object).count() : 0u,
            c.count);
    }
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    EXPECT_TRUE(log.contains("inspect 3031 at (1002,1001,7)")) << log.join('\n').toStdString();
}

// A look is answered with what the player sees there: the object as the world names it (a stack with its count, the
// ground without an article, a container by its own name), the creature, or the player himself; a look at nothing is
// refused.
TEST_F(TestWorldDefaultSession, AnswersALookWithWhatThePlayerSees)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto lookAt = [](int x, int y, int z, uint16_t typeId) {
        return TPeerMessageBytes(0x8C).u16(x).u16(y).u8(z).u16(typeId).u8(0);
    };
    const auto lookAtCreature
        = [](std::optional<uint32_t> creatureId) { return TPeerMessageBytes(0x8D).u32(creatureId.value_or(0)); };
    const struct {
        const char* description;
        QByteArray request;
        EChatmessageMode mode;
        std::string text;
    } cases[] = {
        { "a stack", lookAt(1002, 1001, 7, 3031), CHATMESSAGE_MODE_LOOK, "You see 37 gold coins." },
        { "an object", lookAt(1003, 1000, 7, 3508), CHATMESSAGE_MODE_LOOK, "You see a journal." },
        { "an object with a vowel", lookAt(996, 996, 7, 103), CHATMESSAGE_MODE_LOOK, "You see an exaltation forge." },
        { "a named container", lookAt(998, 1002, 7, 19250), CHATMESSAGE_MODE_LOOK, "You see a weathered chest." },
        { "the ground", lookAt(994, 1003, 7, 100), CHATMESSAGE_MODE_LOOK, "You see grass." },
        { "the worn backpack", lookAt(0xFFFF, 3, 0, 2854), CHATMESSAGE_MODE_LOOK, "You see a backpack." },
        { "nothing of the type", lookAt(1020, 1000, 7, 3031), CHATMESSAGE_MODE_FAILURE, "Sorry, not possible." },
        { "an NPC", lookAtCreature(server->map().creatureNamed("Orla Fenwick")), CHATMESSAGE_MODE_LOOK,
            "You see Orla Fenwick." },
        { "a monster", lookAtCreature(server->map().creatureNamed("mossback rat")), CHATMESSAGE_MODE_LOOK,
            "You see a mossback rat." },
        { "the player", lookAtCreature(server->map().creatureNamed("Tamsin Oakhollow")), CHATMESSAGE_MODE_LOOK,
            "You see yourself. You are a knight." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const size_t start = client.messages.size();
        client.send(c.request);
        std::optional<size_t> answer;
        // The world's scripted texts come as messages too.
        ASSERT_TRUE(waitUntil([&] {
            for (size_t i = start; i < client.messages.size() && !answer; ++i)
                if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                    && payloadOf<GameserverMessageMessage>(client, i).text() == c.text)
                    answer = i;
            return answer.has_value();
        })) << log.join('\n').toStdString();
        EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *answer).mode(), c.mode);
    }
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, EchoesTalkOpensChannelsAndAnswersAsItsNpcAndPlayer)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto login = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE);
    ASSERT_TRUE(login);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *login).mode(), CHATMESSAGE_MODE_LOGIN);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *login).text(), "Welcome to Lanternfall!");
    // One step west keeps the roaming NPC within hearing.
    client.send(QByteArray(1, '\x68'));
    ASSERT_TRUE(waitUntil([&] { return log.contains("step west"); }));

    using quarn::testsupport::peers::TPeerMessageBytes;
    const uint32_t orla = *server->map().creatureNamed("Orla Fenwick");
    struct TExchange {
        const char* description;
        QByteArray request;
        EGameserverMessageType answerType;
        // The answer as one line: speaker, mode and text of a talk; what else the answer names otherwise.
        QString answer;
    };
    const std::vector<TExchange> exchanges {
        { "say", TPeerMessageBytes(0x96).u8(1).string("evening all"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Tamsin Oakhollow 1 evening all" },
        { "whisper", TPeerMessageBytes(0x96).u8(2).string("psst"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Tamsin Oakhollow 2 psst" },
        { "yell", TPeerMessageBytes(0x96).u8(3).string("fire"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Tamsin Oakhollow 3 fire" },
        { "channel list", TPeerMessageBytes(0x97), GAMESERVER_MESSAGE_TYPE_CHANNELS,
            "65535 Tamsin Oakhollow's Channel, 5 Trade, 7 Help" },
        { "join", TPeerMessageBytes(0x98).u16(5), GAMESERVER_MESSAGE_TYPE_OPENCHANNEL, "5 Trade: Tamsin Oakhollow" },
        { "channel talk", TPeerMessageBytes(0x96).u8(7).u16(5).string("selling oil"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Tamsin Oakhollow 7 selling oil in 5" },
        { "own channel", TPeerMessageBytes(0xAA), GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL,
            "12 Tamsin Oakhollow's Channel: Tamsin Oakhollow" },
        { "private channel", TPeerMessageBytes(0x9A).string("Wendeline Marsh"), GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL,
            "Wendeline Marsh" },
        { "private message", TPeerMessageBytes(0x96).u8(5).string("Wendeline Marsh").string("hello"),
            GAMESERVER_MESSAGE_TYPE_TALK, "Wendeline Marsh 4 Busy at the mill, talk later!" },
        { "private message to nobody", TPeerMessageBytes(0x96).u8(5).string("Nobody Here").string("hello"),
            GAMESERVER_MESSAGE_TYPE_MESSAGE, "21 A player with this name is not online." },
        { "greet", TPeerMessageBytes(0xEE).u32(orla), GAMESERVER_MESSAGE_TYPE_TALK,
            "Orla Fenwick 10 Well met, {traveller}! I sell {lamp oil} and know the {roads}. Ask me to {trade}." },
        { "keyword", TPeerMessageBytes(0x96).u8(12).string("lamp oil"), GAMESERVER_MESSAGE_TYPE_TALK,
            "Orla Fenwick 11 Two coins a flask, and it burns till dawn." },
    };
    for (const TExchange& exchange : exchanges) {
        SCOPED_TRACE(exchange.description);
        const size_t before = client.messages.size();
        client.send(exchange.request);
        const auto answer = client.waitFor(exchange.answerType, before);
        ASSERT_TRUE(answer) << log.join('\n').toStdString();
        QString line;
        switch (exchange.answerType) {
        case GAMESERVER_MESSAGE_TYPE_TALK: {
            const auto& talk = payloadOf<GameserverMessageTalk>(client, *answer);
            line = QString("%1 %2 %3")
                       .arg(QString::fromStdString(talk.speaker_name()))
                       .arg(talk.mode())
                       .arg(QString::fromStdString(talk.text()));
            if (talk.has_channel_id())
                line += QString(" in %1").arg(talk.channel_id());
            break;
        }
        case GAMESERVER_MESSAGE_TYPE_CHANNELS: {
            QStringList channels;
            for (const auto& channel : payloadOf<GameserverMessageChannels>(client, *answer).channels())
                channels << QString("%1 %2").arg(channel.channel_id()).arg(QString::fromStdString(channel.name()));
            line = channels.join(", ");
            break;
        }
        case GAMESERVER_MESSAGE_TYPE_OPENCHANNEL:
        case GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL: {
            const auto& open = exchange.answerType == GAMESERVER_MESSAGE_TYPE_OPENCHANNEL
                ? payloadOf<GameserverMessageOpenChannel>(client, *answer).participants()
                : payloadOf<GameserverMessageOpenOwnChannel>(client, *answer).participants();
            const auto channelId = exchange.answerType == GAMESERVER_MESSAGE_TYPE_OPENCHANNEL
                ? payloadOf<GameserverMessageOpenChannel>(client, *answer).channel_id()
                : payloadOf<GameserverMessageOpenOwnChannel>(client, *answer).channel_id();
            const auto name = exchange.answerType == GAMESERVER_MESSAGE_TYPE_OPENCHANNEL
                ? payloadOf<GameserverMessageOpenChannel>(client, *answer).channel_name()
                : payloadOf<GameserverMessageOpenOwnChannel>(client, *answer).channel_name();
            line = QString("%1 %2: %3")
                       .arg(channelId)
                       .arg(QString::fromStdString(name))
                       .arg(QString::fromStdString(open.participants(0)));
            break;
        }
        case GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL:
            line = QString::fromStdString(payloadOf<GameserverMessagePrivateChannel>(client, *answer).character_name());
            break;
        default: {
            const auto& message = payloadOf<GameserverMessageMessage>(client, *answer);
            line = QString("%1 %2").arg(message.mode()).arg(QString::fromStdString(message.text()));
            break;
        }
        }
        EXPECT_EQ(line, exchange.answer);
    }

    // A greeting said aloud reaches the NPC within hearing too: after the echo comes her greeting.
    const size_t beforeSaying = client.messages.size();
    client.send(TPeerMessageBytes(0x96).u8(1).string("Hi"));
    const auto echo = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, beforeSaying);
    ASSERT_TRUE(echo);
    const auto greeting = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, *echo + 1);
    ASSERT_TRUE(greeting) << log.join('\n').toStdString();
    const auto& greetingTalk = payloadOf<GameserverMessageTalk>(client, *greeting);
    EXPECT_EQ(greetingTalk.speaker_name(), "Orla Fenwick");
    EXPECT_EQ(greetingTalk.mode(), CHATMESSAGE_MODE_NPC_FROM_START_BLOCK);
    EXPECT_TRUE(greetingTalk.has_position()) << "the bubble's field";

    // After leaving, the channel's talk is no longer echoed.
    client.send(TPeerMessageBytes(0x99).u16(5));
    const size_t afterLeaving = client.messages.size();
    client.send(TPeerMessageBytes(0x96).u8(7).u16(5).string("still here?"));
    client.send(TPeerMessageBytes(0x96).u8(1).string("anyone?"));
    const auto next = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, afterLeaving);
    ASSERT_TRUE(next);
    EXPECT_EQ(payloadOf<GameserverMessageTalk>(client, *next).text(), "anyone?");
    EXPECT_TRUE(log.contains("leave channel 5"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// Words of a spell the character knows, said aloud, cast it as a real server would: the words come back as the
// spell's talk and the spell and its group cool down for the times the world gives them. Words of a spell the
// character has not learnt, and a whisper of known words, are only talk.
TEST_F(TestWorldDefaultSession, CastsASpellTheCharacterKnowsWhenItsWordsAreSaid)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE));
    using quarn::testsupport::peers::TPeerMessageBytes;
    // What follows a said text up to the next talk or the end: each message as a line.
    const auto answerTo = [&](uint8_t mode, const QString& text) {
        const size_t before = client.messages.size();
        client.send(TPeerMessageBytes(0x96).u8(mode).string(text));
        // The player's own words, not the NPC's welcome that may come meanwhile.
        auto talk = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, before);
        while (talk && payloadOf<GameserverMessageTalk>(client, *talk).speaker_name() != "Tamsin Oakhollow")
            talk = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, *talk + 1);
        QStringList lines;
        if (!talk)
            return lines;
        const auto& said = payloadOf<GameserverMessageTalk>(client, *talk);
        lines << QString("talk %1 %2").arg(said.mode()).arg(QString::fromStdString(said.text()));
        // The cooldowns come in the talk's packet; a short wait shows that nothing more follows.
        quarn::testsupport::settleTimers(300);
        for (size_t index = *talk + 1; index < client.messages.size(); ++index) {
            const auto type = client.messages[index]->message_type();
            if (type == GAMESERVER_MESSAGE_TYPE_SPELLDELAY) {
                const auto& delay = payloadOf<GameserverMessageSpellDelay>(client, index);
                lines << QString("spell %1 for %2").arg(delay.spell_id()).arg(delay.delay());
            } else if (type == GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY) {
                const auto& delay = payloadOf<GameserverMessageSpellGroupDelay>(client, index);
                lines << QString("group %1 for %2").arg(delay.spell_group()).arg(delay.delay());
            }
        }
        return lines;
    };
    const struct {
        uint8_t mode;
        const char* text;
        QStringList answer;
    } cases[] = {
        { 1, "utevo lux", { "talk 9 utevo lux", "spell 10 for 2000", "group 3 for 2000" } },
        // The longest words that the character knows: "exura infir ico", not "exura" (which Tamsin has not learnt).
        { 1, "Exura Infir Ico", { "talk 9 Exura Infir Ico", "spell 175 for 1000", "group 2 for 1000" } },
        { 1, "exiva Orla Fenwick", { "talk 9 exiva Orla Fenwick", "spell 20 for 2000", "group 3 for 2000" } },
        { 1, "exura", { "talk 1 exura" } },
        { 1, "utevo luxe", { "talk 1 utevo luxe" } },
        { 2, "utevo lux", { "talk 2 utevo lux" } },
    };
    for (const auto& exchange : cases) {
        SCOPED_TRACE(exchange.text);
        EXPECT_EQ(answerTo(exchange.mode, exchange.text), exchange.answer) << log.join('\n').toStdString();
    }
    EXPECT_EQ(log.filter("cast spell"),
        (QStringList {
            "cast spell 10: utevo lux", "cast spell 175: Exura Infir Ico", "cast spell 20: exiva Orla Fenwick" }));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The NPC with goods opens its trade when the player asks for it, not with its greeting, naming what the player carries
// of her goods; buying puts the goods into the backpack and selling takes them from what the player carries (worn
// ones only when asked to), each logged and answered with the goods, the gold they leave and a trade message that
// names it; a purchase the gold or the backpack cannot take is refused with a reason.
TEST_F(TestWorldDefaultSession, TradesWithItsNpcWhenAskedToTrade)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE));
    // One step west keeps the roaming NPC within hearing.
    client.send(QByteArray(1, '\x68'));
    ASSERT_TRUE(waitUntil([&] { return log.contains("step west"); }));

    using quarn::testsupport::peers::TPeerMessageBytes;
    const size_t beforeGreeting = client.messages.size();
    client.send(TPeerMessageBytes(0xEE).u32(*server->map().creatureNamed("Orla Fenwick")));
    // Her greeting arrives, and with it no trade.
    const auto greeted = [&] {
        for (size_t index = beforeGreeting; index < client.messages.size(); ++index)
            if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_TALK
                && payloadOf<GameserverMessageTalk>(client, index).mode() == CHATMESSAGE_MODE_NPC_FROM_START_BLOCK)
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(greeted)) << log.join('\n').toStdString();
    // Whatever the world sent with the greeting has come by now.
    quarn::testsupport::settleTimers(200);
    // Her keyword, said in her channel, opens the trade; nothing before it did.
    const size_t beforeAsking = client.messages.size();
    for (size_t index = 0; index < beforeAsking; ++index)
        EXPECT_NE(client.messages[index]->message_type(), GAMESERVER_MESSAGE_TYPE_NPCOFFER) << "unasked, at " << index;
    EXPECT_FALSE(log.contains("trade with Orla Fenwick"));
    client.send(TPeerMessageBytes(0x96).u8(12).string("trade"));
    const auto offers = client.waitFor(GAMESERVER_MESSAGE_TYPE_NPCOFFER, beforeAsking);
    ASSERT_TRUE(offers) << log.join('\n').toStdString();
    const auto& npc = payloadOf<GameserverMessageNPCOffer>(client, *offers);
    EXPECT_EQ(npc.npc_name(), "Orla Fenwick");
    ASSERT_EQ(npc.offers_size(), 2);
    EXPECT_EQ(npc.offers(0).object().type_id(), 2921u);
    EXPECT_EQ(npc.offers(0).buy_price(), 25u);
    EXPECT_EQ(npc.offers(0).sell_price(), 8u);
    EXPECT_EQ(npc.offers(1).weight(), 3500u);
    // The player carries a torch in the backpack and wears a sword.
    const auto ownedIn = [&](size_t index) {
        std::map<uint32_t, uint32_t> owned;
        for (const auto& entry : payloadOf<GameserverMessagePlayerGoods>(client, index).goods())
            owned[entry.type_id()] = entry.count();
        return owned;
    };
    const auto openingGoods = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, *offers);
    ASSERT_TRUE(openingGoods);
    EXPECT_EQ(ownedIn(*openingGoods), (std::map<uint32_t, uint32_t> { { 2921, 1 }, { 3300, 1 } }));
    // The backpack's window shows where the goods go and whence they come.
    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(0xFFFF).u16(3).u8(0).u16(2854).u8(3).u8(0));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start));

    const auto goodsAfter = [&](const QByteArray& request) -> std::map<uint32_t, uint32_t> {
        start = client.messages.size();
        client.send(request);
        const auto goods = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, start);
        return goods ? ownedIn(*goods) : std::map<uint32_t, uint32_t> {};
    };
    // The text of the first message of that mode since the last request.
    const auto toldSinceRequest = [&](EChatmessageMode mode) -> std::string {
        const auto told = [&]() -> std::optional<size_t> {
            for (size_t index = start; index < client.messages.size(); ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                    && payloadOf<GameserverMessageMessage>(client, index).mode() == mode)
                    return index;
            return std::nullopt;
        };
        if (!waitUntil([&] { return told().has_value(); }))
            return {};
        return payloadOf<GameserverMessageMessage>(client, *told()).text();
    };
    const auto objectsPut = [&](EGameserverMessageType type) {
        int count = 0;
        for (size_t index = start; index < client.messages.size(); ++index)
            count += client.messages[index]->message_type() == type ? 1 : 0;
        return count;
    };

    // The carried gold (resource 1) of the last balance that arrived.
    const auto carriedGold = [&]() -> int64_t {
        for (auto message = client.messages.rbegin(); message != client.messages.rend(); ++message)
            if ((*message)->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) {
                const auto& balance = (*message)->GetExtension(GameserverMessageResourceBalance::payload);
                if (balance.resource_type() == RESOURCE_INVENTORY_GOLD_BALANCE)
                    return static_cast<int64_t>(balance.amount());
            }
        return -1;
    };
    EXPECT_EQ(carriedGold(), 830);
    EXPECT_EQ(goodsAfter(TPeerMessageBytes(0x7A).u16(2921).u8(0).u16(3).u8(1).u8(0)),
        (std::map<uint32_t, uint32_t> { { 2921, 4 }, { 3300, 1 } }));
    EXPECT_EQ(toldSinceRequest(CHATMESSAGE_MODE_TRADE_NPC), "Bought 3x torch for 75 gold, put into your backpack.");
    EXPECT_EQ(objectsPut(GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER), 3) << "three torches in the backpack";
    ASSERT_TRUE(waitUntil([&] { return carriedGold() == 830 - 3 * 25; })) << carriedGold();
    EXPECT_EQ(goodsAfter(TPeerMessageBytes(0x7B).u16(2921).u8(0).u16(2).u8(1)),
        (std::map<uint32_t, uint32_t> { { 2921, 2 }, { 3300, 1 } }));
    EXPECT_EQ(toldSinceRequest(CHATMESSAGE_MODE_TRADE_NPC), "Sold 2x torch for 16 gold.");
    EXPECT_EQ(objectsPut(GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER), 2) << "two torches out of the backpack";
    ASSERT_TRUE(waitUntil([&] { return carriedGold() == 830 - 3 * 25 + 2 * 8; })) << carriedGold();
    // The worn sword is sold only when worn goods may be.
    EXPECT_EQ(goodsAfter(TPeerMessageBytes(0x7B).u16(3300).u8(0).u16(1).u8(1)),
        (std::map<uint32_t, uint32_t> { { 2921, 2 }, { 3300, 1 } }));
    EXPECT_EQ(toldSinceRequest(CHATMESSAGE_MODE_FAILURE), "You have nothing of this kind to sell.");
    EXPECT_EQ(goodsAfter(TPeerMessageBytes(0x7B).u16(3300).u8(0).u16(1).u8(0)),
        (std::map<uint32_t, uint32_t> { { 2921, 2 } }));
    EXPECT_EQ(objectsPut(GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY), 1) << "the sword off the hand";
    ASSERT_TRUE(waitUntil([&] { return carriedGold() == 830 - 3 * 25 + 2 * 8 + 150; })) << carriedGold();
    // Four objects lie in the backpack's eight slots: five more torches do not fit, and cost nothing.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x7A).u16(2921).u8(0).u16(5).u8(1).u8(0));
    EXPECT_EQ(toldSinceRequest(CHATMESSAGE_MODE_FAILURE), "You cannot put more objects in this container.");
    EXPECT_TRUE(log.contains("buy 5 of 2921 (ignore capacity 1, bags 0) refused"));
    EXPECT_EQ(carriedGold(), 830 - 3 * 25 + 2 * 8 + 150);
    // 4,000 swords cost more than the bank and the purse hold together.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x7A).u16(3300).u8(0).u16(4000).u8(1).u8(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("buy 4000 of 3300 (ignore capacity 1, bags 0) refused"); }));
    EXPECT_FALSE(toldSinceRequest(CHATMESSAGE_MODE_FAILURE).empty()) << "the refusal says why";
    client.send(TPeerMessageBytes(0x7C));
    ASSERT_TRUE(waitUntil([&] { return log.contains("close NPC trade"); }));
    EXPECT_TRUE(log.contains("trade with Orla Fenwick"));
    EXPECT_TRUE(log.contains("buy 3 of 2921 (ignore capacity 1, bags 0)"));
    EXPECT_TRUE(log.contains("sell 2 of 2921 (ignore equipped 1)"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// An object offered to another player is answered with the own offer and the scripted partner's counter offer;
// looks are logged, and accepting or rejecting ends the trade.
TEST_F(TestWorldDefaultSession, AnswersAnOfferedObjectWithThePartnersCounterOffer)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE));

    using quarn::testsupport::peers::TPeerMessageBytes;
    // The torch of the backpack (container 0, slot 0) to the creature 0x10000077.
    const auto offerTorch = [&] {
        const size_t before = client.messages.size();
        client.send(TPeerMessageBytes(0x7D).u16(0xFFFF).u16(0x40).u8(0).u16(2921).u8(0).u32(0x10000077));
        return before;
    };
    size_t before = offerTorch();
    const auto own = client.waitFor(GAMESERVER_MESSAGE_TYPE_OWNOFFER, before);
    ASSERT_TRUE(own) << log.join('\n').toStdString();
    const auto& ownOffer = payloadOf<GameserverMessageOwnOffer>(client, *own);
    EXPECT_EQ(ownOffer.character_name(), "Tamsin Oakhollow");
    ASSERT_EQ(ownOffer.objects_size(), 1);
    EXPECT_EQ(ownOffer.objects(0).type_id(), 2921u);
    const auto counter = client.waitFor(GAMESERVER_MESSAGE_TYPE_COUNTEROFFER, *own);
    ASSERT_TRUE(counter);
    const auto& counterOffer = payloadOf<GameserverMessageCounterOffer>(client, *counter);
    EXPECT_EQ(counterOffer.character_name(), "Wendeline Marsh");
    ASSERT_EQ(counterOffer.objects_size(), 2);
    EXPECT_EQ(counterOffer.objects(0).type_id(), 2854u);
    EXPECT_EQ(counterOffer.objects(1).type_id(), 2921u);
    EXPECT_TRUE(log.contains("trade 2921 with 0x10000077"));

    client.send(TPeerMessageBytes(0x7E).u8(1).u8(0));
    before = client.messages.size();
    client.send(TPeerMessageBytes(0x7F));
    EXPECT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CLOSETRADE, before));
    EXPECT_TRUE(log.contains("look at trade side 1 index 0"));
    EXPECT_TRUE(log.contains("accept trade"));

    before = offerTorch();
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_COUNTEROFFER, before));
    before = client.messages.size();
    client.send(TPeerMessageBytes(0x80));
    EXPECT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CLOSETRADE, before));
    EXPECT_TRUE(log.contains("reject trade"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The character auction's four requests: the base data and the highlights come in the five configuration kinds, a
// checked configuration gets the fee, and the check and the confirmation are logged with the player's choice.
TEST_F(TestWorldDefaultSession, AnswersTheCharacterAuctionsRequests)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE));

    using quarn::testsupport::peers::TPeerMessageBytes;
    // The configurations that arrive after sending `request`, once `count` have.
    const auto configurationsAfter = [&](const QByteArray& request, int count) {
        std::vector<const GameserverMessageCharacterTradeConfiguration*> received;
        const size_t before = client.messages.size();
        client.send(request);
        size_t from = before;
        for (int i = 0; i < count; ++i) {
            const auto next = client.waitFor(GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION, from);
            if (!next)
                break;
            received.push_back(&payloadOf<GameserverMessageCharacterTradeConfiguration>(client, *next));
            from = *next + 1;
        }
        return received;
    };
    const auto base = configurationsAfter(TPeerMessageBytes(0x76).u8(0), 1);
    ASSERT_EQ(base.size(), 1u) << log.join('\n').toStdString();
    EXPECT_EQ(base[0]->data_type(), BASE_DATA);
    EXPECT_EQ(base[0]->base_data().name(), "Tamsin Oakhollow");
    EXPECT_EQ(base[0]->base_data().lowest_minimum_bid(), 57u);
    EXPECT_EQ(base[0]->base_data().sell_conditions_size(), 2);
    EXPECT_LT(
        base[0]->base_data().minimum_auction_end_timestamp(), base[0]->base_data().maximum_auction_end_timestamp());

    const auto highlights = configurationsAfter(TPeerMessageBytes(0x76).u8(1), 3);
    ASSERT_EQ(highlights.size(), 3u);
    EXPECT_EQ(highlights[0]->data_type(), HIGHLIGHTS_ITEMS_DATA);
    ASSERT_EQ(highlights[0]->highlights_items_data().items_size(), 1);
    EXPECT_EQ(highlights[0]->highlights_items_data().items(0).type_id(), 2921u);
    EXPECT_EQ(highlights[1]->data_type(), HIGHLIGHTS_STORE_ITEMS_DATA);
    ASSERT_EQ(highlights[1]->highlights_items_data().items_size(), 1);
    EXPECT_EQ(highlights[1]->highlights_items_data().items(0).amount(), 2u);
    EXPECT_EQ(highlights[2]->data_type(), HIGHLIGHTS_TEXTUAL_DATA);
    ASSERT_EQ(highlights[2]->highlights_textual_data().categories_size(), 1);
    EXPECT_EQ(highlights[2]->highlights_textual_data().categories(0).highlights_size(), 2);

    // Minimum bid 100, the end, one object, one store object and one highlight.
    const auto choice = [](uint8_t step) {
        TPeerMessageBytes request(0x76);
        request.u8(step).u32(100).u32(1'900'000'000);
        return request.u8(1).u16(2921).u8(1).u16(2854).u8(1).u16(40);
    };
    const auto summary = configurationsAfter(choice(2), 1);
    ASSERT_EQ(summary.size(), 1u) << log.join('\n').toStdString();
    EXPECT_EQ(summary[0]->data_type(), SUMMARY);
    EXPECT_EQ(summary[0]->summary_data().auction_fee(), 50u);
    EXPECT_EQ(summary[0]->summary_data().errors_size(), 0);
    EXPECT_TRUE(log.contains("auction check: bid 100, items [2921], store items [2854], highlights [40]"));
    client.send(choice(3));
    EXPECT_TRUE(waitUntil([&] {
        return log.contains("auction confirmed: bid 100, items [2921], store items [2854], highlights [40]");
    })) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The journal by the start opens its text to write in and the world logs what comes back; a scripted modal dialog
// is answered by its ids; bug and rule-violation reports are logged and confirmed.
TEST_F(TestWorldDefaultSession, OpensTheJournalAndLogsTextsModalAnswersAndReports)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    QJsonArray events;
    for (const QJsonValue event : world.value("events").toArray())
        if (event.toObject().value("do") == "modal") {
            QJsonObject soon = event.toObject();
            soon["after"] = 100;
            events.append(soon);
        }
    ASSERT_EQ(events.size(), 1) << "the world script holds the modal dialog";
    world["events"] = events;
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson(), QStringLiteral("Corvin Ashgrove")));
    EXPECT_TRUE(payloadOf<GameserverMessageLoginSuccess>(client, 0).can_report_bugs());

    using quarn::testsupport::peers::TPeerMessageBytes;
    const size_t before = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(1003).u16(1000).u8(7).u16(3508).u8(1).u8(0));
    const auto opened = client.waitFor(GAMESERVER_MESSAGE_TYPE_EDITTEXT, before);
    ASSERT_TRUE(opened) << log.join('\n').toStdString();
    const GameserverMessageEditText edit = payloadOf<GameserverMessageEditText>(client, *opened);
    EXPECT_EQ(edit.object().type_id(), 3508u);
    EXPECT_EQ(edit.maximum_length(), 1000u);
    EXPECT_TRUE(edit.text().empty());
    EXPECT_TRUE(log.contains(QString("edit text %1: journal at (1003,1000,7)").arg(edit.text_id())))
        << log.join('\n').toStdString();

    const auto modal = client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, 0, 5000);
    ASSERT_TRUE(modal);
    const GameserverMessageShowModalDialog dialog = payloadOf<GameserverMessageShowModalDialog>(client, *modal);
    EXPECT_EQ(dialog.dialog_id(), 4071u);
    ASSERT_EQ(dialog.buttons_size(), 2);
    ASSERT_EQ(dialog.choices_size(), 2);
    EXPECT_EQ(dialog.buttons(1).label(), "Not now");
    EXPECT_EQ(dialog.buttons(1).value(), 9u);
    EXPECT_EQ(dialog.choices(1).value(), 3u);
    EXPECT_EQ(dialog.escape_button_id(), 9u);
    EXPECT_EQ(dialog.enter_button_id(), 2u);

    // What the client writes, the line the world logs for it and, for a report, the text of the report mode that
    // answers it.
    struct TAnswerCase {
        QByteArray message;
        QString logged;
        QString confirmation;
    };
    const QString bugReportAnswer = QStringLiteral("Thank you: your bug report has reached the lamplighters' council.");
    const std::vector<TAnswerCase> answers {
        { TPeerMessageBytes(0x89).u32(edit.text_id()).string("Lamps lit at dusk."),
            QString("text %1 written: Lamps lit at dusk.").arg(edit.text_id()), {} },
        { TPeerMessageBytes(0xF9).u32(4071).u8(2).u8(3), "modal dialog 4071 answered: button 2, choice 3", {} },
        { TPeerMessageBytes(0xE6).u8(0).string("a hole in the wall").u16(999).u16(997).u8(7),
            "bug report 0 at (999,997,7): a hole in the wall", bugReportAnswer },
        { TPeerMessageBytes(0xE6).u8(1).string("spelt wrong").string("Orla Fenwick").string("lamp oyl"),
            "bug report 1 in Orla Fenwick's \"lamp oyl\": spelt wrong", bugReportAnswer },
        { TPeerMessageBytes(0xE6).u8(3).string("the sky flickers"), "bug report 3: the sky flickers", bugReportAnswer },
        { TPeerMessageBytes(0xF2).u8(1).u8(4).string("Wendeline Marsh").string("rude").string("").u32(77),
            "rule violation report 1 for reason 4 on Wendeline Marsh (77): rude",
            "Your report on Wendeline Marsh has reached the lamplighters' council." },
        { TPeerMessageBytes(0xF2).u8(2).u8(7).string("Hobb Thistlewood").string("walks all night"),
            "rule violation report 2 for reason 7 on Hobb Thistlewood: walks all night",
            "Your report on Hobb Thistlewood has reached the lamplighters' council." },
    };
    const auto reportAnswers = [&](const QString& text) {
        return std::count_if(client.messages.begin(), client.messages.end(), [&](const auto& message) {
            if (message->message_type() != GAMESERVER_MESSAGE_TYPE_MESSAGE)
                return false;
            const auto& payload = message->GetExtension(GameserverMessageMessage::payload);
            return payload.mode() == CHATMESSAGE_MODE_REPORT && QString::fromStdString(payload.text()) == text;
        });
    };
    for (const TAnswerCase& answer : answers) {
        const auto answeredBefore = answer.confirmation.isEmpty() ? 0 : reportAnswers(answer.confirmation);
        client.send(answer.message);
        EXPECT_TRUE(waitUntil([&] { return log.contains(answer.logged); }, 5000)) << answer.logged.toStdString() << "\n"
                                                                                  << log.join('\n').toStdString();
        if (!answer.confirmation.isEmpty())
            EXPECT_TRUE(waitUntil([&] { return reportAnswers(answer.confirmation) == answeredBefore + 1; }, 5000))
                << "the world answers the report: " << answer.confirmation.toStdString();
    }
    EXPECT_TRUE(log.filter("cut short").isEmpty() && log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The built-in world's bosstiary: the static data after entering, the bosstiary and the boss slots on request, a slot
// edit answered with the slots, the scripted tracking list and highlight, and the boss podium, whose configuration
// the world logs.
TEST_F(TestWorldDefaultSession, KeepsTheBosstiaryItsSlotsAndTheBossPodium)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    QJsonArray events;
    for (const QJsonValue value : world.value("events").toArray())
        if (value.toObject().value("do").toString().startsWith("boss")) {
            QJsonObject soon = value.toObject();
            soon["after"] = 100 + 50 * events.size();
            events.append(soon);
        }
    ASSERT_EQ(events.size(), 2) << "the world script tracks bosses and lights the bosstiary button";
    world["events"] = events;
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));

    const auto staticData = client.waitFor(GAMESERVER_MESSAGE_TYPE_BOSSTIARYSTATICDATA);
    ASSERT_TRUE(staticData);
    const auto& tables = payloadOf<GameserverMessageBosstiaryStaticData>(client, *staticData);
    EXPECT_EQ(tables.archfoe_unlock_kills().kills_for_mastery(), 10u);
    EXPECT_EQ(tables.nemesis_points_granted().points_for_prowess(), 40u);

    using quarn::testsupport::peers::TPeerMessageBytes;
    size_t before = client.messages.size();
    client.send(TPeerMessageBytes(0xAE));
    const auto bosses = client.waitFor(GAMESERVER_MESSAGE_TYPE_BOSSTIARY, before);
    ASSERT_TRUE(bosses);
    const auto& bosstiary = payloadOf<GameserverMessageBosstiary>(client, *bosses);
    ASSERT_EQ(bosstiary.bosses_size(), 12);
    EXPECT_EQ(bosstiary.bosses(2).boss().race_id(), 1103u);
    EXPECT_EQ(bosstiary.bosses(2).unlock_grade(), BOSS_UNLOCK_GRADE_MASTERY);
    EXPECT_EQ(bosstiary.bosses(0).unlock_grade(), BOSS_UNLOCK_GRADE_EXPERTISE);
    EXPECT_EQ(bosstiary.bosses(10).unlock_grade(), BOSS_UNLOCK_GRADE_PROWESS) << "a nemesis's first kill grades it";

    before = client.messages.size();
    client.send(TPeerMessageBytes(0xAF));
    const auto slotsPage = client.waitFor(GAMESERVER_MESSAGE_TYPE_BOSSSLOTS, before);
    ASSERT_TRUE(slotsPage);
    const auto& slotsData = payloadOf<GameserverMessageBossSlots>(client, *slotsPage);
    EXPECT_EQ(slotsData.current_boss_points(), 1460u);
    EXPECT_EQ(slotsData.first_slot().boss().race_id(), 1101u);
    EXPECT_EQ(slotsData.first_slot().reset_price(), 2500000u);
    EXPECT_TRUE(slotsData.second_slot().unlocked());
    EXPECT_EQ(slotsData.second_slot().boss().race_id(), 0u);
    EXPECT_TRUE(slotsData.boosted_slot().boosted());
    EXPECT_EQ(slotsData.selectable_bosses_size(), 8) << "the bosses with kills that no slot holds";

    before = client.messages.size();
    client.send(TPeerMessageBytes(0xB0).u8(2).u32(1109));
    const auto edited = client.waitFor(GAMESERVER_MESSAGE_TYPE_BOSSSLOTS, before);
    ASSERT_TRUE(edited);
    EXPECT_EQ(payloadOf<GameserverMessageBossSlots>(client, *edited).second_slot().boss().race_id(), 1109u);
    EXPECT_TRUE(log.contains("edit boss slot 2: 1109")) << log.join('\n').toStdString();

    const auto tracking = client.waitFor(GAMESERVER_MESSAGE_TYPE_BOSSTRACKING, 0, 5000);
    ASSERT_TRUE(tracking);
    const auto& tracked = payloadOf<GameserverMessageBossTracking>(client, *tracking);
    ASSERT_EQ(tracked.tracked_bosses_size(), 3);
    EXPECT_EQ(tracked.tracked_bosses(1).cooldown_end(), 200000u);
    const auto highlight = client.waitFor(GAMESERVER_MESSAGE_TYPE_BOSSTIARYHIGHLIGHT, 0, 5000);
    ASSERT_TRUE(highlight);
    EXPECT_EQ(payloadOf<GameserverMessageBosstiaryHighlight>(client, *highlight).highlight(), 1102u);

    // The podium stands on the map showing itself and nothing on it, as its dialog tells.
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    const ShowOffSocketObject atEntry
        = socketAt(payloadOf<GameserverMessageFullMap>(client, *fullMap).map_area(), 996, 1002, 7);
    EXPECT_TRUE(atEntry.show_floor()) << "a podium drawn as nothing";
    EXPECT_FALSE(atEntry.outfit().has_outfit_id()) << "nobody on it";

    // Using the podium opens its dialog; the chosen configuration is logged and shows at the next use.
    before = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(996).u16(1002).u8(7).u16(105).u8(1).u8(0));
    const auto podium = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONFIGUREBOSSPODIUM, before);
    ASSERT_TRUE(podium) << log.join('\n').toStdString();
    const auto& offered = payloadOf<GameserverMessageConfigureBossPodium>(client, *podium);
    ASSERT_EQ(offered.boss_skins_size(), 4);
    EXPECT_EQ(offered.boss_skins(2).name(), "Mire Hag");
    EXPECT_EQ(offered.boss_skins(0).outfit().addons(), 3u);
    EXPECT_EQ(offered.podium_configuration().target().type_id(), 105u);
    EXPECT_TRUE(offered.podium_configuration().show_socket());
    EXPECT_FALSE(offered.podium_configuration().show_outfit());

    const size_t configuredFrom = client.messages.size();
    client.send(
        TPeerMessageBytes(0x9F).u32(1102).u16(996).u16(1002).u8(7).u16(105).u8(1).u8(3).boolean(false).boolean(true));
    ASSERT_TRUE(waitUntil([&] { return log.filter("boss configuration").size() == 1; }, 5000));
    // The map's podium changes with it: the boss on it, facing west, without the podium's own picture.
    const auto removed = client.waitFor(GAMESERVER_MESSAGE_TYPE_DELETEONMAP, configuredFrom);
    const auto placed = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, configuredFrom);
    ASSERT_TRUE(removed && placed) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageDeleteOnMap>(client, *removed).object_position().stack_position(), 1u);
    const auto& recreated = payloadOf<GameserverMessageCreateOnMap>(client, *placed);
    EXPECT_EQ(recreated.position().x(), 996u);
    EXPECT_EQ(recreated.position().y(), 1002u);
    EXPECT_EQ(recreated.stack_position(), 1u);
    EXPECT_EQ(recreated.object().type_id(), 105u);
    const ShowOffSocketObject& onMap = recreated.object().GetExtension(show_off_socket_object);
    EXPECT_EQ(onMap.outfit().outfit_id(), 128u);
    EXPECT_EQ(onMap.direction(), 3);
    EXPECT_FALSE(onMap.show_floor());
    EXPECT_EQ(log.filter("boss configuration").first(),
        "boss configuration: race 1102 at (996,1002,7) (type 105, stack 1), direction 3, socket 0, boss 1");
    before = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(996).u16(1002).u8(7).u16(105).u8(1).u8(0));
    const auto again = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONFIGUREBOSSPODIUM, before);
    ASSERT_TRUE(again);
    const auto& shown = payloadOf<GameserverMessageConfigureBossPodium>(client, *again);
    EXPECT_EQ(shown.boss_race_id(), 1102u);
    EXPECT_EQ(shown.outfit().outfit_id(), 128u);
    EXPECT_TRUE(shown.podium_configuration().show_outfit());

    // The podium's "Configure Display" opens the same dialog as using it.
    before = client.messages.size();
    client.send(TPeerMessageBytes(0x86).u16(996).u16(1002).u8(7).u16(105).u8(1));
    const auto configured = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONFIGUREBOSSPODIUM, before);
    ASSERT_TRUE(configured) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageConfigureBossPodium>(client, *configured).boss_race_id(), 1102u);
    EXPECT_TRUE(log.contains("configure boss podium at (996,1002,7)")) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// An NPC with a welcome says it aloud once a session, when the player first comes within its hearing (three
// fields): not before, and not again when he goes and comes back.
TEST(TestWorldDescription, AnNpcWelcomesThePlayerOnceWhenHeComesWithinItsHearing)
{
    QJsonObject world = QJsonDocument::fromJson(WalkingWorldJson).object();
    QJsonArray creatures = world.value("creatures").toArray();
    QJsonObject baker = creatures[2].toObject();
    ASSERT_EQ(baker.value("name").toString(), "Wenna Loamfield");
    baker["welcome"] = "Bread for the road, stranger?";
    creatures[2] = baker;
    world["creatures"] = creatures;
    world.remove("events");
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    const auto welcomes = [&] {
        std::vector<size_t> found;
        for (size_t i = 0; i < client.messages.size(); ++i)
            if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_TALK
                && payloadOf<GameserverMessageTalk>(client, i).text() == "Bread for the road, stranger?")
                found.push_back(i);
        return found;
    };
    // Four fields east of the player she does not hear him; one step east brings him within three.
    EXPECT_TRUE(welcomes().empty());
    const QByteArray east(1, '\x66');
    const QByteArray west(1, '\x68');
    client.send(east);
    ASSERT_TRUE(waitUntil([&] { return welcomes().size() == 1; })) << log.join('\n').toStdString();
    const auto& welcome = payloadOf<GameserverMessageTalk>(client, welcomes().front());
    EXPECT_EQ(welcome.speaker_name(), "Wenna Loamfield");
    EXPECT_EQ(welcome.mode(), CHATMESSAGE_MODE_SAY);
    EXPECT_EQ(welcome.position().x(), 204u);
    EXPECT_EQ(welcome.position().y(), 203u);
    client.send(west);
    client.send(east);
    ASSERT_TRUE(waitUntil([&] { return log.count("move (200,200,7) -> (201,200,7)") == 2; }))
        << log.join('\n').toStdString();
    EXPECT_EQ(welcomes().size(), 1u);
    EXPECT_EQ(log.count("welcome from Wenna Loamfield"), 1);
}

// Experience that raises the character's level raises it in his talk as well: the chat names one level for him.
TEST(TestWorldDescription, ThePlayersTalkCarriesTheLevelExperienceHasRaisedItTo)
{
    QJsonObject world = QJsonDocument::fromJson(WalkingWorldJson).object();
    world["events"] = QJsonArray { QJsonObject { { "do", "experience" }, { "after", 10 }, { "value", 100000 } } };
    const TTestWorldDescription description = TTestWorldDescription::fromJson(QJsonDocument(world).toJson());
    auto figures = TTestWorldCharacterInfo::figures(description.accounts.front().characters.front());
    TTestWorldCharacterInfo::gainExperience(figures, 100000);
    ASSERT_GT(figures.level, 3u);
    TTestWorldServer server(description);
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(waitUntil([&] { return log.contains("experience 100000"); })) << log.join('\n').toStdString();
    const size_t before = client.messages.size();
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x96).u8(1).string("evening"));
    const auto echo = client.waitFor(GAMESERVER_MESSAGE_TYPE_TALK, before);
    ASSERT_TRUE(echo);
    EXPECT_EQ(payloadOf<GameserverMessageTalk>(client, *echo).speaker_level(), figures.level);
}

// A scripted dialog without a repeat comes once in the world's life: a player who logs out and enters again does not
// get it a second time, while the world's repeating script starts anew.
TEST(TestWorldDescription, AScriptedDialogComesOnceAndNotAgainAtTheNextEntry)
{
    QJsonObject world = QJsonDocument::fromJson(WalkingWorldJson).object();
    world["events"] = QJsonArray { QJsonObject { { "do", "modal" }, { "after", 10 }, { "id", 17 },
                                       { "title", "The bell" }, { "text", "Ring it?" },
                                       { "buttons", QJsonArray { QJsonObject { { "label", "Yes" }, { "id", 1 } } } } },
        QJsonObject { { "do", "effect" }, { "after", 10 }, { "every", 20 }, { "at", QJsonArray { 201, 201, 7 } },
            { "type", 2 } } };
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    const auto effectsAfter = [](const TTestWorldClient& client, size_t from) {
        size_t count = 0;
        for (size_t i = from; i < client.messages.size(); ++i)
            count += client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS ? 1 : 0;
        return count;
    };
    for (const int session : { 1, 2 }) {
        SCOPED_TRACE(session);
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
        client.send(QByteArray(1, '\x0F'));
        const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
        ASSERT_TRUE(entered);
        // Ten effects 20 ms apart: the dialog, due 10 ms after the entry, has had its time.
        ASSERT_TRUE(waitUntil([&] { return effectsAfter(client, *entered) >= 10; })) << log.join('\n').toStdString();
        EXPECT_EQ(log.count("modal dialog 17"), 1);
        EXPECT_EQ(client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, *entered, 0).has_value(), session == 1);
        client.send(QByteArray(1, '\x14'));
        ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }, 5000));
    }
}

// A scripted creature comes onto the map once, its direction, skull and party bytes sent as they stand even where the
// protocol declares no such value, and the event's text follows it in the same packet; at the next entry the full map
// holds it with the same bytes.
TEST(TestWorldDescription, AnAppearingCreatureComesOnceWithItsBytesAsTheyStandAndItsTextRightAfterIt)
{
    QJsonObject world = QJsonDocument::fromJson(WalkingWorldJson).object();
    world["events"] = QJsonArray {
        QJsonObject { { "do", "appear" }, { "after", 10 },
            { "creature",
                QJsonObject { { "name", "Hale Brackenridge" }, { "kind", "player" }, { "outfit", 21 },
                    { "start", QJsonArray { 202, 198, 7 } }, { "direction", 9 }, { "skull", 200 }, { "party", 99 } } },
            { "mode", 19 }, { "text", "Hale Brackenridge steps out of the mist." } },
        QJsonObject {
            { "do", "effect" }, { "after", 10 }, { "every", 20 }, { "at", QJsonArray { 201, 201, 7 } }, { "type", 2 } }
    };
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    const auto expectBytesAsSent = [](const CreatureData& creature) {
        EXPECT_EQ(creature.name(), "Hale Brackenridge");
        EXPECT_EQ(int(creature.direction()), 9);
        EXPECT_EQ(int(creature.player_killer_flag()), 200);
        EXPECT_EQ(int(creature.party_flag()), 99);
    };

    TTestWorldClient first;
    ASSERT_TRUE(first.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    first.send(QByteArray(1, '\x0F'));
    const auto entered = first.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(entered);
    const auto created = first.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, *entered);
    ASSERT_TRUE(created);
    const auto& creation = payloadOf<GameserverMessageCreateOnMap>(first, *created);
    EXPECT_EQ(creation.position().x(), 202u);
    EXPECT_EQ(creation.position().y(), 198u);
    expectBytesAsSent(creation.object().GetExtension(creature_data));
    ASSERT_GT(first.messages.size(), *created + 1);
    ASSERT_EQ(first.messages[*created + 1]->message_type(), GAMESERVER_MESSAGE_TYPE_MESSAGE);
    const auto& text = payloadOf<GameserverMessageMessage>(first, *created + 1);
    EXPECT_EQ(text.mode(), CHATMESSAGE_MODE_GAME);
    EXPECT_EQ(text.text(), "Hale Brackenridge steps out of the mist.");
    EXPECT_TRUE(first.readErrors.isEmpty()) << first.readErrors.join("; ").toStdString();
    first.send(QByteArray(1, '\x14'));
    ASSERT_TRUE(waitUntil([&] { return !first.isConnected(); }, 5000));

    TTestWorldClient second;
    ASSERT_TRUE(second.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    second.send(QByteArray(1, '\x0F'));
    const auto fullMap = second.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    const CreatureData* standing = nullptr;
    for (const MapField& field :
        payloadOf<GameserverMessageFullMap>(second, *fullMap).map_area().field_data().fields().fields())
        for (const AppearanceInstance& object : field.objects())
            if (object.HasExtension(creature_data) && object.GetExtension(creature_data).name() == "Hale Brackenridge")
                standing = &object.GetExtension(creature_data);
    ASSERT_NE(standing, nullptr) << "the creature stands where it appeared";
    expectBytesAsSent(*standing);
    // Ten effects 20 ms apart: the event, due 10 ms after the entry, has had its time.
    const auto effects = [&] {
        return std::count_if(second.messages.begin() + static_cast<std::ptrdiff_t>(*fullMap), second.messages.end(),
            [](const auto& message) { return message->message_type() == GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS; });
    };
    ASSERT_TRUE(waitUntil([&] { return effects() >= 10; })) << log.join('\n').toStdString();
    const bool createdAgain = std::any_of(second.messages.begin(), second.messages.end(), [](const auto& message) {
        return message->message_type() == GAMESERVER_MESSAGE_TYPE_CREATEONMAP
            && message->GetExtension(GameserverMessageCreateOnMap::payload).object().GetExtension(creature_data).name()
            == "Hale Brackenridge";
    });
    EXPECT_FALSE(createdAgain);
    EXPECT_EQ(log.count("Hale Brackenridge appears at (202,198,7)"), 1) << log.join('\n').toStdString();
}

// A player's vocation byte goes out as it stands, and a teleport sends the window anew around the player's new field,
// the creature the client saw before in it as a known one with the same byte.
TEST(TestWorldDescription, ATeleportSendsTheFullMapWithTheCreaturesSeenAsKnownOnes)
{
    QJsonObject world = QJsonDocument::fromJson(WalkingWorldJson).object();
    world["events"] = QJsonArray {
        QJsonObject { { "do", "appear" }, { "after", 10 },
            { "creature",
                QJsonObject { { "name", "Hale Brackenridge" }, { "kind", "player" }, { "outfit", 21 },
                    { "start", QJsonArray { 202, 198, 7 } }, { "vocation", 7 } } } },
        QJsonObject { { "do", "teleport" }, { "after", 100 }, { "to", QJsonArray { 203, 199, 7 } } },
        QJsonObject { { "do", "teleport" }, { "after", 150 }, { "to", QJsonArray { 200, 198, 7 } } },
    };
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(entered);
    const auto created = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, *entered);
    ASSERT_TRUE(created);
    const CreatureData& appeared
        = payloadOf<GameserverMessageCreateOnMap>(client, *created).object().GetExtension(creature_data);
    EXPECT_EQ(appeared.name(), "Hale Brackenridge");
    EXPECT_EQ(int(appeared.vocation()), 7);

    const auto teleported = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP, *created);
    ASSERT_TRUE(teleported) << log.join('\n').toStdString();
    const auto& map = payloadOf<GameserverMessageFullMap>(client, *teleported);
    EXPECT_EQ(map.position().x(), 203u);
    EXPECT_EQ(map.position().y(), 199u);
    const CreatureData* known = nullptr;
    for (const MapField& field : map.map_area().field_data().fields().fields())
        for (const AppearanceInstance& object : field.objects())
            if (object.HasExtension(creature_data)
                && object.GetExtension(creature_data).creature_id() == appeared.creature_id())
                known = &object.GetExtension(creature_data);
    ASSERT_NE(known, nullptr) << "he stands in the new window";
    EXPECT_EQ(known->replaced_creature_id(), appeared.creature_id()) << "as a known creature";
    EXPECT_FALSE(known->has_name());
    EXPECT_EQ(int(known->vocation()), 7);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    EXPECT_TRUE(log.contains("teleport to (203,199,7)")) << log.join('\n').toStdString();
    // Nobody stands on the blocked field: the second teleport is refused, and no map follows it.
    ASSERT_TRUE(waitUntil([&] { return log.contains("teleport to (200,198,7) refused: no one can stand there"); }))
        << log.join('\n').toStdString();
    EXPECT_FALSE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP, *teleported + 1, 200));
}

TEST(TestWorldDescription, ACreatureMarkedSoStepsByItsId)
{
    const TTestWorldDescription description
        = TTestWorldDescription::fromJson(QByteArray(WalkingWorldJson)
                                              .replace(R"("start": [196, 204, 7], "roam": 2 })",
                                                  R"("start": [196, 204, 7], "roam": 2, "movesById": true })"));
    TTestWorldServer server(description);
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    // The rat, the world's first creature, roams inside the player's view.
    const auto move = client.waitFor(GAMESERVER_MESSAGE_TYPE_MOVECREATURE, *fullMap);
    ASSERT_TRUE(move);
    const auto& step = payloadOf<GameserverMessageMoveCreature>(client, *move);
    EXPECT_EQ(step.creature_id(), 0x40000001u);
    EXPECT_FALSE(step.has_from_position());
    EXPECT_EQ(std::abs(int(step.to_position().x()) - 196) + std::abs(int(step.to_position().y()) - 204), 1);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// A creature that walks east crosses the player's view field by field, leaves it at its east edge, starts again at the
// far west end of its row (out of view: nothing is sent) and comes into view at the west edge.
TEST(TestWorldDescription, AWalkingCreatureCrossesTheViewAndStartsAgainAtTheFarEndOfItsRow)
{
    const TTestWorldDescription description = TTestWorldDescription::fromJson(
        QByteArray(WalkingWorldJson)
            .replace(R"("start": [196, 204, 7], "roam": 2 })", R"("start": [207, 196, 7], "walks": "east" })"));
    TTestWorldServer server(description);
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    // What the client learns of the walker's row (no other creature comes there), in order.
    const auto rowSteps = [&] {
        QStringList steps;
        for (size_t i = *fullMap; i < client.messages.size(); ++i) {
            switch (client.messages[i]->message_type()) {
            case GAMESERVER_MESSAGE_TYPE_MOVECREATURE:
                if (const auto& move = payloadOf<GameserverMessageMoveCreature>(client, i);
                    move.to_position().y() == 196)
                    steps << QString("move %1").arg(move.to_position().x());
                break;
            case GAMESERVER_MESSAGE_TYPE_DELETEONMAP:
                if (const auto& at = payloadOf<GameserverMessageDeleteOnMap>(client, i).object_position().coordinate();
                    at.y() == 196)
                    steps << QString("delete %1").arg(at.x());
                break;
            case GAMESERVER_MESSAGE_TYPE_CREATEONMAP:
                if (const auto& creation = payloadOf<GameserverMessageCreateOnMap>(client, i);
                    creation.position().y() == 196)
                    steps << QString("create %1 0x%2")
                                 .arg(creation.position().x())
                                 .arg(creation.object().GetExtension(creature_data).creature_id(), 0, 16);
                break;
            default:
                break;
            }
        }
        return steps;
    };
    // The ground ends at x 210 and begins at x 190; the view spans x 192 to 209.
    ASSERT_TRUE(waitUntil([&] { return rowSteps().size() >= 5; })) << rowSteps().join(", ").toStdString();
    EXPECT_EQ(rowSteps().mid(0, 5),
        QStringList({ "move 208", "move 209", "delete 209", "create 192 0x40000001", "move 193" }));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// A channel event's lines reach the player only in a channel the player has joined.
TEST(TestWorldDescription, AChannelEventTalksInTheChannelOnceThePlayerHasJoinedIt)
{
    QByteArray json(WalkingWorldJson);
    json.replace(R"("events": [)", R"("channels": [ { "id": 5, "name": "Trade" } ],
  "events": [ { "do": "channel", "after": 10, "every": 20, "channel": 5, "speaker": "Odila Furrow",
    "text": "Selling bread, two coins a loaf" },)");
    TTestWorldServer server(TTestWorldDescription::fromJson(json));
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    // The effect comes every 50 ms from 20 ms on: by its second one the channel's line has come round twice.
    const auto firstEffect = client.waitFor(GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS, *fullMap);
    ASSERT_TRUE(firstEffect);
    const auto secondEffect = client.waitFor(GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS, *firstEffect + 1);
    ASSERT_TRUE(secondEffect);
    const auto channelTalk = [&](size_t from) -> std::optional<size_t> {
        for (size_t i = from; i < client.messages.size(); ++i)
            if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_TALK
                && payloadOf<GameserverMessageTalk>(client, i).has_channel_id())
                return i;
        return std::nullopt;
    };
    EXPECT_FALSE(channelTalk(*fullMap)) << "nothing in a channel the player has not joined";

    const size_t joined = client.messages.size();
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x98).u16(5));
    std::optional<size_t> line;
    ASSERT_TRUE(waitUntil([&] { return (line = channelTalk(joined)).has_value(); }));
    const auto& talk = payloadOf<GameserverMessageTalk>(client, *line);
    EXPECT_EQ(talk.channel_id(), 5u);
    EXPECT_EQ(talk.speaker_name(), "Odila Furrow");
    EXPECT_EQ(talk.mode(), CHATMESSAGE_MODE_CHANNEL);
    EXPECT_EQ(talk.text(), "Selling bread, two coins a loaf");
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The built-in world moved onto the synthetic map pictures, as scripts/world plays it: every place (starts, fields,
// events' places) lies the distance further, every other list of numbers (skills, colours) stays.
TEST(TestWorldDescription, AMovedWorldMovesItsPlacesAndKeepsItsOtherNumbers)
{
    const QByteArray json = readSourceFile("tools/testworld/world.json");
    const TTestWorldDescription original = TTestWorldDescription::fromJson(json);
    const TTestWorldDescription moved = TTestWorldDescription::fromJson(
        QJsonDocument(TTestWorldDescription::movedBy(QJsonDocument::fromJson(json).object(), 31000, 30000).toObject())
            .toJson());
    const auto movedPosition = [](const TTestWorldPosition& position) {
        return TTestWorldPosition { position.x + 31000, position.y + 30000, position.z };
    };
    const auto same = [](const TTestWorldPosition& a, const TTestWorldPosition& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    };
    ASSERT_EQ(moved.accounts.size(), original.accounts.size());
    const TCharacterDescription& character = original.accounts.front().characters.at(1);
    const TCharacterDescription& movedCharacter = moved.accounts.front().characters.at(1);
    EXPECT_TRUE(same(movedCharacter.start, movedPosition(character.start))) << movedCharacter.start.x;
    EXPECT_EQ(movedCharacter.skills, character.skills);
    ASSERT_EQ(moved.creatures.size(), original.creatures.size());
    for (int index = 0; index < original.creatures.size(); ++index)
        EXPECT_TRUE(same(moved.creatures[index].start, movedPosition(original.creatures[index].start)))
            << original.creatures[index].name.toStdString();
    ASSERT_EQ(moved.fields.size(), original.fields.size());
    for (auto field = original.fields.begin(), movedField = moved.fields.begin(); field != original.fields.end();
         ++field, ++movedField)
        EXPECT_TRUE(same(movedField->first, movedPosition(field->first))) << field->first.x << "," << field->first.y;
}

TEST(TestWorldDescription, AnAccountsPremiumAndItsEndReachThePlayersBasicData)
{
    struct TCase {
        const char* account;
        bool premium;
        int64_t daysAhead;
    };
    const TCase cases[] = {
        { R"("sessionKey": "sablemoor-key",)", true, 0 },
        { R"("sessionKey": "sablemoor-key", "premium": false,)", false, 0 },
        { R"("sessionKey": "sablemoor-key", "premiumDays": 3,)", true, 3 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.account);
        const TTestWorldDescription description = TTestWorldDescription::fromJson(
            QByteArray(WalkingWorldJson).replace(R"("sessionKey": "sablemoor-key",)", c.account));
        TTestWorldServer server(description);
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
        client.send(QByteArray(1, '\x0F'));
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
    for (int i = 0; i < 3; ++i) {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        ports.append(probe.serverPort());
    }
    QByteArray json = WalkingWorldJson;
    json.replace("\"world\": \"Sablemoor\",",
        QString("\"world\": \"Sablemoor\", \"ports\": { \"login\": %1, \"protected\": %2, \"unprotected\": %3 },")
            .arg(ports[0])
            .arg(ports[1])
            .arg(ports[2])
            .toUtf8());
    const TTestWorldDescription description = TTestWorldDescription::fromJson(json);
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
    ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }, 20000))
        << program.readAllStandardError().toStdString();
    const QString first = QString::fromUtf8(program.readLine()).trimmed();
    ASSERT_TRUE(first.startsWith("loginWebService=http://127.0.0.1:")) << first.toStdString();
    ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }, 5000));
    program.readLine();
    ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }, 5000));
    const QString third = QString::fromUtf8(program.readLine()).trimmed();
    EXPECT_TRUE(third.startsWith("clientWebService=http://127.0.0.1:")) << third.toStdString();
    const QJsonObject answer = postLogin(QUrl(first.section('=', 1)),
        { { "type", "login" }, { "email", "quarn@example.org" }, { "password", "wrong" } });
    EXPECT_EQ(answer.value("errorCode").toInt(), 3);
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(5000));

    QProcess broken;
    broken.start(QStringLiteral(QUARN_BINARY_DIR "/bin/testworld"), { sourcePath("tools/testworld/missing.json") });
    ASSERT_TRUE(broken.waitForFinished(20000));
    EXPECT_EQ(broken.exitCode(), 1);
    EXPECT_TRUE(broken.readAllStandardError().contains("cannot read"));
}

// The house-data request brings the player's house summary, the houses asked for and every part of the cyclopedia
// map data; fed to the cyclopedia's handler they fill the houses and map storages. A house action gets its result.
TEST_F(TestWorldDefaultSession, AnswersTheHouseRequestsAndItsMessagesFillTheCyclopediaStorages)
{
    using namespace quarn::cyclopedia;
    ASSERT_NO_FATAL_FAILURE(logIn());

    const auto savedHouses = staticHouseTable();
    installStaticContent(quarn::assets::TAssetHandler::parseStaticContentInformation(
        QByteArray::fromStdString(quarn::syntheticassets::TSyntheticAssetSet::staticData().SerializeAsString())));
    auto clock = std::make_shared<quarn::testsupport::TFakeClockService>(1'700'000'000'000'000'000);
    auto houses = std::make_shared<THousesStorage>(clock);
    staticHouseTable() = savedHouses;
    auto map = std::make_shared<TCyclopediaMapStorage>();
    TCyclopediaProtocolMessageHandler handler(nullptr, clock, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, map, nullptr, houses, nullptr);
    // Hands every house and map message from `from` on to the handler; returns the index after the last.
    const auto feed = [&](size_t from) {
        for (; from < client.messages.size(); ++from) {
            switch (client.messages[from]->message_type()) {
            case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIASTATICHOUSEDATA:
                handler.handleCyclopediaStaticHouseDataMessage(
                    payloadOf<GameserverMessageCyclopediaStaticHouseData>(client, from));
                break;
            case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACURRENTHOUSEDATA:
                handler.handleCyclopediaCurrentHouseDataMessage(
                    payloadOf<GameserverMessageCyclopediaCurrentHouseData>(client, from));
                break;
            case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT:
                handler.handleCyclopediaHouseActionResulMessage(
                    payloadOf<GameserverMessageCyclopediaHouseActionResult>(client, from));
                break;
            case GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA:
                handler.handleCyclopediaMapMessage(payloadOf<GameserverMessageCyclopediaMapData>(client, from));
                break;
            default:
                break;
            }
        }
        return from;
    };
    const auto countFrom = [this](EGameserverMessageType type, size_t from) {
        return std::count_if(client.messages.begin() + static_cast<std::ptrdiff_t>(from), client.messages.end(),
            [type](const auto& message) { return message->message_type() == type; });
    };
    const auto mapParts = [&](size_t from) { return countFrom(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA, from); };

    // The player's own houses: the empty town.
    size_t from = client.messages.size();
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0xAD).u8(0).string(""));
    ASSERT_TRUE(waitUntil([&] { return mapParts(from) == 10; }, 5000)) << log.join('\n').toStdString();
    from = feed(from);
    const THouseInformation& own = houses->getHouse(10001);
    EXPECT_EQ(own.state, static_cast<int>(quarn::cyclopedia::EHouseState::HouseStateTransferPending));
    EXPECT_EQ(own.getRentalInfo().renterName, "Tamsin Oakhollow");
    EXPECT_TRUE(own.getRentalInfo().isOwnHouse);
    EXPECT_EQ(own.getTransferInfo().transferPrice, 50000);
    // As a server dates its houses: at the daily server save, 10:00 server time.
    for (const uint32_t date : { own.getRentalInfo().paidUntil, own.getTransferInfo().transferDate })
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(date, Qt::UTC).toTimeZone(QTimeZone("Europe/Berlin")).time(),
            QTime(10, 0))
            << date;
    EXPECT_EQ(own.markerState, HouseMarkerOwned);
    EXPECT_EQ(houses->getHouse(10002).state, static_cast<int>(quarn::cyclopedia::EHouseState::HouseStateUnknown)) << "not asked for";
    EXPECT_EQ(houses->getHouse(10002).markerState, HouseMarkerAuctioned);
    EXPECT_EQ(houses->getCharacterHousesInfo().houseCount, 1);
    EXPECT_EQ(houses->getHousesLimits().maxTotal, 3);
    // Each town of the static houses once, as a player reads it.
    EXPECT_EQ(houses->getTowns(), (QStringList { "Brinefold", "Harrowmere" }));

    // A town asked for: every one of its houses gets its state, none stays "updating".
    for (const QString& town : { QStringLiteral("Harrowmere"), QStringLiteral("Brinefold") }) {
        from = client.messages.size();
        client.send(quarn::testsupport::peers::TPeerMessageBytes(0xAD).u8(0).string(town));
        ASSERT_TRUE(waitUntil([&] { return mapParts(from) == 10; }, 5000)) << log.join('\n').toStdString();
        from = feed(from);
        for (const THouseInformation& house : houses->getHouses()) {
            if (house.staticData.town == town) {
                EXPECT_NE(house.state, static_cast<int>(quarn::cyclopedia::EHouseState::HouseStateUnknown))
                    << town.toStdString() << " " << house.staticData.houseId;
            }
        }
    }

    EXPECT_TRUE(map->isAreaFullyExplored(2));
    EXPECT_FLOAT_EQ(map->getAreaExploredFraction(1), 0.6f);
    EXPECT_TRUE(map->isSubAreaFullyExplored(10));
    EXPECT_TRUE(map->isSubAreaUnlockable(11));
    EXPECT_EQ(map->getActiveRaids().size(), 1u);
    EXPECT_EQ(map->getAreaImminentRaids().at(1), 2);
    EXPECT_EQ(map->getSubAreaImminentRaids().at(11), 1);
    EXPECT_EQ(map->getViewpoints().size(), 2u);
    EXPECT_EQ(map->getViewpointTotalCount(), 3);
    EXPECT_EQ(map->getPassages().size(), 1u);
    EXPECT_EQ(map->getSubAreaMonsters(10).size(), 2u);
    EXPECT_EQ(map->getKnownMonsterRaces(), (std::map<uint16_t, bool> { { 1, true }, { 2, false }, { 3, true } }));
    EXPECT_EQ(map->getDonationThreshold(), 100000u);
    EXPECT_EQ(map->getAreaDonations().at(1).donatedAmount, 25000u);
    EXPECT_EQ(map->getPlayerArea(), 1);

    // A town: both of its houses.
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0xAD).u8(0).string("Harrowmere"));
    ASSERT_TRUE(waitUntil([&] { return mapParts(from) == 10; }, 5000)) << log.join('\n').toStdString();
    from = feed(from);
    const THouseInformation& auctioned = houses->getHouse(10002);
    EXPECT_EQ(auctioned.state, static_cast<int>(quarn::cyclopedia::EHouseState::HouseStateAuctioned));
    EXPECT_EQ(auctioned.getAuctionInfo().highestBidderName, "Corvin Ashdown");
    EXPECT_EQ(auctioned.getAuctionInfo().highestBid, 30000);

    // A bid, then a cancelled transfer: each answered with its result.
    QSignalSpy results(&handler, &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog);
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0xAD).u8(1).u32(10002).u64(31000));
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0xAD).u8(5).u32(10001));
    ASSERT_TRUE(
        waitUntil([&] { return countFrom(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT, from) == 2; }, 5000))
        << log.join('\n').toStdString();
    feed(from);
    EXPECT_EQ(log.filter("house action"),
        (QStringList { "house action 1 for house 10002", "house action 5 for house 10001" }));
    ASSERT_EQ(results.count(), 2);
    EXPECT_EQ(results.at(0).at(0).toUInt(), 10002u);
    EXPECT_EQ(results.at(1).at(1).value<quarn::cyclopedia::EHouseAction>(), quarn::cyclopedia::EHouseAction::CANCEL_TRANSFER);
    EXPECT_TRUE(log.filter("cut short").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, AnswersTheQuestLogItsLinesAndTheTrackingFromItsWorldFile)
{
    const QJsonObject quests
        = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object().value("quests").toObject();
    const QJsonArray lines = quests.value("lines").toArray();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    using quarn::testsupport::peers::TPeerMessageBytes;

    const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS);
    ASSERT_TRUE(entered) << log.join('\n').toStdString();
    const auto& tracked = payloadOf<GameserverMessageTrackQuestflags>(client, *entered);
    EXPECT_TRUE(tracked.full_list());
    ASSERT_EQ(tracked.tracked_questflags_size(), quests.value("tracked").toArray().size());
    EXPECT_EQ(tracked.tracked_questflags(0).questflag_id(), uint32_t(quests.value("tracked")[0].toInt()));
    EXPECT_EQ(tracked.tracked_questflags(0).quest_line_name(), lines[0]["name"].toString().toStdString());
    EXPECT_EQ(tracked.tracking_allowance(), uint32_t(quests.value("trackingLimit").toInt() - 1));

    size_t start = client.messages.size();
    client.send(QByteArray(1, '\xF0'));
    const auto log240 = client.waitFor(GAMESERVER_MESSAGE_TYPE_QUESTLOG, start);
    ASSERT_TRUE(log240);
    const auto& questLog = payloadOf<GameserverMessageQuestLog>(client, *log240);
    ASSERT_EQ(questLog.quest_lines_size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(questLog.quest_lines(i).name(), lines[i]["name"].toString().toStdString());
        EXPECT_EQ(questLog.quest_lines(i).completed(), lines[i]["completed"].toBool(false));
    }

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF1).u16(uint32_t(lines[0]["id"].toInt())));
    const auto line = client.waitFor(GAMESERVER_MESSAGE_TYPE_QUESTLINE, start);
    ASSERT_TRUE(line);
    const auto& flags = payloadOf<GameserverMessageQuestLine>(client, *line);
    ASSERT_EQ(flags.quest_flags_size(), lines[0]["flags"].toArray().size());
    EXPECT_EQ(flags.quest_flags(1).description(), lines[0]["flags"][1]["description"].toString().toStdString());

    // Tracking a flag of another line answers with the whole tracked list.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xD0).u8(2).u16(31).u16(81));
    const auto changed = client.waitFor(GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS, start);
    ASSERT_TRUE(changed);
    const auto& now = payloadOf<GameserverMessageTrackQuestflags>(client, *changed);
    ASSERT_EQ(now.tracked_questflags_size(), 2);
    EXPECT_EQ(now.tracked_questflags(1).quest_line_name(), lines[2]["name"].toString().toStdString());
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    EXPECT_TRUE(log.contains("track quests 31, 81")) << log.join('\n').toStdString();
}

TEST_F(TestWorldDefaultSession, ListsItsTeamAnswersJoinLeaveAndTheListedOwnTeamWithTheirData)
{
    const QJsonObject listed = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json"))
                                   .object()
                                   .value("teamFinder")["teams"][0]
                                   .toObject();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;
    auto storage = std::make_shared<quarn::teamfinder::TTeamFinderStorage>();
    quarn::teamfinder::TTeamFinderProtocolMessageHandler handler(storage);
    const auto askTeams = [&](const QByteArray& request) {
        const auto* answer = answerTo<GameserverMessageTeamFinderTeamMember>(
            client, request, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER);
        if (answer)
            handler.handleTeamFinderTeamMemberMessage(*answer);
        return answer != nullptr;
    };

    ASSERT_TRUE(askTeams(TPeerMessageBytes(0x2D).u8(0))) << log.join('\n').toStdString();
    ASSERT_EQ(storage->getTeams().size(), 1u);
    const quarn::teamfinder::TTeamData team = storage->getTeams()[0];
    EXPECT_EQ(team.teamId, uint32_t(listed.value("id").toInt()));
    EXPECT_GT(team.teamId, 65535u) << "the world's team needs all 32 bits";
    EXPECT_EQ(team.leaderName, listed.value("leader").toString());
    EXPECT_EQ(team.parameters.minLevel, uint16_t(listed.value("minLevel").toInt()));
    EXPECT_EQ(team.parameters.neededVocations, (std::set<uint8_t> { 1, 4 }));
    EXPECT_EQ(team.parameters.teamSize, uint16_t(listed.value("teamSize").toInt()));
    EXPECT_EQ(team.parameters.startTime, 1u);
    EXPECT_EQ(team.parameters.activity.index(), 4u);
    EXPECT_EQ(team.status, TEAM_FINDER_STATUS_NOTINTEAM);

    ASSERT_TRUE(askTeams(TPeerMessageBytes(0x2D).u8(1).u32(team.teamId)));
    EXPECT_EQ(storage->getTeams()[0].status, TEAM_FINDER_STATUS_REQUEST);
    ASSERT_TRUE(askTeams(TPeerMessageBytes(0x2D).u8(2).u32(team.teamId)));
    EXPECT_EQ(storage->getTeams()[0].status, TEAM_FINDER_STATUS_NOTINTEAM);
    EXPECT_TRUE(log.contains(QString("join team %1").arg(team.teamId))) << log.join('\n').toStdString();

    // The team the player lists comes back as the own team, with the start time before the activity.
    const auto askOwnTeam = [&](const QByteArray& request) { return askOwnTeamOf(client, handler, request); };
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(0)));
    EXPECT_EQ(storage->getTeamParameters().activity.index(), 0u);
    // Levels 20 to any, paladins and druids, 5 with 4 free, the party, immediately, hunting subarea 9 of area 7.
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(3).u16(20).u16(0).u8(0b10100).u16(5).u16(4).boolean(true)
                               .u32(1).u8(2).u16(7).u16(9)));
    const quarn::teamfinder::TTeamParameters own = storage->getTeamParameters();
    EXPECT_TRUE(own.activity == quarn::teamfinder::TTeamActivity(quarn::teamfinder::TTeamActivityHunt { 7, 9 }));
    EXPECT_EQ(own.minLevel, 20);
    EXPECT_EQ(own.neededVocations, (std::set<uint8_t> { 2, 4 }));
    EXPECT_EQ(own.teamSize, 5);
    EXPECT_EQ(own.freeSlots, 4);
    EXPECT_EQ(own.startTime, 1u);
    // The player leads the team as its one accepted member.
    ASSERT_EQ(storage->getMembers().size(), 1u);
    const quarn::teamfinder::TTeamMember leader = storage->getMembers()[0];
    EXPECT_EQ(leader.characterId, server->playerId());
    EXPECT_EQ(leader.name, "Tamsin Oakhollow");
    EXPECT_EQ(std::make_tuple(leader.level, leader.vocation, leader.status),
        std::make_tuple(uint16_t { 8 }, uint8_t { 1 }, int32_t { TEAM_FINDER_STATUS_ACCEPTED }));
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(1)));
    EXPECT_EQ(storage->getTeamParameters().activity.index(), 0u);
    EXPECT_TRUE(storage->getMembers().empty());
    EXPECT_TRUE(log.contains("list team: activity 2 (7, 9), size 5, free 4, party yes"))
        << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// A team the player leads from the start: the world answers the team data with the player and the described
// members, whose vocation byte goes out as described, one the protocol does not declare included; unlisting the
// team takes them along.
TEST_F(TestWorldDefaultSession, AnswersTheOwnTeamOfItsDescriptionWithItsMembers)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    QJsonObject teamFinder = world.value("teamFinder").toObject();
    teamFinder.insert("ownTeam",
        QJsonObject { { "minLevel", 5 }, { "teamSize", 4 }, { "freeSlots", 2 },
            { "activity", QJsonObject { { "type", 1 }, { "firstId", 7 } } },
            { "members",
                QJsonArray { QJsonObject {
                    { "id", 70101 }, { "name", "Wrenna Dusk" }, { "level", 42 }, { "vocation", 11 } } } } });
    world.insert("teamFinder", teamFinder);
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;
    auto storage = std::make_shared<quarn::teamfinder::TTeamFinderStorage>();
    quarn::teamfinder::TTeamFinderProtocolMessageHandler handler(storage);
    const auto askOwnTeam = [&](const QByteArray& request) { return askOwnTeamOf(client, handler, request); };

    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(0))) << log.join('\n').toStdString();
    EXPECT_TRUE(storage->getTeamParameters().activity
        == quarn::teamfinder::TTeamActivity(quarn::teamfinder::TTeamActivityBoss { 7 }));
    EXPECT_EQ(storage->getTeamParameters().minLevel, 5);
    const std::vector<quarn::teamfinder::TTeamMember> members = storage->getMembers();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].name, "Tamsin Oakhollow");
    EXPECT_EQ(std::make_tuple(
                  members[1].characterId, members[1].name, members[1].level, members[1].vocation, members[1].status),
        std::make_tuple(uint32_t { 70101 }, QString("Wrenna Dusk"), uint16_t { 42 }, uint8_t { 11 },
            int32_t { TEAM_FINDER_STATUS_ACCEPTED }));
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(1)));
    EXPECT_TRUE(storage->getMembers().empty());
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, OpensTheRewardWallAndCollectsItsRewards)
{
    const QJsonObject wall
        = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object().value("dailyReward").toObject();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    using quarn::testsupport::peers::TPeerMessageBytes;

    const auto basic = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
    ASSERT_TRUE(basic);
    EXPECT_TRUE(payloadOf<GameserverMessagePlayerDataBasic>(client, *basic).has_prey_and_daily_rewards());
    const auto ready = client.waitFor(GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE);
    ASSERT_TRUE(ready) << log.join('\n').toStdString();
    EXPECT_TRUE(payloadOf<GameserverMessageDailyRewardCollectionState>(client, *ready).ready_to_pick_up());

    size_t start = client.messages.size();
    client.send(QByteArray(1, '\xD8'));
    const auto rewards = client.waitFor(GAMESERVER_MESSAGE_TYPE_DAILYREWARDBASIC, start);
    const auto opened = client.waitFor(GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL, start);
    ASSERT_TRUE(rewards && opened) << log.join('\n').toStdString();
    const auto& content = payloadOf<GameserverMessageDailyRewardBasic>(client, *rewards);
    ASSERT_EQ(content.reward_sets_size(), wall.value("days").toArray().size());
    const auto& pick = content.reward_sets(1).premium_reward();
    EXPECT_EQ(pick.items_type(), DAILY_REWARD_PICK_ITEMS);
    EXPECT_EQ(pick.pick_count(), 2u);
    ASSERT_EQ(pick.objects_size(), 2);
    EXPECT_EQ(pick.objects(1).weight(), 1300u);
    EXPECT_EQ(content.reward_sets(3).premium_reward().xp_boost(), 30u);
    EXPECT_EQ(content.resting_area_bonuses_size(), wall.value("bonuses").toArray().size());
    const auto& state = payloadOf<GameserverMessageOpenRewardWall>(client, *opened);
    EXPECT_EQ(state.next_reward_position(), uint32_t(wall.value("position").toInt()));
    EXPECT_EQ(state.streak_state(), DAILY_REWARD_STREAK_RUNNING);
    EXPECT_LT(state.next_reward_unlock_time(), uint32_t(QDateTime::currentSecsSinceEpoch()));

    // Picking two objects with an instant access closes the wall and sends the history and the new state.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xDA).boolean(true).u8(2).u16(2921).u8(1).u16(3508).u8(1));
    const auto closed = client.waitFor(GAMESERVER_MESSAGE_TYPE_CLOSEREWARDWALL, start);
    const auto history = client.waitFor(GAMESERVER_MESSAGE_TYPE_DAILYREWARDHISTORY, start);
    const auto collected = client.waitFor(GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE, start);
    ASSERT_TRUE(closed && history && collected) << log.join('\n').toStdString();
    ASSERT_EQ(payloadOf<GameserverMessageDailyRewardHistory>(client, *history).entries_size(), 1);
    EXPECT_EQ(payloadOf<GameserverMessageDailyRewardHistory>(client, *history).entries(0).new_reward_streak_length(),
        uint32_t(wall.value("streak").toInt() + 1));
    EXPECT_TRUE(log.contains("collect daily reward 2: 1x 2921, 1x 3508")) << log.join('\n').toStdString();
    // The player is told what the reward brought (the world's scripted texts may come between).
    const auto rewardTold = [this](size_t from) {
        std::optional<size_t> told;
        waitUntil([&] {
            for (size_t index = from; index < client.messages.size() && !told; ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                    && payloadOf<GameserverMessageMessage>(client, index).text().rfind("You received", 0) == 0)
                    told = index;
            return told.has_value();
        });
        return told;
    };
    const auto toldAt = rewardTold(start);
    ASSERT_TRUE(toldAt);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *toldAt).mode(), CHATMESSAGE_MODE_GAME);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *toldAt).text(),
        "You received your daily reward: 1x torch, 1x journal.");

    // The next day opens at the next position; its fixed reward, the premium one of the premium account, is told
    // whole.
    start = client.messages.size();
    client.send(QByteArray(1, '\xD8'));
    const auto reopened = client.waitFor(GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL, start);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(payloadOf<GameserverMessageOpenRewardWall>(client, *reopened).next_reward_position(),
        uint32_t(wall.value("position").toInt() + 1));
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xDA).boolean(true).u8(0));
    const auto fixedTold = rewardTold(start);
    ASSERT_TRUE(fixedTold) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *fixedTold).text(),
        "You received your daily reward: 2 prey wildcards.");
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST_F(TestWorldDefaultSession, AnswersTheSkillWheelRequestAndKeepsAnAppliedWheel)
{
    const QJsonArray tiles = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json"))
                                 .object()
                                 .value("skillWheel")
                                 .toObject()
                                 .value("tiles")
                                 .toArray();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;

    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x61).u32(server->playerId()));
    const auto grid = client.waitFor(GAMESERVER_MESSAGE_TYPE_SKILLGRID, start);
    ASSERT_TRUE(grid) << log.join('\n').toStdString();
    // The balance travels right behind the wheel.
    const auto balance = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *grid + 1);
    ASSERT_TRUE(balance);
    const auto& wheel = payloadOf<GameserverMessageSkillGrid>(client, *grid);
    EXPECT_EQ(wheel.player_id(), server->playerId());
    EXPECT_EQ(wheel.open_mode(), SKILL_GIRD_OPEN_MODE_EDIT);
    EXPECT_EQ(wheel.total_skill_points(), 300u);
    ASSERT_EQ(wheel.tile_points_size(), 36);
    for (int tile = 0; tile < 36; ++tile)
        EXPECT_EQ(wheel.tile_points(tile), uint32_t(tiles.at(tile).toInt())) << tile;
    const auto& unspent = payloadOf<GameserverMessageResourceBalance>(client, *balance);
    EXPECT_EQ(unspent.resource_type(), RESOURCE_UNSPENT_SKILL_POINTS);
    EXPECT_EQ(unspent.signed_amount(), 65);

    // Another creature has no wheel: its id alone comes back.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x61).u32(0x40000002));
    const auto none = client.waitFor(GAMESERVER_MESSAGE_TYPE_SKILLGRID, start);
    ASSERT_TRUE(none);
    EXPECT_EQ(payloadOf<GameserverMessageSkillGrid>(client, *none).tile_points_size(), 0);

    // An applied wheel comes back with the points left; one spending more than the total is refused.
    TPeerMessageBytes applied(0x62);
    TPeerMessageBytes tooMuch(0x62);
    for (int tile = 0; tile < 36; ++tile) {
        applied.u16(tile == 14 ? 50 : 0);
        tooMuch.u16(tile == 14 ? 301 : 0);
    }
    start = client.messages.size();
    client.send(tooMuch);
    client.send(applied);
    const auto answer = client.waitFor(GAMESERVER_MESSAGE_TYPE_SKILLGRID, start);
    ASSERT_TRUE(answer) << log.join('\n').toStdString();
    const auto left = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *answer + 1);
    ASSERT_TRUE(left);
    EXPECT_EQ(payloadOf<GameserverMessageSkillGrid>(client, *answer).tile_points(14), 50u);
    EXPECT_EQ(payloadOf<GameserverMessageSkillGrid>(client, *answer).tile_points(13), 0u);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *left).signed_amount(), 250);
    EXPECT_TRUE(log.contains("skill wheel refused: " + QString("0 ").repeated(14) + "301" + QString(" 0").repeated(21)))
        << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("skill wheel applied: " + QString("0 ").repeated(14) + "50" + QString(" 0").repeated(21)));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The built-in world's promoted knight of level 51 is the character whose own wheel the client opens; the world's
// other characters enter unpromoted, each with the vocation the character list names.
TEST(TestWorldDefault, EachCharacterEntersWithItsVocationItsPromotionItsLevelAndItsSpells)
{
    struct TCase {
        const char* sessionKey;
        const char* character;
        int vocation;
        bool promoted;
        uint32_t level;
        // The number of spells the character has learnt, and its healing spell among them.
        int spells;
        uint32_t healingSpell;
    };
    const TCase cases[] = {
        { "lanternfall-wheel-5c2e", "Brannoc Thistlewood", VOCATION_KNIGHT, true, 51, 19, 123 },
        { "lanternfall-7f3a", "Tamsin Oakhollow", VOCATION_KNIGHT, false, 8, 4, 123 },
        { "lanternfall-7f3a", "Corvin Ashgrove", VOCATION_SORCERER, false, 12, 10, 1 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.character);
        TTestWorldServer server(TTestWorldDescription::fromJson(readSourceFile("tools/testworld/world.json")));
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", c.sessionKey, c.character));
        client.send(QByteArray(1, '\x0F'));
        const auto basic = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
        ASSERT_TRUE(basic);
        const auto& data = payloadOf<GameserverMessagePlayerDataBasic>(client, *basic);
        EXPECT_EQ(data.vocation(), c.vocation);
        EXPECT_EQ(data.is_promoted(), c.promoted);
        EXPECT_EQ(data.spell_ids_size(), c.spells);
        EXPECT_NE(std::find(data.spell_ids().begin(), data.spell_ids().end(), c.healingSpell), data.spell_ids().end());
        const auto current = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
        ASSERT_TRUE(current);
        EXPECT_EQ(payloadOf<GameserverMessagePlayerDataCurrent>(client, *current).level(), c.level);
        EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    }
}

// The player data at entry and the cyclopedia's statistics tell one character's figures alike: each character
// those of its own level and vocation, under an id of its own (the client keeps a character's settings under its id),
// and the blessings it holds as the blessings dialog lists them.
// A level 8 character starts 40 % of the way from 4,200 to 6,400 experience (5,080); level 10 takes 9,300.
TEST(TestWorldCharacterInfo, ExperienceGainsCarryTheLevelAndItsPercent)
{
    TCharacterDescription character;
    character.level = 8;
    const struct {
        uint64_t gained;
        uint64_t experience;
        uint16_t level;
        uint8_t percent;
    } cases[] = { { 0, 5080, 8, 40 }, { 1100, 6180, 8, 90 }, { 1320, 6400, 9, 0 }, { 4220, 9300, 10, 0 },
        { 4219, 9299, 9, 99 } };
    for (const auto& c : cases) {
        auto figures = TTestWorldCharacterInfo::figures(character);
        TTestWorldCharacterInfo::gainExperience(figures, c.gained);
        EXPECT_EQ(figures.experience, c.experience) << c.gained;
        EXPECT_EQ(figures.level, c.level) << c.gained;
        EXPECT_EQ(figures.levelPercent, c.percent) << c.gained;
    }
}

TEST(TestWorldDefault, ACharactersFiguresAtEntryAreThoseOfItsStatisticsAndItsLevel)
{
    namespace peers = quarn::testsupport::peers;
    struct TCase {
        const char* character;
        int vocation;
    };
    const TCase cases[] = { { "Tamsin Oakhollow", VOCATION_KNIGHT }, { "Corvin Ashgrove", VOCATION_SORCERER } };
    std::map<uint32_t, uint64_t> experienceByLevel;
    std::set<uint32_t> playerIds;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.character);
        TTestWorldServer server(TTestWorldDescription::fromJson(readSourceFile("tools/testworld/world.json")));
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", c.character));
        playerIds.insert(payloadOf<GameserverMessageLoginSuccess>(client, 0).player_creature_id());
        client.send(QByteArray(1, '\x0F'));
        const auto basic = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
        ASSERT_TRUE(basic);
        EXPECT_EQ(static_cast<int>(payloadOf<GameserverMessagePlayerDataBasic>(client, *basic).vocation()), c.vocation);
        const auto entry = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
        ASSERT_TRUE(entry);
        const auto current = payloadOf<GameserverMessagePlayerDataCurrent>(client, *entry);
        const auto ask = [&](uint8_t kind) {
            const size_t from = client.messages.size();
            client.send(peers::TPeerMessageBytes(0xE5).u32(0x10000000).u8(kind));
            const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO, from);
            EXPECT_TRUE(reply) << "kind " << int(kind);
            return reply ? payloadOf<GameserverMessageCyclopediaCharacterInfo>(client, *reply)
                         : GameserverMessageCyclopediaCharacterInfo();
        };
        const CharacterInfoGeneralStatistics general = ask(1).general_statistics();
        EXPECT_EQ(current.level(), general.level());
        EXPECT_EQ(current.experience(), general.experience());
        EXPECT_EQ(current.level_percent(), general.level_percent());
        EXPECT_EQ(current.hitpoints(), general.hit_points());
        EXPECT_EQ(current.max_hitpoints(), general.max_hit_points());
        EXPECT_EQ(current.mana(), general.mana());
        EXPECT_EQ(current.max_mana(), general.max_mana());
        EXPECT_EQ(current.soul_points(), general.soul_points());
        EXPECT_EQ(current.stamina_minutes(), general.stamina_minutes());
        EXPECT_EQ(current.food_seconds(), general.food_seconds());
        EXPECT_EQ(current.offline_training_minutes(), general.offline_training_minutes());
        EXPECT_EQ(current.free_capacity(), general.free_capacity());
        EXPECT_GT(current.mana(), 0u);
        EXPECT_GT(current.soul_points(), 0u);
        EXPECT_GT(current.stamina_minutes(), 0u);
        experienceByLevel[current.level()] = current.experience();

        const auto blessingsReply = [&] {
            const size_t from = client.messages.size();
            client.send(peers::TPeerMessageBytes(0xCF));
            return client.waitFor(GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG, from);
        }();
        ASSERT_TRUE(blessingsReply);
        const auto& dialog = payloadOf<GameserverMessageBlessingsDialog>(client, *blessingsReply);
        uint32_t held = 0;
        for (const auto& blessing : dialog.blessings())
            held += blessing.charges() + blessing.charges_from_store() > 0 ? 1 : 0;
        const CharacterInfoCombatStatistics combat = ask(2).combat_statistics();
        EXPECT_GT(held, 0u);
        EXPECT_EQ(combat.active_blessings(), held);
        EXPECT_EQ(combat.max_blessings(), static_cast<uint32_t>(dialog.blessings_size()));
        EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    }
    ASSERT_EQ(experienceByLevel.size(), 2u);
    EXPECT_LT(experienceByLevel.at(8), experienceByLevel.at(12)) << "a higher level has more experience";
    EXPECT_EQ(playerIds.size(), 2u) << "each character its own id";
}

// Experience gained in the world raises the level that the character box of the character information tells, as it
// raises that of the player data and the general statistics: no figure stays at the level the character entered with.
TEST(TestWorldCharacterInfo, TheBaseInformationTellsTheLevelTheExperienceBrought)
{
    namespace peers = quarn::testsupport::peers;
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // Level 8 to 10 (9,300 experience) from the 5,080 a level 8 character enters with.
    world["events"] = QJsonArray { QJsonObject { { "do", "experience" }, { "after", 100 }, { "value", 4220 } } };
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
    client.send(QByteArray(1, '\x0F'));
    const auto gain = client.waitFor(GAMESERVER_MESSAGE_TYPE_XPCHANGED, 0, 5000);
    ASSERT_TRUE(gain);
    const auto figures = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, *gain);
    ASSERT_TRUE(figures);
    EXPECT_EQ(payloadOf<GameserverMessagePlayerDataCurrent>(client, *figures).level(), 10u);
    const auto ask = [&](uint8_t kind) {
        const size_t from = client.messages.size();
        client.send(peers::TPeerMessageBytes(0xE5).u32(0x10000000).u8(kind));
        const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO, from);
        EXPECT_TRUE(reply) << "kind " << int(kind);
        return reply ? payloadOf<GameserverMessageCyclopediaCharacterInfo>(client, *reply)
                     : GameserverMessageCyclopediaCharacterInfo();
    };
    EXPECT_EQ(ask(0).base_information().level(), 10u);
    EXPECT_EQ(ask(1).general_statistics().level(), 10u);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// A character keeps the experience it gained: logged out and in again, it enters at the level and with the experience
// it reached, not with those of its description, and the login list names the level it reached.
TEST(TestWorldCharacterInfo, ACharacterEntersAgainWithTheLevelAndExperienceItReached)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // Level 8 to 10 (9,300 experience) from the 5,080 a level 8 character enters with.
    world["events"] = QJsonArray { QJsonObject { { "do", "experience" }, { "after", 100 }, { "value", 4220 } } };
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    const auto listedLevel = [&] {
        const QJsonObject reply = postLogin(
            server.loginUrl(), { { "type", "login" }, { "email", "quarn@example.org" }, { "password", "quarn" } });
        for (const QJsonValue character : reply.value("playdata").toObject().value("characters").toArray())
            if (character.toObject().value("name").toString() == "Tamsin Oakhollow")
                return character.toObject().value("level").toInt();
        return 0;
    };
    EXPECT_EQ(listedLevel(), 8);
    {
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
        client.send(QByteArray(1, '\x0F'));
        const auto gain = client.waitFor(GAMESERVER_MESSAGE_TYPE_XPCHANGED, 0, 5000);
        ASSERT_TRUE(gain);
        const auto figures = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, *gain);
        ASSERT_TRUE(figures);
        ASSERT_EQ(payloadOf<GameserverMessagePlayerDataCurrent>(client, *figures).level(), 10u);
        client.send(QByteArray(1, '\x14'));
        ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }, 5000));
    }
    EXPECT_EQ(listedLevel(), 10) << "the login list names the level reached";

    TTestWorldClient again;
    ASSERT_TRUE(again.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
    again.send(QByteArray(1, '\x0F'));
    const auto entered = again.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
    ASSERT_TRUE(entered);
    const auto& current = payloadOf<GameserverMessagePlayerDataCurrent>(again, *entered);
    EXPECT_EQ(current.level(), 10u);
    EXPECT_EQ(current.experience(), 9300u);
    EXPECT_TRUE(again.readErrors.isEmpty()) << again.readErrors.join("; ").toStdString();
}

// What a character moved and wore stays so for the world's life: it enters again with the torch in its hand and its
// backpack open without it, while the account's other character enters with the world's own inventory.
TEST(TestWorldDefault, ACharacterEntersAgainWithWhatItMovedAndWore)
{
    TTestWorldServer server(TTestWorldDescription::fromJson(readSourceFile("tools/testworld/world.json")));
    using quarn::testsupport::peers::TPeerMessageBytes;
    struct TEntry {
        // The type worn in the right hand, 0 for none.
        uint32_t rightHand = 0;
        // The objects the backpack's window shows at entry, -1 without a window.
        int backpackObjects = -1;
    };
    // Enters as the character, runs `play` in the world and logs out; what the entry showed.
    const auto enter = [&](const QString& character, const std::function<void(TTestWorldClient&)>& play) {
        TEntry entry;
        TTestWorldClient client;
        EXPECT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", character));
        client.send(QByteArray(1, '\x0F'));
        const auto summary = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY);
        EXPECT_TRUE(summary);
        for (size_t index = 0; summary && index < *summary; ++index) {
            const auto type = client.messages[index]->message_type();
            if (type == GAMESERVER_MESSAGE_TYPE_SETINVENTORY
                && payloadOf<GameserverMessageSetInventory>(client, index).inventory_position()
                    == INVENTORY_POSITION_RIGHT_HAND)
                entry.rightHand = payloadOf<GameserverMessageSetInventory>(client, index).object().type_id();
            if (type == GAMESERVER_MESSAGE_TYPE_CONTAINER
                && payloadOf<GameserverMessageContainer>(client, index).name() == "backpack")
                entry.backpackObjects = payloadOf<GameserverMessageContainer>(client, index).objects_size();
        }
        play(client);
        EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
        client.send(QByteArray(1, '\x14'));
        EXPECT_TRUE(waitUntil([&] { return !client.isConnected(); }, 5000));
        return entry;
    };
    const auto openBackpackAndWearTheTorch = [](TTestWorldClient& client) {
        size_t start = client.messages.size();
        client.send(TPeerMessageBytes(0x82).u16(0xFFFF).u16(3).u8(0).u16(2854).u8(3).u8(0));
        ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start));
        start = client.messages.size();
        client.send(TPeerMessageBytes(0x77).u16(2921).u8(0));
        ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER, start));
    };

    const TEntry first = enter("Tamsin Oakhollow", openBackpackAndWearTheTorch);
    EXPECT_EQ(first.rightHand, 0u);
    EXPECT_EQ(first.backpackObjects, -1);
    const TEntry other = enter("Corvin Ashgrove", [](TTestWorldClient&) {});
    EXPECT_EQ(other.rightHand, 0u) << "another character wears what the world gives";
    EXPECT_EQ(other.backpackObjects, -1) << "and has no window of the first one's open";
    const TEntry again = enter("Tamsin Oakhollow", [](TTestWorldClient&) {});
    EXPECT_EQ(again.rightHand, 2921u) << "the torch stays in the hand";
    EXPECT_EQ(again.backpackObjects, 2) << "and out of the backpack, whose window opens again";
}

TEST_F(TestWorldDefaultSession, SendsThePreySlotsAtEntryAndAnswersThePreyRequests)
{
    namespace prey = quarn::prey;
    namespace peers = quarn::testsupport::peers;
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    const auto savedRaces = ::shared::monsterRaceTable();
    ::shared::TRaceEntry lurker;
    lurker.raceId = 9;
    lurker.name = "reed lurker";
    ::shared::monsterRaceTable() = { lurker };
    auto preyStorage = std::make_shared<prey::TPreyStorage>();
    auto taskStorage = std::make_shared<prey::TPreyHuntingTaskStorage>();
    prey::TPreyProtocolMessageHandler handler(preyStorage, taskStorage, nullptr);
    QSignalSpy notices(&handler, &prey::TPreyProtocolMessageHandler::requestShowMessageDialog);
    size_t from = 0;
    // Hands every prey message from `from` on to the handler, as the session routes them.
    const auto feed = [&] {
        for (; from < client.messages.size(); ++from) {
            const GameserverMessage& message = *client.messages[from];
            if (message.HasExtension(GameserverMessagePreyData::payload))
                handler.handlePreyDataMessage(message.GetExtension(GameserverMessagePreyData::payload));
            if (message.HasExtension(GameserverMessagePreyPrices::payload))
                handler.handlePreyPricesMessage(message.GetExtension(GameserverMessagePreyPrices::payload));
            if (message.HasExtension(GameserverMessageResourceBalance::payload))
                handler.handleResourceBalanceMessage(message.GetExtension(GameserverMessageResourceBalance::payload));
            if (message.HasExtension(GameserverMessageShowMessageDialog::payload))
                handler.handleShowMessageDialogMessage(
                    message.GetExtension(GameserverMessageShowMessageDialog::payload));
            if (message.HasExtension(GameserverMessagePreyHuntingTaskBaseData::payload))
                handler.handlePreyHuntingTaskBaseDataMessage(
                    message.GetExtension(GameserverMessagePreyHuntingTaskBaseData::payload));
            if (message.HasExtension(GameserverMessagePreyHuntingTaskData::payload))
                handler.handlePreyHuntingTaskDataMessage(
                    message.GetExtension(GameserverMessagePreyHuntingTaskData::payload));
        }
    };
    const auto answer = [&](const QByteArray& request, EGameserverMessageType type) {
        const size_t sentAt = client.messages.size();
        client.send(request);
        const auto reply = client.waitFor(type, sentAt);
        EXPECT_TRUE(reply) << log.join('\n').toStdString();
        feed();
    };
    const auto preyAction = [](uint8_t slot, uint8_t action) {
        return peers::TPeerMessageBytes(0xEB).u8(slot).u8(action);
    };

    // The last hunting task closes what the world sends at entry.
    for (int task = 0; task < 3; ++task) {
        const auto index = client.waitFor(GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA, from);
        ASSERT_TRUE(index) << log.join('\n').toStdString();
        from = *index + 1;
    }
    from = 0;
    feed();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join('\n').toStdString();
    EXPECT_TRUE(preyStorage->allSlotsReceived());
    const auto preySlots = preyStorage->getPreyData();
    EXPECT_EQ(preySlots[0]->state(), prey::EPreyState::ACTIVE);
    EXPECT_EQ(preySlots[0]->monsterInformation().name, "Cinder Toad");
    EXPECT_EQ(preySlots[0]->bonusType(), prey::EPreyBonusType::XP_BONUS);
    EXPECT_EQ(preySlots[0]->bonusGrade(), 4);
    EXPECT_EQ(preySlots[0]->timeLeft(), 5400);
    EXPECT_EQ(preySlots[1]->state(), prey::EPreyState::GRID_SELECTION);
    ASSERT_EQ(preySlots[1]->monsterList().size(), 9u);
    EXPECT_EQ(preySlots[1]->monsterList()[0].name, "Fen Crawler");
    // The grid's races wear the outfits, colours and add-ons the world gives them: the newt its legs.
    const auto grid = std::find_if(client.messages.begin(), client.messages.end(), [](const auto& message) {
        return message->HasExtension(GameserverMessagePreyData::payload)
            && message->GetExtension(GameserverMessagePreyData::payload).slot_index() == 1;
    });
    ASSERT_NE(grid, client.messages.end());
    const auto& offered = (*grid)->GetExtension(GameserverMessagePreyData::payload).monsters();
    ASSERT_EQ(offered.size(), 9);
    EXPECT_EQ(offered[7].name(), "ember newt");
    EXPECT_EQ(offered[7].outfit().outfit_id(), 56u);
    EXPECT_EQ(offered[7].outfit().colors().detail(), 132u);
    EXPECT_EQ(offered[7].outfit().addons(), 1u);
    EXPECT_EQ(offered[8].outfit().addons(), 0u);
    EXPECT_EQ(preySlots[2]->state(), prey::EPreyState::LOCKED);
    EXPECT_EQ(preySlots[2]->unlockOption(), prey::EPreyUnlockOption::STORE);
    EXPECT_EQ(preyStorage->getListRerollPrice(), 1200u);
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), 6u);
    EXPECT_EQ(taskStorage->getPreyHuntingTaskTokensAmount(), 40u);
    EXPECT_EQ(taskStorage->getCancelHuntingTaskPrice(), 2500u);
    const auto tasks = taskStorage->getSlots();
    EXPECT_EQ(tasks[0]->state(), prey::EPreyHuntingTaskState::SELECTION_GRID);
    EXPECT_EQ(tasks[1]->state(), prey::EPreyHuntingTaskState::RUNNING);
    ASSERT_EQ(tasks[1]->getRaces().size(), 1u);
    EXPECT_EQ(tasks[1]->getRaces()[0].name, "Reed Lurker");
    EXPECT_EQ(tasks[1]->getRaces()[0].rewards.at(3).bigHuntReward, 45) << "rating 3 of the world's reward table";
    EXPECT_EQ(tasks[1]->amountHunted(), 37);
    EXPECT_EQ(tasks[2]->state(), prey::EPreyHuntingTaskState::LOCKED);
    EXPECT_EQ(preySlots[0]->huntingTaskRaces(), (std::unordered_set<prey::TMonsterRaceID> { 9 }));

    // A list reroll offers the list anew, starting one monster further; choosing from it makes the slot active.
    answer(preyAction(1, 0), GAMESERVER_MESSAGE_TYPE_PREYDATA);
    ASSERT_EQ(preySlots[1]->monsterList().size(), 9u);
    EXPECT_EQ(preySlots[1]->monsterList()[0].name, "Ash Moth");
    EXPECT_NE(preySlots[1]->freeListRerollTime(), 0u);
    answer(preyAction(1, 2).u8(0), GAMESERVER_MESSAGE_TYPE_PREYDATA);
    EXPECT_EQ(preySlots[1]->state(), prey::EPreyState::ACTIVE);
    EXPECT_EQ(preySlots[1]->monsterInformation().name, "Ash Moth");
    // A bonus reroll costs a wildcard; the bestiary selection costs five, then a race of it is chosen.
    answer(preyAction(0, 1), GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
    EXPECT_EQ(preySlots[0]->bonusType(), prey::EPreyBonusType::IMPROVED_LOOT);
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), 5u);
    answer(preyAction(0, 3), GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
    EXPECT_EQ(preySlots[0]->state(), prey::EPreyState::BESTIARY_SELECTION);
    EXPECT_EQ(preySlots[0]->monsterRaceList().size(), 9u);
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), 0u);
    answer(preyAction(0, 4).u16(75), GAMESERVER_MESSAGE_TYPE_PREYDATA);
    EXPECT_EQ(preySlots[0]->monsterInformation().name, "Bramble Stalker");
    answer(preyAction(0, 5).u8(2), GAMESERVER_MESSAGE_TYPE_PREYDATA);
    EXPECT_EQ(preySlots[0]->automaticExtendType(), prey::EPreyAutomaticExtendType::LOCK_PREY);
    // Without wildcards a bonus reroll is refused with a prey notice.
    answer(preyAction(0, 1), GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG);
    EXPECT_EQ(notices.count(), 1);
    // A hunting task starts on a race of its selection.
    answer(peers::TPeerMessageBytes(0xBA).u8(0).u8(3).boolean(true).u16(41),
        GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    EXPECT_EQ(tasks[0]->state(), prey::EPreyHuntingTaskState::RUNNING);
    EXPECT_EQ(tasks[0]->amountToHunt(), 300);
    // The carried and the bank's gold the world tells from `from` on, once it has told both.
    std::map<int, int64_t> gold;
    const auto goldToldSince = [&](size_t from) {
        gold.clear();
        return waitUntil([&] {
            for (size_t index = from; index < client.messages.size(); ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) {
                    const auto& balance = payloadOf<GameserverMessageResourceBalance>(client, index);
                    gold[int(balance.resource_type())] = int64_t(balance.amount());
                }
            return gold.size() == 2;
        });
    };
    // Cancelling the running task costs its 2,500 gold, the carried 830 first, and tells the gold left.
    const size_t cancelledAt = client.messages.size();
    answer(peers::TPeerMessageBytes(0xBA).u8(1).u8(4), GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    EXPECT_EQ(tasks[1]->state(), prey::EPreyHuntingTaskState::SELECTION_GRID);
    ASSERT_TRUE(goldToldSince(cancelledAt)) << log.join('\n').toStdString();
    EXPECT_EQ(gold[RESOURCE_INVENTORY_GOLD_BALANCE], 0);
    EXPECT_EQ(gold[RESOURCE_BANK_GOLD_BALANCE], 1'234'567 - (2500 - 830));
    // A hunting task's list reroll offers another list of six races, one race further: the free one makes the next
    // free one twenty hours away, so that the next costs the reroll's 900 gold.
    const auto raceIds = [&] {
        std::vector<uint16_t> ids;
        for (const auto& race : tasks[1]->getRaces())
            ids.push_back(race.raceId);
        return ids;
    };
    const std::vector<uint16_t> before = raceIds();
    ASSERT_EQ(before.size(), 6u);
    EXPECT_EQ(tasks[1]->freeListRerollTime(), 0u);
    answer(peers::TPeerMessageBytes(0xBA).u8(1).u8(0), GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    const std::vector<uint16_t> after = raceIds();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin())) << "one race further";
    EXPECT_EQ(std::count(before.begin(), before.end(), after.back()), 0) << "a race comes that was not offered";
    EXPECT_GE(tasks[1]->freeListRerollTime(), uint32_t(QDateTime::currentSecsSinceEpoch() + 72000 - 60));
    const size_t paidAt = client.messages.size();
    answer(peers::TPeerMessageBytes(0xBA).u8(1).u8(0), GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    ASSERT_TRUE(goldToldSince(paidAt)) << log.join('\n').toStdString();
    EXPECT_EQ(gold[RESOURCE_BANK_GOLD_BALANCE], 1'234'567 - (2500 - 830) - 900);
    ::shared::monsterRaceTable() = savedRaces;
    for (const char* line : { "prey list reroll 1", "prey select 1 monster 0", "prey bonus reroll 0",
             "prey bestiary selection 0", "prey select 0 race 75", "prey extension 0 type 2",
             "hunting task start 0 race 41 big", "hunting task cancel 1", "hunting task list reroll 1" })
        EXPECT_TRUE(log.contains(line)) << line;
}

// The store of the world file: the balance at entry, the categories, a category's offers, an offer's description, a
// purchase the coins pay for and one they do not, a transfer of transferable coins and the history of both.
TEST_F(TestWorldDefaultSession, AnswersTheStoreFromItsWorldFileAndSellsWhatTheCoinsPayFor)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto entryBalance = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREDITBALANCE);
    ASSERT_TRUE(entryBalance) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageCreditBalance>(client, *entryBalance).balance().total_coins(), 1250);
    EXPECT_EQ(payloadOf<GameserverMessageCreditBalance>(client, *entryBalance).balance().confirmed_coins(), 500);

    using quarn::testsupport::peers::TPeerMessageBytes;
    size_t start = client.messages.size();
    client.send(QByteArray(1, '\xFA'));
    const auto categoriesAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STORECATEGORIES, start);
    ASSERT_TRUE(categoriesAt);
    const auto& categories = payloadOf<GameserverMessageStoreCategories>(client, *categoriesAt);
    ASSERT_EQ(categories.categories_size(), 4);
    EXPECT_EQ(categories.categories(1).parent_category_name(), "Wardrobe");
    EXPECT_EQ(categories.categories(2).image_identifiers(0), "category-tonics.png");

    // An offer's deep link (the warding spirit's blessing, 7) opens its category with the offer chosen; a link that no
    // offer has opens the home page.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFB).u8(3).u8(7).u8(0).u8(0));
    const auto linkedAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(linkedAt);
    const auto& linked = payloadOf<GameserverMessageStoreOffers>(client, *linkedAt);
    EXPECT_EQ(linked.category_name(), "Blessings");
    EXPECT_EQ(linked.preselected_offer_id(), 7203u);
    ASSERT_EQ(linked.offers_size(), 6);
    EXPECT_EQ(linked.offers(2).name(), "Warding Spirit");
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFB).u8(3).u8(12).u8(0).u8(0));
    const auto unlinkedAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(unlinkedAt);
    EXPECT_EQ(payloadOf<GameserverMessageStoreOffers>(client, *unlinkedAt).category_name(), "Home");
    EXPECT_FALSE(payloadOf<GameserverMessageStoreOffers>(client, *unlinkedAt).has_preselected_offer_id());

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFB).u8(2).string("Tonics").string("").u8(0).u8(1));
    const auto offersAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(offersAt);
    const auto& offers = payloadOf<GameserverMessageStoreOffers>(client, *offersAt);
    EXPECT_EQ(offers.category_name(), "Tonics");
    ASSERT_EQ(offers.offers_size(), 2);
    EXPECT_EQ(offers.offers(0).visualisation().image_identifier(), "brisk-tonic.png");
    EXPECT_TRUE(offers.offers(0).quantity_configurations(0).can_be_bought());
    EXPECT_FALSE(offers.offers(1).quantity_configurations(0).can_be_bought());
    EXPECT_EQ(offers.disabled_reasons(0), "Only one lantern sprite per character.");

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xE8).u32(7101));
    const auto describedAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_OFFERDESCRIPTION, start);
    ASSERT_TRUE(describedAt);
    EXPECT_EQ(payloadOf<GameserverMessageOfferDescription>(client, *describedAt).offer_id(), 7101u);
    EXPECT_EQ(payloadOf<GameserverMessageOfferDescription>(client, *describedAt).description(),
        "A sharp draught of nettle and mint: you walk faster for an hour.");

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFC).u32(7001).u8(0));
    const auto boughtAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STORESUCCESS, start);
    const auto newBalance = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREDITBALANCE, start);
    ASSERT_TRUE(boughtAt && newBalance);
    EXPECT_EQ(payloadOf<GameserverMessageStoreSuccess>(client, *boughtAt).text(), "You have bought Thistledown Cloak.");
    EXPECT_EQ(payloadOf<GameserverMessageCreditBalance>(client, *newBalance).balance().total_coins(), 500);

    // The 500 coins left pay for the hood (400) but not for another cloak (750): that one is offered disabled.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFB).u8(2).string("Cloaks").string("").u8(0).u8(1));
    const auto cloaksAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(cloaksAt);
    const auto& cloaks = payloadOf<GameserverMessageStoreOffers>(client, *cloaksAt);
    ASSERT_EQ(cloaks.offers_size(), 2);
    EXPECT_EQ(cloaks.offers(0).name(), "Thistledown Cloak");
    EXPECT_FALSE(cloaks.offers(0).quantity_configurations(0).can_be_bought());
    ASSERT_EQ(cloaks.offers(0).quantity_configurations(0).disabled_reason_indexes_size(), 1);
    EXPECT_EQ(cloaks.disabled_reasons(int(cloaks.offers(0).quantity_configurations(0).disabled_reason_indexes(0))),
        "You do not have enough coins.");
    EXPECT_TRUE(cloaks.offers(1).quantity_configurations(0).can_be_bought());

    // The parent category lists the offers of its subcategory.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFB).u8(2).string("Wardrobe").string("").u8(0).u8(1));
    const auto wardrobeAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(wardrobeAt);
    const auto& wardrobe = payloadOf<GameserverMessageStoreOffers>(client, *wardrobeAt);
    EXPECT_EQ(wardrobe.category_name(), "Wardrobe");
    ASSERT_EQ(wardrobe.offers_size(), 2);
    EXPECT_EQ(wardrobe.offers(1).name(), "Fernweave Hood");

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFC).u32(7001).u8(0));
    const auto refusedAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREERROR, start);
    ASSERT_TRUE(refusedAt);
    EXPECT_EQ(payloadOf<GameserverMessageStoreError>(client, *refusedAt).error_type(), STORE_ERROR_PURCHASE_FAILED);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xEF).string("Orla Fenwright").u32(100));
    const auto transferredAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STORESUCCESS, start);
    ASSERT_TRUE(transferredAt);
    EXPECT_EQ(payloadOf<GameserverMessageStoreSuccess>(client, *transferredAt).success_type(), STORE_SUCCESS_TRANSFER);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFD).u8(10));
    const auto historyAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_TRANSACTIONHISTORY, start);
    ASSERT_TRUE(historyAt);
    const auto& history = payloadOf<GameserverMessageTransactionHistory>(client, *historyAt);
    ASSERT_EQ(history.entries_size(), 2);
    EXPECT_EQ(history.entries(0).balance_change(), -100) << "the newest first";
    EXPECT_EQ(history.entries(1).description(), "Thistledown Cloak");
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    for (const char* line : { "store categories", "store offer link 7", "store opened by link 3 (12)",
             "store offers of Tonics", "store description of 7101",
             "store buy 7001 kind 0", "store transfer 100 to Orla Fenwright", "store history" })
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

// The world is optional PvP; its imbuing station shows the worn sword, imbues an empty slot, clears a filled one and
// refuses what it cannot do; the tracker gets the worn objects' imbuements, the locate-spell options come back as
// set and the blessings dialog answers its request.
TEST_F(TestWorldDefaultSession, ImbuesAtItsStationEchoesTheLocateOptionsAndShowsTheBlessings)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    EXPECT_EQ(payloadOf<GameserverMessageLoginSuccess>(client, 0).world_type(), 1);
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    // The inventory learns the blessings that the dialog shows with a charge: the wanderer's, fortune's turn and the
    // ember of return, some of the nine.
    const auto heldAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_BLESSINGS);
    ASSERT_TRUE(heldAt);
    const auto& heldBlessings = payloadOf<GameserverMessageBlessings>(client, *heldAt);
    ASSERT_EQ(heldBlessings.blessings_size(), 3);
    EXPECT_EQ(heldBlessings.blessings(0), BLESSING_ADVENTURER);
    EXPECT_EQ(heldBlessings.blessings(1), BLESSING_SPARK_OF_PHOENIX);
    EXPECT_EQ(heldBlessings.blessings(2), BLESSING_TWIST_OF_FATE);
    EXPECT_EQ(heldBlessings.completion(), BLESSING_COMPLETION_PARTIAL_BLESSINGS);

    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto ask = [this](const QByteArray& request, EGameserverMessageType type) {
        const size_t start = client.messages.size();
        client.send(request);
        return client.waitFor(type, start);
    };
    // Each slot as its imbuement id, 0 for an empty one.
    const auto slotsOf = [this](size_t index) {
        QList<uint32_t> imbuementSlots;
        for (const ImbuementSlotData& slot :
            payloadOf<GameserverMessageImbuingDialogRefresh>(client, index).imbuement_slots())
            imbuementSlots.append(slot.occupied() ? slot.imbuement().imbuement_id() : 0);
        return imbuementSlots;
    };
    const auto opened
        = ask(TPeerMessageBytes(0x82).u16(1004).u16(1003).u8(7).u16(106).u8(1).u8(0), GAMESERVER_MESSAGE_TYPE_IMBUINGDIALOGREFRESH);
    ASSERT_TRUE(opened) << log.join('\n').toStdString();
    const auto& dialog = payloadOf<GameserverMessageImbuingDialogRefresh>(client, *opened);
    EXPECT_EQ(dialog.object_type_id(), 3300u);
    EXPECT_TRUE(dialog.has_object_tier()) << "the sword is upgradeable";
    EXPECT_EQ(slotsOf(*opened), (QList<uint32_t> { 11, 0 }));
    EXPECT_EQ(dialog.imbuement_slots(0).remaining_duration(), 3600u);
    EXPECT_EQ(dialog.imbuement_slots(0).clearing_gold_cost(), 15000u);
    ASSERT_EQ(dialog.available_imbuements_size(), 3);
    EXPECT_EQ(dialog.available_imbuements(1).astral_sources(1).object().type_id(), 3462u);
    EXPECT_EQ(dialog.available_imbuements(1).success_rate(), 60u);
    ASSERT_EQ(dialog.owned_astral_sources_size(), 2);
    EXPECT_EQ(dialog.owned_astral_sources(0).count(), 12u);
    const auto bank = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *opened);
    ASSERT_TRUE(bank) << "the gold the prices are weighed against comes with the dialog";
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *bank).amount(), 1234567u);

    // The gold the player holds, bank and carried, as the balances from message `start` on last name it.
    int64_t held = 1234567 + 830;
    const auto goldAfter = [this, &held](size_t start) {
        std::map<int, int64_t> balances;
        for (size_t i = start; i < client.messages.size(); ++i)
            if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) {
                const auto& balance = payloadOf<GameserverMessageResourceBalance>(client, i);
                balances[balance.resource_type()] = static_cast<int64_t>(balance.amount());
            }
        if (balances.count(RESOURCE_BANK_GOLD_BALANCE) && balances.count(RESOURCE_INVENTORY_GOLD_BALANCE))
            held = balances[RESOURCE_BANK_GOLD_BALANCE] + balances[RESOURCE_INVENTORY_GOLD_BALANCE];
        return held;
    };
    // Each request with the result box it gets, the slots of the dialog that follows (none after a refusal) and the
    // gold it costs: the imbuement's price, or the clearing cost.
    struct TRequestCase {
        QByteArray request;
        uint32_t resultType;
        QList<uint32_t> slotsAfter;
        int64_t paid;
    };
    const std::vector<TRequestCase> requests { { TPeerMessageBytes(0xD5).u8(1).u32(21).u8(0), 0, { 11, 21 }, 5000 },
        { TPeerMessageBytes(0xD5).u8(0).u32(12).u8(1), 1, {}, 0 },
        { TPeerMessageBytes(0xD5).u8(2).u32(21).u8(0), 1, {}, 0 },
        { TPeerMessageBytes(0xD5).u8(0).u32(99).u8(0), 1, {}, 0 },
        { TPeerMessageBytes(0xD6).u8(0), 10, { 0, 21 }, 15000 }, { TPeerMessageBytes(0xD6).u8(0), 11, {}, 0 } };
    for (const TRequestCase& request : requests) {
        const int64_t before = held;
        const size_t start = client.messages.size();
        const auto result = ask(request.request, GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG);
        ASSERT_TRUE(result) << log.join('\n').toStdString();
        EXPECT_EQ(static_cast<uint32_t>(payloadOf<GameserverMessageShowMessageDialog>(client, *result).dialog_type()),
            request.resultType);
        EXPECT_FALSE(payloadOf<GameserverMessageShowMessageDialog>(client, *result).text().empty());
        const auto refresh = client.waitFor(GAMESERVER_MESSAGE_TYPE_IMBUINGDIALOGREFRESH, start, 300);
        ASSERT_EQ(refresh.has_value(), !request.slotsAfter.isEmpty()) << request.resultType;
        if (refresh) {
            EXPECT_EQ(slotsOf(*refresh), request.slotsAfter);
        }
        EXPECT_EQ(before - goldAfter(start), request.paid) << request.resultType;
    }
    EXPECT_TRUE(log.contains("imbue slot 1 with 21")) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("imbue slot 0 with 12, protected")) << log.join('\n').toStdString();

    const auto durations = ask(TPeerMessageBytes(0x60).u8(1), GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS);
    ASSERT_TRUE(durations);
    const auto& worn = payloadOf<GameserverMessageImbuementDurations>(client, *durations);
    ASSERT_EQ(worn.items_size(), 2);
    EXPECT_EQ(worn.items(0).inventory_position(), INVENTORY_POSITION_LEFT_HAND);
    EXPECT_EQ(worn.items(0).object().type_id(), 3300u);
    ASSERT_EQ(worn.items(0).imbuements_size(), 2);
    EXPECT_FALSE(worn.items(0).imbuements(0).occupied());
    EXPECT_EQ(worn.items(0).imbuements(1).name(), "Basic Ember");
    EXPECT_EQ(worn.items(0).imbuements(1).remaining_duration(), 72000u);
    EXPECT_EQ(worn.items(1).inventory_position(), INVENTORY_POSITION_BACK);
    client.send(TPeerMessageBytes(0xD7));

    TPeerMessageBytes exiva(0xCA);
    exiva.u8(0).u8(1).u8(1).u8(0).u8(1).u8(0).u16(2).string("Ilsabet").string("Rook").u16(1).string("Tamsin");
    const auto echoed = ask(exiva.u16(0).u16(0), GAMESERVER_MESSAGE_TYPE_UPDATEEXIVAOPTIONS);
    ASSERT_TRUE(echoed) << log.join('\n').toStdString();
    const ExivaOptionsUpdate& options = payloadOf<GameserverMessageUpdateExivaOptions>(client, *echoed).options();
    EXPECT_FALSE(options.allow_everyone());
    EXPECT_TRUE(options.allow_party());
    EXPECT_TRUE(options.allow_character_whitelist());
    ASSERT_EQ(options.added_characters_size(), 2);
    EXPECT_EQ(options.added_characters(1), "Rook");
    ASSERT_EQ(options.removed_characters_size(), 1);
    EXPECT_EQ(options.added_guilds_size(), 0);

    const auto blessings = ask(TPeerMessageBytes(0xCF), GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG);
    ASSERT_TRUE(blessings);
    const auto& shown = payloadOf<GameserverMessageBlessingsDialog>(client, *blessings);
    EXPECT_EQ(shown.blessings_size(), 9);
    EXPECT_EQ(shown.blessings(3).charges_from_store(), 1u);
    EXPECT_EQ(shown.pvp_death_max_percent(), 12u);
    EXPECT_EQ(shown.pvp_item_loss_percent(), 10u) << "a tenth of the container loss";
    EXPECT_FALSE(shown.show_amulet_of_loss()) << "the character wears nothing at the neck";
    ASSERT_EQ(shown.history_size(), 1);
    // The sword moved from the left hand to the neck: now an amulet protects.
    client.send(TPeerMessageBytes(0x78).u16(0xFFFF).u16(6).u8(0).u16(3300).u8(0).u16(0xFFFF).u16(2).u8(0).u8(1));
    ASSERT_TRUE(waitUntil([this] { return log.contains("move 3300 from (65535,6,0) (0) to (65535,2,0), 1"); }, 5000))
        << log.join('\n').toStdString();
    const auto atTheNeck = ask(TPeerMessageBytes(0xCF), GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG);
    ASSERT_TRUE(atTheNeck);
    EXPECT_TRUE(payloadOf<GameserverMessageBlessingsDialog>(client, *atTheNeck).show_amulet_of_loss());
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    EXPECT_TRUE(waitUntil([this] { return log.contains("close imbuing dialog"); }, 5000));
}

// A world file whose imbuing or blessings do not hold together is refused with what is wrong.
TEST_F(TestWorldDefaultSession, AnswersTheFriendsSystemFromTheAccountsWorldFileAndFindsAnAccountByName)
{
    const QJsonObject friendsOfAccount = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json"))
                                             .object()
                                             .value("accounts")[0]
                                             .toObject()
                                             .value("friends")
                                             .toObject();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto ask = [&](const QByteArray& request) {
        return answerTo<GameserverMessageFriendSystemData>(client, request, GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA);
    };

    // The friend list reaches the real friends storage with the world's outfit colours.
    const GameserverMessageFriendSystemData* friendList = ask(TPeerMessageBytes(0x81).u8(0));
    ASSERT_TRUE(friendList) << log.join('\n').toStdString();
    auto friendsStorage = std::make_shared<quarn::friends::TFriendsStorage>(
        std::make_shared<quarn::friends::TFriendsFriendListStorage>(),
        std::make_shared<quarn::friends::TFriendsAccountSearchStorage>(),
        std::make_shared<quarn::friends::TFriendsInviteStorage>());
    quarn::friends::TFriendsProtocolMessageHandler friendsHandler(friendsStorage);
    friendsHandler.handleFriendSystemDataMessage(*friendList);
    const auto& friends = friendsStorage->getFriendListStorage()->getFriendList();
    const QJsonArray worldFriends = friendsOfAccount.value("friends").toArray();
    ASSERT_EQ(int(friends.size()), worldFriends.size());
    for (int index = 0; index < worldFriends.size(); ++index) {
        SCOPED_TRACE(index);
        const QJsonObject expected = worldFriends[index].toObject();
        EXPECT_EQ(friends[size_t(index)].characterName, expected.value("name").toString());
        EXPECT_EQ(friends[size_t(index)].accountID, uint32_t(expected.value("account").toInt()));
        EXPECT_EQ(static_cast<int>(friends[size_t(index)].friendGroup), expected.value("group").toInt());
        EXPECT_EQ(friends[size_t(index)].level, uint16_t(expected.value("level").toInt()));
        EXPECT_EQ(friends[size_t(index)].torsoColor, uint8_t(expected.value("colours")[1].toInt()));
        EXPECT_EQ(friends[size_t(index)].detailColor, uint8_t(expected.value("colours")[3].toInt()));
    }
    EXPECT_TRUE(friends[0].addon1);
    EXPECT_FALSE(friends[0].addon2);

    const GameserverMessageFriendSystemData* invites = ask(TPeerMessageBytes(0x81).u8(1));
    ASSERT_TRUE(invites);
    ASSERT_EQ(invites->invite_list_size(), 2);
    EXPECT_FALSE(invites->invite_list(0).is_sent());
    EXPECT_EQ(invites->invite_list(0).inviter_name(), "Pell the Younger");
    EXPECT_EQ(invites->invite_list(0).invite_date(), 1765400000u);
    EXPECT_TRUE(invites->invite_list(1).is_sent());
    const GameserverMessageFriendSystemData* blacklist = ask(TPeerMessageBytes(0x81).u8(2));
    ASSERT_TRUE(blacklist);
    ASSERT_EQ(blacklist->blacklist_size(), 1);
    EXPECT_EQ(blacklist->blacklist(0).character().name(), "Grisk Underbough");
    const GameserverMessageFriendSystemData* badges = ask(TPeerMessageBytes(0x81).u8(12));
    ASSERT_TRUE(badges);
    ASSERT_EQ(badges->badges_size(), friendsOfAccount.value("badges").toArray().size());
    EXPECT_TRUE(badges->badges(1).is_unlocked());
    EXPECT_FALSE(badges->badges(1).is_visible());

    // A character's name finds its account (the world's second) with its characters, the first as the main one.
    const GameserverMessageFriendSystemData* found = ask(TPeerMessageBytes(0x81).u8(11).string("ysolde brambleton"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->data_type(), FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
    const FriendAccountSearchResults& account = found->account_search_results();
    EXPECT_EQ(account.account_id(), 2u);
    EXPECT_FALSE(account.is_premium());
    ASSERT_EQ(account.characters_size(), 1);
    EXPECT_EQ(account.characters(0).name(), "Ysolde Brambleton");
    EXPECT_TRUE(account.characters(0).is_main_character());
    const GameserverMessageFriendSystemData* nobody = ask(TPeerMessageBytes(0x81).u8(11).string("Nobody Atall"));
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->error().error(), FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS);

    // The visibility the player sets comes back with the others unchanged.
    const GameserverMessageFriendSystemData* settings
        = ask(TPeerMessageBytes(0x81).u8(16).u8(2).boolean(true).boolean(false).boolean(true));
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->settings_size(), 4);
    EXPECT_TRUE(settings->settings(2).show_character_info());
    EXPECT_TRUE(settings->settings(2).allow_inspect());
    EXPECT_FALSE(settings->settings(1).show_character_info());

    // A change of the lists is logged only.
    client.send(TPeerMessageBytes(0x81).u8(9).u32(4101));
    client.send(TPeerMessageBytes(0x81).u8(14).u8(7));
    EXPECT_TRUE(waitUntil([&] { return log.contains("friends action 14: 7"); }, 5000)) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("friends action 9: 4101"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST(TestWorldDescription, RefusesImbuingAndBlessingsThatDoNotHoldTogether)
{
    const QString base = R"({ "world": "Sablemoor",
      "accounts": [ { "email": "a@example.org", "password": "pw", "sessionKey": "k",
        "characters": [ { "name": "Ives Thornbury", "start": [200, 200, 7] } ] } ],
      "types": [ { "id": 100, "kind": "ground" }, { "id": 106, "kind": "item" }, { "id": 3300, "kind": "upgradeable" } ],
      "inventory": [ { "slot": 6, "id": 3300 } ], %1 })";
    const QString imbuement = R"("imbuements": [ { "id": 11, "name": "Basic Keenness", "category": "Keenness",
        "duration": 60 } ])";
    struct TCase {
        QString block;
        const char* complaint;
    };
    const std::vector<TCase> cases {
        { QString(R"("imbuing": { "id": 106, %1, "objects": [ { "slot": 5, "imbuements": [ { "id": 0 } ] } ] })")
                .arg(imbuement),
            "slot 5 is not worn" },
        { QString(R"("imbuing": { "id": 106, %1, "objects": [ { "slot": 6, "imbuements": [ { "id": 12 } ] } ] })")
                .arg(imbuement),
            "unknown imbuement 12" },
        { QString(R"("imbuing": { "id": 106, %1 })").arg(imbuement), "no imbued object" },
        { QString(R"("imbuing": { "id": 107, %1 })").arg(imbuement), "(107) is not among the types" },
        { R"("blessings": { "blessings": [ { "blessing": 3 } ] })", "3 is not a blessing" },
        { R"("events": [ { "do": "blessings", "after": 10 } ])", "needs the world's \"blessings\"" },
        { R"("worldType": 5)", "\"worldType\" is 5" },
    };
    for (const TCase& entry : cases) {
        try {
            TTestWorldDescription::fromJson(base.arg(entry.block).toUtf8());
            ADD_FAILURE() << "accepted: " << entry.block.toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(entry.complaint), std::string::npos) << error.what();
        }
    }
}

TEST(TestWorldDescription, ATournamentWorldSellsTheTicketForAVoucherThenConfiguresItAndHandsOutClaimedItems)
{
    const QByteArray tournamentWorld
        = readSourceFile("tools/testworld/world.json")
              .replace(R"("worldType": 1,)", R"("worldType": 1, "tournament": { "type": 1, "vouchers": 1 },)");
    TTestWorldServer server(TTestWorldDescription::fromJson(tournamentWorld));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    auto clock = std::make_shared<quarn::testsupport::TFakeClockService>();
    auto information = std::make_shared<quarn::tournament::TTournamentInformationStorage>(clock);
    quarn::tournament::TTournamentProtocolMessageHandler handler(information,
        std::make_shared<quarn::tournament::TTournamentLeaderboardStorage>(),
        std::make_shared<quarn::tournament::TTournamentLeaderboardWidgetStorage>());
    // Sends a request and hands every tournament information and balance message up to its last answer (for a
    // balance: the vouchers', not one of those the world sends after the entry) to the real handler.
    const auto exchange = [&](const QByteArray& request, EGameserverMessageType lastAnswer) {
        const size_t start = client.messages.size();
        client.send(request);
        auto last = client.waitFor(lastAnswer, start);
        while (last && lastAnswer == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE
            && payloadOf<GameserverMessageResourceBalance>(client, *last).resource_type()
                != RESOURCE_TOURNAMENT_TICKET_VOUCHERS)
            last = client.waitFor(lastAnswer, *last + 1);
        for (size_t index = start; last && index <= *last; ++index) {
            const auto type = client.messages[index]->message_type();
            if (type == GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION)
                handler.handleTournamentInformationMessage(
                    payloadOf<GameserverMessageTournamentInformation>(client, index));
            if (type == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE)
                handler.handleResourceBalanceMessage(payloadOf<GameserverMessageResourceBalance>(client, index));
            if (type == GAMESERVER_MESSAGE_TYPE_MESSAGE)
                handler.handleMessageMessage(payloadOf<GameserverMessageMessage>(client, index));
        }
        return last.has_value();
    };
    QSignalSpy told(&handler, &quarn::tournament::TTournamentProtocolMessageHandler::requestShowTournamentMessage);
    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto ticketAction = [](uint8_t action, const char* region, uint8_t vocation, const char* location) {
        return TPeerMessageBytes(0xC8).u8(action).string(region).u8(vocation).string(location);
    };
    using quarn::tournament::ETournamentPossibleTicketAction;
    using quarn::tournament::ETournamentTicketPurchaseState;

    // The vouchers are the account's balance of resource 40 too.
    ASSERT_TRUE(exchange(TPeerMessageBytes(0xED).u8(40), GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE));
    EXPECT_EQ(information->getTicketVoucherBalance(), 1);

    // No ticket to configure yet; a voucher pays for one, which may then be configured but not bought again.
    const struct {
        QByteArray request;
        ETournamentTicketPurchaseState state;
        int vouchers;
        QString region;
        uint8_t vocation;
    } steps[] {
        { ticketAction(3, "Cindervale", 4, "Hollowmere"),
            ETournamentTicketPurchaseState::TournamentTicketPurchaseStateNoTicket, 1, "", 0 },
        { ticketAction(1, "Mirefold Marches", 2, "Brackwater Ford"),
            ETournamentTicketPurchaseState::TournamentTicketPurchaseStateRegularPurchased, 0, "Mirefold Marches", 2 },
        { ticketAction(0, "Cindervale", 1, "Hollowmere"),
            ETournamentTicketPurchaseState::TournamentTicketPurchaseStateRegularPurchased, 0, "Mirefold Marches", 2 },
        { ticketAction(3, "Cindervale", 4, "Hollowmere"),
            ETournamentTicketPurchaseState::TournamentTicketPurchaseStateRegularPurchased, 0, "Cindervale", 4 },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.request.toHex().toStdString());
        ASSERT_TRUE(exchange(step.request, GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE)) << log.join('\n').toStdString();
        const auto purchase = information->getPurchaseData();
        ASSERT_TRUE(purchase);
        EXPECT_EQ(purchase->ticketPurchaseState, step.state);
        EXPECT_EQ(purchase->possibleTicketAction,
            step.state == ETournamentTicketPurchaseState::TournamentTicketPurchaseStateNoTicket
                ? ETournamentPossibleTicketAction::TournamentPossibleTicketActionCanBuyAndConfigureTicket
                : ETournamentPossibleTicketAction::TournamentPossibleTicketActionCanConfigureTicket);
        EXPECT_EQ(information->getTicketVoucherBalance(), step.vouchers);
        const auto choice = information->getTicketConfigurationData();
        EXPECT_EQ(choice ? choice->currentRegion : QString(), step.region);
        EXPECT_EQ(choice ? choice->currentVocation : 0, step.vocation);
    }
    EXPECT_EQ(log.filter("tournament ticket action refused").size(), 2) << log.join('\n').toStdString();

    // A claimed item joins the claimed ones, and the player is told where it went; an item claimed twice is refused.
    ASSERT_TRUE(exchange(TPeerMessageBytes(0xC3).u8(2), GAMESERVER_MESSAGE_TYPE_MESSAGE));
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), "Your backpack has been sent to your inbox.");
    ASSERT_TRUE(exchange(TPeerMessageBytes(0xC3).u8(2), GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION));
    const auto regular = information->getRegularCharacterData();
    ASSERT_TRUE(regular);
    std::vector<uint8_t> unclaimed;
    for (const auto& item : regular->unclaimedItems)
        unclaimed.push_back(item.itemId);
    EXPECT_EQ(unclaimed, (std::vector<uint8_t> { 1, 255 }));
    ASSERT_EQ(regular->claimedItems.size(), 2u);
    EXPECT_EQ(std::make_pair(regular->claimedItems[1].appearanceTypeId, regular->claimedItems[1].amount),
        std::make_pair(uint16_t { 2854 }, 1u));
    EXPECT_TRUE(log.contains("tournament reward 2 claimed") && log.contains("tournament reward 2 refused"))
        << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

TEST(TestWorldDescription, ATournamentWorldRunsACycleWithATwentyRowLeaderboardAndOtherWorldsNone)
{
    const QByteArray defaultWorld = readSourceFile("tools/testworld/world.json");
    const QByteArray tournamentWorld
        = QByteArray(defaultWorld)
              .replace(R"("worldType": 1,)", R"("worldType": 1, "tournament": { "type": 2, "vouchers": 3 },)");
    ASSERT_NE(tournamentWorld, defaultWorld);
    using quarn::testsupport::peers::TPeerMessageBytes;
    const QByteArray informationRequest(1, '\xC4');
    const QByteArray pageRequest = TPeerMessageBytes(0xC7).u8(0).string("Lanternfall").u16(1).u8(20);

    // The default world stays no tournament world: its login says so and the requests stay unanswered.
    {
        TTestWorldServer server(TTestWorldDescription::fromJson(defaultWorld));
        QStringList log;
        QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
        EXPECT_EQ(payloadOf<GameserverMessageLoginSuccess>(client, 0).tournament_world_type(), 0);
        client.send(informationRequest);
        EXPECT_TRUE(waitUntil([&] { return log.contains("unhandled client message 0xc4"); }, 5000))
            << log.join('\n').toStdString();
    }

    TTestWorldServer server(TTestWorldDescription::fromJson(tournamentWorld));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
    EXPECT_EQ(payloadOf<GameserverMessageLoginSuccess>(client, 0).tournament_world_type(), 2);
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));

    // The answers reach the real tournament storages.
    auto clock = std::make_shared<quarn::testsupport::TFakeClockService>();
    auto information = std::make_shared<quarn::tournament::TTournamentInformationStorage>(clock);
    auto leaderboard = std::make_shared<quarn::tournament::TTournamentLeaderboardStorage>();
    quarn::tournament::TTournamentProtocolMessageHandler handler(
        information, leaderboard, std::make_shared<quarn::tournament::TTournamentLeaderboardWidgetStorage>());
    size_t start = client.messages.size();
    client.send(informationRequest);
    // Five parts of the information and the voucher balance, among whatever else the world sends meanwhile.
    const auto answered = [&] {
        int parts = 0;
        bool vouchers = false;
        for (size_t index = start; index < client.messages.size(); ++index) {
            const auto type = client.messages[index]->message_type();
            parts += type == GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION ? 1 : 0;
            vouchers = vouchers
                || (type == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE
                    && payloadOf<GameserverMessageResourceBalance>(client, index).resource_type()
                        == RESOURCE_TOURNAMENT_TICKET_VOUCHERS);
        }
        return parts == 5 && vouchers;
    };
    ASSERT_TRUE(waitUntil(answered, 5000)) << log.join('\n').toStdString();
    for (size_t index = start; index < client.messages.size(); ++index) {
        if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION)
            handler.handleTournamentInformationMessage(
                payloadOf<GameserverMessageTournamentInformation>(client, index));
        if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE)
            handler.handleResourceBalanceMessage(payloadOf<GameserverMessageResourceBalance>(client, index));
    }
    ASSERT_TRUE(information->getPhaseData());
    EXPECT_EQ(information->getPhaseData()->currentTournamentPhase,
        quarn::tournament::ETournamentPhase::TournamentPhaseRunning);
    ASSERT_TRUE(information->getPurchaseData());
    EXPECT_TRUE(information->getPurchaseData()->restrictedTicketCoinPriceAvailable);
    ASSERT_TRUE(information->getConfigurationData());
    EXPECT_TRUE(information->getConfigurationData()->sharedExperienceActive);
    EXPECT_EQ(information->getTicketVoucherBalance(), 3);
    const auto choices = information->getTicketConfigurationData();
    ASSERT_TRUE(choices);
    EXPECT_EQ(choices->regularRegions, (std::set<QString> { "Cindervale", "Mirefold Marches" }));
    EXPECT_EQ(choices->restrictedRegions, std::set<QString> { "Glimmerstrand" });
    EXPECT_EQ(choices->vocations, (std::set<uint8_t> { 1, 2, 3, 4 }));
    EXPECT_EQ(choices->startingLocations, (std::set<QString> { "Brackwater Ford", "Hollowmere" }));
    EXPECT_EQ(choices->currentRegion, "Cindervale");
    EXPECT_EQ(choices->currentVocation, 3);
    EXPECT_EQ(choices->currentStartingLocation, "Hollowmere");
    // The account's regular tournament character with its reward items; no restricted-store character.
    EXPECT_FALSE(information->getRestrictedCharacterData());
    const auto regular = information->getRegularCharacterData();
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->name, "Tamsin Oakhollow");
    EXPECT_EQ(regular->highestRank, 42u);
    EXPECT_EQ(regular->highestRankDetail, "of 1,204");
    EXPECT_EQ(regular->totalPlaytimeSeconds, 50u * 3600 + 20 * 60);
    EXPECT_EQ(std::make_tuple(regular->outfitTypeId, regular->headColor, regular->detailColor, regular->secondAddon),
        std::make_tuple(uint16_t { 128 }, uint8_t { 12 }, uint8_t { 78 }, true));
    ASSERT_EQ(regular->unclaimedItems.size(), 3u);
    EXPECT_EQ(regular->unclaimedItems[2].itemId, 255u);
    EXPECT_EQ(regular->unclaimedItems[2].appearanceTypeId, 3300);
    ASSERT_EQ(regular->claimedItems.size(), 1u);
    EXPECT_EQ(regular->claimedItems[0].amount, 4u);

    start = client.messages.size();
    client.send(pageRequest);
    const auto page = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
    ASSERT_TRUE(page);
    handler.handleTournamentLeaderboardMessage(payloadOf<GameserverMessageTournamentLeaderboard>(client, *page));
    const auto& rows = leaderboard->getEntries();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(leaderboard->getSelectedWorld(), "Lanternfall");
    EXPECT_EQ(leaderboard->getSelectedIndex(), -1);
    EXPECT_EQ(rows[0].tournamentCoins, 2000);
    EXPECT_EQ(rows[0].rewardItemId, 300);
    EXPECT_EQ(rows[4].tournamentCoins, 1000);
    EXPECT_EQ(rows[19].tournamentCoins, 250);
    EXPECT_EQ(rows[6].characterName, "Tamsin Oakhollow");
    EXPECT_EQ(rows[6].vocation, ::shared::getVocationDisplayName(false, 1)) << "the player's own row: a knight";
    for (size_t index = 1; index < rows.size(); ++index)
        EXPECT_LT(rows[index].score, rows[index - 1].score);

    // The player's own place marks the player's row; a search for nobody finds nothing.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xC7).u8(2).u8(20));
    const auto ownPlace = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
    ASSERT_TRUE(ownPlace);
    EXPECT_EQ(payloadOf<GameserverMessageTournamentLeaderboard>(client, *ownPlace).selected_index(), 6);
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xC7).u8(1).string("Nobody Atall").string("Lanternfall").u8(20));
    const auto nobody = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
    ASSERT_TRUE(nobody);
    EXPECT_EQ(payloadOf<GameserverMessageTournamentLeaderboard>(client, *nobody).error_code(),
        TOURNAMENT_LEADERBOARD_NAME_SEARCH_RETURNED_NO_RESULT);
    client.send(TPeerMessageBytes(0xC8).u8(1).string("Cindervale").u8(4).string("Brackwater Ford"));
    EXPECT_TRUE(waitUntil(
        [&] {
            return log.contains(
                R"(tournament ticket action 1: region "Cindervale", vocation 4, starting location "Brackwater Ford")");
        },
        5000))
        << log.join('\n').toStdString();

    // Each widget subscription is answered with the rows of its range, which reach the widget's storage; ending one
    // is only noted.
    auto widgetRows = std::make_shared<quarn::tournament::TTournamentLeaderboardWidgetStorage>();
    quarn::tournament::TTournamentProtocolMessageHandler widgetHandler(information, leaderboard, widgetRows);
    const struct {
        uint8_t kind;
        uint32_t firstRank;
        size_t rows;
    } ranges[] { { 1, 5, 5 }, { 2, 1, 10 } };
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.kind);
        start = client.messages.size();
        client.send(TPeerMessageBytes(0xC6).boolean(true).u8(range.kind));
        const auto subscribed = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
        ASSERT_TRUE(subscribed);
        EXPECT_TRUE(log.contains(QString("tournament subscription %1: on").arg(range.kind)));
        widgetHandler.handleTournamentLeaderboardMessage(
            payloadOf<GameserverMessageTournamentLeaderboard>(client, *subscribed));
        const auto& shown = widgetRows->getEntries();
        ASSERT_EQ(shown.size(), range.rows);
        for (size_t row = 0; row < shown.size(); ++row)
            EXPECT_EQ(shown[row].rank, range.firstRank + row);
        EXPECT_EQ(shown[0].tournamentCoins, 0) << "the widget's rows carry no rewards";
    }
    EXPECT_EQ(widgetRows->getEntries()[6].characterName, "Tamsin Oakhollow") << "the player's own row";
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xC6).boolean(false).u8(2));
    // The page asked for next is the first leaderboard message after it.
    client.send(pageRequest);
    const auto afterEnd = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
    ASSERT_TRUE(afterEnd);
    EXPECT_EQ(payloadOf<GameserverMessageTournamentLeaderboard>(client, *afterEnd).leaderboard_kind(),
        LEADERBOARD_DIALOG);
    EXPECT_TRUE(log.contains("tournament subscription 2: off"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}
