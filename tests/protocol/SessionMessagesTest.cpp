#include "TranslatorTestSupport.h"

#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_session.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// The login success up to its world type: id 0x10000001, beat 50, the speed factors 1.0,
// 123.45 and 0, the three flags, the store image address "img" and the coin packet size 10.
const std::string LoginSuccessStart
    = "17 01000010 3200 03E7030080 0238300080 00FFFFFF7F 01 00 01 0300696D67 0A00 02";

void expectLoginSuccessStart(GameserverMessageLoginSuccess& success)
{
    success.set_player_creature_id(0x10000001);
    success.set_beat_duration(50);
    success.set_speed_factor_a(1000.0 / 1000.0);
    success.set_speed_factor_b(12345.0 / 100.0);
    success.set_speed_factor_c(0.0);
    success.set_can_report_bugs(true);
    success.set_hints_enabled(false);
    success.set_player_data_flag(true);
    success.set_store_image_base_url("img");
    success.set_coin_transfer_packet_size(10);
    success.set_world_type(HARDCORE_PVP);
}

const TTranslationTable sessionMessageRows({
    { "login success on a world without tournament ends after its tournament byte", LoginSuccessStart + " 00",
        [](GameserverMessage& m) {
            auto& success = expectPayload<GameserverMessageLoginSuccess>(m, GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
            expectLoginSuccessStart(success);
            success.set_tournament_world_type(NO_TOURNAMENT_WORLD);
            success.set_player_factor_percent(0);
        } },
    { "login success on a tournament world has its two factors", LoginSuccessStart + " 01 FBFFFFFF 1E",
        [](GameserverMessage& m) {
            auto& success = expectPayload<GameserverMessageLoginSuccess>(m, GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
            expectLoginSuccessStart(success);
            success.set_tournament_world_type(TOURNAMENT_REGULAR);
            success.set_player_factor_percent(-5);
            success.set_cyclopedia_factor_percent(30);
        } },
    { "login wait with an empty text", "16 0000 05",
        [](GameserverMessage& m) {
            auto& wait = expectPayload<GameserverMessageLoginWait>(m, GAMESERVER_MESSAGE_TYPE_LOGINWAIT);
            wait.set_text("");
            wait.set_wait_seconds(5);
        } },
    { "ping is its opcode alone", "1D",
        [](GameserverMessage& m) { expectPayload<GameserverMessagePing>(m, GAMESERVER_MESSAGE_TYPE_PING); } },
    { "ping back", "1E",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessagePingBack>(m, GAMESERVER_MESSAGE_TYPE_PINGBACK);
        } },
    { "login challenge", "1F EFBEADDE 07",
        [](GameserverMessage& m) {
            auto& challenge
                = expectPayload<GameserverMessageLoginChallenge>(m, GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE);
            challenge.set_challenge_value(0xDEADBEEF);
            challenge.set_challenge_number(7);
        } },
    { "login error text in Latin-1 becomes UTF-8", "14 0400 436166E9",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageLoginError>(m, GAMESERVER_MESSAGE_TYPE_LOGINERROR)
                .set_text("Caf\xC3\xA9");
        } },
    { "login advice", "15 0300 616263",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageLoginAdvice>(m, GAMESERVER_MESSAGE_TYPE_LOGINADVICE).set_text("abc");
        } },
    { "ready for the secondary connection", "0B 0200 7A7A",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageReadyForSecondaryConnection>(
                m, GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION)
                .set_secondary_login_token("zz");
        } },
    { "pending state entered", "0A",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessagePendingStateEntered>(m, GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED);
        } },
    { "world entered", "0F",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageWorldEntered>(m, GAMESERVER_MESSAGE_TYPE_WORLDENTERED);
        } },
    { "session end with a declared reason", "18 63",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageSessionEndInformation>(m, GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION)
                .set_reason(SESSION_END_INFORMATION_OTHER);
        } },
    { "session dump start", "04 2A000000 6400 0202000080 01FFFFFF7F 00FEFFFF7F",
        [](GameserverMessage& m) {
            auto& start
                = expectPayload<GameserverMessageSessionDumpStart>(m, GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART);
            start.set_player_creature_id(42);
            start.set_beat_duration(100);
            start.set_speed_factor_a(3.0 / 100.0);
            start.set_speed_factor_b(0.0);
            start.set_speed_factor_c(-1.0);
        } },
    { "screenshot event", "75 07",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageScreenshotEvent>(m, GAMESERVER_MESSAGE_TYPE_SCREENSHOTEVENT)
                .set_event(SCREENSHOT_EVENT_LEVEL_UP);
        } },
    { "tutorial hint", "DC 2A",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageTutorialHint>(m, GAMESERVER_MESSAGE_TYPE_TUTORIALHINT).set_hint_id(42);
        } },
});

TEST(SessionMessages, DecodeTheirBytesExactly)
{
    expectTranslations(sessionMessageRows.cases);
}

TEST(SessionMessages, RefuseValuesTheirFieldsDoNotDeclare)
{
    expectMalformed({
        { "a third tournament type", LoginSuccessStart + " 03 00000000 00",
            "GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS (opcode 23): value 3 is not declared in EWorldTournamentType" },
        { "a login challenge cut short", "1F EFBEAD",
            "GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE (opcode 31): not enough bytes (4) available at position 1" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
