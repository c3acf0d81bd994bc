/*
 * Filters and sorts a spell list for display. The proxy holds its own source model but judges rows
 * by the spell storage: filterAcceptsRow takes a row's id, looks up the record and tests its
 * vocations and groups, while lessThan orders rows by name. Switching showUnknownSpells runs the
 * filter again; while it is off, no row passes.
 */
#include "gamewindow/TSpellListDataModelSortFilterProxy.h"

#include "game/TSpellInfoStorage.h"

#include <set>

namespace quarn::gamewindow {

namespace {

const std::set<uint8_t> listedVocations = { 1, 2, 3, 4 };
const std::set<game::ESpellGroup> listedGroups
    = { game::SPELL_GROUP_ATTACK, game::SPELL_GROUP_HEALING, game::SPELL_GROUP_SUPPORT };

bool allowsListedVocation(const game::TSpellInfo& spell)
{
    // One match is enough: vocations 5 and 2 pass at the 2, while a spell without vocations is
    // rejected.
    for (uint8_t vocation : spell.allowedVocations) {
        if (listedVocations.count(vocation))
            return true;
    }
    return false;
}

bool belongsToListedGroup(const game::TSpellInfo& spell)
{
    return listedGroups.count(spell.groupPrimary) || listedGroups.count(spell.groupSecondary);
}

} // namespace

TSpellListDataModelSortFilterProxy::TSpellListDataModelSortFilterProxy(game::TSpellInfoStorage* spells, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_sourceModel(std::make_shared<TSpellListDataModel>(spells))
    , m_spells(spells)
{
    setSourceModel(m_sourceModel.get());
    setDynamicSortFilter(true);
    // The proxy keeps the source order until sort is called; dynamic sorting alone would not order
    // the names.
    sort(0, Qt::AscendingOrder);
}

bool TSpellListDataModelSortFilterProxy::showUnknownSpells() const
{
    return m_showUnknownSpells;
}

void TSpellListDataModelSortFilterProxy::setShowUnknownSpells(bool show)
{
    if (m_showUnknownSpells == show)
        return;
    m_showUnknownSpells = show;
    // The filter is renewed before the signal, so listeners already find the new rows.
    invalidateFilter();
    emit configChanged();
}

bool TSpellListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_sourceModel->index(sourceRow, 0, sourceParent);
    const auto spellId = static_cast<uint16_t>(index.data(TSpellListDataModel::EnumIdRole).toUInt());
    const std::optional<game::TSpellInfo> spell = m_spells->findSpellInfo(spellId);
    if (!spell)
        return false;
    return m_showUnknownSpells && allowsListedVocation(*spell) && belongsToListedGroup(*spell);
}

bool TSpellListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Lower-casing both names makes "Light" and "light" compare equal.
    return left.data(TSpellListDataModel::NameRole).toString().toLower()
        < right.data(TSpellListDataModel::NameRole).toString().toLower();
}

} // namespace quarn::gamewindow
