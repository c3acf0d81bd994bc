#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/client_chat.pb.h"
#include "protobuf/client_market.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/ServerMessageReaders.h"
#include "protocol/TGameserverMessageException.h"
#include "protocol/WorldMessageReaders.h"

#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    constexpr uint16_t NewCreatureMarker = 97;
    constexpr uint16_t KnownCreatureMarker = 98;
    constexpr uint16_t CreatureDirectionMarker = 99;
    constexpr uint16_t FieldEndMarker = 0xFF00;
    constexpr int32_t GroundFloor = 7;
    constexpr int32_t DeepestFloor = 15;
    constexpr uint32_t PlayerCreatureType = 0;

    // `describe` names what lies there; it is called only for a refused floor, so that the
    // coordinates of every creature move and effect cost no text.
    template <typename Describe> void checkFloor(int64_t floor, const Describe& describe)
    {
        if (floor < 0 || floor > DeepestFloor)
            throw std::runtime_error(QString("%1 lies on floor %2, off the floors 0 to 15").arg(describe()).arg(floor)
                                         .toStdString());
    }

    void setCoordinate(Coordinate& coordinate, int32_t x, int32_t y, int32_t z)
    {
        coordinate.set_x(static_cast<uint32_t>(x));
        coordinate.set_y(static_cast<uint32_t>(y));
        coordinate.set_z(static_cast<uint32_t>(z));
    }

    // Recorded sessions may be damaged: bytes that do not parse are an error, not a half message.
    template <typename Message> std::shared_ptr<Message> parseSerializedMessage(const QByteArray& bytes, const char* kind)
    {
        auto message = std::make_shared<Message>();
        if (!message->ParseFromArray(bytes.constData(), bytes.size()))
            throw std::runtime_error(
                QString("a serialised %1 message of %2 bytes does not parse").arg(kind).arg(bytes.size()).toStdString());
        return message;
    }

    // The arena blocks of received messages are kept for the next messages: a map message fills
    // dozens of them, and giving them back to the system after every message costs page faults.
    constexpr size_t ServerMessageBlockBytes = 32 * 1024;
    constexpr size_t ServerMessageBlocksKept = 64;

    struct TKeptServerMessageBlocks {
        std::mutex mutex;
        std::vector<void*> blocks;
    };

    // Never destroyed: a message that outlives the program's other statics still gives its blocks back.
    TKeptServerMessageBlocks& keptServerMessageBlocks()
    {
        static auto* kept = new TKeptServerMessageBlocks;
        return *kept;
    }

    void* allocateServerMessageBlock(size_t size)
    {
        if (size == ServerMessageBlockBytes) {
            auto& kept = keptServerMessageBlocks();
            const std::lock_guard<std::mutex> lock(kept.mutex);
            if (!kept.blocks.empty()) {
                void* block = kept.blocks.back();
                kept.blocks.pop_back();
                ASAN_UNPOISON_MEMORY_REGION(block, size);
                return block;
            }
        }
        return ::operator new(size);
    }

    void releaseServerMessageBlock(void* block, size_t size)
    {
        if (size == ServerMessageBlockBytes) {
            auto& kept = keptServerMessageBlocks();
            const std::lock_guard<std::mutex> lock(kept.mutex);
            if (kept.blocks.size() < ServerMessageBlocksKept) {
                // A kept block is as unreadable as freed memory until it is handed out again.
                ASAN_POISON_MEMORY_REGION(block, size);
                kept.blocks.push_back(block);
                return;
            }
        }
        ::operator delete(block);
    }

    // A received message whose parts all lie on one arena of its own: a map message has thousands
    // of small parts, which then cost no allocation and no free each. The arena starts in a block
    // of its own, so a small message costs one allocation.
    struct TServerMessageOnArena {
        static google::protobuf::ArenaOptions options(char* firstBlock, size_t size)
        {
            google::protobuf::ArenaOptions result;
            result.initial_block = firstBlock;
            result.initial_block_size = size;
            result.start_block_size = ServerMessageBlockBytes;
            result.max_block_size = ServerMessageBlockBytes;
            result.block_alloc = allocateServerMessageBlock;
            result.block_dealloc = releaseServerMessageBlock;
            return result;
        }

        explicit TServerMessageOnArena(uint8_t opcode)
            : arena(options(firstBlock, sizeof(firstBlock)))
            , message(google::protobuf::Arena::CreateMessage<GameserverMessage>(&arena))
            , opcode(opcode)
        {
        }

        alignas(8) char firstBlock[1024];
        google::protobuf::Arena arena;
        GameserverMessage* const message;
        const uint8_t opcode;
        // What the arena held when the message was put aside for reuse.
        uint64_t keptBytes = 0;
        // Clearing a message drops the field list of its map area (the list is one of two kinds of
        // content), so the cleared list is kept here for the next map area read into the message.
        MapFieldData* filledMapFieldData = nullptr;
        MapFields* spareMapFields = nullptr;
    };

    // A dropped message is cleared and put aside for the next message of its opcode. A cleared
    // message keeps its parts (list entries, extension payloads, strings) and hands them out again
    // when the next one is read into it, so a map read in place of a dropped map builds none of
    // its thousands of parts. Only a few messages per opcode are kept, none whose arena grew
    // large, and all of them together stay within a bound.
    constexpr size_t ReusedMessagesPerOpcode = 8;
    constexpr uint64_t ReusedMessageBytes = 4 * 1024 * 1024;
    constexpr uint64_t ReusedMessageBytesInAll = 16 * 1024 * 1024;

    struct TReusedServerMessages {
        struct TShelf {
            std::array<TServerMessageOnArena*, ReusedMessagesPerOpcode> messages {};
            size_t count = 0;
        };
        std::mutex mutex;
        std::array<TShelf, 256> shelves;
        uint64_t bytes = 0;
    };

    // Never destroyed, like the kept blocks: a message may be dropped after the other statics.
    TReusedServerMessages& reusedServerMessages()
    {
        static auto* reused = new TReusedServerMessages;
        return *reused;
    }

    std::unique_ptr<TServerMessageOnArena> takeServerMessageOnArena(uint8_t opcode)
    {
        auto& reused = reusedServerMessages();
        {
            const std::lock_guard<std::mutex> lock(reused.mutex);
            auto& shelf = reused.shelves[opcode];
            if (shelf.count > 0) {
                std::unique_ptr<TServerMessageOnArena> owner(shelf.messages[--shelf.count]);
                reused.bytes -= owner->keptBytes;
                return owner;
            }
        }
        return std::make_unique<TServerMessageOnArena>(opcode);
    }

    void putAsideServerMessage(TServerMessageOnArena* dropped) noexcept
    {
        // Declared first, so that a message that is not kept is freed after the lock is released.
        std::unique_ptr<TServerMessageOnArena> owner(dropped);
        const uint64_t bytes = owner->arena.SpaceAllocated();
        if (bytes > ReusedMessageBytes)
            return;
        if (owner->filledMapFieldData && owner->filledMapFieldData->has_fields()) {
            owner->spareMapFields = owner->filledMapFieldData->unsafe_arena_release_fields();
            owner->spareMapFields->Clear();
        }
        owner->filledMapFieldData = nullptr;
        owner->message->Clear();
        owner->keptBytes = bytes;
        auto& reused = reusedServerMessages();
        const std::lock_guard<std::mutex> lock(reused.mutex);
        auto& shelf = reused.shelves[owner->opcode];
        if (shelf.count == shelf.messages.size() || reused.bytes + bytes > ReusedMessageBytesInAll)
            return;
        reused.bytes += bytes;
        shelf.messages[shelf.count++] = owner.release();
    }

    struct TPutAsideWhenDropped {
        void operator()(GameserverMessage*) const noexcept { putAsideServerMessage(owner); }
        TServerMessageOnArena* owner;
    };

    // One message is read straight from the bytes of an in-memory stream; whatever happens, the
    // stream's position then stands behind what was read.
    struct TDirectReadingOfOneMessage {
        explicit TDirectReadingOfOneMessage(shared::TIODeviceReader& reader)
            : reader(reader)
            , started(reader.beginDirectReading())
        {
        }
        ~TDirectReadingOfOneMessage()
        {
            if (started)
                reader.endDirectReading();
        }
        TDirectReadingOfOneMessage(const TDirectReadingOfOneMessage&) = delete;
        TDirectReadingOfOneMessage& operator=(const TDirectReadingOfOneMessage&) = delete;

        shared::TIODeviceReader& reader;
        const bool started;
    };

    // Hands a message's spare map field list to the translator while the message is read, and
    // takes back what is left of it and which map area was filled, however the reading ends.
    struct TMapFieldsOfOneMessage {
        TMapFieldsOfOneMessage(TServerMessageOnArena& owner, MapFields*& spare, MapFieldData*& filled)
            : owner(owner)
            , spare(spare)
            , filled(filled)
        {
            spare = std::exchange(owner.spareMapFields, nullptr);
            filled = nullptr;
        }
        ~TMapFieldsOfOneMessage()
        {
            owner.spareMapFields = std::exchange(spare, nullptr);
            if (filled && filled->GetArena() == &owner.arena)
                owner.filledMapFieldData = filled;
            filled = nullptr;
        }
        TMapFieldsOfOneMessage(const TMapFieldsOfOneMessage&) = delete;
        TMapFieldsOfOneMessage& operator=(const TMapFieldsOfOneMessage&) = delete;

        TServerMessageOnArena& owner;
        MapFields*& spare;
        MapFieldData*& filled;
    };

} // namespace

TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(std::shared_ptr<TProtocolReader> protocolReader,
    const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances)
    : m_protocolReader(std::move(protocolReader))
    , m_deviceReader(m_protocolReader->getDeviceReader())
    , m_mapPosition(10, 8, 7)
    , m_specialAppearances(specialAppearances)
{
    for (const TServerMessageReader& reader : serverMessageReaders())
        m_readers.at(reader.opcode) = reader.read;
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

std::shared_ptr<GameserverMessage> TProtobufServerMessageTranslator::readServerMessage()
{
    const TDirectReadingOfOneMessage directReading(*m_deviceReader);
    const uint8_t opcode = m_deviceReader->readUInt8();
    TServerMessageOnArena* const owner = takeServerMessageOnArena(opcode).release();
    // Should the shared pointer fail to allocate, it hands the message to its deleter.
    std::shared_ptr<GameserverMessage> message(owner->message, TPutAsideWhenDropped { owner });
    const TMapFieldsOfOneMessage mapFields(*owner, m_spareMapFields, m_filledMapFieldData);
    const TServerMessageReader::TReadFunction read = m_readers[opcode];
    if (!read) {
        // The key-frame markers keep their type; they have no payload class of their own.
        const bool keyFrame
            = opcode == GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN || opcode == GAMESERVER_MESSAGE_TYPE_KEYFRAMEEND;
        message->set_message_type(
            keyFrame ? static_cast<EGameserverMessageType>(opcode) : GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        message->MutableExtension(GameserverMessageUnknown::payload)->set_unhandled_type(opcode);
        return message;
    }
    // Every opcode with a reader is a declared message type.
    const auto type = static_cast<EGameserverMessageType>(opcode);
    message->set_message_type(type);
    try {
        read(*this, *message);
    } catch (const std::exception& error) {
        throw TGameserverMessageException(type,
            QString("%1 (opcode %2): %3")
                .arg(QString::fromStdString(EGameserverMessageType_Name(type)))
                .arg(opcode)
                .arg(QString::fromUtf8(error.what()))
                .toStdString());
    }
    return message;
}

std::shared_ptr<GameserverMessage> TProtobufServerMessageTranslator::readSerializedServerMessage(uint32_t byteCount)
{
    return parseSerializedMessage<GameserverMessage>(m_deviceReader->readBytes(byteCount), "server");
}

std::shared_ptr<GameclientMessage> TProtobufServerMessageTranslator::readSerializedClientMessage(uint32_t byteCount)
{
    return parseSerializedMessage<GameclientMessage>(m_deviceReader->readBytes(byteCount), "client");
}

std::shared_ptr<GameclientMessage> TProtobufServerMessageTranslator::readRecordedClientMessage()
{
    const uint8_t type = m_deviceReader->readUInt8();
    auto message = std::make_shared<GameclientMessage>();
    switch (type) {
    case GAMECLIENT_MESSAGE_TYPE_TALK: {
        message->set_message_type(GAMECLIENT_MESSAGE_TYPE_TALK);
        auto& talk = *message->MutableExtension(GameclientMessageTalk::payload);
        // The mode says whether a receiver, a channel or neither comes before the text, as in a server's talk.
        const uint8_t mode = m_deviceReader->readUInt8();
        talk.set_mode(QUARN_PROTOCOL_ENUM(EChatmessageMode, mode));
        if (mode == CHATMESSAGE_MODE_PRIVATE_TO || mode == CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO)
            talk.set_receiver(m_deviceReader->readString16().toStdString());
        else if (mode == CHATMESSAGE_MODE_CHANNEL || mode == CHATMESSAGE_MODE_GAMEMASTER_CHANNEL)
            talk.set_channel_id(m_deviceReader->readUInt16());
        talk.set_text(m_deviceReader->readString16().toStdString());
        break;
    }
    case GAMECLIENT_MESSAGE_TYPE_MARKETBROWSE: {
        message->set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETBROWSE);
        auto& browse = *message->MutableExtension(GameclientMessageMarketBrowse::payload);
        // Only the browse of one object names it; the message ends after any other kind.
        const uint8_t browseType = m_deviceReader->readUInt8();
        browse.set_browse_type(protocolEnumAsRead<EMarketBrowseType>(browseType));
        if (browseType == SINGLE_OBJECT)
            readAppearanceTypeUpgradeable(*browse.mutable_object_type());
        break;
    }
    case GAMECLIENT_MESSAGE_TYPE_MARKETCREATE: {
        message->set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETCREATE);
        auto& create = *message->MutableExtension(GameclientMessageMarketCreate::payload);
        create.set_offer_type(protocolEnumAsRead<EOfferType>(m_deviceReader->readUInt8()));
        readAppearanceTypeUpgradeable(*create.mutable_object_type());
        create.set_amount(m_deviceReader->readUInt16());
        create.set_piece_price(m_deviceReader->readUInt64());
        create.set_anonymous(m_deviceReader->readBool());
        break;
    }
    case GAMECLIENT_MESSAGE_TYPE_MARKETCANCEL:
        message->set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETCANCEL);
        readMarketOfferID(*message->MutableExtension(GameclientMessageMarketCancel::payload)->mutable_market_offer_id());
        break;
    case GAMECLIENT_MESSAGE_TYPE_MARKETACCEPT: {
        message->set_message_type(GAMECLIENT_MESSAGE_TYPE_MARKETACCEPT);
        auto& accept = *message->MutableExtension(GameclientMessageMarketAccept::payload);
        readMarketOfferID(*accept.mutable_market_offer_id());
        accept.set_amount(m_deviceReader->readUInt16());
        break;
    }
    default:
        // A type the client does not declare cannot be stored as one: such a message stands
        // as the unknown type, like an unknown server opcode.
        message->set_message_type(EGameclientMessageType_IsValid(type) ? static_cast<EGameclientMessageType>(type)
                                                                       : GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
        message->MutableExtension(GameclientMessageUnknown::payload)->set_opcode(type);
        break;
    }
    return message;
}

worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::getMapPosition() const
{
    return m_mapPosition;
}

void TProtobufServerMessageTranslator::readMapArea(MapArea& area, const worldmap::TWorldMapCuboid& volume)
{
    const int64_t ex = volume.extent.x;
    const int64_t ey = volume.extent.y;
    const int64_t ez = volume.extent.z;
    const int64_t fieldCount = ex >= 1 && ey >= 1 && ez >= 1 ? ex * ey * ez : 0;
    MapFieldData& data = *area.mutable_field_data();
    if (!data.has_fields() && m_spareMapFields && m_spareMapFields->GetArena() == area.GetArena())
        data.unsafe_arena_set_allocated_fields(std::exchange(m_spareMapFields, nullptr));
    m_filledMapFieldData = &data;
    MapFields& fields = *data.mutable_fields();
    // The box is one of the client's own map windows, so its field count is small: one list of
    // that size spares the list its repeated growing (skipped fields leave part of it unused).
    fields.mutable_fields()->Reserve(static_cast<int>(fieldCount));
    const worldmap::TWorldMapCoordinate& corner = volume.highestTopLeftCoordinate;
    const bool aboveGround = m_mapPosition.z <= GroundFloor;
    // The field's place in the box, y fastest, then x, then the floor, kept up to date with i.
    int64_t oy = 0;
    int64_t ox = 0;
    int64_t k = 0;
    for (int64_t i = 0; i < fieldCount;) {
        MapField& field = *fields.add_fields();
        // Above ground the deepest floor comes first, underground the highest.
        const int64_t oz = aboveGround ? ez - 1 - k : k;
        // Each floor lies shifted by one field per floor of distance from the highest one.
        const int64_t shift = -oz;
        setCoordinate(*field.MutableExtension(map_field_extra_data)->mutable_coordinate(),
            static_cast<int32_t>(corner.x + ox + shift), static_cast<int32_t>(corner.y + oy + shift),
            static_cast<int32_t>(corner.z + oz));
        readMapField(field);
        const int64_t step = 1 + (field.has_skip_count() ? int64_t { field.skip_count() } : 0);
        i += step;
        // Reaching one past the last field is how a box often ends; beyond it is not.
        if (i > fieldCount + 1)
            throw std::runtime_error("Skip fields exceeds the number of fields to read");
        oy += step;
        if (oy >= ey) {
            ox += oy / ey;
            oy %= ey;
            if (ox >= ex) {
                k += ox / ex;
                ox %= ex;
            }
        }
    }
}

