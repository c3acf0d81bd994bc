/*
 * Decodes the server messages about the player's own state, such as stats, skills, blessings,
 * delays and death, into protobuf payloads. playerMessageReaders() hands out a table that ties a
 * message type to a payload class and the function that fills it. Those functions pull values from
 * the translator's device reader, and since the position in the stream alone tells what a value
 * is, the order and width of the reads are the format itself. Announced list lengths go through
 * checkEntriesFit before their loop starts. The skill and vocation helpers after the anonymous
 * namespace serve the readers above them.
 */
#include "protocol/PlayerMessageReaders.h"

#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/TProtobufServerMessageTranslator.h"

#include <array>

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // Skill percentages travel as hundredths.
    float fromHundredths(uint16_t value)
    {
        // A wire value of 1234 becomes 12.34, and the largest, 65535, becomes 655.35. The float
        // divisor keeps the fraction, which an integer division would drop.
        return static_cast<float>(value) / 100.0f;
    }

    // The wire sends a vocation plus 10 for a promoted character.
    constexpr uint8_t PromotionOffset = 10;
    // 255 in a backpack loss stands for the whole backpack.
    constexpr uint8_t WholeBackpackLost = 255;
    // Bits 0 to 26 of the state mask are looked at. The count may not go above 32, because
    // shifting a 32-bit one by 32 or more is undefined.
    constexpr uint32_t PlayerStateCount = 27;

    void readPlayerDataBasic(TProtobufServerMessageTranslator& translator, GameserverMessagePlayerDataBasic& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_is_premium(reader.readBool());
        payload.set_premium_until(reader.readUInt32());
        // One byte yields two payload fields here, the vocation and the promotion flag, so no
        // separate flag is read for the promotion.
        const TVocationByte vocation = readVocationByte(reader);
        payload.set_vocation(vocation.vocation);
        payload.set_is_promoted(vocation.promoted);
        payload.set_has_prey_and_daily_rewards(reader.readBool());
        const uint16_t spellCount = reader.readUInt16();
        // The second argument is the size of an entry in bytes, here one 16-bit spell id: a count
        // of 300 asks for 600 bytes. It has to change together with the loop body.
        translator.checkEntriesFit(spellCount, 2);
        for (uint16_t i = 0; i < spellCount; ++i)
            payload.add_spell_ids(reader.readUInt16());
        payload.set_show_mana_shield(reader.readBool());
    }

    void readPlayerDataCurrent(TProtobufServerMessageTranslator& translator, GameserverMessagePlayerDataCurrent& payload)
    {
        // The layout is fixed: no count or flag decides whether a field is present, so all 21
        // values are read every time. Reading one with the wrong width shifts everything after it,
        // while swapping two of equal width goes unnoticed by the stream and only puts the values
        // in the wrong fields.
        auto& reader = translator.deviceReader();
        payload.set_hitpoints(reader.readUInt32());
        payload.set_max_hitpoints(reader.readUInt32());
        payload.set_free_capacity(reader.readUInt32());
        payload.set_experience(reader.readUInt64());
        payload.set_level(reader.readUInt16());
        payload.set_level_percent(reader.readUInt8());
        payload.set_base_xp_gain_percent(reader.readUInt16());
        payload.set_low_level_bonus_percent(reader.readUInt16());
        payload.set_store_boost_percent(reader.readUInt16());
        payload.set_stamina_factor_percent(reader.readUInt16());
        payload.set_mana(reader.readUInt32());
        payload.set_max_mana(reader.readUInt32());
        payload.set_soul_points(reader.readUInt8());
        payload.set_stamina_minutes(reader.readUInt16());
        payload.set_base_speed(reader.readUInt16());
        payload.set_food_seconds(reader.readUInt16());
        payload.set_offline_training_minutes(reader.readUInt16());
        payload.set_store_boost_seconds(reader.readUInt16());
        payload.set_can_buy_xp_boost(reader.readBool());
        payload.set_mana_shield(reader.readUInt32());
        payload.set_max_mana_shield(reader.readUInt32());
    }

    void readPlayerSkills(TProtobufServerMessageTranslator& translator, GameserverMessagePlayerSkills& payload)
    {
        auto& reader = translator.deviceReader();
        // The order in the braces is the wire order, so a skill can't be moved within the list
        // without giving it another skill's numbers. Each of these eight takes four 16-bit values,
        // 64 bytes together.
        for (SkillInfo* skill : { payload.mutable_magic_level(), payload.mutable_fist_fighting(),
                 payload.mutable_club_fighting(), payload.mutable_sword_fighting(), payload.mutable_axe_fighting(),
                 payload.mutable_distance_fighting(), payload.mutable_shielding(), payload.mutable_fishing() })
            readFullSkill(reader, *skill);
        // From here on the skills come without loyalty level and progress, just a level and a base
        // of 16 bits each.
        for (SkillInfo* skill : { payload.mutable_critical_hit_chance(), payload.mutable_critical_extra_damage(),
                 payload.mutable_life_leech_chance() })
            readPlainSkill(reader, *skill);
        // The leech amounts are percentages in hundredths while the leech chances are plain
        // levels, and the two kinds alternate on the wire. That is why these reads stand alone
        // instead of joining one of the loops.
        readPercentagePair(reader, *payload.mutable_life_leech_amount());
        readPlainSkill(reader, *payload.mutable_mana_leech_chance());
        readPercentagePair(reader, *payload.mutable_mana_leech_amount());
        const uint8_t boostCount = reader.readUInt8();
        // Three bytes per boost: one for the damage type and two for the boost, which is signed
        // and so can also lower the magic level.
        translator.checkEntriesFit(boostCount, 3);
        for (uint8_t i = 0; i < boostCount; ++i) {
            auto& boost = *payload.add_magic_skill_boosts();
            boost.set_damage_type(protocolEnumAsRead<EDamageType>(reader.readUInt8()));
            boost.set_boost(reader.readInt16());
        }
        // These three follow the variable-length boost list, so they are found only if exactly the
        // announced number of boosts was consumed.
        for (PercentSkillInfo* skill : { payload.mutable_onslaught(), payload.mutable_ruse(), payload.mutable_momentum() })
            readPercentagePair(reader, *skill);
        // Capacity uses 32-bit values, unlike the skills above, so readPlainSkill can't read it.
        // Only level and base level are set.
        payload.mutable_capacity()->set_level(reader.readUInt32());
        payload.mutable_capacity()->set_base_level(reader.readUInt32());
    }

    void readPlayerState(TProtobufServerMessageTranslator& translator, GameserverMessagePlayerState& payload)
    {
        // The mask becomes a list of bit numbers in ascending order: a mask of 5 has bits 0 and 2
        // set and adds the states 0 and 2. A mask of 0 leaves the list empty, and higher bits than
        // the counted ones are ignored.
        const uint32_t mask = translator.deviceReader().readUInt32();
        for (uint32_t state = 0; state < PlayerStateCount; ++state)
            if (mask & (uint32_t { 1 } << state))
                payload.add_states(protocolEnumAsRead<EPlayerState>(state));
    }

    void readXpChanged(TProtobufServerMessageTranslator& translator, GameserverMessageXpChanged& payload)
    {
        // Both amounts are read as signed, so a loss of experience arrives as a negative number.
        // The base amount comes first.
        payload.set_base_experience_gained(translator.deviceReader().readInt64());
        payload.set_experience_gained(translator.deviceReader().readInt64());
    }

    void readBlessings(TProtobufServerMessageTranslator& translator, GameserverMessageBlessings& payload)
    {
        // The order in which the blessings are listed, not the order of their bits.
        static constexpr std::array<EBlessing, 9> listOrder { BLESSING_ADVENTURER, BLESSING_SPIRITUAL_SHIELDING,
            BLESSING_EMBRACE_OF_QUARN, BLESSING_FIRE_OF_SUNS, BLESSING_WISDOM_OF_SOLITUDE, BLESSING_SPARK_OF_PHOENIX,
            BLESSING_TWIST_OF_FATE, BLESSING_HEART_OF_THE_MOUNTAIN, BLESSING_BLOOD_OF_THE_MOUNTAIN };
        auto& reader = translator.deviceReader();
        // The mask must be read before the completion byte, though it is evaluated only
        // afterwards.
        const uint16_t mask = reader.readUInt16();
        payload.set_completion(protocolEnumAsRead<EBlessingCompletion>(reader.readUInt8()));
        // Walking the fixed list instead of the bits gives the payload its order. The enum values
        // serve as bit masks here, and a bit that no listed blessing covers is dropped without a
        // trace.
        for (const EBlessing blessing : listOrder)
            if ((mask & blessing) == blessing)
                payload.add_blessings(blessing);
    }

    // A loss of 255 is the whole backpack; the item loss is a tenth of the backpack loss.
    void readBackpackLoss(shared::TIODeviceReader& reader, uint32_t& backpackLoss, uint32_t& itemLoss)
    {
        // Both results come from this one byte: 70 gives a backpack loss of 70 and an item loss of
        // 7, and 45 gives 45 and 4, since the integer division rounds down. For 255 both become
        // 100, so the item loss is then not a tenth.
        const uint8_t loss = reader.readUInt8();
        backpackLoss = loss == WholeBackpackLost ? 100 : loss;
        itemLoss = loss == WholeBackpackLost ? 100 : loss / 10;
    }

    void readBlessingsDialog(TProtobufServerMessageTranslator& translator, GameserverMessageBlessingsDialog& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t blessingCount = reader.readUInt8();
        // Four bytes per blessing: a 16-bit blessing value and two single-byte charge counts.
        translator.checkEntriesFit(blessingCount, 4);
        for (uint8_t i = 0; i < blessingCount; ++i) {
            auto& blessing = *payload.add_blessings();
            // Here the 16 bits name a single blessing per entry, whereas readBlessings gets all of
            // them combined in one mask.
            blessing.set_blessing(protocolEnumAsRead<EBlessing>(reader.readUInt16()));
            blessing.set_charges(reader.readUInt8());
            blessing.set_charges_from_store(reader.readUInt8());
        }
        payload.set_is_promoted(reader.readBool());
        payload.set_promotion_loss_reduction_percent(reader.readUInt8());
        payload.set_pvp_death_min_percent(reader.readUInt8());
        payload.set_pvp_death_max_percent(reader.readUInt8());
        payload.set_pve_death_percent(reader.readUInt8());
        uint32_t backpackLoss = 0;
        uint32_t itemLoss = 0;
        // The PvP byte precedes the PvE byte. Each call overwrites both variables, so the PvP
        // results must be stored in the payload before the second call.
        readBackpackLoss(reader, backpackLoss, itemLoss);
        payload.set_pvp_backpack_loss_percent(backpackLoss);
        payload.set_pvp_item_loss_percent(itemLoss);
        readBackpackLoss(reader, backpackLoss, itemLoss);
        payload.set_pve_backpack_loss_percent(backpackLoss);
        payload.set_pve_item_loss_percent(itemLoss);
        payload.set_has_skull(reader.readBool());
        payload.set_show_amulet_of_loss(reader.readBool());
        const uint8_t historyCount = reader.readUInt8();
        // Seven is the least an entry can take: four bytes of timestamp, one of usage and two for
        // the description, whose text comes on top. The check is therefore a lower bound, not the
        // exact size of the list.
        translator.checkEntriesFit(historyCount, 7);
        for (uint8_t i = 0; i < historyCount; ++i) {
            auto& entry = *payload.add_history();
            entry.set_timestamp(reader.readUInt32());
            entry.set_usage(protocolEnumAsRead<EBlessingUsage>(reader.readUInt8()));
            entry.set_description(reader.readString16().toStdString());
        }
    }

    void readPremiumTrigger(TProtobufServerMessageTranslator& translator, GameserverMessagePremiumTrigger& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // Each trigger is a single byte, so the count equals the bytes needed.
        translator.checkEntriesFit(count, 1);
        for (uint8_t i = 0; i < count; ++i)
            payload.add_triggers(protocolEnumAsRead<EPremiumTrigger>(reader.readUInt8()));
    }

    void readSwitchPreset(TProtobufServerMessageTranslator& translator, GameserverMessageSwitchPreset& payload)
    {
        // The vocation comes as a 32-bit value of its own and is taken unchanged. It does not go
        // through readVocationByte, so no promotion offset is removed.
        payload.set_vocation(protocolEnumAsRead<EVocation>(translator.deviceReader().readUInt32()));
    }

    void readSpellDelay(TProtobufServerMessageTranslator& translator, GameserverMessageSpellDelay& payload)
    {
        // Separate statements fix the order of the two reads. As arguments of one call they could
        // be evaluated in either order, which would swap id and delay on the wire.
        payload.set_spell_id(translator.deviceReader().readUInt16());
        payload.set_delay(translator.deviceReader().readUInt32());
    }

    void readSpellGroupDelay(TProtobufServerMessageTranslator& translator, GameserverMessageSpellGroupDelay& payload)
    {
        // A group takes one byte where a spell id in readSpellDelay takes two, so the two messages
        // can't share a reader although both end in a 32-bit delay.
        payload.set_spell_group(protocolEnumAsRead<ESpellGroup>(translator.deviceReader().readUInt8()));
        payload.set_delay(translator.deviceReader().readUInt32());
    }

    void readMultiUseDelay(TProtobufServerMessageTranslator& translator, GameserverMessageMultiUseDelay& payload)
    {
        payload.set_delay(translator.deviceReader().readUInt32());
    }

    void readClearTarget(TProtobufServerMessageTranslator& translator, GameserverMessageClearTarget& payload)
    {
        payload.set_creature_id(translator.deviceReader().readUInt32());
    }

    void readSpellDataModification(
        TProtobufServerMessageTranslator& translator, GameserverMessageSpellDataModification& payload)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        // Seven bytes per entry: two for the spell id, one for the kind of modification and four
        // for the signed value.
        translator.checkEntriesFit(count, 7);
        for (uint16_t i = 0; i < count; ++i) {
            auto& modification = *payload.add_modifications();
            modification.set_spell_id(reader.readUInt16());
            modification.set_modification(protocolEnumAsRead<ESpellModification>(reader.readUInt8()));
            modification.set_value(reader.readInt32());
        }
    }

    void readPassiveAbilityData(
        TProtobufServerMessageTranslator& translator, GameserverMessagePassiveAbilityData& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_ability(protocolEnumAsRead<EPassiveAbility>(reader.readUInt8()));
        // The display picks the figures that follow, cooldowns or counters; any other display carries none.
        const uint8_t display = reader.readUInt8();
        // The raw byte is kept beside the converted enum, and the branches below test the raw one,
        // as it decides how many bytes follow.
        payload.set_display(protocolEnumAsRead<ECooldownDisplay>(display));
        // Two 32-bit cooldowns and a flag follow.
        if (display == INTERRUPTEDCOOLDOWN) {
            payload.set_cooldown_seconds(reader.readUInt32());
            payload.set_second_cooldown_seconds(reader.readUInt32());
            payload.set_cooldown_flag(reader.readBool());
        } else if (display == COUNTER) {
            // Counters are single bytes and so end at 255. The cooldown fields stay unset in this
            // branch, just as the counter fields do in the other.
            payload.set_counter_value(reader.readUInt8());
            payload.set_second_counter_value(reader.readUInt8());
        }
    }

    void readSetTactics(TProtobufServerMessageTranslator& translator, GameserverMessageSetTactics& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_attack_mode(protocolEnumAsRead<EAttackMode>(reader.readUInt8()));
        // Chase mode and secure mode are plain flags between two enum bytes, so this reader can
        // tell only on from off for them.
        payload.set_chase_mode(reader.readBool());
        payload.set_secure_mode(reader.readBool());
        payload.set_pvp_mode(protocolEnumAsRead<ETacticsPvpMode>(reader.readUInt8()));
    }

    void readWait(TProtobufServerMessageTranslator& translator, GameserverMessageWait& payload)
    {
        payload.set_wait_duration(translator.deviceReader().readUInt16());
    }

    void readDead(TProtobufServerMessageTranslator& translator, GameserverMessageDead& payload)
    {
        auto& reader = translator.deviceReader();
        // Only a regular death tells how fair the fight was.
        const uint8_t deathType = reader.readUInt8();
        payload.set_death_type(protocolEnumAsRead<EDeathType>(deathType));
        // The percentage exists on the wire only for this death type. Reading it for another one
        // would swallow the start of the blessing flag that comes next.
        if (deathType == REGULAR)
            payload.set_fair_fight_percent(reader.readUInt8());
        // This flag follows for every death type, so it stays outside the condition.
        payload.set_can_buy_subsequent_blessing(reader.readBool());
    }

    void readRestingAreaState(TProtobufServerMessageTranslator& translator, GameserverMessageRestingAreaState& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_is_in_resting_area(reader.readBool());
        payload.set_is_resting_bonus_active(reader.readBool());
        // The text is read whatever the two flags say, so it must be present on the wire even when
        // the player is outside a resting area.
        payload.set_resting_bonus_text(reader.readString16().toStdString());
    }

    void readPvpSituations(TProtobufServerMessageTranslator& translator, GameserverMessagePvpSituations& payload)
    {
        payload.set_open_situations(translator.deviceReader().readUInt8());
    }

} // namespace

