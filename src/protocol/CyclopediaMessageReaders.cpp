/*
 * Reads the messages about monsters, the map and houses into protobuf payloads, and returns the
 * table that joins each message type to its reader. Many of these messages change shape as they
 * go: an unlock grade, a map kind, a house state or a flag tells which fields come next. Such a
 * value is kept as the raw byte for the decision and stored as an enumeration for the payload. All
 * functions advance the same device reader, so a helper must start exactly where its caller
 * stopped and consume its block completely. Fields that a message does not carry stay unset.
 */
#include "protocol/CyclopediaMessageReaders.h"

#include "protobuf/server_bestiary.pb.h"
#include "protobuf/server_cyclopedia_map.pb.h"
#include "protobuf/server_houses.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/TProtobufServerMessageTranslator.h"

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // A bonus-effect byte of 255 means no further effects can be assigned.
    constexpr uint8_t NoRemainingAssignments = 0xFF;

    // The kinds of the cyclopedia map message; the kind byte itself is not stored.
    enum ECyclopediaMapKind : uint8_t {
        // The numbers are the bytes on the wire, so they are written out and must not be
        // renumbered when a kind is added.
        StaticMarkerKind = 0,
        AreaUnlockKind = 1,
        RaidKind = 2,
        ImminentRaidInAreaKind = 3,
        ImminentRaidInSubAreaKind = 4,
        ViewpointsKind = 5,
        PassageKind = 6,
        SubAreaMonstersKind = 7,
        MonsterKnowledgeKind = 8,
        AreaDonationsKind = 9,
        PlayerAreaKind = 10,
    };

    // Reads the list of monster classes with their totals and how many of their monsters are
    // known.
    void readMonsterCyclopedia(TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopedia& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // 2 bytes for the length of the name and 2 for each of the two numbers.
        translator.checkEntriesFit(count, 6);
        for (uint16_t i = 0; i < count; ++i) {
            auto& classification = *payload.add_classifications();
            classification.set_name(reader.readString16().toStdString());
            classification.set_total_monsters(reader.readUInt16());
            classification.set_known_monsters(reader.readUInt16());
        }
    }

    // Reads the races of one class. The name says which class the list belongs to, so it comes
    // before the count.
    void readMonsterCyclopediaMonsters(
        TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopediaMonsters& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_classification_name(reader.readString16().toStdString());
        const uint16_t count = reader.readUInt16();
        // The race id and the state make 3 bytes. The rarity is left out of this minimum because
        // an unknown race has none; any other race takes 4 bytes.
        translator.checkEntriesFit(count, 3);
        for (uint16_t i = 0; i < count; ++i) {
            auto& race = *payload.add_races();
            race.set_race_id(reader.readUInt16());
            // Every state but "unknown" is followed by the race's rarity, whatever it means.
            const uint8_t unlock = reader.readUInt8();
            race.set_unlock_state(protocolEnumAsRead<EMonsterUnlock>(unlock));
            if (unlock != MONSTER_UNLOCK_UNKOWN)
                race.set_rarity(protocolEnumAsRead<EMonsterRarity>(reader.readUInt8()));
        }
    }

    // Appends the loot of a race. It is the second part of the block that
    // readMonsterCyclopediaRace reads for every grade above unknown, so it must stop right behind
    // the last item.
    void readMonsterLoot(TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopediaRace& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // 2 bytes of type id, the rarity and the event flag are present for every item. An item
        // with a type other than 0 takes at least 7, with 2 more for the length of its name and 1
        // for the drop count.
        translator.checkEntriesFit(count, 4);
        for (uint8_t i = 0; i < count; ++i) {
            auto& loot = *payload.add_loot();
            const uint16_t typeId = reader.readUInt16();
            loot.set_type_id(typeId);
            loot.set_rarity(protocolEnumAsRead<ELootRarity>(reader.readUInt8()));
            loot.set_special_event_only(reader.readBool());
            // Loot of type 0, not yet seen, comes without name and drop count.
            if (typeId != 0) {
                loot.set_name(reader.readString16().toStdString());
                loot.set_drop_count(protocolEnumAsRead<ELootDrop>(reader.readUInt8()));
            }
        }
    }

    // Reads the block of combat values. It has no counts or conditions: all its fields are present
    // once the grade reaches it.
    void readRaceCombatData(TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopediaRace& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_bonus_points_on_unlock(reader.readUInt16());
        payload.set_attack_range(protocolEnumAsRead<EMonsterAttackRange>(reader.readUInt8()));
        payload.set_is_spellcaster(reader.readBool());
        payload.set_hitpoints(reader.readUInt32());
        payload.set_experience(reader.readUInt32());
        payload.set_speed(reader.readUInt16());
        payload.set_armor(reader.readUInt16());
        payload.set_mitigation(reader.readDouble());
    }

    // Reads two counted lists, the resistances and the places where the race lives. Their counts
    // differ in width: one byte for the first, two for the second.
    void readRaceHabitat(TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopediaRace& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t resistanceCount = reader.readUInt8();
        // One byte for the damage type and 2 for the percentage.
        translator.checkEntriesFit(resistanceCount, 3);
        for (uint8_t i = 0; i < resistanceCount; ++i) {
            auto& resistance = *payload.add_resistances();
            resistance.set_damage_type(protocolEnumAsRead<EDamageType>(reader.readUInt8()));
            // The percentage is read as a signed number, so a value below zero keeps its sign.
            resistance.set_damage_percent(reader.readInt16());
        }
        const uint16_t locationCount = reader.readUInt16();
        translator.checkEntriesFit(locationCount, 2);
        for (uint16_t i = 0; i < locationCount; ++i)
            payload.add_locations(reader.readString16().toStdString());
    }

    // Reads the last block, which has two forms. With an effect assigned, its id and the price of
    // removing it follow; otherwise a flag says whether one may be assigned. Only one of the two
    // payload fields is therefore set.
    void readRaceBonusEffect(TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopediaRace& payload)
    {
        auto& reader = translator.deviceReader();
        if (reader.readBool()) {
            auto& effect = *payload.mutable_bonus_effect();
            effect.set_id(reader.readUInt8());
            // Setting the cost creates the assignment record. Its race id stays unset here, as the
            // message already names the race at its start.
            effect.mutable_assignment()->set_unassign_cost(reader.readUInt32());
        } else {
            payload.set_can_assign_bonus_effect(reader.readBool());
        }
    }

    // Each unlock grade adds one block of the race's description.
    void readMonsterCyclopediaRace(
        TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopediaRace& payload)
    {
        // The returns below depend on the order of the blocks. For the first detail grade, for
        // example, loot and combat values are read, while habitat and bonus effect are not.
        auto& reader = translator.deviceReader();
        payload.set_race_id(reader.readUInt16());
        payload.set_classification_name(reader.readString16().toStdString());
        // The grade says after which block of the description the message ends: after the last one for a grade
        // beyond the declared ones.
        const uint8_t grade = reader.readUInt8();
        payload.set_unlock_grade(protocolEnumAsRead<EMonsterUnlock>(grade));
        payload.set_kill_count(reader.readUInt32());
        // The kill count and the three thresholds are sent for every grade, even for an unknown
        // race, so they are read before the first return.
        payload.set_kills_for_details1(reader.readUInt16());
        payload.set_kills_for_details2(reader.readUInt16());
        payload.set_kills_for_full_unlock(reader.readUInt16());
        // Each test asks for one exact grade instead of comparing sizes, so a number without a
        // test of its own runs through to the last block.
        if (grade == MONSTER_UNLOCK_UNKOWN)
            return;
        payload.set_difficulty(protocolEnumAsRead<EMonsterDifficulty>(reader.readUInt8()));
        payload.set_rarity(protocolEnumAsRead<EMonsterRarity>(reader.readUInt8()));
        readMonsterLoot(translator, payload);
        if (grade == MONSTER_UNLOCK_ONE_OR_MORE)
            return;
        readRaceCombatData(translator, payload);
        if (grade == MONSTER_UNLOCK_DETAIL_GRADE1)
            return;
        readRaceHabitat(translator, payload);
        if (grade == MONSTER_UNLOCK_DETAIL_GRADE2)
            return;
        readRaceBonusEffect(translator, payload);
    }

    // Reads the bonus points, all bonus effects, the number of effects that can still be assigned
    // and the fully unlocked races, in that order.
    void readMonsterCyclopediaBonusEffects(
        TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopediaBonusEffects& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_bonus_points(reader.readInt32());
        const uint8_t count = reader.readUInt8();
        // An effect that is not assigned to a race takes at least 10 bytes: id 1, two text lengths
        // 4, type 1, price 2 and two flags 2. An assignment adds 6 more, which this minimum leaves
        // out.
        translator.checkEntriesFit(count, 10);
        for (uint8_t i = 0; i < count; ++i) {
            auto& effect = *payload.add_bonus_effects();
            effect.set_id(reader.readUInt8());
            effect.set_name(reader.readString16().toStdString());
            effect.set_description(reader.readString16().toStdString());
            effect.set_bonus_type(protocolEnumAsRead<EMonsterBonusType>(reader.readUInt8()));
            effect.set_unlock_price(reader.readUInt16());
            effect.set_unlocked(reader.readBool());
            // This flag is not stored. The presence of the assignment record tells whether the
            // effect is in use.
            if (reader.readBool()) {
                auto& assignment = *effect.mutable_assignment();
                assignment.set_race_id(reader.readUInt16());
                assignment.set_unassign_cost(reader.readUInt32());
            }
        }
        const uint8_t remaining = reader.readUInt8();
        // The special value is not copied into the field, which stays unset; a 0 is stored as a
        // number. Code that uses the payload has to tell an unset field from a stored 0.
        if (remaining != NoRemainingAssignments)
            payload.set_remaining_assignable_effects(remaining);
        const uint16_t raceCount = reader.readUInt16();
        translator.checkEntriesFit(raceCount, 2);
        for (uint16_t i = 0; i < raceCount; ++i)
            payload.add_fully_unlocked_race_ids(reader.readUInt16());
    }

    void readMonsterCyclopediaNewDetails(
        TProtobufServerMessageTranslator& translator, GameserverMessageMonsterCyclopediaNewDetails& payload)
    {
        payload.set_race_id(translator.deviceReader().readUInt16());
    }

    // Appends sub-area ids after a 16-bit count. The ids have 2 bytes on the wire and are widened
    // to the 32 bits of the protobuf field.
    void readSubAreaIds(TProtobufServerMessageTranslator& translator, google::protobuf::RepeatedField<uint32_t>& ids)
    {
        const uint16_t count = translator.deviceReader().readUInt16();
        translator.checkEntriesFit(count, 2);
        for (uint16_t i = 0; i < count; ++i)
            ids.Add(translator.deviceReader().readUInt16());
    }

    // Reads the areas with their progress, then two lists of sub-area ids, first the completed and
    // then the unlockable ones. The two lists look the same on the wire, so their order alone
    // tells them apart.
    void readAreaUnlock(TProtobufServerMessageTranslator& translator, CyclopediaMapDataAreaUnlock& unlock)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // 2 bytes for the area id, 1 for the grade and 1 for the percentage.
        translator.checkEntriesFit(count, 4);
        for (uint16_t i = 0; i < count; ++i) {
            auto& area = *unlock.add_unlocked_areas();
            area.set_area_id(reader.readUInt16());
            area.set_explore_grade(protocolEnumAsRead<EExploreGrade>(reader.readUInt8()));
            // The byte is a whole percentage and the payload holds a fraction: 45 becomes 0.45 and
            // 100 becomes 1.0. The cast comes before the division, and both sides are floating
            // point, so the part below 1 is not lost.
            area.set_explored_fraction(static_cast<float>(reader.readUInt8()) / 100.0f);
        }
        readSubAreaIds(translator, *unlock.mutable_completed_subarea_ids());
        readSubAreaIds(translator, *unlock.mutable_unlockable_subarea_ids());
    }

    // Reads the viewpoints of one sub-area.
    void readViewpoints(TProtobufServerMessageTranslator& translator, CyclopediaMapDataViewpoints& viewpoints)
    {
        auto& reader = translator.deviceReader();
        viewpoints.set_subarea_id(reader.readUInt16());
        // This number is separate from the length of the list that follows: it is stored as it is,
        // and the next byte alone controls the loop.
        viewpoints.set_viewpoint_count(reader.readUInt8());
        const uint8_t count = reader.readUInt8();
        // 5 bytes for the coordinate and 1 for the type.
        translator.checkEntriesFit(count, 6);
        for (uint8_t i = 0; i < count; ++i) {
            auto& found = *viewpoints.add_viewpoints();
            translator.readMapCoordinate(*found.mutable_position());
            found.set_viewpoint_type(protocolEnumAsRead<EViewpointType>(reader.readUInt8()));
        }
    }

    // Reads one passage: where it is and which sub-areas can be reached through it. The caller
    // appends the record to a repeated field, although a message of this kind brings a single
    // passage.
    void readPassage(TProtobufServerMessageTranslator& translator, CyclopediaMapDataPassage& passage)
    {
        auto& reader = translator.deviceReader();
        translator.readMapCoordinate(*passage.mutable_position());
        const uint8_t count = reader.readUInt8();
        translator.checkEntriesFit(count, 2);
        for (uint8_t i = 0; i < count; ++i)
            passage.add_reachable_subarea_ids(reader.readUInt16());
    }

    // Reads a list within a list: sub-areas, each with its races. It takes the whole payload
    // rather than one record, because it appends a record for each sub-area.
    void readSubAreaMonsters(TProtobufServerMessageTranslator& translator, GameserverMessageCyclopediaMapData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // A sub-area takes at least 3 bytes, its id and the count of its races.
        translator.checkEntriesFit(count, 3);
        for (uint8_t i = 0; i < count; ++i) {
            auto& subArea = *payload.add_subarea_monsters();
            subArea.set_subarea_id(reader.readUInt16());
            const uint8_t raceCount = reader.readUInt8();
            // The outer check saw only the empty form of each sub-area, so the races are checked
            // once their count is known. A race takes 4 bytes: id 2, flag 1 and occurrence 1. One
            // sub-area with two races is thus 3 plus 8, or 11 bytes.
            translator.checkEntriesFit(raceCount, 4);
            for (uint8_t r = 0; r < raceCount; ++r) {
                auto& race = *subArea.add_races();
                race.set_race_id(reader.readUInt16());
                race.set_known(reader.readBool());
                race.set_occurrence(protocolEnumAsRead<EMonsterOccurrencesInVicinity>(reader.readUInt8()));
            }
        }
    }

    // Reads the donation threshold, which is sent once, and then the state of each area.
    void readAreaDonations(TProtobufServerMessageTranslator& translator, CyclopediaMapDataAreaDonations& donations)
    {
        auto& reader = translator.deviceReader();
        donations.set_donation_threshold(reader.readUInt64());
        const uint8_t count = reader.readUInt8();
        // 2 bytes for the area id, 1 for the flag and 8 for the value. The size is fixed, so the
        // check is exact.
        translator.checkEntriesFit(count, 11);
        for (uint8_t i = 0; i < count; ++i) {
            auto& donation = *donations.add_area_donations();
            donation.set_area_id(reader.readUInt16());
            donation.set_donation_flag(reader.readBool());
            donation.set_area_value(reader.readUInt64());
        }
    }

    // Reads a map message, whose first byte selects one of eleven layouts. As that byte is not
    // stored, the payload shows its kind only by which of its fields is filled, and a case must
    // not touch the field of another.
    void readCyclopediaMapData(TProtobufServerMessageTranslator& translator, GameserverMessageCyclopediaMapData& payload)
    {
        auto& reader = translator.deviceReader();
        switch (reader.readUInt8()) {
        case StaticMarkerKind: {
            auto& marker = *payload.mutable_static_marker();
            translator.readMapCoordinate(*marker.mutable_position());
            marker.set_icon(reader.readUInt8());
            marker.set_description(reader.readString16().toStdString());
            break;
        }
        case AreaUnlockKind:
            readAreaUnlock(translator, *payload.mutable_area_unlock());
            break;
        case RaidKind: {
            auto& raid = *payload.mutable_raid();
            translator.readMapCoordinate(*raid.mutable_position());
            raid.set_change(protocolEnumAsRead<ERaidChange>(reader.readUInt8()));
            break;
        }
        // An imminent raid names either its area or its sub-area, in one record.
        case ImminentRaidInAreaKind: {
            auto& raid = *payload.mutable_imminent_raid();
            raid.set_area_id(reader.readUInt16());
            raid.set_warning_level(reader.readUInt8());
            break;
        }
        // The layout equals that of the area case, and only the id field differs. Code that uses
        // the record has to look at which of the two ids is set.
        case ImminentRaidInSubAreaKind: {
            auto& raid = *payload.mutable_imminent_raid();
            raid.set_subarea_id(reader.readUInt16());
            raid.set_warning_level(reader.readUInt8());
            break;
        }
        case ViewpointsKind:
            readViewpoints(translator, *payload.mutable_viewpoints());
            break;
        case PassageKind:
            readPassage(translator, *payload.add_passages());
            break;
        // This kind fills a repeated field, so a count of 0 leaves the payload looking the same as
        // after an unknown kind.
        case SubAreaMonstersKind:
            readSubAreaMonsters(translator, payload);
            break;
        case MonsterKnowledgeKind: {
            auto& knowledge = *payload.mutable_monster_knowledge();
            knowledge.set_race_id(reader.readUInt16());
            knowledge.set_known(reader.readBool());
            break;
        }
        case AreaDonationsKind:
            readAreaDonations(translator, *payload.mutable_area_donations());
            break;
        case PlayerAreaKind:
            // The record holds just the id; asking for it to be changed also marks it as present.
            payload.mutable_player_area()->set_area_id(reader.readUInt16());
            break;
        default:
            // A kind this client does not know ends the message.
            break;
        }
    }

    // Reads the answer to an action on a house. It takes 6 bytes, or 7 for a bid with result 0,
    // where the outbid flag is added.
    void readHouseActionResult(
        TProtobufServerMessageTranslator& translator, GameserverMessageCyclopediaHouseActionResult& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_house_id(reader.readUInt32());
        // Only a successful bid says whether the player was outbid: any other action ends with its result.
        const uint8_t action = reader.readUInt8();
        payload.set_action(protocolEnumAsRead<EHouseAction>(action));
        const uint8_t result = reader.readUInt8();
        // The result is stored as a plain number, since its meaning may depend on the action; only
        // 0 after a bid is interpreted here.
        payload.set_result(result);
        if (action == HOUSE_ACTION_BID && result == 0)
            payload.set_outbid(reader.readBool());
    }

    // Reads the house value of the character, the numbers and limits of houses, and two lists of
    // house ids. The counts for all, regular and guildhall come first and the limits follow in the
    // same order, six single bytes in a row.
    void readStaticHouseData(
        TProtobufServerMessageTranslator& translator, GameserverMessageCyclopediaStaticHouseData& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_character_house_value(reader.readUInt32());
        payload.set_house_count_all(reader.readUInt8());
        payload.set_house_count_regular(reader.readUInt8());
        payload.set_house_count_guildhall(reader.readUInt8());
        payload.set_house_limit_all(reader.readUInt8());
        payload.set_house_limit_regular(reader.readUInt8());
        payload.set_house_limit_guildhall(reader.readUInt8());
        const uint8_t linkedCount = reader.readUInt8();
        translator.checkEntriesFit(linkedCount, 4);
        for (uint8_t i = 0; i < linkedCount; ++i)
            payload.add_linked_house_ids(reader.readUInt32());
        // The second list has a 16-bit count, while the first has one byte. Using the same width
        // for both would misplace every id after it.
        const uint16_t secondCount = reader.readUInt16();
        translator.checkEntriesFit(secondCount, 4);
        for (uint16_t i = 0; i < secondCount; ++i)
            payload.add_second_linked_house_ids(reader.readUInt32());
    }

    // Reads the fields of a house under auction. The name, the flag and the reason are always
    // present and say which of the later fields follow. With no bidder and no own limit, the block
    // is just 4 bytes.
    void readAuctionedHouse(shared::TIODeviceReader& reader, HouseData& house)
    {
        house.set_highest_bidder_name(reader.readString16().toStdString());
        house.set_own_bid_limit_set(reader.readBool());
        house.set_bid_disabled_reason(reader.readUInt8());
        // An empty name means that nobody has bid, and then neither an end time nor a highest bid
        // is sent. With a name, these add 12 bytes.
        if (!house.highest_bidder_name().empty()) {
            house.set_auction_end_timestamp(reader.readUInt32());
            house.set_highest_bid(reader.readUInt64());
        }
        // The player's own limit depends on its flag alone, not on the bidder's name, so the two
        // tests stay separate. The amount stands behind the auction's fields even though its flag
        // came before them.
        if (house.own_bid_limit_set())
            house.set_own_bid_limit(reader.readUInt64());
    }

    // Reads the fields of a house that has a renter. The renter's part is the same in all three
    // states; a pending transfer or move-out then adds its own block, and a house that is simply
    // rented adds nothing.
    void readRentedHouse(shared::TIODeviceReader& reader, HouseData& house, uint8_t state)
    {
        house.set_renter_name(reader.readString16().toStdString());
        house.set_paid_until_timestamp(reader.readUInt32());
        const bool own = reader.readBool();
        house.set_is_own_house(own);
        // The reasons for disabled actions are sent only to the player whose house it is. The same
        // flag is needed again further down, so it is kept in a local variable.
        if (own) {
            house.set_move_out_disabled_reason(reader.readUInt8());
            house.set_transfer_disabled_reason(reader.readUInt8());
        }
        if (state == HOUSE_STATE_TRANSFERPENDING) {
            house.set_transfer_timestamp(reader.readUInt32());
            house.set_new_owner_name(reader.readString16().toStdString());
            house.set_has_new_owner_accepted(reader.readBool());
            house.set_transfer_price(reader.readUInt64());
            const bool offeredToMe = reader.readBool();
            house.set_is_house_offered_to_me(offeredToMe);
            // Being offered the house and owning it are tested separately, because each adds its
            // own bytes: two for the player who may accept or reject, then one for the owner who
            // may cancel. The order of the two tests is the order on the wire.
            if (offeredToMe) {
                house.set_accept_transfer_disabled_reason(reader.readUInt8());
                house.set_reject_transfer_disabled_reason(reader.readUInt8());
            }
            if (own)
                house.set_cancel_transfer_disabled_reason(reader.readUInt8());
        } else if (state == HOUSE_STATE_MOVEOUTPENDING) {
            house.set_move_out_timestamp(reader.readUInt32());
            // As with a transfer, only the owner gets the reason that blocks cancelling; for
            // anyone else the timestamp ends the house's entry.
            if (own)
                house.set_cancel_move_out_disabled_reason(reader.readUInt8());
        }
    }

    // Reads the list of houses. An entry has no length of its own, so each house must be read
    // completely for the next one to begin at the right byte.
    void readCurrentHouseData(
        TProtobufServerMessageTranslator& translator, GameserverMessageCyclopediaCurrentHouseData& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // 4 bytes for the id, 1 for the rentable flag and 1 for the state. An unoccupied house
        // takes exactly these 6 bytes; the other states add to them.
        translator.checkEntriesFit(count, 6);
        for (uint16_t i = 0; i < count; ++i) {
            auto& house = *payload.add_houses();
            house.set_house_id(reader.readUInt32());
            house.set_is_rentable(reader.readBool());
            // The state picks the house's fields (an auction's, a renter's, a transfer's or a move-out's); an
            // unoccupied house, or one of any other state, has none.
            const uint8_t state = reader.readUInt8();
            house.set_state(protocolEnumAsRead<EHouseState>(state));
            if (state == HOUSE_STATE_AUCTIONED)
                readAuctionedHouse(reader, house);
            else if (state == HOUSE_STATE_RENTED || state == HOUSE_STATE_TRANSFERPENDING
                || state == HOUSE_STATE_MOVEOUTPENDING)
                readRentedHouse(reader, house, state);
        }
    }

} // namespace

