#pragma once
// Turns the binary game protocol into the in-memory server messages: reads one opcode and
// the fields of its message from the raw message stream, and follows the map position that
// the map messages are relative to. Also reads the messages that session dumps store.

#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "protobuf/client_envelope.pb.h"
#include "protobuf/records_common.pb.h"
#include "protobuf/records_trade.pb.h"
#include "protobuf/server_envelope.pb.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TServerMessageReader.h"
#include "shared/TWorldMapCuboid.h"

#include <array>
#include <cstdint>
#include <memory>

namespace quarn::protocol {

class TProtobufServerMessageTranslator {
public:
    // The map position starts at (10, 8, 7) until the first full map sets it.
    TProtobufServerMessageTranslator(std::shared_ptr<TProtocolReader> protocolReader,
        const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances);
    virtual ~TProtobufServerMessageTranslator();

    // Reads one message. An opcode without a reader (and the payload-less key-frame types)
    // gives the Unknown payload holding the opcode, having read only the opcode. A message
    // cut short or malformed throws std::runtime_error naming its type and opcode; what was
    // read of it stays consumed.
    virtual std::shared_ptr<protobuf::protocol::GameserverMessage> readServerMessage();
    // n bytes holding a serialised message, as session dumps store them; bytes that do not
    // parse throw.
    virtual std::shared_ptr<protobuf::protocol::GameserverMessage> readSerializedServerMessage(uint32_t byteCount);
    virtual std::shared_ptr<protobuf::protocol::GameclientMessage> readSerializedClientMessage(uint32_t byteCount);
    // The client messages that session dumps keep in the binary form: talk and the market requests.
    virtual std::shared_ptr<protobuf::protocol::GameclientMessage> readRecordedClientMessage();
    virtual worldmap::TWorldMapCoordinate getMapPosition() const;

    // The readers that several message formats share.
    virtual void readMapArea(protobuf::protocol::MapArea& area, const worldmap::TWorldMapCuboid& volume);
    virtual void readMapField(protobuf::protocol::MapField& field);
    // id 0: the type id (or creature marker) is still to be read.
    virtual void readAppearanceInstance(protobuf::protocol::AppearanceInstance& instance, uint16_t id = 0);
    virtual void readObjectDetails(protobuf::protocol::AppearanceInstance& instance);
    // marker 97: a creature new to the client; 98: a known one; 99: direction and passability only.
    virtual void readCreatureData(protobuf::protocol::CreatureData& data, uint16_t marker);
    // The complete list of a creature's other icons, which may be empty.
    virtual void readCreatureIcons(protobuf::protocol::CreatureData& data);
    virtual void readOutfit(
        protobuf::protocol::Outfit& outfit, bool withColours, bool withAddons = false, bool withObjectLook = false);
    // Whether any of the four colours is not 0.
    virtual bool readOutfitColor(protobuf::protocol::OutfitColor& color);
    virtual void readMarketOfferID(protobuf::protocol::MarketOfferID& id);
    // A name kept up to its first NUL and a full outfit: the creatures of prey and kill tracking.
    virtual void readNameAndOutfit(protobuf::protocol::NameAndOutfit& creature);
    // u16 type id, then u8 → second value; both always present.
    virtual void readObjectIdentifier(protobuf::protocol::ObjectIdentifier& identifier);
    // u16 type id, then a tier byte only when the type is upgradeable.
    virtual void readAppearanceTypeUpgradeable(protobuf::protocol::AppearanceTypeUpgradeable& objectType);
    // The same layout into any record with a type id and a tier.
    template <typename Entry> void readTypeWithTier(Entry& entry)
    {
        const uint16_t typeId = m_deviceReader->readUInt16();
        entry.set_type_id(typeId);
        if (m_specialAppearances.isUpgradeable(typeId))
            entry.set_tier(m_deviceReader->readUInt8());
    }

    shared::TIODeviceReader& deviceReader() { return *m_deviceReader; }
    const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances() const
    {
        return m_specialAppearances;
    }
    // A string kept only up to its first NUL (creature names and spoken texts); all its bytes are consumed.
    std::string readTextUpToNul();
    // A map coordinate, refused when its floor lies beyond 15.
    worldmap::TWorldMapCoordinate readMapCoordinate(uint16_t x = 0xFFFF);
    void readMapCoordinate(protobuf::protocol::Coordinate& coordinate, uint16_t x = 0xFFFF);
    // Refused when the move would leave the floors 0 to 15; the position then stays.
    void setMapPosition(const worldmap::TWorldMapCoordinate& position);
    void moveMapPosition(int32_t dx, int32_t dy, int32_t dz);
    // Throws unless `count` entries of at least `smallestEntryBytes` each can still follow.
    void checkEntriesFit(uint32_t count, uint32_t smallestEntryBytes) const;

private:
    std::shared_ptr<TProtocolReader> m_protocolReader;
    std::shared_ptr<shared::TIODeviceReader> m_deviceReader;
    worldmap::TWorldMapCoordinate m_mapPosition;
    appearances::TSpecialAppearancesForProtocolParsing m_specialAppearances;
    std::array<TServerMessageReader::TReadFunction, 256> m_readers {};
    // While a message is read: the cleared field list a dropped message of its opcode left on
    // the message's arena, and the map area the message filled, which keeps its list for the next.
    protobuf::protocol::MapFields* m_spareMapFields = nullptr;
    protobuf::protocol::MapFieldData* m_filledMapFieldData = nullptr;
};

} // namespace quarn::protocol
