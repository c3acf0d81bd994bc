/*
 * Checks how the bytes of buddy, friend system, team finder, highscore and tournament messages
 * become protobuf envelopes. Three tables pair hex text with functions that build the expected
 * envelope, and one test per table hands it to expectTranslations; a last test expects an
 * oversized count to be refused. The small expect helpers fill what several rows share and return
 * a reference into the same envelope, which the row then completes. Fields that the bytes do not
 * carry are mostly left unset, which shows where a variant of a message ends early.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_friends.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "protobuf/server_tournament.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// Levels 10 to 20, vocations 3, size 5, 2 free, starting at 16, then the activity.
const std::string TeamSettings = "0A00 1400 03 0500 0200 10000000 ";
// A tournament character with one unclaimed and one claimed item and outfit 128.
const std::string TournamentCharacter = "01000000 0100 6E 0200 03000000 04000000 0100 68 05000000 06000000 0700 "
                                        "01 01 6400 01 6400 02 8000 00000000 00 08000000 09000000 ";

// Mirrors the TeamSettings bytes value by value, so the two must change together. It returns the
// activity because the bytes that follow the activity type differ by type, and the row adds the
// matching id itself.
TeamFinderActivity& expectTeamSettings(TeamFinderSettings& settings, ETeamFinderActivity activity)
{
    settings.set_min_level(10);
    settings.set_max_level(20);
    settings.set_needed_vocations(3);
    settings.set_team_size(5);
    settings.set_free_slots(2);
    settings.set_start_time(16);
    settings.mutable_activity()->set_activity_type(activity);
    return *settings.mutable_activity();
}

// The data type is the byte after opcode 74 and decides which part of the payload the rest of the
// message fills. The caller fills that one part.
GameserverMessageFriendSystemData& expectFriends(GameserverMessage& m, EFriendSystemDataType type)
{
    auto& data = expectPayload<GameserverMessageFriendSystemData>(m, GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA);
    data.set_data_type(type);
    return data;
}

// Sets no kind: the byte after C4 shows up as the part of the payload the caller then creates.
// Called alone it leaves an empty payload, which is what the row for kind 6 expects.
GameserverMessageTournamentInformation& expectTournament(GameserverMessage& m)
{
    return expectPayload<GameserverMessageTournamentInformation>(m, GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION);
}

// The kind byte after C1 tells which remaining times follow, so the caller sets just the seconds
// that its row's bytes contain.
GameserverMessagePlayerDataTournament& expectPlaytime(GameserverMessage& m, ETournamentPlaytime kind)
{
    auto& data
        = expectPayload<GameserverMessagePlayerDataTournament>(m, GAMESERVER_MESSAGE_TYPE_PLAYERDATATOURNAMENT);
    data.set_playtime_type(kind);
    return data;
}

const TTranslationTable vipListAndFriendsDecodeTheirBytesExactlyRows({
    { "buddy data", "D2 05000000 0100 61 0100 64 07000000 01 01 02 01 02",
        [](GameserverMessage& m) {
            // After the id come name, description and a four-byte icon id, then 01 for notify and
            // 01 for online. The next 02 is the number of group ids, which are one byte each.
            auto& buddy
                = *expectPayload<GameserverMessageBuddyData>(m, GAMESERVER_MESSAGE_TYPE_BUDDYDATA).mutable_buddy();
            buddy.set_character_id(5);
            buddy.set_name("a");
            buddy.set_description("d");
            buddy.set_icon_id(7);
            buddy.set_notify_at_login(true);
            buddy.set_status(BUDDY_STATUS_ONLINE);
            buddy.add_group_ids(1);
            buddy.add_group_ids(2);
        } },
    { "a buddy status change fills only the id and the status", "D3 05000000 05",
        [](GameserverMessage& m) {
            // It reuses the buddy message of the full buddy data, but name, icon and groups are
            // not sent and must stay unset. The last byte, 05, is the logout status.
            auto& buddy = *expectPayload<GameserverMessageBuddyStatusChange>(
                m, GAMESERVER_MESSAGE_TYPE_BUDDYSTATUSCHANGE).mutable_buddy();
            buddy.set_character_id(5);
            buddy.set_status(BUDDY_STATUS_LOGOUT);
        } },
    { "buddy groups", "D4 01 01 0100 67 01 05",
        [](GameserverMessage& m) {
            // The first 01 counts the groups and the second is the group's id. The closing 05
            // stands once after the list, so it belongs to the message and not to a group.
            auto& groups
                = expectPayload<GameserverMessageBuddyGroupData>(m, GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA);
            auto& group = *groups.add_groups();
            group.set_group_id(1);
            group.set_name("g");
            group.set_editable(true);
            groups.set_available_group_slots(5);
        } },
    { "an error with a message", "74 00 01 0100 6D",
        [](GameserverMessage& m) {
            // Error byte 01 is followed by a text, whereas the next row's 00 ends the message.
            // There the text stays unset instead of becoming an empty string.
            auto& error = *expectFriends(m, FRIENDSYSTEM_DATATYPE_ERROR).mutable_error();
            error.set_error(FRIENDSYSTEM_ERROR_OTHER);
            error.set_message("m");
        } },
    { "an error without a message", "74 00 00",
        [](GameserverMessage& m) {
            expectFriends(m, FRIENDSYSTEM_DATATYPE_ERROR)
                .mutable_error()
                ->set_error(FRIENDSYSTEM_ERROR_NO_MAINCHARACTER);
        } },
    { "a notice is its type alone", "74 07",
        [](GameserverMessage& m) { expectFriends(m, FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE); } },
    { "a friend is always a main character",
        "74 02 0100 01000000 02000000 0100 61 01 0100 74 0100 77 0100 76 6400 8000 01020304 00 02 0A000000",
        [](GameserverMessage& m) {
            auto& entry = *expectFriends(m, FRIENDSYSTEM_DATATYPE_FRIENDLIST).add_friend_list();
            auto& character = *entry.mutable_character();
            // No byte says this. The entry starts with account id 1 and character id 2, and the
            // flag is filled in by the translation, as it is for invitations and the blacklist.
            character.set_is_main_character(true);
            character.set_account_id(1);
            character.set_character_id(2);
            character.set_name("a");
            character.set_is_tournament_winner(true);
            character.set_title("t");
            character.set_world("w");
            character.set_vocation("v");
            character.set_level(100);
            character.mutable_outfit()->set_outfit_id(128);
            // The four colour bytes 01020304 follow the outfit id 8000, which is 128. They are
            // there because the outfit is not zero; an outfit of zero is followed by an object
            // type instead.
            setOutfitColors(*character.mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
            entry.set_friend_group(FRIENDSYSTEM_GROUP_FRIEND);
            entry.set_extra_value(10);
        } },
    { "invitations", "74 03 0100 01 01000000 0100 61 00 0100 74 0100 69 10000000",
        [](GameserverMessage& m) {
            // An invitation has an account id but no character id, world, vocation or level, so
            // those stay unset. The inviter's name and the date 16 come after the character's
            // title.
            auto& entry = *expectFriends(m, FRIENDSYSTEM_DATATYPE_INVITELIST).add_invite_list();
            entry.set_is_sent(true);
            auto& character = *entry.mutable_character();
            character.set_is_main_character(true);
            character.set_account_id(1);
            character.set_name("a");
            character.set_is_tournament_winner(false);
            character.set_title("t");
            entry.set_inviter_name("i");
            entry.set_invite_date(16);
        } },
    { "blacklist", "74 04 0100 01000000 0100 61 10000000",
        [](GameserverMessage& m) {
            // The shortest of the three lists: account id, name and date. The count 0100 takes two
            // bytes here as in the other two, while badges and settings count with one.
            auto& entry = *expectFriends(m, FRIENDSYSTEM_DATATYPE_BLACKLIST).add_blacklist();
            auto& character = *entry.mutable_character();
            character.set_is_main_character(true);
            character.set_account_id(1);
            character.set_name("a");
            entry.set_blacklist_date(16);
        } },
    { "an account search with account information: one winner flag for every character",
        "74 05 07000000 01 00 01 01 10000000 01 0100 74 01 05000000 0100 62 01 01 02000000 0100 61 01 0100 74 "
        "0100 77 0100 76 6400 01 0000 6400",
        [](GameserverMessage& m) {
            // The three flags after account id 7 are 01 00 01: friend or invited, not blacklisted,
            // information shown. The last one decides whether online state, last login, premium
            // and title follow.
            auto& results = *expectFriends(m, FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH).mutable_account_search_results();
            results.set_account_id(7);
            results.set_is_friend_or_invited(true);
            results.set_is_on_blacklist(false);
            results.set_show_account_info(true);
            results.set_is_online(true);
            results.set_last_game_login(16);
            results.set_is_premium(true);
            results.set_loyalty_title("t");
            // Badges in a search result have just an id and a name; the description and the two
            // flags belong to the badge list.
            auto& badge = *results.add_badges();
            badge.set_badge_id(5);
            badge.set_badge_name("b");
            auto& character = *results.add_characters();
            character.set_character_id(2);
            character.set_name("a");
            character.set_is_main_character(true);
            // The flag is sent once, between the badges and the count of characters, and is copied
            // to each character. The bytes 01 01 before id 02000000 are this flag and then the
            // count.
            character.set_is_tournament_winner(true);
            character.set_title("t");
            character.set_world("w");
            character.set_vocation("v");
            character.set_level(100);
            character.set_is_online(true);
            // Outfit 0000 means no outfit, and the next two bytes, 6400, name object type 100 in
            // its place. Neither an outfit id nor colours are set then.
            character.mutable_outfit()->set_object_type_id(100);
        } },
    { "an account search without account information", "74 05 07000000 00 01 00 00 00",
        [](GameserverMessage& m) {
            // The third flag is 00, so online state, last login, premium and title are not sent
            // and must stay unset rather than false or empty.
            auto& results = *expectFriends(m, FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH).mutable_account_search_results();
            results.set_account_id(7);
            results.set_is_friend_or_invited(false);
            results.set_is_on_blacklist(true);
            results.set_show_account_info(false);
        } },
    { "badges", "74 06 01 05000000 0100 62 0100 64 01 00",
        [](GameserverMessage& m) {
            // Here a badge has its description and two separate flags: 01 for unlocked, 00 for
            // visible.
            auto& badge = *expectFriends(m, FRIENDSYSTEM_DATATYPE_BADGELIST).add_badges();
            badge.set_badge_id(5);
            badge.set_badge_name("b");
            badge.set_badge_description("d");
            badge.set_is_unlocked(true);
            badge.set_is_visible(false);
        } },
    { "settings", "74 08 01 03 01 00 01",
        [](GameserverMessage& m) {
            // One setting is four bytes: the group 03, then the three permissions 01 00 01. The
            // middle one differs, so a swap with a neighbour would be noticed.
            auto& setting = *expectFriends(m, FRIENDSYSTEM_DATATYPE_SETTINGS).add_settings();
            setting.set_friend_group(FRIENDSYSTEM_GROUP_CLOSEFRIEND);
            setting.set_show_character_info(true);
            setting.set_show_account_info(false);
            setting.set_allow_inspect(true);
        } },
});

TEST(SocialMessages, VipListAndFriendsDecodeTheirBytesExactly)
{
    expectTranslations(vipListAndFriendsDecodeTheirBytesExactlyRows.cases);
}

// Some rows join TeamSettings into their bytes while this table is being initialised, so that
// string has to stay defined above it in this file.
const TTranslationTable teamFinderAndHighscoresDecodeTheirBytesExactlyRows({
    { "a team leader's update notice ends the message", "2C 01",
        [](GameserverMessage& m) {
            // Info type 01 ends the message; with type 00, as in the next row, the settings and
            // members follow.
            expectPayload<GameserverMessageTeamFinderTeamLeader>(m, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER)
                .set_info_type(TEAM_FINDER_SEVER_INFO_UPDATE);
        } },
    { "a team leader's team hunting in a sub-area",
        "2C 00 " + TeamSettings + "02 0100 0200 0100 05000000 0100 61 0A00 01 03",
        [](GameserverMessage& m) {
            auto& leader = expectPayload<GameserverMessageTeamFinderTeamLeader>(
                m, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER);
            leader.set_info_type(TEAM_FINDER_SEVER_INFO_DATA);
            // Activity 02 is followed by two ids, 0100 for the area and 0200 for the sub-area. The
            // member count after them takes two bytes as well.
            auto& hunt = expectTeamSettings(*leader.mutable_team_settings(), TEAM_FINDER_ACTIVTY_HUNT);
            hunt.set_area_id(1);
            hunt.set_subarea_id(2);
            auto& member = *leader.add_members();
            member.set_character_id(5);
            member.set_name("a");
            member.set_level(10);
            // The vocation is given by its number on the wire, as no name is needed to check that
            // the byte 01 comes through.
            member.set_vocation(static_cast<EVocation>(1));
            member.set_status(TEAM_FINDER_STATUS_ACCEPTED);
        } },
    { "teams for a boss, a quest and nothing in particular",
        "2D 00 0300 01000000 0100 61 " + TeamSettings + "01 0700 01 02000000 0100 62 " + TeamSettings
            + "03 0800 02 03000000 0100 63 " + TeamSettings + "00 00",
        [](GameserverMessage& m) {
            auto& member = expectPayload<GameserverMessageTeamFinderTeamMember>(
                m, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER);
            member.set_info_type(TEAM_FINDER_SEVER_INFO_DATA);
            // The return type must be spelled out: a deduced one would drop the reference, and the
            // race and quest ids set below would land in a copy.
            const auto addTeam = [&member](uint32_t id, const std::string& leader, ETeamFinderActivity activity,
                                     ETeamFinderStatus status) -> TeamFinderActivity& {
                auto& team = *member.add_teams();
                team.set_team_id(id);
                team.set_leader_name(leader);
                // On the wire the status comes last, after the activity and its id. The order of
                // the setters does not matter to the message built here.
                team.set_status(status);
                return expectTeamSettings(*team.mutable_settings(), activity);
            };
            // Boss, 01, is followed by race id 0700 and quest, 03, by quest id 0800. Activity 00
            // has no id, so the third team's next byte is already its status.
            addTeam(1, "a", TEAM_FINDER_ACTIVTY_BOSS, TEAM_FINDER_STATUS_REQUEST).set_race_id(7);
            addTeam(2, "b", TEAM_FINDER_ACTIVTY_QUEST, TEAM_FINDER_STATUS_INVITED).set_quest_id(8);
            addTeam(3, "c", TEAM_FINDER_ACTIVTY_NOTEAM, TEAM_FINDER_STATUS_NOTINTEAM);
        } },
    { "a highscore error ends the message", "B1 01",
        [](GameserverMessage& m) {
            // A nonzero error code is the last byte read; worlds, categories and entries are left
            // empty.
            expectPayload<GameserverMessageHighscores>(m, GAMESERVER_MESSAGE_TYPE_HIGHSCORES)
                .set_error_code(HIGHSCORES_CONNECTION_OR_DATABASE_ERROR);
        } },
    { "highscores: vocation byte 14 is 4 promoted, 4 is 4 unpromoted",
        "B1 00 01 0100 77 0100 77 02 00 02 FF 01 FFFFFFFF 0100 61 FFFFFFFF 01 05 0100 63 05 0100 0A00 02 "
        "01000000 0100 61 0000 0E 0100 77 6400 01 0A00000000000000 "
        "02000000 0100 62 0100 74 04 0100 77 0800 00 0500000000000000 FF 01 02 10000000",
        [](GameserverMessage& m) {
            auto& scores = expectPayload<GameserverMessageHighscores>(m, GAMESERVER_MESSAGE_TYPE_HIGHSCORES);
            scores.set_error_code(HIGHSCORES_NO_ERROR);
            scores.add_worlds("w");
            scores.set_selected_world("w");
            // The count 02 is followed by one byte per world type, 00 and 02. Type 0 is a real
            // entry and has to be added like the other.
            scores.add_selected_world_types(static_cast<EPvpType>(0));
            scores.add_selected_world_types(static_cast<EPvpType>(2));
            auto& any = *scores.add_vocations();
            // The filter is FFFFFFFF on the wire, four bytes wide. It appears twice, once as the
            // list's single entry and once as the selected vocation.
            any.set_vocation(VOCATION_FILTER_ANY);
            any.set_name("a");
            scores.set_selected_vocation(VOCATION_FILTER_ANY);
            auto& category = *scores.add_categories();
            category.set_category_id(5);
            category.set_name("c");
            scores.set_selected_category(5);
            scores.set_current_page(1);
            scores.set_total_pages(10);
            auto& promoted = *scores.add_entries();
            promoted.set_rank(1);
            promoted.set_name("a");
            promoted.set_loyalty_title("");
            // A vocation byte of 10 or more stands for a promoted character: 0E is 14, so vocation
            // 4 and promoted. The second entry sends 04 and gets the same vocation without the
            // promotion.
            promoted.set_vocation(static_cast<EVocation>(4));
            promoted.set_promoted(true);
            promoted.set_world("w");
            promoted.set_level(100);
            promoted.set_is_own_character(true);
            // A score takes eight bytes, unlike the rank's four and the level's two.
            promoted.set_score(10);
            auto& plain = *scores.add_entries();
            plain.set_rank(2);
            plain.set_name("b");
            plain.set_loyalty_title("t");
            plain.set_vocation(static_cast<EVocation>(4));
            plain.set_promoted(false);
            plain.set_world("w");
            plain.set_level(8);
            plain.set_is_own_character(false);
            plain.set_score(5);
            // The index is one signed byte, so FF is -1 and not 255.
            scores.set_selected_index(-1);
            scores.set_show_loyalty_title(true);
            scores.set_value_type(HIGHSCORES_SCORE);
            scores.set_data_age_seconds(16);
        } },
});

TEST(SocialMessages, TeamFinderAndHighscoresDecodeTheirBytesExactly)
{
    expectTranslations(teamFinderAndHighscoresDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable tournamentsDecodeTheirBytesExactlyRows({
    { "daily playtime only", "C1 00 10000000",
        [](GameserverMessage& m) {
            expectPlaytime(m, TOURNAMENT_PLAYTIME_DAILY_ONLY).set_remaining_daily_seconds(16);
        } },
    { "entire playtime only", "C1 01 20000000",
        [](GameserverMessage& m) {
            expectPlaytime(m, TOURNAMENT_PLAYTIME_ENTIRE_ONLY).set_remaining_entire_seconds(32);
        } },
    { "both playtimes", "C1 02 10000000 20000000",
        [](GameserverMessage& m) {
            // The daily time comes first, 10000000 for 16 seconds, then the entire time, 20000000
            // for 32. Different numbers reveal a swap.
            auto& data = expectPlaytime(m, TOURNAMENT_PLAYTIME_DAILY_AND_ENTIRE);
            data.set_remaining_daily_seconds(16);
            data.set_remaining_entire_seconds(32);
        } },
    { "a leaderboard error ends the message", "C5 00 01",
        [](GameserverMessage& m) {
            // Kind 00 is the dialog. Error 01 ends the message, so neither worlds nor entries
            // follow.
            auto& board = expectPayload<GameserverMessageTournamentLeaderboard>(
                m, GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD);
            board.set_leaderboard_kind(LEADERBOARD_DIALOG);
            board.set_error_code(TOURNAMENT_LEADERBOARD_NO_WORLDS_TO_DISPLAY);
        } },
    { "the widget's entries follow the error byte directly",
        "C5 01 00 01 01000000 02000000 0100 61 0D 6400000000000000 01 01 00 FF 0100 72",
        [](GameserverMessage& m) {
            // The widget has no world list, refresh time or pages: after the error 00 the next
            // byte is already the count of entries. Reading it in the dialog's layout would take
            // that count for the number of worlds.
            auto& board = expectPayload<GameserverMessageTournamentLeaderboard>(
                m, GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD);
            board.set_leaderboard_kind(LEADERBOARD_WIDGET);
            board.set_error_code(TOURNAMENT_LEADERBOARD_NO_ERROR);
            auto& entry = *board.add_entries();
            entry.set_rank(1);
            entry.set_previous_rank(2);
            entry.set_name("a");
            // 0D is 13, so vocation 3 with the promotion, by the same offset of 10 as in the
            // highscores.
            entry.set_vocation(static_cast<EVocation>(3));
            entry.set_promoted(true);
            entry.set_score(100);
            entry.set_rank_movement(MOVING_UP_IN_RANK);
            entry.set_show_movement_in_intense_colors(true);
            entry.set_is_online(false);
            // FF again is a signed byte, -1, as in the highscores.
            board.set_selected_index(-1);
            board.set_rewards("r");
        } },
    { "the dialog's worlds and pages", "C5 00 00 01 0100 77 0100 64 0100 77 3C00 0100 0200 00 02 0000",
        [](GameserverMessage& m) {
            // Worlds, the selected world, the refresh time 3C00 and two page numbers stand between
            // the error byte and the entries in this kind.
            auto& board = expectPayload<GameserverMessageTournamentLeaderboard>(
                m, GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD);
            board.set_leaderboard_kind(LEADERBOARD_DIALOG);
            board.set_error_code(TOURNAMENT_LEADERBOARD_NO_ERROR);
            auto& world = *board.add_worlds();
            world.set_world_name("w");
            world.set_world_detail("d");
            board.set_selected_world("w");
            board.set_seconds_until_refresh(60);
            board.set_current_page(1);
            board.set_total_pages(2);
            // The count of entries before it is 00, yet index 2 comes through unchanged: it is not
            // limited by the number of entries.
            board.set_selected_index(2);
            board.set_rewards("");
        } },
    { "a purchase without a restricted price still consumes it", "C4 00 00 E8030000 00 05000000 00",
        [](GameserverMessage& m) {
            // The flag 00 says there is no restricted price, but 05000000 is still on the wire. It
            // has to be read and dropped, or its first byte would be taken for the ticket action.
            // The price stays unset here.
            auto& purchase = *expectTournament(m).mutable_purchase_data();
            purchase.set_ticket_purchase_state(TOURNAMENT_TICKET_PURCHASE_STATE_NO_TICKET);
            purchase.set_regular_ticket_gold_price(1000);
            purchase.set_possible_ticket_action(TOURNAMENT_POSSIBLE_TICKET_ACTION_NONE);
        } },
    { "a purchase with a restricted price and a registration", "C4 00 02 E8030000 01 05000000 01 01 00 0800",
        [](GameserverMessage& m) {
            // The same layout with the flag 01, so 05000000 is kept as the restricted price.
            // E8030000 is 0x3E8, 1000, in both rows.
            auto& purchase = *expectTournament(m).mutable_purchase_data();
            purchase.set_ticket_purchase_state(TOURNAMENT_TICKET_PURCHASE_STATE_REGULAR_PURCHASED);
            purchase.set_regular_ticket_gold_price(1000);
            purchase.set_restricted_ticket_coin_price(5);
            purchase.set_possible_ticket_action(TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_BUY_AND_CONFIGURE);
            // The action 01 is followed by the registration: 01 and 00 for the two characters,
            // then the level in two bytes. In the row above the action was 00 and the message
            // ended there.
            auto& registration = *purchase.mutable_registration_phase();
            registration.set_has_regular_tournament_character(true);
            registration.set_has_restricted_tournament_character(false);
            registration.set_minimum_level_for_ticket(8);
        } },
    { "phases", "C4 01 01000000 02000000 03000000 01 04000000 05000000",
        [](GameserverMessage& m) {
            // Three dates come first, then the phase in a single byte, then its complete and
            // remaining seconds. The dates and seconds use the numbers 1 to 5, so a swapped pair
            // would show.
            auto& phase = *expectTournament(m).mutable_phase_data();
            phase.set_registration_begin_date(1);
            phase.set_cycle_begin_date(2);
            phase.set_cycle_end_date(3);
            phase.set_current_phase(TOURNAMENT_PHASE_RUNNING);
            phase.set_complete_phase_seconds(4);
            phase.set_remaining_phase_seconds(5);
        } },
    { "server configuration with both playtimes",
        "C4 02 01 01 02 10000000 20000000 0100 0200 0300 0400 0500 06 07 0100 73 0100 72 0100 63",
        [](GameserverMessage& m) {
            auto& configuration = *expectTournament(m).mutable_server_configuration();
            configuration.set_pvp_type(static_cast<EPvpType>(1));
            configuration.set_playtime_reduction_on_active_battlesign(true);
            // The limit 02 announces both times, so two four-byte numbers follow it, the daily one
            // first.
            configuration.set_playtime_limit(TOURNAMENT_PLAYTIME_DAILY_AND_ENTIRE);
            configuration.set_daily_playtime_seconds(16);
            configuration.set_entire_playtime_seconds(32);
            // The five values from here to the loot probability take two bytes each, 0100 to 0500,
            // while the rent and the auction duration take one each.
            configuration.set_death_penalty_modifier(1);
            configuration.set_experience_multiplier(2);
            configuration.set_skill_multiplier(3);
            configuration.set_spawn_rate_multiplier(4);
            configuration.set_loot_probability(5);
            configuration.set_rent_percentage(6);
            configuration.set_house_auction_durations(7);
            configuration.set_score_rules("s");
            configuration.set_rewards("r");
            configuration.set_cycle_name("c");
        } },
    { "ticket configuration", "C4 03 01 0100 61 00 02 01 04 01 0100 73 01 0100 61 02 0100 73",
        [](GameserverMessage& m) {
            // Vocations are counted by 02 and sent as the single bytes 01 and 04; the regions and
            // starting locations are strings.
            auto& configuration = *expectTournament(m).mutable_ticket_configuration();
            configuration.add_regular_regions("a");
            configuration.add_vocations(static_cast<EVocation>(1));
            configuration.add_vocations(static_cast<EVocation>(4));
            configuration.add_starting_locations("s");
            // The 01 after the starting locations says that a current configuration follows:
            // region, vocation 02 and starting location, with no counts.
            auto& current = *configuration.mutable_current_configuration();
            current.set_region("a");
            current.set_vocation(static_cast<EVocation>(2));
            current.set_starting_location("s");
        } },
    { "a regular character and no restricted one", "C4 04 01 " + TournamentCharacter + "00",
        [](GameserverMessage& m) {
            // The 01 before the character announces it and the 00 after it says there is no
            // restricted one, so that field must stay unset and not become an empty character.
            auto& character = *expectTournament(m).mutable_characters()->mutable_regular_character();
            character.set_character_id(1);
            character.set_name("n");
            character.set_completed_tournaments(2);
            character.set_highest_rank(3);
            character.set_highest_rank_timestamp(4);
            character.set_highest_rank_text("h");
            character.set_total_tournament_coins(5);
            character.set_total_quarn_coins(6);
            character.set_total_vouchers(7);
            // The two item lists differ in layout. An unclaimed item is a one-byte item id and a
            // type, 01 6400; a claimed one is a type and an amount, 6400 02.
            auto& unclaimed = *character.add_unclaimed_items();
            unclaimed.set_item_id(1);
            unclaimed.set_type_id(100);
            auto& claimed = *character.add_claimed_items();
            claimed.set_type_id(100);
            claimed.set_amount(2);
            // The colour bytes after 8000 are all zero, and the expected outfit has no colours
            // set, unlike the friend whose colours are 1 to 4.
            character.mutable_outfit()->set_outfit_id(128);
            character.set_total_playtime_seconds(8);
            character.set_total_deaths(9);
        } },
    { "playtime", "C4 05 01",
        [](GameserverMessage& m) {
            // The byte after kind 05 is the whole content: a single flag.
            expectTournament(m).mutable_playtime()->set_playtime_reduction_on_active_battlesign(true);
        } },
    { "kind 6 ends the message with an empty payload", "C4 06", [](GameserverMessage& m) { expectTournament(m); } },
});

TEST(SocialMessages, TournamentsDecodeTheirBytesExactly)
{
    expectTranslations(tournamentsDecodeTheirBytesExactlyRows.cases);
}

TEST(SocialMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // The count is checked against the bytes left before an entry is read. An entry needs at least
    // 28: 8 for two ids, 8 for four empty strings, 1 for the winner flag, 2 for the level, 4 for
    // outfit zero with its object type, 1 for the group and 4 for the extra value. Two entries
    // would need 56, and one byte is left.
    expectMalformed({
        { "more friends than bytes", "74 02 0200 00",
            "GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA (opcode 116): 2 entries of at least 28 bytes do not fit in the "
            "1 bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
