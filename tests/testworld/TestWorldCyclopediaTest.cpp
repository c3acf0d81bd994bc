// The cyclopedia: bestiary, bosstiary, character information and houses.
#include "TestWorldTest.h"

#include "assets/TAssetHandler.h"
#include "cyclopedia/TAccountInfosStorage.h"
#include "cyclopedia/TCharacterInfoStorage.h"
#include "cyclopedia/TCharacterTitlesInfoStorage.h"
#include "cyclopedia/TCombatPlayerStatisticsProvider.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TGeneralPlayerStatisticsProvider.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/TStorePurchasesStorage.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_bestiary.pb.h"
#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_cyclopedia_map.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_worldmap.pb.h"
#include "support/TFakeClockService.h"
#include "support/peers/PeerServerMessages.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include <QDateTime>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTimeZone>
#include <algorithm>
#include <map>

namespace quarn::testworld::test {
namespace {

// The show-off socket a map area puts on the field (x, y, z); the default record when the field holds none.
ShowOffSocketObject socketAt(const MapArea& area, int x, int y, int z)
{
    // A field is found by the coordinate in its extension, so its place in the list doesn't
    // matter. The casts to int let the message's coordinates be compared with the int parameters.
    for (const MapField& field : area.field_data().fields().fields()) {
        const Coordinate& at = field.GetExtension(map_field_extra_data).coordinate();
        if (int(at.x()) != x || int(at.y()) != y || int(at.z()) != z)
            continue;
        // The first object with a socket wins and any later one is ignored. If a matching field
        // has no socket, the search goes on and normally ends in the default record below.
        for (const AppearanceInstance& object : field.objects())
            if (object.HasExtension(show_off_socket_object))
                return object.GetExtension(show_off_socket_object);
    }
    // A caller can't tell a missing socket from an empty one by the outfit alone, because
    // has_outfit_id() is false for both.
    return ShowOffSocketObject();
}

// The steps build on one another. Each wait returns the index of the message it found, and later
// waits start from that index so that an earlier message of the same type isn't taken for the new
// answer. Expected figures are read from the same world file the world runs on, except where a
// literal pins one entry.
TEST_F(TestWorldDefaultSession, AnswersTheBestiaryRequestsKeepsTheCharmsAndTheTrackedRacesFromItsWorldFile)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // With the event list emptied, no scripted event can put messages of its own between the
    // answers, which matters where balance messages are counted below.
    world["events"] = QJsonArray {};
    const QJsonObject bestiary = world.value("bestiary").toObject();
    const QJsonArray races = bestiary.value("races").toArray();
    const auto raceNamed = [&races](int id) {
        for (const QJsonValue race : races)
            if (race.toObject().value("id").toInt() == id)
                return race.toObject();
        // An unknown id gives an empty object, whose numbers all read as 0. A tracked id without a
        // race in the file would therefore be compared with zeros instead of ending the test.
        return QJsonObject();
    };
    // A fatal assertion inside a helper only leaves the helper. The wrapper is what ends this test
    // when entering fails, so that nothing below runs without a session.
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    namespace peers = quarn::testsupport::peers;

    // The tracker's list at entry, with each race's figures.
    const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER);
    // The result is an optional index, empty when the message didn't come, so this has to stand
    // before the first dereference. The joined log is printed with the failure to show what the
    // world did.
    ASSERT_TRUE(entered) << log.join('\n').toStdString();
    const auto& tracked = payloadOf<GameserverMessageBestiaryTracker>(client, *entered).tracked_races();
    const QJsonArray trackedIds = bestiary.value("tracked").toArray();
    // The sizes must agree before the loop, which indexes both lists with the same i. That also
    // makes the file's order of tracked races part of what is checked.
    ASSERT_EQ(tracked.size(), trackedIds.size());
    for (int i = 0; i < tracked.size(); ++i) {
        const QJsonObject race = raceNamed(trackedIds[i].toInt());
        EXPECT_EQ(tracked[i].race_id(), static_cast<uint32_t>(trackedIds[i].toInt()));
        EXPECT_EQ(tracked[i].kill_count(), static_cast<uint32_t>(race.value("kills").toInt()));
        // stageKills is indexed from 0, so entry 2 is the third threshold, the one sent as
        // kills_for_details3.
        EXPECT_EQ(tracked[i].kills_for_details3(), static_cast<uint32_t>(race.value("stageKills")[2].toInt()));
        // An unlockState of 4 in the file stands for a fully unlocked race; with any lower state
        // the flag must be false.
        EXPECT_EQ(tracked[i].fully_unlocked(), race.value("unlockState").toInt() == 4);
    }

