// The map: the fields around the player, walking, creatures coming, going and walking, the attack target and teleports.
#include "TestWorldTest.h"

#include "protobuf/server_chat.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_containers.pb.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_effects.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_worldmap.pb.h"
#include "support/peers/PeerServerMessages.h"
#include <QJsonArray>
#include <algorithm>

namespace quarn::testworld::test {
namespace {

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

    // A stop is answered, as a game server answers it: the client waits for the snap back before it plans again.
    start = client.messages.size();
    client.send(QByteArray(1, '\x69'));
    const auto stopped = client.waitFor(GAMESERVER_MESSAGE_TYPE_SNAPBACK, start);
    ASSERT_TRUE(stopped) << "the stop went unanswered";
    EXPECT_EQ(payloadOf<GameserverMessageSnapBack>(client, *stopped).direction(), CREATURE_DIRECTION_WEST);
    EXPECT_TRUE(playerMoves(start).isEmpty());
    EXPECT_TRUE(log.contains("stop")) << log.join('\n').toStdString();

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

TEST_F(TestWorldSession, ACreatureLeavingTheViewIsDeletedAndOneComingIntoItCreated)
{
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    const auto fullMap = client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    ASSERT_TRUE(fullMap);
    // The hound roams x 209 to 211; the map window the client is sent ends at x 209.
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
    // Attacks the creature until the world keeps it (a try while it is out of view is refused); the requests that
    // `alsoSend` adds go in the same packet, before the creature can step.
    const auto attackWhileInView = [&](uint32_t creatureId, const QString& kept, const QByteArray& alsoSend = {}) {
        const QString refused = QStringLiteral("attack refused: 0x%1").arg(creatureId, 8, 16, QChar('0'));
        for (int tries = 0; tries < 50; ++tries) {
            log.removeAll(refused);
            client.send(attack(creatureId) + alsoSend);
            if (!waitUntil([&] { return !log.filter(kept).isEmpty() || log.contains(refused); }))
                return false;
            if (!log.filter(kept).isEmpty())
                return true;
            // The creatures step every 20 ms.
            testsupport::settleTimers(20);
        }
        return false;
    };
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));

    size_t start = client.messages.size();
    client.send(attack(0x40000099));
    EXPECT_EQ(clearedTarget(start), 0x40000099u) << "a creature the world does not have";
    EXPECT_TRUE(log.contains("attack refused: 0x40000099")) << log.join('\n').toStdString();

    // The player sees x 193 to 207 and y 195 to 205. The hound roams x 209 to 211: at 209 it stands in the map window
    // the client is sent, beside the fields it shows, and cannot be attacked there.
    constexpr uint32_t hound = 0x40000002;
    ASSERT_TRUE(waitUntil([&] { return server.map().positionOf(hound)->x == 209; }, 10000));
    start = client.messages.size();
    client.send(attack(hound));
    EXPECT_EQ(clearedTarget(start), hound);
    EXPECT_TRUE(log.contains("attack refused: 0x40000002")) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter("attack marsh hound at").isEmpty()) << log.join('\n').toStdString();

    // The rat roams x 194 to 198 and y 202 to 206, across the south edge of the view: attacked while in view, it
    // stays the target until the player stops.
    constexpr uint32_t rat = 0x40000001;
    ASSERT_TRUE(attackWhileInView(rat, "attack bog rat at", attack(0))) << log.join('\n').toStdString();
    ASSERT_TRUE(waitUntil([&] { return log.contains("attack stopped"); })) << log.join('\n').toStdString();

    // Attacked again, it is cleared once it steps out.
    log.clear();
    start = client.messages.size();
    ASSERT_TRUE(attackWhileInView(rat, "attack bog rat at")) << log.join('\n').toStdString();
    ASSERT_TRUE(waitUntil([&] { return log.contains("attack target left the view: bog rat"); }, 10000))
        << log.join('\n').toStdString();
    EXPECT_EQ(clearedTarget(start), rat);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The player follows a creature while it is in view, as the attack keeps its target; a cancel stops the walk and