// Builds the table on each call, one row for each message type. The helpers for loot, habitat,
// areas or houses are not listed, as they read parts of a message and are reached only through the
// readers named here. A new message needs both its reader above and its row here.
std::vector<TServerMessageReader> cyclopediaMessageReaders()
{
    return {
        { GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAHOUSEACTIONRESULT,
            readPayload<GameserverMessageCyclopediaHouseActionResult, readHouseActionResult> },
        { GAMESERVER_MESSAGE_TYPE_CYCLOPEDIASTATICHOUSEDATA,
            readPayload<GameserverMessageCyclopediaStaticHouseData, readStaticHouseData> },
        { GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACURRENTHOUSEDATA,
            readPayload<GameserverMessageCyclopediaCurrentHouseData, readCurrentHouseData> },
        { GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA,
            readPayload<GameserverMessageMonsterCyclopedia, readMonsterCyclopedia> },
        { GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_MONSTERS,
            readPayload<GameserverMessageMonsterCyclopediaMonsters, readMonsterCyclopediaMonsters> },
        { GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_RACE,
            readPayload<GameserverMessageMonsterCyclopediaRace, readMonsterCyclopediaRace> },
        { GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_BONUSEFFECTS,
            readPayload<GameserverMessageMonsterCyclopediaBonusEffects, readMonsterCyclopediaBonusEffects> },
        { GAMESERVER_MESSAGE_TYPE_MONSTERCYCLOPEDIA_NEWDETAILS,
            readPayload<GameserverMessageMonsterCyclopediaNewDetails, readMonsterCyclopediaNewDetails> },
        { GAMESERVER_MESSAGE_TYPE_CYCLOPEDIAMAPDATA,
            readPayload<GameserverMessageCyclopediaMapData, readCyclopediaMapData> },
    };
}

} // namespace quarn::protocol
