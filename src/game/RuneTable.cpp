/*
 * Builds one map of rune records from a literal list and answers two questions from it: whether an
 * object type is a rune, and which rune a spell makes. The second answer comes from a reverse map,
 * filled from the first on first use, so neither changes afterwards. A rune's row is independent
 * of its spell's row: spell 4 is in the support group and limited to vocation 4, while its rune
 * 3152 is in the healing group and takes allVocations.
 */
#include "game/RuneTable.h"

#include "game/VocationSets.h"

#include <utility>

namespace quarn::game {

namespace {

using protobuf::protocol::EDamageType;

constexpr ESpellGroup attackGroup = SPELL_GROUP_ATTACK;
// The healing rows use 1000 for both cooldowns; the group cooldown in the attack and support rows
// is 2000.
constexpr ESpellGroup healingGroup = SPELL_GROUP_HEALING;
constexpr ESpellGroup supportGroup = SPELL_GROUP_SUPPORT;

// An empty optional, so a rune without an element differs from one with any EDamageType value.
constexpr std::optional<EDamageType> noElement;
constexpr EDamageType fireElement = protobuf::protocol::TYPE_FIRE;
constexpr EDamageType earthElement = protobuf::protocol::TYPE_EARTH;
constexpr EDamageType energyElement = protobuf::protocol::TYPE_ENERGY;
constexpr EDamageType iceElement = protobuf::protocol::TYPE_ICE;
constexpr EDamageType holyElement = protobuf::protocol::TYPE_HOLY;
constexpr EDamageType deathElement = protobuf::protocol::TYPE_DEATH;
constexpr EDamageType healingElement = protobuf::protocol::TYPE_HEALING;

// Vocation numbers are those of the spell table: knight 1, paladin 2, sorcerer 3, druid 4. These
// sets are built at program start and copied into the rows, so the first call of buildRuneTable
// must come after that.
const std::set<uint8_t> druidOnly { 4 };
const std::set<uint8_t> paladinOnly { 2 };
const std::set<uint8_t> allButKnights { 2, 3, 4 };

// The order of the parameters has to match the column list in buildRuneTable. Neighbouring numbers
// convert silently, so swapping mana and cooldown in a row would still compile. Fields not
// assigned here keep what TRuneInfo gives them.
std::pair<const uint16_t, TRuneInfo> runeRow(uint16_t objectTypeId, uint16_t spellId, ESpellGroup group, uint16_t level,
    double magicLevel, const std::set<uint8_t>& vocations, int32_t mana, int32_t cooldown, int32_t groupCooldown,
    std::optional<EDamageType> damageType)
{
    TRuneInfo info;
    info.groupPrimary = group;
    info.minimumCasterLevel = level;
    info.allowedVocations = vocations;
    info.manaCost = mana;
    info.cooldown = cooldown;
    info.cooldownPrimaryGroup = groupCooldown;
    info.damagetype = damageType;
    info.runeObjectTypeId = objectTypeId;
    info.spellId = spellId;
    info.minimumMagicLevel = magicLevel;
    // The object type goes in twice, as key and inside the record, so code holding only the record
    // still knows its rune.
    return { objectTypeId, std::move(info) };
}

} // namespace

// Rows may stand in any order because the map sorts them, but each object type may appear only
// once: a map keeps a single entry per key and drops the other without an error.
const TRuneTable& buildRuneTable()
{
    // Object type, spell, group, level, magic level, vocations, mana, cooldown, group cooldown, element.
    static const TRuneTable table {
        runeRow(3148, 30, supportGroup, 17, 3, allVocations, 0, 2000, 2000, noElement),
        runeRow(3149, 55, attackGroup, 37, 10, allVocations, 0, 2000, 2000, energyElement),
        runeRow(3152, 4, healingGroup, 15, 1, allVocations, 0, 1000, 1000, healingElement),
        runeRow(3153, 31, healingGroup, 15, 0, allVocations, 0, 1000, 1000, noElement),
        runeRow(3155, 21, attackGroup, 45, 15, allVocations, 0, 2000, 2000, deathElement),
        runeRow(3156, 94, attackGroup, 27, 8, druidOnly, 0, 2000, 2000, noElement),
        runeRow(3158, 114, attackGroup, 28, 4, allVocations, 0, 2000, 2000, iceElement),
        runeRow(3160, 5, healingGroup, 24, 4, allVocations, 0, 1000, 1000, healingElement),
        runeRow(3161, 115, attackGroup, 30, 4, allVocations, 0, 2000, 2000, iceElement),
        runeRow(3164, 27, attackGroup, 18, 3, allVocations, 0, 2000, 2000, energyElement),
        runeRow(3165, 54, attackGroup, 54, 18, druidOnly, 1400, 6000, 2000, noElement),
        runeRow(3166, 33, attackGroup, 41, 9, allVocations, 0, 2000, 2000, energyElement),
        runeRow(3172, 26, attackGroup, 14, 0, allVocations, 0, 2000, 2000, earthElement),
        runeRow(3173, 91, attackGroup, 25, 4, allVocations, 0, 2000, 2000, earthElement),
        runeRow(3174, 7, attackGroup, 15, 0, allVocations, 0, 2000, 2000, energyElement),
        runeRow(3175, 116, attackGroup, 28, 4, allVocations, 0, 2000, 2000, earthElement),
        runeRow(3176, 32, attackGroup, 29, 5, allVocations, 0, 2000, 2000, earthElement),
        runeRow(3177, 12, supportGroup, 16, 5, allVocations, 0, 2000, 2000, noElement),
        runeRow(3178, 14, supportGroup, 27, 4, allVocations, 0, 2000, 2000, noElement),
        runeRow(3179, 77, attackGroup, 24, 3, allVocations, 0, 2000, 2000, earthElement),
        runeRow(3180, 86, attackGroup, 32, 9, allVocations, 0, 2000, 2000, noElement),
        runeRow(3182, 130, attackGroup, 27, 4, paladinOnly, 0, 2000, 2000, holyElement),
        runeRow(3188, 25, attackGroup, 15, 1, allVocations, 0, 2000, 2000, fireElement),
        runeRow(3189, 15, attackGroup, 27, 4, allVocations, 0, 2000, 2000, fireElement),
        runeRow(3190, 28, attackGroup, 33, 6, allVocations, 0, 2000, 2000, fireElement),
        runeRow(3191, 16, attackGroup, 30, 4, allVocations, 0, 2000, 2000, fireElement),
        runeRow(3192, 17, attackGroup, 27, 5, allVocations, 0, 2000, 2000, fireElement),
        runeRow(3195, 50, attackGroup, 27, 7, allVocations, 0, 2000, 2000, fireElement),
        runeRow(3197, 78, supportGroup, 21, 4, allVocations, 0, 2000, 2000, noElement),
        runeRow(3198, 8, attackGroup, 25, 3, allVocations, 0, 2000, 2000, energyElement),
        runeRow(3200, 18, attackGroup, 31, 6, allVocations, 0, 2000, 2000, noElement),
        runeRow(3202, 117, attackGroup, 28, 4, allVocations, 0, 2000, 2000, energyElement),
        runeRow(3203, 83, supportGroup, 27, 4, allVocations, 0, 2000, 2000, noElement),
        runeRow(17512, 168, attackGroup, 1, 0, allVocations, 0, 2000, 2000, energyElement),
        // These two name spells that the spell table does not have.
        runeRow(21351, 180, attackGroup, 1, 0, allButKnights, 0, 2000, 2000, earthElement),
        runeRow(21352, 179, attackGroup, 1, 0, allButKnights, 0, 2000, 2000, energyElement),
    };
    return table;
}

// Builds the table if nobody has yet. 3152 gives true, 3150 false.
bool isRuneObjectType(uint16_t objectTypeId)
{
    return buildRuneTable().count(objectTypeId) != 0;
}

bool findRuneObjectTypeOfSpell(uint16_t spellId, uint16_t& runeObjectTypeId)
{
    // Asked for every cooling spell on every frame: the table is searched by spell only once.
    static const std::map<uint16_t, uint16_t> firstRuneOfSpell = [] {
        std::map<uint16_t, uint16_t> runes;
        // Walks the runes by ascending object type, and emplace leaves an existing entry alone, so
        // the lowest object type would win if two runes named one spell.
        for (const auto& [objectTypeId, info] : buildRuneTable())
            runes.emplace(info.spellId, objectTypeId);
        return runes;
    }();
    // Spell 4 finds rune 3152, while spell 1 has no rune and returns before the output is written.
    const auto rune = firstRuneOfSpell.find(spellId);
    if (rune == firstRuneOfSpell.end())
        return false;
    runeObjectTypeId = rune->second;
    return true;
}

} // namespace quarn::game