    // The summary counts each classification's races and those the player knows; charms and points come with it.
    client.send(QByteArray(1, '\xE1'));
    // Both waits start from the tracker message, so the two answers may come in either order.
    const auto summary = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA, *entered);
    const auto charms = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS, *entered);
    ASSERT_TRUE(summary && charms) << log.join('\n').toStdString();
    const auto& classifications = payloadOf<GameserverMessageMonsterCyclopedia>(client, *summary).classifications();
    ASSERT_EQ(classifications.size(), bestiary.value("classifications").toArray().size());
    for (const auto& classification : classifications) {
        // The expected counts are worked out from the file's races for each classification, so
        // adding a race to the file needs no change here. A classification without races expects 0
        // and 0.
        int total = 0;
        int known = 0;
        for (const QJsonValue race : races)
            if (race.toObject().value("classification").toString().toStdString() == classification.name()) {
                ++total;
                // State 0 is a race the player doesn't know; every other state counts as known,
                // however little of it is unlocked.
                known += race.toObject().value("unlockState").toInt() != 0 ? 1 : 0;
            }
        EXPECT_EQ(classification.total_monsters(), static_cast<uint32_t>(total)) << classification.name();
        EXPECT_EQ(classification.known_monsters(), static_cast<uint32_t>(known)) << classification.name();
    }
    const auto& effects = payloadOf<GameserverMessageMonsterCyclopediaBonusEffects>(client, *charms);
    EXPECT_EQ(effects.bonus_points(), bestiary.value("bonusPoints").toInt());
    EXPECT_EQ(effects.bonus_effects_size(), bestiary.value("bonusEffects").toArray().size());
    EXPECT_EQ(effects.remaining_assignable_effects(), static_cast<uint32_t>(bestiary.value("remainingAssignable").toInt()));
    // The first charm is already bound to race 23. The page of that race, asked for further down,
    // must show the same charm with id 0.
    EXPECT_EQ(effects.bonus_effects(0).assignment().race_id(), 23u);

    // A classification lists its races in the file's order, a search the asked races the world knows.
    client.send(peers::TPeerMessageBytes(0xE2).u8(0).string("Amphibic"));
    // The byte after 0xE2 picks the kind of request: 0 is followed by a classification's name, 1
    // by a count and that many race ids.
    const auto amphibic = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS, *summary);
    ASSERT_TRUE(amphibic) << log.join('\n').toStdString();
    const auto& listed = payloadOf<GameserverMessageMonsterCyclopediaMonsters>(client, *amphibic);
    EXPECT_EQ(listed.classification_name(), "Amphibic");
    // These literals pin the file's Amphibic races: three of them, with 23 first. The third is
    // still unknown to the player and is listed all the same, so unknown races aren't left out of
    // a classification.
    ASSERT_EQ(listed.races_size(), 3);
    EXPECT_EQ(listed.races(0).race_id(), 23u);
    EXPECT_EQ(listed.races(2).unlock_state(), MONSTER_UNLOCK_UNKOWN);
    client.send(peers::TPeerMessageBytes(0xE2).u8(1).u16(3).u16(64).u16(999).u16(9));
    // The search starts one past the previous reply, which has the same type and would otherwise
    // be found again. Of the three ids asked for, 64, 999 and 9, the world has no race 999, so two
    // come back in the order they were asked.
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
    // The page is compared with the file's entry for the same race. The literals around it, such
    // as the two locations, describe that entry too and have to follow it when it changes.
    const QJsonObject toadFile = raceNamed(23);
    EXPECT_EQ(toad.classification_name(), "Amphibic");
    EXPECT_EQ(toad.kill_count(), static_cast<uint32_t>(toadFile.value("kills").toInt()));
    EXPECT_EQ(toad.loot_size(), toadFile.value("loot").toArray().size());
    // The fourth loot entry has type id 0 and must still be sent, or the loot count above would
    // fall short of the file's.
    EXPECT_EQ(toad.loot(3).type_id(), 0u);
    EXPECT_EQ(toad.attack_range(), MONSTER_ATTACK_RANGE_RANGED);
    EXPECT_DOUBLE_EQ(toad.mitigation(), toadFile.value("mitigation").toDouble());
    EXPECT_EQ(toad.resistances_size(), toadFile.value("resistances").toArray().size());
    // A negative percentage shows that the sign survives the way from the file through the
    // message.
    EXPECT_EQ(toad.resistances(3).damage_percent(), -50);
    EXPECT_EQ(toad.locations_size(), 2);
    EXPECT_EQ(toad.bonus_effect().id(), 0u) << "its charm";

    // Unlocking a charm spends its points; assigning it binds it to a fully unlocked race.
    client.send(peers::TPeerMessageBytes(0xE4).u8(5).u8(0));
    // The first byte is the charm and the second the action: 0 unlocks, 1 assigns and is followed
    // by the race. Both requests go out without waiting in between, so the world has to take them
    // in order, because the assignment relies on the unlock before it.
    client.send(peers::TPeerMessageBytes(0xE4).u8(5).u8(1).u16(9));
    const auto assigned = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS, *page);
    ASSERT_TRUE(assigned) << log.join('\n').toStdString();
    // This starts from the page again and not from the charms reply, since the balance may arrive
    // on either side of it.
    const auto balance = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *page);
    ASSERT_TRUE(balance);
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *balance).resource_type(),
        RESOURCE_MONSTER_BONUSEFFECT_POINTS);
    // The file's 320 points less the 200 this charm costs leave 120.
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *balance).signed_amount(), 320 - 200);
    // contains() compares whole log entries, so the text must match a line exactly, while filter()
    // used elsewhere also matches a part of a line. The wait is needed because the log line may
    // appear later than the reply.
    EXPECT_TRUE(waitUntil([&] { return log.contains("bonus effect 5 assigned to 9"); }, 5000))
        << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("bonus effect 5 unlocked"));
    // Asked for once both answers are in, the charm points are the running points the charms are paid with.
    const auto balancesSince = [this](size_t from) {
        // Iterator arithmetic is signed, hence the cast of the unsigned index.
        return std::count_if(client.messages.begin() + static_cast<std::ptrdiff_t>(from), client.messages.end(),
            [](const auto& message) { return message->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE; });
    };
    // Unlocking and assigning bring one balance each. Without waiting for both, the second could
    // arrive after the index is noted below and be taken for the answer to the explicit request.
    ASSERT_TRUE(waitUntil([&] { return balancesSince(*page) == 2; }, 5000));
    const size_t asked = client.messages.size();
    // 0xED asks for one resource by its number. The answer must be the same 120 points that the
    // unlocking reported, so both ways of telling the balance agree.
    client.send(peers::TPeerMessageBytes(0xED).u8(30));
    const auto points = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, asked);
    ASSERT_TRUE(points) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *points).signed_amount(), 320 - 200);

    // Tracking a race and stopping another: a new list each time.
    client.send(peers::TPeerMessageBytes(0x2A).u16(9).u8(1));
    client.send(peers::TPeerMessageBytes(0x2A).u16(64).u8(0));
    // The search starts after the list sent at entry. The list found here answers the first
    // request, and the one after it answers the second.
    std::optional<size_t> list = client.waitFor(GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER, *entered + 1);
    ASSERT_TRUE(list);
    list = client.waitFor(GAMESERVER_MESSAGE_TYPE_BESTIARYTRACKER, *list + 1);
    ASSERT_TRUE(list) << log.join('\n').toStdString();
    const auto& after = payloadOf<GameserverMessageBestiaryTracker>(client, *list).tracked_races();
    // Race 9 was added behind the tracked ones and 64 was taken out, which leaves 41 and then 9.
    // The order shows that a new race goes to the end of the list.
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].race_id(), 41u);
    EXPECT_EQ(after[1].race_id(), 9u);
    // Each request above must have been read to its end and recognised; a log line with either
    // text would mean that one of them was not.
    EXPECT_TRUE(log.filter("cut short").isEmpty() && log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// Every monster the world brings is a race of the assets' static data, whose names the bestiary's search looks
// through, and of the world's bestiary: the search for its race lists it.
TEST_F(TestWorldDefaultSession, TheBestiarysSearchFindsEveryMonsterOfTheWorld)
{
    const QByteArray file = readSourceFile("tools/testworld/world.json");
    std::map<QString, uint32_t> raceIds;
    // The set is held in a variable so that its monsters stay alive for the whole loop.
    const auto staticData = quarn::syntheticassets::TSyntheticAssetSet::staticData();
    // Names are put in lower case here and again at the lookup, so the world file may write a
    // monster's name in a different case from the static data.
    for (const auto& monster : staticData.monsters())
        raceIds[QString::fromStdString(monster.name()).toLower()] = monster.race_id();
    ASSERT_NO_FATAL_FAILURE(logIn(file));
    int monsters = 0;
    for (const QJsonValue creature : QJsonDocument::fromJson(file).object().value("creatures").toArray()) {
        if (creature.toObject().value("kind").toString() != "monster")
            continue;
        ++monsters;
        const QString name = creature.toObject().value("name").toString();
        // The trace adds the monster's name to every failure in this round of the loop.
        SCOPED_TRACE(name.toStdString());
        const auto race = raceIds.find(name.toLower());
        // This must end the test, because race->second below may not be read from the end
        // iterator.
        ASSERT_NE(race, raceIds.end()) << "no race of that name";
        // Taken anew for each monster and before sending, so that the reply to the previous
        // search, which has the same type, can't satisfy this wait.
        const size_t from = client.messages.size();
        client.send(quarn::testsupport::peers::TPeerMessageBytes(0xE2).u8(1).u16(1).u16(race->second));
        const auto found = client.waitFor(GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS, from);
        ASSERT_TRUE(found) << log.join('\n').toStdString();
        const auto& listed = payloadOf<GameserverMessageMonsterCyclopediaMonsters>(client, *found);
        // A race the world's bestiary doesn't have is left out of the reply, so a gap in the file
        // shows up here as a size of 0.
        ASSERT_EQ(listed.races_size(), 1) << "the world's bestiary describes it";
        EXPECT_EQ(listed.races(0).race_id(), race->second);
    }
    // Guards against a pass without any check: with no monsters among the creatures, the loop
    // would do nothing and succeed.
    EXPECT_GE(monsters, 3);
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

    // Installing the static content below replaces this process-wide table. The copy puts the old
    // one back, so that other tests in the same process don't see the achievements of this one.
    const auto savedAchievements = staticAchievementTable();
    installStaticContent(quarn::assets::TAssetHandler::parseStaticContentInformation(
        QByteArray::fromStdString(quarn::syntheticassets::TSyntheticAssetSet::staticData().SerializeAsString())));
    auto storage = std::make_shared<TCharacterInfoStorage>();
    // Only the clock and the character storage are real, all other collaborators are null. The
    // handler may therefore be fed only with messages that need nothing else.
    TCyclopediaProtocolMessageHandler handler(nullptr, std::make_shared<quarn::testsupport::TFakeClockService>(0),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, storage,
        nullptr, nullptr);
    // The spy is attached before the first reply is handled, so no error signal can slip by
    // uncounted.
    QSignalSpy errors(storage.get(), &TCharacterInfoStorage::errorReceived);
    // The reply to one request; deaths and kills name their page size and page.
    const auto ask = [&](uint8_t kind, uint16_t perPage = 0, uint16_t page = 0) {
        // Every request carries the character's id and the kind. Only kinds 3 and 4 have the page
        // size and page after them, so the two values are left out of all other requests.
        peers::TPeerMessageBytes request(0xE5);
        request.u32(0x10000000).u8(kind);
        if (kind == 3 || kind == 4)
            request.u16(perPage).u16(page);
        const size_t from = client.messages.size();
        client.send(request);
        const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO, from);
        // This can't be an ASSERT, which returns without a value and so doesn't compile in a
        // lambda that returns one. It also keeps the test running to the line that restores the
        // achievement table.
        EXPECT_TRUE(reply) << "kind " << int(kind) << "\n" << log.join('\n').toStdString();
        // With no reply an empty message is returned, so the test goes on with default values and
        // the checks on the storage tell what is missing.
        static const GameserverMessageCyclopediaCharacterInfo none;
        // The lambda returns a copy, so the result stays valid while further messages are added to
        // the client's list.
        return reply ? payloadOf<GameserverMessageCyclopediaCharacterInfo>(client, *reply) : none;
    };
    // Kinds 3 and 4 follow below because they need paging. Kinds 6 and 9 come at the end, as 9
    // raises an error on purpose and would spoil the check for no errors.
    for (const int kind : { 0, 1, 2, 5, 7, 8, 10, 11 })
        handler.handleCyclopediaCharacterInfoMessage(ask(static_cast<uint8_t>(kind)));
    handler.handleCyclopediaCharacterInfoMessage(ask(3, 2, 2));
    handler.handleCyclopediaCharacterInfoMessage(ask(4, 1, 1));
    // The table goes back only after the achievement reply has been handled, since the names
    // checked below come from the static data installed above. No fatal assertion stands between
    // installing and this line, so a failed check can't skip it.
    staticAchievementTable() = savedAchievements;

    const TCharacterBaseInfo base = storage->getCharacterBaseInfo();
    EXPECT_EQ(base.name, "Tamsin Oakhollow");
    EXPECT_EQ(base.vocation, "Knight");
    // The title is read from the file's characterInfo, while the name, vocation, level and outfit
    // are literals. Changing the world's character means changing those here as well.
    EXPECT_EQ(base.title, info.value("title").toString());
    EXPECT_EQ(base.level, 8);
    EXPECT_EQ(base.outfitID, 128);
    EXPECT_TRUE(base.ownCharacter);
    // Both providers are dereferenced below, so a reply that didn't fill one of them has to end
    // the test here.
    ASSERT_TRUE(storage->getGeneralStatisticsProvider() && storage->getCombatStatisticsProvider());
    EXPECT_EQ(storage->getGeneralStatisticsProvider()->getLevel(), 8);
    EXPECT_EQ(storage->getGeneralStatisticsProvider()->getSkill(quarn::game::PLAYER_ENTRY_MAGIC_LEVEL).value, 10);
    EXPECT_EQ(storage->getCombatStatisticsProvider()->getStatistics().attack_value(), 12u);
    const QJsonArray deaths = info.value("deaths").toArray();
    // Pages count from 1. Three deaths at two a page make two pages, so page 2 holds only the
    // third, which is deaths[2] in the file.
    ASSERT_EQ(storage->getDeaths().size(), 1u) << "the second page of two deaths each";
    EXPECT_EQ(storage->getDeaths()[0].cause, deaths[2].toObject().value("text").toString());
    EXPECT_EQ(storage->getDeathsPage(), 2);
    EXPECT_EQ(storage->getDeathsPageCount(), 2);
    ASSERT_EQ(storage->getKills().size(), 1u);
    EXPECT_EQ(storage->getKills()[0].unjustifiedStatus, 1);
    // One kill a page was asked for, so a page count of 2 means the file has two kills, of which
    // the storage holds the one on page 1.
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
    // Checked before kind 9 is asked for, so it covers exactly the replies handled so far.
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
    // The item list was copied out of the reply, because the message that ask returns is a
    // temporary. It is checked directly and never given to the handler.
    EXPECT_EQ(items.inventory_items_size(), 2);
    ASSERT_EQ(items.depot_items_size(), 1);
    EXPECT_EQ(items.depot_items(0).amount(), 1000u);
    EXPECT_EQ(items.stash_items_size(), 1);
    // The file's "refused" entry makes the world answer this kind with an error. The handler must
    // turn it into one signal and not into data.
    handler.handleCyclopediaCharacterInfoMessage(ask(9));
    ASSERT_EQ(errors.count(), 1) << "the world refuses the equipment";
    // The signal's first argument names the kind of information that failed and the second the
    // reason. Both are enums held in a QVariant, hence value() with the type.
    EXPECT_EQ(errors.at(0).at(0).value<quarn::cyclopedia::ECharacterInfoDataType>(),
        quarn::cyclopedia::ECharacterInfoDataType::INSPECT_CHARACTER);
    EXPECT_EQ(errors.at(0).at(1).value<quarn::cyclopedia::ECharacterInfoErrorType>(),
        quarn::cyclopedia::ECharacterInfoErrorType::NO_DATA);
}

