/*
 * Pins how server bytes for chat, channels, texts and dialogs become protobuf messages. Each table
 * row holds a title, the bytes in hex starting with the opcode, and a lambda that builds the
 * expected GameserverMessage, with helpers filling the fields that rows share. Three tests hand
 * their table to expectTranslations; the fourth gives expectMalformed bytes that must be refused,
 * with the exact error text. Integers wider than one byte are little-endian, and a string is a u16
 * byte count followed by its bytes.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_chat.pb.h"
#include "protobuf/server_dialogs.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// The speaker "name" at level 10; the text "hi".
const std::string SpeakerName = "0400 6E616D65 ";
// The speaker's level is not part of SpeakerName, because a traded flag may stand between the two;
// rows write the level themselves as 0A00. Hi has no trailing space, so a row that goes on after
// the text begins its next piece with one.
const std::string Hi = "0200 6869";

// Fills what the talk rows have in common and returns the payload inside m, so that a row can add
// a place, channel id or traded flag, or overwrite a text. The traded flag is not set here because
// bytes with statement id 0 do not hold one.
GameserverMessageTalk& expectTalk(GameserverMessage& m, uint32_t statementId, EChatmessageMode mode)
{
    auto& talk = expectPayload<GameserverMessageTalk>(m, GAMESERVER_MESSAGE_TYPE_TALK);
    talk.set_statement_id(statementId);
    talk.set_speaker_name("name");
    talk.set_speaker_level(10);
    talk.set_mode(mode);
    talk.set_text("hi");
    return talk;
}

// Sets no place, value or channel id, since these depend on the mode. Through the returned
// reference a row adds them, or replaces the text as the game row does.
GameserverMessageMessage& expectGameMessage(GameserverMessage& m, EChatmessageMode mode)
{
    auto& message = expectPayload<GameserverMessageMessage>(m, GAMESERVER_MESSAGE_TYPE_MESSAGE);
    message.set_mode(mode);
    message.set_text("hi");
    return message;
}

// Serves both the plain and the own channel: their payload types differ, but the setters used here
// have the same names. Names are added in the order given, which must be their order in the bytes.
template <typename Payload>
void expectOpenedChannel(Payload& channel, const std::vector<std::string>& participants,
    const std::vector<std::string>& others)
{
    channel.set_channel_id(5);
    channel.set_channel_name("abc");
    // This call creates the submessage even when both lists are empty, so the expected message has
    // it present for the two zero counts 0000 0000.
    auto& names = *channel.mutable_participants();
    for (const auto& name : participants)
        names.add_participants(name);
    for (const auto& name : others)
        names.add_other_names(name);
}

const TTranslationTable talkAndGameMessagesDecodeTheirBytesExactlyRows({
    { "statement id 0: no traded flag; private from: neither place nor channel",
        "AA 00000000 " + SpeakerName + "0A00 04 " + Hi,
        [](GameserverMessage& m) { expectTalk(m, 0, CHATMESSAGE_MODE_PRIVATE_FROM); } },
    { "a statement id brings the traded flag; saying carries the place",
        "AA 05000000 " + SpeakerName + "01 0A00 01 6400 6500 07 " + Hi,
        [](GameserverMessage& m) {
            // After the name come 01 for traded, 0A00 for level 10, 01 for the mode and 6400 6500
            // 07 for the place: 0x0064 is 100, 0x0065 is 101, and the floor takes a single byte.
            auto& talk = expectTalk(m, 5, CHATMESSAGE_MODE_SAY);
            talk.set_is_traded(true);
            setCoordinate(*talk.mutable_position(), 100, 101, 7);
        } },
    { "talk in a channel carries the channel id", "AA 05000000 " + SpeakerName + "00 0A00 07 0500 " + Hi,
        [](GameserverMessage& m) {
            // A traded byte of 00 sets the field to false, whereas with statement id 0 the field
            // stays unset. Mode 07 is followed by a two-byte channel id where saying has its
            // place.
            auto& talk = expectTalk(m, 5, CHATMESSAGE_MODE_CHANNEL);
            talk.set_is_traded(false);
            talk.set_channel_id(5);
        } },
    { "the game master channel carries the channel id", "AA 00000000 " + SpeakerName + "0A00 0E 0600 " + Hi,
        [](GameserverMessage& m) { expectTalk(m, 0, CHATMESSAGE_MODE_GAMEMASTER_CHANNEL).set_channel_id(6); } },
    { "name and text end at a NUL, their bytes are still consumed", "AA 00000000 0300 410042 0A00 04 0300 680069",
        [](GameserverMessage& m) {
            // The count 0300 covers 41 00 42, yet the name is "A". If reading went on right after
            // the NUL, the level would be taken from 42 0A and come out as 2626 instead of 10.
            auto& talk = expectTalk(m, 0, CHATMESSAGE_MODE_PRIVATE_FROM);
            talk.set_speaker_name("A");
            talk.set_text("h");
        } },
    { "damage: place, two signed values and their colours", "B4 17 6400 6500 07 FFFFFFFF 05 0A000000 06 " + Hi,
        [](GameserverMessage& m) {
            // After the place, a four-byte value and a one-byte colour come twice: FFFFFFFF read
            // as signed is -1 with colour 5, then 0A000000 is 10 with colour 6.
            auto& message = expectGameMessage(m, CHATMESSAGE_MODE_DAMAGE_DEALED);
            setCoordinate(*message.mutable_position(), 100, 101, 7);
            message.set_primary_value(-1);
            message.set_primary_color(5);
            message.set_secondary_value(10);
            message.set_secondary_color(6);
        } },
    { "heal: place and one value", "B4 19 6400 6500 07 0A000000 05 " + Hi,
        [](GameserverMessage& m) {
            // Mode 19 has one value and one colour, so the text follows directly after 05 and the
            // secondary fields stay unset.
            auto& message = expectGameMessage(m, CHATMESSAGE_MODE_HEAL);
            setCoordinate(*message.mutable_position(), 100, 101, 7);
            message.set_primary_value(10);
            message.set_primary_color(5);
        } },
    { "guild: a channel id", "B4 21 0500 " + Hi,
        [](GameserverMessage& m) { expectGameMessage(m, CHATMESSAGE_MODE_GUILD).set_channel_id(5); } },
    { "game: the text alone", "B4 13 0300 680069",
        [](GameserverMessage& m) { expectGameMessage(m, CHATMESSAGE_MODE_GAME).set_text("h"); } },
});

TEST(ChatMessages, TalkAndGameMessagesDecodeTheirBytesExactly)
{
    expectTranslations(talkAndGameMessagesDecodeTheirBytesExactlyRows.cases);
}

// Counts differ in width: the channel list starts with a one-byte count, while participants and
// other names each have a two-byte one.
const TTranslationTable channelsDecodeTheirBytesExactlyRows({
    { "channel list", "AB 02 0100 0100 61 0200 0000",
        [](GameserverMessage& m) {
            auto& channels = expectPayload<GameserverMessageChannels>(m, GAMESERVER_MESSAGE_TYPE_CHANNELS);
            auto& first = *channels.add_channels();
            first.set_channel_id(1);
            first.set_name("a");
            auto& second = *channels.add_channels();
            second.set_channel_id(2);
            second.set_name("");
        } },
    { "an opened channel without anyone still has its participants", "AC 0500 0300 616263 0000 0000",
        [](GameserverMessage& m) {
            expectOpenedChannel(
                expectPayload<GameserverMessageOpenChannel>(m, GAMESERVER_MESSAGE_TYPE_OPENCHANNEL), {}, {});
        } },
    { "the own channel with participants and invitees", "B2 0500 0300 616263 0100 0100 61 0200 0100 62 0100 63",
        [](GameserverMessage& m) {
            // 0100 0100 61 is one participant and 0200 0100 62 0100 63 are two other names; the
            // unequal lists make a swap of the two visible.
            expectOpenedChannel(
                expectPayload<GameserverMessageOpenOwnChannel>(m, GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL), { "a" },
                { "b", "c" });
        } },
    { "private channel", "AD 0300 616263",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessagePrivateChannel>(m, GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL)
                .set_character_name("abc");
        } },
    { "close channel", "B3 0500",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCloseChannel>(m, GAMESERVER_MESSAGE_TYPE_CLOSECHANNEL).set_channel_id(5);
        } },
    { "channel event", "F3 0500 0100 61 03",
        [](GameserverMessage& m) {
            auto& event = expectPayload<GameserverMessageChannelEvent>(m, GAMESERVER_MESSAGE_TYPE_CHANNELEVENT);
            event.set_channel_id(5);
            event.set_character_name("a");
            event.set_event(CHANNEL_EVENT_EXCLUDE);
        } },
});

TEST(ChatMessages, ChannelsDecodeTheirBytesExactly)
{
    expectTranslations(channelsDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable textsAndDialogsDecodeTheirBytesExactlyRows({
    { "guild message", "AE " + Hi,
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageEditGuildMessage>(m, GAMESERVER_MESSAGE_TYPE_EDITGUILDMESSAGE)
                .set_text("hi");
        } },
    { "text for a report", "81 01000000 " + Hi + " 0100 61",
        [](GameserverMessage& m) {
            auto& report = expectPayload<GameserverMessageTextForReport>(m, GAMESERVER_MESSAGE_TYPE_TEXTFORREPORT);
            report.set_text_id(1);
            report.set_text("hi");
            report.set_author("a");
        } },
    { "edit text: the traded flag comes before the date",
        "96 07000000 6400 E803 " + Hi + " 0100 61 01 0A00 323032362D31322D3132",
        [](GameserverMessage& m) {
            // E803 is 0x03E8, a maximum length of 1000. If the date were read before the traded
            // byte 01, its length would be taken from 01 0A, giving 2561 instead of 10.
            auto& text = expectPayload<GameserverMessageEditText>(m, GAMESERVER_MESSAGE_TYPE_EDITTEXT);
            text.set_text_id(7);
            text.mutable_object()->set_type_id(100);
            text.set_maximum_length(1000);
            text.set_text("hi");
            text.set_author("a");
            text.set_recently_traded(true);
            text.set_date("2026-12-12");
        } },
    { "edit list", "97 02 09000000 0100 61",
        [](GameserverMessage& m) {
            auto& list = expectPayload<GameserverMessageEditList>(m, GAMESERVER_MESSAGE_TYPE_EDITLIST);
            list.set_list_type(LIST_TYPE_HOUSE_SUBOWNERS);
            list.set_list_id(9);
            list.set_text("a");
        } },
    { "game news", "98 03000000 01",
        [](GameserverMessage& m) {
            auto& news = expectPayload<GameserverMessageShowGameNews>(m, GAMESERVER_MESSAGE_TYPE_SHOWGAMENEWS);
            news.set_news_type(3);
            news.set_notification_only(true);
        } },
    { "result dialog", "ED 3C " + Hi,
        [](GameserverMessage& m) {
            // Payload class and message type are named differently here, so one cannot be inferred
            // from the other. The byte 3C, decimal 60, is the dialog type.
            auto& dialog
                = expectPayload<GameserverMessageShowMessageDialog>(m, GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG);
            dialog.set_dialog_type(MESSAGE_BOSSTIARY_PODIUMRECEIVED);
            dialog.set_text("hi");
        } },
    { "modal dialog with buttons and choices", "FA 01000000 0100 74 0100 6D 02 0200 6F6B 01 0600 63616E63656C 02 01 0100 61 05 02 01 01",
        [](GameserverMessage& m) {
            // Buttons and choices each follow a one-byte count, and an entry is a label with a
            // one-byte value. The last bytes 02 01 01 are the escape button, the enter button and
            // the keep-open flag; escape comes first and names "cancel", enter names "ok".
            auto& dialog
                = expectPayload<GameserverMessageShowModalDialog>(m, GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG);
            dialog.set_dialog_id(1);
            dialog.set_title("t");
            dialog.set_text("m");
            auto& ok = *dialog.add_buttons();
            ok.set_label("ok");
            ok.set_value(1);
            auto& cancel = *dialog.add_buttons();
            cancel.set_label("cancel");
            cancel.set_value(2);
            auto& choice = *dialog.add_choices();
            choice.set_label("a");
            choice.set_value(5);
            dialog.set_escape_button_id(2);
            dialog.set_enter_button_id(1);
            dialog.set_keep_open_without_session(true);
        } },
});

TEST(ChatMessages, TextsAndDialogsDecodeTheirBytesExactly)
{
    expectTranslations(textsAndDialogsDecodeTheirBytesExactlyRows.cases);
}

// The error texts are written out in full with the type name and decimal opcode, so a reworded
// error in the translator has to be changed here too.
TEST(ChatMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // The floor byte 10 is hexadecimal, so 16, one past the last floor. In the second case FFFF
    // announces 65535 names, each needing at least its two-byte length, while only 0000 is left.
    expectMalformed({
        { "said below the deepest floor", "AA 00000000 0000 0A00 01 6400 6500 10 0000",
            "GAMESERVER_MESSAGE_TYPE_TALK (opcode 170): coordinate 100,101 lies on floor 16, off the floors 0 to 15" },
        { "more participants than bytes", "AC 0500 0000 FFFF 0000",
            "GAMESERVER_MESSAGE_TYPE_OPENCHANNEL (opcode 172): 65535 entries of at least 2 bytes do not fit in the 2 "
            "bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
