#include "protocol/SocialMessageReaders.h"

#include "protobuf/server_friends.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "protobuf/server_tournament.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/PlayerMessageReaders.h"
#include "protocol/TProtobufServerMessageTranslator.h"

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // The kinds of the tournament information message; the kind byte itself is not stored.
    enum ETournamentInformationKind : uint8_t {
        PurchaseKind = 0,
        PhaseKind = 1,
        ServerConfigurationKind = 2,
        TicketConfigurationKind = 3,
        CharactersKind = 4,
        PlaytimeKind = 5,
    };

    template <typename Entry> void readRankedVocation(shared::TIODeviceReader& reader, Entry& entry)
    {
        const TVocationByte vocation = readVocationByte(reader);
        entry.set_vocation(vocation.vocation);
        entry.set_promoted(vocation.promoted);
    }

    void readStrings8(TProtobufServerMessageTranslator& translator, google::protobuf::RepeatedPtrField<std::string>& texts)
    {
        const uint8_t count = translator.deviceReader().readUInt8();
        translator.checkEntriesFit(count, 2);
        for (uint8_t i = 0; i < count; ++i)
            texts.Add(translator.deviceReader().readString16().toStdString());
    }

    void readBuddyData(TProtobufServerMessageTranslator& translator, GameserverMessageBuddyData& payload)
    {
        auto& reader = translator.deviceReader();
        auto& buddy = *payload.mutable_buddy();
        buddy.set_character_id(reader.readUInt32());
        buddy.set_name(reader.readString16().toStdString());
        buddy.set_description(reader.readString16().toStdString());
        buddy.set_icon_id(reader.readUInt32());
        buddy.set_notify_at_login(reader.readBool());
        buddy.set_status(protocolEnumAsRead<EBuddyStatus>(reader.readUInt8()));
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, 1);
        for (uint8_t i = 0; i < count; ++i)
            buddy.add_group_ids(reader.readUInt8());
    }

    void readBuddyStatusChange(TProtobufServerMessageTranslator& translator, GameserverMessageBuddyStatusChange& payload)
    {
        auto& reader = translator.deviceReader();
        auto& buddy = *payload.mutable_buddy();
        buddy.set_character_id(reader.readUInt32());
        buddy.set_status(protocolEnumAsRead<EBuddyStatus>(reader.readUInt8()));
    }

    void readBuddyGroupData(TProtobufServerMessageTranslator& translator, GameserverMessageBuddyGroupData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, 4);
        for (uint8_t i = 0; i < count; ++i) {
            auto& group = *payload.add_groups();
            group.set_group_id(reader.readUInt8());
            group.set_name(reader.readString16().toStdString());
            group.set_editable(reader.readBool());
        }
        payload.set_available_group_slots(reader.readUInt8());
    }

    void readFriendList(TProtobufServerMessageTranslator& translator, GameserverMessageFriendSystemData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        translator.checkEntriesFit(count, 28);
        for (uint16_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_friend_list();
            auto& character = *entry.mutable_character();
            // Only main characters are listed as friends: the wire has no byte for it.
            character.set_is_main_character(true);
            character.set_account_id(reader.readUInt32());
            character.set_character_id(reader.readUInt32());
            character.set_name(reader.readString16().toStdString());
            character.set_is_tournament_winner(reader.readBool());
            character.set_title(reader.readString16().toStdString());
            character.set_world(reader.readString16().toStdString());
            character.set_vocation(reader.readString16().toStdString());
            character.set_level(reader.readUInt16());
            translator.readOutfit(*character.mutable_outfit(), true, true, true);
            entry.set_friend_group(protocolEnumAsRead<EFriendSystemGroup>(reader.readUInt8()));
            entry.set_extra_value(reader.readUInt32());
        }
    }

    void readInviteList(TProtobufServerMessageTranslator& translator, GameserverMessageFriendSystemData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        translator.checkEntriesFit(count, 16);
        for (uint16_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_invite_list();
            entry.set_is_sent(reader.readBool());
            auto& character = *entry.mutable_character();
            character.set_is_main_character(true);
            character.set_account_id(reader.readUInt32());
            character.set_name(reader.readString16().toStdString());
            character.set_is_tournament_winner(reader.readBool());
            character.set_title(reader.readString16().toStdString());
            entry.set_inviter_name(reader.readString16().toStdString());
            entry.set_invite_date(reader.readUInt32());
        }
    }

    void readBlacklist(TProtobufServerMessageTranslator& translator, GameserverMessageFriendSystemData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        translator.checkEntriesFit(count, 10);
        for (uint16_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_blacklist();
            auto& character = *entry.mutable_character();
            character.set_is_main_character(true);
            character.set_account_id(reader.readUInt32());
            character.set_name(reader.readString16().toStdString());
            entry.set_blacklist_date(reader.readUInt32());
        }
    }

    void readAccountSearch(TProtobufServerMessageTranslator& translator, FriendAccountSearchResults& results)
    {
        auto& reader = translator.deviceReader();
        results.set_account_id(reader.readUInt32());
        results.set_is_friend_or_invited(reader.readBool());
        results.set_is_on_blacklist(reader.readBool());
        const bool accountInfo = reader.readBool();
        results.set_show_account_info(accountInfo);
        if (accountInfo) {
            results.set_is_online(reader.readBool());
            results.set_last_game_login(reader.readUInt32());
            results.set_is_premium(reader.readBool());
            results.set_loyalty_title(reader.readString16().toStdString());
            const uint8_t badgeCount = reader.readUInt8();
            translator.checkEntriesFit(badgeCount, 6);
            for (uint8_t i = 0; i < badgeCount; ++i) {
                auto& badge = *results.add_badges();
                badge.set_badge_id(reader.readUInt32());
                badge.set_badge_name(reader.readString16().toStdString());
            }
        }
        // One flag for the whole account, copied to each of its characters.
        const bool tournamentWinner = reader.readBool();
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, 20);
        for (uint8_t i = 0; i < count; ++i) {
            auto& character = *results.add_characters();
            character.set_character_id(reader.readUInt32());
            character.set_name(reader.readString16().toStdString());
            character.set_is_main_character(reader.readBool());
            character.set_is_tournament_winner(tournamentWinner);
            character.set_title(reader.readString16().toStdString());
            character.set_world(reader.readString16().toStdString());
            character.set_vocation(reader.readString16().toStdString());
            character.set_level(reader.readUInt16());
            character.set_is_online(reader.readBool());
            translator.readOutfit(*character.mutable_outfit(), true, true, true);
        }
    }

    void readBadges(TProtobufServerMessageTranslator& translator, GameserverMessageFriendSystemData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, 10);
        for (uint8_t i = 0; i < count; ++i) {
            auto& badge = *payload.add_badges();
            badge.set_badge_id(reader.readUInt32());
            badge.set_badge_name(reader.readString16().toStdString());
            badge.set_badge_description(reader.readString16().toStdString());
            badge.set_is_unlocked(reader.readBool());
            badge.set_is_visible(reader.readBool());
        }
    }

    void readFriendSettings(TProtobufServerMessageTranslator& translator, GameserverMessageFriendSystemData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, 4);
        for (uint8_t i = 0; i < count; ++i) {
            auto& setting = *payload.add_settings();
            setting.set_friend_group(protocolEnumAsRead<EFriendSystemGroup>(reader.readUInt8()));
            setting.set_show_character_info(reader.readBool());
            setting.set_show_account_info(reader.readBool());
            setting.set_allow_inspect(reader.readBool());
        }
    }

    void readFriendSystemData(TProtobufServerMessageTranslator& translator, GameserverMessageFriendSystemData& payload)
    {
        auto& reader = translator.deviceReader();
        // The data type picks the list or record that follows; the notices, and any other type, have none.
        const uint8_t type = reader.readUInt8();
        payload.set_data_type(protocolEnumAsRead<EFriendSystemDataType>(type));
        switch (type) {
        case FRIENDSYSTEM_DATATYPE_ERROR: {
            auto& error = *payload.mutable_error();
            // Only the error "other" carries its text.
            const uint8_t code = reader.readUInt8();
            error.set_error(protocolEnumAsRead<EFriendSystemError>(code));
            if (code == FRIENDSYSTEM_ERROR_OTHER)
                error.set_message(reader.readString16().toStdString());
            break;
        }
        case FRIENDSYSTEM_DATATYPE_FRIENDLIST:
            readFriendList(translator, payload);
            break;
        case FRIENDSYSTEM_DATATYPE_INVITELIST:
            readInviteList(translator, payload);
            break;
        case FRIENDSYSTEM_DATATYPE_BLACKLIST:
            readBlacklist(translator, payload);
            break;
        case FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH:
            readAccountSearch(translator, *payload.mutable_account_search_results());
            break;
        case FRIENDSYSTEM_DATATYPE_BADGELIST:
            readBadges(translator, payload);
            break;
        case FRIENDSYSTEM_DATATYPE_SETTINGS:
            readFriendSettings(translator, payload);
            break;
        default:
            break;
        }
    }

    void readTeamSettings(shared::TIODeviceReader& reader, TeamFinderSettings& settings)
    {
        settings.set_min_level(reader.readUInt16());
        settings.set_max_level(reader.readUInt16());
        settings.set_needed_vocations(reader.readUInt8());
        settings.set_team_size(reader.readUInt16());
        settings.set_free_slots(reader.readUInt16());
        settings.set_start_time(reader.readUInt32());
        auto& activity = *settings.mutable_activity();
        // The activity picks its ids: a race, an area and a sub-area, a quest, or none for any other activity.
        const uint8_t type = reader.readUInt8();
        activity.set_activity_type(protocolEnumAsRead<ETeamFinderActivity>(type));
        if (type == TEAM_FINDER_ACTIVTY_BOSS) {
            activity.set_race_id(reader.readUInt16());
        } else if (type == TEAM_FINDER_ACTIVTY_HUNT) {
            activity.set_area_id(reader.readUInt16());
            activity.set_subarea_id(reader.readUInt16());
        } else if (type == TEAM_FINDER_ACTIVTY_QUEST) {
            activity.set_quest_id(reader.readUInt16());
        }
    }

    // The smallest team settings: every fixed field and an activity without details.
    constexpr uint32_t TeamSettingsBytes = 2 + 2 + 1 + 2 + 2 + 4 + 1;

    void readTeamFinderTeamLeader(
        TProtobufServerMessageTranslator& translator, GameserverMessageTeamFinderTeamLeader& payload)
    {
        auto& reader = translator.deviceReader();
        // Only the data carries anything after the byte.
        const uint8_t info = reader.readUInt8();
        payload.set_info_type(protocolEnumAsRead<ETeamFinderSeverInfo>(info));
        if (info != TEAM_FINDER_SEVER_INFO_DATA)
            return;
        readTeamSettings(reader, *payload.mutable_team_settings());
        const uint16_t count = reader.readUInt16();
        translator.checkEntriesFit(count, 10);
        for (uint16_t i = 0; i < count; ++i) {
            auto& member = *payload.add_members();
            member.set_character_id(reader.readUInt32());
            member.set_name(reader.readString16().toStdString());
            member.set_level(reader.readUInt16());
            member.set_vocation(protocolEnumAsRead<EVocation>(reader.readUInt8()));
            member.set_status(protocolEnumAsRead<ETeamFinderStatus>(reader.readUInt8()));
        }
    }

    void readTeamFinderTeamMember(
        TProtobufServerMessageTranslator& translator, GameserverMessageTeamFinderTeamMember& payload)
    {
        auto& reader = translator.deviceReader();
        // Only the data carries anything after the byte.
        const uint8_t info = reader.readUInt8();
        payload.set_info_type(protocolEnumAsRead<ETeamFinderSeverInfo>(info));
        if (info != TEAM_FINDER_SEVER_INFO_DATA)
            return;
        const uint16_t count = reader.readUInt16();
        translator.checkEntriesFit(count, 4 + 2 + TeamSettingsBytes + 1);
        for (uint16_t i = 0; i < count; ++i) {
            auto& team = *payload.add_teams();
            team.set_team_id(reader.readUInt32());
            team.set_leader_name(reader.readString16().toStdString());
            readTeamSettings(reader, *team.mutable_settings());
            team.set_status(protocolEnumAsRead<ETeamFinderStatus>(reader.readUInt8()));
        }
    }

    void readHighscores(TProtobufServerMessageTranslator& translator, GameserverMessageHighscores& payload)
    {
        auto& reader = translator.deviceReader();
        // Any error, named or not, ends the message.
        const uint8_t error = reader.readUInt8();
        payload.set_error_code(protocolEnumAsRead<EHighscoresError>(error));
        if (error != HIGHSCORES_NO_ERROR)
            return;
        readStrings8(translator, *payload.mutable_worlds());
        payload.set_selected_world(reader.readString16().toStdString());
        const uint8_t worldTypeCount = reader.readUInt8();
        translator.checkEntriesFit(worldTypeCount, 1);
        for (uint8_t i = 0; i < worldTypeCount; ++i)
            payload.add_selected_world_types(protocolEnumAsRead<EPvpType>(reader.readUInt8()));
        // A signed byte after the world types that the message keeps no field for.
        reader.readInt8();
        const uint8_t vocationCount = reader.readUInt8();
        translator.checkEntriesFit(vocationCount, 6);
        for (uint8_t i = 0; i < vocationCount; ++i) {
            auto& vocation = *payload.add_vocations();
            vocation.set_vocation(protocolEnumAsRead<EVocationFilter>(reader.readInt32()));
            vocation.set_name(reader.readString16().toStdString());
        }
        payload.set_selected_vocation(protocolEnumAsRead<EVocationFilter>(reader.readInt32()));
        const uint8_t categoryCount = reader.readUInt8();
        translator.checkEntriesFit(categoryCount, 3);
        for (uint8_t i = 0; i < categoryCount; ++i) {
            auto& category = *payload.add_categories();
            category.set_category_id(reader.readUInt8());
            category.set_name(reader.readString16().toStdString());
        }
        payload.set_selected_category(reader.readUInt8());
        payload.set_current_page(reader.readUInt16());
        payload.set_total_pages(reader.readUInt16());
        const uint8_t entryCount = reader.readUInt8();
        translator.checkEntriesFit(entryCount, 22);
        for (uint8_t i = 0; i < entryCount; ++i) {
            auto& entry = *payload.add_entries();
            entry.set_rank(reader.readUInt32());
            entry.set_name(reader.readString16().toStdString());
            entry.set_loyalty_title(reader.readString16().toStdString());
            readRankedVocation(reader, entry);
            entry.set_world(reader.readString16().toStdString());
            entry.set_level(reader.readUInt16());
            entry.set_is_own_character(reader.readBool());
            entry.set_score(reader.readUInt64());
        }
        payload.set_selected_index(reader.readInt8());
        payload.set_show_loyalty_title(reader.readBool());
        payload.set_value_type(protocolEnumAsRead<EHighscoresValueType>(reader.readUInt8()));
        payload.set_data_age_seconds(reader.readUInt32());
    }

    // Which playtime counters follow: the daily one, the entire one or both.
    template <typename Record>
    void readPlaytimes(shared::TIODeviceReader& reader, uint8_t kind, Record& record,
        void (Record::*setDaily)(uint32_t), void (Record::*setEntire)(uint32_t))
    {
        if (kind == TOURNAMENT_PLAYTIME_DAILY_ONLY || kind == TOURNAMENT_PLAYTIME_DAILY_AND_ENTIRE)
            (record.*setDaily)(reader.readUInt32());
        if (kind == TOURNAMENT_PLAYTIME_ENTIRE_ONLY || kind == TOURNAMENT_PLAYTIME_DAILY_AND_ENTIRE)
            (record.*setEntire)(reader.readUInt32());
    }

    void readPlayerDataTournament(
        TProtobufServerMessageTranslator& translator, GameserverMessagePlayerDataTournament& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t kind = reader.readUInt8();
        payload.set_playtime_type(protocolEnumAsRead<ETournamentPlaytime>(kind));
        readPlaytimes(reader, kind, payload, &GameserverMessagePlayerDataTournament::set_remaining_daily_seconds,
            &GameserverMessagePlayerDataTournament::set_remaining_entire_seconds);
    }

    void readTournamentLeaderboard(
        TProtobufServerMessageTranslator& translator, GameserverMessageTournamentLeaderboard& payload)
    {
        auto& reader = translator.deviceReader();
        // Any error, named or not, ends the message; so does a kind that is neither the dialog's nor the widget's.
        const uint8_t kind = reader.readUInt8();
        payload.set_leaderboard_kind(protocolEnumAsRead<ELeaderboard>(kind));
        const uint8_t error = reader.readUInt8();
        payload.set_error_code(protocolEnumAsRead<ETournamentLeaderboardError>(error));
        if (error != TOURNAMENT_LEADERBOARD_NO_ERROR || (kind != LEADERBOARD_DIALOG && kind != LEADERBOARD_WIDGET))
            return;
        // The widget shows the entries alone, without the dialog's world selection and pages.
        if (kind == LEADERBOARD_DIALOG) {
            const uint8_t worldCount = reader.readUInt8();
            translator.checkEntriesFit(worldCount, 4);
            for (uint8_t i = 0; i < worldCount; ++i) {
                auto& world = *payload.add_worlds();
                world.set_world_name(reader.readString16().toStdString());
                world.set_world_detail(reader.readString16().toStdString());
            }
            payload.set_selected_world(reader.readString16().toStdString());
            payload.set_seconds_until_refresh(reader.readUInt16());
            payload.set_current_page(reader.readUInt16());
            payload.set_total_pages(reader.readUInt16());
        }
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, 22);
        for (uint8_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_entries();
            entry.set_rank(reader.readUInt32());
            entry.set_previous_rank(reader.readUInt32());
            entry.set_name(reader.readString16().toStdString());
            readRankedVocation(reader, entry);
            entry.set_score(reader.readUInt64());
            entry.set_rank_movement(protocolEnumAsRead<ERankMovement>(reader.readUInt8()));
            entry.set_show_movement_in_intense_colors(reader.readBool());
            entry.set_is_online(reader.readBool());
        }
        payload.set_selected_index(reader.readInt8());
        payload.set_rewards(reader.readString16().toStdString());
    }

    void readTournamentPurchase(shared::TIODeviceReader& reader, TournamentInfoPurchaseData& purchase)
    {
        purchase.set_ticket_purchase_state(protocolEnumAsRead<ETournamentTicketPurchaseState>(reader.readUInt8()));
        purchase.set_regular_ticket_gold_price(reader.readUInt32());
        const bool restrictedPriceAvailable = reader.readBool();
        const uint32_t restrictedPrice = reader.readUInt32();
        if (restrictedPriceAvailable)
            purchase.set_restricted_ticket_coin_price(restrictedPrice);
        // Only an action the player can take brings the registration's figures.
        const uint8_t action = reader.readUInt8();
        purchase.set_possible_ticket_action(protocolEnumAsRead<ETournamentPossibleTicketAction>(action));
        if (action == TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_BUY_AND_CONFIGURE
            || action == TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_CONFIGURE) {
            auto& registration = *purchase.mutable_registration_phase();
            registration.set_has_regular_tournament_character(reader.readBool());
            registration.set_has_restricted_tournament_character(reader.readBool());
            registration.set_minimum_level_for_ticket(reader.readUInt16());
        }
    }

    void readTournamentPhase(shared::TIODeviceReader& reader, TournamentInfoPhaseData& phase)
    {
        phase.set_registration_begin_date(reader.readUInt32());
        phase.set_cycle_begin_date(reader.readUInt32());
        phase.set_cycle_end_date(reader.readUInt32());
        phase.set_current_phase(protocolEnumAsRead<ETournamentPhase>(reader.readUInt8()));
        phase.set_complete_phase_seconds(reader.readUInt32());
        phase.set_remaining_phase_seconds(reader.readUInt32());
    }

    void readTournamentServerConfiguration(
        shared::TIODeviceReader& reader, TournamentInfoServerConfigurationData& configuration)
    {
        configuration.set_pvp_type(protocolEnumAsRead<EPvpType>(reader.readUInt8()));
        configuration.set_playtime_reduction_on_active_battlesign(reader.readBool());
        const uint8_t playtime = reader.readUInt8();
        configuration.set_playtime_limit(protocolEnumAsRead<ETournamentPlaytime>(playtime));
        readPlaytimes(reader, playtime, configuration,
            &TournamentInfoServerConfigurationData::set_daily_playtime_seconds,
            &TournamentInfoServerConfigurationData::set_entire_playtime_seconds);
        configuration.set_death_penalty_modifier(reader.readUInt16());
        configuration.set_experience_multiplier(reader.readUInt16());
        configuration.set_skill_multiplier(reader.readUInt16());
        configuration.set_spawn_rate_multiplier(reader.readUInt16());
        configuration.set_loot_probability(reader.readUInt16());
        configuration.set_rent_percentage(reader.readUInt8());
        configuration.set_house_auction_durations(reader.readUInt8());
        configuration.set_score_rules(reader.readString16().toStdString());
        configuration.set_rewards(reader.readString16().toStdString());
        configuration.set_cycle_name(reader.readString16().toStdString());
    }

    void readTournamentTicketConfiguration(
        TProtobufServerMessageTranslator& translator, TournamentInfoTicketConfigurationData& configuration)
    {
        auto& reader = translator.deviceReader();
        readStrings8(translator, *configuration.mutable_regular_regions());
        readStrings8(translator, *configuration.mutable_restricted_regions());
        const uint8_t vocationCount = reader.readUInt8();
        translator.checkEntriesFit(vocationCount, 1);
        for (uint8_t i = 0; i < vocationCount; ++i)
            configuration.add_vocations(protocolEnumAsRead<EVocation>(reader.readUInt8()));
        readStrings8(translator, *configuration.mutable_starting_locations());
        if (reader.readBool()) {
            auto& current = *configuration.mutable_current_configuration();
            current.set_region(reader.readString16().toStdString());
            current.set_vocation(protocolEnumAsRead<EVocation>(reader.readUInt8()));
            current.set_starting_location(reader.readString16().toStdString());
        }
    }

    void readTournamentCharacter(TProtobufServerMessageTranslator& translator, TournamentCharacterData& character)
    {
        auto& reader = translator.deviceReader();
        character.set_character_id(reader.readUInt32());
        character.set_name(reader.readString16().toStdString());
        character.set_completed_tournaments(reader.readUInt16());
        character.set_highest_rank(reader.readUInt32());
        character.set_highest_rank_timestamp(reader.readUInt32());
        character.set_highest_rank_text(reader.readString16().toStdString());
        character.set_total_tournament_coins(reader.readUInt32());
        character.set_total_quarn_coins(reader.readUInt32());
        character.set_total_vouchers(reader.readUInt16());
        const uint8_t unclaimedCount = reader.readUInt8();
        translator.checkEntriesFit(unclaimedCount, 3);
        for (uint8_t i = 0; i < unclaimedCount; ++i) {
            auto& item = *character.add_unclaimed_items();
            item.set_item_id(reader.readUInt8());
            item.set_type_id(reader.readUInt16());
        }
        const uint8_t claimedCount = reader.readUInt8();
        translator.checkEntriesFit(claimedCount, 3);
        for (uint8_t i = 0; i < claimedCount; ++i) {
            auto& item = *character.add_claimed_items();
            item.set_type_id(reader.readUInt16());
            item.set_amount(reader.readUInt8());
        }
        translator.readOutfit(*character.mutable_outfit(), true, true, true);
        character.set_total_playtime_seconds(reader.readUInt32());
        character.set_total_deaths(reader.readUInt32());
    }

    void readTournamentInformation(
        TProtobufServerMessageTranslator& translator, GameserverMessageTournamentInformation& payload)
    {
        auto& reader = translator.deviceReader();
        switch (reader.readUInt8()) {
        case PurchaseKind:
            readTournamentPurchase(reader, *payload.mutable_purchase_data());
            break;
        case PhaseKind:
            readTournamentPhase(reader, *payload.mutable_phase_data());
            break;
        case ServerConfigurationKind:
            readTournamentServerConfiguration(reader, *payload.mutable_server_configuration());
            break;
        case TicketConfigurationKind:
            readTournamentTicketConfiguration(translator, *payload.mutable_ticket_configuration());
            break;
        case CharactersKind: {
            auto& characters = *payload.mutable_characters();
            if (reader.readBool())
                readTournamentCharacter(translator, *characters.mutable_regular_character());
            if (reader.readBool())
                readTournamentCharacter(translator, *characters.mutable_restricted_character());
            break;
        }
        case PlaytimeKind:
            payload.mutable_playtime()->set_playtime_reduction_on_active_battlesign(reader.readBool());
            break;
        default:
            // A kind this client does not know ends the message.
            break;
        }
    }

} // namespace

