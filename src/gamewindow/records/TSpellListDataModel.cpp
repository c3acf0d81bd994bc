/*
 * Presents the spells of a storage as a flat list and works out each role's value when a view asks
 * for it. Nothing is cached here: data walks the storage to the row, and the helpers above turn
 * groups, vocations and times into display text. When the storage reports changed spells, the
 * model announces its rows again so that views read them anew.
 */
#include "gamewindow/records/TSpellListDataModel.h"

#include "game/TSpellInfoStorage.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

#include <QStringList>

namespace quarn::gamewindow {

namespace {

// Lists the primary group before the secondary one and skips a missing group, so a spell with one
// group gets a single name without a comma.
QString groupNames(const game::TSpellInfo& spell)
{
    QStringList names;
    for (game::ESpellGroup group : { spell.groupPrimary, spell.groupSecondary }) {
        if (group != game::SPELL_GROUP_NONE)
            names << ::shared::getSpellGroupDisplayName(static_cast<uint8_t>(group));
    }
    return names.isEmpty() ? qtTrId("none") : names.join(QStringLiteral(", "));
}

// An unknown type gives an empty text.
QString spellTypeText(game::ESpellType type)
{
    switch (type) {
    case game::SPELL_TYPE_INSTANT:
        return qtTrId("spelllist_spell_type_instant");
    case game::SPELL_TYPE_RUNE:
        return qtTrId("spelllist_spell_type_rune");
    default:
        return QString();
    }
}

QString allowedVocationNames(const std::set<uint8_t>& vocations)
{
    // Druid, knight, paladin, sorcerer: the order players read them in the list.
    static const uint8_t shownOrder[] = { 4, 1, 2, 3 };
    QStringList names;
    for (uint8_t vocation : shownOrder) {
        // Walks the fixed order and not the set, so { 1, 4 } gives druid before knight. Numbers
        // outside the four are ignored.
        if (vocations.count(vocation))
            names << ::shared::getVocationDisplayName(false, vocation);
    }
    if (names.isEmpty())
        return qtTrId("none");
    // Compares with the length of the table, so the shortcut for all vocations keeps working if
    // the table grows.
    if (names.size() == static_cast<int>(std::size(shownOrder)))
        return qtTrId("all");
    return names.join(QStringLiteral(", "));
}

// Puts the spell's own cooldown first, then one for each group it has. The number of parts varies:
// a spell with only a primary group shows two, joined by a slash.
QString cooldownTexts(const game::TSpellInfo& spell)
{
    QStringList texts { ::shared::formatMillisecondsShort(spell.cooldown) };
    if (spell.groupPrimary != game::SPELL_GROUP_NONE)
        texts << ::shared::formatMillisecondsShort(spell.cooldownPrimaryGroup);
    if (spell.groupSecondary != game::SPELL_GROUP_NONE)
        texts << ::shared::formatMillisecondsShort(spell.cooldownSecondaryGroup);
    return texts.join(QStringLiteral(" / "));
}

} // namespace

TSpellListDataModel::TSpellListDataModel(const game::TSpellInfoStorage* spells, QObject* parent)
    : QAbstractListModel(parent)
    , m_spells(spells)
{
    // Passing this as the receiver lets Qt drop the connection when the model is destroyed.
    if (m_spells)
        connect(m_spells, &game::TSpellInfoStorage::spellModificationsApplied, this,
            &TSpellListDataModel::onSpellDataModificationsApplied);
}

int TSpellListDataModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so any valid parent has 0 rows.
    return parent.isValid() || !m_spells ? 0 : m_spells->getSpellCount();
}

