#pragma once
// Writes one outgoing client message in the game protocol's binary form: the opcode byte
// (the envelope's type), then the fields of the payload found first in a fixed order of
// extensions. The two login messages carry their credentials RSA-encrypted.

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolWriter.h"
#include "shared/TRsaHelper.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarn::protocol {

class TProtobufClientMessageTranslator {
public:
    TProtobufClientMessageTranslator(std::shared_ptr<TProtobufObjectPositionHelper> positionHelper,
        const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances,
        std::shared_ptr<TProtocolWriter> protocolWriter, std::shared_ptr<::shared::TRsaHelper> rsaHelper);
    virtual ~TProtobufClientMessageTranslator();

    // Writes the message to the protocol writer's device. A message without a payload this
    // translator knows is its opcode alone and a logged warning. Throws std::invalid_argument,
    // after the bytes written so far, for a message whose wire form would not say what it
    // holds: a list longer than its count can express, a skill grid of fewer than 36 tiles, a
    // login block longer than the RSA modulus (and std::runtime_error for a text too long for
    // its count); the caller drops what was written.
    virtual void translate(const std::shared_ptr<const protobuf::protocol::GameclientMessage>& message);

private:
    struct TDispatchEntry;
    static const std::vector<TDispatchEntry>& dispatchTable();

    template <class Payload> static TDispatchEntry opcodeOnly();
    template <class Payload, void (TProtobufClientMessageTranslator::*Body)(const Payload&)>
    static TDispatchEntry writtenBy();
    // A body of one field written with one primitive writer.
    template <auto Write, auto Field> static TDispatchEntry singleField();

    // Primitives and the compound groups of the protocol.
    void writeU8(uint32_t value);
    void writeU16(uint32_t value);
    void writeU32(uint32_t value);
    void writeU64(uint64_t value);
    void writeBool(bool value);
    void writeString(const std::string& utf8);
    void writeCount8(int count, const char* list);
    void writeCount16(int count, const char* list);
    void writeCoordinate(const protobuf::protocol::Coordinate& coordinate);
    void writePositionCoordinate(const protobuf::protocol::ObjectPosition& position);
    void writeObjectReference(
        const protobuf::protocol::ObjectPosition& position, const protobuf::protocol::ObjectIdentifier& object);
    void writeTypeIdAndStackByte(const protobuf::protocol::ObjectIdentifier& object);
    void writeUpgradeableType(const protobuf::protocol::AppearanceTypeUpgradeable& type);
    void writeOutfitColor(const protobuf::protocol::OutfitColor& color);
    void writeShowOffSocketTarget(const protobuf::protocol::ShowOffSocketTarget& target);
    void writeHighlightsItems(
        const google::protobuf::RepeatedPtrField<protobuf::protocol::HighlightsItemType>& items, const char* list);
    QByteArray encryptBlock(const std::function<void(shared::TIODeviceWriter&)>& writeBlock);

    // Bodies shared by several messages of one layout.
    template <class Payload, auto Field, auto Write> void writeSingleField(const Payload& payload);
    template <class Payload> void writeObjectReferenceBody(const Payload& payload);
    template <class Payload> void writeObjectReferenceAndCreatureBody(const Payload& payload);
    template <class Payload> void writeObjectTypeBody(const Payload& payload);
    template <class Payload> void writeCoordinateBody(const Payload& payload);
    template <class Payload> void writeCreatureTargetBody(const Payload& payload);
    template <class Payload> void writeChannelInvitationBody(const Payload& payload);

