// Golden bytes of the requests of the feature screens: cyclopedia, character progression,
// quests, rewards, highscores and tournaments.
#include "ClientMessageGoldenRows.h"

namespace quarn::protocol::test {

using namespace protobuf::protocol;

namespace {
// Tile i holds the points 0x0100 + i: a grid of n tiles and the bytes of its first 36.
void fillSkillGrid(GameclientMessageApplySkillGrid& message, int tiles)
{
    for (int tile = 0; tile < tiles; ++tile)
        message.add_tile_points(0x0100 + tile);
}

std::string skillGridBytes()
{
    std::string bytes = "62";
    for (int tile = 0; tile < 36; ++tile)
        bytes += QString(" %1 01").arg(tile, 2, 16, QChar('0')).toStdString();
    return bytes;
}

TGoldenRow houseActionRow(const std::string& name, EHouseAction action, const std::string& expectedAfterAction)
{
    return row<GameclientMessageCyclopediaHouseAction>(
        name,
        [action](GameclientMessageCyclopediaHouseAction& m) {
            m.set_action(action);
            m.set_town_name("ok");
            m.set_house_id(2005);
            m.set_gold(1000000);
            m.set_date(0x01020304);
            m.set_receiver_name("Ulva");
        },
        "AD " + expectedAfterAction);
}

TGoldenRow preyActionRow(const std::string& name, EPreyAction action, const std::string& expected)
{
    return row<GameclientMessagePreyAction>(
        name,
        [action](GameclientMessagePreyAction& m) {
            m.set_prey_slot(1);
            m.set_action(action);
            m.set_monster_index(4);
            m.set_race_id(70000);
            m.set_extend_type(PREY_LOCK_PREY);
        },
        expected);
}

TGoldenRow exaltationRow(const std::string& name, EExaltationAction action, const std::string& expected)
{
    return row<GameclientMessageExaltationAction>(
        name,
        [action](GameclientMessageExaltationAction& m) {
            m.set_action(action);
            m.set_object_type_id(3031);
            m.set_upgrade_tier(2);
            m.set_second_object_type_id(2000);
            m.set_success_chance_increased(true);
        },
        expected);
}

TGoldenRow highscoresRow(const std::string& name, EHighscoresRequest request, const std::string& expected)
{
    return row<GameclientMessageHighscores>(
        name,
        [request](GameclientMessageHighscores& m) {
            m.set_request(request);
            m.set_world_name("ok");
            m.set_category(6);
            m.add_world_types(OPEN_PVP);
            m.add_world_types(HARDCORE_PVP);
            m.set_page(3);
            m.set_entries_per_page(20);
            if (request == HIGHSCORES_REQUEST_REGULAR)
                m.set_vocation_filter(VOCATION_FILTER_KNIGHT);
        },
        expected);
}

TGoldenRow leaderboardRow(const std::string& name, ETournamentLeaderboardRequest request, const std::string& expected)
{
    return row<GameclientMessageTournamentLeaderboard>(
        name,
        [request](GameclientMessageTournamentLeaderboard& m) {
            m.set_request(request);
            m.set_world_name("ok");
            m.set_character_name("Ulva");
            m.set_page(3);
            m.set_entries_per_page(20);
        },
        expected);
}
} // namespace

std::vector<TGoldenRow> cyclopediaProgressionQuestRewardRankingRows()
{
    return {
        // Edge cases first.
        row<GameclientMessageApplySkillGrid>(
            "ApplySkillGridIsOpcodeAnd36Values", [](GameclientMessageApplySkillGrid& m) { fillSkillGrid(m, 36); },
            skillGridBytes()),
        row<GameclientMessageApplySkillGrid>(
            "ApplySkillGridWritesTheFirst36Values", [](GameclientMessageApplySkillGrid& m) { fillSkillGrid(m, 40); },
            skillGridBytes()),
        houseActionRow("HouseRequestDataHasNoHouseId", HOUSE_ACTION_REQUESTHOUSEDATA, "00 " + OkBytes),
        houseActionRow("HouseCancelMoveOutHasOnlyTheHouseId", HOUSE_ACTION_CANCELMOVEOUT, "04 D5 07 00 00"),
        highscoresRow("HighscoresOfTheOwnCharacterHaveNoPage", HIGHSCORES_REQUEST_OWNCHARACTER,
            "B1 01 06 FF FF FF FF " + OkBytes + " 02 00 02 00 14"),
        row<GameclientMessageCyclopediaMapAction>(
            "CyclopediaMapActionWithBothSendsTheReset",
            [](GameclientMessageCyclopediaMapAction& m) {
                m.set_reset_area_id(7);
                m.set_donation_area_id(9);
                m.set_donation_amount(5);
            },
            "DB 00 07 00"),
        preyActionRow("PreyActionFreezeIsThreeBytes", PREY_FREEZE_AND_SHOW_BESTIARY_MONSTER, "EB 01 03"),
        // One row per message type.
        row<GameclientMessageOpenBosstiary>("OpenBosstiary", "AE"),
        row<GameclientMessageOpenBossSlots>("OpenBossSlots", "AF"),
        row<GameclientMessageTournamentInformation>("TournamentInformationDoesNotWriteItsField", "C4"),
        row<GameclientMessageBlessingsDialog>("BlessingsDialog", "CF"),
        row<GameclientMessageCloseImbuingDialog>("CloseImbuingDialog", "D7"),
        row<GameclientMessageOpenRewardWall>("OpenRewardWall", "D8"),
        row<GameclientMessageDailyRewardHistory>("DailyRewardHistory", "D9"),
        row<GameclientMessageOpenMonsterCyclopedia>("OpenMonsterCyclopedia", "E1"),
        row<GameclientMessageGetQuestLog>("GetQuestLog", "F0"),
        row<GameclientMessageTrackImbuements>(
            "TrackImbuements", [](GameclientMessageTrackImbuements& m) { m.set_tracked(true); }, "60 01"),
        row<GameclientMessageClaimTournamentReward>(
            "ClaimTournamentReward", [](GameclientMessageClaimTournamentReward& m) { m.set_reward_id(9); }, "C3 09"),
        row<GameclientMessageApplyClearingCharm>(
            "ApplyClearingCharm", [](GameclientMessageApplyClearingCharm& m) { m.set_slot(2); }, "D6 02"),
        row<GameclientMessageOpenMonsterCyclopediaRace>(
            "OpenMonsterCyclopediaRace", [](GameclientMessageOpenMonsterCyclopediaRace& m) { m.set_race_id(70000); },
            "E3 70 11"),
        row<GameclientMessageGetQuestLine>(
            "GetQuestLine", [](GameclientMessageGetQuestLine& m) { m.set_quest_line_id(5); }, "F1 05 00"),
        row<GameclientMessageRequestSkillGrid>(
            "RequestSkillGrid", [](GameclientMessageRequestSkillGrid& m) { m.set_creature_id(0x01020304); },
            "61 04 03 02 01"),
        row<GameclientMessageTrackBestiaryRace>(
            "TrackBestiaryRace",
            [](GameclientMessageTrackBestiaryRace& m) {
                m.set_race_id(70000);
                m.set_tracked(true);
            },
            "2A 70 11 01"),
        row<GameclientMessagePartyHuntAnalyser>("PartyHuntReset", "2B 00"),
        row<GameclientMessagePartyHuntAnalyser>(
            "PartyHuntSetPriceMode",
            [](GameclientMessagePartyHuntAnalyser& m) {
                m.set_action(PARTY_HUNT_ACTION_SET_PRICE_MODE);
                m.set_price_mode(PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
            },
            "2B 01 01"),
        row<GameclientMessagePartyHuntAnalyser>(
            "PartyHuntUpdatePrices",
            [](GameclientMessagePartyHuntAnalyser& m) {
                m.set_action(PARTY_HUNT_ACTION_UPDATE_PRICES);
                auto* first = m.add_prices();
                first->set_type_id(3031);
                first->set_price(1000);
                auto* second = m.add_prices();
                second->set_type_id(70000);
                second->set_price(uint64_t(1) << 40);
            },
            "2B 02 02 00 D7 0B E8 03 00 00 00 00 00 00 70 11 00 00 00 00 00 01 00 00"),
        row<GameclientMessageSetBossConfiguration>(
            "SetBossConfiguration",
            [](GameclientMessageSetBossConfiguration& m) {
                m.set_boss_race_id(0x01020304);
                auto* configuration = m.mutable_podium_configuration();
                setCoordinate(*configuration->mutable_target()->mutable_coordinate(), 1000, 2000, 7);
                configuration->mutable_target()->set_stack_position(2);
                configuration->mutable_target()->set_type_id(3031);
                configuration->set_direction(CREATURE_DIRECTION_WEST);
                configuration->set_show_socket(true);
            },
            "9F 04 03 02 01 E8 03 D0 07 07 D7 0B 02 03 01 00"),
        houseActionRow("HouseBid", HOUSE_ACTION_BID, "01 D5 07 00 00 40 42 0F 00 00 00 00 00"),
        houseActionRow("HouseMoveOut", HOUSE_ACTION_MOVEOUT, "02 D5 07 00 00 04 03 02 01"),
        houseActionRow("HouseTransfer", HOUSE_ACTION_TRANSFER,
            "03 D5 07 00 00 04 03 02 01 " + UlvaBytes + " 40 42 0F 00 00 00 00 00"),
        houseActionRow("HouseRejectTransfer", HOUSE_ACTION_REJECTTRANSFER, "07 D5 07 00 00"),
        row<GameclientMessageEditBossSlot>(
            "EditBossSlot",
            [](GameclientMessageEditBossSlot& m) {
                m.set_slot(2);
                m.set_race_id(70000);
            },
            "B0 02 70 11 01 00"),
        highscoresRow("HighscoresRegular", HIGHSCORES_REQUEST_REGULAR,
            "B1 00 06 01 00 00 00 " + OkBytes + " 02 00 02 00 03 00 14"),
        row<GameclientMessagePreyHuntingTaskAction>(
            "PreyHuntingTaskStart",
            [](GameclientMessagePreyHuntingTaskAction& m) {
                m.set_slot(1);
                m.set_action(PREY_HUNTING_TASK_START_TASK);
                m.set_bigger_kill_amount(true);
                m.set_race_id(70000);
            },
            "BA 01 03 01 70 11"),
        row<GameclientMessagePreyHuntingTaskAction>(
            "PreyHuntingTaskListReroll",
            [](GameclientMessagePreyHuntingTaskAction& m) {
                m.set_slot(1);
                m.set_race_id(70000);
            },
            "BA 01 00"),
        exaltationRow("ExaltationFuse", EXALTATION_ACTION_FUSE, "BF 00 D7 0B 02 D0 07 01 00"),
        exaltationRow("ExaltationTransfer", EXALTATION_ACTION_TRANSFER, "BF 01 D7 0B 02 D0 07"),
        exaltationRow("ExaltationCreateSlivers", EXALTATION_ACTION_CREATE_SLIVERS, "BF 02"),
        row<GameclientMessageOpenExaltationHistory>(
            "OpenExaltationHistory",
            [](GameclientMessageOpenExaltationHistory& m) {
                m.set_page(70000);
                m.set_entries_per_page(20);
            },
            "C0 70 11 14"),
        row<GameclientMessageSubscribeToUpdates>(
            "SubscribeToUpdates",
            [](GameclientMessageSubscribeToUpdates& m) {
                m.set_subscribe(true);
                m.set_subscription(TOURNAMENT_LEADERBOARD_WIDGET_TOP10);
            },
            "C6 01 02"),
        leaderboardRow(
            "TournamentLeaderboardRegular", TOURNAMENT_LEADERBOARD_REQUEST_REGULAR, "C7 00 " + OkBytes + " 03 00 14"),
        leaderboardRow("TournamentLeaderboardNameSearch", TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH,
            "C7 01 " + UlvaBytes + " " + OkBytes + " 14"),
        leaderboardRow("TournamentLeaderboardOwnCharacter", TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER, "C7 02 14"),
        row<GameclientMessageTournamentTicketAction>(
            "TournamentTicketConfigure",
            [](GameclientMessageTournamentTicketAction& m) {
                m.set_action(TOURNAMENT_TICKET_ACTION_CONFIGURE);
                m.set_region_name("ok");
                m.set_vocation(VOCATION_PALADIN);
                m.set_starting_location_name("x");
            },
            "C8 03 " + OkBytes + " 02 01 00 78"),
        row<GameclientMessageUpdateExivaOptions>(
            "UpdateExivaOptions",
            [](GameclientMessageUpdateExivaOptions& m) {
                auto* options = m.mutable_options();
                options->set_allow_everyone(true);
                options->set_allow_party(true);
                options->set_allow_character_whitelist(true);
                options->add_added_characters("Ulva");
                options->add_added_guilds("ok");
                options->add_added_guilds("x");
            },
            "CA 01 00 01 00 01 00 01 00 " + UlvaBytes + " 00 00 02 00 " + OkBytes + " 01 00 78 00 00"),
        row<GameclientMessageTrackQuestflags>(
            "TrackQuestflags",
            [](GameclientMessageTrackQuestflags& m) {
                m.add_questflags(1);
                m.add_questflags(70000);
            },
            "D0 02 01 00 70 11"),
        row<GameclientMessageApplyImbuement>(
            "ApplyImbuement",
            [](GameclientMessageApplyImbuement& m) {
                m.set_slot(1);
                m.set_imbuement_id(0x01020304);
                m.set_use_protection_charm(true);
            },
            "D5 01 04 03 02 01 01"),
        row<GameclientMessageCollectDailyReward>(
            "CollectDailyReward",
            [](GameclientMessageCollectDailyReward& m) {
                m.set_not_at_reward_shrine(true);
                auto* first = m.add_picked_objects();
                first->mutable_object()->set_type_id(3031);
                first->set_name("ok");
                first->set_count(2);
                auto* second = m.add_picked_objects();
                second->mutable_object()->set_type_id(2000);
                second->set_count(300);
            },
            "DA 01 02 D7 0B 02 D0 07 2C"),
        row<GameclientMessageCyclopediaMapAction>(
            "CyclopediaMapDonationKeepsTheLow32Bits",
            [](GameclientMessageCyclopediaMapAction& m) {
                m.set_donation_area_id(9);
                m.set_donation_amount((uint64_t(1) << 32) + 5);
            },
            "DB 01 09 00 05 00 00 00"),
        row<GameclientMessageCyclopediaMapAction>("CyclopediaMapActionWithNeither", "DB"),
        row<GameclientMessageOpenMonsterCyclopediaMonsters>(
            "MonstersOfAClassification",
            [](GameclientMessageOpenMonsterCyclopediaMonsters& m) {
                m.set_search_type(MONSTER_SEARCH_CLASSIFICATION);
                m.set_classification_name("ok");
                m.add_race_ids(5);
            },
            "E2 00 " + OkBytes),
        row<GameclientMessageOpenMonsterCyclopediaMonsters>(
            "MonstersByRace",
            [](GameclientMessageOpenMonsterCyclopediaMonsters& m) {
                m.set_search_type(MONSTER_SEARCH_RACEID);
                m.set_classification_name("ok");
                m.add_race_ids(5);
                m.add_race_ids(70000);
            },
            "E2 01 02 00 05 00 70 11"),
        row<GameclientMessageMonsterBonusEffectAction>(
            "MonsterBonusEffectAssign",
            [](GameclientMessageMonsterBonusEffectAction& m) {
                m.set_bonus_effect_id(3);
                m.set_action(BONUS_EFFECT_ACTION_ASSIGN);
                m.set_race_id(70000);
            },
            "E4 03 01 70 11"),
        row<GameclientMessageMonsterBonusEffectAction>(
            "MonsterBonusEffectUnlock",
            [](GameclientMessageMonsterBonusEffectAction& m) {
                m.set_bonus_effect_id(3);
                m.set_race_id(70000);
            },
            "E4 03 00"),
        row<GameclientMessageOpenCyclopediaCharacterInfo>(
            "CharacterInfoDeaths",
            [](GameclientMessageOpenCyclopediaCharacterInfo& m) {
                m.set_character_id(0x01020304);
                m.set_data_type(CHARACTERINFO_DATA_DEATHS);
                m.set_entries_per_page(20);
                m.set_page(2);
            },
            "E5 04 03 02 01 03 14 00 02 00"),
        row<GameclientMessageOpenCyclopediaCharacterInfo>(
            "CharacterInfoGeneral",
            [](GameclientMessageOpenCyclopediaCharacterInfo& m) {
                m.set_character_id(0x01020304);
                m.set_entries_per_page(20);
            },
            "E5 04 03 02 01 00"),
        preyActionRow("PreyActionListReroll", PREY_LIST_REROLL, "EB 01 00"),
        preyActionRow("PreyActionSelectFromList", PREY_SELECT_MONSTER_FROM_LIST, "EB 01 02 04"),
        preyActionRow("PreyActionSelectBestiaryMonster", PREY_SELECT_BESTIARY_MONSTER, "EB 01 04 70 11"),
        preyActionRow("PreyActionSetAutoExtend", PREY_SET_AUTO_PREY_EXTEND_TYPE, "EB 01 05 02"),
    };
}

INSTANTIATE_TEST_SUITE_P(CyclopediaProgressionQuestsRewardsRankings, TClientMessageGolden,
    ::testing::ValuesIn(cyclopediaProgressionQuestRewardRankingRows()), goldenRowName);

} // namespace quarn::protocol::test