std::vector<TServerMessageReader> socialMessageReaders()
{
    return {
        { GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER,
            readPayload<GameserverMessageTeamFinderTeamLeader, readTeamFinderTeamLeader> },
        { GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER,
            readPayload<GameserverMessageTeamFinderTeamMember, readTeamFinderTeamMember> },
        { GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA,
            readPayload<GameserverMessageFriendSystemData, readFriendSystemData> },
        { GAMESERVER_MESSAGE_TYPE_HIGHSCORES, readPayload<GameserverMessageHighscores, readHighscores> },
        { GAMESERVER_MESSAGE_TYPE_PLAYERDATATOURNAMENT,
            readPayload<GameserverMessagePlayerDataTournament, readPlayerDataTournament> },
        { GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION,
            readPayload<GameserverMessageTournamentInformation, readTournamentInformation> },
        { GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD,
            readPayload<GameserverMessageTournamentLeaderboard, readTournamentLeaderboard> },
        { GAMESERVER_MESSAGE_TYPE_BUDDYDATA, readPayload<GameserverMessageBuddyData, readBuddyData> },
        { GAMESERVER_MESSAGE_TYPE_BUDDYSTATUSCHANGE,
            readPayload<GameserverMessageBuddyStatusChange, readBuddyStatusChange> },
        { GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA, readPayload<GameserverMessageBuddyGroupData, readBuddyGroupData> },
    };
}

} // namespace quarn::protocol
