// Objects: the equipment and containers, moving and splitting, the supply stash, the depot search, looks and
// inspection, and what a character keeps.
#include "TestWorldTest.h"

#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_containers.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_worldmap.pb.h"
#include "support/peers/PeerServerMessages.h"
#include <functional>

namespace quarn::testworld::test {
namespace {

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
    EXPECT_TRUE(waitForText(client, "You cannot use this object.", start, &texts)) << texts.join(" | ").toStdString();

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
    // The player is told what came out of the stash and where it went.
    QStringList texts;
    const auto told
        = waitForText(client, "Retrieved 10 gold coins from your supply stash, put into your backpack.", start, &texts);
    ASSERT_TRUE(told) << texts.join(" | ").toStdString();
    EXPECT_EQ(int(payloadOf<GameserverMessageMessage>(client, *told).mode()), 22) << "shown amid the map, over the stash";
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
    // More than the stash holds, nothing, or what the full backpack has no room for: the stash's error dialog, and
    // the log names the retrieval asked for with the reason, so that a refused request reads as one that came.
    const struct {
        uint16_t typeId;
        uint32_t amount;
        QString logged;
    } refusals[] = {
        { 3031, 101, "retrieve 101 of 3031 from the stash refused: Your supply stash does not hold that many." },
        { 2921, 0, "retrieve 0 of 2921 from the stash refused: Your supply stash does not hold that many." },
        { 2921, 1, "retrieve 1 of 2921 from the stash refused: You cannot put more objects in this container." },
    };
    for (const auto& refused : refusals) {
        start = client.messages.size();
        client.send(TPeerMessageBytes(0x28).u8(3).u16(refused.typeId).u32(refused.amount).u8(0));
        const auto refusal = client.waitFor(GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG, start);
        ASSERT_TRUE(refusal) << refused.typeId << " x" << refused.amount;
        EXPECT_EQ(int(payloadOf<GameserverMessageShowMessageDialog>(client, *refusal).dialog_type()), 30)
            << refused.typeId;
        EXPECT_TRUE(log.contains(refused.logged)) << log.join('\n').toStdString();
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
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).text(), "There is no journal in the depot.");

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

// An inspection names a place only: a map field (its top object), an equipment slot or a slot of an open container
// (what the slot holds, a container by its own name).
TEST_F(TestWorldDefaultSession, InspectsTheObjectOnTopOfAFieldOrInACarriedPlace)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    using quarn::testsupport::peers::TPeerMessageBytes;
    // The worn backpack, opened as container 0, holds a torch, 25 coins and the coin satchel.
    const size_t opened = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(0xFFFF).u16(3).u8(0).u16(2854).u8(3).u8(0));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, opened));
    const struct {
        int x;
        int y;
        int z;
        // The name and lines of the answer, or the refusal's text.
        QString answer;
        uint32_t typeId;
        uint32_t count;
        bool refused;
    } cases[] = {
        { 1002, 1001, 7, "gold coin: Minted in=Lanternfall; Weight=0.10 oz each", 3031, 37, false },
        { 1003, 1000, 7, "journal: ", 3508, 0, false },
        { 1020, 1000, 7, "Sorry, not possible.", 0, 0, true },
        // The left hand's sword and the backpack on the back.
        { 0xFFFF, 6, 0, "sword: ", 3300, 0, false },
        { 0xFFFF, 3, 0, "backpack: Stitched by=Hessa Wovenhand", 2854, 0, false },
        // Nothing is worn on the head.
        { 0xFFFF, 1, 0, "Sorry, not possible.", 0, 0, true },
        // The backpack's coins and its coin satchel; it has no fourth object.
        { 0xFFFF, 64, 1, "gold coin: Minted in=Lanternfall; Weight=0.10 oz each", 3031, 25, false },
        { 0xFFFF, 64, 2, "coin satchel: Stitched by=Hessa Wovenhand", 2854, 0, false },
        { 0xFFFF, 64, 3, "Sorry, not possible.", 0, 0, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("(%1,%2,%3) %4").arg(c.x).arg(c.y).arg(c.z).arg(c.answer).toStdString());
        const size_t start = client.messages.size();
        client.send(TPeerMessageBytes(0xCD).u8(0).u16(c.x).u16(c.y).u8(c.z));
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
        ASSERT_TRUE(answer) << log.join('\n').toStdString();
        const auto& list = payloadOf<GameserverMessageInspectionList>(client, *answer);
        ASSERT_EQ(list.inspected_objects_size(), 1);
        const InspectObjectInformation& object = list.inspected_objects(0);
        QStringList lines;
        for (const KeyValuePair& line : object.details())
            lines.append(QString::fromStdString(line.key() + "=" + line.value()));
        EXPECT_EQ(
            (QString::fromStdString(object.name()) + ": " + lines.join("; ")).toStdString(), c.answer.toStdString());
        const AppearanceInstance& picture = object.object();
        EXPECT_EQ(picture.type_id(), c.typeId);
        EXPECT_EQ(
            picture.HasExtension(cumulative_object) ? picture.GetExtension(cumulative_object).count() : 0u, c.count);
    }
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    for (const char* line : { "inspect 3031 at (1002,1001,7)", "inspect 3300 at (65535,6,0)",
             "inspect 2854 at (65535,64,2)", "inspect (65535,1,0): nothing there" })
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

