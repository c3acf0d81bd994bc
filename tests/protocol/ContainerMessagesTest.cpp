/*
 * Pins how server bytes for containers, inventory, stash, depot search and inspection become
 * protobuf messages. Table rows pair hex bytes with a lambda building the expected message, and
 * two tests pass them to expectTranslations; a third checks the error text for counts that the
 * remaining bytes cannot hold. What follows an object's type id depends on the type, so the rows
 * use a plain type 100 and the container, cumulative and upgradeable types from the test support.
 * In the bytes these three appear as BB0B, B90B and BD0B, that is 3003, 3001 and 3005.
 */
#include "TranslatorTestSupport.h"

#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_containers.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

// For objects whose type id is all that the expected message holds. A plain type such as 100 is
// just 6400 in the bytes, with nothing after it.
void setPlainObject(AppearanceInstance& object, uint32_t typeId)
{
    object.set_type_id(typeId);
}

// A cumulative type is followed by one count byte, so B90B 07 is a stack of 7. The count lives in
// an extension of the object, not in a field of its own.
void setCumulativeObject(AppearanceInstance& object, uint32_t count)
{
    object.set_type_id(CumulativeType);
    object.MutableExtension(cumulative_object)->set_count(count);
}

// Appends one pair. In the bytes, a list of pairs is a one-byte count and then key and value as
// strings: 01 0100 6B 0100 76 is the single pair "k" and "v".
void addKeyValue(google::protobuf::RepeatedPtrField<KeyValuePair>& pairs, const std::string& key, const std::string& value)
{
    auto& pair = *pairs.Add();
    pair.set_key(key);
    pair.set_value(value);
}