void TProtobufServerMessageTranslator::readMapField(MapField& field)
{
    bool zeroEntrySeen = false;
    uint16_t entry = m_deviceReader->readUInt16();
    for (; entry < FieldEndMarker; entry = m_deviceReader->readUInt16()) {
        if (entry == 0) {
            if (zeroEntrySeen)
                throw std::runtime_error("field has more than one zero id appearance");
            zeroEntrySeen = true;
            continue;
        }
        readAppearanceInstance(*field.add_objects(), entry);
    }
    const uint32_t skippedFields = entry - FieldEndMarker;
    if (skippedFields != 0)
        field.set_skip_count(skippedFields);
}

void TProtobufServerMessageTranslator::readAppearanceInstance(AppearanceInstance& instance, uint16_t id)
{
    if (id == 0)
        id = m_deviceReader->readUInt16();
    instance.set_type_id(id);
    if (id == NewCreatureMarker || id == KnownCreatureMarker || id == CreatureDirectionMarker)
        readCreatureData(*instance.MutableExtension(creature_data), id);
    else
        readObjectDetails(instance);
}

void TProtobufServerMessageTranslator::readObjectDetails(AppearanceInstance& instance)
{
    auto& reader = *m_deviceReader;
    const auto type = static_cast<uint16_t>(instance.type_id());
    const auto& sets = m_specialAppearances;
    if (sets.isCumulative(type)) {
        instance.MutableExtension(cumulative_object)->set_count(reader.readUInt8());
    } else if (sets.isLiquid(type)) {
        instance.MutableExtension(liquid_object)->set_liquid_type(reader.readUInt8());
    } else if (sets.isContainer(type)) {
        if (reader.readBool()) {
            auto& container = *instance.MutableExtension(container_object);
            container.set_quick_loot_category_mask(reader.readUInt32());
            container.set_has_quick_loot_categories(true);
        }
        if (reader.readBool()) {
            auto& container = *instance.MutableExtension(container_object);
            container.set_show_displayed_count(true);
            container.set_displayed_count(reader.readUInt32());
        }
    } else if (sets.isShowOffSocket(type)) {
        auto& socket = *instance.MutableExtension(show_off_socket_object);
        readOutfit(*socket.mutable_outfit(), true, true, true);
        // An outfit with neither look type nor object look shows nothing.
        if (socket.outfit().has_outfit_id() && socket.outfit().outfit_id() == 0)
            socket.mutable_outfit()->clear_outfit_id();
        readOutfit(*socket.mutable_mount(), true);
        socket.set_direction(protocolEnumAsRead<ECreatureDirection>(reader.readUInt8()));
        socket.set_show_floor(reader.readBool());
    } else if (sets.isUpgradeable(type)) {
        instance.MutableExtension(upgradeable_object)->set_tier(reader.readUInt8());
    } else if (sets.isWearOut(type)) {
        auto& wearout = *instance.MutableExtension(wearout_object);
        wearout.set_charges(reader.readUInt32());
        wearout.set_never_used(reader.readBool());
    } else if (sets.isExpire(type) || sets.isExpireStop(type)) {
        auto& expire = *instance.MutableExtension(expire_object);
        expire.set_remaining_seconds(reader.readUInt32());
        expire.set_never_used(reader.readBool());
        expire.set_expiry_stopped(sets.isExpireStop(type));
    }
}

