// Golden bytes of the requests that act on objects, containers, the inventory, the stash
// and the depot search.
#include "ClientMessageGoldenRows.h"

namespace quarn::protocol::test {

using namespace protobuf::protocol;

namespace {
// Inventory slot 3 and 6 by number, as the server counts them.
const EInventoryPosition SlotThree = static_cast<EInventoryPosition>(3);
const EInventoryPosition SlotSix = static_cast<EInventoryPosition>(6);

template <class Payload> void setMapObject(Payload& message)
{
    *message.mutable_position() = mapPosition(100, 200, 7, 1);
    *message.mutable_object() = objectIdentifier(3031);
}
} // namespace

std::vector<TGoldenRow> objectContainerInventoryDepotRows()
{
    return {
        // Edge cases first.
        row<GameclientMessageMoveObject>(
            "MoveFiveObjectsFromContainerToInventory",
            [](GameclientMessageMoveObject& m) {
                *m.mutable_source() = containerSlotPosition(0, 2);
                *m.mutable_object() = objectIdentifier(3031);
                *m.mutable_destination() = inventoryPosition(SlotThree);
                m.set_amount(5);
            },
            "78 FF FF 40 00 02 D7 0B 02 FF FF 03 00 00 05"),
        row<GameclientMessageUseObject>(
            "UseObjectWithoutContainerIndexEndsWithZero", [](GameclientMessageUseObject& m) { setMapObject(m); },
            "82 64 00 C8 00 07 D7 0B 01 00"),
        row<GameclientMessageStashAction>(
            "StashStowContainerContentHasNoAmount",
            [](GameclientMessageStashAction& m) {
                m.set_action(STASH_ACTION_STOWCONTAINERCONTENT);
                *m.mutable_position() = containerSlotPosition(0, 2);
                *m.mutable_object() = objectIdentifier(3031);
                m.set_amount(20);
            },
            "28 01 FF FF 40 00 02 D7 0B 02"),
        row<GameclientMessageStashAction>(
            "StashStowCarriesTheAmount",
            [](GameclientMessageStashAction& m) {
                m.set_action(STASH_ACTION_STOW);
                *m.mutable_position() = containerSlotPosition(0, 2);
                *m.mutable_object() = objectIdentifier(3031);
                m.set_amount(20);
            },
            "28 00 FF FF 40 00 02 D7 0B 02 14"),
        row<GameclientMessageDepotSearchType>(
            "DepotSearchTypeWithoutTier",
            [](GameclientMessageDepotSearchType& m) { m.mutable_object_type()->set_type_id(3031); }, "94 D7 0B"),
        row<GameclientMessageDepotSearchType>(
            "DepotSearchTypeWithTier",
            [](GameclientMessageDepotSearchType& m) {
                m.mutable_object_type()->set_type_id(3031);
                m.mutable_object_type()->set_tier(2);
            },
            "94 D7 0B 02"),
        row<GameclientMessageInspectPlayer>(
            "InspectPlayerSetAllowAllHasNoPlayerId",
            [](GameclientMessageInspectPlayer& m) {
                m.set_command(INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
                m.set_creature_id(9);
            },
            "CE 06"),
        row<GameclientMessageInspectPlayer>(
            "InspectPlayerUnsetAllowAllHasNoPlayerId",
            [](GameclientMessageInspectPlayer& m) { m.set_command(INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL); }, "CE 07"),
        row<GameclientMessageLootContainer>(
            "LootContainerFallbackIsOneBool",
            [](GameclientMessageLootContainer& m) {
                m.set_action(LOOT_CONTAINER_FALLBACK);
                m.set_use_main_backpack_as_fallback(true);
            },
            "90 03 01"),
        // Object references from every kind of place.
        row<GameclientMessageLook>(
            "LookAtAnObjectWithoutPlace",
            [](GameclientMessageLook& m) { *m.mutable_object() = objectIdentifier(3031); },
            "8C 00 00 00 00 00 D7 0B 00"),
        row<GameclientMessageLook>(
            "LookAtAnObjectKnownByTypeOnly",
            [](GameclientMessageLook& m) {
                m.mutable_position()->set_unknown_location(true);
                *m.mutable_object() = objectIdentifier(3031, 3);
            },
            "8C FF FF 00 00 00 D7 0B 03"),
        row<GameclientMessageLook>(
            "LookAtADepotSearchEntry",
            [](GameclientMessageLook& m) {
                m.mutable_position()->mutable_depot_search_depot()->set_index(4);
                *m.mutable_object() = objectIdentifier(3031);
            },
            "8C FF FF 20 00 04 D7 0B 00"),
        row<GameclientMessageLook>(
            "LookAtAnInboxEntry",
            [](GameclientMessageLook& m) {
                m.mutable_position()->mutable_depot_search_inbox()->set_index(9);
                *m.mutable_object() = objectIdentifier(3031);
            },
            "8C FF FF 21 00 09 D7 0B 00"),
        // One row per message type.
        row<GameclientMessageEquipObject>(
            "EquipObject", [](GameclientMessageEquipObject& m) { *m.mutable_object() = objectIdentifier(3031, 2); },
            "77 D7 0B 02"),
        row<GameclientMessageUseObject>(
            "UseObjectOpeningInContainerThree",
            [](GameclientMessageUseObject& m) {
                setMapObject(m);
                m.set_container_index(3);
            },
            "82 64 00 C8 00 07 D7 0B 01 03"),
        row<GameclientMessageUseTwoObjects>(
            "UseTwoObjects",
            [](GameclientMessageUseTwoObjects& m) {
                *m.mutable_position() = inventoryPosition(SlotSix);
                *m.mutable_object() = objectIdentifier(2000);
                *m.mutable_target_position() = mapPosition(100, 200, 7, 2);
                *m.mutable_target_object() = objectIdentifier(3031);
            },
            "83 FF FF 06 00 00 D0 07 06 64 00 C8 00 07 D7 0B 02"),
        row<GameclientMessageUseOnCreature>(
            "UseOnCreature",
            [](GameclientMessageUseOnCreature& m) {
                *m.mutable_position() = containerSlotPosition(2, 5);
                *m.mutable_object() = objectIdentifier(3031);
                m.set_creature_id(0x10000001);
            },
            "84 FF FF 42 00 05 D7 0B 05 01 00 00 10"),
        row<GameclientMessageTurnObject>(
            "TurnObject", [](GameclientMessageTurnObject& m) { setMapObject(m); }, "85 64 00 C8 00 07 D7 0B 01"),
        row<GameclientMessageConfigureShowOffSocket>(
            "ConfigureShowOffSocket", [](GameclientMessageConfigureShowOffSocket& m) { setMapObject(m); },
            "86 64 00 C8 00 07 D7 0B 01"),
        row<GameclientMessageToggleWrapState>(
            "ToggleWrapState", [](GameclientMessageToggleWrapState& m) { setMapObject(m); },
            "8B 64 00 C8 00 07 D7 0B 01"),
        row<GameclientMessageLook>(
            "Look", [](GameclientMessageLook& m) { setMapObject(m); }, "8C 64 00 C8 00 07 D7 0B 01"),
        row<GameclientMessageCloseContainer>(
            "CloseContainer", [](GameclientMessageCloseContainer& m) { m.set_container_index(3); }, "87 03"),
        row<GameclientMessageUpContainer>(
            "UpContainer", [](GameclientMessageUpContainer& m) { m.set_container_index(3); }, "88 03"),
        row<GameclientMessageLookAtCreature>(
            "LookAtCreature", [](GameclientMessageLookAtCreature& m) { m.set_creature_id(0x12345678); },
            "8D 78 56 34 12"),
        row<GameclientMessageQuickLoot>(
            "QuickLoot",
            [](GameclientMessageQuickLoot& m) {
                *m.mutable_object() = objectIdentifier(3031);
                *m.mutable_position() = mapPosition(100, 200, 7, 3);
                m.set_all_corpses_on_field(true);
            },
            "8F 64 00 C8 00 07 D7 0B 03 01"),
        row<GameclientMessageLootContainer>(
            "LootContainerSelect",
            [](GameclientMessageLootContainer& m) {
                m.set_action(LOOT_CONTAINER_SELECT);
                m.set_category(static_cast<EObjectCategory>(5));
                *m.mutable_container() = objectIdentifier(2854);
                *m.mutable_container_position() = containerSlotPosition(0, 1);
            },
            "90 00 05 FF FF 40 00 01 26 0B 01"),
        row<GameclientMessageLootContainer>(
            "LootContainerClearWritesTheDefaultCategory",
            [](GameclientMessageLootContainer& m) { m.set_action(LOOT_CONTAINER_CLEAR); }, "90 01 01"),
        row<GameclientMessageLootContainer>(
            "LootContainerOpen",
            [](GameclientMessageLootContainer& m) {
                m.set_action(LOOT_CONTAINER_OPEN);
                m.set_category(static_cast<EObjectCategory>(5));
            },
            "90 02 05"),
        row<GameclientMessageQuickLootBlackWhitelist>(
            "QuickLootWhitelist",
            [](GameclientMessageQuickLootBlackWhitelist& m) {
                m.set_list_type(LOOT_LIST_TYPE_WHITELIST);
                m.add_object_types(3031);
                m.add_object_types(70000);
            },
            "91 01 02 00 D7 0B 70 11"),
        row<GameclientMessageOpenDepotSearch>("OpenDepotSearch", "92"),
        row<GameclientMessageCloseDepotSearch>("CloseDepotSearch", "93"),
        row<GameclientMessageOpenParentContainer>(
            "OpenParentContainer",
            [](GameclientMessageOpenParentContainer& m) {
                m.mutable_position()->mutable_container()->set_container_id(1);
                m.mutable_position()->mutable_container()->set_parent_container(true);
            },
            "95 FF FF 41 00 FE"),
        row<GameclientMessageBrowseField>(
            "BrowseField", [](GameclientMessageBrowseField& m) { setCoordinate(*m.mutable_coordinate(), 100, 200, 7); },
            "CB 64 00 C8 00 07"),
        row<GameclientMessageSeekInContainer>(
            "SeekInContainer",
            [](GameclientMessageSeekInContainer& m) {
                m.set_container_index(2);
                m.set_first_slot(300);
            },
            "CC 02 2C 01"),
        row<GameclientMessageInspectObject>(
            "InspectObjectAtAPosition",
            [](GameclientMessageInspectObject& m) {
                m.set_location(LOCATION_IDENTIFIER_POSITION);
                *m.mutable_position() = inventoryPosition(SlotSix);
                *m.mutable_object() = objectIdentifier(2000);
            },
            "CD 00 FF FF 06 00 00"),
        row<GameclientMessageInspectObject>(
            "InspectObjectOfAnNpcTrade",
            [](GameclientMessageInspectObject& m) {
                m.set_location(LOCATION_IDENTIFIER_NPCTRADE);
                *m.mutable_object() = objectIdentifier(3031, 2);
            },
            "CD 01 D7 0B 02"),
        row<GameclientMessageInspectObject>(
            "InspectObjectOfASafeTrade",
            [](GameclientMessageInspectObject& m) {
                m.set_location(LOCATION_IDENTIFIER_SAFE_TRADE);
                m.set_trade_side(TRADE_SIDE_COUNTER_OFFER);
                m.set_trade_index(4);
            },
            "CD 02 01 04"),
        row<GameclientMessageInspectObject>(
            "InspectObjectInformation",
            [](GameclientMessageInspectObject& m) {
                m.set_location(LOCATION_IDENTIFIER_ITEMINFO);
                *m.mutable_object() = objectIdentifier(2000);
            },
            "CD 03 D0 07 00"),
        row<GameclientMessageInspectPlayer>(
            "InspectPlayer",
            [](GameclientMessageInspectPlayer& m) {
                m.set_command(INSPECT_PLAYER_COMMAND_INSPECT);
                m.set_creature_id(0x01020304);
            },
            "CE 04 04 03 02 01"),
        row<GameclientMessageGetObjectInfo>(
            "GetObjectInfo",
            [](GameclientMessageGetObjectInfo& m) {
                *m.add_object_identifiers() = objectIdentifier(3031);
                *m.add_object_identifiers() = objectIdentifier(2000, 1);
            },
            "F3 02 D7 0B 00 D0 07 01"),
        row<GameclientMessageGatherAll>(
            "GatherAll",
            [](GameclientMessageGatherAll& m) {
                *m.mutable_object_identifier() = objectIdentifier(3031);
                *m.mutable_object_position() = mapPosition(100, 200, 7, 1);
            },
            "FF 64 00 C8 00 07 D7 0B 01"),
        row<GameclientMessageStashAction>(
            "StashStowAllOfType",
            [](GameclientMessageStashAction& m) {
                m.set_action(STASH_ACTION_STOWALLOFTYPE);
                *m.mutable_position() = inventoryPosition(SlotSix);
                *m.mutable_object() = objectIdentifier(2000);
            },
            "28 02 FF FF 06 00 00 D0 07 06"),
        row<GameclientMessageStashAction>(
            "StashRetrieve",
            [](GameclientMessageStashAction& m) {
                m.set_action(STASH_ACTION_RETRIEVE);
                *m.mutable_object() = objectIdentifier(3031);
                m.set_amount(70000);
                m.set_retrieve_source(STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
            },
            "28 03 D7 0B 70 11 01 00 01"),
        row<GameclientMessageDepotSearchRetrieve>(
            "DepotSearchRetrieveFromInbox",
            [](GameclientMessageDepotSearchRetrieve& m) {
                m.mutable_object_type()->set_type_id(3031);
                m.mutable_object_type()->set_tier(1);
                m.set_source(DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
            },
            "29 D7 0B 01 02"),
        row<GameclientMessageDepotSearchRetrieve>(
            "DepotSearchRetrieveWithoutTier",
            [](GameclientMessageDepotSearchRetrieve& m) { m.mutable_object_type()->set_type_id(3031); }, "29 D7 0B 01"),
    };
}

INSTANTIATE_TEST_SUITE_P(ObjectsContainersInventoryDepot, TClientMessageGolden,
    ::testing::ValuesIn(objectContainerInventoryDepotRows()), goldenRowName);

} // namespace quarn::protocol::test
