/*
 * Turns a literal list of spells into one map from spell id to a full record, built once and
 * handed out by const reference. Each row passes through a helper that copies its columns into a
 * record and looks up the translated name. The lookup id is made from the spell's words, so these
 * are both the stored formula and the key to the translation. Since names are translated during
 * the first call, the translator has to be installed before it. Rune rows here describe making a
 * rune; the rune table describes using it and refers back by spell id.
 */
#include "game/SpellTable.h"

#include "game/VocationSets.h"

#include <utility>

namespace quarn::game {

namespace {

using protobuf::protocol::EDamageType;

// Used only in the second group column, where it goes together with a second group cooldown of 0.
// Keep the two in step: a row that gets a second group also needs its cooldown, as spell 23 has
// greatBeams with 6000.
constexpr ESpellGroup none = SPELL_GROUP_NONE;
// The first group of a row is one of attack, healing or support; the groups below these appear
// only as second groups. Attack rows have a group cooldown of 2000, except for the eight that use
// 4000: spells 24, 56, 118, 119 and 154 to 157.
constexpr ESpellGroup attack = SPELL_GROUP_ATTACK;
// Each healing row has a group cooldown of 1000, even where the spell's own cooldown is far
// longer, such as 600000 for spell 158.
constexpr ESpellGroup healing = SPELL_GROUP_HEALING;
// Each rune row is in this group whatever the rune does later. Spell 15 makes a fire rune and
// counts as support with 2000, while using that rune, object type 3189, counts as attack.
constexpr ESpellGroup support = SPELL_GROUP_SUPPORT;
// Second group of the attack spells 149 to 153, where the spell's own cooldown and the second
// group's are both 8000.
constexpr ESpellGroup special = SPELL_GROUP_SPECIAL;
// Second group of the support spells 243 and 244, with 12000 both for the spell itself and for
// this group.
constexpr ESpellGroup crippling = SPELL_GROUP_CRIPPLING;
// The one second group that spans two first groups: attack spells 24, 56, 118 and 119 use it with
// 40000, support spells 132 to 135 with 2000 or 10000. The cooldown therefore belongs to the row
// that is cast and not to the group, so no single value can be looked up for it.
constexpr ESpellGroup focus = SPELL_GROUP_FOCUS;
// Second group of spells 154 to 157, with 30000. These rows also put 4000 instead of the usual
// 2000 on the attack group.
constexpr ESpellGroup ultimateStrikes = SPELL_GROUP_ULTIMATE_STRIKES;
// Second group of spells 23 and 260. Both give it 6000, although the spells' own cooldowns are
// 6000 and 10000, so one value cannot be derived from the other.
constexpr ESpellGroup greatBeams = SPELL_GROUP_GREAT_BEAMS;
// Second group of spells 262 and 263, each with 22000 for itself and for this group.
constexpr ESpellGroup burstsOfNature = SPELL_GROUP_BURSTS_OF_NATURE;

constexpr ESpellType instant = SPELL_TYPE_INSTANT;
// Marks a spell that makes a rune. Each row of this type has its id in a row of the rune table
// too, which is how findRuneObjectTypeOfSpell gets from the spell to the object, so a new rune
// spell needs a row in both places. The soul column does not tell the types apart: rune spell 168
// costs 0 soul points, while instant spell 42 costs 1.
constexpr ESpellType rune = SPELL_TYPE_RUNE;

// An empty optional, which is not the same as any EDamageType value. It does not mean that a spell
// is harmless: "exori", spell 80, is in the attack group and has no element. Readers have to test
// the optional before taking its value.
constexpr std::optional<EDamageType> noDamageType;
// The elements are plain enum values; each turns into a filled optional when it is passed to the
// last parameter of spell().
constexpr EDamageType fire = protobuf::protocol::TYPE_FIRE;
constexpr EDamageType earth = protobuf::protocol::TYPE_EARTH;
constexpr EDamageType energy = protobuf::protocol::TYPE_ENERGY;
constexpr EDamageType ice = protobuf::protocol::TYPE_ICE;
constexpr EDamageType holy = protobuf::protocol::TYPE_HOLY;
constexpr EDamageType death = protobuf::protocol::TYPE_DEATH;
// Named apart from the group constant healing, since both live in this namespace. The two do not
// imply each other: spells 4 and 5 have this element in the support group, and spell 29 is in the
// healing group with no element.
constexpr EDamageType heals = protobuf::protocol::TYPE_HEALING;

// Makes one map entry from one row, with parameters in the order of the column list in
// buildSpellTable. Many neighbours are integers that convert into each other, so two swapped
// columns still compile and only show up as wrong data. For spell 23 the numbers after the
// vocations read 110 mana, 0 soul points, then cooldowns of 6000 for the spell, 2000 for attack
// and 6000 for greatBeams.
std::pair<const uint16_t, TSpellInfo> spell(uint16_t id, const char* words, const char* parameterHints,
    ESpellGroup group, ESpellGroup secondGroup, uint16_t iconIndex, int32_t goldPrice, ESpellType type, uint16_t level,
    uint8_t premiumOnly, const std::set<uint8_t>& vocations, int32_t mana, uint8_t soul, int32_t cooldown,
    int32_t groupCooldown, int32_t secondGroupCooldown, std::optional<EDamageType> damageType)
{
    // Fields that are not assigned below keep whatever TSpellInfo gives them, so a new field needs
    // a column here before the rows can set it.
    TSpellInfo info;
    info.groupPrimary = group;
    info.groupSecondary = secondGroup;
    // Needs more than eight bits, as levels go up to 300. The rows from 260 to 268 have level 0,
    // so code that reads this must accept 0 as a level.
    info.minimumCasterLevel = level;
    // Has to be a copy: a row's braces, such as { 3, 4 }, make a temporary set that is gone once
    // the row has been evaluated.
    info.allowedVocations = vocations;
    // Spell 9 is the only row with 0 here, so dividing by the mana cost needs a check first.
    info.manaCost = mana;
    // The three cooldowns are separate milliseconds and none is worked out from another. Spell 260
    // has 10000 for itself, 2000 for the attack group and 6000 for greatBeams. The longest,
    // 7200000 for spells 264 to 267, is two hours and would not fit in 16 bits.
    info.cooldown = cooldown;
    info.cooldownPrimaryGroup = groupCooldown;
    info.cooldownSecondaryGroup = secondGroupCooldown;
    info.damagetype = damageType;
    // Same number as the map key, so a record passed on without its key can still be identified.
    info.enumId = id;
    // The id is put together at run time, so Qt's lupdate cannot collect it from this call and the
    // translation sources must get these ids in another way. If no translation is found, qtTrId
    // returns the id itself, and spell 2 would be called "spell_name_exura_gran". The byte array
    // behind constData() is a temporary that lives until the end of this statement, long enough
    // because qtTrId returns a QString of its own.
    info.name = qtTrId(spellNameTranslationId(QString::fromLatin1(words)).constData());
    // Keeps the words as written, blanks included and untranslated, unlike the name. fromLatin1
    // reads one character per byte, so words outside Latin-1 would come out garbled.
    info.formulaRaw = QString::fromLatin1(words);
    // Empty for a spell that takes no parameter; six rows have a hint. It is stored untranslated,
    // either as a label such as "Creature Name" for spell 9 or as choices parted by a bar,
    // "up|down" for spell 81. Code that shows or splits it depends on exactly this text.
    info.parameterHints = QString::fromLatin1(parameterHints);
    // Cannot be computed from the id: spell 3 has icon 0 and spell 24 has icon 48. Since 0 is an
    // ordinary index here, it must not be taken to mean that the icon is absent.
    info.iconIndex = iconIndex;
    // Prices go up to 450000, beyond 16 bits. Several rows have 0, among them spells 1, 10 and
    // 260.
    info.goldPrice = goldPrice;
    info.type = type;
    // A number used as a flag: the rows contain only 0 and 1.
    info.premiumOnly = premiumOnly;
    // Eight bits are plenty, as the rows stay between 0 and 5. This is what the spell itself
    // costs; rune rows have no such column for using the rune.
    info.soulPointsCost = soul;
    // Returns the map's own element type, with the const key, so the row fits the table's
    // initializer list directly. The record is moved because it owns strings and a set and is not
    // used again.
    return { id, std::move(info) };
}

} // namespace

// Sits outside the unnamed namespace because the header offers it to other code, which must arrive
// at the same id as the table. spell() above can call it before this definition thanks to the
// header's declaration. It neither trims nor changes case, and two blanks in a row would give two
// underscores, so the words have to be passed exactly as the table spells them. Empty words give
// just "spell_name_".
QByteArray spellNameTranslationId(const QString& words)
{
    // replace() changes the string it is called on, so it works on a copy and the caller's words
    // keep their blanks.
    return "spell_name_" + QString(words).replace(QLatin1Char(' '), QLatin1Char('_')).toUtf8();
}

// The static local is filled by the first caller, and C++ makes other threads wait until that is
// done. Ids have gaps, such as 33 followed by 36, and runes 21351 and 21352 name spells 180 and
// 179, which are absent, so look ids up with find() and handle a miss. A repeated id would leave
// only one of its rows in the map, without an error. Changing a spell's words also changes its
// translation id, so the translations must follow.
const TSpellTable& buildSpellTable()
{
    // Columns: id, words, parameter hint, group, second group, icon, price in gold, type, level,
    // premium, vocations (knight 1, paladin 2, sorcerer 3, druid 4), mana, soul points, then the
    // cooldowns in milliseconds of the spell, its group and its second group, and the element.
    // clang-format off
    static const TSpellTable table {
        spell(1, "exura", "", healing, none, 5, 0, instant, 8, 0, { 2, 3, 4 }, 20, 0, 1000, 1000, 0, heals),
        spell(2, "exura gran", "", healing, none, 6, 350, instant, 20, 0, { 2, 3, 4 }, 70, 0, 1000, 1000, 0, heals),
        spell(3, "exura vita", "", healing, none, 0, 1500, instant, 30, 0, { 3, 4 }, 160, 0, 1000, 1000, 0, heals),
        spell(4, "adura gran", "", support, none, 73, 600, rune, 15, 0, { 4 }, 120, 2, 2000, 2000, 0, heals),
        spell(5, "adura vita", "", support, none, 1, 1500, rune, 24, 0, { 4 }, 400, 3, 2000, 2000, 0, heals),
        spell(6, "utani hur", "", support, none, 100, 600, instant, 14, 1, allVocations, 60, 0, 2000, 2000, 0, noDamageType),
        spell(7, "adori min vis", "", support, none, 2, 500, rune, 15, 0, { 3, 4 }, 120, 1, 2000, 2000, 0, energy),
        spell(8, "adori vis", "", support, none, 3, 800, rune, 25, 0, { 3, 4 }, 220, 2, 2000, 2000, 0, energy),
        spell(9, "utevo res", "Creature Name", support, none, 117, 2000, instant, 25, 0, { 3, 4 }, 0, 0, 2000, 2000, 0, noDamageType),
        spell(10, "utevo lux", "", support, none, 4, 0, instant, 8, 0, allVocations, 20, 0, 2000, 2000, 0, noDamageType),
        spell(11, "utevo gran lux", "", support, none, 7, 500, instant, 13, 0, allVocations, 60, 0, 2000, 2000, 0, noDamageType),
        spell(12, "adeta sio", "", support, none, 8, 400, rune, 16, 0, { 4 }, 200, 1, 2000, 2000, 0, noDamageType),
        spell(13, "exevo vis hur", "", attack, none, 9, 2500, instant, 38, 1, { 3 }, 170, 0, 8000, 2000, 0, energy),
        spell(14, "adevo ina", "", support, none, 10, 600, rune, 27, 0, { 4 }, 600, 2, 2000, 2000, 0, noDamageType),
        spell(15, "adori flam", "", support, none, 11, 800, rune, 27, 0, { 3 }, 460, 3, 2000, 2000, 0, fire),
        spell(16, "adori mas flam", "", support, none, 12, 1200, rune, 30, 0, { 3 }, 530, 3, 2000, 2000, 0, fire),
        spell(17, "adevo mas flam", "", support, none, 13, 1000, rune, 27, 0, { 3, 4 }, 600, 4, 2000, 2000, 0, fire),
        spell(18, "adevo mas hur", "", support, none, 14, 1100, rune, 31, 0, { 3 }, 570, 3, 2000, 2000, 0, noDamageType),
        spell(19, "exevo flam hur", "", attack, none, 15, 850, instant, 18, 0, { 3 }, 25, 0, 4000, 2000, 0, fire),
        spell(20, "exiva", "Player Name", support, none, 113, 80, instant, 8, 0, allVocations, 20, 0, 2000, 2000, 0, noDamageType),
        spell(21, "adori gran mort", "", support, none, 16, 3000, rune, 45, 1, { 3 }, 985, 5, 2000, 2000, 0, death),
        spell(22, "exevo vis lux", "", attack, none, 17, 1000, instant, 23, 0, { 3 }, 40, 0, 4000, 2000, 0, energy),
        spell(23, "exevo gran vis lux", "", attack, greatBeams, 18, 1800, instant, 29, 1, { 3 }, 110, 0, 6000, 2000, 6000, energy),
        spell(24, "exevo gran mas flam", "", attack, focus, 48, 8000, instant, 60, 1, { 3 }, 1100, 0, 40000, 4000, 40000, fire),
        spell(25, "adevo grav flam", "", support, none, 19, 500, rune, 15, 0, { 3, 4 }, 240, 1, 2000, 2000, 0, fire),
        spell(26, "adevo grav pox", "", support, none, 20, 200, rune, 14, 0, { 4 }, 200, 1, 2000, 2000, 0, earth),
        spell(27, "adevo grav vis", "", support, none, 21, 850, rune, 18, 0, { 3, 4 }, 320, 1, 2000, 2000, 0, energy),
        spell(28, "adevo mas grav flam", "", support, none, 22, 1500, rune, 33, 0, { 3, 4 }, 780, 4, 2000, 2000, 0, fire),
        spell(29, "exana pox", "", healing, none, 23, 150, instant, 10, 0, { 4 }, 30, 0, 6000, 1000, 0, noDamageType),
        spell(30, "adito grav", "", support, none, 24, 500, rune, 17, 0, { 3, 4 }, 120, 1, 2000, 2000, 0, noDamageType),
        spell(31, "adana pox", "", support, none, 25, 300, rune, 15, 0, { 4 }, 200, 1, 2000, 2000, 0, noDamageType),
        spell(32, "adevo mas grav pox", "", support, none, 26, 1900, rune, 29, 1, { 4 }, 640, 4, 2000, 2000, 0, earth),
        spell(33, "adevo mas grav vis", "", support, none, 28, 2500, rune, 41, 1, { 3, 4 }, 1030, 5, 2000, 2000, 0, energy),
        spell(36, "exura gran san", "", healing, none, 29, 2500, instant, 60, 1, { 2 }, 210, 0, 1000, 1000, 0, heals),
        spell(38, "utevo res ina", "Creature Name", support, none, 30, 1000, instant, 23, 0, { 3, 4 }, 100, 0, 2000, 2000, 0, noDamageType),
        spell(39, "utani gran hur", "", support, none, 31, 1300, instant, 20, 1, { 3, 4 }, 100, 0, 2000, 2000, 0, noDamageType),
        spell(42, "exevo pan", "", support, none, 32, 150, instant, 14, 0, { 4 }, 120, 1, 2000, 2000, 0, noDamageType),
        spell(43, "exevo gran frigo hur", "", attack, none, 33, 7500, instant, 40, 1, { 4 }, 170, 0, 8000, 2000, 0, ice),
        spell(44, "utamo vita", "", support, none, 34, 500, instant, 14, 0, { 3, 4 }, 50, 0, 2000, 2000, 0, noDamageType),
        spell(45, "utana vid", "", support, none, 35, 1000, instant, 35, 0, { 2, 3, 4 }, 440, 0, 2000, 2000, 0, noDamageType),
        spell(49, "exevo con flam", "", support, none, 36, 1000, instant, 25, 1, { 2 }, 290, 3, 2000, 2000, 0, noDamageType),
        spell(50, "adevo res flam", "", support, none, 37, 2100, rune, 27, 1, { 3 }, 600, 3, 2000, 2000, 0, fire),
        spell(51, "exevo con", "", support, none, 38, 450, instant, 13, 0, { 2 }, 100, 1, 2000, 2000, 0, noDamageType),
        spell(54, "adana ani", "", support, none, 39, 700, rune, 54, 1, { 4 }, 1400, 3, 2000, 2000, 0, noDamageType),
        spell(55, "adevo mas vis", "", support, none, 40, 1800, rune, 37, 1, { 3 }, 880, 5, 2000, 2000, 0, energy),
        spell(56, "exevo gran mas tera", "", attack, focus, 41, 6000, instant, 55, 1, { 4 }, 700, 0, 40000, 4000, 40000, earth),
        spell(57, "exori gran con", "", attack, none, 42, 10000, instant, 90, 1, { 2 }, 55, 0, 8000, 2000, 0, noDamageType),
        spell(59, "exori min", "", attack, none, 43, 6000, instant, 70, 1, { 1 }, 200, 0, 6000, 2000, 0, noDamageType),
        spell(61, "exori ico", "", attack, none, 44, 6000, instant, 16, 1, { 1 }, 30, 0, 6000, 2000, 0, noDamageType),
        spell(62, "exori gran ico", "", attack, none, 45, 20000, instant, 110, 1, { 1 }, 300, 0, 30000, 2000, 0, noDamageType),
        spell(75, "utevo vis lux", "", support, none, 46, 1600, instant, 26, 1, { 2, 3, 4 }, 140, 0, 2000, 2000, 0, noDamageType),
        spell(76, "exani tera", "", support, none, 47, 200, instant, 9, 0, allVocations, 20, 0, 2000, 2000, 0, noDamageType),
        spell(77, "adori tera", "", support, none, 49, 700, rune, 24, 0, { 3, 4 }, 350, 2, 2000, 2000, 0, earth),
        spell(78, "adito tera", "", support, none, 51, 700, rune, 21, 0, { 3, 4 }, 200, 3, 2000, 2000, 0, noDamageType),
        spell(80, "exori", "", attack, none, 52, 2500, instant, 35, 1, { 1 }, 115, 0, 4000, 2000, 0, noDamageType),
        spell(81, "exani hur", "up|down", support, none, 124, 500, instant, 12, 1, allVocations, 50, 0, 2000, 2000, 0, noDamageType),
        spell(82, "exura gran mas res", "", healing, none, 53, 2200, instant, 36, 1, { 4 }, 150, 0, 2000, 1000, 0, heals),
        spell(83, "adana mort", "", support, none, 54, 600, rune, 27, 1, { 3, 4 }, 600, 5, 2000, 2000, 0, noDamageType),
        spell(84, "exura sio", "Player Name", healing, none, 55, 8000, instant, 18, 1, { 4 }, 120, 0, 1000, 1000, 0, heals),
        spell(86, "adevo grav tera", "", support, none, 56, 800, rune, 32, 1, { 3 }, 750, 5, 2000, 2000, 0, noDamageType),
        spell(87, "exori mort", "", attack, none, 57, 800, instant, 16, 0, { 3, 4 }, 20, 0, 2000, 2000, 0, death),
        spell(88, "exori vis", "", attack, none, 58, 800, instant, 12, 0, { 3, 4 }, 20, 0, 2000, 2000, 0, energy),
        spell(89, "exori flam", "", attack, none, 59, 800, instant, 14, 0, { 3, 4 }, 20, 0, 2000, 2000, 0, fire),
        spell(90, "exana ina", "", support, none, 60, 1600, instant, 26, 1, { 2 }, 200, 0, 2000, 2000, 0, noDamageType),
        spell(91, "adevo mas pox", "", support, none, 61, 1000, rune, 25, 0, { 4 }, 520, 2, 2000, 2000, 0, earth),
        spell(92, "exevo gran mort", "", support, none, 141, 5000, instant, 41, 1, { 3 }, 250, 0, 1800000, 2000, 0, noDamageType),
        spell(93, "exeta res", "", support, none, 62, 2000, instant, 20, 1, { 1 }, 30, 0, 2000, 2000, 0, noDamageType),
        spell(94, "adevo grav vita", "", support, none, 63, 800, rune, 27, 1, { 4 }, 600, 5, 2000, 2000, 0, noDamageType),
        spell(105, "exori gran", "", attack, none, 64, 7500, instant, 90, 1, { 1 }, 340, 0, 6000, 2000, 0, noDamageType),
        spell(106, "exori mas", "", attack, none, 65, 1500, instant, 33, 1, { 1 }, 160, 0, 8000, 2000, 0, noDamageType),
        spell(107, "exori hur", "", attack, none, 66, 1500, instant, 28, 1, { 1 }, 40, 0, 6000, 2000, 0, noDamageType),
        spell(110, "exeta con", "", support, none, 67, 2000, instant, 45, 1, { 2 }, 350, 3, 2000, 2000, 0, noDamageType),
        spell(111, "exori con", "", attack, none, 68, 1100, instant, 23, 1, { 2 }, 25, 0, 2000, 2000, 0, noDamageType),
        spell(112, "exori frigo", "", attack, none, 69, 800, instant, 15, 0, { 3, 4 }, 20, 0, 2000, 2000, 0, ice),
        spell(113, "exori tera", "", attack, none, 70, 800, instant, 13, 0, { 3, 4 }, 20, 0, 2000, 2000, 0, earth),
        spell(114, "adori frigo", "", support, none, 71, 800, rune, 28, 1, { 4 }, 460, 3, 2000, 2000, 0, ice),
        spell(115, "adori mas frigo", "", support, none, 72, 1500, rune, 30, 1, { 4 }, 530, 3, 2000, 2000, 0, ice),
        spell(116, "adori mas tera", "", support, none, 74, 1100, rune, 28, 1, { 4 }, 430, 3, 2000, 2000, 0, earth),
        spell(117, "adori mas vis", "", support, none, 75, 1100, rune, 28, 1, { 3 }, 430, 3, 2000, 2000, 0, energy),
        spell(118, "exevo gran mas frigo", "", attack, focus, 76, 8000, instant, 60, 1, { 4 }, 1050, 0, 40000, 4000, 40000, ice),
        spell(119, "exevo gran mas vis", "", attack, focus, 77, 8000, instant, 55, 1, { 3 }, 650, 0, 40000, 4000, 40000, energy),
        spell(120, "exevo tera hur", "", attack, none, 78, 2500, instant, 38, 1, { 4 }, 170, 0, 4000, 2000, 0, earth),
        spell(121, "exevo frigo hur", "", attack, none, 79, 850, instant, 18, 0, { 4 }, 25, 0, 4000, 2000, 0, ice),
        spell(122, "exori san", "", attack, none, 80, 1800, instant, 40, 1, { 2 }, 20, 0, 2000, 2000, 0, holy),
        spell(123, "exura ico", "", healing, none, 81, 1000, instant, 8, 0, { 1 }, 40, 0, 1000, 1000, 0, heals),
        spell(124, "exevo mas san", "", attack, none, 82, 3000, instant, 50, 1, { 2 }, 160, 0, 4000, 2000, 0, holy),
        spell(125, "exura san", "", healing, none, 83, 1000, instant, 35, 1, { 2 }, 160, 0, 1000, 1000, 0, heals),
        spell(126, "utito mas sio", "", support, none, 84, 4000, instant, 32, 1, { 1 }, 60, 0, 2000, 2000, 0, noDamageType),
        spell(127, "utamo mas sio", "", support, none, 85, 4000, instant, 32, 1, { 2 }, 90, 0, 2000, 2000, 0, noDamageType),
        spell(128, "utura mas sio", "", support, none, 86, 4000, instant, 32, 1, { 4 }, 120, 0, 2000, 2000, 0, noDamageType),
        spell(129, "utori mas sio", "", support, none, 87, 4000, instant, 32, 1, { 3 }, 120, 0, 2000, 2000, 0, noDamageType),
        spell(130, "adori san", "", support, none, 88, 1800, rune, 27, 1, { 2 }, 300, 3, 2000, 2000, 0, holy),
        spell(131, "utani tempo hur", "", support, none, 89, 1300, instant, 25, 1, { 1 }, 100, 0, 2000, 2000, 0, noDamageType),
        spell(132, "utamo tempo", "", support, focus, 121, 6000, instant, 55, 1, { 1 }, 200, 0, 2000, 2000, 2000, noDamageType),
        spell(133, "utito tempo", "", support, focus, 90, 6000, instant, 60, 1, { 1 }, 290, 0, 10000, 2000, 10000, noDamageType),
        spell(134, "utamo tempo san", "", support, focus, 91, 8000, instant, 55, 1, { 2 }, 400, 0, 2000, 2000, 2000, noDamageType),
        spell(135, "utito tempo san", "", support, focus, 92, 10000, instant, 60, 1, { 2 }, 450, 0, 10000, 2000, 10000, noDamageType),
        spell(138, "utori flam", "", attack, none, 93, 1500, instant, 26, 1, { 3 }, 30, 0, 30000, 2000, 0, fire),
        spell(139, "utori mort", "", attack, none, 94, 6000, instant, 75, 1, { 3 }, 30, 0, 50000, 2000, 0, death),
        spell(140, "utori vis", "", attack, none, 95, 2500, instant, 34, 1, { 3 }, 30, 0, 30000, 2000, 0, energy),
        spell(141, "utori kor", "", attack, none, 96, 2500, instant, 40, 1, { 1 }, 30, 0, 30000, 2000, 0, noDamageType),
        spell(142, "utori pox", "", attack, none, 97, 6000, instant, 50, 1, { 4 }, 30, 0, 40000, 2000, 0, earth),
        spell(143, "utori san", "", attack, none, 98, 3000, instant, 70, 1, { 2 }, 30, 0, 40000, 2000, 0, holy),
        spell(144, "exana kor", "", healing, none, 99, 2500, instant, 45, 1, { 1 }, 30, 0, 6000, 1000, 0, noDamageType),
        spell(145, "exana flam", "", healing, none, 101, 2000, instant, 30, 1, { 4 }, 30, 0, 6000, 1000, 0, noDamageType),
        spell(146, "exana vis", "", healing, none, 102, 2000, instant, 22, 1, { 4 }, 30, 0, 6000, 1000, 0, noDamageType),
        spell(147, "exana mort", "", healing, none, 103, 6000, instant, 80, 1, { 2 }, 40, 0, 6000, 1000, 0, noDamageType),
        spell(148, "exori moe ico", "", attack, none, 104, 800, instant, 16, 0, { 4 }, 20, 0, 2000, 2000, 0, noDamageType),
        spell(149, "exori amp vis", "", attack, special, 50, 5000, instant, 55, 1, { 3 }, 60, 0, 8000, 2000, 8000, energy),
        spell(150, "exori gran flam", "", attack, special, 105, 10000, instant, 70, 1, { 3 }, 100, 0, 8000, 2000, 8000, fire),
        spell(151, "exori gran vis", "", attack, special, 106, 10000, instant, 80, 1, { 3 }, 100, 0, 8000, 2000, 8000, energy),
        spell(152, "exori gran frigo", "", attack, special, 107, 10000, instant, 80, 1, { 4 }, 100, 0, 8000, 2000, 8000, ice),
        spell(153, "exori gran tera", "", attack, special, 108, 10000, instant, 70, 1, { 4 }, 100, 0, 8000, 2000, 8000, earth),
        spell(154, "exori max flam", "", attack, ultimateStrikes, 27, 15000, instant, 90, 1, { 3 }, 100, 0, 30000, 4000, 30000, fire),
        spell(155, "exori max vis", "", attack, ultimateStrikes, 110, 15000, instant, 100, 1, { 3 }, 100, 0, 30000, 4000, 30000, energy),
        spell(156, "exori max frigo", "", attack, ultimateStrikes, 111, 15000, instant, 100, 1, { 4 }, 100, 0, 30000, 4000, 30000, ice),
        spell(157, "exori max tera", "", attack, ultimateStrikes, 112, 15000, instant, 90, 1, { 4 }, 100, 0, 30000, 4000, 30000, earth),
        spell(158, "exura gran ico", "", healing, none, 114, 20000, instant, 80, 1, { 1 }, 200, 0, 600000, 1000, 0, heals),
        spell(159, "utura", "", healing, none, 115, 7000, instant, 50, 1, { 1, 2 }, 75, 0, 60000, 1000, 0, heals),
        spell(160, "utura gran", "", healing, none, 116, 10000, instant, 100, 1, { 1, 2 }, 165, 0, 60000, 1000, 0, heals),
        spell(166, "exura dis", "", healing, none, 127, 0, instant, 1, 0, noVocation, 5, 0, 1000, 1000, 0, heals),
        spell(167, "exevo dis flam hur", "", attack, none, 118, 0, instant, 1, 0, noVocation, 5, 0, 4000, 2000, 0, fire),
        spell(168, "adori dis min vis", "", support, none, 119, 0, rune, 1, 0, noVocation, 5, 0, 2000, 2000, 0, energy),
        spell(169, "exori min flam", "", attack, none, 120, 0, instant, 8, 0, { 3, 4 }, 6, 0, 2000, 2000, 0, fire),
        spell(172, "exori infir tera", "", attack, none, 122, 0, instant, 1, 0, { 4 }, 6, 0, 2000, 2000, 0, earth),
        spell(173, "exevo infir frigo hur", "", attack, none, 123, 0, instant, 1, 0, { 4 }, 8, 0, 4000, 2000, 0, ice),
        spell(174, "exura infir", "", healing, none, 125, 0, instant, 1, 0, { 2, 3, 4 }, 6, 0, 1000, 1000, 0, heals),
        spell(175, "exura infir ico", "", healing, none, 126, 0, instant, 1, 0, { 1 }, 10, 0, 1000, 1000, 0, heals),
        spell(176, "exevo infir con", "", support, none, 128, 0, instant, 1, 0, { 2 }, 10, 0, 2000, 2000, 0, noDamageType),
        spell(177, "exori infir vis", "", attack, none, 129, 0, instant, 1, 0, { 3 }, 6, 0, 2000, 2000, 0, energy),
        spell(178, "exevo infir flam hur", "", attack, none, 130, 0, instant, 1, 0, { 3 }, 8, 0, 4000, 2000, 0, fire),
        spell(194, "utevo gran res eq", "", support, none, 131, 50000, instant, 200, 1, { 1 }, 1000, 0, 1800000, 2000, 0, noDamageType),
        spell(195, "utevo gran res sac", "", support, none, 132, 50000, instant, 200, 1, { 2 }, 2000, 0, 1800000, 2000, 0, noDamageType),
        spell(196, "utevo gran res ven", "", support, none, 133, 50000, instant, 200, 1, { 3 }, 3000, 0, 1800000, 2000, 0, noDamageType),
        spell(197, "utevo gran res dru", "", support, none, 134, 50000, instant, 200, 1, { 4 }, 3000, 0, 1800000, 2000, 0, noDamageType),
        spell(237, "exeta amp res", "", support, none, 135, 250000, instant, 150, 1, { 1 }, 80, 0, 2000, 2000, 0, noDamageType),
        spell(238, "exana amp res", "", attack, none, 136, 250000, instant, 250, 1, { 2 }, 80, 0, 16000, 2000, 0, noDamageType),
        spell(239, "exura med ico", "", healing, none, 137, 90000, instant, 300, 1, { 1 }, 90, 0, 1000, 1000, 0, heals),
        spell(240, "exevo gran flam hur", "", attack, none, 138, 5000, instant, 38, 1, { 3 }, 120, 0, 4000, 2000, 0, fire),
        spell(241, "exura max vita", "", healing, none, 139, 250000, instant, 300, 1, { 4 }, 260, 0, 1000, 1000, 0, heals),
        spell(242, "exura gran sio", "Player Name", healing, none, 140, 250000, instant, 300, 1, { 4 }, 400, 0, 1000, 1000, 0, heals),
        spell(243, "exori moe", "", support, crippling, 109, 400000, instant, 275, 1, { 3 }, 400, 0, 12000, 2000, 12000, noDamageType),
        spell(244, "exori kor", "", support, crippling, 142, 400000, instant, 275, 1, { 4 }, 400, 0, 12000, 2000, 12000, noDamageType),
        spell(245, "exana vita", "", support, none, 143, 250000, instant, 14, 1, { 3, 4 }, 50, 0, 2000, 2000, 0, noDamageType),
        spell(248, "exiva moe res", "", support, none, 144, 50000, instant, 25, 1, allVocations, 20, 0, 2000, 2000, 0, noDamageType),
        spell(258, "exevo tempo mas san", "", support, none, 145, 450000, instant, 300, 1, { 2 }, 500, 0, 32000, 2000, 0, noDamageType),
        spell(260, "exevo max mort", "", attack, greatBeams, 157, 0, instant, 0, 1, { 3 }, 140, 0, 10000, 2000, 6000, death),
        spell(261, "exori amp kor", "", attack, none, 146, 0, instant, 0, 1, { 1 }, 225, 0, 18000, 2000, 0, noDamageType),
        spell(262, "exevo ulus tera", "", attack, burstsOfNature, 154, 0, instant, 0, 1, { 4 }, 230, 0, 22000, 2000, 22000, noDamageType),
        spell(263, "exevo ulus frigo", "", attack, burstsOfNature, 147, 0, instant, 0, 1, { 4 }, 230, 0, 22000, 2000, 22000, noDamageType),
        spell(264, "uteta res eq", "", support, none, 148, 0, instant, 0, 1, { 1 }, 800, 0, 7200000, 2000, 0, noDamageType),
        spell(265, "uteta res sac", "", support, none, 149, 0, instant, 0, 1, { 2 }, 800, 0, 7200000, 2000, 0, noDamageType),
        spell(266, "uteta res ven", "", support, none, 150, 0, instant, 0, 1, { 3 }, 800, 0, 7200000, 2000, 0, noDamageType),
        spell(267, "uteta res dru", "", support, none, 151, 0, instant, 0, 1, { 4 }, 800, 0, 7200000, 2000, 0, noDamageType),
        spell(268, "utevo grav san", "", support, none, 158, 0, instant, 0, 1, { 2 }, 500, 0, 32000, 2000, 0, noDamageType),
    };
    // clang-format on
    return table;
}

} // namespace quarn::game