void TProtobufServerMessageTranslator::readCreatureData(CreatureData& data, uint16_t marker)
{
    auto& reader = *m_deviceReader;
    if (marker == NewCreatureMarker) {
        const uint32_t replaced = reader.readUInt32();
        if (replaced != 0)
            data.set_replaced_creature_id(replaced);
    }
    const uint32_t id = reader.readUInt32();
    data.set_creature_id(id);
    if (marker == NewCreatureMarker) {
        const uint8_t type = reader.readUInt8();
        data.set_creature_type(QUARN_PROTOCOL_ENUM(ECreatureType, type));
        if (type == SummonCreatureType)
            data.set_summoner_id(reader.readUInt32());
        data.set_name(readTextUpToNul());
        data.set_health_percent(reader.readUInt8());
    } else {
        data.set_replaced_creature_id(id);
        if (marker == KnownCreatureMarker)
            data.set_health_percent(reader.readUInt8());
    }
    data.set_direction(protocolEnumAsRead<ECreatureDirection>(reader.readUInt8()));
    if (marker != CreatureDirectionMarker) {
        readOutfit(*data.mutable_outfit(), true, true, true);
        readOutfit(*data.mutable_mount(), true);
        data.set_light_intensity(reader.readUInt8());
        data.set_light_color(reader.readUInt8());
        data.set_speed(reader.readUInt16());
        readCreatureIcons(data);
        data.set_player_killer_flag(protocolEnumAsRead<EPlayerKillerFlag>(reader.readUInt8()));
        data.set_party_flag(protocolEnumAsRead<EPartyFlag>(reader.readUInt8()));
        if (marker == NewCreatureMarker)
            data.set_guild_flag(protocolEnumAsRead<EGuildFlag>(reader.readUInt8()));
        const uint8_t type = reader.readUInt8();
        data.set_creature_type(QUARN_PROTOCOL_ENUM(ECreatureType, type));
        if (type == SummonCreatureType)
            data.set_summoner_id(reader.readUInt32());
        else if (type == PlayerCreatureType)
            data.set_vocation(protocolEnumAsRead<EVocation>(reader.readUInt8() % 10));
        data.set_npc_speech_flag(protocolEnumAsRead<ENpcSpeechFlag>(reader.readUInt8()));
        data.set_mark_color(reader.readUInt8());
        data.set_inspection_state(reader.readUInt8());
    }
    data.set_unpassable(reader.readBool());
}

