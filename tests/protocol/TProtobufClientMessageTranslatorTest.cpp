#include "ClientMessageGoldenRows.h"

#include "support/RsaTestKey.h"

#include <set>

namespace quarn::protocol::test {

using namespace protobuf::protocol;

namespace {
const QByteArray XteaKey = QByteArray::fromHex("000102030405060708090A0B0C0D0E0F");

// A login of the Linux client: the fields in front of the block are
// 07 00, 28 05, 04 03 02 01, "14.12", 70 11, 00.
void fillLogin(GameclientMessageLogin& login, EClientType clientType)
{
    login.set_client_type(clientType);
    login.set_protocol_version(1320);
    login.set_client_version(0x01020304);
    login.set_client_version_text("14.12");
    login.set_content_version(70000);
    login.set_connection_type(CONNECTION_TYPE_PROTECTED);
    auto* block = login.mutable_encrypted_block();
    block->set_xtea_key(XteaKey.toStdString());
    block->set_session_key("s3ss");
    block->set_character_name("Ulva");
    block->set_challenge_timestamp(77);
    block->set_challenge_random(300);
    block->set_email("u@q");
    block->set_password("pw");
}

TGoldenRow loginRow(
    const std::string& name, EClientType clientType, const std::string& clientTypeHex, const std::string& plainBlockHex)
{
    TGoldenRow golden = row<GameclientMessageLogin>(
        name, [clientType](GameclientMessageLogin& m) { fillLogin(m, clientType); },
        "0A " + clientTypeHex + " 28 05 04 03 02 01 05 00 31 34 2E 31 32 70 11 00");
    golden.hasEncryptedBlock = true;
    golden.plainBlockStart = QByteArray::fromHex(QByteArray::fromStdString(plainBlockHex));
    return golden;
}

std::shared_ptr<GameclientMessage> envelope(EGameclientMessageType type)
{
    auto message = std::make_shared<GameclientMessage>();
    message->set_message_type(type);
    return message;
}

std::vector<TGoldenRow> allRows()
{
    std::vector<TGoldenRow> rows;
    for (auto table :
        { sessionMovementCombatOutfitRows, objectContainerInventoryDepotRows, chatSocialPartyTextReportRows,
            tradeMarketStoreRows, cyclopediaProgressionQuestRewardRankingRows, dispatchAndLoginRows }) {
        for (TGoldenRow& golden : table())
            rows.push_back(std::move(golden));
    }
    return rows;
}

std::string translationError(const std::shared_ptr<const GameclientMessage>& message)
{
    TTranslatorUnderTest translator;
    try {
        translator.translate(message);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "nothing thrown";
}
} // namespace

std::vector<TGoldenRow> dispatchAndLoginRows()
{
    TGoldenRow disbandParty = row<GameclientMessageDisbandParty>("DisbandPartyIsItsOpcodeAndAWarning", "A9");
    disbandParty.warns = true;
    // Type 0 carries the payload of a recorded message whose fields are unknown.
    TGoldenRow unknown;
    unknown.name = "UnknownIsItsOpcodeAndAWarning";
    unknown.payloadNumber = GameclientMessageUnknown::payload.number();
    auto unknownMessage = envelope(GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
    unknownMessage->MutableExtension(GameclientMessageUnknown::payload)->set_opcode(99);
    unknown.message = unknownMessage;
    unknown.expected = QByteArray(1, '\0');
    unknown.warns = true;

    TGoldenRow secondaryLogin = row<GameclientMessageSecondaryLogin>(
        "SecondaryLogin",
        [](GameclientMessageSecondaryLogin& m) {
            m.set_connection_type(CONNECTION_TYPE_UNPROTECTED);
            m.mutable_encrypted_block()->set_session_key_digest("AB12");
            m.mutable_encrypted_block()->set_server_text("ok");
        },
        "0B 01");
    secondaryLogin.hasEncryptedBlock = true;
    secondaryLogin.plainBlockStart = QByteArray::fromHex("00 04 00 41 42 31 32 02 00 6F 6B");

    return {
        row<GameclientMessageQuitGame>("QuitGameIsOneByte", "14"),
        disbandParty,
        unknown,
        loginRow("LoginOfTheLinuxClient", CLIENT_TYPE_QT_CLIENT_LINUX, "07 00",
            "00 000102030405060708090A0B0C0D0E0F 00 04 00 73 33 73 73 04 00 55 6C 76 61 4D 00 00 00 2C"),
        loginRow("LoginOfTheWatchClientCarriesFourStrings", CLIENT_TYPE_BRAKKONWATCH, "04 00",
            "00 000102030405060708090A0B0C0D0E0F 00 03 00 75 40 71 04 00 55 6C 76 61 02 00 70 77 00 00 4D 00 00 00 2C"),
        secondaryLogin,
    };
}

TEST_P(TClientMessageGolden, WritesItsBytes)
{
    expectRowWritten(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    DispatchAndLogin, TClientMessageGolden, ::testing::ValuesIn(dispatchAndLoginRows()), goldenRowName);

TEST(TProtobufClientMessageTranslator, EveryClientPayloadOfTheSchemaHasAGoldenRow)
{
    std::set<int> covered;
    std::set<std::string> names;
    for (const TGoldenRow& golden : allRows()) {
        covered.insert(golden.payloadNumber);
        EXPECT_TRUE(names.insert(golden.name).second) << "two rows are named " << golden.name;
    }
    struct TPayload {
        const char* className;
        int number;
    };
#define QUARN_PAYLOAD_OF_SCHEMA(Class, number) { #Class, number },
    const std::vector<TPayload> payloads = { QUARN_GAMECLIENT_PAYLOADS(QUARN_PAYLOAD_OF_SCHEMA) };
#undef QUARN_PAYLOAD_OF_SCHEMA
    for (const TPayload& payload : payloads)
        EXPECT_TRUE(covered.count(payload.number))
            << payload.className << " (" << payload.number << ") has no golden row";
    EXPECT_EQ(payloads.size(), 155u);
}

TEST(TProtobufClientMessageTranslator, OpcodeComesFromTheTypeAndTheBodyFromThePayloadFound)
{
    auto message = envelope(GAMECLIENT_MESSAGE_TYPE_ATTACK);
    message->MutableExtension(GameclientMessageGoNorth::payload);
    TTranslatorUnderTest translator;
    EXPECT_EQ(translator.translate(message).toHex(' '), "a1");
    EXPECT_TRUE(translator.warnings().isEmpty());
}

TEST(TProtobufClientMessageTranslator, FirstPayloadInTheFixedOrderWins)
{
    // Talk (150) is looked for before Attack (161); the opcode still comes from the type.
    auto message = envelope(GAMECLIENT_MESSAGE_TYPE_ATTACK);
    message->MutableExtension(GameclientMessageAttack::payload)->set_creature_id(1);
    message->MutableExtension(GameclientMessageTalk::payload)->set_text("hi");
    TTranslatorUnderTest translator;
    EXPECT_EQ(translator.translate(message).toHex(' '), "a1 00 02 00 68 69");
}

TEST(TProtobufClientMessageTranslator, MessageWithoutPayloadIsItsOpcodeAndTheWarning)
{
    TTranslatorUnderTest translator;
    EXPECT_EQ(translator.translate(envelope(GAMECLIENT_MESSAGE_TYPE_DISBANDPARTY)).toHex(' '), "a9");
    ASSERT_EQ(translator.warnings().size(), 1);
    EXPECT_EQ(translator.warnings().first(),
        "TProtobufClientMessageTranslator: received GameClientMessage with no or unexpected extension. Did you "
        "forget to implement a translator?");
}

TEST(TProtobufClientMessageTranslator, LoginBlockLayoutOfTheExample)
{
    // Client type 5, 16-byte key, a 30-character session key, a 20-character name, challenge 77 and 300:
    // 1 + 16 + 1 + (2 + 30) + (2 + 20) + 4 + 1 = 77 bytes before the random filler.
    auto message = envelope(GAMECLIENT_MESSAGE_TYPE_LOGIN);
    auto* login = message->MutableExtension(GameclientMessageLogin::payload);
    fillLogin(*login, CLIENT_TYPE_QT_CLIENT_WINDOWS);
    const std::string sessionKey(30, 'k');
    const std::string name(20, 'n');
    login->mutable_encrypted_block()->set_session_key(sessionKey);
    login->mutable_encrypted_block()->set_character_name(name);

    TTranslatorUnderTest translator;
    const QByteArray written = translator.translate(message);
    const QByteArray header = QByteArray::fromHex("0A 05 00 28 05 04 03 02 01 05 00 31 34 2E 31 32 70 11 00");
    ASSERT_EQ(written.size(), header.size() + 128);
    EXPECT_EQ(written.left(header.size()), header);

    const QByteArray plain = testsupport::decryptWithTestKey(written.right(128));
    EXPECT_EQ(plain.at(0), '\0');
    EXPECT_EQ(plain.mid(1, 16), XteaKey);
    EXPECT_EQ(plain.at(17), '\0');
    EXPECT_EQ(plain.mid(18, 2), QByteArray::fromHex("1E00"));
    EXPECT_EQ(plain.mid(20, 30).toStdString(), sessionKey);
    EXPECT_EQ(plain.mid(50, 2), QByteArray::fromHex("1400"));
    EXPECT_EQ(plain.mid(52, 20).toStdString(), name);
    EXPECT_EQ(plain.mid(72, 4), QByteArray::fromHex("4D000000"));
    EXPECT_EQ(plain.mid(76, 1), QByteArray::fromHex("2C"));

    // The filler after byte 77 is random: two logins differ only there.
    const QByteArray again = testsupport::decryptWithTestKey(translator.translate(message).right(128));
    EXPECT_EQ(again.left(77), plain.left(77));
    EXPECT_NE(again.mid(77), plain.mid(77));
}

TEST(TProtobufClientMessageTranslator, LoginWithoutBlockEncryptsTheDefaultBlock)
{
    auto message = envelope(GAMECLIENT_MESSAGE_TYPE_LOGIN);
    message->MutableExtension(GameclientMessageLogin::payload);
    TTranslatorUnderTest translator;
    const QByteArray written = translator.translate(message);
    ASSERT_EQ(written.size(), 1 + 2 + 2 + 4 + 2 + 2 + 1 + 128);
    const QByteArray plain = testsupport::decryptWithTestKey(written.right(128));
    EXPECT_EQ(plain.left(11).toHex(' '), "00 00 00 00 00 00 00 00 00 00 00");
}

TEST(TProtobufClientMessageTranslator, LoginBlockLongerThanTheModulusIsRefused)
{
    auto message = envelope(GAMECLIENT_MESSAGE_TYPE_LOGIN);
    auto* login = message->MutableExtension(GameclientMessageLogin::payload);
    fillLogin(*login, CLIENT_TYPE_BRAKKONWATCH);
    // 1 + 16 + 1 + (2 + 60) + (2 + 4) + (2 + 40) + 2 + 4 + 1 = 135 bytes.
    login->mutable_encrypted_block()->set_email(std::string(60, 'e'));
    login->mutable_encrypted_block()->set_password(std::string(40, 'p'));
    EXPECT_EQ(translationError(message), "RSA block of 135 bytes is longer than the key's 128");

    auto secondary = envelope(GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN);
    secondary->MutableExtension(GameclientMessageSecondaryLogin::payload)
        ->mutable_encrypted_block()
        ->set_server_text(std::string(200, 't'));
    EXPECT_EQ(translationError(secondary), "RSA block of 205 bytes is longer than the key's 128");
}

TEST(TProtobufClientMessageTranslator, ListsLongerThanTheirCountAreRefused)
{
    auto path = envelope(GAMECLIENT_MESSAGE_TYPE_GOPATH);
    for (int step = 0; step < 256; ++step)
        path->MutableExtension(GameclientMessageGoPath::payload)->add_steps(STEP_DIRECTION_EAST);
    EXPECT_EQ(translationError(path), "GoPath steps: 256 entries cannot be sent behind a count of at most 255");

    auto buddy = envelope(GAMECLIENT_MESSAGE_TYPE_EDITBUDDY);
    for (int group = 0; group < 300; ++group)
        buddy->MutableExtension(GameclientMessageEditBuddy::payload)->mutable_buddy()->add_group_ids(1);
    EXPECT_EQ(translationError(buddy), "EditBuddy groups: 300 entries cannot be sent behind a count of at most 255");

    auto lootList = envelope(GAMECLIENT_MESSAGE_TYPE_QUICKLOOTBLACKWHITELIST);
    for (int type = 0; type < 65536; ++type)
        lootList->MutableExtension(GameclientMessageQuickLootBlackWhitelist::payload)->add_object_types(1);
    EXPECT_EQ(translationError(lootList),
        "QuickLootBlackWhitelist object types: 65536 entries cannot be sent behind a count of at most 65535");

    auto exiva = envelope(GAMECLIENT_MESSAGE_TYPE_SETEXIVAOPTIONS);
    for (int name = 0; name < 65536; ++name)
        exiva->MutableExtension(GameclientMessageUpdateExivaOptions::payload)->mutable_options()->add_removed_guilds();
    EXPECT_EQ(translationError(exiva),
        "UpdateExivaOptions removed guilds: 65536 entries cannot be sent behind a count of at most 65535");
}

TEST(TProtobufClientMessageTranslator, ListsOfAFullCountAreWritten)
{
    auto path = envelope(GAMECLIENT_MESSAGE_TYPE_GOPATH);
    for (int step = 0; step < 255; ++step)
        path->MutableExtension(GameclientMessageGoPath::payload)->add_steps(STEP_DIRECTION_EAST);
    TTranslatorUnderTest translator;
    const QByteArray written = translator.translate(path);
    ASSERT_EQ(written.size(), 2 + 255);
    EXPECT_EQ(written.left(3).toHex(' '), "64 ff 01");
}

TEST(TProtobufClientMessageTranslator, ObjectInfoAndQuestFlagsKeepTheirFirst255Entries)
{
    auto info = envelope(GAMECLIENT_MESSAGE_TYPE_GETOBJECTINFO);
    for (int entry = 0; entry < 300; ++entry)
        *info->MutableExtension(GameclientMessageGetObjectInfo::payload)->add_object_identifiers()
            = objectIdentifier(entry, 1);
    TTranslatorUnderTest translator;
    const QByteArray infoBytes = translator.translate(info);
    ASSERT_EQ(infoBytes.size(), 2 + 255 * 3);
    EXPECT_EQ(infoBytes.left(2).toHex(' '), "f3 ff");
    EXPECT_EQ(infoBytes.right(3).toHex(' '), "fe 00 01");

    auto flags = envelope(GAMECLIENT_MESSAGE_TYPE_TRACKQUESTFLAGS);
    for (int flag = 0; flag < 300; ++flag)
        flags->MutableExtension(GameclientMessageTrackQuestflags::payload)->add_questflags(flag);
    const QByteArray flagBytes = translator.translate(flags);
    ASSERT_EQ(flagBytes.size(), 2 + 255 * 2);
    EXPECT_EQ(flagBytes.right(2).toHex(' '), "fe 00");
}

TEST(TProtobufClientMessageTranslator, SkillGridOfFewerThan36TilesIsRefused)
{
    auto grid = envelope(GAMECLIENT_MESSAGE_TYPE_APPLYSKILLGRID);
    for (int tile = 0; tile < 35; ++tile)
        grid->MutableExtension(GameclientMessageApplySkillGrid::payload)->add_tile_points(1);
    EXPECT_EQ(translationError(grid), "ApplySkillGrid: 35 tile values given, the skill wheel needs 36");
    auto empty = envelope(GAMECLIENT_MESSAGE_TYPE_APPLYSKILLGRID);
    empty->MutableExtension(GameclientMessageApplySkillGrid::payload);
    EXPECT_EQ(translationError(empty), "ApplySkillGrid: 0 tile values given, the skill wheel needs 36");
}

} // namespace quarn::protocol::test

namespace quarn::protocol::test {

TEST(TProtobufClientMessageTranslator, TextTooLongForItsCountIsRefused)
{
    auto message = std::make_shared<GameclientMessage>();
    message->set_message_type(GAMECLIENT_MESSAGE_TYPE_TALK);
    message->MutableExtension(GameclientMessageTalk::payload)->set_text(std::string(65536, 'a'));
    TTranslatorUnderTest translator;
    EXPECT_THROW(
        {
            try {
                translator.translate(message);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "string of 65536 characters does not fit a length field of at most 65535");
                throw;
            }
        },
        std::runtime_error);
}

} // namespace quarn::protocol::test
