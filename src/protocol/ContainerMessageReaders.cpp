/*
 * Translates the messages about containers, equipment, stash, depot search and inspection into
 * protobuf payloads, and returns the table that assigns a reader to each message type. Small list
 * readers do the repeated work of counts and entries, and the message readers call them between
 * their own fields. Everything is taken from the translator's one device reader, so the order of
 * the statements is the order on the wire. Objects are left to the translator, because their
 * length depends on what they are. The inspected objects are read by a function outside the
 * unnamed namespace, so other code can use it with its own entry list.
 */
#include "protocol/ContainerMessageReaders.h"

#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_containers.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/TProtobufServerMessageTranslator.h"

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // The smallest wire sizes of the entries that the counts announce.
    constexpr uint32_t AppearanceInstanceBytes = 2;
    // A 2-byte type id and a 4-byte count. This entry has a fixed size, so the check is exact: 3
    // entries take 18 bytes.
    constexpr uint32_t TypeAndCountBytes = 6;
    // Two texts, each at least the 2 bytes of its length, so a pair of empty texts takes 4.
    constexpr uint32_t KeyValuePairBytes = 4;

    // The caller passes the count because its width differs: the stash sends 16 bits, the depot
    // search details send 8. The count must already have been consumed, so that the first entry is
    // next on the wire.
    void readTypeAndCounts(TProtobufServerMessageTranslator& translator, uint32_t count,
        google::protobuf::RepeatedPtrField<AppearanceTypeAndCount>& entries)
    {
        auto& reader = translator.deviceReader();
        translator.checkEntriesFit(count, TypeAndCountBytes);
        for (uint32_t i = 0; i < count; ++i) {
            auto& entry = *entries.Add();
            entry.set_type_id(reader.readUInt16());
            entry.set_count(reader.readUInt32());
        }
    }

    // Appends objects after a one-byte count. The check assumes 2 bytes an object, the least it
    // can be, so passing it does not prove that longer objects fit too.
    void readAppearanceInstances(
        TProtobufServerMessageTranslator& translator, google::protobuf::RepeatedPtrField<AppearanceInstance>& objects)
    {
        const uint8_t count = translator.deviceReader().readUInt8();
        translator.checkEntriesFit(count, AppearanceInstanceBytes);
        for (uint8_t i = 0; i < count; ++i)
            translator.readAppearanceInstance(*objects.Add());
    }

    // Appends pairs of texts after a one-byte count; a count of 0 leaves the list as it was.
    void readKeyValuePairs(
        TProtobufServerMessageTranslator& translator, google::protobuf::RepeatedPtrField<KeyValuePair>& pairs)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, KeyValuePairBytes);
        for (uint8_t i = 0; i < count; ++i) {
            auto& pair = *pairs.Add();
            pair.set_key(reader.readString16().toStdString());
            pair.set_value(reader.readString16().toStdString());
        }
    }

    // Shared by the inventory messages and the inspected objects. The byte is kept even if it
    // names no declared position, so callers cannot rely on getting a declared one.
    EInventoryPosition readInventoryPosition(shared::TIODeviceReader& reader)
    {
        return protocolEnumAsRead<EInventoryPosition>(reader.readUInt8());
    }

    void readStash(TProtobufServerMessageTranslator& translator, GameserverMessageStash& payload)
    {
        // Only one of the arguments reads from the device, so the unspecified order in which C++
        // evaluates arguments does no harm. The count is consumed before the function starts on
        // the entries.
        readTypeAndCounts(translator, translator.deviceReader().readUInt16(), *payload.mutable_stowed_objects());
        payload.set_free_slots(translator.deviceReader().readUInt16());
    }

    // Reads a whole container: its own object, name and flags first, then the objects in it.
    void readContainer(TProtobufServerMessageTranslator& translator, GameserverMessageContainer& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_container_id(reader.readUInt8());
        translator.readAppearanceInstance(*payload.mutable_container_object());
        payload.set_name(reader.readString16().toStdString());
        payload.set_number_of_slots(reader.readUInt8());
        payload.set_has_parent(reader.readBool());
        payload.set_depot_search_available(reader.readBool());
        payload.set_is_updatable(reader.readBool());
        payload.set_has_pages(reader.readBool());
        // The total has 16 bits while the object list below is counted in one byte, so a message
        // brings at most 255 objects even when the total is larger. The first index tells where in
        // the container the sent objects begin.
        payload.set_total_object_count(reader.readUInt16());
        payload.set_first_object_index(reader.readUInt16());
        readAppearanceInstances(translator, *payload.mutable_objects());
    }

    void readCloseContainer(TProtobufServerMessageTranslator& translator, GameserverMessageCloseContainer& payload)
    {
        payload.set_container_id(translator.deviceReader().readUInt8());
    }

    // Creating and deleting in a container share one layout; a type id of 0 means no object follows.
    template <typename Payload> void readContainerSlotChange(TProtobufServerMessageTranslator& translator, Payload& payload)
    {
        // The template serves two generated classes with the same setters.
        auto& reader = translator.deviceReader();
        payload.set_container_id(reader.readUInt8());
        payload.set_object_index(reader.readUInt16());
        // The type id has to be read here to find out whether an object follows. It is then handed
        // to the translator, since those 2 bytes are already gone from the wire and must not be
        // read again. For 0 the object field is never touched and stays unset.
        const uint16_t typeId = reader.readUInt16();
        if (typeId != 0)
            translator.readAppearanceInstance(*payload.mutable_object(), typeId);
    }

    // A change always brings an object, so there is no test for type id 0 as in
    // readContainerSlotChange and the translator reads the type id itself.
    void readChangeInContainer(TProtobufServerMessageTranslator& translator, GameserverMessageChangeInContainer& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_container_id(reader.readUInt8());
        payload.set_object_index(reader.readUInt16());
        translator.readAppearanceInstance(*payload.mutable_object());
    }

    void readUpdateLootContainers(
        TProtobufServerMessageTranslator& translator, GameserverMessageUpdateLootContainers& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_use_main_backpack_as_fallback(reader.readBool());
        const uint8_t count = reader.readUInt8();
        // One byte for the category and 2 for the container's type id make 3 bytes an entry.
        translator.checkEntriesFit(count, 3);
        for (uint8_t i = 0; i < count; ++i) {
            auto& container = *payload.add_loot_containers();
            container.set_category(protocolEnumAsRead<EObjectCategory>(reader.readUInt8()));
            container.set_container_type_id(reader.readUInt16());
        }
    }

    // The position comes first, then the object that now fills it; readDeleteInventory gets the
    // position alone.
    void readSetInventory(TProtobufServerMessageTranslator& translator, GameserverMessageSetInventory& payload)
    {
        payload.set_inventory_position(readInventoryPosition(translator.deviceReader()));
        translator.readAppearanceInstance(*payload.mutable_object());
    }

    void readDeleteInventory(TProtobufServerMessageTranslator& translator, GameserverMessageDeleteInventory& payload)
    {
        payload.set_inventory_position(readInventoryPosition(translator.deviceReader()));
    }

    void readPlayerInventory(TProtobufServerMessageTranslator& translator, GameserverMessagePlayerInventory& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // The object identifier takes at least 3 bytes and the count 2. A count of 100 items thus
        // needs 500 bytes or more.
        translator.checkEntriesFit(count, 5);
        for (uint16_t i = 0; i < count; ++i) {
            auto& item = *payload.add_items();
            translator.readObjectIdentifier(*item.mutable_object());
            item.set_count(reader.readUInt16());
        }
    }

    void readDepotSearchResult(TProtobufServerMessageTranslator& translator, GameserverMessageDepotSearchResult& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // At least 2 bytes for the type and 2 for the count; a type that carries an upgrade value
        // can be longer.
        translator.checkEntriesFit(count, 4);
        for (uint16_t i = 0; i < count; ++i) {
            auto& entry = *payload.add_depot_objects();
            translator.readAppearanceTypeUpgradeable(*entry.mutable_appearance_type());
            entry.set_count(reader.readUInt16());
        }
    }

    // Reads where the objects of one type lie, as three lists in the order depot, inbox and stash.
    // Depot and inbox each have a 32-bit total before their objects. The total is a field of its
    // own, not the length of the list, which a single byte limits to 255.
    void readDepotSearchDetailList(
        TProtobufServerMessageTranslator& translator, GameserverMessageDepotSearchDetailList& payload)
    {
        auto& reader = translator.deviceReader();
        translator.readAppearanceTypeUpgradeable(*payload.mutable_object_type());
        payload.set_depot_total_count(reader.readUInt32());
        readAppearanceInstances(translator, *payload.mutable_depot_objects());
        payload.set_inbox_total_count(reader.readUInt32());
        readAppearanceInstances(translator, *payload.mutable_inbox_objects());
        // The stash has no total here, and its count is one byte, unlike the 16 bits in readStash.
        readTypeAndCounts(translator, reader.readUInt8(), *payload.mutable_stash_objects());
    }

    void readInspectionList(TProtobufServerMessageTranslator& translator, GameserverMessageInspectionList& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t inspectType = reader.readUInt8();
        payload.set_inspect_type(protocolEnumAsRead<EInspectType>(inspectType));
        payload.set_inspect_window(protocolEnumAsRead<EInspectWindow>(reader.readUInt8()));
        payload.set_player_id(reader.readUInt32());
        // The raw byte decides the layout of the entries. Any type other than the player's is read
        // as plain objects, without positions and without a closing entry for the player.
        readInspectedObjects(translator, *payload.mutable_inspected_objects(), inspectType == INSPECT_PLAYER);
    }

    void readInspectionState(TProtobufServerMessageTranslator& translator, GameserverMessageInspectionState& payload)
    {
        auto& reader = translator.deviceReader();
        auto& creature = *payload.mutable_creature();
        const uint32_t creatureId = reader.readUInt32();
        // The wire has one id, which goes into both id fields, so the record refers to the same
        // creature before and after.
        creature.set_replaced_creature_id(creatureId);
        creature.set_creature_id(creatureId);
        creature.set_inspection_state(reader.readUInt8());
    }

    void readObjectInfo(TProtobufServerMessageTranslator& translator, GameserverMessageObjectInfo& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // At least 3 bytes for the identifier and 2 for the length of the name.
        translator.checkEntriesFit(count, 5);
        for (uint8_t i = 0; i < count; ++i) {
            auto& info = *payload.add_object_infos();
            translator.readObjectIdentifier(*info.mutable_object());
            info.set_name(reader.readString16().toStdString());
        }
    }

} // namespace