void TProtobufServerMessageTranslator::readCreatureIcons(CreatureData& data)
{
    auto& reader = *m_deviceReader;
    data.set_other_icons_included(true);
    const uint8_t count = reader.readUInt8();
    checkEntriesFit(count, 4);
    for (uint8_t i = 0; i < count; ++i) {
        auto& icon = *data.add_other_icons();
        const uint8_t value = reader.readUInt8();
        // The category says which of the two icon kinds the value is; another category sets neither.
        const uint8_t category = reader.readUInt8();
        if (category == 0)
            icon.set_player_icon(protocolEnumAsRead<EPlayerIcon>(value));
        else if (category == 1)
            icon.set_creature_icon(protocolEnumAsRead<ECreatureIcon>(value));
        icon.set_count(reader.readUInt16());
    }
}

void TProtobufServerMessageTranslator::readOutfit(Outfit& outfit, bool withColours, bool withAddons, bool withObjectLook)
{
    auto& reader = *m_deviceReader;
    const uint16_t look = reader.readUInt16();
    if (look != 0) {
        outfit.set_outfit_id(look);
        if (withColours && !readOutfitColor(*outfit.mutable_colors()))
            outfit.clear_colors();
        if (withAddons) {
            const uint8_t addons = reader.readUInt8();
            if (addons != 0)
                outfit.set_addons(addons);
        }
    } else if (withObjectLook) {
        const uint16_t objectLook = reader.readUInt16();
        if (objectLook != 0)
            outfit.set_object_type_id(objectLook);
        else
            outfit.set_outfit_id(0);
    }
}

