/*
 * Feeds bytes to a translator and compares the messages it returns, mostly in serialised form, so
 * that a stray or missing field shows up as a difference. TTranslatorOnBytes joins an input buffer
 * with its translator; reads move through that buffer, and several tests check where they stop.
 * Live server messages, serialised messages and recorded client messages each have their own read
 * method. Two tests drop messages and read new ones to check who owns the parts and that reused
 * storage keeps no leftovers; there the order of reads and resets is part of the test.
 */
#include "ServerMessageFixtures.h"
#include "TranslatorTestSupport.h"

#include "protobuf/client_chat.pb.h"
#include "protobuf/client_market.pb.h"
#include "protobuf/server_session.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

TEST(TProtobufServerMessageTranslator, StartsAtItsDefaultMapPosition)
{
    // The input is empty, so the position comes from the translator's construction and not from a
    // message.
    TTranslatorOnBytes input({});
    EXPECT_EQ(input.translator->getMapPosition(), worldmap::TWorldMapCoordinate(10, 8, 7));
}

// Unknown opcodes and the key frames come out as the Unknown payload after one byte: they are
// never read as empty.
TEST(TProtobufServerMessageTranslator, OpcodesWithoutReaderGiveTheUnknownPayloadAfterOneByte)
{
    struct TCase {
        uint8_t opcode;
        EGameserverMessageType type;
    };
    // The first element has to spell out TCase: the type of the list cannot be deduced from bare
    // braces. Opcodes 1 and 2 keep message types of their own but get the same payload as the
    // unknown ones.
    for (const TCase& testCase : { TCase { 0, GAMESERVER_MESSAGE_TYPE_UNKNOWN }, { 5, GAMESERVER_MESSAGE_TYPE_UNKNOWN },
             { 1, GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN }, { 2, GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND },
             { 46, GAMESERVER_MESSAGE_TYPE_UNKNOWN }, { 99, GAMESERVER_MESSAGE_TYPE_UNKNOWN },
             { 255, GAMESERVER_MESSAGE_TYPE_UNKNOWN } }) {
        SCOPED_TRACE(int(testCase.opcode));
        // The 1D behind the opcode is a ping of its own. It has to stay unread, which the position
        // 1 below confirms.
        TTranslatorOnBytes input(QByteArray(1, char(testCase.opcode)) + QByteArray::fromHex("1D"));
        const auto message = input.translator->readServerMessage();
        GameserverMessage expected;
        expected.set_message_type(testCase.type);
        expected.MutableExtension(GameserverMessageUnknown::payload)->set_unhandled_type(testCase.opcode);
        EXPECT_EQ(message->SerializeAsString(), expected.SerializeAsString());
        EXPECT_EQ(input.buffer->pos(), 1);
    }
}

// A message owns its parts: it outlives the translator and the other messages, and the memory
// of a dropped map serves the next messages without touching a map that is still held.
TEST(TProtobufServerMessageTranslator, MessagesOwnTheirPartsBeyondTheTranslatorAndEachOther)
{
    std::string fullMap = "64 6400 6400 07";
    // A map has 18 * 14 * 8 = 2016 fields. Each gets object type 3000, B8 0B, and the end mark 00
    // FF, whose 00 says that no empty fields follow.
    for (int field = 0; field < 18 * 14 * 8; ++field)
        fullMap += " B80B 00FF";
    // Each map is followed by a ping, so one translator hands out four messages that are held at
    // the same time.
    auto input = std::make_unique<TTranslatorOnBytes>(bytesFromHex(fullMap + " 1D" + fullMap + " 1D"));
    auto first = input->translator->readServerMessage();
    const auto firstPing = input->translator->readServerMessage();
    auto second = input->translator->readServerMessage();
    const auto secondPing = input->translator->readServerMessage();
    // Translator and buffer go before anything is serialised. A message that still pointed into
    // either would not survive the checks below.
    input.reset();
    const std::string mapBytes = first->SerializeAsString();
    ASSERT_GT(mapBytes.size(), 16384u);
    // Dropped before the third map is read, so its memory is free for reuse while the second map
    // is still held. Without this reset the test would not cover reuse next to a live map.
    first.reset();

    TTranslatorOnBytes again(bytesFromHex(fullMap));
    const auto third = again.translator->readServerMessage();
    EXPECT_EQ(second->SerializeAsString(), mapBytes);
    EXPECT_EQ(third->SerializeAsString(), mapBytes);
    EXPECT_EQ(firstPing->message_type(), GAMESERVER_MESSAGE_TYPE_PING);
    EXPECT_EQ(secondPing->message_type(), GAMESERVER_MESSAGE_TYPE_PING);
    // The copy has to be deep: it is compared after its source is gone.
    const GameserverMessage copy(*second);
    second.reset();
    EXPECT_EQ(copy.SerializeAsString(), mapBytes);
}

