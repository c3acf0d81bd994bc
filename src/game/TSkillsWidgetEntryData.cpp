/*
 * Holds one row's display state and chooses its caption. The constructor fixes the kind, and from
 * it the starting caption and whether a progress bar is possible at all; the remaining state
 * arrives through setters. Every setter goes through update, which emits the one signal shared by
 * all properties. Captions are found by range checks and two tables, one for plain captions and
 * one for sub-entries.
 */
#include "game/TSkillsWidgetEntryData.h"

#include "shared/TextFormatters.h"

#include <map>

namespace quarn::game {

namespace {

// A sub-entry of a group: the group's entries are prefixed by a translated pattern.
QString subentryCaption(const QString& caption)
{
    return qtTrId("subentry_prefix").arg(caption);
}

// Value captions that are one translation id, or a sub-entry of one.
const std::map<int32_t, const char*> plainSkillCaptions {
    { PLAYER_ENTRY_LEVEL, QT_TRID_NOOP("level") },
    { PLAYER_ENTRY_EXPERIENCE_GAIN, QT_TRID_NOOP("experience_gain") },
    { PLAYER_ENTRY_MAGIC_LEVEL, QT_TRID_NOOP("magic_level") },
    { PLAYER_ENTRY_HIT_POINTS, QT_TRID_NOOP("hit_points") },
    { PLAYER_ENTRY_MANA, QT_TRID_NOOP("mana") },
    { PLAYER_ENTRY_SPEED, QT_TRID_NOOP("speed") },
    { PLAYER_ENTRY_CAPACITY, QT_TRID_NOOP("capacity") },
    { PLAYER_ENTRY_SHIELDING, QT_TRID_NOOP("shielding") },
    { PLAYER_ENTRY_DISTANCE_FIGHTING, QT_TRID_NOOP("distance_fighting") },
    { PLAYER_ENTRY_CLUB_FIGHTING, QT_TRID_NOOP("club_fighting") },
    { PLAYER_ENTRY_SWORD_FIGHTING, QT_TRID_NOOP("sword_fighting") },
    { PLAYER_ENTRY_AXE_FIGHTING, QT_TRID_NOOP("axe_fighting") },
    { PLAYER_ENTRY_FIST_FIGHTING, QT_TRID_NOOP("fist_fighting") },
    { PLAYER_ENTRY_FISHING, QT_TRID_NOOP("fishing") },
    { PLAYER_ENTRY_FOOD, QT_TRID_NOOP("food") },
    { PLAYER_ENTRY_SOUL_POINTS, QT_TRID_NOOP("soul_points") },
    { PLAYER_ENTRY_STAMINA, QT_TRID_NOOP("stamina") },
    { PLAYER_ENTRY_DAILY_REMAINING_TOURNAMENT_PLAYTIME, QT_TRID_NOOP("daily_remaining_tournament_playtime_short") },
    { PLAYER_ENTRY_ENTIRE_REMAINING_TOURNAMENT_PLAYTIME, QT_TRID_NOOP("entire_remaining_tournament_playtime_short") },
    { PLAYER_ENTRY_OFFLINE_TRAINING, QT_TRID_NOOP("offline_training") },
    { PLAYER_ENTRY_ONSLAUGHT, QT_TRID_NOOP("onslaught_caption") },
    { PLAYER_ENTRY_RUSE, QT_TRID_NOOP("ruse_caption") },
    { PLAYER_ENTRY_MOMENTUM, QT_TRID_NOOP("momentum_caption") },
    { PLAYER_ENTRY_CLEAVE, QT_TRID_NOOP("cleave_percent") },
};
// Several kinds share a caption here, such as skill_chance for critical hit, life leech and mana
// leech; only the group caption above them tells these rows apart.
const std::map<int32_t, const char*> subentrySkillCaptions {
    { PLAYER_ENTRY_CRITICAL_HIT_CHANCE, QT_TRID_NOOP("skill_chance") },
    { PLAYER_ENTRY_CRITICAL_EXTRA_DAMAGE, QT_TRID_NOOP("critical_extra_damage") },
    { PLAYER_ENTRY_LIFE_LEECH_CHANCE, QT_TRID_NOOP("skill_chance") },
    { PLAYER_ENTRY_LIFE_LEECH_AMOUNT, QT_TRID_NOOP("skill_amount") },
    { PLAYER_ENTRY_MANA_LEECH_CHANCE, QT_TRID_NOOP("skill_chance") },
    { PLAYER_ENTRY_MANA_LEECH_AMOUNT, QT_TRID_NOOP("skill_amount") },
    { PLAYER_ENTRY_MAGIC_SHIELD_CAPACITY_FLAT_BONUS, QT_TRID_NOOP("magic_shield_capacity_flat_bonus") },
    { PLAYER_ENTRY_MAGIC_SHIELD_CAPACITY_PERCENT_BONUS, QT_TRID_NOOP("magic_shield_capacity_percent_bonus") },
};

// A group is identified by one of its kinds, for example the chance for life leech. Passing the
// amount instead yields the dummy caption, so a caller creating a caption row must use the kind
// tested here.
QString groupCaption(EPlayerEntryKind kind)
{
    if (kind == PLAYER_ENTRY_CRITICAL_HIT_CHANCE)
        return qtTrId("critical_hit_caption");
    // The colon is added in code for the two leech groups; the other captions are shown just as
    // translated.
    if (kind == PLAYER_ENTRY_LIFE_LEECH_CHANCE)
        return qtTrId("life_leech") + QLatin1Char(':');
    if (kind == PLAYER_ENTRY_MANA_LEECH_CHANCE)
        return qtTrId("mana_leech") + QLatin1Char(':');
    if (kind == PLAYER_ENTRY_MAGIC_SHIELD_CAPACITY_FLAT_BONUS)
        return qtTrId("magic_shield_capacity_bonus_caption");
    // Any of the perfect shot ranges stands for the whole group.
    if (kind >= PLAYER_ENTRY_PERFECT_SHOT_RANGE_1 && kind <= PLAYER_ENTRY_PERFECT_SHOT_RANGE_5)
        return qtTrId("perfect_shot_extra_damage_caption");
    return qtTrId("dummy_unknown");
}

// The range test relies on the order of the enum: a kind inserted between shielding and fishing
// would get a progress bar too.
bool hasProgress(EPlayerEntryKind kind)
{
    return kind == PLAYER_ENTRY_LEVEL || kind == PLAYER_ENTRY_MAGIC_LEVEL
        || (kind >= PLAYER_ENTRY_SHIELDING && kind <= PLAYER_ENTRY_FISHING) || kind == PLAYER_ENTRY_STAMINA
        || kind == PLAYER_ENTRY_OFFLINE_TRAINING;
}

} // namespace

// The members keep their header defaults, so the bar stays hidden even after
// setProgressBarEnabled(true), because m_progressBarAllowed remains false.
TSkillsWidgetEntryData::TSkillsWidgetEntryData()
    : QObject(nullptr)
{
}

// The caption is translated once, here. A later setSeparatorType does not choose it again, so a
// row that changes its type needs setCaption as well.
TSkillsWidgetEntryData::TSkillsWidgetEntryData(EPlayerEntryKind kind, ESeparatorType separatorType)
    : QObject(nullptr)
    , m_entryKind(kind)
    , m_caption(separatorType == NONE ? getSkillCaption(kind) : groupCaption(kind))
    , m_progressBarAllowed(hasProgress(kind))
    , m_separatorType(separatorType)
{
}

// Experience and the perfect shot ranges are handled first because neither table contains them. A
// kind that matches nowhere gets the dummy caption instead of failing.
QString TSkillsWidgetEntryData::getSkillCaption(EPlayerEntryKind kind)
{
    // Joins the long and the short wording into one string of text variants.
    if (kind == PLAYER_ENTRY_EXPERIENCE)
        return ::shared::joinTextVariants({ qtTrId("experience"), qtTrId("experience_short") });
    // The shown range is the distance from the first range plus 1, so the third gives 2 + 1 = 3.
    // This needs the five enumerators to be consecutive.
    if (kind >= PLAYER_ENTRY_PERFECT_SHOT_RANGE_1 && kind <= PLAYER_ENTRY_PERFECT_SHOT_RANGE_5)
        return subentryCaption(
            qtTrId("perfect_shot_range_extra_damage").arg(int(kind) - int(PLAYER_ENTRY_PERFECT_SHOT_RANGE_1) + 1));
    if (const auto plain = plainSkillCaptions.find(kind); plain != plainSkillCaptions.end())
        return qtTrId(plain->second);
    if (const auto subentry = subentrySkillCaptions.find(kind); subentry != subentrySkillCaptions.end())
        return subentryCaption(qtTrId(subentry->second));
    return qtTrId("dummy_unknown");
}

// The single way to change a displayed member after construction. It can be defined here, outside
// the header, because only the setters in this file use it.
template <typename T> void TSkillsWidgetEntryData::update(T& member, const T& value)
{
    // Setting an equal value stays silent, which spares QML from evaluating its bindings again
    // when values are refreshed unchanged.
    if (member == value)
        return;
    // The member is assigned before the signal, since directly connected readers fetch the new
    // value during the emit.
    member = value;
    emit changed();
}

void TSkillsWidgetEntryData::setCaption(const QString& caption) { update(m_caption, caption); }
void TSkillsWidgetEntryData::setValueString(const QString& valueString) { update(m_valueString, valueString); }
void TSkillsWidgetEntryData::setAdditionalValueString(const QString& additionalValueString)
{
    update(m_additionalValueString, additionalValueString);
}
void TSkillsWidgetEntryData::setValueStringColor(EValueColorType color) { update(m_valueStringColor, color); }
void TSkillsWidgetEntryData::setProgressBarColor(const QColor& color) { update(m_progressBarColor, color); }
void TSkillsWidgetEntryData::setProgressBarValue(double value) { update(m_progressBarValue, value); }
// For a kind without progress this still emits changed, though the bar stays invisible.
void TSkillsWidgetEntryData::setProgressBarEnabled(bool enabled) { update(m_progressBarEnabled, enabled); }
void TSkillsWidgetEntryData::setSeparatorType(ESeparatorType separatorType)
{
    update(m_separatorType, separatorType);
}
void TSkillsWidgetEntryData::setTooltip(const QString& tooltip) { update(m_tooltip, tooltip); }
void TSkillsWidgetEntryData::setIconSource(const QString& iconSource) { update(m_iconSource, iconSource); }
void TSkillsWidgetEntryData::setIconTooltip(const QString& iconTooltip) { update(m_iconTooltip, iconTooltip); }
void TSkillsWidgetEntryData::setChangeHighlight(bool changeHighlight) { update(m_changeHighlight, changeHighlight); }
void TSkillsWidgetEntryData::setShowButton(bool showButton) { update(m_showButton, showButton); }
void TSkillsWidgetEntryData::setEntryVisible(bool entryVisible) { update(m_entryVisible, entryVisible); }

} // namespace quarn::game