// the follow, and a turn shows the player facing the new way.
TEST_F(TestWorldSession, FollowsACreatureUntilCancelledAndShowsThePlayersTurns)
{
    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto follow
        = [](uint32_t creatureId) { return QByteArray(TPeerMessageBytes(0xA2).u32(creatureId).u32(creatureId)); };
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    const std::optional<uint32_t> wenna = server.map().creatureNamed("Wenna Loamfield");
    ASSERT_TRUE(wenna);

    size_t start = client.messages.size();
    client.send(follow(0x40000099));
    const auto refused = client.waitFor(GAMESERVER_MESSAGE_TYPE_CLEARTARGET, start);
    ASSERT_TRUE(refused) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageClearTarget>(client, *refused).creature_id(), 0x40000099u);
    EXPECT_TRUE(log.contains("follow refused: 0x40000099")) << log.join('\n').toStdString();

    client.send(follow(*wenna) + follow(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("follow stopped"); })) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("follow Wenna Loamfield at (204,203,7)")) << log.join('\n').toStdString();

    // A path of three steps west and a cancel: the first step is under way, the rest and the follow end.
    log.clear();
    client.send(follow(*wenna));
    client.send(TPeerMessageBytes(0x64).u8(3).u8(5).u8(5).u8(5).raw(QByteArray(1, '\xBE')));
    ASSERT_TRUE(waitUntil([&] { return log.contains("cancel"); })) << log.join('\n').toStdString();
    testsupport::settleTimers(200);
    EXPECT_EQ(log.filter("move (").size(), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("follow stopped")) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter("unhandled client message").isEmpty()) << log.join('\n').toStdString();

    // Each turn comes back as the player's new direction.
    const struct {
        char opcode;
        ECreatureDirection direction;
    } turns[] = { { '\x6F', CREATURE_DIRECTION_NORTH }, { '\x70', CREATURE_DIRECTION_EAST },
        { '\x71', CREATURE_DIRECTION_SOUTH }, { '\x72', CREATURE_DIRECTION_WEST } };
    for (const auto& turn : turns) {
        SCOPED_TRACE(int(turn.opcode));
        start = client.messages.size();
        client.send(QByteArray(1, turn.opcode));
        const auto changed = client.waitFor(GAMESERVER_MESSAGE_TYPE_CHANGEONMAP, start);
        ASSERT_TRUE(changed) << log.join('\n').toStdString();
        const CreatureData& creature
            = payloadOf<GameserverMessageChangeOnMap>(client, *changed).object().GetExtension(creature_data);
        EXPECT_EQ(creature.creature_id(), server.playerId());
        EXPECT_EQ(creature.direction(), turn.direction);
    }
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The world's outfits have no pictures of a rider: a mount, even of the mount the outfit dialog offers, is refused
// with a text, and the player stays on foot.
TEST_F(TestWorldSession, RefusesToMountWithATextAndKeepsThePlayerOnFoot)
{
    using quarn::testsupport::peers::TPeerMessageBytes;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    // The outfit dialog's choice: the own outfit 128, its colours and add-ons, the mount 801 and its colours.
    size_t start = client.messages.size();
    client.send(
        TPeerMessageBytes(0xD3).u8(0).u16(128).u8(0).u8(0).u8(0).u8(0).u8(0).u16(801).u8(0).u8(0).u8(0).u8(0).u16(0).u8(
            0));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT, start));

    start = client.messages.size();
    client.send(QByteArray::fromHex("d401"));
    const auto refusal = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
    ASSERT_TRUE(refusal) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).mode(), CHATMESSAGE_MODE_FAILURE);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).text(), "You cannot ride in this world.");
    EXPECT_FALSE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATUREOUTFIT, start, 200)) << "the player stays on foot";
    EXPECT_TRUE(log.contains("mount refused")) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// Requests that change nothing in this world are read whole and logged, and the next message of their packet is read
// after them; a browse of a field and a use of an object on a creature, which the world does not offer, are refused
// with a text.
TEST_F(TestWorldSession, ReadsTheRequestsItOnlyLogsWholeAndRefusesWhatItDoesNotOffer)
{
    using quarn::testsupport::peers::TPeerMessageBytes;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    const QByteArray ping(1, '\x1D');
    const struct {
        QByteArray request;
        QString logged;
    } cases[] = {
        { QByteArray(1, '\x9E'), "close NPC channel" },
        { TPeerMessageBytes(0xE0).u32(7).u8(1), "news 7 read" },
        { TPeerMessageBytes(0xAB).string("Wendeline Marsh").u16(12), "invite Wendeline Marsh to channel 12" },
        { TPeerMessageBytes(0xAC).string("Wendeline Marsh").u16(12), "exclude Wendeline Marsh from channel 12" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged.toStdString());
        const size_t start = client.messages.size();
        client.send(c.request + ping);
        EXPECT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PINGBACK, start)) << "the packet was read to its end";
        EXPECT_TRUE(log.contains(c.logged)) << log.join('\n').toStdString();
    }

    const struct {
        QByteArray request;
        const char* text;
        QString logged;
    } refusals[] = {
        { TPeerMessageBytes(0xCB).u16(201).u16(201).u8(7), "Sorry, not possible.", "browse field (201,201,7) refused" },
        { TPeerMessageBytes(0x84).u16(0xFFFF).u16(64).u8(0).u16(3462).u8(0).u32(server.playerId()),
            "You cannot use this object.",
            QString("use 3462 at (65535,64,0) on creature 0x%1").arg(server.playerId(), 8, 16, QChar('0')) },
    };
    for (const auto& refused : refusals) {
        SCOPED_TRACE(refused.logged.toStdString());
        const size_t start = client.messages.size();
        client.send(refused.request);
        const auto refusal = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
        ASSERT_TRUE(refusal) << log.join('\n').toStdString();
        EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).mode(), CHATMESSAGE_MODE_FAILURE);
        EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).text(), refused.text);
        EXPECT_TRUE(log.contains(refused.logged)) << log.join('\n').toStdString();
    }
    EXPECT_TRUE(log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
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

} // namespace
} // namespace quarn::testworld::test
