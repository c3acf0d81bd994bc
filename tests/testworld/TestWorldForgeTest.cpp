// The exaltation forge, the imbuing station, the locate options and the blessings.
#include "TestWorldTest.h"

#include "protobuf/server_balances.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_forge.pb.h"
#include "protobuf/server_imbuing.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "support/peers/PeerServerMessages.h"

namespace quarn::testworld::test {
namespace {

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
    // The player reads that the options were taken.
    QStringList texts;
    EXPECT_TRUE(waitForText(client, "Your locate options have been saved.", *echoed, &texts))
        << texts.join(" | ").toStdString();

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

// The imbuement tracker asks for the worn objects' imbuements: the world names the imbued sword in the left hand and
// the backpack, and names them anew as the player changes what he wears: the sword put into the backpack is no longer
// worn and no longer listed.
TEST_F(TestWorldDefaultSession, TheTrackedImbuementsFollowWhatThePlayerWears)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_FULLMAP));
    using quarn::testsupport::peers::TPeerMessageBytes;
    const auto wornTypes = [this](size_t index) {
        QList<std::pair<int, uint32_t>> worn;
        for (const ImbueableItemInfo& item : payloadOf<GameserverMessageImbuementDurations>(client, index).items())
            worn.append({ static_cast<int>(item.inventory_position()), item.object().type_id() });
        return worn;
    };
    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x60).u8(1));
    const auto tracked = client.waitFor(GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS, start);
    ASSERT_TRUE(tracked) << log.join('\n').toStdString();
    EXPECT_EQ(wornTypes(*tracked),
        (QList<std::pair<int, uint32_t>> {
            { INVENTORY_POSITION_LEFT_HAND, 3300 }, { INVENTORY_POSITION_BACK, 2854 } }));

    // The sword dropped on the worn backpack goes into it.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x78).u16(0xFFFF).u16(6).u8(0).u16(3300).u8(0).u16(0xFFFF).u16(3).u8(0).u8(1));
    const auto takenOff = client.waitFor(GAMESERVER_MESSAGE_TYPE_IMBUEMENTDURATIONS, start);
    ASSERT_TRUE(takenOff) << log.join('\n').toStdString();
    EXPECT_EQ(wornTypes(*takenOff), (QList<std::pair<int, uint32_t>> { { INVENTORY_POSITION_BACK, 2854 } }));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

} // namespace
} // namespace quarn::testworld::test