const TTranslationTable containersAndInventoryDecodeTheirBytesExactlyRows({
    { "a container window with a plain and a cumulative object",
        "6E 03 BB0B 00 00 0300 626167 14 01 00 01 01 0A00 0000 02 6400 B90B 07",
        [](GameserverMessage& m) {
            // The two bytes 00 00 after BB0B are read with the container object and set no field.
            // After the name, 14 is 20 slots, 01 00 01 01 are the four flags in the order set
            // below, and 0A00 0000 are the total and the first index.
            auto& container = expectPayload<GameserverMessageContainer>(m, GAMESERVER_MESSAGE_TYPE_CONTAINER);
            container.set_container_id(3);
            setPlainObject(*container.mutable_container_object(), ContainerType);
            container.set_name("bag");
            container.set_number_of_slots(20);
            container.set_has_parent(true);
            container.set_depot_search_available(false);
            container.set_is_updatable(true);
            container.set_has_pages(true);
            // The total of 10 counts more than the window holds: the byte 02 says that just two
            // objects follow.
            container.set_total_object_count(10);
            container.set_first_object_index(0);
            setPlainObject(*container.add_objects(), 100);
            setCumulativeObject(*container.add_objects(), 7);
        } },
    { "close a container", "6F 03",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCloseContainer>(m, GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER)
                .set_container_id(3);
        } },
    { "create in a container: the type id is read once", "70 03 0100 B90B 02",
        [](GameserverMessage& m) {
            // Only the byte 02 is left after B90B. If the type id were read once to test for 0 and
            // again with the object, the second read would run past the end.
            auto& create
                = expectPayload<GameserverMessageCreateInContainer>(m, GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER);
            create.set_container_id(3);
            create.set_object_index(1);
            setCumulativeObject(*create.mutable_object(), 2);
        } },
    { "create in a container with type id 0 ends after five bytes", "70 03 0100 0000",
        [](GameserverMessage& m) {
            // The object is left unset on purpose of the comparison: even calling mutable_object
            // would create an empty one, and the message would no longer say that none came.
            auto& create
                = expectPayload<GameserverMessageCreateInContainer>(m, GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER);
            create.set_container_id(3);
            create.set_object_index(1);
        } },
    { "delete in a container with type id 0 ends after five bytes", "72 04 0200 0000",
        [](GameserverMessage& m) {
            // The index takes two bytes and the type id two more, so 04 0200 0000 is complete.
            // Type id 0 means that no object moves up, and the object stays unset.
            auto& remove
                = expectPayload<GameserverMessageDeleteInContainer>(m, GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER);
            remove.set_container_id(4);
            remove.set_object_index(2);
        } },
    { "delete in a container moves an object up from the next page", "72 04 0200 6400",
        [](GameserverMessage& m) {
            auto& remove
                = expectPayload<GameserverMessageDeleteInContainer>(m, GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER);
            remove.set_container_id(4);
            remove.set_object_index(2);
            setPlainObject(*remove.mutable_object(), 100);
        } },
    { "change in a container", "71 03 0000 6400",
        [](GameserverMessage& m) {
            auto& change
                = expectPayload<GameserverMessageChangeInContainer>(m, GAMESERVER_MESSAGE_TYPE_CHANGEINCONTAINER);
            change.set_container_id(3);
            change.set_object_index(0);
            setPlainObject(*change.mutable_object(), 100);
        } },
    { "loot containers: the category byte comes before the type id", "C0 01 02 01 BB0B 1F 2C01",
        [](GameserverMessage& m) {
            // An entry is a category byte and a two-byte type id: 01 BB0B, then 1F 2C01, which is
            // category 31 with type 300. Reading the type id first would give 0xBB01 for the first
            // entry.
            auto& loot
                = expectPayload<GameserverMessageUpdateLootContainers>(m, GAMESERVER_MESSAGE_TYPE_UPDATELOOTBAGS);
            loot.set_use_main_backpack_as_fallback(true);
            auto& armors = *loot.add_loot_containers();
            armors.set_category(CATEGORY_ARMORS);
            armors.set_container_type_id(ContainerType);
            auto& last = *loot.add_loot_containers();
            last.set_category(static_cast<EObjectCategory>(31));
            last.set_container_type_id(300);
        } },
    { "special containers available", "2A 01 00",
        [](GameserverMessage& m) {
            auto& available = expectPayload<GameserverMessageSpecialContainersAvailable>(
                m, GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE);
            available.set_stash_available(true);
            available.set_market_available(false);
        } },
    { "stash", "29 0200 6400 05000000 BD0B 01000000 FFFF",
        [](GameserverMessage& m) {
            // Stash entries are six bytes, a two-byte type id and a four-byte count. The
            // upgradeable type has no tier byte here: BD0B is followed at once by 01000000, the
            // count 1.
            auto& stash = expectPayload<GameserverMessageStash>(m, GAMESERVER_MESSAGE_TYPE_STASH);
            auto& first = *stash.add_stowed_objects();
            first.set_type_id(100);
            first.set_count(5);
            auto& second = *stash.add_stowed_objects();
            second.set_type_id(UpgradeableType);
            second.set_count(1);
            stash.set_free_slots(65535);
        } },
    { "set inventory", "78 05 B90B 09",
        [](GameserverMessage& m) {
            // 05 is the slot byte, and the object after it is read as in a container, with 09 as
            // the stack's count.
            auto& set = expectPayload<GameserverMessageSetInventory>(m, GAMESERVER_MESSAGE_TYPE_SETINVENTORY);
            set.set_inventory_position(INVENTORY_POSITION_RIGHT_HAND);
            setCumulativeObject(*set.mutable_object(), 9);
        } },
    { "delete inventory", "79 0D",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageDeleteInventory>(m, GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY)
                .set_inventory_position(INVENTORY_POSITION_BLESSINGS);
        } },
    { "player inventory counts", "F5 0200 6400 00 0500 B90B 03 0100",
        [](GameserverMessage& m) {
            // Each entry is type id, one subtype byte and a two-byte count. The subtype byte is
            // present for the plain type too, so it is expected as 0, and for the cumulative type
            // 03 is the subtype while 0100 is the count.
            auto& inventory
                = expectPayload<GameserverMessagePlayerInventory>(m, GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY);
            auto& first = *inventory.add_items();
            first.mutable_object()->set_type_id(100);
            first.mutable_object()->set_subtype(0);
            first.set_count(5);
            auto& second = *inventory.add_items();
            second.mutable_object()->set_type_id(CumulativeType);
            second.mutable_object()->set_subtype(3);
            second.set_count(1);
        } },
});

