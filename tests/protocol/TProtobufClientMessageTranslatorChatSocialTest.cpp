// Golden bytes of the requests of chat, the party, the VIP list and friends, the team
// finder, editable texts, server dialogs, news and reports.
#include "ClientMessageGoldenRows.h"

namespace quarn::protocol::test {

using namespace protobuf::protocol;

namespace {
template <class Payload> TGoldenRow creatureIdRow(const std::string& name, const std::string& opcode)
{
    return row<Payload>(
        name, [](Payload& m) { m.set_creature_id(0x01020304); }, opcode + " 04 03 02 01");
}

GameclientMessageRuleViolationReport report(ERuleviolation type)
{
    GameclientMessageRuleViolationReport message;
    message.set_report_type(type);
    message.set_reason(5);
    message.set_reported_name("Ulva");
    message.set_comment("ok");
    message.set_translation("x");
    message.set_statement_id(0x01020304);
    message.set_hireling_creature_id(0x05060708);
    message.set_text_id(0x090A0B0C);
    return message;
}

TGoldenRow reportRow(const std::string& name, ERuleviolation type, const std::string& expected)
{
    return row<GameclientMessageRuleViolationReport>(
        name, [type](GameclientMessageRuleViolationReport& m) { m = report(type); }, expected);
}

TGoldenRow friendActionRow(const std::string& name,
    const std::function<void(GameclientMessageFriendSystemAction&)>& fill, const std::string& expected)
{
    return row<GameclientMessageFriendSystemAction>(name, fill, expected);
}

void setTeamSettings(TeamFinderSettings& settings)
{
    settings.set_min_level(100);
    settings.set_max_level(300);
    settings.set_needed_vocations(15);
    settings.set_team_size(5);
    settings.set_free_slots(3);
    settings.set_include_party(2);
    settings.set_start_time(0x01020304);
}

TGoldenRow assembleTeamRow(const std::string& name, ETeamFinderActivity activity, const std::string& activityBytes)
{
    return row<GameclientMessageTeamFinderAssembleTeam>(
        name,
        [activity](GameclientMessageTeamFinderAssembleTeam& m) {
            m.set_action(ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
            setTeamSettings(*m.mutable_settings());
            auto* type = m.mutable_settings()->mutable_activity();
            type->set_activity_type(activity);
            type->set_race_id(70000);
            type->set_area_id(7);
            type->set_subarea_id(9);
            type->set_quest_id(12);
        },
        "2C 03 64 00 2C 01 0F 05 00 03 00 01 04 03 02 01 " + activityBytes);
}
} // namespace

std::vector<TGoldenRow> chatSocialPartyTextReportRows()
{
    return {
        // Edge cases first.
        row<GameclientMessageTalk>(
            "TalkSay",
            [](GameclientMessageTalk& m) {
                m.set_mode(CHATMESSAGE_MODE_SAY);
                m.set_channel_id(5);
                m.set_receiver("Ulva");
                m.set_text("hi");
            },
            "96 01 02 00 68 69"),
        row<GameclientMessageTalk>(
            "TalkInAChannel",
            [](GameclientMessageTalk& m) {
                m.set_mode(CHATMESSAGE_MODE_CHANNEL);
                m.set_channel_id(5);
                m.set_text("hi");
            },
            "96 07 05 00 02 00 68 69"),
        row<GameclientMessageTalk>(
            "TalkPrivately",
            [](GameclientMessageTalk& m) {
                m.set_mode(CHATMESSAGE_MODE_PRIVATE_TO);
                m.set_receiver("Ulva");
                m.set_text("hi");
            },
            "96 05 " + UlvaBytes + " 02 00 68 69"),
        row<GameclientMessageBuddyGroup>("BuddyGroupWithoutChoiceIsOneByte", "DF"),
        row<GameclientMessageEditBuddy>(
            "EditBuddyKeepsTheWholeIcon",
            [](GameclientMessageEditBuddy& m) {
                auto* buddy = m.mutable_buddy();
                buddy->set_character_id(0x01020304);
                buddy->set_name("Ulva");
                buddy->set_description("ok");
                buddy->set_icon_id(300);
                buddy->set_notify_at_login(true);
                buddy->set_status(static_cast<EBuddyStatus>(1));
                buddy->add_group_ids(1);
                buddy->add_group_ids(4);
            },
            "DE 04 03 02 01 " + OkBytes + " 2C 01 00 00 01 02 01 04"),
        row<GameclientMessageTeamFinderJoinTeam>(
            "TeamFinderJoinKeepsTheWholeLeaderId",
            [](GameclientMessageTeamFinderJoinTeam& m) {
                m.set_action(JOIN_TEAM_ACTION_REQUESTJOINTEAM);
                m.set_team_id(70000);
            },
            "2D 01 70 11 01 00"),
        reportRow("RuleViolationBotReportHasTwoStringsAndNoId", RULEVIOLATION_BOT_REPORT,
            "F2 02 05 " + UlvaBytes + " " + OkBytes),
        friendActionRow(
            "FriendSystemLoadBadges",
            [](GameclientMessageFriendSystemAction& m) { m.set_action(FRIENDSYSTEM_ACTION_LOADBADGES); }, "81 0C"),
        // Texts go out as Latin-1 with their count in characters.
        row<GameclientMessageTalk>(
            "TalkInLatin1",
            [](GameclientMessageTalk& m) {
                m.set_mode(CHATMESSAGE_MODE_SAY);
                m.set_text("Caf\xC3\xA9");
            },
            "96 01 04 00 43 61 66 E9"),
        row<GameclientMessageTalk>(
            "TalkOutsideLatin1BecomesQuestionMark",
            [](GameclientMessageTalk& m) {
                m.set_mode(CHATMESSAGE_MODE_SAY);
                m.set_text("\xE2\x82\xAC");
            },
            "96 01 01 00 3F"),
        // One row per message type.
        row<GameclientMessageTalk>(
            "TalkInAGamemasterChannel",
            [](GameclientMessageTalk& m) {
                m.set_mode(CHATMESSAGE_MODE_GAMEMASTER_CHANNEL);
                m.set_channel_id(0x1234);
                m.set_text("hi");
            },
            "96 0E 34 12 02 00 68 69"),
        row<GameclientMessageTalk>(
            "TalkPrivatelyAsGamemaster",
            [](GameclientMessageTalk& m) {
                m.set_mode(CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO);
                m.set_receiver("Ulva");
                m.set_text("hi");
            },
            "96 10 " + UlvaBytes + " 02 00 68 69"),
        row<GameclientMessageGetChannels>("GetChannels", "97"),
        row<GameclientMessageGuildMessage>("GuildMessage", "9B"),
        row<GameclientMessageCloseNPCChannel>("CloseNPCChannel", "9E"),
        row<GameclientMessageLeaveParty>("LeaveParty", "A7"),
        row<GameclientMessageOpenChannel>("OpenChannel", "AA"),
        creatureIdRow<GameclientMessageJoinAggression>("JoinAggression", "8E"),
        creatureIdRow<GameclientMessageInviteToParty>("InviteToParty", "A3"),
        creatureIdRow<GameclientMessageJoinParty>("JoinParty", "A4"),
        creatureIdRow<GameclientMessageRevokeInvitation>("RevokeInvitation", "A5"),
        creatureIdRow<GameclientMessagePassLeadership>("PassLeadership", "A6"),
        creatureIdRow<GameclientMessageGreet>("Greet", "EE"),
        row<GameclientMessageRemoveBuddy>(
            "RemoveBuddy", [](GameclientMessageRemoveBuddy& m) { m.set_buddy_id(0x01020304); }, "DD 04 03 02 01"),
        row<GameclientMessageThankYou>(
            "ThankYou", [](GameclientMessageThankYou& m) { m.set_statement_id(0x01020304); }, "E7 04 03 02 01"),
        row<GameclientMessageJoinChannel>(
            "JoinChannelCutsTheIdTo16Bits", [](GameclientMessageJoinChannel& m) { m.set_channel_id(70000); },
            "98 70 11"),
        row<GameclientMessageLeaveChannel>(
            "LeaveChannel", [](GameclientMessageLeaveChannel& m) { m.set_channel_id(5); }, "99 05 00"),
        row<GameclientMessagePrivateChannel>(
            "PrivateChannel", [](GameclientMessagePrivateChannel& m) { m.set_player_name("Ulva"); }, "9A " + UlvaBytes),
        row<GameclientMessageEditGuildMessage>(
            "EditGuildMessage", [](GameclientMessageEditGuildMessage& m) { m.set_text("ok"); }, "9C " + OkBytes),
        row<GameclientMessageAddBuddy>(
            "AddBuddy", [](GameclientMessageAddBuddy& m) { m.set_name("Ulva"); }, "DC " + UlvaBytes),
        row<GameclientMessageShareExperience>(
            "ShareExperience", [](GameclientMessageShareExperience& m) { m.set_enabled(true); }, "A8 01"),
        row<GameclientMessageInviteToChannel>(
            "InviteToChannel",
            [](GameclientMessageInviteToChannel& m) {
                m.set_player_name("Ulva");
                m.set_channel_id(5);
            },
            "AB " + UlvaBytes + " 05 00"),
        row<GameclientMessageExcludeFromChannel>(
            "ExcludeFromChannel",
            [](GameclientMessageExcludeFromChannel& m) {
                m.set_player_name("Ulva");
                m.set_channel_id(5);
            },
            "AC " + UlvaBytes + " 05 00"),
        row<GameclientMessageTeamFinderAssembleTeam>("TeamFinderRequestTeamData", "2C 00"),
        row<GameclientMessageTeamFinderAssembleTeam>(
            "TeamFinderUnlistTeam",
            [](GameclientMessageTeamFinderAssembleTeam& m) { m.set_action(ASSEMBLE_TEAM_ACTION_UNLISTTEAM); }, "2C 01"),
        row<GameclientMessageTeamFinderAssembleTeam>(
            "TeamFinderChangeMemberStatus",
            [](GameclientMessageTeamFinderAssembleTeam& m) {
                m.set_action(ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
                m.set_character_id(0x01020304);
                m.set_member_status(TEAM_FINDER_STATUS_INVITED);
            },
            "2C 02 04 03 02 01 02"),
        assembleTeamRow("TeamFinderCreateTeamForABoss", TEAM_FINDER_ACTIVTY_BOSS, "01 70 11"),
        assembleTeamRow("TeamFinderCreateTeamForAHunt", TEAM_FINDER_ACTIVTY_HUNT, "02 07 00 09 00"),
        assembleTeamRow("TeamFinderCreateTeamForAQuest", TEAM_FINDER_ACTIVTY_QUEST, "03 0C 00"),
        assembleTeamRow("TeamFinderCreateTeamForNothingInParticular", TEAM_FINDER_ACTIVTY_OTHER, "04"),
        row<GameclientMessageTeamFinderJoinTeam>("TeamFinderRequestTeamList", "2D 00"),
        row<GameclientMessageTeamFinderJoinTeam>(
            "TeamFinderLeaveTeam",
            [](GameclientMessageTeamFinderJoinTeam& m) {
                m.set_action(JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
                m.set_team_id(5);
            },
            "2D 02 05 00 00 00"),
        friendActionRow(
            "FriendSystemLoadFriendList", [](GameclientMessageFriendSystemAction&) {}, "81 00"),
        friendActionRow(
            "FriendSystemSendInvite",
            [](GameclientMessageFriendSystemAction& m) {
                m.set_action(FRIENDSYSTEM_ACTION_SENDINVITE);
                m.set_account_id(0x01020304);
            },
            "81 03 04 03 02 01"),
        friendActionRow(
            "FriendSystemChangeFriendGroup",
            [](GameclientMessageFriendSystemAction& m) {
                m.set_action(FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
                m.set_account_id(0x01020304);
                m.set_group(FRIENDSYSTEM_GROUP_FRIEND);
            },
            "81 0A 04 03 02 01 02"),
        friendActionRow(
            "FriendSystemSearchAccount",
            [](GameclientMessageFriendSystemAction& m) {
                m.set_action(FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
                m.set_search_text("Ulva");
            },
            "81 0B " + UlvaBytes),
        friendActionRow(
            "FriendSystemChangeBadgeVisibility",
            [](GameclientMessageFriendSystemAction& m) {
                m.set_action(FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
                m.set_badge_id(7);
                m.set_badge_visible(true);
            },
            "81 0D 07 00 00 00 01"),
        friendActionRow(
            "FriendSystemSetCharacterTitle",
            [](GameclientMessageFriendSystemAction& m) {
                m.set_action(FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
                m.set_title_id(9);
            },
            "81 0E 09"),
        friendActionRow(
            "FriendSystemChangeSetting",
            [](GameclientMessageFriendSystemAction& m) {
                m.set_action(FRIENDSYSTEM_ACTION_CHANGESETTING);
                auto* setting = m.mutable_settings();
                setting->set_friend_group(FRIENDSYSTEM_GROUP_CONTACT);
                setting->set_show_character_info(true);
                setting->set_allow_inspect(true);
            },
            "81 10 01 01 00 01"),
        row<GameclientMessageEditText>(
            "EditText",
            [](GameclientMessageEditText& m) {
                m.set_window_id(0x01020304);
                m.set_text("ok");
            },
            "89 04 03 02 01 " + OkBytes),
        row<GameclientMessageEditList>(
            "EditList",
            [](GameclientMessageEditList& m) {
                m.set_list_type(LIST_TYPE_HOUSE_GUESTS);
                m.set_window_id(7);
                m.set_text("ok");
            },
            "8A 01 07 00 00 00 " + OkBytes),
        row<GameclientMessageGetTextForReport>(
            "GetTextForReport",
            [](GameclientMessageGetTextForReport& m) {
                *m.mutable_position() = mapPosition(100, 200, 7, 1);
                *m.mutable_object() = objectIdentifier(3031);
            },
            "9D 64 00 C8 00 07 D7 0B 01"),
        row<GameclientMessageBuddyGroup>(
            "BuddyGroupAdd", [](GameclientMessageBuddyGroup& m) { m.mutable_add_group()->set_name("ok"); },
            "DF 01 " + OkBytes),
        row<GameclientMessageBuddyGroup>(
            "BuddyGroupEdit",
            [](GameclientMessageBuddyGroup& m) {
                m.mutable_edit_group()->set_group_id(3);
                m.mutable_edit_group()->set_name("ok");
            },
            "DF 02 03 " + OkBytes),
        row<GameclientMessageBuddyGroup>(
            "BuddyGroupRemove", [](GameclientMessageBuddyGroup& m) { m.mutable_remove_group()->set_group_id(3); },
            "DF 03 03"),
        row<GameclientMessageMarkGameNewsAsRead>(
            "MarkGameNewsAsRead",
            [](GameclientMessageMarkGameNewsAsRead& m) {
                m.set_news_entry_id(0x01020304);
                m.set_selected_actively(true);
            },
            "E0 04 03 02 01 01"),
        row<GameclientMessageBugReport>(
            "BugReportOnTheMap",
            [](GameclientMessageBugReport& m) {
                m.set_classification(BUG_REPORT_CLASSIFICATION_MAP);
                m.set_comment("ok");
                setCoordinate(*m.mutable_map_coordinate(), 100, 200, 7);
            },
            "E6 00 " + OkBytes + " 64 00 C8 00 07"),
        row<GameclientMessageBugReport>(
            "BugReportOnTheMapWithoutCoordinate", [](GameclientMessageBugReport& m) { m.set_comment("ok"); },
            "E6 00 " + OkBytes + " 00 00 00 00 00"),
        row<GameclientMessageBugReport>(
            "BugReportOfATypo",
            [](GameclientMessageBugReport& m) {
                m.set_classification(BUG_REPORT_CLASSIFICATION_TYPO);
                m.set_comment("ok");
                m.mutable_typo_report()->set_speaker_name("Ulva");
                m.mutable_typo_report()->set_text("ok");
            },
            "E6 01 " + OkBytes + " " + UlvaBytes + " " + OkBytes),
        row<GameclientMessageBugReport>(
            "BugReportTechnical",
            [](GameclientMessageBugReport& m) {
                m.set_classification(BUG_REPORT_CLASSIFICATION_TECHNICAL);
                m.set_comment("ok");
            },
            "E6 02 " + OkBytes),
        row<GameclientMessageSetHirelingName>(
            "SetHirelingName",
            [](GameclientMessageSetHirelingName& m) {
                m.set_name("ok");
                m.set_object_instance_id(0x01020304);
                m.set_creature_id(5);
            },
            "EC " + OkBytes + " 04 03 02 01 05 00 00 00"),
        reportRow("RuleViolationNameReport", RULEVIOLATION_NAME_REPORT,
            "F2 00 05 " + UlvaBytes + " " + OkBytes + " 01 00 78"),
        reportRow("RuleViolationStatementReport", RULEVIOLATION_STATEMENT_REPORT,
            "F2 01 05 " + UlvaBytes + " " + OkBytes + " 01 00 78 04 03 02 01"),
        reportRow("RuleViolationHirelingNameReport", RULEVIOLATION_HIRELING_NAME_REPORT,
            "F2 03 05 " + UlvaBytes + " " + OkBytes + " 01 00 78 08 07 06 05"),
        reportRow("RuleViolationTextReport", RULEVIOLATION_TEXT_REPORT,
            "F2 04 05 " + UlvaBytes + " " + OkBytes + " 01 00 78 0C 0B 0A 09"),
        row<GameclientMessageAnswerModalDialog>(
            "AnswerModalDialog",
            [](GameclientMessageAnswerModalDialog& m) {
                m.set_dialog_id(0x01020304);
                m.set_button_id(1);
                m.set_choice_id(255);
            },
            "F9 04 03 02 01 01 FF"),
    };
}

INSTANTIATE_TEST_SUITE_P(ChatSocialPartyTextsReports, TClientMessageGolden,
    ::testing::ValuesIn(chatSocialPartyTextReportRows()), goldenRowName);

} // namespace quarn::protocol::test