// The counterpart of the refusal above: the same request for kind 9, to a world whose file no
// longer refuses it, brings the worn items and the character.
TEST_F(TestWorldDefaultSession, AnswersTheEquipmentOfTheCharacterWhereItIsNotRefused)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // toObject() gives a copy, so removing the key changes only that copy. It has to be put back
    // into the world below to have any effect.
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
    // The size is fatal because the entries are read by index. Worn items come first, ordered back
    // before left hand, and the character itself is last, with an outfit in place of an object.
    ASSERT_EQ(inspection.size(), 3) << "the backpack and the sword worn, then the character";
    EXPECT_EQ(inspection[0].inventory_position(), INVENTORY_POSITION_BACK);
    EXPECT_EQ(inspection[0].name(), "backpack");
    EXPECT_EQ(inspection[0].object().type_id(), 2854u);
    EXPECT_EQ(inspection[1].inventory_position(), INVENTORY_POSITION_LEFT_HAND);
    EXPECT_EQ(inspection[1].object().type_id(), 3300u);
    EXPECT_EQ(inspection[2].name(), "Tamsin Oakhollow");
    EXPECT_EQ(inspection[2].outfit().outfit_id(), 128u);
    // The world logs the kind and the id as it read them, which shows that it took the request's
    // fields in the right order and width.
    EXPECT_TRUE(log.contains("character info 9 of 0x10000000")) << log.join('\n').toStdString();
}