TEST(ContainerMessages, ContainersAndInventoryDecodeTheirBytesExactly)
{
    expectTranslations(containersAndInventoryDecodeTheirBytesExactlyRows.cases);
}

const TTranslationTable depotSearchAndInspectionDecodeTheirBytesExactlyRows({
    { "depot search result: only an upgradeable type carries a tier byte", "94 0200 BD0B 02 0300 6400 0400",
        [](GameserverMessage& m) {
            // BD0B 02 0300 is type, tier 2 and count 3, but 6400 0400 is type and count 4. Reading
            // a tier for type 100 would use up 04 and leave a single byte for the count.
            auto& result
                = expectPayload<GameserverMessageDepotSearchResult>(m, GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT);
            auto& upgradeable = *result.add_depot_objects();
            upgradeable.mutable_appearance_type()->set_type_id(UpgradeableType);
            upgradeable.mutable_appearance_type()->set_tier(2);
            upgradeable.set_count(3);
            auto& plain = *result.add_depot_objects();
            plain.mutable_appearance_type()->set_type_id(100);
            plain.set_count(4);
        } },
    { "depot search details", "99 BD0B 01 0A000000 01 BD0B 01 05000000 00 01 BD0B 07000000",
        [](GameserverMessage& m) {
            // Depot, inbox and stash follow each other. Depot and inbox each have a four-byte
            // total and a one-byte object count, here 10 with one object and 5 with none; the
            // stash has only its count, 01, and its entry carries a four-byte amount without a
            // tier.
            auto& details = expectPayload<GameserverMessageDepotSearchDetailList>(
                m, GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST);
            details.mutable_object_type()->set_type_id(UpgradeableType);
            details.mutable_object_type()->set_tier(1);
            details.set_depot_total_count(10);
            auto& depot = *details.add_depot_objects();
            depot.set_type_id(UpgradeableType);
            // The same tier byte ends up in two places: as a field of the searched type above, and
            // as an extension on a found object.
            depot.MutableExtension(upgradeable_object)->set_tier(1);
            details.set_inbox_total_count(5);
            auto& stash = *details.add_stash_objects();
            stash.set_type_id(UpgradeableType);
            stash.set_count(7);
        } },
    { "close depot search has no bytes", "9A",
        [](GameserverMessage& m) {
            expectPayload<GameserverMessageCloseDepotSearch>(m, GAMESERVER_MESSAGE_TYPE_CLOSEDEPOTSEARCH);
        } },
    { "inspecting an object: no position byte, no player entry",
        "76 00 01 00000000 01 0300 616263 6400 01 2C01 01 0100 6B 0100 76",
        [](GameserverMessage& m) {
            // With inspect type 00 an entry starts directly with its name. After the object come a
            // one-byte count of icons, here 2C01 for 300, and a one-byte count of details.
            auto& list = expectPayload<GameserverMessageInspectionList>(m, GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST);
            list.set_inspect_type(INSPECT_OBJECT);
            list.set_inspect_window(INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO);
            list.set_player_id(0);
            auto& entry = *list.add_inspected_objects();
            entry.set_name("abc");
            setPlainObject(*entry.mutable_object(), 100);
            entry.add_imbuement_icons(300);
            addKeyValue(*entry.mutable_details(), "k", "v");
        } },
    { "inspecting a player: a position byte per entry and the player last",
        "76 01 00 0A000010 01 05 0300 616263 6400 00 00 0400 6E616D65 8000 01020304 03 01 0100 6B 0100 76",
        [](GameserverMessage& m) {
            // The count 01 covers only what is worn; the player's own entry follows uncounted, so
            // two entries are expected. The worn one is 05 for the slot, name and type id, then 00
            // 00 for no icons and no details.
            auto& list = expectPayload<GameserverMessageInspectionList>(m, GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST);
            list.set_inspect_type(INSPECT_PLAYER);
            list.set_inspect_window(INSPECT_WINDOW_INSPECT);
            // The id is sent lowest byte first: 0A 00 00 10.
            list.set_player_id(0x1000000A);
            auto& worn = *list.add_inspected_objects();
            worn.set_inventory_position(INVENTORY_POSITION_RIGHT_HAND);
            worn.set_name("abc");
            setPlainObject(*worn.mutable_object(), 100);
            auto& player = *list.add_inspected_objects();
            player.set_name("name");
            // 8000 is 0x0080, outfit 128. As it is not 0, four colour bytes and the addons byte
            // follow.
            auto& outfit = *player.mutable_outfit();
            outfit.set_outfit_id(128);
            outfit.mutable_colors()->set_head(1);
            outfit.mutable_colors()->set_torso(2);
            outfit.mutable_colors()->set_legs(3);
            outfit.mutable_colors()->set_detail(4);
            outfit.set_addons(3);
            addKeyValue(*player.mutable_details(), "k", "v");
        } },
    { "inspecting a player wearing nothing still ends with the player", "76 01 00 0A000010 00 0400 6E616D65 0000 6400 00",
        [](GameserverMessage& m) {
            // The count is 00, yet the player's entry is still read.
            auto& list = expectPayload<GameserverMessageInspectionList>(m, GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST);
            list.set_inspect_type(INSPECT_PLAYER);
            list.set_inspect_window(INSPECT_WINDOW_INSPECT);
            list.set_player_id(0x1000000A);
            auto& player = *list.add_inspected_objects();
            player.set_name("name");
            // Outfit id 0000 switches the form: a type id follows, 6400 for 100, in place of
            // colours and addons. The outfit id itself is not set in the expected message.
            player.mutable_outfit()->set_object_type_id(100);
        } },
    { "inspection state: one id in both creature id fields", "77 0A000010 02",
        [](GameserverMessage& m) {
            // The bytes hold the id once, and the state byte 02 comes straight after it.
            auto& creature = *expectPayload<GameserverMessageInspectionState>(
                m, GAMESERVER_MESSAGE_TYPE_INSPECTIONSTATE).mutable_creature();
            creature.set_replaced_creature_id(0x1000000A);
            creature.set_creature_id(0x1000000A);
            creature.set_inspection_state(2);
        } },
    { "object information", "F4 02 6400 00 0300 616263 B90B 05 0000",
        [](GameserverMessage& m) {
            // A one-byte count comes first, then per entry the type id, a subtype byte and the
            // name. As with the inventory counts, the byte after B90B is the subtype and not a
            // stack count.
            auto& info = expectPayload<GameserverMessageObjectInfo>(m, GAMESERVER_MESSAGE_TYPE_OBJECTINFO);
            auto& first = *info.add_object_infos();
            first.mutable_object()->set_type_id(100);
            first.mutable_object()->set_subtype(0);
            first.set_name("abc");
            auto& second = *info.add_object_infos();
            second.mutable_object()->set_type_id(CumulativeType);
            second.mutable_object()->set_subtype(5);
            second.set_name("");
        } },
});

TEST(ContainerMessages, DepotSearchAndInspectionDecodeTheirBytesExactly)
{
    expectTranslations(depotSearchAndInspectionDecodeTheirBytesExactlyRows.cases);
}

// In both cases the announced number of entries, times the smallest size of an entry, exceeds the
// bytes left after the count.
TEST(ContainerMessages, RefuseUndeclaredValuesAndCountsBeyondTheBytes)
{
    // The stash asks for 65535 entries of six bytes with two left. A worn object needs at least 7:
    // slot 1, name length 2, type id 2, icon count 1 and detail count 1. The seven bytes given
    // hold exactly one, but the count says 2, which needs 14.
    expectMalformed({
        { "a stash count beyond the bytes", "29 FFFF 0000",
            "GAMESERVER_MESSAGE_TYPE_STASH (opcode 41): 65535 entries of at least 6 bytes do not fit in the 2 bytes "
            "left" },
        { "more worn objects than bytes", "76 01 00 00000000 02 05 0000 6400 00 00",
            "GAMESERVER_MESSAGE_TYPE_INSPECTIONLIST (opcode 118): 2 entries of at least 7 bytes do not fit in the 7 "
            "bytes left" },
    });
}

} // namespace
} // namespace quarn::protocol::tests
