/*
 * Builds the translated names, effects and descriptions of the wheel's perks from constant tables
 * whose position is the perk's id. For a large perk the caller passes the stage, while medium perk
 * effects depend on the tiles that a TGridState counts as filled. Augmentation perks take a longer
 * path: their entries in mediumPerkAugmentations are reduced to one spell each, looked up in the
 * spell table and turned into sentences. The file keeps no state of its own beyond its constants,
 * and ids are translated when a function is called.
 */
#include "skillwheel/SkillWheelPerkTexts.h"

#include "game/SpellTable.h"
#include "shared/TextFormatters.h"
#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridState.h"

#include <QLocale>

#include <array>
#include <vector>

namespace skillwheel {

namespace {

// Goes through qtTrId like the other ids; Qt returns an id unchanged when no loaded translation
// has it.
const char* const unknownPerkId = "dummy_unknown";

QString unknownPerkText()
{
    return qtTrId(unknownPerkId);
}

// The index is tested for being negative before the cast to unsigned, which would otherwise turn
// -1 into a huge number. With the four level names, index 3 gives the last one and index 4 the
// unknown id.
template <size_t N> const char* perkTableId(const std::array<const char*, N>& ids, int64_t index)
{
    return index >= 0 && static_cast<uint64_t>(index) < N ? ids[static_cast<size_t>(index)] : unknownPerkId;
}

// Per vocation index 0 Knight, 1 Paladin, 2 Sorcerer, 3 Druid.
constexpr std::array<int32_t, vocationIndexCount> hitPointsPerPointTable { 3, 2, 1, 1 };
constexpr std::array<int32_t, vocationIndexCount> manaPerPointTable { 1, 3, 6, 6 };
constexpr std::array<int32_t, vocationIndexCount> capacityPerPointTable { 5, 4, 2, 2 };

// An index outside the four vocations gives 0 instead of failing, so getSmallPerkText then shows a
// gain of "+0".
int32_t perVocation(const std::array<int32_t, vocationIndexCount>& table, int32_t vocationIndex)
{
    return vocationIndex >= 0 && vocationIndex < vocationIndexCount ? table[static_cast<size_t>(vocationIndex)] : 0;
}

// The position is the large perk's id. This table, the short descriptions and
// largePerkDescriptions must keep the same order and length; a new perk needs an entry in all
// three.
const std::array<const char*, 13> largePerkNameIds { QT_TRID_NOOP("perk_name_GiftOfLife"),
    QT_TRID_NOOP("perk_name_ExecutionersThrow"), QT_TRID_NOOP("perk_name_CombatMastery"),
    QT_TRID_NOOP("perk_name_AvatarOfSteel"), QT_TRID_NOOP("perk_name_DivineGrenade"),
    QT_TRID_NOOP("perk_name_DivineEmpowerment"), QT_TRID_NOOP("perk_name_AvatarOfLight"),
    QT_TRID_NOOP("perk_name_BeamMastery"), QT_TRID_NOOP("perk_name_DrainBody"), QT_TRID_NOOP("perk_name_AvatarOfStorm"),
    QT_TRID_NOOP("perk_name_TwinBursts"), QT_TRID_NOOP("perk_name_BlessingOfTheGrove"),
    QT_TRID_NOOP("perk_name_AvatarOfNature") };

// The avatars at 3, 6, 9 and 12 have names of their own but share one short description.
const std::array<const char*, 13> largePerkShortDescriptionIds { QT_TRID_NOOP("perk_description_short_GiftOfLife"),
    QT_TRID_NOOP("perk_description_short_ExecutionersThrow"), QT_TRID_NOOP("perk_description_short_CombatMastery"),
    QT_TRID_NOOP("perk_description_short_AvatarOfVocation"), QT_TRID_NOOP("perk_description_short_DivineGrenade"),
    QT_TRID_NOOP("perk_description_short_DivineEmpowerment"), QT_TRID_NOOP("perk_description_short_AvatarOfVocation"),
    QT_TRID_NOOP("perk_description_short_BeamMastery"), QT_TRID_NOOP("perk_description_short_DrainBody"),
    QT_TRID_NOOP("perk_description_short_AvatarOfVocation"), QT_TRID_NOOP("perk_description_short_TwinBursts"),
    QT_TRID_NOOP("perk_description_short_BlessingOfTheGrove"),
    QT_TRID_NOOP("perk_description_short_AvatarOfVocation") };

// Indexed by stage, where 0 stands for a perk that has not reached stage 1.
const std::array<const char*, 4> largePerkLevelNameIds { QT_TRID_NOOP("skill_wheel_dialog_perk_level_0"),
    QT_TRID_NOOP("skill_wheel_dialog_perk_level_1"), QT_TRID_NOOP("skill_wheel_dialog_perk_level_2"),
    QT_TRID_NOOP("skill_wheel_dialog_perk_level_3") };

// How a number of a large perk's description is written.
enum class EPerkValueForm {
    Integer,
    // The number as it stands with a percent sign behind it: 15 gives "15%".
    IntegerPercent,
    // Hundredths of a percent, written with two decimals.
    HundredthsPercent,
    // Minutes, as a short duration.
    Minutes,
};

// One argument of a large perk's description: one value for every stage, or three values for stages 1 to 3.
struct TLargePerkArgument {
    EPerkValueForm form;
    // When false, only the first of the three values is read; the table leaves the other two at
    // zero.
    bool staged;
    std::array<int, 3> values;
};

// The arguments stand in the order of the markers in the translated text, because
// getLargePerkDescription fills them one after the other. Adding, dropping or swapping one
// therefore means changing the translations too.
struct TLargePerkDescription {
    const char* id;
    std::vector<TLargePerkArgument> arguments;
};

using F = EPerkValueForm;
// Readable names for the staged flag in the tables below.
constexpr bool perStage = true;
constexpr bool everyStage = false;

// Shared by the four avatars, so changing a number here changes all of them. It has to be defined
// before largePerkDescriptions, whose initializer copies it.
const TLargePerkDescription avatarDescription { QT_TRID_NOOP("perk_description_AvatarOfVocation"),
    { { F::Integer, everyStage, { 15 } }, { F::IntegerPercent, perStage, { 5, 10, 15 } },
        { F::IntegerPercent, perStage, { 5, 10, 15 } }, { F::Integer, perStage, { 120, 90, 60 } } } };

// Ordered by large perk id like largePerkNameIds. Minutes are stored as plain minutes: the 1800,
// 1200 and 600 of the first entry are 30, 20 and 10 hours.
const std::array<TLargePerkDescription, 13> largePerkDescriptions { {
    { QT_TRID_NOOP("perk_description_GiftOfLife"),
        { { F::IntegerPercent, perStage, { 20, 25, 30 } }, { F::Integer, everyStage, { 60 } },
            { F::Minutes, perStage, { 1800, 1200, 600 } } } },
    { QT_TRID_NOOP("perk_description_ExecutionersThrow"),
        { { F::Integer, perStage, { 2, 3, 4 } }, { F::IntegerPercent, perStage, { 100, 125, 150 } },
            { F::Integer, everyStage, { 30 } }, { F::Integer, perStage, { 18, 14, 10 } } } },
    { QT_TRID_NOOP("perk_description_CombatMastery"),
        { { F::Integer, perStage, { 10, 20, 30 } }, { F::IntegerPercent, perStage, { 4, 8, 12 } } } },
    avatarDescription,
    { QT_TRID_NOOP("perk_description_DivineGrenade"), { { F::Integer, perStage, { 26, 20, 14 } } } },
    { QT_TRID_NOOP("perk_description_DivineEmpowerment"),
        { { F::Integer, perStage, { 32, 28, 24 } }, { F::IntegerPercent, perStage, { 8, 10, 12 } } } },
    avatarDescription,
    { QT_TRID_NOOP("perk_description_BeamMastery"),
        { { F::Integer, perStage, { 10, 8, 6 } }, { F::Integer, everyStage, { 1 } }, { F::Integer, everyStage, { 3 } },
            { F::IntegerPercent, perStage, { 10, 12, 14 } }, { F::IntegerPercent, perStage, { 30, 36, 42 } } } },
    { QT_TRID_NOOP("perk_description_DrainBody"),
        { { F::HundredthsPercent, perStage, { 100, 200, 300 } },
            { F::HundredthsPercent, perStage, { 300, 400, 500 } } } },
    avatarDescription,
    { QT_TRID_NOOP("perk_description_TwinBursts"),
        { { F::IntegerPercent, perStage, { 20, 40, 60 } }, { F::Integer, everyStage, { 60 } },
            { F::Integer, perStage, { 22, 18, 14 } } } },
    { QT_TRID_NOOP("perk_description_BlessingOfTheGrove"),
        { { F::IntegerPercent, perStage, { 6, 9, 12 } }, { F::IntegerPercent, perStage, { 12, 18, 24 } } } },
    avatarDescription,
} };

// Writes one number without any stage colouring, which formatStageValues adds around the finished
// text.
QString formatPerkValue(EPerkValueForm form, int value)
{
    switch (form) {
    case EPerkValueForm::IntegerPercent:
        return QString::number(value) + QLatin1Char('%');
    case EPerkValueForm::HundredthsPercent:
        // formatPercent takes a fraction, so 100 hundredths become 0.01, which is one percent. The
        // divisor is a double because an integer division would cut every value in the table down
        // to 0.
        return shared::formatPercent(value / 10000.0, 2) + QLatin1Char('%');
    case EPerkValueForm::Minutes:
        return shared::formatHoursOrMinutesShort(value);
    case EPerkValueForm::Integer:
        break;
    }
    return QString::number(value);
}

// The kind selects the branch in the functions for effect, label and description. Fire, energy,
// ice and earth share one kind, while holy and death have their own because their label consists
// of two parts.
enum class EMediumPerkKind { Resistance, HolyDeathResistance, ManaLeech, LifeLeech, SkillBonus, Passive, Augmentation };

// What is fixed about a medium perk. Amounts that grow with the filled tiles are not stored here
// but computed in getMediumPerkEffect from the kind.
struct TMediumPerkRecord {
    // The perk's name, or for an augmentation perk the name of its spell.
    const char* nameId;
    EMediumPerkKind kind;
    // The one description line of a passive perk, or none.
    const char* descriptionId;
    // Fill the markers of the description in this order; empty when the text has none.
    std::vector<int> descriptionArguments;
};

using M = EMediumPerkKind;
// The position is the medium perk's id, so an entry inserted in the middle shifts all later ids,
// including 19, 22 and 27, which the constants below address by number. Augmentation perks carry
// no description here, since theirs is built from mediumPerkAugmentations.
const std::array<TMediumPerkRecord, 37> mediumPerks { {
    { QT_TRID_NOOP("perk_name_ResistanceFire"), M::Resistance, nullptr, {} },
    { QT_TRID_NOOP("perk_name_ResistanceEnergy"), M::Resistance, nullptr, {} },
    { QT_TRID_NOOP("perk_name_ResistanceIce"), M::Resistance, nullptr, {} },
    { QT_TRID_NOOP("perk_name_ResistanceEarth"), M::Resistance, nullptr, {} },
    { QT_TRID_NOOP("perk_name_ResistanceHolyDeath"), M::HolyDeathResistance, nullptr, {} },
    { QT_TRID_NOOP("perk_name_ManaLeech"), M::ManaLeech, nullptr, {} },
    { QT_TRID_NOOP("perk_name_LifeLeech"), M::LifeLeech, nullptr, {} },
    { QT_TRID_NOOP("perk_name_SkillBonusAxeClubSword"), M::SkillBonus,
        QT_TRID_NOOP("perk_description_SkillBonusAxeClubSword"), {} },
    { QT_TRID_NOOP("perk_name_BattleInstinct"), M::Passive, QT_TRID_NOOP("perk_description_BattleInstinct"),
        { 6, 1, 5, 8 } },
    { QT_TRID_NOOP("perk_name_BattleHealing"), M::Passive, QT_TRID_NOOP("perk_description_BattleHealing"), { 60, 30 } },
    { QT_TRID_NOOP("spell_name_exori_gran"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exura_gran_ico"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exori_min"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exori_mas"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exeta_amp_res"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("perk_name_SkillBonusDistance"), M::SkillBonus, nullptr, {} },
    { QT_TRID_NOOP("perk_name_BallisticMastery"), M::Passive, QT_TRID_NOOP("perk_description_BallisticMastery"),
        { 10, 2 } },
    { QT_TRID_NOOP("perk_name_PositionalTactics"), M::Passive, QT_TRID_NOOP("perk_description_PositionalTactics"),
        { 3, 3, 3 } },
    { QT_TRID_NOOP("spell_name_exevo_mas_san"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_utamo_tempo_san"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exana_amp_res"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exori_gran_con"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_utito_tempo_san"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("perk_name_FocusMastery"), M::Passive, QT_TRID_NOOP("perk_description_FocusMastery"), { 35, 12 } },
    { QT_TRID_NOOP("spell_name_exevo_gran_flam_hur"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exevo_vis_hur"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exori_kor"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("perk_name_AugFocusSpells"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("perk_name_HealingLink"), M::Passive, QT_TRID_NOOP("perk_description_HealingLink"), { 10 } },
    { QT_TRID_NOOP("spell_name_exura_sio"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exevo_tera_hur"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exevo_gran_frigo_hur"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exura_gran_mas_res"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("spell_name_exura_gran_sio"), M::Augmentation, nullptr, {} },
    { QT_TRID_NOOP("perk_name_SkillBonusMagic"), M::SkillBonus, nullptr, {} },
    { QT_TRID_NOOP("perk_name_RunicMastery"), M::Passive, QT_TRID_NOOP("perk_description_RunicMastery"),
        { 25, 10, 20 } },
    { QT_TRID_NOOP("spell_name_utamo_vita"), M::Augmentation, nullptr, {} },
} };

// Gives null for an id outside the table, and each caller chooses its own answer to that: the name
// and the effect become the unknown-perk text, the description lines an empty list. The pointer
// refers to a constant table and stays valid.
const TMediumPerkRecord* findMediumPerk(int32_t mediumPerk)
{
    return mediumPerk >= 0 && static_cast<size_t>(mediumPerk) < mediumPerks.size()
        ? &mediumPerks[static_cast<size_t>(mediumPerk)]
        : nullptr;
}

// Takes the number as finished text, so the caller decides on its decimals and the translation
// supplies what surrounds it.
QString percentBonus(const QString& value)
{
    return qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format").arg(value);
}

// The spells the augmentation texts name by id.
constexpr int ballisticSpell = 135;
// The one description part that the first augmentation of perk 22 begins with, and the parts that perks 27 and 19
// end their lines with.
constexpr int32_t sharpshooterPerk = 22;
constexpr int32_t focusSpellsPerk = 27;
constexpr int32_t swiftFootPerk = 19;

// One entry of an augmentation list, reduced to the spell with the lowest id.
struct TReducedAugmentation {
    EAugmentationKind kind;
    // Key into the spell table, also compared with ballisticSpell to choose the wording of a skill
    // increase.
    int spell;
    // Its meaning depends on the kind: an amount taken off the mana cost or cooldown, a chain
    // length, or a bonus written as it is. Some kinds do not show it at all.
    int32_t value;
};

// Keeps the order of the entries, which becomes the order of the sentences.
std::vector<TReducedAugmentation> reduceAugmentations(const std::vector<TPerkAugmentation>& list)
{
    std::vector<TReducedAugmentation> reduced;
    for (const TPerkAugmentation& entry : list) {
        // Taking the first pair as the lowest id relies on spellValues being sorted by spell id.
        // An entry with values for spells 10 and 20 keeps 10 and its value; an entry without
        // spells has nothing to show and is dropped.
        if (!entry.spellValues.empty())
            reduced.push_back({ entry.kind, entry.spellValues.begin()->first, entry.spellValues.begin()->second });
    }
    return reduced;
}

// The text of one augmentation of a spell; empty for a kind without one.
QString augmentationText(const TReducedAugmentation& augmentation, const quarn::game::TSpellInfo& spell)
{
    switch (augmentation.kind) {
    case EAugmentationKind::ManaCosts:
        // Shows the cost that remains, not the saving: a cost of 110 with a value of 20 gives 90.
        // The value must not exceed the cost, because the difference is cast to an unsigned
        // number.
        return qtTrId("perk_description_augmentation_mana_costs")
            .arg(static_cast<uint32_t>(spell.manaCost - augmentation.value));
    case EAugmentationKind::MeanDamage:
        return qtTrId("perk_description_augmentation_mean_damage");
    case EAugmentationKind::MeanHealing:
        return qtTrId("perk_description_augmentation_mean_healing");
    case EAugmentationKind::Duration:
        return qtTrId("perk_description_augmentation_duration");
    case EAugmentationKind::ChainLength:
        // Exactly 1 takes the singular text; both texts are given the number.
        return qtTrId(augmentation.value == 1 ? "perk_description_augmentation_chain_length_singular"
                                              : "perk_description_augmentation_chain_length_plural")
            .arg(augmentation.value);
    case EAugmentationKind::Cooldown:
        // The cooldown is divided by 1000 before the value is taken off, so a cooldown of 8000 and
        // a value of 2 show 6.
        return qtTrId("perk_description_augmentation_cooldown").arg(spell.cooldown / 1000 - augmentation.value);
    case EAugmentationKind::SecondaryGroupCooldown:
        // Both texts go in with one arg call, which replaces all markers in a single pass; a
        // percent sign in the group's name can then not be taken for a marker.
        return qtTrId("perk_description_augmentation_secondary_group_cooldown")
            .arg(shared::getSpellGroupDisplayName(static_cast<uint8_t>(spell.groupSecondary)),
                QString::number(spell.cooldownSecondaryGroup / 1000 - augmentation.value));
    case EAugmentationKind::AffectedArea:
    case EAugmentationKind::AffectedAreaSize:
        return qtTrId("perk_description_augmentation_affected_area");
    case EAugmentationKind::SapStrength:
        return qtTrId("perk_description_augmentation_sap_strength");
    case EAugmentationKind::BoostedEffect:
        return qtTrId("perk_description_augmentation_boosted_effect");
    case EAugmentationKind::SkillIncrease:
        // The word brings its own trailing blank, so for other spells the marker disappears
        // without leaving a gap behind.
        return qtTrId("perk_description_augmentation_skill_increase")
            .arg(augmentation.spell == ballisticSpell ? QStringLiteral("distance ") : QString(),
                QString::number(augmentation.value));
    case EAugmentationKind::LifeLeech:
        return qtTrId("perk_description_augmentation_life_leech").arg(augmentation.value);
    case EAugmentationKind::ManaLeech:
        return qtTrId("perk_description_augmentation_mana_leech").arg(augmentation.value);
    case EAugmentationKind::CriticalDamage:
        return qtTrId("perk_description_augmentation_critical_damage").arg(augmentation.value);
    }
    return {};
}

// Looks up each reduced entry's spell, because the cost and cooldown sentences need the spell's
// base figures.
QStringList augmentationTexts(const std::vector<TReducedAugmentation>& list)
{
    const quarn::game::TSpellTable& spells = quarn::game::buildSpellTable();
    QStringList texts;
    for (const TReducedAugmentation& augmentation : list) {
        const auto spell = spells.find(static_cast<uint16_t>(augmentation.spell));
        // An id missing from the table ends the list: sentences made so far are kept and the
        // entries after it are not looked at.
        if (spell == spells.end())
            break;
        const QString text = augmentationText(augmentation, spell->second);
        // Empty texts are left out, as getMediumPerkDescriptionLines joins the list with "; " and
        // would show a separator with nothing beside it.
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

} // namespace

int32_t hitPointsPerPoint(int32_t vocationIndex)
{
    return perVocation(hitPointsPerPointTable, vocationIndex);
}

int32_t manaPerPoint(int32_t vocationIndex)
{
    return perVocation(manaPerPointTable, vocationIndex);
}

int32_t capacityPerPoint(int32_t vocationIndex)
{
    return perVocation(capacityPerPointTable, vocationIndex);
}

// Each point adds 0.03, so 50 points give "1.50". Zero is written as a bare "0" without decimals,
// and the English locale fixes the decimal point whatever the system uses.
QString formatMitigation(int32_t points)
{
    const float mitigation = static_cast<float>(points) * 0.03f;
    return QLocale(QLocale::English, QLocale::AnyCountry)
        .toString(static_cast<double>(mitigation), 'f', mitigation == 0.0f ? 0 : 2);
}

QString getLargePerkName(int32_t largePerk)
{
    return qtTrId(perkTableId(largePerkNameIds, largePerk));
}

QString getLargePerkShortDescription(int32_t largePerk)
{
    return qtTrId(perkTableId(largePerkShortDescriptionIds, largePerk));
}

// Accepts stages 0 to 3; any other number gives the unknown-perk text.
QString getLargePerkLevelName(int stage)
{
    return qtTrId(perkTableId(largePerkLevelNameIds, stage));
}

// Returns all three values with the reached one highlighted. At stage 0, or any number outside 1
// to 3, all of them get the dim colour.
QString formatStageValues(const QString& first, const QString& second, const QString& third, int stage)
{
    // The values of the stages not reached are dimmer than the reached one, yet readable on the dialog's dark panel.
    const QString active = QStringLiteral("#ffffff");
    const QString inactive = QStringLiteral("#a0a0a0");
    // The markers alternate between value and colour. All six are replaced in one call, so the
    // percent sign in a value such as "20%" cannot form a new marker together with the text after
    // it.
    return qtTrId("skill_wheel_dialog_large_perk_effect_values_format")
        .arg(first, stage == 1 ? active : inactive, second, stage == 2 ? active : inactive, third,
            stage == 3 ? active : inactive);
}

QString getLargePerkDescription(int32_t largePerk, int stage)
{
    // The negative test has to come before the cast to size_t; the same text stands in for ids
    // past the end.
    if (largePerk < 0 || static_cast<size_t>(largePerk) >= largePerkDescriptions.size())
        return unknownPerkText();
    const TLargePerkDescription& description = largePerkDescriptions[static_cast<size_t>(largePerk)];
    QString text = qtTrId(description.id);
    // Each arg call fills the lowest-numbered marker left, so the table's order decides which
    // number lands where. For perk 0 at stage 2 the first marker gets 20%, 25% and 30% with 25%
    // highlighted, the second a plain 60 and the third the three durations. An inserted text must
    // not contain a percent sign directly followed by a digit, or the next call would replace that
    // instead.
    for (const TLargePerkArgument& argument : description.arguments) {
        if (argument.staged)
            text = text.arg(formatStageValues(formatPerkValue(argument.form, argument.values[0]),
                formatPerkValue(argument.form, argument.values[1]), formatPerkValue(argument.form, argument.values[2]),
                stage));
        else
            text = text.arg(formatPerkValue(argument.form, argument.values[0]));
    }
    return text;
}

// Offers the long and the short prefix as text variants, longest first, so that QML can pick the
// one that fits.
QString getAugmentationName(const char* spellNameId)
{
    const QString spellName = qtTrId(spellNameId);
    return shared::joinTextVariants({ qtTrId("perk_name_prefix_augmentation").arg(spellName),
        qtTrId("perk_name_prefix_augmentation_short").arg(spellName) });
}

QString getMediumPerkName(int32_t mediumPerk)
{
    const TMediumPerkRecord* perk = findMediumPerk(mediumPerk);
    if (!perk)
        return unknownPerkText();
    // Augmentation perks are named after their spell, so the name needs the prefix; other names
    // are complete as translated.
    return perk->kind == EMediumPerkKind::Augmentation ? getAugmentationName(perk->nameId) : qtTrId(perk->nameId);
}

// Describes the bonus of all filled tiles of this perk together, whereas
// getMediumPerkInstanceLabel describes that of a single tile.
QString getMediumPerkEffect(int32_t mediumPerk, const TGridState& state)
{
    const TMediumPerkRecord* perk = findMediumPerk(mediumPerk);
    if (!perk)
        return unknownPerkText();
    const int filled = state.countFilledTilesOfMediumPerk(mediumPerk);
    switch (perk->kind) {
    case EMediumPerkKind::Resistance:
        // Two percent for each filled tile: three tiles give 6.
        return percentBonus(QString::number(2 * filled));
    case EMediumPerkKind::ManaLeech:
        // A quarter of a percent per tile, passed as a fraction: four tiles give 0.01, which is
        // one percent.
        return percentBonus(shared::formatPercent(filled * 0.0025, 2));
    case EMediumPerkKind::LifeLeech:
        // Three quarters of a percent per tile: two tiles give 0.015, which is 1.5 percent.
        return percentBonus(shared::formatPercent(filled * 0.0075, 2));
    case EMediumPerkKind::SkillBonus:
        return QStringLiteral("+%1").arg(filled);
    case EMediumPerkKind::Passive:
        // A passive perk has no amount that grows with its tiles; its description line explains it
        // instead.
        return {};
    case EMediumPerkKind::Augmentation:
        // The larger count is tested first, and tiles beyond the second change nothing in the
        // text.
        if (filled >= 2)
            return qtTrId("skill_wheel_dialog_aug_count2");
        if (filled == 1)
            return qtTrId("skill_wheel_dialog_aug_count1");
        break;
    case EMediumPerkKind::HolyDeathResistance:
        break;
    }
    return unknownPerkText();
}

// The amounts written here are those getMediumPerkEffect computes for one filled tile, so a
// changed rate has to be changed in both functions.
QString getMediumPerkInstanceLabel(int32_t mediumPerk)
{
    const QString name = getMediumPerkName(mediumPerk);
    const TMediumPerkRecord* perk = findMediumPerk(mediumPerk);
    QString value;
    // An id without a record is treated as passive, which leaves the value empty and returns the
    // unknown-perk text that getMediumPerkName gave.
    switch (perk ? perk->kind : EMediumPerkKind::Passive) {
    case EMediumPerkKind::Resistance:
        value = percentBonus(QString::number(2));
        break;
    case EMediumPerkKind::HolyDeathResistance:
        // Returns at once because the combined name is not used: holy and death each get their own
        // amount and name, separated by a line break that needs rich text to show.
        return QStringLiteral("%1 %2<br>%3 %4")
            .arg(percentBonus(QString::number(1)), qtTrId("perk_split_name_ResistanceHolyDeath_holy"),
                percentBonus(QString::number(1)), qtTrId("perk_split_name_ResistanceHolyDeath_death"));
    case EMediumPerkKind::ManaLeech:
        value = percentBonus(shared::formatPercent(0.0025, 2));
        break;
    case EMediumPerkKind::LifeLeech:
        value = percentBonus(shared::formatPercent(0.0075, 2));
        break;
    case EMediumPerkKind::SkillBonus:
        value = QStringLiteral("+1");
        break;
    case EMediumPerkKind::Passive:
    case EMediumPerkKind::Augmentation:
        break;
    }
    // Passive and augmentation perks set no value and are labelled with the name alone.
    return value.isEmpty() ? name : QStringLiteral("%1 %2").arg(value, name);
}

// Gives no line for an unknown perk or one without description, one line for a described perk, and
// two for an augmentation perk. The state is read only for an augmentation perk with annotate set.
QStringList getMediumPerkDescriptionLines(int32_t mediumPerk, const TGridState& state, bool annotate)
{
    const TMediumPerkRecord* perk = findMediumPerk(mediumPerk);
    if (!perk)
        return {};
    if (perk->kind != EMediumPerkKind::Augmentation) {
        if (!perk->descriptionId)
            return {};
        // The arguments fill the markers in ascending order, one call for each, so their order in
        // the table matters.
        QString line = qtTrId(perk->descriptionId);
        for (int argument : perk->descriptionArguments)
            line = line.arg(argument);
        return { line };
    }
    QString prefix1;
    QString suffix1;
    QString suffix2;
    if (mediumPerk == sharpshooterPerk)
        prefix1 = qtTrId("perk_description_AugSharpshooter_level1_special_long") + QLatin1Char(' ');
    // The same addition follows both lines, and it brings a blank to separate it from the
    // sentences before it.
    if (mediumPerk == focusSpellsPerk) {
        suffix1 = QLatin1Char(' ') + qtTrId("perk_description_AugFocusSpells_special");
        suffix2 = suffix1;
    }
    // Here the two lines end differently, and the additions follow the joined sentences without a
    // blank put in between.
    if (mediumPerk == swiftFootPerk) {
        suffix1 = qtTrId("perk_description_AugSwiftFoot_level1_special_long");
        suffix2 = qtTrId("perk_description_AugSwiftFoot_level2_special_long");
    }
    QString line1;
    QString line2;
    if (annotate) {
        const int filled = state.countFilledTilesOfMediumPerk(mediumPerk);
        line1 = qtTrId(filled >= 1 ? "skill_wheel_dialog_augmentation1_active"
                                   : "skill_wheel_dialog_augmentation1_inactive")
            + QStringLiteral(": ");
        line2 = qtTrId(filled >= 2 ? "skill_wheel_dialog_augmentation2_active"
                                   : "skill_wheel_dialog_augmentation2_inactive")
            + QStringLiteral(": ");
    }
    // The heads already stand in the lines, so the sentences are appended. A perk without
    // augmentation entries yields two empty lists, yet still two lines.
    const auto [first, second] = getAugmentationLines(mediumPerk);
    line1 += prefix1 + first.join(QStringLiteral("; ")) + suffix1;
    line2 += second.join(QStringLiteral("; ")) + suffix2;
    return { line1, line2 };
}

// Returns the bare sentences of the first and second augmentation, without the heads and special
// additions of getMediumPerkDescriptionLines. Both lists are empty for a perk that has no entry.
std::pair<QStringList, QStringList> getAugmentationLines(int32_t mediumPerk)
{
    const auto entry = mediumPerkAugmentations.find(mediumPerk);
    if (entry == mediumPerkAugmentations.end())
        return {};
    return { augmentationTexts(reduceAugmentations(entry->second.first)),
        augmentationTexts(reduceAugmentations(entry->second.second)) };
}

// The gain is the points times the vocation's amount per point: 10 points of hit points give a
// Knight (index 0) "+30" and a Druid (index 3) "+10".
QString getSmallPerkText(int32_t smallPerkKind, int32_t points, int32_t vocationIndex)
{
    const QString gain = QStringLiteral("+%1 %2");
    switch (smallPerkKind) {
    case SmallPerkHitPoints:
        return gain.arg(
            shared::formatIntWithEnglishLocale(points * hitPointsPerPoint(vocationIndex)), qtTrId("hit_points"));
    case SmallPerkMana:
        return gain.arg(shared::formatIntWithEnglishLocale(points * manaPerPoint(vocationIndex)), qtTrId("mana"));
    // Calls itself once for each half and puts them on two lines; neither of those kinds calls it
    // again, so the recursion ends there.
    case SmallPerkHitPointsAndMana:
        return QStringLiteral("%1<br>%2")
            .arg(getSmallPerkText(SmallPerkHitPoints, points, vocationIndex),
                getSmallPerkText(SmallPerkMana, points, vocationIndex));
    case SmallPerkCapacity:
        return gain.arg(
            shared::formatIntWithEnglishLocale(points * capacityPerPoint(vocationIndex)), qtTrId("capacity"));
    case SmallPerkMitigation:
        // The percent sign after the first marker is followed by a blank, not a digit, so arg
        // leaves it in the text. Mitigation does not depend on the vocation.
        return QStringLiteral("%1% %2").arg(formatMitigation(points), qtTrId("mitigation_multiplier"));
    default:
        break;
    }
    return unknownPerkText();
}

} // namespace skillwheel