// A dropped message is taken again by the next message of its opcode: that message holds nothing
// of the dropped one, whether the dropped one had more parts, fewer parts, a stamp, or failed
// half-way through.
TEST(TProtobufServerMessageTranslator, AMessageReadInPlaceOfADroppedOneHoldsNothingOfIt)
{
    // The rich map covers seven fields before its filler: one with objects, one with the creature,
    // and five skipped by 05 FF. That leaves 2016 - 7 = 2009 empty ones.
    const int mapFields = 18 * 14 * 8;
    // A ground, five of a cumulative object and a container with both extras on the first
    // field, a known creature on the second and nothing on the rest.
    const std::string rich = "64 6400 6400 07 B80B B90B 05 BB0B 01 78563412 01 05000000 00FF 6200 "
        + fixtures::KnownCreature + " 05FF" + emptyFieldsHex(mapFields - 7);
    // A bare ground on each of the first 40 fields.
    std::string plain = "64 6400 6400 07";
    for (int field = 0; field < 40; ++field)
        plain += " B80B 00FF";
    // The 40 grounds end with 00 FF and skip nothing, so 2016 - 40 = 1976 fields are left to fill.
    plain += emptyFieldsHex(mapFields - 40);
    // The translator dies when this returns, so a message taken again below passes from one
    // translator to another.
    const auto readOne = [](const QByteArray& bytes) {
        TTranslatorOnBytes input(bytes);
        return input.translator->readServerMessage();
    };

    auto richMessage = readOne(bytesFromHex(rich));
    const std::string richBytes = richMessage->SerializeAsString();
    // Read while the rich one is held, so it cannot stand in its place.
    const auto plainReference = readOne(bytesFromHex(plain));
    const std::string plainBytes = plainReference->SerializeAsString();
    // If both maps serialised alike, leftovers of one in the other could not be seen.
    ASSERT_NE(richBytes, plainBytes);

    // Reading does not set this stamp, so finding metadata on the next message would mean that it
    // came from the dropped one.
    richMessage->mutable_metadata()->set_packet_sequence_number(7);
    // Kept just to compare addresses; it must not be dereferenced after the reset.
    const GameserverMessage* const droppedRich = richMessage.get();
    richMessage.reset();
    auto plainMessage = readOne(bytesFromHex(plain));
    // Proves that the storage really was taken again. A newly allocated message would pass the
    // content checks without testing anything.
    EXPECT_EQ(plainMessage.get(), droppedRich);
    EXPECT_EQ(plainMessage->SerializeAsString(), plainBytes);
    EXPECT_FALSE(plainMessage->has_metadata());

    const GameserverMessage* const droppedPlain = plainMessage.get();
    plainMessage.reset();
    // The other direction: a message with few parts is replaced by one with many, which must come
    // out complete.
    auto richAgain = readOne(bytesFromHex(rich));
    EXPECT_EQ(richAgain.get(), droppedPlain);
    EXPECT_EQ(richAgain->SerializeAsString(), richBytes);
    // Frees the rich message, so the read that fails next can take its place.
    richAgain.reset();

    // Cut short inside the creature: the parts read so far are dropped with the failed message.
    EXPECT_THROW(readOne(bytesFromHex(rich).left(35)), std::runtime_error);
    // The 35 bytes were 6 of opcode and position, 19 of the first field, 2 that announce the
    // creature and 8 of the creature itself. The objects of the first field had thus been read
    // when the error came, and none of them may show up here.
    const auto plainAfterFailure = readOne(bytesFromHex(plain));
    EXPECT_EQ(plainAfterFailure->SerializeAsString(), plainBytes);
}

