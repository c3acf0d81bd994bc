/*
 * Checks how the bytes of login, ping and other session messages become protobuf envelopes. A row
 * holds a title, the message as hex text and a function that fills the expected envelope; one test
 * passes the whole table to expectTranslations, another expects a truncated message to be refused
 * with an exact error. In the hex the opcode comes first, numbers wider than a byte have their
 * lowest byte first, and a string follows its two-byte length.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_session.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

const TTranslationTable sessionMessageRows({
    { "login success on a world without tournament ends after its tournament byte", loginSuccessStartHex() + " 02 00",
        [](GameserverMessage& m) {
            auto& success = expectLoginSuccessStart(m, HARDCORE_PVP);
            success.set_tournament_world_type(NO_TOURNAMENT_WORLD);
            // The bytes stop at the tournament byte 00, so this zero is not read from the message,
            // and the cyclopedia factor stays unset.
            success.set_player_factor_percent(0);
        } },
    { "login success on a tournament world has its two factors", loginSuccessStartHex() + " 02 01 FBFFFFFF 1E",
        [](GameserverMessage& m) {
            auto& success = expectLoginSuccessStart(m, HARDCORE_PVP);
            success.set_tournament_world_type(TOURNAMENT_REGULAR);
            // FBFFFFFF is 0xFFFFFFFB, which is -5 as a signed 32-bit number; the factor after it
            // is the single byte 1E, 30.
            success.set_player_factor_percent(-5);
            success.set_cyclopedia_factor_percent(30);
        } },
    { "login wait with an empty text", "16 0000 05",
        [](GameserverMessage& m) {
            auto& wait = expectPayload<GameserverMessageLoginWait>(m, GAMESERVER_MESSAGE_TYPE_LOGINWAIT);
            // Length 0000 means no characters follow, so 05 is already the wait. Setting the empty
            // text still marks the field as present.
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
            // EFBEADDE read from its lowest byte is 0xDEADBEEF; the number after it takes one
            // byte.
            challenge.set_challenge_value(0xDEADBEEF);
            challenge.set_challenge_number(7);
        } },
    { "login error text in Latin-1 becomes UTF-8", "14 0400 436166E9",
        [](GameserverMessage& m) {
            // The length 4 counts Latin-1 bytes. The last one, E9, becomes the two bytes C3 A9, so
            // the text grows to five bytes.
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
            // The reason byte 63 is hexadecimal, 99 in decimal.
            expectPayload<GameserverMessageSessionEndInformation>(m, GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION)
                .set_reason(SESSION_END_INFORMATION_OTHER);
        } },
    { "session dump start", "04 2A000000 6400 0202000080 01FFFFFF7F 00FEFFFF7F",
        [](GameserverMessage& m) {
            auto& start
                = expectPayload<GameserverMessageSessionDumpStart>(m, GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART);
            start.set_player_creature_id(42);
            start.set_beat_duration(100);
            // A factor is a byte of decimal places and a 32-bit number offset by 0x7FFFFFFF. Here
            // 02 and 0x80000002 give 3 / 100. Next, 01 and 0x7FFFFFFF give 0 / 10, and 00 and
            // 0x7FFFFFFE give -1 / 1.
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

TEST(SessionMessages, RefuseAMessageCutShort)
{
    // The challenge value needs four bytes from position 1, just past the opcode, but three are
    // left. The error must name the message type, the decimal opcode, the size wanted and the
    // position.
    expectMalformed({
        { "a login challenge cut short", "1F EFBEAD",
            "GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE (opcode 31): not enough bytes (4) available at position 1" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