// Inspecting the own character is answered with what it wears and the character itself, for the inspection window;
// a request to inspect another player, who would have to allow it, is only logged.
TEST_F(TestWorldDefaultSession, AnswersTheInspectionOfTheOwnCharacterWithWhatItWears)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;
    // The character's id is read from the login message, which has to be the first of the session,
    // index 0. Using the id the world gave is what makes the request below one for the own
    // character.
    const uint32_t own = payloadOf<GameserverMessageLoginSuccess>(client, 0).player_creature_id();
    const auto* inspection = answerTo<GameserverMessageInspectionList>(
        client, TPeerMessageBytes(0xCE).u8(4).u32(own), GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST);
    // A missing answer comes back as a null pointer, so this must end the test before the first
    // access.
    ASSERT_NE(inspection, nullptr) << log.join('\n').toStdString();
    EXPECT_EQ(inspection->inspect_type(), INSPECT_PLAYER);
    EXPECT_EQ(inspection->inspect_window(), INSPECT_WINDOW_INSPECT);
    EXPECT_EQ(inspection->player_id(), own);
    ASSERT_EQ(inspection->inspected_objects_size(), 3) << "the backpack and the sword worn, then the character";
    EXPECT_EQ(inspection->inspected_objects(0).inventory_position(), INVENTORY_POSITION_BACK);
    EXPECT_EQ(inspection->inspected_objects(0).object().type_id(), 2854u);
    EXPECT_EQ(inspection->inspected_objects(1).name(), "sword");
    EXPECT_EQ(inspection->inspected_objects(2).name(), "Tamsin Oakhollow");
    EXPECT_EQ(inspection->inspected_objects(2).outfit().outfit_id(), 128u);
    // The character's own details, which the inspection's "?" shows.
    std::vector<std::pair<std::string, std::string>> details;
    // The pairs are copied into a plain vector so that one comparison covers keys, values, order
    // and the absence of further details.
    for (const KeyValuePair& detail : inspection->inspected_objects(2).details())
        details.emplace_back(detail.key(), detail.value());
    EXPECT_EQ(details, (std::vector<std::pair<std::string, std::string>> { { "Level", "8" }, { "Vocation", "Knight" } }));

    const size_t from = client.messages.size();
    client.send(TPeerMessageBytes(0xCE).u8(2).u32(0x40000123));
    // The log line proves that the world has handled the request. Only after that does the absence
    // of a reply, checked next, say anything.
    ASSERT_TRUE(waitUntil([&] { return log.contains("inspect player 0x40000123: command 2"); }, 5000))
        << log.join('\n').toStdString();
    // On success this wait runs its full 300 ms, as it is waiting for something that must not
    // come. The limit is kept short for that reason.
    EXPECT_FALSE(client.waitFor(GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, from, 300));
    EXPECT_TRUE(log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The cyclopedia map has its data from the entry on, as a server sends it: its map tab asks for none.
TEST_F(TestWorldDefaultSession, SendsTheCyclopediaMapDataAtEntry)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    auto map = std::make_shared<quarn::cyclopedia::TCyclopediaMapStorage>();
    // The handler gets only a clock and the map storage, which is enough for the map messages it
    // is given here.
    quarn::cyclopedia::TCyclopediaProtocolMessageHandler handler(nullptr,
        std::make_shared<quarn::testsupport::TFakeClockService>(), nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, map, nullptr, nullptr, nullptr);
    // Kept outside the lambda, so each poll goes on where the last one stopped and no message
    // reaches the handler twice.
    size_t next = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (; next < client.messages.size(); ++next)
                if (client.messages[next]->message_type() == GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA)
                    handler.handleCyclopediaMapMessage(payloadOf<GameserverMessageCyclopediaMapData>(client, next));
            // The map data comes in several messages, so no single one marks the end. Polling for
            // two values of the storage waits until the parts that carry them have been handled.
            return map->getViewpointTotalCount() == 3 && map->getPlayerArea() == 1;
        },
        5000))
        << log.join('\n').toStdString();
    // The storage knows two viewpoints although the total above is 3, so the total is a figure of
    // its own and not the length of this list.
    EXPECT_EQ(map->getViewpoints().size(), 2u);
    EXPECT_EQ(map->getPassages().size(), 1u);
    EXPECT_EQ(map->getActiveRaids().size(), 1u);
    EXPECT_TRUE(map->isAreaFullyExplored(2));
}