// Appends the inspected objects. The flag must match what was sent: it adds a byte to each object
// and a whole entry after the last one, so a wrong value shifts everything that follows. For a
// player the list grows by one more than the count, so 10 worn objects give 11 entries and a count
// of 0 still gives one.
void readInspectedObjects(TProtobufServerMessageTranslator& translator,
    google::protobuf::RepeatedPtrField<InspectObjectInformation>& entries, bool player)
{
    auto& reader = translator.deviceReader();
    const uint8_t count = reader.readUInt8();
    // Name length, object id, imbuement and detail counts, and a player's position byte.
    translator.checkEntriesFit(count, player ? 7 : 6);
    for (uint8_t i = 0; i < count; ++i) {
        auto& entry = *entries.Add();
        if (player)
            entry.set_inventory_position(readInventoryPosition(reader));
        entry.set_name(reader.readString16().toStdString());
        translator.readAppearanceInstance(*entry.mutable_object());
        const uint8_t iconCount = reader.readUInt8();
        // The check for the entries above covers only the count bytes of the inner lists, so each
        // inner list is checked again once its own count is known.
        translator.checkEntriesFit(iconCount, 2);
        for (uint8_t icon = 0; icon < iconCount; ++icon)
            entry.add_imbuement_icons(reader.readUInt16());
        readKeyValuePairs(translator, *entry.mutable_details());
    }
    // The inspected player follows the objects they wear.
    if (player) {
        // This entry is told from the others by its outfit: it has no object and no inventory
        // position, and the count at the start does not include it.
        auto& entry = *entries.Add();
        entry.set_name(reader.readString16().toStdString());
        translator.readOutfit(*entry.mutable_outfit(), true, true, true);
        readKeyValuePairs(translator, *entry.mutable_details());
    }
}