bool TProtobufServerMessageTranslator::readOutfitColor(OutfitColor& color)
{
    auto& reader = *m_deviceReader;
    color.set_head(reader.readUInt8());
    color.set_torso(reader.readUInt8());
    color.set_legs(reader.readUInt8());
    color.set_detail(reader.readUInt8());
    return color.head() != 0 || color.torso() != 0 || color.legs() != 0 || color.detail() != 0;
}

void TProtobufServerMessageTranslator::readMarketOfferID(MarketOfferID& id)
{
    id.set_termination_timestamp(m_deviceReader->readUInt32());
    id.set_unique_identifier(m_deviceReader->readUInt16());
}

std::string TProtobufServerMessageTranslator::readTextUpToNul()
{
    const QString text = m_deviceReader->readString16();
    const int nul = text.indexOf(QChar(0));
    return (nul < 0 ? text : text.left(nul)).toStdString();
}

void TProtobufServerMessageTranslator::readNameAndOutfit(NameAndOutfit& creature)
{
    creature.set_name(readTextUpToNul());
    readOutfit(*creature.mutable_outfit(), true, true, true);
}

void TProtobufServerMessageTranslator::readObjectIdentifier(ObjectIdentifier& identifier)
{
    identifier.set_type_id(m_deviceReader->readUInt16());
    identifier.set_subtype(m_deviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readAppearanceTypeUpgradeable(AppearanceTypeUpgradeable& objectType)
{
    readTypeWithTier(objectType);
}

worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::readMapCoordinate(uint16_t x)
{
    const worldmap::TWorldMapCoordinate coordinate = m_protocolReader->readCoordinate(x);
    checkFloor(coordinate.z, [&coordinate] { return QString("coordinate %1,%2").arg(coordinate.x).arg(coordinate.y); });
    return coordinate;
}

void TProtobufServerMessageTranslator::readMapCoordinate(Coordinate& coordinate, uint16_t x)
{
    const worldmap::TWorldMapCoordinate position = readMapCoordinate(x);
    setCoordinate(coordinate, position.x, position.y, position.z);
}

void TProtobufServerMessageTranslator::setMapPosition(const worldmap::TWorldMapCoordinate& position)
{
    checkFloor(position.z, [] { return QStringLiteral("the map position"); });
    m_mapPosition = position;
}

void TProtobufServerMessageTranslator::moveMapPosition(int32_t dx, int32_t dy, int32_t dz)
{
    setMapPosition(worldmap::TWorldMapCoordinate(m_mapPosition.x + dx, m_mapPosition.y + dy, m_mapPosition.z + dz));
}

void TProtobufServerMessageTranslator::checkEntriesFit(uint32_t count, uint32_t smallestEntryBytes) const
{
    const uint64_t needed = uint64_t { count } * smallestEntryBytes;
    const qint64 left = m_deviceReader->bytesAvailable();
    if (needed > static_cast<uint64_t>(std::max<qint64>(left, 0)))
        throw std::runtime_error(QString("%1 entries of at least %2 bytes do not fit in the %3 bytes left")
                                     .arg(count)
                                     .arg(smallestEntryBytes)
                                     .arg(left)
                                     .toStdString());
}

} // namespace quarn::protocol