// A donation on the cyclopedia's map: the mainland's value grows by the gold given, which leaves the backpack first,
// and the world thanks for it; the isle that rejects donations, and more gold than the player has, take nothing.
TEST_F(TestWorldDefaultSession, TakesADonationForAnAreaAndTellsItsNewValueAndTheGoldLeft)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;
    // The value of each area the map data from message `from` on names last, and the gold (0 bank, 1 carried).
    std::map<uint32_t, uint64_t> values;
    std::map<int, uint64_t> gold;
    // Messages are read in order and later ones overwrite earlier ones, which leaves the last
    // value told. The maps are never cleared, so entries from an earlier call stay until a newer
    // message replaces them.
    const auto read = [&](size_t from) {
        for (size_t index = from; index < client.messages.size(); ++index) {
            const auto type = client.messages[index]->message_type();
            if (type == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) {
                const auto& balance = payloadOf<GameserverMessageResourceBalance>(client, index);
                gold[int(balance.resource_type())] = balance.amount();
            } else if (type == GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA) {
                const auto& data = payloadOf<GameserverMessageCyclopediaMapData>(client, index);
                // Map data without donations is passed over; reading its empty donations would
                // fail the threshold check.
                if (data.has_area_donations()) {
                    EXPECT_EQ(data.area_donations().donation_threshold(), 100000u);
                    for (const auto& area : data.area_donations().area_donations())
                        values[area.area_id()] = area.area_value();
                }
            }
        }
    };
    ASSERT_TRUE(waitUntil([&] {
        read(0);
        // count() is used because operator[] would insert a value of 0 for an area not yet told.
        // Once this wait has succeeded, area 1 exists and values[1] can be read freely.
        return values.count(1) != 0;
    })) << log.join('\n').toStdString();
    EXPECT_EQ(values[1], 25000u);

    // Noted before the request goes out, so that the reads below see only what comes after it and
    // not the entry's value of 25,000 again.
    size_t start = client.messages.size();
    // The request names the area as 16 bits and the gold as 32 bits.
    client.send(TPeerMessageBytes(0xDB).u8(1).u16(1).u32(1000));
    ASSERT_TRUE(waitUntil([&] {
        read(start);
        return values[1] != 25000u;
    })) << log.join('\n').toStdString();
    // 25,000 plus the donated 1,000.
    EXPECT_EQ(values[1], 26000u);
    // The 830 carried pieces first, then 170 from the bank's 1,234,567.
    ASSERT_TRUE(waitUntil([&] {
        read(start);
        return gold.count(0) != 0 && gold.count(1) != 0;
    }));
    EXPECT_EQ(gold[1], 0u);
    // 1,000 less the 830 carried leaves 170 to pay, and 1,234,567 less 170 is 1,234,397.
    EXPECT_EQ(gold[0], 1'234'397u);
    // The world's scripted texts may come between.
    EXPECT_TRUE(waitUntil([&] {
        // All messages since the request are looked through for the exact text, as the first
        // message of this type may be another one.
        for (size_t index = start; index < client.messages.size(); ++index)
            if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                && payloadOf<GameserverMessageMessage>(client, index).text()
                    == "Thank you for your donation of 1000 gold.")
                return true;
        return false;
    }));

    client.send(TPeerMessageBytes(0xDB).u8(1).u16(2).u32(1000));
    client.send(TPeerMessageBytes(0xDB).u8(1).u16(1).u32(999'999'999));
    // The requests are handled in the order sent, so once the refusal of the second is logged,
    // that of the first must be there too and is checked without a wait.
    ASSERT_TRUE(waitUntil([&] { return log.contains("donation of 999999999 gold to area 1 refused"); }))
        << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("donation of 1000 gold to area 2 refused"));
    // The accepted donation logs the same words without "refused". As contains() compares whole
    // entries, the refused lines can't satisfy this check.
    EXPECT_TRUE(log.contains("donation of 1000 gold to area 1"));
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
            // The size is read before the event is added, so the first event gets 100 and the
            // second 150. They keep the file's order and come early enough for the waits below.
            soon["after"] = 100 + 50 * events.size();
            events.append(soon);
        }
    // Fatal because the tracking list and the highlight waited for below come from these two
    // events.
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
    // The bosses are checked by index below, so their number and order in the world's data are
    // fixed by this test.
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
    // Race 0 means that the slot holds no boss. It is unlocked and empty here, so the edit below
    // can fill it.
    EXPECT_EQ(slotsData.second_slot().boss().race_id(), 0u);
    EXPECT_TRUE(slotsData.boosted_slot().boosted());
    // Counted before the edit; afterwards the boss put into the second slot would no longer be
    // among them.
    EXPECT_EQ(slotsData.selectable_bosses_size(), 8) << "the bosses with kills that no slot holds";

    before = client.messages.size();
    // The request gives the slot's number, here 2, and then the race as 32 bits.
    client.send(TPeerMessageBytes(0xB0).u8(2).u32(1109));
    const auto edited = client.waitFor(GAMESERVER_MESSAGE_TYPE_BOSSSLOTS, before);
    ASSERT_TRUE(edited);
    // The edit is answered with the whole slots message, which must already show the new boss.
    EXPECT_EQ(payloadOf<GameserverMessageBossSlots>(client, *edited).second_slot().boss().race_id(), 1109u);
    EXPECT_TRUE(log.contains("edit boss slot 2: 1109")) << log.join('\n').toStdString();

    // Searched from the start of the session, because the scripted events run on their own time
    // and may have arrived during any of the requests above.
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
    // The field is looked up in the map sent at entry, at the same position that all podium
    // requests below use.
    const ShowOffSocketObject atEntry
        = socketAt(payloadOf<GameserverMessageFullMap>(client, *fullMap).map_area(), 996, 1002, 7);
    EXPECT_TRUE(atEntry.show_floor()) << "a podium drawn as nothing";
    EXPECT_FALSE(atEntry.outfit().has_outfit_id()) << "nobody on it";

    // Using the podium opens its dialog; the chosen configuration is logged and shows at the next use.
    before = client.messages.size();
    // The podium is addressed by its position, type 105 and stack position 1. The configuring
    // requests below use the same address, so they all mean one object.
    client.send(TPeerMessageBytes(0x82).u16(996).u16(1002).u8(7).u16(105).u8(1).u8(0));
    const auto podium = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONFIGUREBOSSPODIUM, before);
    ASSERT_TRUE(podium) << log.join('\n').toStdString();
    const auto& offered = payloadOf<GameserverMessageConfigureBossPodium>(client, *podium);
    ASSERT_EQ(offered.boss_skins_size(), 4);
    EXPECT_EQ(offered.boss_skins(2).name(), "Mire Hag");
    EXPECT_EQ(offered.boss_skins(0).outfit().addons(), 3u);
    EXPECT_EQ(offered.podium_configuration().target().type_id(), 105u);
    EXPECT_TRUE(offered.podium_configuration().show_socket());
    // Before any configuration the dialog offers the podium's own picture switched on and the boss
    // switched off, in line with the map at entry.
    EXPECT_FALSE(offered.podium_configuration().show_outfit());

    // Noted before the configuration is sent, as the map's changes may arrive before the log line
    // that is waited for first.
    const size_t configuredFrom = client.messages.size();
    // After race 1102 and the podium's address come the direction 3, the podium's picture off and
    // the boss on. The log line compared below repeats these values in the same order.
    client.send(
        TPeerMessageBytes(0x9F).u32(1102).u16(996).u16(1002).u8(7).u16(105).u8(1).u8(3).boolean(false).boolean(true));
    ASSERT_TRUE(waitUntil([&] { return log.filter("boss configuration").size() == 1; }, 5000));
    // The map's podium changes with it: the boss on it, facing west, without the podium's own picture.
    const auto removed = client.waitFor(GAMESERVER_MESSAGE_TYPE_DELETEONMAP, configuredFrom);
    const auto placed = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATEONMAP, configuredFrom);
    ASSERT_TRUE(removed && placed) << log.join('\n').toStdString();
    // The podium is removed and created again at the same stack position. It has to keep its
    // place, or the next use, which again names stack position 1, would not find it.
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
    // filter() matches part of a line, so the entry is found even if its values are wrong, and the
    // comparison then shows the difference.
    EXPECT_EQ(log.filter("boss configuration").first(),
        "boss configuration: race 1102 at (996,1002,7) (type 105, stack 1), direction 3, socket 0, boss 1");
    before = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(996).u16(1002).u8(7).u16(105).u8(1).u8(0));
    // Searched from the new index, since the first dialog has the same type and would show the
    // state before the change.
    const auto again = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONFIGUREBOSSPODIUM, before);
    ASSERT_TRUE(again);
    const auto& shown = payloadOf<GameserverMessageConfigureBossPodium>(client, *again);
    EXPECT_EQ(shown.boss_race_id(), 1102u);
    EXPECT_EQ(shown.outfit().outfit_id(), 128u);
    EXPECT_TRUE(shown.podium_configuration().show_outfit());

    // The podium's "Configure Display" opens the same dialog as using it.
    before = client.messages.size();
    // The request carries the same address as a use but lacks the use's last byte.
    client.send(TPeerMessageBytes(0x86).u16(996).u16(1002).u8(7).u16(105).u8(1));
    const auto configured = client.waitFor(GAMESERVER_MESSAGE_TYPE_CONFIGUREBOSSPODIUM, before);
    ASSERT_TRUE(configured) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageConfigureBossPodium>(client, *configured).boss_race_id(), 1102u);
    EXPECT_TRUE(log.contains("configure boss podium at (996,1002,7)")) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The house-data request brings the player's house summary, the houses asked for and every part of the cyclopedia