TEST(TProtobufServerMessageTranslator, KeepsEveryCharacterOfStringsButCreatureNames)
{
    TTranslatorOnBytes input(bytesFromHex("14 0300 410042"));
    const auto message = input.translator->readServerMessage();
    // The length 3 is given because a std::string made from the literal alone would end at the
    // zero byte.
    EXPECT_EQ(message->GetExtension(GameserverMessageLoginError::payload).text(), std::string("A\0B", 3));
}

TEST(TProtobufServerMessageTranslator, ReadsSerializedMessagesAndRefusesDamagedOnes)
{
    GameserverMessage server;
    server.set_message_type(GAMESERVER_MESSAGE_TYPE_LOGINWAIT);
    server.MutableExtension(GameserverMessageLoginWait::payload)->set_wait_seconds(9);
    GameclientMessage client;
    client.set_message_type(GAMECLIENT_MESSAGE_TYPE_TALK);
    client.MutableExtension(GameclientMessageTalk::payload)->set_text("hi");
    const QByteArray serverBytes = QByteArray::fromStdString(server.SerializeAsString());
    const QByteArray clientBytes = QByteArray::fromStdString(client.SerializeAsString());

    // Serialised messages are read by a size the caller passes. The first read must stop exactly
    // at that size, or the client message behind it would not parse.
    TTranslatorOnBytes input(serverBytes + clientBytes);
    EXPECT_EQ(input.translator->readSerializedServerMessage(serverBytes.size())->SerializeAsString(),
        server.SerializeAsString());
    EXPECT_EQ(input.translator->readSerializedClientMessage(clientBytes.size())->SerializeAsString(),
        client.SerializeAsString());
    EXPECT_TRUE(input.atEnd());

    // Cut inside the payload, and without the required type.
    for (const QByteArray& damaged : { serverBytes.left(serverBytes.size() - 1), serverBytes.mid(2) }) {
        // Two copies, so the client read further down still has enough bytes after the server read
        // has failed.
        TTranslatorOnBytes broken(damaged + damaged);
        // EXPECT_THROW would not show the text of the error, which has to name the size.
        // ADD_FAILURE is reached when nothing was thrown.
        try {
            broken.translator->readSerializedServerMessage(damaged.size());
            ADD_FAILURE() << "a damaged server message was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                QString("a serialised server message of %1 bytes does not parse").arg(damaged.size()).toStdString());
        }
        EXPECT_THROW(broken.translator->readSerializedClientMessage(damaged.size()), std::runtime_error);
    }
    // These bytes are intact, but one more is asked for than the input holds.
    TTranslatorOnBytes tooShort(serverBytes);
    EXPECT_THROW(tooShort.translator->readSerializedServerMessage(serverBytes.size() + 1), std::runtime_error);
}

// The expect function checks nothing itself: it builds the message that reading the hex must give,
// and the test compares the two.
struct TRecordedCase {
    std::string name;
    std::string hex;
    std::function<void(GameclientMessage&)> expect;
};