// The loot containers the player manages: a container chosen for a category, a category cleared and the fallback
// switched are each answered with the whole list anew; the world opens no loot container by its category.
TEST_F(TestWorldDefaultSession, KeepsTheLootContainersThePlayerChoosesAndClears)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto listAfter = [&](size_t from) {
        QStringList list;
        const auto loot = client.waitFor(GAMESERVER_MESSAGE_TYPE_UPDATELOOTBAGS, from);
        if (!loot)
            return list;
        const auto& containers = payloadOf<GameserverMessageUpdateLootContainers>(client, *loot);
        list.append(containers.use_main_backpack_as_fallback() ? "fallback" : "no fallback");
        for (const auto& container : containers.loot_containers())
            list.append(QString("%1:%2").arg(container.category()).arg(container.container_type_id()));
        return list;
    };
    ASSERT_EQ(listAfter(0), QStringList({ "fallback", "30:2854", "31:2854" }));

    // The worn backpack chosen for the category 5, the category 30 cleared, the fallback switched off.
    const struct {
        QByteArray request;
        QStringList list;
    } changes[] = {
        { TPeerMessageBytes(0x90).u8(0).u8(5).u16(0xFFFF).u16(3).u8(0).u16(2854).u8(3),
            { "fallback", "5:2854", "30:2854", "31:2854" } },
        { TPeerMessageBytes(0x90).u8(1).u8(30), { "fallback", "5:2854", "31:2854" } },
        { TPeerMessageBytes(0x90).u8(3).u8(0), { "no fallback", "5:2854", "31:2854" } },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.list.join(", ").toStdString());
        const size_t start = client.messages.size();
        client.send(change.request);
        EXPECT_EQ(listAfter(start), change.list) << log.join('\n').toStdString();
    }

    const size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x90).u8(2).u8(31));
    const auto refusal = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
    ASSERT_TRUE(refusal) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *refusal).text(), "Sorry, not possible.");
    EXPECT_TRUE(log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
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
        { "a lit torch", lookAt(1004, 1000, 7, 2920), CHATMESSAGE_MODE_LOOK, "You see a lit torch." },
        { "the ground", lookAt(994, 1003, 7, 100), CHATMESSAGE_MODE_LOOK, "You see grass." },
        { "the worn backpack", lookAt(0xFFFF, 3, 0, 2854), CHATMESSAGE_MODE_LOOK, "You see a backpack." },
        // The depot search names a found stack by its place's row and its index among the found ones.
        { "a found stack of the depot", lookAt(0xFFFF, 32, 0, 3031), CHATMESSAGE_MODE_LOOK, "You see 80 gold coins." },
        { "a found stack of the inbox", lookAt(0xFFFF, 33, 0, 3508), CHATMESSAGE_MODE_LOOK, "You see a journal." },
        { "no such found stack", lookAt(0xFFFF, 33, 1, 3508), CHATMESSAGE_MODE_FAILURE, "Sorry, not possible." },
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

// A look at a field names what it looks at by its stack position: where a creature stands there, the type is the
// creature marker 99 and the answer is the creature's, as for a look at the creature by its id.
TEST_F(TestWorldSession, AnswersALookAtAFieldsCreatureWithWhatThePlayerSeesOfIt)
{
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Sablemoor", "sablemoor-key", "Ives Thornbury"));
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    using quarn::testsupport::peers::TPeerMessageBytes;
    constexpr uint16_t creatureMarker = 99;
    // Wenna stands still on her field; the player stands where he entered.
    const std::optional<uint32_t> wenna = server.map().creatureNamed("Wenna Loamfield");
    ASSERT_TRUE(wenna);
    const auto lookAtTheFieldOf = [&](uint32_t creatureId, int stackOffset) {
        const TTestWorldPosition at = *server.map().positionOf(creatureId);
        return QByteArray(TPeerMessageBytes(0x8C)
                              .u16(at.x)
                              .u16(at.y)
                              .u8(at.z)
                              .u16(creatureMarker)
                              .u8(server.map().stackPosition(creatureId) + stackOffset));
    };
    const struct {
        const char* description;
        QByteArray request;
        EChatmessageMode mode;
        std::string text;
    } cases[] = {
        { "an NPC", lookAtTheFieldOf(*wenna, 0), CHATMESSAGE_MODE_LOOK, "You see Wenna Loamfield." },
        { "the player", lookAtTheFieldOf(server.playerId(), 0), CHATMESSAGE_MODE_LOOK, "You see yourself." },
        { "the ground under the NPC", lookAtTheFieldOf(*wenna, -1), CHATMESSAGE_MODE_FAILURE, "Sorry, not possible." },
        { "above the NPC", lookAtTheFieldOf(*wenna, 1), CHATMESSAGE_MODE_FAILURE, "Sorry, not possible." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const size_t start = client.messages.size();
        client.send(c.request);
        std::optional<size_t> answer;
        ASSERT_TRUE(waitUntil([&] {
            for (size_t i = start; i < client.messages.size() && !answer; ++i)
                if (client.messages[i]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                    && (payloadOf<GameserverMessageMessage>(client, i).mode() == CHATMESSAGE_MODE_LOOK
                        || payloadOf<GameserverMessageMessage>(client, i).mode() == CHATMESSAGE_MODE_FAILURE))
                    answer = i;
            return answer.has_value();
        })) << log.join('\n').toStdString();
        EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *answer).text(), c.text);
        EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *answer).mode(), c.mode);
    }
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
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

} // namespace
} // namespace quarn::testworld::test
