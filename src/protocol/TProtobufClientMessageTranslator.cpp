/*
 * Turns a protobuf client message into the bytes the game server reads. translate writes the
 * opcode, then walks a static table whose entries pair a presence test with a body writer, and
 * runs the first entry whose payload the message carries. The body writers put their fields out
 * through small helpers that share one device writer, so the order of the calls is the wire
 * format. The login blocks are composed in a memory buffer and encrypted before they join the
 * stream. A list too long for its count is refused with std::invalid_argument or, in two messages,
 * cut to what the count can say.
 */
#include "protocol/TProtobufClientMessageTranslator.h"

#include "protocol/ObjectPositionRecords.h"

#include <QBuffer>
#include <QtDebug>

#include <algorithm>
#include <stdexcept>

namespace quarn::protocol {

using namespace protobuf::protocol;
using TTranslator = TProtobufClientMessageTranslator;

namespace {
// The number of tiles of the skill wheel; its message carries exactly this many values.
constexpr int SkillGridTiles = 36;

// Recovers the class from a pointer to one of its const accessors, so that a table entry can name
// the field alone. The primary template has no body: anything but a const member function without
// parameters fails to compile.
template <class> struct TAccessorClass;
template <class Class, class Result> struct TAccessorClass<Result (Class::*)() const> {
    using type = Class;
};
// For &GameclientMessageJoinChannel::channel_id this is GameclientMessageJoinChannel.
template <auto Field> using TPayloadOf = typename TAccessorClass<decltype(Field)>::type;

// Presence is that of the extension itself: a payload that was set but whose fields all hold their
// defaults still counts as present.
template <class Payload> bool hasPayload(const GameclientMessage& message)
{
    // Relies on every payload type declaring its extension under the name `payload`.
    return message.HasExtension(Payload::payload);
}

// Takes the writer as a parameter because the login blocks write their text to a buffer, while
// writeString sends its text to the message's device.
void writeText(shared::TIODeviceWriter& writer, const std::string& utf8)
{
    // The text is decoded from UTF-8 first, so a two-byte "ü" reaches the writer as one character.
    writer.writeString16(QString::fromStdString(utf8));
}

// Gives the exception back instead of throwing it, which keeps the throw visible in the callers.
// For ("GoPath steps", 300, 255) the text is "GoPath steps: 300 entries cannot be sent behind a
// count of at most 255".
std::invalid_argument countTooLarge(const char* list, int count, int maximum)
{
    // The arguments are filled in one after the other, so a %2 or %3 inside `list` would be taken
    // for a placeholder: the list names must not contain any.
    return std::invalid_argument(QString("%1: %2 entries cannot be sent behind a count of at most %3")
                                     .arg(list)
                                     .arg(count)
                                     .arg(maximum)
                                     .toStdString());
}
} // namespace

// One row of the table. It holds plain function pointers and no translator, which is why a single
// table can serve every instance.
struct TProtobufClientMessageTranslator::TDispatchEntry {
    bool (*isPresent)(const GameclientMessage& message);
    // Null for a message that is its opcode alone.
    void (*write)(TTranslator& translator, const GameclientMessage& message);
};

// A message without a body still needs its row: without one, translate would run to the end of the
// table and log it as unexpected.
template <class Payload> TTranslator::TDispatchEntry TTranslator::opcodeOnly()
{
    return { &hasPayload<Payload>, nullptr };
}

// Body is a template argument, so the lambda captures nothing and converts to the plain function
// pointer that `write` is. Each pair of payload and body gets a function of its own.
template <class Payload, void (TTranslator::*Body)(const Payload&)> TTranslator::TDispatchEntry TTranslator::writtenBy()
{
    return { &hasPayload<Payload>, [](TTranslator& translator, const GameclientMessage& message) {
                (translator.*Body)(message.GetExtension(Payload::payload));
            } };
}

// Shortens the row of a payload with one field on the wire: the payload type follows from the
// accessor. singleField<&T::writeU16, &GameclientMessageJoinChannel::channel_id> becomes a
// writtenBy row whose body calls writeU16(payload.channel_id()).
template <auto Write, auto Field> TTranslator::TDispatchEntry TTranslator::singleField()
{
    using Payload = TPayloadOf<Field>;
    return writtenBy<Payload, &TTranslator::writeSingleField<Payload, Field, Write>>();
}

// Write fixes the width on the wire, not the field's type in the record: a 32-bit field sent with
// writeU8 takes one byte.
template <class Payload, auto Field, auto Write> void TTranslator::writeSingleField(const Payload& payload)
{
    (this->*Write)((payload.*Field)());
}

// Fits payloads that call their fields position and object; a payload with other names, such as
// GameclientMessageGatherAll, has a writer of its own.
template <class Payload> void TTranslator::writeObjectReferenceBody(const Payload& payload)
{
    writeObjectReference(payload.position(), payload.object());
}

// The creature id follows the complete object reference, as a full 32-bit value.
template <class Payload> void TTranslator::writeObjectReferenceAndCreatureBody(const Payload& payload)
{
    writeObjectReference(payload.position(), payload.object());
    writeU32(payload.creature_id());
}

// For requests that name a kind of object and not a place: no coordinate is written, just the type
// id and the subtype byte.
template <class Payload> void TTranslator::writeObjectTypeBody(const Payload& payload)
{
    writeTypeIdAndStackByte(payload.object());
}

// Writes the coordinate as the payload gives it, without the position helper, which is needed only
// for an ObjectPosition.
template <class Payload> void TTranslator::writeCoordinateBody(const Payload& payload)
{
    writeCoordinate(payload.coordinate());
}

// Attack and follow share this layout of two 32-bit ids; the second is written whatever its value,
// so the body has a fixed length.
template <class Payload> void TTranslator::writeCreatureTargetBody(const Payload& payload)
{
    writeU32(payload.creature_id());
    writeU32(payload.second_creature_id());
}

// The name comes before the channel id here. Inviting and excluding differ in their opcode alone.
template <class Payload> void TTranslator::writeChannelInvitationBody(const Payload& payload)
{
    writeString(payload.player_name());
    writeU16(payload.channel_id());
}

// The order in which the payloads are looked for; the first one present is written.
const std::vector<TTranslator::TDispatchEntry>& TTranslator::dispatchTable()
{
    using T = TTranslator;
    // Built on the first call and kept for the life of the program; the language makes that first
    // initialisation safe for concurrent callers. A new payload needs a row here, and its place
    // matters only for a message that carries more than one payload.
    static const std::vector<TDispatchEntry> table = {
        writtenBy<GameclientMessageLogin, &T::writeLogin>(),
        writtenBy<GameclientMessageSecondaryLogin, &T::writeSecondaryLogin>(),
        opcodeOnly<GameclientMessageQuitGame>(),
        opcodeOnly<GameclientMessageConnectionPingBack>(),
        opcodeOnly<GameclientMessagePingBack>(),
        opcodeOnly<GameclientMessagePing>(),
        writtenBy<GameclientMessageTrackBestiaryRace, &T::writeTrackBestiaryRace>(),
        opcodeOnly<GameclientMessageGoNorth>(),
        opcodeOnly<GameclientMessageGoEast>(),
        opcodeOnly<GameclientMessageGoSouth>(),
        opcodeOnly<GameclientMessageGoWest>(),
        opcodeOnly<GameclientMessageStop>(),
        opcodeOnly<GameclientMessageCancel>(),
        opcodeOnly<GameclientMessageGoNorthEast>(),
        opcodeOnly<GameclientMessageGoSouthEast>(),
        opcodeOnly<GameclientMessageGoSouthWest>(),
        opcodeOnly<GameclientMessageGoNorthWest>(),
        writtenBy<GameclientMessageGoPath, &T::writeGoPath>(),
        opcodeOnly<GameclientMessageRotateNorth>(),
        opcodeOnly<GameclientMessageRotateEast>(),
        opcodeOnly<GameclientMessageRotateSouth>(),
        opcodeOnly<GameclientMessageRotateWest>(),
        opcodeOnly<GameclientMessageEnterWorld>(),
        singleField<&T::writeU8, &GameclientMessageClaimTournamentReward::reward_id>(),
        opcodeOnly<GameclientMessageTournamentInformation>(),
        writtenBy<GameclientMessageSubscribeToUpdates, &T::writeSubscribeToUpdates>(),
        writtenBy<GameclientMessageTournamentLeaderboard, &T::writeTournamentLeaderboard>(),
        writtenBy<GameclientMessageEquipObject, &T::writeObjectTypeBody<GameclientMessageEquipObject>>(),
        writtenBy<GameclientMessageMoveObject, &T::writeMoveObject>(),
        writtenBy<GameclientMessageToggleWrapState, &T::writeObjectReferenceBody<GameclientMessageToggleWrapState>>(),
        writtenBy<GameclientMessageTurnObject, &T::writeObjectReferenceBody<GameclientMessageTurnObject>>(),
        writtenBy<GameclientMessageConfigureShowOffSocket,
            &T::writeObjectReferenceBody<GameclientMessageConfigureShowOffSocket>>(),
        writtenBy<GameclientMessageUseObject, &T::writeUseObject>(),
        writtenBy<GameclientMessageUseTwoObjects, &T::writeUseTwoObjects>(),
        writtenBy<GameclientMessageUseOnCreature,
            &T::writeObjectReferenceAndCreatureBody<GameclientMessageUseOnCreature>>(),
        writtenBy<GameclientMessageLook, &T::writeObjectReferenceBody<GameclientMessageLook>>(),
        singleField<&T::writeU32, &GameclientMessageLookAtCreature::creature_id>(),
        writtenBy<GameclientMessageInspectPlayer, &T::writeInspectPlayer>(),
        writtenBy<GameclientMessageInspectObject, &T::writeInspectObject>(),
        opcodeOnly<GameclientMessageBlessingsDialog>(),
        opcodeOnly<GameclientMessageMarketStatistics>(),
        singleField<&T::writeU8, &GameclientMessageCloseContainer::container_index>(),
        singleField<&T::writeU8, &GameclientMessageUpContainer::container_index>(),
        writtenBy<GameclientMessageSeekInContainer, &T::writeSeekInContainer>(),
        writtenBy<GameclientMessageSetTactics, &T::writeSetTactics>(),
        writtenBy<GameclientMessageBrowseField, &T::writeCoordinateBody<GameclientMessageBrowseField>>(),
        writtenBy<GameclientMessageTalk, &T::writeTalk>(),
        opcodeOnly<GameclientMessageMarketLeave>(),
        writtenBy<GameclientMessageMarketBrowse, &T::writeMarketBrowse>(),
        writtenBy<GameclientMessageMarketCancel, &T::writeMarketCancel>(),
        writtenBy<GameclientMessageMarketAccept, &T::writeMarketAccept>(),
        writtenBy<GameclientMessageMarketCreate, &T::writeMarketCreate>(),
        opcodeOnly<GameclientMessageCloseNPCTrade>(),
        writtenBy<GameclientMessageLookNPCTrade, &T::writeObjectTypeBody<GameclientMessageLookNPCTrade>>(),
        writtenBy<GameclientMessageBuyObject, &T::writeBuyObject>(),
        writtenBy<GameclientMessageSellObject, &T::writeSellObject>(),
        opcodeOnly<GameclientMessageAcceptTrade>(),
        opcodeOnly<GameclientMessageRejectTrade>(),
        writtenBy<GameclientMessageTradeObject,
            &T::writeObjectReferenceAndCreatureBody<GameclientMessageTradeObject>>(),
        writtenBy<GameclientMessageLookTrade, &T::writeLookTrade>(),
        writtenBy<GameclientMessageFriendSystemAction, &T::writeFriendSystemAction>(),
        writtenBy<GameclientMessageAttack, &T::writeCreatureTargetBody<GameclientMessageAttack>>(),
        writtenBy<GameclientMessageFollow, &T::writeCreatureTargetBody<GameclientMessageFollow>>(),
        opcodeOnly<GameclientMessageGetChannels>(),
        opcodeOnly<GameclientMessageGuildMessage>(),
        singleField<&T::writeU16, &GameclientMessageJoinChannel::channel_id>(),
        opcodeOnly<GameclientMessageOpenChannel>(),
        singleField<&T::writeString, &GameclientMessagePrivateChannel::player_name>(),
        opcodeOnly<GameclientMessageCloseNPCChannel>(),
        singleField<&T::writeU16, &GameclientMessageLeaveChannel::channel_id>(),
        writtenBy<GameclientMessageInviteToChannel, &T::writeChannelInvitationBody<GameclientMessageInviteToChannel>>(),
        writtenBy<GameclientMessageExcludeFromChannel,
            &T::writeChannelInvitationBody<GameclientMessageExcludeFromChannel>>(),
        singleField<&T::writeBool, &GameclientMessageMount::mounted>(),
        writtenBy<GameclientMessageGetOutfit, &T::writeGetOutfit>(),
        writtenBy<GameclientMessageSetOutfit, &T::writeSetOutfit>(),
        writtenBy<GameclientMessageSetHirelingName, &T::writeSetHirelingName>(),
        singleField<&T::writeU32, &GameclientMessageInviteToParty::creature_id>(),
        singleField<&T::writeU32, &GameclientMessageJoinParty::creature_id>(),
        singleField<&T::writeU32, &GameclientMessageRevokeInvitation::creature_id>(),
        singleField<&T::writeU32, &GameclientMessagePassLeadership::creature_id>(),
        singleField<&T::writeBool, &GameclientMessageShareExperience::enabled>(),
        opcodeOnly<GameclientMessageLeaveParty>(),
        singleField<&T::writeU32, &GameclientMessageJoinAggression::creature_id>(),
        singleField<&T::writeString, &GameclientMessageAddBuddy::name>(),
        singleField<&T::writeU32, &GameclientMessageRemoveBuddy::buddy_id>(),
        writtenBy<GameclientMessageEditBuddy, &T::writeEditBuddy>(),
        writtenBy<GameclientMessageBuddyGroup, &T::writeBuddyGroup>(),
        writtenBy<GameclientMessageMarkGameNewsAsRead, &T::writeMarkGameNewsAsRead>(),
        opcodeOnly<GameclientMessageOpenMonsterCyclopedia>(),
        writtenBy<GameclientMessageOpenMonsterCyclopediaMonsters, &T::writeOpenMonsterCyclopediaMonsters>(),
        singleField<&T::writeU16, &GameclientMessageOpenMonsterCyclopediaRace::race_id>(),
        writtenBy<GameclientMessageMonsterBonusEffectAction, &T::writeMonsterBonusEffectAction>(),
        writtenBy<GameclientMessageOpenCyclopediaCharacterInfo, &T::writeOpenCyclopediaCharacterInfo>(),
        opcodeOnly<GameclientMessageGetQuestLog>(),
        singleField<&T::writeU16, &GameclientMessageGetQuestLine::quest_line_id>(),
        writtenBy<GameclientMessageAnswerModalDialog, &T::writeAnswerModalDialog>(),
        writtenBy<GameclientMessageRuleViolationReport, &T::writeRuleViolationReport>(),
        singleField<&T::writeU32, &GameclientMessageThankYou::statement_id>(),
        writtenBy<GameclientMessageEditText, &T::writeEditText>(),
        writtenBy<GameclientMessageEditList, &T::writeEditList>(),
        singleField<&T::writeString, &GameclientMessageEditGuildMessage::text>(),
        opcodeOnly<GameclientMessageRequestStoreCategories>(),
        writtenBy<GameclientMessageRequestStoreOffers, &T::writeRequestStoreOffers>(),
        writtenBy<GameclientMessageBuyStoreOffer, &T::writeBuyStoreOffer>(),
        singleField<&T::writeU8, &GameclientMessageOpenTransactionHistory::entries_per_page>(),
        singleField<&T::writeU32, &GameclientMessageGetTransactionDetails::transaction_id>(),
        writtenBy<GameclientMessageGetTransactionHistory, &T::writeGetTransactionHistory>(),
        singleField<&T::writeU32, &GameclientMessageGreet::creature_id>(),
        writtenBy<GameclientMessageTransferCurrency, &T::writeTransferCurrency>(),
        writtenBy<GameclientMessageBugReport, &T::writeBugReport>(),
        writtenBy<GameclientMessageStoreEvent, &T::writeStoreEvent>(),
        writtenBy<GameclientMessageApplyImbuement, &T::writeApplyImbuement>(),
        singleField<&T::writeU8, &GameclientMessageApplyClearingCharm::slot>(),
        opcodeOnly<GameclientMessageCloseImbuingDialog>(),
        writtenBy<GameclientMessagePreyAction, &T::writePreyAction>(),
        singleField<&T::writeU8, &GameclientMessageRequestResourceBalance::resource_type>(),
        singleField<&T::writeU32, &GameclientMessageGetOfferDescription::offer_id>(),
        writtenBy<GameclientMessageGetObjectInfo, &T::writeGetObjectInfo>(),
        writtenBy<GameclientMessageTeleport, &T::writeCoordinateBody<GameclientMessageTeleport>>(),
        opcodeOnly<GameclientMessageOpenRewardWall>(),
        opcodeOnly<GameclientMessageDailyRewardHistory>(),
        writtenBy<GameclientMessageCollectDailyReward, &T::writeCollectDailyReward>(),
        writtenBy<GameclientMessageTrackQuestflags, &T::writeTrackQuestflags>(),
        writtenBy<GameclientMessageQuickLoot, &T::writeQuickLoot>(),
        writtenBy<GameclientMessageQuickLootBlackWhitelist, &T::writeQuickLootBlackWhitelist>(),
        writtenBy<GameclientMessageGatherAll, &T::writeGatherAll>(),
        writtenBy<GameclientMessageLootContainer, &T::writeLootContainer>(),
        writtenBy<GameclientMessageUpdateExivaOptions, &T::writeUpdateExivaOptions>(),
        writtenBy<GameclientMessageStashAction, &T::writeStashAction>(),
        writtenBy<GameclientMessageCyclopediaMapAction, &T::writeCyclopediaMapAction>(),
        writtenBy<GameclientMessageTournamentTicketAction, &T::writeTournamentTicketAction>(),
        opcodeOnly<GameclientMessageOpenDepotSearch>(),
        opcodeOnly<GameclientMessageCloseDepotSearch>(),
        writtenBy<GameclientMessageDepotSearchType, &T::writeDepotSearchType>(),
        writtenBy<GameclientMessageOpenParentContainer, &T::writeOpenParentContainer>(),
        writtenBy<GameclientMessageDepotSearchRetrieve, &T::writeDepotSearchRetrieve>(),
        writtenBy<GameclientMessageCyclopediaHouseAction, &T::writeCyclopediaHouseAction>(),
        writtenBy<GameclientMessagePartyHuntAnalyser, &T::writePartyHuntAnalyser>(),
        writtenBy<GameclientMessagePreyHuntingTaskAction, &T::writePreyHuntingTaskAction>(),
        writtenBy<GameclientMessageHighscores, &T::writeHighscores>(),
        writtenBy<GameclientMessageTeamFinderAssembleTeam, &T::writeTeamFinderAssembleTeam>(),
        writtenBy<GameclientMessageTeamFinderJoinTeam, &T::writeTeamFinderJoinTeam>(),
        writtenBy<GameclientMessageCharacterTradeConfigurationAction, &T::writeCharacterTradeConfigurationAction>(),
        writtenBy<GameclientMessageGetTextForReport, &T::writeObjectReferenceBody<GameclientMessageGetTextForReport>>(),
        writtenBy<GameclientMessageExaltationAction, &T::writeExaltationAction>(),
        writtenBy<GameclientMessageOpenExaltationHistory, &T::writeOpenExaltationHistory>(),
        writtenBy<GameclientMessageSetBossConfiguration, &T::writeSetBossConfiguration>(),
        opcodeOnly<GameclientMessageOpenBosstiary>(),
        opcodeOnly<GameclientMessageOpenBossSlots>(),
        writtenBy<GameclientMessageEditBossSlot, &T::writeEditBossSlot>(),
        singleField<&T::writeU32, &GameclientMessageRequestSkillGrid::creature_id>(),
        writtenBy<GameclientMessageApplySkillGrid, &T::writeApplySkillGrid>(),
        singleField<&T::writeBool, &GameclientMessageTrackImbuements::tracked>(),
    };
    return table;
}

// Members are initialised in the order of their declaration, so m_protocolWriter must be declared
// before m_deviceWriter. The device writer is fetched through the member because the parameter has
// been moved from by then, and protocolWriter must not be null.
TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(
    std::shared_ptr<TProtobufObjectPositionHelper> positionHelper,
    const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances,
    std::shared_ptr<TProtocolWriter> protocolWriter, std::shared_ptr<::shared::TRsaHelper> rsaHelper)
    : m_protocolWriter(std::move(protocolWriter))
    , m_deviceWriter(m_protocolWriter->getDeviceWriter())
    , m_rsaHelper(std::move(rsaHelper))
    , m_positionHelper(std::move(positionHelper))
    , m_specialAppearances(specialAppearances)
{
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

// `message` must not be null. An exception from a body writer passes through to the caller, with
// whatever was written before it already handed to the device writer.
void TProtobufClientMessageTranslator::translate(const std::shared_ptr<const GameclientMessage>& message)
{
    // The opcode comes from the type field, the body from the payload found.
    writeU8(static_cast<uint32_t>(message->message_type()));
    // A linear search: each row asks the message for its own extension until one answers.
    for (const TDispatchEntry& entry : dispatchTable()) {
        if (!entry.isPresent(*message))
            continue;
        // A null writer means the opcode written above is the whole message.
        if (entry.write)
            entry.write(*this, *message);
        // Stops at the first match, so that one opcode is never followed by two bodies.
        return;
    }
    qWarning() << "TProtobufClientMessageTranslator: received GameClientMessage with no or unexpected extension. Did "
                  "you forget to implement a translator?";
}

// Keeps the low 8 bits: 300 would go out as 44. The parameter is 32 bits wide because the records
// hold their small numbers and enums in wider types. Counts go through writeCount8 or are capped
// first, since a shortened count would not match its entries.
void TTranslator::writeU8(uint32_t value)
{
    m_deviceWriter->writeUInt8(static_cast<quint8>(value));
}

// Keeps the low 16 bits: 70000 would go out as 4464. Ids that can exceed 65535 therefore belong in
// writeU32.
void TTranslator::writeU16(uint32_t value)
{
    m_deviceWriter->writeUInt16(static_cast<quint16>(value));
}

void TTranslator::writeU32(uint32_t value)
{
    m_deviceWriter->writeUInt32(value);
}

void TTranslator::writeU64(uint64_t value)
{
    m_deviceWriter->writeUInt64(value);
}

void TTranslator::writeBool(bool value)
{
    m_deviceWriter->writeBool(value);
}

// For text in the clear part of a message. Inside an encryptBlock callback, writeText with the
// callback's own writer has to be used instead.
void TTranslator::writeString(const std::string& utf8)
{
    writeText(*m_deviceWriter, utf8);
}

// A count that disagrees with the entries behind it would make the server misread the rest
// of the message, so such a list is refused rather than cut.
void TTranslator::writeCount8(int count, const char* list)
{
    // 255 entries pass and 256 throw: cut to one byte, 256 would go out as a count of 0 with 256
    // entries behind it.
    if (count > 0xFF)
        throw countTooLarge(list, count, 0xFF);
    writeU8(static_cast<uint32_t>(count));
}

// The same rule for a two-byte count: 65535 entries pass, 65536 throw.
void TTranslator::writeCount16(int count, const char* list)
{
    if (count > 0xFFFF)
        throw countTooLarge(list, count, 0xFFFF);
    writeU16(static_cast<uint32_t>(count));
}

// For a plain world coordinate; the casts only fit the record's numbers to the signed members of
// the writer's coordinate.
void TTranslator::writeCoordinate(const Coordinate& coordinate)
{
    m_protocolWriter->writeCoordinate({ static_cast<int32_t>(coordinate.x()), static_cast<int32_t>(coordinate.y()),
        static_cast<int32_t>(coordinate.z()) });
}

// An ObjectPosition goes through the helper, which expresses it as a world map coordinate. On the
// wire it then has the same form as what writeCoordinate sends.
void TTranslator::writePositionCoordinate(const ObjectPosition& position)
{
    m_protocolWriter->writeCoordinate(m_positionHelper->toWorldMapCoordinate(position));
}

// The common way to point at one object: coordinate, type id, index. All three are written in
// every case, so whatever follows starts at a fixed distance.
void TTranslator::writeObjectReference(const ObjectPosition& position, const ObjectIdentifier& object)
{
    writePositionCoordinate(position);
    writeU16(object.type_id());
    // The index is not a field copied from the record: it is worked out from the position and the
    // object together.
    writeU8(objectPositionIndex(position, object));
}

// Three bytes without a position. The last one is the object's subtype, where writeObjectReference
// puts a position index.
void TTranslator::writeTypeIdAndStackByte(const ObjectIdentifier& object)
{
    writeU16(object.type_id());
    writeU8(object.subtype());
}

// Takes two or three bytes, depending on whether the record has its tier set. A tier set to 0 is
// still present and is written; a tier left unset shortens the message, so the caller must set it
// exactly where the server expects one.
void TTranslator::writeUpgradeableType(const AppearanceTypeUpgradeable& type)
{
    writeU16(type.type_id());
    if (type.has_tier())
        writeU8(type.tier());
}

// Four single bytes in the order head, torso, legs, detail. The same form serves outfits and
// mounts.
void TTranslator::writeOutfitColor(const OutfitColor& color)
{
    writeU8(color.head());
    writeU8(color.torso());
    writeU8(color.legs());
    writeU8(color.detail());
}

// Unlike writeObjectReference, this takes a ready coordinate and a stack position stored in the
// record, so neither the helper nor an index computation is involved.
void TTranslator::writeShowOffSocketTarget(const ShowOffSocketTarget& target)
{
    writeCoordinate(target.coordinate());
    writeU16(target.type_id());
    writeU8(target.stack_position());
}

// Entries differ in length, so the server has to know from the type id alone whether a tier
// follows. One upgradeable and one other item take 1 + 3 + 2 = 6 bytes: the count, an id with its
// tier, an id without.
void TTranslator::writeHighlightsItems(
    const google::protobuf::RepeatedPtrField<HighlightsItemType>& items, const char* list)
{
    writeCount8(items.size(), list);
    for (const HighlightsItemType& item : items) {
        // Here the special appearances decide about the tier byte and not its presence in the
        // record, as in writeUpgradeableType: an upgradeable item without a tier set still sends
        // the default.
        writeU16(item.type_id());
        // Only upgradeable objects have a tier the server reads.
        if (m_specialAppearances.isUpgradeable(static_cast<uint16_t>(item.type_id())))
            writeU8(item.tier());
    }
}

// RSA works on a finished block, so the fields are collected in memory first and returned
// encrypted, with nothing sent yet. writeBlock must write to the writer it is handed: writeU8 and
// its kin would put the plain fields into the message itself.
QByteArray TTranslator::encryptBlock(const std::function<void(shared::TIODeviceWriter&)>& writeBlock)
{
    auto buffer = std::make_shared<QBuffer>();
    // The block has its own writer and therefore its own byte order, set here independently of the
    // message's device writer.
    shared::TIODeviceWriter blockWriter(QDataStream::LittleEndian, buffer);
    blockWriter.open(QIODevice::WriteOnly);
    // Runs the callback at once, so a lambda that captures local variables by reference stays
    // valid for as long as it is used.
    writeBlock(blockWriter);
    // The helper refuses a block longer than its modulus instead of encrypting it wrongly.
    return m_rsaHelper->encrypt(buffer->data());
}

// The wire order is the clear fields, then the encrypted block, although the block is built first.
// If the helper refuses the block, none of the clear fields has been written yet.
void TTranslator::writeLogin(const GameclientMessageLogin& payload)
{
    const LoginRSAEncryptedBlock& block = payload.encrypted_block();
    const QByteArray encrypted = encryptBlock([&](shared::TIODeviceWriter& writer) {
        writer.writeUInt8(0);
        // fromStdString copies by length, so a key that contains zero bytes is kept whole.
        writer.writeBytes(QByteArray::fromStdString(block.xtea_key()));
        writer.writeUInt8(0);
        // The client type chooses the credentials in the block: e-mail and password around the
        // character name with a closing empty text, or a session key and the character name. The
        // same type goes out in the clear as the first field after the opcode.
        if (payload.client_type() == CLIENT_TYPE_BRAKKONWATCH) {
            writeText(writer, block.email());
            writeText(writer, block.character_name());
            writeText(writer, block.password());
            writeText(writer, std::string());
        } else {
            writeText(writer, block.session_key());
            writeText(writer, block.character_name());
        }
        // The challenge values close the block in both layouts, so they must stay outside the
        // branch.
        writer.writeUInt32(block.challenge_timestamp());
        writer.writeUInt8(static_cast<quint8>(block.challenge_random()));
    });
    // Client type and protocol version take two bytes each, the client version four; the version
    // text then follows as a string of variable length.
    writeU16(payload.client_type());
    writeU16(payload.protocol_version());
    writeU32(payload.client_version());
    writeString(payload.client_version_text());
    writeU16(payload.content_version());
    writeU8(payload.connection_type());
    m_deviceWriter->writeBytes(encrypted);
}

// Follows the pattern of writeLogin with fewer fields: the block is encrypted first, then the
// connection type goes out in the clear ahead of it.
void TTranslator::writeSecondaryLogin(const GameclientMessageSecondaryLogin& payload)
{
    const SecondaryLoginRSAEncryptedBlock& block = payload.encrypted_block();
    const QByteArray encrypted = encryptBlock([&](shared::TIODeviceWriter& writer) {
        writer.writeUInt8(0);
        writeText(writer, block.session_key_digest());
        writeText(writer, block.server_text());
    });
    writeU8(payload.connection_type());
    m_deviceWriter->writeBytes(encrypted);
}

void TTranslator::writeGoPath(const GameclientMessageGoPath& payload)
{
    // The steps have no end marker, so the count must come first. A path of three steps has a body
    // of four bytes; one of more than 255 steps is refused.
    writeCount8(payload.steps_size(), "GoPath steps");
    // Protobuf hands out the elements of a repeated enum as int, hence the loop type; each step
    // goes out as one byte.
    for (const int step : payload.steps())
        writeU8(static_cast<uint32_t>(step));
}

void TTranslator::writeTrackBestiaryRace(const GameclientMessageTrackBestiaryRace& payload)
{
    writeU16(payload.race_id());
    writeBool(payload.tracked());
}

// The source names the object in full. The destination is a place only, so it has neither type id
// nor index.
void TTranslator::writeMoveObject(const GameclientMessageMoveObject& payload)
{
    writeObjectReference(payload.source(), payload.object());
    writePositionCoordinate(payload.destination());
    writeU8(payload.amount());
}

// The subscription is named when unsubscribing as well: the flag changes the meaning, not the
// length.
void TTranslator::writeSubscribeToUpdates(const GameclientMessageSubscribeToUpdates& payload)
{
    writeBool(payload.subscribe());
    writeU8(payload.subscription());
}

// The request type decides the middle part, while the number of entries per page ends every form
// of the message. A name search sends the character before the world and has no page.
void TTranslator::writeTournamentLeaderboard(const GameclientMessageTournamentLeaderboard& payload)
{
    writeU8(payload.request());
    switch (payload.request()) {
    case TOURNAMENT_LEADERBOARD_REQUEST_REGULAR:
        writeString(payload.world_name());
        writeU16(payload.page());
        break;
    case TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH:
        writeString(payload.character_name());
        writeString(payload.world_name());
        break;
    // Other request types go straight from the type byte to the entries per page.
    default:
        break;
    }
    writeU8(payload.entries_per_page());
}

// The container index is written for every use, whether or not the object opens a container.
void TTranslator::writeUseObject(const GameclientMessageUseObject& payload)
{
    writeObjectReference(payload.position(), payload.object());
    writeU8(payload.container_index());
}

// Two complete object references, the used object first and its target second; swapping them would
// use the target on the object.
void TTranslator::writeUseTwoObjects(const GameclientMessageUseTwoObjects& payload)
{
    writeObjectReference(payload.position(), payload.object());
    writeObjectReference(payload.target_position(), payload.target_object());
}

void TTranslator::writeInspectPlayer(const GameclientMessageInspectPlayer& payload)
{
    writeU8(payload.command());
    // The range test relies on the numeric order of the enum: every command from the invitation to
    // the revocation carries a creature id. A command given a value between the two would get one
    // as well.
    if (payload.command() >= INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT
        && payload.command() <= INSPECT_PLAYER_COMMAND_REVOKE_INVITATION)
        writeU32(payload.creature_id());
}

// The location byte tells the server which of the forms follows, so each case must write exactly
// the fields of its own form.
void TTranslator::writeInspectObject(const GameclientMessageInspectObject& payload)
{
    writeU8(payload.location());
    switch (payload.location()) {
    case LOCATION_IDENTIFIER_POSITION:
        // A coordinate alone: the type id and the index of an object reference are left out here.
        writePositionCoordinate(payload.position());
        break;
    case LOCATION_IDENTIFIER_NPCTRADE:
    case LOCATION_IDENTIFIER_ITEMINFO:
        writeTypeIdAndStackByte(payload.object());
        break;
    case LOCATION_IDENTIFIER_SAFE_TRADE:
        // An object in a trade window is named by the side of the trade and its index there, since
        // it has no position to send.
        writeU8(payload.trade_side());
        writeU8(payload.trade_index());
        break;
    default:
        break;
    }
}

// The container fits in a byte, but the slot needs two: slot 300 is sent as it is, where a byte
// would hold 44.
void TTranslator::writeSeekInContainer(const GameclientMessageSeekInContainer& payload)
{
    writeU8(payload.container_index());
    writeU16(payload.first_slot());
}

// A fixed layout with no condition: a change to one setting sends all four again.
void TTranslator::writeSetTactics(const GameclientMessageSetTactics& payload)
{
    writeU8(payload.attack_mode());
    writeBool(payload.chase());
    writeBool(payload.secure_mode());
    writeU8(payload.pvp_mode());
}

// The mode announces at most one addressee field: a channel id for the two channel modes, a name
// for the two private ones. Other modes go from the mode directly to the text, which comes last in
// every case.
void TTranslator::writeTalk(const GameclientMessageTalk& payload)
{
    writeU8(payload.mode());
    if (payload.mode() == CHATMESSAGE_MODE_CHANNEL || payload.mode() == CHATMESSAGE_MODE_GAMEMASTER_CHANNEL)
        writeU16(payload.channel_id());
    if (payload.mode() == CHATMESSAGE_MODE_PRIVATE_TO || payload.mode() == CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO)
        writeString(payload.receiver());
    writeString(payload.text());
}

void TTranslator::writeMarketBrowse(const GameclientMessageMarketBrowse& payload)
{
    // Only the browse for a single object names a type; the other browse types are complete with
    // this byte.
    writeU8(payload.browse_type());
    if (payload.browse_type() == SINGLE_OBJECT)
        writeUpgradeableType(payload.object_type());
}

// An offer is identified by two values together, its termination timestamp and a 16-bit
// identifier. writeMarketAccept opens with the same pair, in the same order.
void TTranslator::writeMarketCancel(const GameclientMessageMarketCancel& payload)
{
    writeU32(payload.market_offer_id().termination_timestamp());
    writeU16(payload.market_offer_id().unique_identifier());
}

void TTranslator::writeMarketAccept(const GameclientMessageMarketAccept& payload)
{
    writeU32(payload.market_offer_id().termination_timestamp());
    writeU16(payload.market_offer_id().unique_identifier());
    // The amount is the only addition to the layout of writeMarketCancel.
    writeU16(payload.amount());
}

void TTranslator::writeMarketCreate(const GameclientMessageMarketCreate& payload)
{
    writeU8(payload.offer_type());
    // May or may not include a tier byte, which shifts all the fields behind it by one.
    writeUpgradeableType(payload.object_type());
    writeU16(payload.amount());
    // The price of one piece is 64 bits wide, while the amount before it has 16.
    writeU64(payload.piece_price());
    writeBool(payload.anonymous());
}

// The two flags at the end are both always sent, capacity first.
void TTranslator::writeBuyObject(const GameclientMessageBuyObject& payload)
{
    writeTypeIdAndStackByte(payload.object());
    writeU16(payload.amount());
    writeBool(payload.ignore_capacity());
    writeBool(payload.buy_in_backpacks());
}

// Same start as writeBuyObject but with one closing flag instead of two, so the two cannot share a
// writer.
void TTranslator::writeSellObject(const GameclientMessageSellObject& payload)
{
    writeTypeIdAndStackByte(payload.object());
    writeU16(payload.amount());
    writeBool(payload.ignore_equipped());
}

void TTranslator::writeLookTrade(const GameclientMessageLookTrade& payload)
{
    writeU8(payload.side());
    writeU8(payload.index());
}

// The action byte comes first and selects the fields; actions are grouped by layout, not by
// meaning. A new action with fields needs a case here, as the default sends the action byte alone.
void TTranslator::writeFriendSystemAction(const GameclientMessageFriendSystemAction& payload)
{
    writeU8(payload.action());
    switch (payload.action()) {
    case FRIENDSYSTEM_ACTION_SENDINVITE:
    case FRIENDSYSTEM_ACTION_DECLINEINVITE:
    case FRIENDSYSTEM_ACTION_CANCELINVITE:
    case FRIENDSYSTEM_ACTION_ADDTOBLACKLIST:
    case FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST:
    case FRIENDSYSTEM_ACTION_REMOVEFRIEND:
        writeU32(payload.account_id());
        break;
    // These two also say which group the friend goes into, one byte after the account id.
    case FRIENDSYSTEM_ACTION_ACCEPTINVITE:
    case FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP:
        writeU32(payload.account_id());
        writeU8(payload.group());
        break;
    case FRIENDSYSTEM_ACTION_SEARCHACCOUNT:
        writeString(payload.search_text());
        break;
    case FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY:
        writeU32(payload.badge_id());
        writeBool(payload.badge_visible());
        break;
    case FRIENDSYSTEM_ACTION_SETCHARACTERTITLE:
        writeU8(payload.title_id());
        break;
    // The braces limit the scope of `setting`. Without them the jump to the default label would
    // cross its initialisation, which C++ rejects.
    case FRIENDSYSTEM_ACTION_CHANGESETTING: {
        // All the settings of one friend group are sent together, the group first.
        const FriendSettingsEntry& setting = payload.settings();
        writeU8(setting.friend_group());
        writeBool(setting.show_character_info());
        writeBool(setting.show_account_info());
        writeBool(setting.allow_inspect());
        break;
    }
    default:
        break;
    }
}

void TTranslator::writeGetOutfit(const GameclientMessageGetOutfit& payload)
{
    writeU8(payload.mode());
    // Each mode is compared for itself, so at most one of the two extra fields is written: an
    // object type for the two try-on modes, the request value for the hireling selection. Other
    // modes end after the mode byte.
    if (payload.mode() == GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT || payload.mode() == GETOUTFIT_TRY_HIRELING_OUTFIT)
        writeU16(payload.object_type());
    if (payload.mode() == GETOUTFIT_SELECT_FOR_HIRELING)
        writeU32(payload.request_value());
}

// The outfit itself is common to all targets; the target byte at the start tells the server which
// tail follows the addons.
void TTranslator::writeSetOutfit(const GameclientMessageSetOutfit& payload)
{
    writeU8(payload.target());
    const Outfit& outfit = payload.outfit();
    writeU16(outfit.outfit_id());
    writeOutfitColor(outfit.colors());
    writeU8(outfit.addons());
    // The choice accessors give the default record (or 0) when another choice is set.
    switch (payload.target()) {
    case SETOUTFIT_PLAYER: {
        // The mount fields are written even for a player without a mount: a mount id of 0 is still
        // followed by its four colour bytes.
        const MountAndSummonOutfitData& mount = payload.mount_and_summon();
        writeU16(mount.mount_id());
        writeOutfitColor(mount.mount_colors());
        writeU16(mount.summon_id());
        writeBool(mount.random_mount());
        break;
    }
    case SETOUTFIT_HIRELING:
        writeU32(payload.hireling_id());
        break;
    case SETOUTFIT_SHOW_OFF_SOCKET: {
        const ShowOffSocketData& socket = payload.show_off_socket();
        // The socket's place comes first, then the mount shown on it and the way it faces.
        writeShowOffSocketTarget(socket.target());
        writeU16(socket.mount_id());
        writeOutfitColor(socket.mount_colors());
        writeU8(socket.direction());
        writeU8(socket.show_socket());
        break;
    }
    default:
        break;
    }
}

void TTranslator::writeSetHirelingName(const GameclientMessageSetHirelingName& payload)
{
    writeString(payload.name());
    writeU32(payload.object_instance_id());
    writeU32(payload.creature_id());
}

// The group list has a variable length and stands last, behind its own count. A buddy in no group
// sends a count of 0 and nothing more.
void TTranslator::writeEditBuddy(const GameclientMessageEditBuddy& payload)
{
    const BuddyInfo& buddy = payload.buddy();
    writeU32(buddy.character_id());
    writeString(buddy.description());
    // The whole icon id: its field is 32 bits wide on the wire.
    writeU32(buddy.icon_id());
    writeBool(buddy.notify_at_login());
    writeCount8(buddy.group_ids_size(), "EditBuddy groups");
    for (const uint32_t group : buddy.group_ids())
        writeU8(group);
}

// The record expresses the action by which choice is set and has no action number of its own. The
// cases of the choice carry protobuf field numbers, so the action byte is written out in each
// branch instead of being taken from action_case().
void TTranslator::writeBuddyGroup(const GameclientMessageBuddyGroup& payload)
{
    switch (payload.action_case()) {
    case GameclientMessageBuddyGroup::kAddGroup:
        writeU8(1);
        writeString(payload.add_group().name());
        break;
    case GameclientMessageBuddyGroup::kEditGroup:
        // An edit sends both the id that finds the group and its new name; adding has no id yet,
        // and removing needs no name.
        writeU8(2);
        writeU8(payload.edit_group().group_id());
        writeString(payload.edit_group().name());
        break;
    case GameclientMessageBuddyGroup::kRemoveGroup:
        writeU8(3);
        writeU8(payload.remove_group().group_id());
        break;
    default:
        break;
    }
}

void TTranslator::writeMarkGameNewsAsRead(const GameclientMessageMarkGameNewsAsRead& payload)
{
    writeU32(payload.news_entry_id());
    writeBool(payload.selected_actively());
}

// The search type decides between a name, a list of races and nothing at all. The race list has a
// two-byte count, so it may hold more than 255 entries; the ids also take two bytes each. Three
// races make 1 + 2 + 6 = 9 bytes after the opcode.
void TTranslator::writeOpenMonsterCyclopediaMonsters(const GameclientMessageOpenMonsterCyclopediaMonsters& payload)
{
    writeU8(payload.search_type());
    if (payload.search_type() == MONSTER_SEARCH_CLASSIFICATION) {
        writeString(payload.classification_name());
    } else if (payload.search_type() == MONSTER_SEARCH_RACEID) {
        writeCount16(payload.race_ids_size(), "OpenMonsterCyclopediaMonsters race ids");
        for (const uint32_t race : payload.race_ids())
            writeU16(race);
    }
}

void TTranslator::writeMonsterBonusEffectAction(const GameclientMessageMonsterBonusEffectAction& payload)
{
    writeU8(payload.bonus_effect_id());
    writeU8(payload.action());
    // Only an assignment needs a race; for other actions the effect id and the action are the
    // whole body.
    if (payload.action() == BONUS_EFFECT_ACTION_ASSIGN)
        writeU16(payload.race_id());
}

void TTranslator::writeOpenCyclopediaCharacterInfo(const GameclientMessageOpenCyclopediaCharacterInfo& payload)
{
    writeU32(payload.character_id());
    writeU8(payload.data_type());
    // Deaths and kills are the two paged kinds of data. Their entries per page take two bytes and
    // come before the page; the other paged requests here send that number as one byte.
    if (payload.data_type() == CHARACTERINFO_DATA_DEATHS || payload.data_type() == CHARACTERINFO_DATA_KILLS) {
        writeU16(payload.entries_per_page());
        writeU16(payload.page());
    }
}

// The dialog is found by its 32-bit id; button and choice are one byte each, and the choice is
// sent for every dialog.
void TTranslator::writeAnswerModalDialog(const GameclientMessageAnswerModalDialog& payload)
{
    writeU32(payload.dialog_id());
    writeU8(payload.button_id());
    writeU8(payload.choice_id());
}

void TTranslator::writeRuleViolationReport(const GameclientMessageRuleViolationReport& payload)
{
    writeU8(payload.report_type());
    writeU8(payload.reason());
    writeString(payload.reported_name());
    writeString(payload.comment());
    // A bot report has no translation field at all, so it must be left out and not sent as an
    // empty text, which would shift what follows.
    if (payload.report_type() != RULEVIOLATION_BOT_REPORT)
        writeString(payload.translation());
    // The second look at the report type adds the id of the thing reported, where the type has
    // one. Reports of other types end with the texts.
    switch (payload.report_type()) {
    case RULEVIOLATION_STATEMENT_REPORT:
        writeU32(payload.statement_id());
        break;
    case RULEVIOLATION_HIRELING_NAME_REPORT:
        writeU32(payload.hireling_creature_id());
        break;
    case RULEVIOLATION_TEXT_REPORT:
        writeU32(payload.text_id());
        break;
    default:
        break;
    }
}

void TTranslator::writeEditText(const GameclientMessageEditText& payload)
{
    writeU32(payload.window_id());
    writeString(payload.text());
}

// Like writeEditText, but the list type stands in front of the window id.
void TTranslator::writeEditList(const GameclientMessageEditList& payload)
{
    writeU8(payload.list_type());
    writeU32(payload.window_id());
    writeString(payload.text());
}

// The target selects the middle part; the sort order and the source of the link close the message
// for every target.
void TTranslator::writeRequestStoreOffers(const GameclientMessageRequestStoreOffers& payload)
{
    const StoreOpenParameters& parameters = payload.open_parameters();
    const auto detail = parameters.target_detail_case();
    writeU8(parameters.open_target());
    switch (parameters.open_target()) {
    case STORE_CATEGORY_DEEPLINK:
        // Tests which choice is set instead of trusting the accessor: an unset choice then goes
        // out as 0, whatever default the field declares. The byte itself cannot be dropped, as the
        // server expects one for this target.
        writeU8(detail == StoreOpenParameters::kCategoryDeeplink ? parameters.category_deeplink() : 0);
        break;
    case STORE_CATEGORY_NAME_DEEPLINK:
        writeString(parameters.category_and_filter().category_name());
        writeString(parameters.category_and_filter().filter_tag());
        break;
    case STORE_OFFER_DEEPLINK:
        // The same guard as for the category: the byte is always present and is 0 when the record
        // holds another choice.
        writeU8(detail == StoreOpenParameters::kOfferDeeplink ? parameters.offer_deeplink() : 0);
        break;
    case STORE_OFFERID_DEEPLINK:
        writeU32(parameters.store_offer_id());
        break;
    case STORE_OFFER_NAME_SEARCH_DEEPLINK:
        writeString(parameters.search_text());
        break;
    default:
        break;
    }
    writeU8(parameters.sort_order());
    writeU8(parameters.deeplink_source());
}

// Offer id and type come first for every purchase; the type then says which answers of the buyer
// follow. A type without a case here needs none and ends after these five bytes.
void TTranslator::writeBuyStoreOffer(const GameclientMessageBuyStoreOffer& payload)
{
    writeU32(payload.offer_id());
    writeU8(payload.offer_type());
    switch (payload.offer_type()) {
    case CHARACTER_NAME_CHANGE:
        writeString(payload.new_name());
        break;
    case CHARACTER_WORLD_CHANGE:
        writeString(payload.world_name());
        break;
    case HIRELING:
        // new_name serves two types: the character's new name above, the hireling's name here,
        // where the sex follows it.
        writeString(payload.new_name());
        writeU8(payload.hireling_sex());
        break;
    case MAIN_CHARACTER_CHANGE:
        writeString(payload.main_character_name());
        break;
    case TOURNAMENT_TICKET:
        // The vocation stands between the two texts and not after them.
        writeString(payload.region_name());
        writeU8(payload.vocation());
        writeString(payload.starting_location_name());
        break;
    default:
        break;
    }
}

void TTranslator::writeGetTransactionHistory(const GameclientMessageGetTransactionHistory& payload)
{
    // The page number has 32 bits here, while the other paged requests send theirs as 16.
    writeU32(payload.page());
    writeU8(payload.entries_per_page());
}

void TTranslator::writeTransferCurrency(const GameclientMessageTransferCurrency& payload)
{
    writeString(payload.recipient_name());
    writeU32(payload.amount());
}

// The classification and the comment are common to all reports. A map report adds the place, a
// typo report the speaker and the quoted text.
void TTranslator::writeBugReport(const GameclientMessageBugReport& payload)
{
    writeU8(payload.classification());
    writeString(payload.comment());
    if (payload.classification() == BUG_REPORT_CLASSIFICATION_MAP) {
        // The place is a plain coordinate in the record, so it needs no translation by the
        // position helper.
        writeCoordinate(payload.map_coordinate());
    } else if (payload.classification() == BUG_REPORT_CLASSIFICATION_TYPO) {
        writeString(payload.typo_report().speaker_name());
        writeString(payload.typo_report().text());
    }
}

void TTranslator::writeStoreEvent(const GameclientMessageStoreEvent& payload)
{
    writeU8(payload.event_type());
    switch (payload.event_type()) {
    case STORE_EVENT_TYPE_VIEWOFFER:
        writeU32(payload.offer_id());
        break;
    case STORE_EVENT_TYPE_FILTER_USED:
        writeString(payload.filter_tag());
        break;
    case STORE_EVENT_TYPE_SORT_USED:
        // As in writeRequestStoreOffers, the event data is checked first, so that the sort order
        // is sent as 0 unless it was really set.
        writeU8(payload.event_data_case() == GameclientMessageStoreEvent::kSortOrder ? payload.sort_order() : 0);
        break;
    case STORE_EVENT_TYPE_STORECLOSED:
        writeU32(payload.store_open_seconds());
        break;
    default:
        break;
    }
}

// Slot, imbuement and flag have fixed widths of their own; the slot is a byte, the imbuement id 32
// bits.
void TTranslator::writeApplyImbuement(const GameclientMessageApplyImbuement& payload)
{
    writeU8(payload.slot());
    writeU32(payload.imbuement_id());
    writeBool(payload.use_protection_charm());
}

// The slot comes before the action here. The extra field depends on how the monster is chosen: a
// one-byte index into the offered list, or a 16-bit race id for a free choice.
void TTranslator::writePreyAction(const GameclientMessagePreyAction& payload)
{
    writeU8(payload.prey_slot());
    writeU8(payload.action());
    switch (payload.action()) {
    case PREY_SELECT_MONSTER_FROM_LIST:
        writeU8(payload.monster_index());
        break;
    case PREY_SELECT_BESTIARY_MONSTER:
        writeU16(payload.race_id());
        break;
    case PREY_SET_AUTO_PREY_EXTEND_TYPE:
        writeU8(payload.extend_type());
        break;
    default:
        break;
    }
}

// This list and the quest flags below keep their first 255 entries: the count then
// still says how many follow.
void TTranslator::writeGetObjectInfo(const GameclientMessageGetObjectInfo& payload)
{
    // With 300 identifiers the count is 255 and the last 45 are not sent. The loop must run to
    // this same count and not to the size of the list, or the entries would outnumber what was
    // announced.
    const int count = std::min(payload.object_identifiers_size(), 0xFF);
    writeU8(static_cast<uint32_t>(count));
    for (int i = 0; i < count; ++i)
        writeTypeIdAndStackByte(payload.object_identifiers(i));
}

// A selection that is too long is refused here and not cut, unlike the object list above. Each
// picked object takes three bytes: type id and count.
void TTranslator::writeCollectDailyReward(const GameclientMessageCollectDailyReward& payload)
{
    writeBool(payload.not_at_reward_shrine());
    writeCount8(payload.picked_objects_size(), "CollectDailyReward objects");
    for (const DailyRewardObjectInfo& picked : payload.picked_objects()) {
        writeU16(picked.object().type_id());
        writeU8(picked.count());
    }
}

void TTranslator::writeTrackQuestflags(const GameclientMessageTrackQuestflags& payload)
{
    // Each flag takes two bytes, so a full list of 255 fills 1 + 510 = 511 bytes.
    const int count = std::min(payload.questflags_size(), 0xFF);
    writeU8(static_cast<uint32_t>(count));
    for (int i = 0; i < count; ++i)
        writeU16(payload.questflags(i));
}

// The flag that widens the loot to all corpses on the field follows a complete object reference,
// which is therefore required in both cases.
void TTranslator::writeQuickLoot(const GameclientMessageQuickLoot& payload)
{
    writeObjectReference(payload.position(), payload.object());
    writeBool(payload.all_corpses_on_field());
}

void TTranslator::writeQuickLootBlackWhitelist(const GameclientMessageQuickLootBlackWhitelist& payload)
{
    writeU8(payload.list_type());
    // The count has two bytes here. An empty list is valid and sends a count of 0 after the list
    // type.
    writeCount16(payload.object_types_size(), "QuickLootBlackWhitelist object types");
    for (const uint32_t type : payload.object_types())
        writeU16(type);
}

// A plain object reference; it is separate from writeObjectReferenceBody only because the record
// names its fields differently.
void TTranslator::writeGatherAll(const GameclientMessageGatherAll& payload)
{
    writeObjectReference(payload.object_position(), payload.object_identifier());
}

// Selecting a container needs the loot category and the object, in that order. Clearing and
// opening find the container by its category, and the fallback is a flag for no particular
// category.
void TTranslator::writeLootContainer(const GameclientMessageLootContainer& payload)
{
    writeU8(payload.action());
    switch (payload.action()) {
    case LOOT_CONTAINER_SELECT:
        writeU8(payload.category());
        writeObjectReference(payload.container_position(), payload.container());
        break;
    case LOOT_CONTAINER_CLEAR:
    case LOOT_CONTAINER_OPEN:
        writeU8(payload.category());
        break;
    case LOOT_CONTAINER_FALLBACK:
        writeBool(payload.use_main_backpack_as_fallback());
        break;
    default:
        break;
    }
}

// The six flags state the full settings, whereas the four lists are changes: names added and
// removed. Nothing marks a list as absent, so all four are written every time; without any change
// they still take 4 × 2 = 8 bytes of counts.
void TTranslator::writeUpdateExivaOptions(const GameclientMessageUpdateExivaOptions& payload)
{
    const ExivaOptionsUpdate& options = payload.options();
    writeBool(options.allow_everyone());
    writeBool(options.allow_guild());
    writeBool(options.allow_party());
    writeBool(options.allow_vips());
    writeBool(options.allow_character_whitelist());
    writeBool(options.allow_guild_whitelist());
    // The order of this array is the order on the wire. It holds pointers into the payload, so no
    // list is copied; the text beside each one is used in the message of a refusal.
    const std::pair<const google::protobuf::RepeatedPtrField<std::string>*, const char*> lists[] = {
        { &options.added_characters(), "UpdateExivaOptions added characters" },
        { &options.removed_characters(), "UpdateExivaOptions removed characters" },
        { &options.added_guilds(), "UpdateExivaOptions added guilds" },
        { &options.removed_guilds(), "UpdateExivaOptions removed guilds" },
    };
    for (const auto& [names, list] : lists) {
        writeCount16(names->size(), list);
        for (const std::string& name : *names)
            writeString(name);
    }
}

// Stowing points at an object in the world by a complete reference, retrieving names a type only.
void TTranslator::writeStashAction(const GameclientMessageStashAction& payload)
{
    writeU8(payload.action());
    switch (payload.action()) {
    case STASH_ACTION_STOW:
        writeObjectReference(payload.position(), payload.object());
        // The amount is one byte when stowing a single stack but 32 bits when retrieving below,
        // although both come from the same field.
        writeU8(payload.amount());
        break;
    case STASH_ACTION_STOWCONTAINERCONTENT:
    // No amount follows: the action covers the whole content or every object of the type.
    case STASH_ACTION_STOWALLOFTYPE:
        writeObjectReference(payload.position(), payload.object());
        break;
    case STASH_ACTION_RETRIEVE:
        writeU16(payload.object().type_id());
        writeU32(payload.amount());
        writeU8(payload.retrieve_source());
        break;
    default:
        break;
    }
}

// The record has no action field, so the field that is set gives the action byte: 0 for a reset, 1
// for a donation. The reset is asked for first and wins if both are present.
void TTranslator::writeCyclopediaMapAction(const GameclientMessageCyclopediaMapAction& payload)
{
    if (payload.has_reset_area_id()) {
        writeU8(0);
        writeU16(payload.reset_area_id());
    } else if (payload.has_donation_area_id()) {
        writeU8(1);
        writeU16(payload.donation_area_id());
        // The cast brings the amount to the 32 bits that the wire has for it.
        writeU32(static_cast<uint32_t>(payload.donation_amount()));
    }
}

// All four fields are sent for each action. Region, vocation and starting location have the same
// order as in writeBuyStoreOffer.
void TTranslator::writeTournamentTicketAction(const GameclientMessageTournamentTicketAction& payload)
{
    writeU8(payload.action());
    writeString(payload.region_name());
    writeU8(payload.vocation());
    writeString(payload.starting_location_name());
}

// The whole body is the type, of two bytes or three, depending on a set tier.
void TTranslator::writeDepotSearchType(const GameclientMessageDepotSearchType& payload)
{
    writeUpgradeableType(payload.object_type());
}

void TTranslator::writeOpenParentContainer(const GameclientMessageOpenParentContainer& payload)
{
    writePositionCoordinate(payload.position());
}

void TTranslator::writeDepotSearchRetrieve(const GameclientMessageDepotSearchRetrieve& payload)
{
    writeUpgradeableType(payload.object_type());
    // The source follows the tier directly, so its offset depends on whether the tier was set.
    writeU8(payload.source());
}

void TTranslator::writeCyclopediaHouseAction(const GameclientMessageCyclopediaHouseAction& payload)
{
    writeU8(payload.action());
    // The request for house data asks by town and has no house id. It must return before the id is
    // written, since all other actions start with it.
    if (payload.action() == HOUSE_ACTION_REQUESTHOUSEDATA) {
        writeString(payload.town_name());
        return;
    }
    writeU32(payload.house_id());
    // Past the id, the date, the receiver and the gold appear only where the action needs them. A
    // transfer needs all three, with the receiver's name between date and gold; the gold has 64
    // bits, as in a bid.
    switch (payload.action()) {
    case HOUSE_ACTION_BID:
        writeU64(payload.gold());
        break;
    case HOUSE_ACTION_MOVEOUT:
        writeU32(payload.date());
        break;
    case HOUSE_ACTION_TRANSFER:
        writeU32(payload.date());
        writeString(payload.receiver_name());
        writeU64(payload.gold());
        break;
    default:
        break;
    }
}

void TTranslator::writePartyHuntAnalyser(const GameclientMessagePartyHuntAnalyser& payload)
{
    writeU8(payload.action());
    if (payload.action() == PARTY_HUNT_ACTION_SET_PRICE_MODE) {
        writeU8(payload.price_mode());
    } else if (payload.action() == PARTY_HUNT_ACTION_UPDATE_PRICES) {
        // Each price is a type id of 2 bytes and a value of 8. Three prices make 1 + 2 + 30 = 33
        // bytes with the action and the count.
        writeCount16(payload.prices_size(), "PartyHuntAnalyser prices");
        for (const PartyLootPrice& price : payload.prices()) {
            writeU16(price.type_id());
            writeU64(price.price());
        }
    }
}

// Only the start of a task has more than slot and action: the choice of the larger kill amount,
// then the race.
void TTranslator::writePreyHuntingTaskAction(const GameclientMessagePreyHuntingTaskAction& payload)
{
    writeU8(payload.slot());
    writeU8(payload.action());
    if (payload.action() == PREY_HUNTING_TASK_START_TASK) {
        writeBool(payload.bigger_kill_amount());
        writeU16(payload.race_id());
    }
}

// Most fields are sent for every request. The page is the exception: it belongs to the regular
// request only and stands before the entries per page.
void TTranslator::writeHighscores(const GameclientMessageHighscores& payload)
{
    writeU8(payload.request());
    writeU8(static_cast<uint32_t>(payload.category()));
    // The cast keeps the bit pattern, so a negative filter would be sent in two's complement: -1
    // as four bytes of FF.
    writeU32(static_cast<uint32_t>(payload.vocation_filter()));
    writeString(payload.world_name());
    // An empty list of world types is sent as a count of 0; the count cannot be left out, since
    // the byte behind the list must be found.
    writeCount8(payload.world_types_size(), "Highscores world types");
    for (const int worldType : payload.world_types())
        writeU8(static_cast<uint32_t>(worldType));
    // The byte after the world types has no field in the request record: it goes out as 0.
    writeU8(0);
    if (payload.request() == HIGHSCORES_REQUEST_REGULAR)
        writeU16(payload.page());
    writeU8(payload.entries_per_page());
}

// Two actions have a body: the change of one member's status, and the complete settings of a team.
// Other actions are the action byte alone.
void TTranslator::writeTeamFinderAssembleTeam(const GameclientMessageTeamFinderAssembleTeam& payload)
{
    writeU8(payload.action());
    if (payload.action() == ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS) {
        writeU32(payload.character_id());
        writeU8(payload.member_status());
    } else if (payload.action() == ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM) {
        const TeamFinderSettings& settings = payload.settings();
        writeU16(settings.min_level());
        writeU16(settings.max_level());
        writeU8(settings.needed_vocations());
        writeU16(settings.team_size());
        writeU16(settings.free_slots());
        // The record holds a number here and the wire a flag, so any value but 0 goes out as true.
        writeBool(settings.include_party() != 0);
        writeU32(settings.start_time());
        const TeamFinderActivity& activity = settings.activity();
        // The activity type decides which ids end the message: one for a boss or a quest, two for
        // a hunt, where the area precedes the part of it.
        writeU8(activity.activity_type());
        switch (activity.activity_type()) {
        case TEAM_FINDER_ACTIVTY_BOSS:
            writeU16(activity.race_id());
            break;
        case TEAM_FINDER_ACTIVTY_HUNT:
            writeU16(activity.area_id());
            writeU16(activity.subarea_id());
            break;
        case TEAM_FINDER_ACTIVTY_QUEST:
            writeU16(activity.quest_id());
            break;
        default:
            break;
        }
    }
}

void TTranslator::writeTeamFinderJoinTeam(const GameclientMessageTeamFinderJoinTeam& payload)
{
    writeU8(payload.action());
    // The whole leader id: team leaders above 65535 exist, and the field is 32 bits wide.
    if (payload.action() == JOIN_TEAM_ACTION_REQUESTJOINTEAM || payload.action() == JOIN_TEAM_ACTION_REQUESTLEAVETEAM)
        writeU32(payload.team_id());
}

void TTranslator::writeCharacterTradeConfigurationAction(
    const GameclientMessageCharacterTradeConfigurationAction& payload)
{
    writeU8(payload.step());
    // Checking and confirming carry the same full configuration; every other step is complete with
    // its byte.
    if (payload.step() != CHECK_CONFIGURATION && payload.step() != CONFIRM_CONFIGURATION)
        return;
    const CharacterTradeConfigurationRequest& request = payload.configuration();
    writeU32(request.minimum_bid());
    writeU32(request.auction_end_timestamp());
    // Both item lists are written even when empty, each with its own count. Otherwise the server
    // would read the store items as ordinary ones.
    writeHighlightsItems(request.items(), "CharacterTradeConfigurationAction items");
    writeHighlightsItems(request.store_items(), "CharacterTradeConfigurationAction store items");
    writeCount8(request.highlight_ids_size(), "CharacterTradeConfigurationAction highlights");
    for (const uint32_t highlight : request.highlight_ids())
        writeU16(highlight);
}

// Fusing and transferring share the two objects and the tier of the first. The two flags exist for
// a fusion only, and other actions end after the action byte.
void TTranslator::writeExaltationAction(const GameclientMessageExaltationAction& payload)
{
    writeU8(payload.action());
    if (payload.action() != EXALTATION_ACTION_FUSE && payload.action() != EXALTATION_ACTION_TRANSFER)
        return;
    writeU16(payload.object_type_id());
    writeU8(payload.upgrade_tier());
    writeU16(payload.second_object_type_id());
    if (payload.action() == EXALTATION_ACTION_FUSE) {
        writeBool(payload.success_chance_increased());
        writeBool(payload.tier_loss_improved());
    }
}

void TTranslator::writeOpenExaltationHistory(const GameclientMessageOpenExaltationHistory& payload)
{
    writeU16(payload.page());
    writeU8(payload.entries_per_page());
}

// The boss is named by a 32-bit race id, as in writeEditBossSlot, while the bestiary and prey
// messages use 16 bits. The podium is located in the same way as the show-off socket in
// writeSetOutfit.
void TTranslator::writeSetBossConfiguration(const GameclientMessageSetBossConfiguration& payload)
{
    writeU32(payload.boss_race_id());
    const ShowOffSocketConfiguration& configuration = payload.podium_configuration();
    writeShowOffSocketTarget(configuration.target());
    writeU8(configuration.direction());
    writeBool(configuration.show_socket());
    writeBool(configuration.show_outfit());
}

void TTranslator::writeEditBossSlot(const GameclientMessageEditBossSlot& payload)
{
    writeU8(payload.slot());
    writeU32(payload.race_id());
}

// The wheel is always sent as a whole: 36 values of two bytes, 72 bytes after the opcode, without
// a count because the number is fixed. The size is tested before the first value is written, so a
// short list sends none of them.
void TTranslator::writeApplySkillGrid(const GameclientMessageApplySkillGrid& payload)
{
    // Zeros for missing tiles would clear the player's points on the server.
    if (payload.tile_points_size() < SkillGridTiles)
        throw std::invalid_argument(QString("ApplySkillGrid: %1 tile values given, the skill wheel needs %2")
                                        .arg(payload.tile_points_size())
                                        .arg(SkillGridTiles)
                                        .toStdString());
    // Runs to the fixed number and not to the size of the list: from a record with 40 values the
    // first 36 are sent.
    for (int tile = 0; tile < SkillGridTiles; ++tile)
        writeU16(payload.tile_points(tile));
}

} // namespace quarn::protocol