TEST(TProtobufServerMessageTranslator, ReadsTheClientMessagesThatSessionDumpsRecord)
{
    const std::vector<TRecordedCase> cases = {
        { "private talk has a receiver", "96 05 0300 416E6E 0200 6869",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_TALK);
                auto& talk = *m.MutableExtension(GameclientMessageTalk::payload);
                // Mode 05 puts the receiver ahead of the text; both are a two-byte length and
                // their characters.
                talk.set_mode(CHATMESSAGE_MODE_PRIVATE_TO);
                talk.set_receiver("Ann");
                talk.set_text("hi");
            } },
        { "channel talk has a channel", "96 0E 0700 0200 6869",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_TALK);
                auto& talk = *m.MutableExtension(GameclientMessageTalk::payload);
                talk.set_mode(CHATMESSAGE_MODE_GAMEMASTER_CHANNEL);
                // Mode 0E has a two-byte channel id, 07 00, where a private message has its
                // receiver.
                talk.set_channel_id(7);
                talk.set_text("hi");
            } },
        { "saying has neither", "96 01 0200 6869",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_TALK);
                auto& talk = *m.MutableExtension(GameclientMessageTalk::payload);
                talk.set_mode(CHATMESSAGE_MODE_SAY);
                talk.set_text("hi");
            } },
        { "browsing an upgradeable object has its tier", "F5 03 BD0B 02",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETBROWSE);
                auto& browse = *m.MutableExtension(GameclientMessageMarketBrowse::payload);
                browse.set_browse_type(SINGLE_OBJECT);
                // The reader has to know that this type, BD 0B or 3005, can be upgraded: nothing
                // in the bytes announces the tier that follows.
                browse.mutable_object_type()->set_type_id(UpgradeableType);
                browse.mutable_object_type()->set_tier(2);
            } },
        { "browsing the own offers has no object", "F5 02",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETBROWSE);
                m.MutableExtension(GameclientMessageMarketBrowse::payload)->set_browse_type(ACTIVE_OFFER);
            } },
        { "browsing of a kind the protocol does not declare has no object", "F5 00",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETBROWSE);
                m.MutableExtension(GameclientMessageMarketBrowse::payload)
                    ->set_browse_type(static_cast<EMarketBrowseType>(0));
            } },
        { "an offer of a plain object", "F6 01 B80B 0500 E803000000000000 01",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETCREATE);
                auto& create = *m.MutableExtension(GameclientMessageMarketCreate::payload);
                create.set_offer_type(OFFER_TYPE_SELL);
                // Type 3000 has no tier, so the 05 00 behind it is already the amount. The price
                // after that is eight bytes wide.
                create.mutable_object_type()->set_type_id(3000);
                create.set_amount(5);
                create.set_piece_price(1000);
                create.set_anonymous(true);
            } },
        { "a cancelled offer", "F7 64000000 0700",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETCANCEL);
                auto& id = *m.MutableExtension(GameclientMessageMarketCancel::payload)->mutable_market_offer_id();
                id.set_termination_timestamp(100);
                id.set_unique_identifier(7);
            } },
        { "an accepted offer", "F8 64000000 0700 0300",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETACCEPT);
                auto& accept = *m.MutableExtension(GameclientMessageMarketAccept::payload);
                accept.mutable_market_offer_id()->set_termination_timestamp(100);
                accept.mutable_market_offer_id()->set_unique_identifier(7);
                accept.set_amount(3);
            } },
        { "any other declared type is unknown with its type", "0F",
            [](GameclientMessage& m) {
                // The type is kept because it is declared, but the content goes into the Unknown
                // payload with the opcode 0x0F, 15.
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_ENTERWORLD);
                m.MutableExtension(GameclientMessageUnknown::payload)->set_opcode(15);
            } },
        { "an undeclared type is unknown", "01",
            [](GameclientMessage& m) {
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
                m.MutableExtension(GameclientMessageUnknown::payload)->set_opcode(1);
            } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QByteArray bytes = bytesFromHex(testCase.hex);
        TTranslatorOnBytes input(bytes);
        GameclientMessage expected;
        testCase.expect(expected);
        EXPECT_EQ(input.translator->readRecordedClientMessage()->SerializeAsString(), expected.SerializeAsString());
        EXPECT_TRUE(input.atEnd());
        // Stopping anywhere short of the end must throw, so no case may have a beginning that is a
        // valid message by itself. Cases of one byte skip this loop.
        for (int length = 1; length < bytes.size(); ++length) {
            TTranslatorOnBytes prefix(bytes.left(length));
            EXPECT_THROW(prefix.translator->readRecordedClientMessage(), std::runtime_error) << "prefix " << length;
        }
    }
}

TEST(TProtobufServerMessageTranslator, RefusesRecordedTalkInAnUndeclaredMode)
{
    // With mode 01 these bytes would be a complete message with an empty text, so the refusal is
    // due to the mode FF and not to missing input.
    TTranslatorOnBytes input(bytesFromHex("96 FF 0000"));
    EXPECT_THROW(input.translator->readRecordedClientMessage(), std::runtime_error);
}

} // namespace
} // namespace quarn::protocol::tests