// map data; fed to the cyclopedia's handler they fill the houses and map storages. A house action gets its result.
TEST_F(TestWorldDefaultSession, AnswersTheHouseRequestsAndItsMessagesFillTheCyclopediaStorages)
{
    using namespace quarn::cyclopedia;
    ASSERT_NO_FATAL_FAILURE(logIn());

    // Kept for the same reason as the achievement table in the test above: installing the static
    // content replaces it for the whole process.
    const auto savedHouses = staticHouseTable();
    installStaticContent(quarn::assets::TAssetHandler::parseStaticContentInformation(
        QByteArray::fromStdString(quarn::syntheticassets::TSyntheticAssetSet::staticData().SerializeAsString())));
    auto clock = std::make_shared<quarn::testsupport::TFakeClockService>(1'700'000'000'000'000'000);
    // The storage has to be created between installing the static houses and putting the old table
    // back. The towns and houses checked below come from the installed data.
    auto houses = std::make_shared<THousesStorage>(clock);
    staticHouseTable() = savedHouses;
    auto map = std::make_shared<TCyclopediaMapStorage>();
    // The handler shares the clock with the houses storage, so both work with the same present
    // time.
    TCyclopediaProtocolMessageHandler handler(nullptr, clock, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, map, nullptr, houses, nullptr);
    // Hands every house and map message from `from` on to the handler; returns the index after the last.
    const auto feed = [&](size_t from) {
        // The parameter itself is advanced, so the index returned is the number of messages at the
        // end. Callers store it as their next start, which keeps a message from being handed over
        // twice.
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
    // Ten map messages mark a house request as answered. When the world sends the map in a
    // different number of parts, each of these waits has to change with it.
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
    // The marker on the map is known although the house's state is not, so the two are filled
    // independently of each other.
    EXPECT_EQ(houses->getHouse(10002).markerState, HouseMarkerAuctioned);
    EXPECT_EQ(houses->getCharacterHousesInfo().houseCount, 1);
    EXPECT_EQ(houses->getHousesLimits().maxTotal, 3);
    // Each town of the static houses once, as a player reads it.
    EXPECT_EQ(houses->getTowns(), (QStringList { "Brinefold", "Harrowmere" }));

    // A town asked for: every one of its houses gets its state, none stays "updating".
    for (const QString& town : { QStringLiteral("Harrowmere"), QStringLiteral("Brinefold") }) {
        // The index is taken anew for each town, so the ten parts counted are those of this
        // request alone.
        from = client.messages.size();
        client.send(quarn::testsupport::peers::TPeerMessageBytes(0xAD).u8(0).string(town));
        ASSERT_TRUE(waitUntil([&] { return mapParts(from) == 10; }, 5000)) << log.join('\n').toStdString();
        from = feed(from);
        for (const THouseInformation& house : houses->getHouses()) {
            if (house.staticData.town == town) {
                // The storage keeps the state as an int, hence the cast of the enum. Houses of
                // other towns are skipped, as only the town asked for has to be filled by this
                // reply.
                EXPECT_NE(house.state, static_cast<int>(quarn::cyclopedia::EHouseState::HouseStateUnknown))
                    << town.toStdString() << " " << house.staticData.houseId;
            }
        }
    }

    EXPECT_TRUE(map->isAreaFullyExplored(2));
    // The fraction is a float, so it is compared with a tolerance of a few rounding steps and not
    // bit by bit.
    EXPECT_FLOAT_EQ(map->getAreaExploredFraction(1), 0.6f);
    EXPECT_TRUE(map->isSubAreaFullyExplored(10));
    EXPECT_TRUE(map->isSubAreaUnlockable(11));
    // The whole map data has been fed three times by now, once for the own houses and once for
    // each town. These sizes therefore also show that a repeated part replaces the earlier one and
    // doesn't add to it.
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
    // The index still stands just behind the last message fed, so the parts of the earlier
    // requests aren't counted.
    ASSERT_TRUE(waitUntil([&] { return mapParts(from) == 10; }, 5000)) << log.join('\n').toStdString();
    from = feed(from);
    const THouseInformation& auctioned = houses->getHouse(10002);
    EXPECT_EQ(auctioned.state, static_cast<int>(quarn::cyclopedia::EHouseState::HouseStateAuctioned));
    EXPECT_EQ(auctioned.getAuctionInfo().highestBidderName, "Corvin Ashdown");
    // The bid sent below, 31,000, is above this highest bid of 30,000.
    EXPECT_EQ(auctioned.getAuctionInfo().highestBid, 30000);

    // A bid, then a cancelled transfer: each answered with its result.
    QSignalSpy results(&handler, &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog);
    // After the action's number comes the house. A bid, action 1, adds its amount as 64 bits,
    // while cancelling a transfer, action 5, needs nothing more.
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0xAD).u8(1).u32(10002).u64(31000));
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0xAD).u8(5).u32(10001));
    // Both results are awaited before anything is fed, so a single call hands them over in the
    // order they came.
    ASSERT_TRUE(
        waitUntil([&] { return countFrom(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT, from) == 2; }, 5000))
        << log.join('\n').toStdString();
    feed(from);
    // Comparing the complete list shows that the world handled exactly these two actions, in the
    // order sent. The house requests above, with action 0, must not log such a line.
    EXPECT_EQ(log.filter("house action"),
        (QStringList { "house action 1 for house 10002", "house action 5 for house 10001" }));
    ASSERT_EQ(results.count(), 2);
    // The dialog signal carries the house first and the action second. The bid's house and the
    // cancelled transfer's action are checked, which also pins the order of the two signals.
    EXPECT_EQ(results.at(0).at(0).toUInt(), 10002u);
    EXPECT_EQ(results.at(1).at(1).value<quarn::cyclopedia::EHouseAction>(), quarn::cyclopedia::EHouseAction::CANCEL_TRANSFER);
    EXPECT_TRUE(log.filter("cut short").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

} // namespace
} // namespace quarn::testworld::test