// Builds the table anew on each call. Creating and deleting in a container use the same template
// with different payload classes, and closing the depot search has no fields to read, so it gets
// the empty payload reader.
std::vector<TServerMessageReader> containerMessageReaders()
{
    return {
        { GAMESERVER_MESSAGE_TYPE_STASH, readPayload<GameserverMessageStash, readStash> },
        { GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE,
            readPayload<GameserverMessageSpecialContainersAvailable,
                readFlagPair<GameserverMessageSpecialContainersAvailable,
                    &GameserverMessageSpecialContainersAvailable::set_stash_available,
                    &GameserverMessageSpecialContainersAvailable::set_market_available>> },
        { GAMESERVER_MESSAGE_TYPE_CONTAINER, readPayload<GameserverMessageContainer, readContainer> },
        { GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER, readPayload<GameserverMessageCloseContainer, readCloseContainer> },
        { GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER,
            readPayload<GameserverMessageCreateInContainer, readContainerSlotChange<GameserverMessageCreateInContainer>> },
        { GAMESERVER_MESSAGE_TYPE_CHANGEINCONTAINER,
            readPayload<GameserverMessageChangeInContainer, readChangeInContainer> },
        { GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER,
            readPayload<GameserverMessageDeleteInContainer, readContainerSlotChange<GameserverMessageDeleteInContainer>> },
        { GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST, readPayload<GameserverMessageInspectionList, readInspectionList> },
        { GAMESERVER_MESSAGE_TYPE_INSPECTIONSTATE, readPayload<GameserverMessageInspectionState, readInspectionState> },
        { GAMESERVER_MESSAGE_TYPE_SETINVENTORY, readPayload<GameserverMessageSetInventory, readSetInventory> },
        { GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY, readPayload<GameserverMessageDeleteInventory, readDeleteInventory> },
        { GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT,
            readPayload<GameserverMessageDepotSearchResult, readDepotSearchResult> },
        { GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST,
            readPayload<GameserverMessageDepotSearchDetailList, readDepotSearchDetailList> },
        { GAMESERVER_MESSAGE_TYPE_CLOSEDEPOTSEARCH, readEmptyPayload<GameserverMessageCloseDepotSearch> },
        { GAMESERVER_MESSAGE_TYPE_UPDATELOOTBAGS,
            readPayload<GameserverMessageUpdateLootContainers, readUpdateLootContainers> },
        { GAMESERVER_MESSAGE_TYPE_OBJECTINFO, readPayload<GameserverMessageObjectInfo, readObjectInfo> },
        { GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY, readPayload<GameserverMessagePlayerInventory, readPlayerInventory> },
    };
}

} // namespace quarn::protocol