    // One body per message of its own layout.
    void writeLogin(const protobuf::protocol::GameclientMessageLogin& payload);
    void writeSecondaryLogin(const protobuf::protocol::GameclientMessageSecondaryLogin& payload);
    void writeGoPath(const protobuf::protocol::GameclientMessageGoPath& payload);
    void writeTrackBestiaryRace(const protobuf::protocol::GameclientMessageTrackBestiaryRace& payload);
    void writeMoveObject(const protobuf::protocol::GameclientMessageMoveObject& payload);
    void writeSubscribeToUpdates(const protobuf::protocol::GameclientMessageSubscribeToUpdates& payload);
    void writeTournamentLeaderboard(const protobuf::protocol::GameclientMessageTournamentLeaderboard& payload);
    void writeUseObject(const protobuf::protocol::GameclientMessageUseObject& payload);
    void writeUseTwoObjects(const protobuf::protocol::GameclientMessageUseTwoObjects& payload);
    void writeInspectPlayer(const protobuf::protocol::GameclientMessageInspectPlayer& payload);
    void writeInspectObject(const protobuf::protocol::GameclientMessageInspectObject& payload);
    void writeSeekInContainer(const protobuf::protocol::GameclientMessageSeekInContainer& payload);
    void writeSetTactics(const protobuf::protocol::GameclientMessageSetTactics& payload);
    void writeTalk(const protobuf::protocol::GameclientMessageTalk& payload);
    void writeMarketBrowse(const protobuf::protocol::GameclientMessageMarketBrowse& payload);
    void writeMarketCancel(const protobuf::protocol::GameclientMessageMarketCancel& payload);
    void writeMarketAccept(const protobuf::protocol::GameclientMessageMarketAccept& payload);
    void writeMarketCreate(const protobuf::protocol::GameclientMessageMarketCreate& payload);
    void writeBuyObject(const protobuf::protocol::GameclientMessageBuyObject& payload);
    void writeSellObject(const protobuf::protocol::GameclientMessageSellObject& payload);
    void writeLookTrade(const protobuf::protocol::GameclientMessageLookTrade& payload);
    void writeFriendSystemAction(const protobuf::protocol::GameclientMessageFriendSystemAction& payload);
    void writeGetOutfit(const protobuf::protocol::GameclientMessageGetOutfit& payload);
    void writeSetOutfit(const protobuf::protocol::GameclientMessageSetOutfit& payload);
    void writeSetHirelingName(const protobuf::protocol::GameclientMessageSetHirelingName& payload);
    void writeEditBuddy(const protobuf::protocol::GameclientMessageEditBuddy& payload);
    void writeBuddyGroup(const protobuf::protocol::GameclientMessageBuddyGroup& payload);
    void writeMarkGameNewsAsRead(const protobuf::protocol::GameclientMessageMarkGameNewsAsRead& payload);
    void writeOpenMonsterCyclopediaMonsters(
        const protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters& payload);
    void writeMonsterBonusEffectAction(const protobuf::protocol::GameclientMessageMonsterBonusEffectAction& payload);
    void writeOpenCyclopediaCharacterInfo(
        const protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& payload);
    void writeAnswerModalDialog(const protobuf::protocol::GameclientMessageAnswerModalDialog& payload);
    void writeRuleViolationReport(const protobuf::protocol::GameclientMessageRuleViolationReport& payload);
    void writeEditText(const protobuf::protocol::GameclientMessageEditText& payload);
    void writeEditList(const protobuf::protocol::GameclientMessageEditList& payload);
    void writeRequestStoreOffers(const protobuf::protocol::GameclientMessageRequestStoreOffers& payload);
    void writeBuyStoreOffer(const protobuf::protocol::GameclientMessageBuyStoreOffer& payload);
    void writeGetTransactionHistory(const protobuf::protocol::GameclientMessageGetTransactionHistory& payload);
    void writeTransferCurrency(const protobuf::protocol::GameclientMessageTransferCurrency& payload);
    void writeBugReport(const protobuf::protocol::GameclientMessageBugReport& payload);
    void writeStoreEvent(const protobuf::protocol::GameclientMessageStoreEvent& payload);
    void writeApplyImbuement(const protobuf::protocol::GameclientMessageApplyImbuement& payload);
    void writePreyAction(const protobuf::protocol::GameclientMessagePreyAction& payload);
    void writeGetObjectInfo(const protobuf::protocol::GameclientMessageGetObjectInfo& payload);
    void writeCollectDailyReward(const protobuf::protocol::GameclientMessageCollectDailyReward& payload);
    void writeTrackQuestflags(const protobuf::protocol::GameclientMessageTrackQuestflags& payload);
    void writeQuickLoot(const protobuf::protocol::GameclientMessageQuickLoot& payload);
    void writeQuickLootBlackWhitelist(const protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& payload);
    void writeGatherAll(const protobuf::protocol::GameclientMessageGatherAll& payload);
    void writeLootContainer(const protobuf::protocol::GameclientMessageLootContainer& payload);
    void writeUpdateExivaOptions(const protobuf::protocol::GameclientMessageUpdateExivaOptions& payload);
    void writeStashAction(const protobuf::protocol::GameclientMessageStashAction& payload);
    void writeCyclopediaMapAction(const protobuf::protocol::GameclientMessageCyclopediaMapAction& payload);
    void writeTournamentTicketAction(const protobuf::protocol::GameclientMessageTournamentTicketAction& payload);
    void writeDepotSearchType(const protobuf::protocol::GameclientMessageDepotSearchType& payload);
    void writeOpenParentContainer(const protobuf::protocol::GameclientMessageOpenParentContainer& payload);
    void writeDepotSearchRetrieve(const protobuf::protocol::GameclientMessageDepotSearchRetrieve& payload);
    void writeCyclopediaHouseAction(const protobuf::protocol::GameclientMessageCyclopediaHouseAction& payload);
    void writePartyHuntAnalyser(const protobuf::protocol::GameclientMessagePartyHuntAnalyser& payload);
    void writePreyHuntingTaskAction(const protobuf::protocol::GameclientMessagePreyHuntingTaskAction& payload);
    void writeHighscores(const protobuf::protocol::GameclientMessageHighscores& payload);
    void writeTeamFinderAssembleTeam(const protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& payload);
    void writeTeamFinderJoinTeam(const protobuf::protocol::GameclientMessageTeamFinderJoinTeam& payload);
    void writeCharacterTradeConfigurationAction(
        const protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction& payload);
    void writeExaltationAction(const protobuf::protocol::GameclientMessageExaltationAction& payload);
    void writeOpenExaltationHistory(const protobuf::protocol::GameclientMessageOpenExaltationHistory& payload);
    void writeSetBossConfiguration(const protobuf::protocol::GameclientMessageSetBossConfiguration& payload);
    void writeEditBossSlot(const protobuf::protocol::GameclientMessageEditBossSlot& payload);
    void writeApplySkillGrid(const protobuf::protocol::GameclientMessageApplySkillGrid& payload);

    std::shared_ptr<TProtocolWriter> m_protocolWriter;
    std::shared_ptr<shared::TIODeviceWriter> m_deviceWriter;
    std::shared_ptr<::shared::TRsaHelper> m_rsaHelper;
    std::shared_ptr<TProtobufObjectPositionHelper> m_positionHelper;
    appearances::TSpecialAppearancesForProtocolParsing m_specialAppearances;
};

} // namespace quarn::protocol
