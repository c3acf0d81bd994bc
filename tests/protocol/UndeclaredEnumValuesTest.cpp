// A server may send an enum value that this client's protocol does not declare. Where the value
// does not decide how the rest of the message is read, the reader stores it as it came and reads
// the message to its end; converting it is the handler's business.

#include "TranslatorTestSupport.h"

#include "protobuf/server_balances.pb.h"
#include "protobuf/server_bestiary.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_containers.pb.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_cyclopedia_map.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_effects.pb.h"
#include "protobuf/server_forge.pb.h"
#include "protobuf/server_friends.pb.h"
#include "protobuf/server_houses.pb.h"
#include "protobuf/server_hunting.pb.h"
#include "protobuf/server_market.pb.h"
#include "protobuf/server_outfits.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_prey.pb.h"
#include "protobuf/server_reward_wall.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protobuf/server_store.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "protobuf/server_tournament.pb.h"
#include "protobuf/server_trade.pb.h"
#include "protobuf/server_worldmap.pb.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// Gives a bare number the enum type that the generated setter asks for. It checks nothing, so a
// declared number would compile and pass just as well; the choice of number is what gives a row
// its worth.
template <typename Enum> Enum undeclared(int value)
{
    return static_cast<Enum>(value);
}

// The lambda runs at once, so that the hex of the skill grid can be built before the list that
// uses it. In each row the first byte is the opcode, numbers are little-endian and a text is a
// two-byte length followed by its characters. Where a message goes on after the undeclared value,
// the row gives the later fields values of their own, so that a reader which stopped early or took
// a wrong branch fails the comparison. No row names a map position, so the translators start on
// the message itself.
const TTranslationTable undeclaredEnumValuesAreStoredAsTheyCameRows([] {
    std::string gridSlots;
    // Slot n holds the value n as a two-byte word, from 00 00 to 23 00 for slot 35. Distinct
    // values make a shifted or swapped slot visible in the comparison.
    for (int slot = 0; slot < 36; ++slot)
        gridSlots += QString(" %1 00").arg(slot, 2, 16, QChar('0')).toStdString();
    return std::vector<TTranslationCase> {
        { "a team member of vocation 11, and the member after",
            "2C 00 0A00 1400 03 0500 0200 10000000 02 0100 0200 "
            "0200 05000000 0100 61 0A00 0B 03 06000000 0100 62 1400 02 01",
            [](GameserverMessage& m) {
                // After the settings comes the member count 0200. The first member is 05000000,
                // "a", level 0A00, vocation 0B and status 03, and the second starts at 06000000,
                // which is found only if the odd vocation took exactly one byte.
                auto& leader = expectPayload<GameserverMessageTeamFinderTeamLeader>(
                    m, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER);
                leader.set_info_type(TEAM_FINDER_SEVER_INFO_DATA);
                auto& settings = *leader.mutable_team_settings();
                settings.set_min_level(10);
                settings.set_max_level(20);
                settings.set_needed_vocations(3);
                settings.set_team_size(5);
                settings.set_free_slots(2);
                settings.set_start_time(16);
                settings.mutable_activity()->set_activity_type(TEAM_FINDER_ACTIVTY_HUNT);
                settings.mutable_activity()->set_area_id(1);
                settings.mutable_activity()->set_subarea_id(2);
                auto& unknown = *leader.add_members();
                unknown.set_character_id(5);
                unknown.set_name("a");
                unknown.set_level(10);
                // The byte 0B is kept as 11 here and is not split into a base vocation and a
                // promotion. The creature update and basic data rows below differ: there 0F, which
                // is 15, gives 5.
                unknown.set_vocation(undeclared<EVocation>(11));
                unknown.set_status(TEAM_FINDER_STATUS_ACCEPTED);
                auto& next = *leader.add_members();
                next.set_character_id(6);
                next.set_name("b");
                next.set_level(20);
                next.set_vocation(VOCATION_PALADIN);
                next.set_status(TEAM_FINDER_STATUS_REQUEST);
            } },
        { "a team of status 9, and the status of the team after it",
            "2D 00 0200 01000000 0100 61 0A00 1400 03 0500 0200 10000000 00 09 "
            "02000000 0100 62 0A00 1400 03 0500 0200 10000000 00 01",
            [](GameserverMessage& m) {
                auto& member = expectPayload<GameserverMessageTeamFinderTeamMember>(
                    m, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER);
                member.set_info_type(TEAM_FINDER_SEVER_INFO_DATA);
                // Both teams share the same settings, so the loop varies only id, leader and
                // status. The list deduces a single tuple type, which is why the 9 must already be
                // an ETeamFinderStatus like its neighbour.
                for (const auto& [id, leader, status] : { std::tuple { 1u, "a", undeclared<ETeamFinderStatus>(9) },
                         std::tuple { 2u, "b", TEAM_FINDER_STATUS_REQUEST } }) {
                    auto& team = *member.add_teams();
                    team.set_team_id(id);
                    team.set_leader_name(leader);
                    auto& settings = *team.mutable_settings();
                    settings.set_min_level(10);
                    settings.set_max_level(20);
                    settings.set_needed_vocations(3);
                    settings.set_team_size(5);
                    settings.set_free_slots(2);
                    settings.set_start_time(16);
                    // Activity 00 carries no area ids, so the status byte follows it directly: 00
                    // 09 for the first team and 00 01 for the second.
                    settings.mutable_activity()->set_activity_type(TEAM_FINDER_ACTIVTY_NOTEAM);
                    team.set_status(status);
                }
            } },
        { "a new creature facing a fifth way, of skull, party, guild and speech flags beyond theirs",
            "03 00000000 0B000010 01 0300 410042 50 09 0000 0000 8100 00000000 00 00 6400 00 09 0C 09 01 09 10 01 00",
            [](GameserverMessage& m) {
                // The 00000000 before the creature's own id 0B000010 leaves no field, so
                // replaced_creature_id stays unset here, unlike in the skull and party rows.
                auto& creature = *expectPayload<GameserverMessageCreatureData>(m, GAMESERVER_MESSAGE_TYPE_CREATUREDATA)
                                      .mutable_creature();
                creature.set_creature_id(0x1000000B);
                creature.set_creature_type(CREATURE_TYPE_MONSTER);
                // The wire text has three bytes, 41 00 42. The name ends at the zero byte, while
                // the reader still moves past all three; otherwise the health 50, which is 80,
                // would be misread.
                creature.set_name("A");
                creature.set_health_percent(80);
                creature.set_direction(undeclared<ECreatureDirection>(9));
                creature.mutable_outfit()->set_outfit_id(0);
                // The mount 8100 is 129. The four zero bytes after it leave no colours in the
                // expectation, and light and speed are read behind them.
                creature.mutable_mount()->set_outfit_id(129);
                creature.set_light_intensity(0);
                creature.set_light_color(0);
                creature.set_speed(100);
                creature.set_other_icons_included(true);
                // The party flag is 12 while its neighbours are 9, so a party flag swapped with
                // the skull or guild flag would show.
                creature.set_player_killer_flag(undeclared<EPlayerKillerFlag>(9));
                creature.set_party_flag(undeclared<EPartyFlag>(12));
                creature.set_guild_flag(undeclared<EGuildFlag>(9));
                creature.set_npc_speech_flag(undeclared<ENpcSpeechFlag>(9));
                creature.set_mark_color(16);
                creature.set_inspection_state(1);
                creature.set_unpassable(false);
            } },
        { "a skull 9", "90 0A000010 09",
            [](GameserverMessage& m) {
                auto& creature
                    = *expectPayload<GameserverMessageCreatureSkull>(m, GAMESERVER_MESSAGE_TYPE_CREATURESKULL)
                           .mutable_creature();
                // The message has a single id, 0A000010, and the reader puts it in both id fields.
                // Leaving either one out here would change the serialised bytes and fail the row.
                creature.set_replaced_creature_id(0x1000000A);
                creature.set_creature_id(0x1000000A);
                creature.set_player_killer_flag(undeclared<EPlayerKillerFlag>(9));
            } },
        { "a party flag 12", "91 0A000010 0C",
            [](GameserverMessage& m) {
                auto& creature
                    = *expectPayload<GameserverMessageCreatureParty>(m, GAMESERVER_MESSAGE_TYPE_CREATUREPARTY)
                           .mutable_creature();
                // As with the skull, one id on the wire fills both fields; only the byte after it,
                // 0C, is the undeclared value.
                creature.set_replaced_creature_id(0x1000000A);
                creature.set_creature_id(0x1000000A);
                creature.set_party_flag(undeclared<EPartyFlag>(12));
            } },
        { "a snap back in a fifth direction", "B5 04",
            [](GameserverMessage& m) {
                // The direction is the whole payload, so the only cut tried is the bare opcode B5.
                expectPayload<GameserverMessageSnapBack>(m, GAMESERVER_MESSAGE_TYPE_SNAPBACK)
                    .set_direction(undeclared<ECreatureDirection>(4));
            } },
        { "a show-off socket facing a fifth way, and its floor flag", "6A 6400 6500 07 01 BC0B 0000 0000 0000 09 01",
            [](GameserverMessage& m) {
                // The type BC0B is 0BBC, which is 3004, the one show-off socket type in the test
                // appearances. That is what makes the reader take the outfit, mount, direction and
                // floor bytes instead of ending at the type.
                auto& created = expectPayload<GameserverMessageCreateOnMap>(m, GAMESERVER_MESSAGE_TYPE_CREATEONMAP);
                setCoordinate(*created.mutable_position(), 100, 101, 7);
                created.set_stack_position(1);
                created.mutable_object()->set_type_id(ShowOffSocketType);
                auto& socket = *created.mutable_object()->MutableExtension(show_off_socket_object);
                // The three zero words leave an outfit and a mount that are present but empty. An
                // empty submessage is still serialised, so these two calls are needed although
                // they set nothing in it.
                socket.mutable_outfit();
                socket.mutable_mount();
                socket.set_direction(undeclared<ECreatureDirection>(9));
                socket.set_show_floor(true);
            } },
        { "an inspection of kind 2 for window 5, read as objects", "76 02 05 00000000 01 0300 616263 6400 00 00",
            [](GameserverMessage& m) {
                // Kind 02 takes the branch that reads objects: the player id, one entry named
                // "abc" and object type 100. The two closing zero bytes add nothing to the
                // expectation. Type 100 is in none of the special appearance sets, so no extra
                // data follows it.
                auto& list = expectPayload<GameserverMessageInspectionList>(m, GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST);
                list.set_inspect_type(undeclared<EInspectType>(2));
                list.set_inspect_window(undeclared<EInspectWindow>(5));
                list.set_player_id(0);
                auto& entry = *list.add_inspected_objects();
                entry.set_name("abc");
                entry.mutable_object()->set_type_id(100);
            } },
        { "an exaltation result of action 9, and the objects and bonus after it", "8A 09 01 6400 6500 00",
            [](GameserverMessage& m) {
                // The undeclared action does not change the layout: 01 is the success, then come
                // the types 6400 and 6500, and the last 00 is the bonus. The bonus NONE ends the
                // message, with no core count or object behind it.
                auto& result
                    = expectPayload<GameserverMessageExaltationResult>(m, GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT);
                result.set_action(undeclared<EExaltationAction>(9));
                result.set_success(true);
                result.mutable_input_object()->set_type_id(100);
                result.mutable_result_object()->set_type_id(101);
                result.set_fusion_bonus(EXALTATION_FUSION_BONUS_NONE);
            } },
        { "a balance of resource 3, an unsigned double word", "EE 03 0500000000000000",
            [](GameserverMessage& m) {
                // An undeclared resource has its amount read as eight bytes. A reader that took
                // four would still get 5, but it would leave four bytes before the ping and accept
                // a cut message, so both of those checks guard the width.
                auto& balance
                    = expectPayload<GameserverMessageResourceBalance>(m, GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
                balance.set_resource_type(undeclared<EResource>(3));
                balance.set_amount(5);
            } },
        { "a buddy of status 9, and its groups", "D2 05000000 0100 61 0100 64 07000000 01 09 02 01 02",
            [](GameserverMessage& m) {
                // The status 09 stands between the login notice 01 and the group count 02. Reading
                // it as anything but one byte would turn the count or the ids 1 and 2 into
                // something else.
                auto& buddy
                    = *expectPayload<GameserverMessageBuddyData>(m, GAMESERVER_MESSAGE_TYPE_BUDDYDATA).mutable_buddy();
                buddy.set_character_id(5);
                buddy.set_name("a");
                buddy.set_description("d");
                buddy.set_icon_id(7);
                buddy.set_notify_at_login(true);
                buddy.set_status(undeclared<EBuddyStatus>(9));
                buddy.add_group_ids(1);
                buddy.add_group_ids(2);
            } },
        { "a creature update to vocation 15, which is 5 promoted", "8B 0A000010 0D 0F",
            [](GameserverMessage& m) {
                // The byte 0D picks the vocation as the thing that is updated. The value 0F is 15,
                // stored as 15 - 10 = 5, and no promotion is expected in this message; the basic
                // data row does keep one.
                auto& creature
                    = *expectPayload<GameserverMessageCreatureUpdate>(m, GAMESERVER_MESSAGE_TYPE_CREATUREUPDATE)
                           .mutable_creature();
                creature.set_replaced_creature_id(0x1000000A);
                creature.set_creature_id(0x1000000A);
                creature.set_vocation(undeclared<EVocation>(5));
            } },
        { "basic data of vocation 15, and the flags after it", "9F 00 00000000 0F 00 0000 01",
            [](GameserverMessage& m) {
                // After the vocation come 00 for prey and daily rewards, the empty list 0000 and
                // 01 for the mana shield. The empty list leaves no trace in the expectation, but
                // its two bytes have to be read to reach the last flag.
                auto& basic
                    = expectPayload<GameserverMessagePlayerDataBasic>(m, GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
                basic.set_is_premium(false);
                basic.set_premium_until(0);
                // The byte 0F gives two fields: 15 is over 10, so the vocation is 15 - 10 = 5 and
                // is_promoted is true. The 5 is undeclared in turn and is stored all the same.
                basic.set_vocation(undeclared<EVocation>(5));
                basic.set_is_promoted(true);
                basic.set_has_prey_and_daily_rewards(false);
                basic.set_show_mana_shield(true);
            } },
        { "tactics of attack mode 0, and the modes after it", "A7 00 01 00 03",
            [](GameserverMessage& m) {
                auto& tactics = expectPayload<GameserverMessageSetTactics>(m, GAMESERVER_MESSAGE_TYPE_SETTACTICS);
                // The zero has to be set explicitly. A field set to 0 is present and serialised,
                // while one left alone is absent, so dropping this line would make the comparison
                // fail. The same holds for the zero and false values in the other rows.
                tactics.set_attack_mode(undeclared<EAttackMode>(0));
                tactics.set_chase_mode(true);
                tactics.set_secure_mode(false);
                tactics.set_pvp_mode(TACTICS_PVP_MODE_RED_FIST);
            } },
        { "an inventory position 14 emptied", "79 0E",
            [](GameserverMessage& m) {
                // The position 0E is the last byte, so there is nothing behind it that a wrong
                // width could spoil except the ping that the test adds.
                expectPayload<GameserverMessageDeleteInventory>(m, GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY)
                    .set_inventory_position(undeclared<EInventoryPosition>(14));
            } },
        { "a loot container of category 26, and its type", "C0 00 01 1A 6400",
            [](GameserverMessage& m) {
                // The bytes are the fallback flag 00, the count 01, the category 1A and the
                // two-byte type 6400. The type after the undeclared category shows that the entry
                // is read to its end.
                auto& loot
                    = expectPayload<GameserverMessageUpdateLootContainers>(m, GAMESERVER_MESSAGE_TYPE_UPDATELOOTBAGS);
                loot.set_use_main_backpack_as_fallback(false);
                auto& container = *loot.add_loot_containers();
                container.set_category(undeclared<EObjectCategory>(26));
                container.set_container_type_id(100);
            } },
        { "a raid change 2", "DD 02 6400 6500 07 02",
            [](GameserverMessage& m) {
                // The two 02 bytes do different work. The first, right after the opcode, selects
                // the raid form of the message and so decides the layout; the last is the
                // undeclared change, which decides nothing.
                auto& raid
                    = *expectPayload<GameserverMessageCyclopediaMapData>(m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA)
                           .mutable_raid();
                setCoordinate(*raid.mutable_position(), 100, 101, 7);
                raid.set_change(undeclared<ERaidChange>(2));
            } },
        { "a boss of rarity 3, and the kills and grade after it", "73 0100 05000000 03 0A000000 03",
            [](GameserverMessage& m) {
                // The race 05000000 and the rarity 03 go into the nested boss, and the kills
                // 0A000000 and the grade 03 into the entry around it. Rarity and grade share the
                // number 3, so the kill count between them is what tells the two apart.
                auto& entry
                    = *expectPayload<GameserverMessageBosstiary>(m, GAMESERVER_MESSAGE_TYPE_BOSSTIARY).add_bosses();
                entry.mutable_boss()->set_race_id(5);
                entry.mutable_boss()->set_rarity(undeclared<EBossRarity>(3));
                entry.set_kill_count(10);
                entry.set_unlock_grade(BOSS_UNLOCK_GRADE_MASTERY);
            } },
        { "a session end reason between the declared ones", "18 07",
            [](GameserverMessage& m) {
                // The value 7 lies in a gap between declared reasons, so a check of the range
                // alone would not find it undeclared.
                expectPayload<GameserverMessageSessionEndInformation>(m, GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION)
                    .set_reason(undeclared<ESessionEndInformation>(7));
            } },
        { "screenshot event 0", "75 00",
            [](GameserverMessage& m) {
                // An event of 0 must still be stored and present; it may not be taken for a
                // missing event.
                expectPayload<GameserverMessageScreenshotEvent>(m, GAMESERVER_MESSAGE_TYPE_SCREENSHOTEVENT)
                    .set_event(undeclared<EScreenshotEvent>(0));
            } },
        { "a store success of kind 2, and its text", "FE 02 0100 61",
            [](GameserverMessage& m) {
                // The success, error and dialog rows share one shape: a kind of one byte and then
                // a text. The kind does not decide whether the text is there, so 0100 61 is read
                // as "a" for an undeclared kind too.
                auto& success = expectPayload<GameserverMessageStoreSuccess>(m, GAMESERVER_MESSAGE_TYPE_STORESUCCESS);
                success.set_success_type(undeclared<EStoreSuccess>(2));
                success.set_text("a");
            } },
        { "a store error of kind 5, and its text", "E0 05 0100 61",
            [](GameserverMessage& m) {
                auto& error = expectPayload<GameserverMessageStoreError>(m, GAMESERVER_MESSAGE_TYPE_STOREERROR);
                error.set_error_type(undeclared<EStoreError>(5));
                error.set_text("a");
            } },
        { "a result dialog of kind 4, and its text", "ED 04 0100 61",
            [](GameserverMessage& m) {
                // The payload class and the message type carry different names here, Message and
                // Result; this pair belongs together, and expectPayload does not check it.
                auto& dialog
                    = expectPayload<GameserverMessageShowMessageDialog>(m, GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG);
                dialog.set_dialog_type(undeclared<EMessageDialogType>(4));
                dialog.set_text("a");
            } },
        { "a channel event 5", "F3 0500 0100 61 05",
            [](GameserverMessage& m) {
                // Channel and event are both 5 but differ in width, 0500 at the start and 05 at
                // the end behind the name.
                auto& event = expectPayload<GameserverMessageChannelEvent>(m, GAMESERVER_MESSAGE_TYPE_CHANNELEVENT);
                event.set_channel_id(5);
                event.set_character_name("a");
                event.set_event(undeclared<EChannelEvent>(5));
            } },
        { "an edit list of kind 4, and its id and text", "97 04 09000000 0100 61",
            [](GameserverMessage& m) {
                // The kind comes first and is followed by a four-byte id and the text, so the row
                // also shows that an odd kind leaves the rest of the layout unchanged.
                auto& list = expectPayload<GameserverMessageEditList>(m, GAMESERVER_MESSAGE_TYPE_EDITLIST);
                list.set_list_type(undeclared<EListType>(4));
                list.set_list_id(9);
                list.set_text("a");
            } },
        { "a hotkey preset of a vocation of a whole word", "9D 00000001",
            [](GameserverMessage& m) {
                // This vocation is four bytes wide: 00000001 read little-endian is 0x01000000. A
                // reader that took one byte would store 0 and leave three bytes unread, which a
                // small number such as 5 would not show in the stored value.
                expectPayload<GameserverMessageSwitchPreset>(m, GAMESERVER_MESSAGE_TYPE_SWITCHPRESET)
                    .set_vocation(undeclared<EVocation>(0x01000000));
            } },
        { "a skill grid of vocation 5, and its points", "5F 0A000010 01 01 05 0A00" + gridSlots,
            [](GameserverMessage& m) {
                // Two bytes of 01 stand between the player id and the vocation, but only one
                // field, the open mode, is expected from them. The vocation 05 is stored as it is,
                // and the total 0A00 and the grid follow it.
                auto& grid = expectPayload<GameserverMessageSkillGrid>(m, GAMESERVER_MESSAGE_TYPE_SKILLGRID);
                grid.set_player_id(0x1000000A);
                grid.set_open_mode(SKILL_GIRD_OPEN_MODE_EDIT);
                grid.set_vocation(undeclared<EVocation>(5));
                grid.set_total_skill_points(10);
                // The bound must match the loop that builds gridSlots, and the values too: both
                // run from 0 to 35. A grid of another size would be left partly unread or would
                // run into the ping.
                for (uint32_t slot = 0; slot < 36; ++slot)
                    grid.add_tile_points(slot);
            } },
        { "a market offer that ended in state 0, and the lists after it",
            "F9 01 01000000 10000000 0100 6400 0500 6400000000000000 00 00000000",
            [](GameserverMessage& m) {
                // The type 01 gives each offer its own object type and an end state: 6400 for
                // object 100, the amount 0500, eight bytes of price and then 00 as the state. The
                // closing 00000000 is the empty list of sell offers, which leaves no field.
                auto& browse = expectPayload<GameserverMessageMarketBrowse>(m, GAMESERVER_MESSAGE_TYPE_MARKETBROWSE);
                browse.set_browse_type(EXPIRED_OFFER);
                auto& offer = *browse.add_buy_offers();
                // The offer id is split over two widths: 10000000 is the timestamp 16, and 0100 is
                // the identifier 1.
                offer.mutable_offer_id()->set_termination_timestamp(16);
                offer.mutable_offer_id()->set_unique_identifier(1);
                offer.mutable_object_type()->set_type_id(100);
                offer.set_amount(5);
                offer.set_piece_price(100);
                offer.set_end_state(undeclared<EMarketOfferEnd>(0));
            } },
        { "a store offer of state 9, without the sale's end and price, and the rest of the offer after it",
            "FC 0100 61 00000000 00 00 0000 0000 0100 0100 6F 01 07000000 0100 0A000000 00 00 09 00 0000 00 0000 0000 "
            "00000000 00 0000",
            [](GameserverMessage& m) {
                // A state that marks a sale would be followed by its end and price. State 09 is
                // not taken for one, so the next byte, 00, is already the kind of picture. If the
                // reader took sale fields here, the remaining bytes of the offer would shift.
                auto& offers = expectPayload<GameserverMessageStoreOffers>(m, GAMESERVER_MESSAGE_TYPE_STOREOFFERS);
                offers.set_category_name("a");
                offers.set_sort_order(STORE_SORT_ORDER_NO_CHANGE);
                offers.set_active_filter_tag("");
                auto& offer = *offers.add_offers();
                offer.set_name("o");
                auto& configuration = *offer.add_quantity_configurations();
                configuration.set_store_offer_id(7);
                configuration.set_quantity(1);
                configuration.set_price(10);
                configuration.set_currency(STORE_CURRENCY_QUARN_COINS);
                // Both bytes between the price 0A000000 and the state 09 are 00, and the offer can
                // be bought: on the wire a zero means that nothing stands in the way, the reverse
                // of the stored flag.
                configuration.set_can_be_bought(true);
                configuration.set_highlight_state(undeclared<EStoreOfferState>(9));
                auto& visualisation = *offer.mutable_visualisation();
                visualisation.set_visualisation_type(STORE_VISUALISATION_GRAPHIC);
                // The picture kind 00 has an identifier, here the empty text 0000. It is set
                // although it is empty, because its presence is part of the comparison; the later
                // row with an unknown picture kind leaves it out.
                visualisation.set_image_identifier("");
                offer.set_try_on(STORE_TRY_ON_DISABLED);
                offer.set_filter_tag("");
                offer.set_popularity(0);
                offer.set_recency(0);
                offer.set_needs_user_configuration(false);
            } },
        { "a reward wall of collectability 7, its text and the streak after it", "E2 00 00000000 02 07 0100 61 00 0300",
            [](GameserverMessage& m) {
                // Collectability 07 is followed by a text, as 0100 61 shows, while the fully
                // collectable 00 in the next row is not. An undeclared value therefore falls on
                // the side that reads the text.
                auto& wall = expectPayload<GameserverMessageOpenRewardWall>(m, GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL);
                wall.set_is_using_reward_shrine(false);
                wall.set_next_reward_unlock_time(0);
                wall.set_next_reward_position(2);
                wall.set_collectability(undeclared<EDailyRewardCollectability>(7));
                wall.set_collectability_text("a");
                wall.set_streak_state(DAILY_REWARD_STREAK_ALREADY_COLLECTED);
                wall.set_reward_streak_length(3);
            } },
        { "a reward wall of streak state 5, without expiry or jokers, and the streak after it",
            "E2 00 00000000 02 00 05 0300",
            [](GameserverMessage& m) {
                // The streak state 05 brings neither an expiry time nor a joker count, so the next
                // word, 0300, is already the streak length 3.
                auto& wall = expectPayload<GameserverMessageOpenRewardWall>(m, GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL);
                wall.set_is_using_reward_shrine(false);
                wall.set_next_reward_unlock_time(0);
                wall.set_next_reward_position(2);
                wall.set_collectability(DAILY_REWARD_FULLY_COLLECTABLE);
                wall.set_streak_state(undeclared<EDailyRewardStreak>(5));
                wall.set_reward_streak_length(3);
            } },
        { "a login success on a world of type 5, and the tournament byte after it", loginSuccessStartHex() + " 05 00",
            [](GameserverMessage& m) {
                // World type 05 is stored, and the 00 after it says that there is no tournament.
                // The factor of 0 has no bytes in this message and is expected nevertheless, while
                // the cyclopedia factor stays unset.
                auto& success = expectLoginSuccessStart(m, undeclared<EPvpType>(5));
                success.set_tournament_world_type(NO_TOURNAMENT_WORLD);
                success.set_player_factor_percent(0);
            } },
        { "a login success on a tournament world of type 3, and its two factors",
            loginSuccessStartHex() + " 00 03 32000000 07",
            [](GameserverMessage& m) {
                // A tournament type other than 00 is followed by the factors, even an undeclared
                // one: 03, then 32000000 for 50 and the single byte 07. Compare the previous row,
                // which ends right after its tournament byte.
                auto& success = expectLoginSuccessStart(m, OPEN_PVP);
                success.set_tournament_world_type(undeclared<EWorldTournamentType>(3));
                success.set_player_factor_percent(50);
                success.set_cyclopedia_factor_percent(7);
            } },
        { "a creature type 7, without a master", "95 0A000010 07",
            [](GameserverMessage& m) {
                // Only the creature id and the type are on the wire. An undeclared type is not
                // treated as one that names a master, so the reader must not look for a second id
                // behind the 07.
                auto& type = expectPayload<GameserverMessageCreatureType>(m, GAMESERVER_MESSAGE_TYPE_CREATURETYPE);
                type.set_creature_id(0x1000000A);
                type.set_creature_type(undeclared<ECreatureType>(7));
            } },
        { "a fourth kind of sound trigger, without a sound", "85 03",
            [](GameserverMessage& m) {
                // With no sound expected for trigger 03, the message is complete after two bytes.
                // A reader that went on to look for one would use up the ping.
                expectPayload<GameserverMessageSoundTrigger>(m, GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER)
                    .set_trigger_type(undeclared<ESoundTriggerType>(3));
            } },
        { "a race of unlock state 7 in a class, its rarity, and the race after it",
            "D6 0100 61 0200 0500 07 02 0600 00",
            [](GameserverMessage& m) {
                // State 07 counts as unlocked far enough to have a rarity: 0500 07 02 is race 5,
                // state 7, rarity 2. The next race, 0600 00, has state 0 and no rarity byte, so
                // only the first race sets one.
                auto& monsters = expectPayload<GameserverMessageMonsterCyclopediaMonsters>(
                    m, GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS);
                monsters.set_classification_name("a");
                auto& unknown = *monsters.add_races();
                unknown.set_race_id(5);
                unknown.set_unlock_state(undeclared<EMonsterUnlock>(7));
                unknown.set_rarity(MONSTER_RARITY_RARE);
                auto& next = *monsters.add_races();
                next.set_race_id(6);
                next.set_unlock_state(MONSTER_UNLOCK_UNKOWN);
            } },
        { "a house action 8, its result and no outbid", "C3 05000000 08 00",
            [](GameserverMessage& m) {
                // The house id 05000000, the action 08 and the result 00 are the whole message. An
                // undeclared action does not ask for the outbid data, and the result of 0 is still
                // set, since it was read.
                auto& result = expectPayload<GameserverMessageCyclopediaHouseActionResult>(
                    m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT);
                result.set_house_id(5);
                result.set_action(undeclared<EHouseAction>(8));
                result.set_result(0);
            } },
        { "an impact of kind 5, with the damage type of every kind but healing", "CC 05 64000000 01",
            [](GameserverMessage& m) {
                // The amount 64000000 is 100. The last byte, 01, is read as a damage type because
                // kind 5 is not healing, so an unknown kind shares the layout of the damage kinds.
                auto& impact
                    = expectPayload<GameserverMessageImpactTracking>(m, GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING);
                impact.set_impact_type(undeclared<EImpactmessage>(5));
                impact.set_amount(100);
                impact.set_damage_type(TYPE_FIRE);
            } },
        { "a passive ability of display 7, without figures", "5E 01 07",
            [](GameserverMessage& m) {
                // The first byte, 01, is the ability and the second the display. No figures are
                // read for display 07, so none are expected.
                auto& ability
                    = expectPayload<GameserverMessagePassiveAbilityData>(m, GAMESERVER_MESSAGE_TYPE_PASSIVEABILITYDATA);
                ability.set_ability(GIFT_OF_LIFE);
                ability.set_display(undeclared<ECooldownDisplay>(7));
            } },
        { "a house of state 5, without fields, and the house after it", "C7 0200 01000000 00 05 02000000 01 01",
            [](GameserverMessage& m) {
                // The first house ends with its state 05, and 02000000 right after it is the id of
                // the second. Were any fields read for the unknown state, the second house would
                // lose its id, and this is why the row has two of them.
                auto& data = expectPayload<GameserverMessageCyclopediaCurrentHouseData>(
                    m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACURRENTHOUSEDATA);
                auto& house = *data.add_houses();
                house.set_house_id(1);
                house.set_is_rentable(false);
                house.set_state(undeclared<EHouseState>(5));
                auto& next = *data.add_houses();
                next.set_house_id(2);
                next.set_is_rentable(true);
                next.set_state(HOUSE_STATE_UNOCCUPIED);
            } },
        { "a talk of mode 55, without place or channel, and its text", "AA 00000000 0000 0A00 37 0100 61",
            [](GameserverMessage& m) {
                // The mode 37 is hexadecimal, so 55. It would decide whether a position or a
                // channel stands before the text; for an unknown mode neither does, and 0100 61
                // follows at once. The empty speaker name is still set, as it was read from 0000.
                auto& talk = expectPayload<GameserverMessageTalk>(m, GAMESERVER_MESSAGE_TYPE_TALK);
                talk.set_statement_id(0);
                talk.set_speaker_name("");
                talk.set_speaker_level(10);
                talk.set_mode(undeclared<EChatmessageMode>(55));
                talk.set_text("a");
            } },
        { "a text message of mode 55, without channel or place, and its text", "B4 37 0100 61",
            [](GameserverMessage& m) {
                // Mode 55 again, here in the message that has no speaker. The text comes straight
                // after the mode, with neither a channel nor a place in between.
                auto& message = expectPayload<GameserverMessageMessage>(m, GAMESERVER_MESSAGE_TYPE_MESSAGE);
                message.set_mode(undeclared<EChatmessageMode>(55));
                message.set_text("a");
            } },
        { "a store link of target 6, without a link, and the order and source after it", "A8 06 02 03",
            [](GameserverMessage& m) {
                // Each target can have a link of its own form, so an unknown one has nothing that
                // could be read. The 02 after target 06 is thus the sort order and the 03 the
                // source.
                auto& parameters = *expectPayload<GameserverMessageSetStoreButtonDeeplink>(
                    m, GAMESERVER_MESSAGE_TYPE_SETSTOREBUTTONDEEPLINK)
                                        .mutable_store_open_parameters();
                parameters.set_open_target(undeclared<EStoreOpenTarget>(6));
                parameters.set_sort_order(STORE_SORT_ORDER_NAME);
                parameters.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE_BUTTON);
            } },
        { "a store offer of picture kind 5, without a picture, and the rest of the offer after it",
            "FC 0100 61 00000000 00 00 0000 0000 0100 0100 6F 01 07000000 0100 0A000000 00 00 00 05 00 0000 0000 "
            "00000000 00 0000",
            [](GameserverMessage& m) {
                // Here the sale state is the declared 00 and the picture kind is 05, the reverse
                // of the earlier store row. There is no identifier after 05, so these bytes are
                // two shorter than those of a graphic with an empty one.
                auto& offers = expectPayload<GameserverMessageStoreOffers>(m, GAMESERVER_MESSAGE_TYPE_STOREOFFERS);
                offers.set_category_name("a");
                offers.set_sort_order(STORE_SORT_ORDER_NO_CHANGE);
                offers.set_active_filter_tag("");
                auto& offer = *offers.add_offers();
                offer.set_name("o");
                auto& configuration = *offer.add_quantity_configurations();
                configuration.set_store_offer_id(7);
                configuration.set_quantity(1);
                configuration.set_price(10);
                configuration.set_currency(STORE_CURRENCY_QUARN_COINS);
                configuration.set_can_be_bought(true);
                configuration.set_highlight_state(STORE_OFFER_STATE_NONE);
                offer.mutable_visualisation()->set_visualisation_type(undeclared<EStoreVisualisation>(5));
                offer.set_try_on(STORE_TRY_ON_DISABLED);
                offer.set_filter_tag("");
                offer.set_popularity(0);
                offer.set_recency(0);
                offer.set_needs_user_configuration(false);
            } },
        { "a purchase of offer type 7, without data", "E1 01000000 07",
            [](GameserverMessage& m) {
                // The offer id 01000000 and the type 07 end the message; for an unknown type no
                // purchase data is read and no submessage for it is created.
                auto& purchase = expectPayload<GameserverMessageRequestPurchaseData>(
                    m, GAMESERVER_MESSAGE_TYPE_REQUESTPURCHASEDATA);
                purchase.set_offer_id(1);
                purchase.set_offer_type(undeclared<EStoreOfferType>(7));
            } },
        { "transaction details of kind 2, without details", "CB 01000000 02",
            [](GameserverMessage& m) {
                // The same pattern as the purchase: an id, an undeclared kind and the end.
                // Creating an empty details submessage in the reader would already fail the row,
                // since it would be serialised.
                auto& details
                    = expectPayload<GameserverMessageTransactionDetails>(m, GAMESERVER_MESSAGE_TYPE_TRANSACTIONDETAILS);
                details.set_transaction_id(1);
                details.set_transaction_kind(undeclared<ETransactionKind>(2));
            } },
        { "a prey slot of state 7, without a body, and the reroll time and extension after it", "E8 01 07 0A000000 02",
            [](GameserverMessage& m) {
                // The state 07 stands between the slot 01 and the time 0A000000. The body of a
                // known state would lie between state and time, but the last two fields belong to
                // the message as a whole and are read whatever the state is.
                auto& prey = expectPayload<GameserverMessagePreyData>(m, GAMESERVER_MESSAGE_TYPE_PREYDATA);
                prey.set_slot_index(1);
                prey.set_state(undeclared<EPreyState>(7));
                prey.set_seconds_until_free_list_reroll(10);
                prey.set_auto_extend_type(PREY_LOCK_PREY);
            } },
        { "a hunting task of state 6, without a body, and the reroll time after it", "BB 01 06 0A000000",
            [](GameserverMessage& m) {
                // The hunting task follows the prey slot in this but ends with the reroll time; it
                // has no extension byte.
                auto& task = expectPayload<GameserverMessagePreyHuntingTaskData>(
                    m, GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
                task.set_slot_index(1);
                task.set_state(undeclared<EPreyHuntingTaskState>(6));
                task.set_seconds_until_free_list_reroll(10);
            } },
        { "an exaltation result of fusion bonus 9, without a core count or object", "8A 00 01 6400 6500 09",
            [](GameserverMessage& m) {
                // The declared action 00 is a fusion, and the undeclared value is now the bonus at
                // the end. Bonus 09 must neither read a core count nor an object, so the message
                // ends with it.
                auto& result
                    = expectPayload<GameserverMessageExaltationResult>(m, GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT);
                result.set_action(EXALTATION_ACTION_FUSE);
                result.set_success(true);
                result.mutable_input_object()->set_type_id(100);
                result.mutable_result_object()->set_type_id(101);
                result.set_fusion_bonus(undeclared<EExaltationFusionBonus>(9));
            } },
        { "a daily reward of kind 3, without a body, and the reward after it", "E4 01 03 02 00 00 07",
            [](GameserverMessage& m) {
                auto& basic
                    = expectPayload<GameserverMessageDailyRewardBasic>(m, GAMESERVER_MESSAGE_TYPE_DAILYREWARDBASIC);
                auto& set = *basic.add_reward_sets();
                // The free reward is only its kind, 03, with nothing behind it. The 02 that
                // follows is therefore the kind of the premium reward of the same set, and the two
                // are told apart by order alone.
                set.mutable_free_reward()->set_items_type(undeclared<EDailyRewardItemsType>(3));
                auto& premium = *set.mutable_premium_reward();
                premium.set_items_type(DAILY_REWARD_FIXED_ITEMS);
                // The two amounts are expected as present zeros, although the premium reward has
                // no items in it.
                premium.set_prey_wildcards(0);
                premium.set_xp_boost(0);
                basic.set_streak_bonus_threshold(7);
            } },
        { "friends data of type 9, without a body", "74 09",
            [](GameserverMessage& m) {
                // An unknown data type picks no body, so only the type is stored, and nothing but
                // the ping may follow the 09.
                expectPayload<GameserverMessageFriendSystemData>(m, GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA)
                    .set_data_type(undeclared<EFriendSystemDataType>(9));
            } },
        { "a team of activity 5, without ids, and its members after it",
            "2C 00 0A00 1400 03 0500 0200 10000000 05 0100 05000000 0100 61 0A00 02 03",
            [](GameserverMessage& m) {
                // In the first row activity 02 is followed by an area and a subarea. Activity 05
                // has neither, so 0100 after it is the member count 1; if it were read as an area
                // id, the members would be lost.
                auto& leader = expectPayload<GameserverMessageTeamFinderTeamLeader>(
                    m, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER);
                leader.set_info_type(TEAM_FINDER_SEVER_INFO_DATA);
                auto& settings = *leader.mutable_team_settings();
                settings.set_min_level(10);
                settings.set_max_level(20);
                settings.set_needed_vocations(3);
                settings.set_team_size(5);
                settings.set_free_slots(2);
                settings.set_start_time(16);
                settings.mutable_activity()->set_activity_type(undeclared<ETeamFinderActivity>(5));
                auto& member = *leader.add_members();
                member.set_character_id(5);
                member.set_name("a");
                member.set_level(10);
                member.set_vocation(VOCATION_PALADIN);
                member.set_status(TEAM_FINDER_STATUS_ACCEPTED);
            } },
        { "tournament playtime of kind 3, without playtimes", "C1 03",
            [](GameserverMessage& m) {
                // The kind 03 brings no playtimes. It is the only byte after the opcode, so the
                // row is about the reader stopping in time.
                expectPayload<GameserverMessagePlayerDataTournament>(m, GAMESERVER_MESSAGE_TYPE_PLAYERDATATOURNAMENT)
                    .set_playtime_type(undeclared<ETournamentPlaytime>(3));
            } },
        { "a tournament's playtime of kind 3, without playtimes, and the rest of its configuration after it",
            "C4 02 01 01 03 0100 0200 0300 0400 0500 06 07 0100 73 0100 72 0100 63",
            [](GameserverMessage& m) {
                // The 02 after the opcode selects the server configuration. In it the playtime
                // limit 03 has no times behind it, so 0100 is already the death penalty. The
                // numbers 1 to 7 rise from field to field, first in words and then in two bytes,
                // so a field that is swapped or shifted shows.
                auto& configuration = *expectPayload<GameserverMessageTournamentInformation>(
                    m, GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION)
                                           .mutable_server_configuration();
                configuration.set_pvp_type(OPTIONAL_PVP);
                configuration.set_playtime_reduction_on_active_battlesign(true);
                configuration.set_playtime_limit(undeclared<ETournamentPlaytime>(3));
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
        { "character information of kind 13 without an error, and nothing after it", "DA 0D 00",
            [](GameserverMessage& m) {
                // The byte 0D is the kind and 00 means no error. A known kind would go on with its
                // data here; an unknown one has no layout to follow, so the message is over.
                auto& info = expectPayload<GameserverMessageCyclopediaCharacterInfo>(
                    m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO);
                info.set_data_type(undeclared<ECharacterInfoDataType>(13));
                info.set_error(CHARACTERINFO_ERROR_NO_ERROR);
            } },
        { "an outfit dialog of mode 6, ending with the mounted flag",
            "C8 8000 01020304 03 0A00 00000000 0500 0000 0000 0000 06 01",
            [](GameserverMessage& m) {
                // The three zero words before mode 06 are the empty lists. The message then ends
                // with the mounted flag 01, while the regular dialog further down has one more
                // byte, for the random mount. The call overrides the false that expectOutfitDialog
                // sets.
                expectOutfitDialog(m, undeclared<EOutfitWindowMode>(6)).set_is_mounted(true);
            } },
        { "a traded character's data of kind 5, and nothing after it", "80 05",
            [](GameserverMessage& m) {
                // The data type is all that is stored, with no submessage for an unknown kind.
                expectPayload<GameserverMessageCharacterTradeConfiguration>(
                    m, GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION)
                    .set_data_type(undeclared<ECharacterTradeDataType>(5));
            } },
        { "a market browse of kind 0: offers without their own object, each with a bidder",
            "F9 00 01000000 10000000 0100 0500 6400000000000000 0100 61 00000000",
            [](GameserverMessage& m) {
                // The undeclared kind 00 is read with the layout of offers on the market: no
                // object type, no end state, but a bidder. The bytes after the identifier 0100 are
                // therefore the amount 0500, the price and the name "a".
                auto& browse = expectPayload<GameserverMessageMarketBrowse>(m, GAMESERVER_MESSAGE_TYPE_MARKETBROWSE);
                browse.set_browse_type(undeclared<EMarketBrowseType>(0));
                auto& offer = *browse.add_buy_offers();
                offer.mutable_offer_id()->set_termination_timestamp(16);
                offer.mutable_offer_id()->set_unique_identifier(1);
                // No type is on the wire for this kind, but the field is expected as a present 0,
                // so the reader sets it and this line has to as well.
                offer.mutable_object_type()->set_type_id(0);
                offer.set_amount(5);
                offer.set_piece_price(100);
                offer.set_bidder("a");
            } },
        { "a friends error 5, without a text", "74 00 05",
            [](GameserverMessage& m) {
                // The first 00 is the data type and selects the error form, in which 05 is the
                // undeclared value. An unknown error has no text, so none is set.
                auto& data
                    = expectPayload<GameserverMessageFriendSystemData>(m, GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA);
                data.set_data_type(FRIENDSYSTEM_DATATYPE_ERROR);
                data.mutable_error()->set_error(undeclared<EFriendSystemError>(5));
            } },
        { "team finder information 2 for a leader", "2C 02",
            [](GameserverMessage& m) {
                // An information type other than the data one has nothing behind it. Both team
                // finder messages treat the unknown 02 in this way, so neither row expects
                // settings, members or teams.
                expectPayload<GameserverMessageTeamFinderTeamLeader>(m, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER)
                    .set_info_type(undeclared<ETeamFinderSeverInfo>(2));
            } },
        { "team finder information 2 for a member", "2D 02",
            [](GameserverMessage& m) {
                expectPayload<GameserverMessageTeamFinderTeamMember>(m, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER)
                    .set_info_type(undeclared<ETeamFinderSeverInfo>(2));
            } },
        { "highscores error 5", "B1 05",
            [](GameserverMessage& m) {
                // A nonzero error ends the message before the worlds and entries. Error 05 is
                // handled like a declared one in this respect; the last row shows the long form
                // behind 00.
                expectPayload<GameserverMessageHighscores>(m, GAMESERVER_MESSAGE_TYPE_HIGHSCORES)
                    .set_error_code(undeclared<EHighscoresError>(5));
            } },
        { "a leaderboard of kind 2 without an error, and nothing after it", "C5 02 00",
            [](GameserverMessage& m) {
                // Without an error a known kind would go on with its board, so here the kind 02 is
                // what ends the message. In the next row the kind is known and the error ends it.
                auto& board = expectPayload<GameserverMessageTournamentLeaderboard>(
                    m, GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD);
                board.set_leaderboard_kind(undeclared<ELeaderboard>(2));
                board.set_error_code(TOURNAMENT_LEADERBOARD_NO_ERROR);
            } },
        { "a widget's leaderboard of error 5", "C5 01 05",
            [](GameserverMessage& m) {
                auto& board = expectPayload<GameserverMessageTournamentLeaderboard>(
                    m, GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD);
                board.set_leaderboard_kind(LEADERBOARD_WIDGET);
                board.set_error_code(undeclared<ETournamentLeaderboardError>(5));
            } },
        { "a ticket purchase of possible action 7, without a registration", "C4 00 00 0A000000 00 00000000 07",
            [](GameserverMessage& m) {
                // The 00 after the opcode selects the purchase data, where 02 selected the
                // configuration. Between the price 0A000000 and the action 07 stand five zero
                // bytes that leave no field. An unknown action has no registration after it.
                auto& purchase = *expectPayload<GameserverMessageTournamentInformation>(
                    m, GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION)
                                      .mutable_purchase_data();
                purchase.set_ticket_purchase_state(TOURNAMENT_TICKET_PURCHASE_STATE_NO_TICKET);
                purchase.set_regular_ticket_gold_price(10);
                purchase.set_possible_ticket_action(undeclared<ETournamentPossibleTicketAction>(7));
            } },
        { "character information error 4", "DA 00 04",
            [](GameserverMessage& m) {
                // Here the kind 00 is known and its data would follow, but the nonzero error 04
                // stops the reader, even though the error is undeclared.
                auto& info = expectPayload<GameserverMessageCyclopediaCharacterInfo>(
                    m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO);
                info.set_data_type(CHARACTERINFO_DATA_CHARACTER);
                info.set_error(undeclared<ECharacterinfoError>(4));
            } },
        { "an error of character information of kind 13", "DA 0D 01",
            [](GameserverMessage& m) {
                // Kind and error are both stored although the kind is unknown. The error byte is
                // read for every kind shown, so it does not depend on the value before it.
                auto& info = expectPayload<GameserverMessageCyclopediaCharacterInfo>(
                    m, GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO);
                info.set_data_type(undeclared<ECharacterInfoDataType>(13));
                info.set_error(CHARACTERINFO_ERROR_NO_DATA);
            } },
        { "an outfit of ownership 4, without an offer, and the dialog after it",
            "C8 8000 01020304 03 0A00 00000000 0500 0100 8000 0000 03 04 0000 0000 00 00 00",
            [](GameserverMessage& m) {
                // One outfit is listed: 8000 for 128, an empty name, the add-ons 03 and the
                // ownership 04. No offer id follows the ownership, so the next two words are the
                // empty lists of mounts and summons. After them come mode 00, the mounted flag and
                // the random mount flag, which the regular mode does read.
                auto& dialog = expectOutfitDialog(m, REGULAR_SELECTION);
                auto& entry = *dialog.add_outfits();
                entry.set_outfit_id(128);
                entry.set_name("");
                entry.set_addons(3);
                entry.set_ownership(undeclared<EOutfitOwnership>(4));
                dialog.set_random_mount(false);
            } },
        { "a death of type 9, without a fair fight, and the blessing after it", "28 09 01",
            [](GameserverMessage& m) {
                // Type 09 brings no fair fight value, so the 01 after it is the blessing flag. If
                // it were taken for the fair fight value, the message would come up one byte
                // short.
                auto& dead = expectPayload<GameserverMessageDead>(m, GAMESERVER_MESSAGE_TYPE_DEAD);
                dead.set_death_type(undeclared<EDeathType>(9));
                dead.set_can_buy_subsequent_blessing(true);
            } },
        { "highscores offering vocation filter 5, and the categories and entries after it",
            "B1 00 01 0100 77 0100 77 01 00 FF 01 05000000 0100 61 05000000 01 05 0100 63 05 0100 0A00 01 "
            "01000000 0100 61 0000 0E 0100 77 6400 01 0A00000000000000 FF 01 02 10000000",
            [](GameserverMessage& m) {
                // The undeclared filter 5 occurs twice, once in the list and once as the
                // selection, each time as four bytes. The category 5 is a single byte. The FF
                // between the world type and the filter count leaves no field in the expectation.
                auto& scores = expectPayload<GameserverMessageHighscores>(m, GAMESERVER_MESSAGE_TYPE_HIGHSCORES);
                scores.set_error_code(HIGHSCORES_NO_ERROR);
                scores.add_worlds("w");
                scores.set_selected_world("w");
                scores.add_selected_world_types(undeclared<EPvpType>(0));
                auto& filter = *scores.add_vocations();
                filter.set_vocation(undeclared<EVocationFilter>(5));
                filter.set_name("a");
                scores.set_selected_vocation(undeclared<EVocationFilter>(5));
                auto& category = *scores.add_categories();
                category.set_category_id(5);
                category.set_name("c");
                scores.set_selected_category(5);
                scores.set_current_page(1);
                scores.set_total_pages(10);
                auto& entry = *scores.add_entries();
                entry.set_rank(1);
                entry.set_name("a");
                entry.set_loyalty_title("");
                // The byte 0E is 14 and is split here: 14 - 10 = 4 is the druid and the promotion
                // is true. The filter above is stored whole and is never split.
                entry.set_vocation(VOCATION_DRUID);
                entry.set_promoted(true);
                entry.set_world("w");
                entry.set_level(100);
                entry.set_is_own_character(true);
                entry.set_score(10);
                // The index is a signed byte, so FF is -1 and not 255.
                scores.set_selected_index(-1);
                scores.set_show_loyalty_title(true);
                scores.set_value_type(HIGHSCORES_SCORE);
                scores.set_data_age_seconds(16);
            } },
    };
}());

// Runs the rows of the table directly, so this test does not depend on the registry. Reading to
// the end is proved twice for each row: the ping behind the message comes out whole, and each
// shorter cut of the message fails.
TEST(UndeclaredEnumValues, AreStoredAsTheyCameAndTheMessageIsReadToItsEnd)
{
    expectTranslations(undeclaredEnumValuesAreStoredAsTheyCameRows.cases);
}

} // namespace
} // namespace quarn::protocol::tests
