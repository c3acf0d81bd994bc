/*
 * Turns a race record into what the bestiary shows. The constructor builds the loot groups and
 * sensitivity bars once; the other getters work from the stored record on each call. The record's
 * blocks (loot information, characteristics, resistances and locations, charm assignment) may each
 * be absent, so every getter that uses one tests it first and falls back to an unknown text, an
 * empty string, false or a default number. Texts are kept as translation ids and translated when
 * asked for.
 */
#include "gamewindow/cyclopedia/TQmlMonsterRace.h"

#include "appearances/TAppearanceInstance.h"
#include "config/PlatformCapabilities.h"
#include "gamewindow/cyclopedia/TQmlLootOfRarity.h"
#include "gamewindow/cyclopedia/TQmlMonsterSensitivity.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

#include <algorithm>
#include <array>

namespace quarn::gamewindow {

namespace {

using TOutfit = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// Bounds the rarity loop in the constructor, and matches the five texts that TQmlLootOfRarity has;
// a loot entry with a rarity outside 0 to 4 lands in no group.
constexpr int objectRarities = 5;
// The order of the sensitivity bars: physical, earth, fire, death, energy, holy, ice, healing.
constexpr std::array<int, 8> sensitivityOrder { 0, 2, 1, 6, 3, 5, 4, 7 };

// Indexed by the difficulty number, so the order matters: 0 is harmless and 5 is challenging.
const std::array<const char*, 6> difficultyTexts { QT_TRID_NOOP("monsters_difficulty_harmless"),
    QT_TRID_NOOP("monsters_difficulty_trivial"), QT_TRID_NOOP("monsters_difficulty_easy"),
    QT_TRID_NOOP("monsters_difficulty_medium"), QT_TRID_NOOP("monsters_difficulty_hard"),
    QT_TRID_NOOP("monsters_difficulty_challenging") };
// Indexed by the occurrence number, 0 to 3. This is how often the race is met, a different scale
// from the five object rarities of its loot.
const std::array<const char*, 4> occurrenceTexts { QT_TRID_NOOP("monsters_rarity_common"),
    QT_TRID_NOOP("monsters_rarity_uncommon"), QT_TRID_NOOP("monsters_rarity_rare"),
    QT_TRID_NOOP("monsters_rarity_veryrare") };

QString unknownData()
{
    return qtTrId("monsters_unknown_data");
}

// The tooltip around the value's text, or "dummy_unknown" alone for a value outside the table.
template <size_t N>
QString tooltipOf(const char* tooltip, const std::array<const char*, N>& texts, int value)
{
    // N comes from the table passed in, so the bound follows its size: 5 is valid for the six
    // difficulties but not for the four occurrences.
    if (value < 0 || value >= static_cast<int>(N))
        return qtTrId("dummy_unknown");
    return qtTrId(tooltip).arg(qtTrId(texts[static_cast<size_t>(value)]));
}

// The first entry of the element, or null.
const std::pair<int, int16_t>* findResistance(const std::vector<std::pair<int, int16_t>>& resistances, int element)
{
    const auto found = std::find_if(resistances.begin(), resistances.end(),
        [element](const std::pair<int, int16_t>& resistance) { return resistance.first == element; });
    // The pointer refers into the caller's vector and is valid only while that vector lives
    // unchanged.
    return found == resistances.end() ? nullptr : &*found;
}

} // namespace

// Both parameters are moved from, so the body must read the members instead.
TQmlMonsterRace::TQmlMonsterRace(
    cyclopedia::TMonsterRace race, std::vector<cyclopedia::TMonsterBonusEffect> assignableBonusEffects)
    : m_race(std::move(race))
    , m_assignableBonusEffects(std::move(assignableBonusEffects))
{
    // Only rarities with at least one entry get a group, since TQmlLootOfRarity would pad an empty
    // one to a whole row of fillers. With entries of rarity 0 and 3 the list holds two groups, in
    // that order.
    if (const auto& block = m_race.lootInformation)
        for (int rarity = 0; rarity < objectRarities; ++rarity)
            if (std::any_of(block->loot.begin(), block->loot.end(),
                    [rarity](const cyclopedia::TMonsterLootItem& item) { return item.rarity == rarity; }))
                m_loot.append(new TQmlLootOfRarity(rarity, block->loot));
    const auto& block = m_race.resistancesAndLocations;
    // All eight bars are made even without the block, so the view has a fixed set. An element with
    // no entry becomes a bar marked unknown, which differs from a known value of 0, meaning
    // immune.
    for (const int element : sensitivityOrder) {
        const auto* resistance = block ? findResistance(block->resistances, element) : nullptr;
        m_sensitivities.append(resistance ? new TQmlMonsterSensitivity(element, resistance->second, true)
                                          : new TQmlMonsterSensitivity(element, 0, false));
    }
}

TQmlMonsterRace::~TQmlMonsterRace()
{
    // Neither the groups nor the bars are given a parent, so they are freed here.
    qDeleteAll(m_loot);
    qDeleteAll(m_sensitivities);
}

bool TQmlMonsterRace::graphicEffectsSupported() const
{
    return !config::isSoftwareRendererActive();
}

QString TQmlMonsterRace::unlockState() const
{
    if (isUnknown())
        return unknownData();
    // The stored state runs one ahead of the stages shown: state 1 gives 0 of 3 and state 4 gives
    // 3 of 3. The last, empty argument fills a third placeholder with nothing. State 0 has to be
    // caught above, or it would show -1.
    return qtTrId("monsters_unlock_state").arg(m_race.unlockState - 1).arg(3).arg(QString());
}

int TQmlMonsterRace::monsterDifficulty() const
{
    // Without the loot block the number is 1, so the tooltip names the trivial level instead of an
    // unknown one.
    return m_race.lootInformation ? m_race.lootInformation->difficulty : 1;
}

QString TQmlMonsterRace::monsterDifficultyString() const
{
    return tooltipOf(QT_TRID_NOOP("monsters_difficulty_tooltip"), difficultyTexts, monsterDifficulty());
}

int TQmlMonsterRace::monsterRarity() const
{
    // The fallback 0 is the index of the common text.
    return m_race.lootInformation ? m_race.lootInformation->occurrence : 0;
}

QString TQmlMonsterRace::monsterRarityString() const
{
    return tooltipOf(QT_TRID_NOOP("monsters_rarity_tooltip"), occurrenceTexts, monsterRarity());
}

bool TQmlMonsterRace::isVeryRare() const
{
    // 3 is the last index of occurrenceTexts. The block is tested here directly, so a race without
    // it is not very rare.
    return m_race.lootInformation && m_race.lootInformation->occurrence == 3;
}

bool TQmlMonsterRace::isMeleeAttacker() const
{
    return m_race.characteristics && m_race.characteristics->attackType == 1;
}

bool TQmlMonsterRace::isRangedAttacker() const
{
    return m_race.characteristics && m_race.characteristics->attackType == 2;
}

bool TQmlMonsterRace::isSpellcaster() const
{
    return m_race.characteristics && m_race.characteristics->isSpellcaster;
}

bool TQmlMonsterRace::doesNotAttack() const
{
    // Type 0 counts only when the block is there. Without it this and the other attack getters are
    // all false, so a race not yet known does not pass for a peaceful one.
    return m_race.characteristics && m_race.characteristics->attackType == 0;
}

// Shared by the five whole-number figures below, which differ only in the field their lambda
// picks. The template is defined in this source file, so it can be used only from here.
template <typename Getter> QString TQmlMonsterRace::characteristic(Getter get) const
{
    if (!m_race.characteristics)
        return unknownData();
    return ::shared::formatUInt64WithEnglishLocale(get(*m_race.characteristics));
}

QString TQmlMonsterRace::hitpointsString() const
{
    return characteristic([](const cyclopedia::TMonsterCharacteristics& block) { return block.hitpoints; });
}

QString TQmlMonsterRace::experienceString() const
{
    return characteristic([](const cyclopedia::TMonsterCharacteristics& block) { return block.experience; });
}

QString TQmlMonsterRace::speedString() const
{
    return characteristic([](const cyclopedia::TMonsterCharacteristics& block) { return block.speed; });
}

QString TQmlMonsterRace::armorString() const
{
    return characteristic([](const cyclopedia::TMonsterCharacteristics& block) { return block.armor; });
}

QString TQmlMonsterRace::bonusPointsOnUnlockString() const
{
    return characteristic([](const cyclopedia::TMonsterCharacteristics& block) { return block.bonusPointsOnUnlock; });
}

QString TQmlMonsterRace::mitigationString() const
{
    if (!m_race.characteristics)
        return unknownData();
    const double mitigation = m_race.characteristics->mitigation;
    // Zero is shown as 0% without decimals; any other value gets two, so 1.5 becomes 1.50%.
    return QStringLiteral("%1%").arg(QString::number(mitigation, 'f', mitigation == 0.0 ? 0 : 2));
}

QString TQmlMonsterRace::monsterLocations() const
{
    const auto& block = m_race.resistancesAndLocations;
    // An empty list is treated like an absent block, so the view never gets a blank line.
    if (!block || block->locations.empty())
        return unknownData();
    return QStringList(block->locations.begin(), block->locations.end()).join(QStringLiteral(", "));
}

const cyclopedia::TMonsterBonusEffect* TQmlMonsterRace::assignedBonusEffect() const
{
    const auto& block = m_race.bonusEffectAssignment;
    // Needs both the block and its flag: a block without a charm still carries a bonusEffect
    // member, which must not be shown. The pointer refers into m_race, so it must not outlive this
    // object.
    return block && block->hasBonusEffect ? &block->bonusEffect : nullptr;
}

QString TQmlMonsterRace::bonusEffectName() const
{
    const auto* effect = assignedBonusEffect();
    return effect ? effect->name : QString();
}

QString TQmlMonsterRace::bonusEffectDescription() const
{
    const auto* effect = assignedBonusEffect();
    return effect ? effect->description : QString();
}

QString TQmlMonsterRace::bonusEffectIcon() const
{
    const auto* effect = assignedBonusEffect();
    return effect ? shared::getMonsterBonusEffectIconUrl(effect->id) : QString();
}

QStringList TQmlMonsterRace::availableBonusEffects() const
{
    // The order of the tests matters. No block means nothing is known yet; an assigned charm is
    // then listed alone, whatever else could be assigned; only after that does an empty choice
    // mean that there is no charm to offer.
    if (!m_race.bonusEffectAssignment)
        return { unknownData() };
    if (const auto* effect = assignedBonusEffect())
        return { effect->name };
    if (m_assignableBonusEffects.empty())
        return { qtTrId("monsters_no_unlocked_effects") };
    QStringList names;
    // The names keep the order of m_assignableBonusEffects, so an index in this list is also an
    // index in that vector.
    for (const cyclopedia::TMonsterBonusEffect& effect : m_assignableBonusEffects)
        names << effect.name;
    return names;
}

bool TQmlMonsterRace::bonusEffectSelectionEnabled() const
{
    // True in just the case where availableBonusEffects returns real choices, and not a message or
    // the charm already assigned.
    return m_race.bonusEffectAssignment && !m_race.bonusEffectAssignment->hasBonusEffect
        && !m_assignableBonusEffects.empty();
}

bool TQmlMonsterRace::bonusEffectAssigned() const
{
    return assignedBonusEffect() != nullptr;
}

QString TQmlMonsterRace::unassignCostString() const
{
    const auto* effect = assignedBonusEffect();
    return effect ? ::shared::formatUIntWithEnglishLocale(effect->clearCost) : unknownData();
}

void TQmlMonsterRace::setCanAffordCurrentlySelectedEffectUnassignment(bool canAfford)
{
    // Without this test, setting the same value again would notify the bindings for nothing.
    if (canAfford == m_canAffordUnassignment)
        return;
    m_canAffordUnassignment = canAfford;
    emit canAffordCurrentlySelectedEffectUnassignmentChanged();
}

bool TQmlMonsterRace::canAssignAnotherEffect() const
{
    const auto& block = m_race.bonusEffectAssignment;
    // Relies on the record's own permission flag and not on the list of assignable charms, so it
    // can be true while the selection is disabled because that list is empty.
    return block && !block->hasBonusEffect && block->canAssignBonusEffect;
}

uint TQmlMonsterRace::creatureOutfitId() const
{
    // An id of 0 stands for a race without a picture.
    return m_race.appearanceInstance ? m_race.appearanceInstance->getAppearanceType().id : 0;
}

bool TQmlMonsterRace::creatureOutfitIsObject() const
{
    return m_race.appearanceInstance
        && m_race.appearanceInstance->getAppearanceType().kind == appearances::EAppearanceKind::OBJECT;
}

QColor TQmlMonsterRace::creatureHeadColor() const
{
    // The picture is handed over unchecked, null included, as in the colour and add-on getters
    // that follow.
    return TOutfit::getOutfitHeadColor(m_race.appearanceInstance);
}

QColor TQmlMonsterRace::creatureTorsoColor() const
{
    return TOutfit::getOutfitTorsoColor(m_race.appearanceInstance);
}

QColor TQmlMonsterRace::creatureLegsColor() const
{
    return TOutfit::getOutfitLegsColor(m_race.appearanceInstance);
}

QColor TQmlMonsterRace::creatureDetailColor() const
{
    return TOutfit::getOutfitDetailColor(m_race.appearanceInstance);
}

bool TQmlMonsterRace::creatureFirstAddOn() const
{
    return TOutfit::hasOutfitFirstAddOn(m_race.appearanceInstance);
}

bool TQmlMonsterRace::creatureSecondAddOn() const
{
    return TOutfit::hasOutfitSecondAddOn(m_race.appearanceInstance);
}

} // namespace quarn::gamewindow