QVariant TSpellListDataModel::data(const QModelIndex& index, int role) const
{
    // Guards the storage pointer as well: without a storage rowCount is 0, so every index is
    // turned away before m_spells is used.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // The storage keeps no copy of the adjusted table: walk it to the row.
    auto iterator = m_spells->begin();
    // Row 0 takes no step and row 5 takes five, so the cost of a read grows with the row.
    for (int row = 0; row < index.row(); ++row)
        ++iterator;
    const game::TSpellInfo spell = *iterator;
    switch (role) {
    case EnumIdRole:
        // Widened to a plain unsigned number, which the sort and filter proxy reads back with
        // toUInt to look the spell up.
        return static_cast<uint>(spell.enumId);
    case NameRole:
        return spell.name;
    case FormulaRawRole:
        return spell.formulaRaw;
    case ParameterHintsRole:
        return spell.parameterHints;
    case GroupsRole:
        return groupNames(spell);
    case GroupPrimaryRole:
        // Unlike the combined groups text, this passes on a missing group too, and leaves its
        // wording to the name function.
        return ::shared::getSpellGroupDisplayName(static_cast<uint8_t>(spell.groupPrimary));
    case GroupSecondaryRole:
        return ::shared::getSpellGroupDisplayName(static_cast<uint8_t>(spell.groupSecondary));
    case IconUrlRole:
        return shared::getSpellIconUrl(spell.iconIndex);
    case IconIndexRole:
        return static_cast<uint>(spell.iconIndex);
    case GoldPriceRole:
        return spell.goldPrice;
    case TypeRole:
        return spellTypeText(spell.type);
    case DamageTypeRole:
        // The damage type is optional and must be tested before it is dereferenced.
        return spell.damagetype ? ::shared::getDamageTypeName(static_cast<uint>(*spell.damagetype))
                                : qtTrId("spelllist_label_damage_type_none");
    case MinimumCasterLevelRole:
        return static_cast<uint>(spell.minimumCasterLevel);
    case PremiumOnlyRole:
        // A translated word for display, not a truth value; code that needs to decide should read
        // premiumOnly from the spell.
        return qtTrId(spell.premiumOnly ? "yes" : "no");
    case AllowedVocationsRole:
        return allowedVocationNames(spell.allowedVocations);
    case ManaCostRole:
        return spell.manaCost;
    case SoulPointsCostRole:
        return static_cast<uint>(spell.soulPointsCost);
    case CooldownsRole:
        return cooldownTexts(spell);
    case CooldownRole:
        return ::shared::formatMillisecondsShort(spell.cooldown);
    case CooldownPrimaryGroupRole:
        return ::shared::formatMillisecondsShort(spell.cooldownPrimaryGroup);
    case CooldownSecondaryGroupRole:
        return ::shared::formatMillisecondsShort(spell.cooldownSecondaryGroup);
    case CastPossibleRole:
        // Whether the character may cast it depends on the character: the proxy answers that.
        return true;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TSpellListDataModel::roleNames() const
{
    // Starts from the names of the base class so that the standard roles stay known. The names
    // added here are what QML delegates and the proxy's lookup by name use, so renaming one breaks
    // them without a compile error.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(EnumIdRole, "enumId");
    names.insert(NameRole, "name");
    names.insert(FormulaRawRole, "formulaRaw");
    names.insert(ParameterHintsRole, "parameterHints");
    names.insert(GroupsRole, "groups");
    names.insert(GroupPrimaryRole, "groupPrimary");
    names.insert(GroupSecondaryRole, "groupSecondary");
    names.insert(IconUrlRole, "iconUrl");
    names.insert(IconIndexRole, "iconIndex");
    names.insert(GoldPriceRole, "goldPrice");
    names.insert(TypeRole, "type");
    // Written with a small t, unlike the other compound names; QML must spell it the same way.
    names.insert(DamageTypeRole, "damagetype");
    names.insert(MinimumCasterLevelRole, "minimumCasterLevel");
    names.insert(PremiumOnlyRole, "premiumOnly");
    names.insert(AllowedVocationsRole, "allowedVocations");
    names.insert(ManaCostRole, "manaCost");
    names.insert(SoulPointsCostRole, "soulPointsCost");
    names.insert(CooldownsRole, "cooldowns");
    names.insert(CooldownRole, "cooldown");
    names.insert(CooldownPrimaryGroupRole, "cooldownPrimaryGroup");
    names.insert(CooldownSecondaryGroupRole, "cooldownSecondaryGroup");
    names.insert(CastPossibleRole, "castPossible");
    return names;
}

void TSpellListDataModel::onSpellDataModificationsApplied()
{
    // An empty list has no first and last row to name, so nothing is sent. Announcing changed data
    // instead of resetting the model lets views keep their position and selection.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), { CooldownRole, ManaCostRole });
}

} // namespace quarn::gamewindow