TVocationByte readVocationByte(shared::TIODeviceReader& reader)
{
    // The byte is read once and used twice, since a second read would take the next field. A 4
    // gives vocation 4 without promotion, a 14 gives vocation 4 with it, and a 10 gives vocation
    // 0, promoted.
    const uint8_t value = reader.readUInt8();
    return { protocolEnumAsRead<EVocation>(value % PromotionOffset), value >= PromotionOffset };
}

void readFullSkill(shared::TIODeviceReader& reader, SkillInfo& skill)
{
    // Four 16-bit values, eight bytes in all. Only the last is scaled: 4550 becomes 45.5 percent.
    skill.set_level(reader.readUInt16());
    skill.set_base_level(reader.readUInt16());
    skill.set_loyalty_level(reader.readUInt16());
    skill.set_percent(fromHundredths(reader.readUInt16()));
}

void readPlainSkill(shared::TIODeviceReader& reader, SkillInfo& skill)
{
    skill.set_level(reader.readUInt16());
    // The base is held in a local because it fills two fields but occurs once on the wire. Level
    // 12 with base 10 gives a loyalty level of 10 and a progress of 0, so the record is as
    // complete as one from readFullSkill.
    const uint16_t base = reader.readUInt16();
    skill.set_base_level(base);
    skill.set_loyalty_level(base);
    skill.set_percent(0.0f);
}

void readPercentagePair(shared::TIODeviceReader& reader, PercentSkillInfo& skill)
{
    // The current value comes before the base value, both in hundredths: 1250 and 1000 become 12.5
    // and 10.
    skill.set_value(fromHundredths(reader.readUInt16()));
    skill.set_base_value(fromHundredths(reader.readUInt16()));
}

std::vector<TServerMessageReader> playerMessageReaders()
{
    // The message functions above are local to this file and reached only through this table, so a
    // new one has no effect until it gets an entry. The payload class and the function in an entry
    // must belong together. A message without fields uses readEmptyPayload and needs no function,
    // as the last entry shows.
    return {
        { GAMESERVER_MESSAGE_TYPE_DEAD, readPayload<GameserverMessageDead, readDead> },
        { GAMESERVER_MESSAGE_TYPE_PASSIVEABILITYDATA,
            readPayload<GameserverMessagePassiveAbilityData, readPassiveAbilityData> },
        { GAMESERVER_MESSAGE_TYPE_SPELLDATAMODIFICATION,
            readPayload<GameserverMessageSpellDataModification, readSpellDataModification> },
        { GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG,
            readPayload<GameserverMessageBlessingsDialog, readBlessingsDialog> },
        { GAMESERVER_MESSAGE_TYPE_BLESSINGS, readPayload<GameserverMessageBlessings, readBlessings> },
        { GAMESERVER_MESSAGE_TYPE_SWITCHPRESET, readPayload<GameserverMessageSwitchPreset, readSwitchPreset> },
        { GAMESERVER_MESSAGE_TYPE_PREMIUMTRIGGER, readPayload<GameserverMessagePremiumTrigger, readPremiumTrigger> },
        { GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC,
            readPayload<GameserverMessagePlayerDataBasic, readPlayerDataBasic> },
        { GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT,
            readPayload<GameserverMessagePlayerDataCurrent, readPlayerDataCurrent> },
        { GAMESERVER_MESSAGE_TYPE_PLAYERSKILLS, readPayload<GameserverMessagePlayerSkills, readPlayerSkills> },
        { GAMESERVER_MESSAGE_TYPE_PLAYERSTATE, readPayload<GameserverMessagePlayerState, readPlayerState> },
        { GAMESERVER_MESSAGE_TYPE_CLEARTARGET, readPayload<GameserverMessageClearTarget, readClearTarget> },
        { GAMESERVER_MESSAGE_TYPE_SPELLDELAY, readPayload<GameserverMessageSpellDelay, readSpellDelay> },
        { GAMESERVER_MESSAGE_TYPE_SPELLGROUPDELAY,
            readPayload<GameserverMessageSpellGroupDelay, readSpellGroupDelay> },
        { GAMESERVER_MESSAGE_TYPE_MULTIUSEDELAY, readPayload<GameserverMessageMultiUseDelay, readMultiUseDelay> },
        { GAMESERVER_MESSAGE_TYPE_SETTACTICS, readPayload<GameserverMessageSetTactics, readSetTactics> },
        { GAMESERVER_MESSAGE_TYPE_RESTINGAREASTATE,
            readPayload<GameserverMessageRestingAreaState, readRestingAreaState> },
        { GAMESERVER_MESSAGE_TYPE_XPCHANGED, readPayload<GameserverMessageXpChanged, readXpChanged> },
        { GAMESERVER_MESSAGE_TYPE_WAIT, readPayload<GameserverMessageWait, readWait> },
        { GAMESERVER_MESSAGE_TYPE_PvpSITUATIONS, readPayload<GameserverMessagePvpSituations, readPvpSituations> },
        { GAMESERVER_MESSAGE_TYPE_EXIVASUPPRESSED, readEmptyPayload<GameserverMessageExivaSuppressed> },
    };
}

} // namespace quarn::protocol
