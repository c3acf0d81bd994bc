/*
 * Sorts the spell list by name and narrows it by the chosen flags and the character's vocation,
 * level and known spells. It owns its source model but reads the filter criteria straight from the
 * spell storage, using the id found in each row. The character's values are copied when the player
 * data signal a change, and filtering and the cast check use these copies. Changing a flag, the
 * session or a copied value runs the filter again.
 */
#include "gamewindow/records/TSpellListDataModelSortFilterProxy.h"

#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TSpellInfoStorage.h"

#include <algorithm>

namespace quarn::gamewindow {

namespace {

using Proxy = TSpellListDataModelSortFilterProxy;

// Ties a flag to the vocation number it lets through. The numbers must agree with those in the
// spells' sets of allowed vocations.
struct TShownVocation {
    Proxy::EFlag flag;
    uint8_t vocation;
};
const TShownVocation shownVocations[] = { { Proxy::ShowDruidSpells, 4 }, { Proxy::ShowKnightSpells, 1 },
    { Proxy::ShowPaladinSpells, 2 }, { Proxy::ShowSorcererSpells, 3 } };

// Ties a flag to its spell group, so filterAcceptsRow can test all groups in one loop.
struct TShownGroup {
    Proxy::EFlag flag;
    game::ESpellGroup group;
};
const TShownGroup shownGroups[] = { { Proxy::ShowAttackGroup, game::SPELL_GROUP_ATTACK },
    { Proxy::ShowHealingGroup, game::SPELL_GROUP_HEALING }, { Proxy::ShowSupportGroup, game::SPELL_GROUP_SUPPORT } };

} // namespace

TSpellListDataModelSortFilterProxy::TSpellListDataModelSortFilterProxy(
    const game::TSpellInfoStorage* spells, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_sourceModel(std::make_shared<TSpellListDataModel>(spells))
    , m_spells(spells)
{
    // The proxy doesn't take ownership of a source model, so m_sourceModel keeps it alive. Without
    // the call to sort the rows would stay in source order; the dynamic setting alone doesn't
    // choose a column.
    setSourceModel(m_sourceModel.get());
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

void TSpellListDataModelSortFilterProxy::setPlayerData(std::shared_ptr<game::IGameSession> gameSession)
{
    // The old connections go first, so the previous character's signals can't reach this object
    // once the new session is set.
    m_sessionConnections.disconnectAll();
    m_playerData.reset();
    m_gameSession = std::move(gameSession);
    if (m_gameSession) {
        m_playerData = m_gameSession->getPlayerData();
        if (m_playerData)
            m_sessionConnections.addConnection(
                connect(m_playerData.get(), &game::TPlayerData::playerDataChanged, this, &Proxy::onPlayerDataChanged));
    }
    // Called by hand because the new data may not signal soon. With no session or no player data
    // it clears the copied values.
    onPlayerDataChanged();
}

bool TSpellListDataModelSortFilterProxy::flag(EFlag flag) const
{
    return m_flags[flag];
}

void TSpellListDataModelSortFilterProxy::setFlag(EFlag flag, bool value)
{
    // Setting the same value again neither filters nor signals.
    if (m_flags[flag] == value)
        return;
    m_flags[flag] = value;
    // The filter is invalidated before the signal, so listeners that then read the rows get the
    // new selection.
    invalidateFilter();
    emit configChanged();
}

bool TSpellListDataModelSortFilterProxy::showUnknownSpells() const
{
    return flag(ShowUnknownSpells);
}

void TSpellListDataModelSortFilterProxy::setShowUnknownSpells(bool show)
{
    setFlag(ShowUnknownSpells, show);
}

// Answers only whether a spell can be cast, which needs the character; the other roles come from
// the source model.
QVariant TSpellListDataModelSortFilterProxy::data(const QModelIndex& index, int role) const
{
    if (role != TSpellListDataModel::CastPossibleRole)
        return QSortFilterProxyModel::data(index, role);
    // Without a storage there are no rows, so this also keeps m_spells from being used when null.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const auto spellId
        = static_cast<uint16_t>(QSortFilterProxyModel::data(index, TSpellListDataModel::EnumIdRole).toUInt());
    const std::optional<game::TSpellInfo> spell = m_spells->findSpellInfo(spellId);
    // The spell must be known, allowed for the vocation and within the level, whatever the filter
    // flags say. A minimum level of 20 is met at 20 but not at 19.
    return spell && m_knownSpells.count(spellId) > 0 && spell->allowedVocations.count(m_vocation) > 0
        && m_level >= spell->minimumCasterLevel;
}

QVariant TSpellListDataModelSortFilterProxy::getDataWithRoleName(int RowIndex, QByteArray RoleName)
{
    // Searches the role names backwards. An unknown name gives -1, for which the source has no
    // value, so the result is an empty string.
    const int role = roleNames().key(RoleName, -1);
    // The row counts in the sorted and filtered list and must be translated into a source row
    // before the source model is asked.
    const QModelIndex source = mapToSource(index(RowIndex, 0));
    return QVariant(m_sourceModel->data(source, role).toString());
}

void TSpellListDataModelSortFilterProxy::onPlayerDataChanged()
{
    if (!m_playerData) {
        // With no character the known spells are empty and vocation and level are 0, so nothing
        // carries over from the previous one.
        m_knownSpells.clear();
        m_vocation = 0;
        m_level = 0;
        invalidateFilter();
        return;
    }
    // The signal can report changes that don't matter here, so the filter runs again only if one
    // of the three values differs. Each is compared on its own, since several can change at once.
    bool changed = false;
    if (m_playerData->getKnownSpells() != m_knownSpells) {
        m_knownSpells = m_playerData->getKnownSpells();
        changed = true;
    }
    if (m_playerData->getVocation() != m_vocation) {
        m_vocation = m_playerData->getVocation();
        changed = true;
    }
    if (m_playerData->getLevel() != m_level) {
        m_level = m_playerData->getLevel();
        changed = true;
    }
    if (changed)
        invalidateFilter();
}

bool TSpellListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_sourceModel->index(sourceRow, 0, sourceParent);
    const auto spellId = static_cast<uint16_t>(index.data(TSpellListDataModel::EnumIdRole).toUInt());
    const std::optional<game::TSpellInfo> spell = m_spells->findSpellInfo(spellId);
    // A row whose id the storage can't find is hidden.
    if (!spell)
        return false;
    // These three tests each reject on their own; the choices of vocation, group and account below
    // must all agree as well.
    if (m_flags[OnlyCurrentVocation] && !spell->allowedVocations.count(m_vocation))
        return false;
    if (m_flags[OnlyCurrentLevel] && m_level < spell->minimumCasterLevel)
        return false;
    if (!m_flags[ShowUnknownSpells] && !m_knownSpells.count(spellId))
        return false;
    // One matching vocation is enough: a spell for druids and sorcerers stays while either flag is
    // set. With all four flags off, no spell passes.
    const bool vocationShown
        = std::any_of(std::begin(shownVocations), std::end(shownVocations), [&](const TShownVocation& shown) {
              return m_flags[shown.flag] && spell->allowedVocations.count(shown.vocation);
          });
    const bool groupShown = std::any_of(std::begin(shownGroups), std::end(shownGroups), [&](const TShownGroup& shown) {
        // Either group may match, so a spell with attack as its secondary group shows under
        // attack. A spell in none of the three groups is never shown.
        return m_flags[shown.flag] && (spell->groupPrimary == shown.group || spell->groupSecondary == shown.group);
    });
    // Each spell answers to exactly one of these two flags, so with both off the list is empty.
    const bool accountShown = spell->premiumOnly ? m_flags[ShowPremiumSpells] : m_flags[ShowFreeSpells];
    return vocationShown && groupShown && accountShown;
}

bool TSpellListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Lower case on both sides makes the order ignore capitals; otherwise capital letters would
    // sort before small ones.
    return left.data(TSpellListDataModel::NameRole).toString().toLower()
        < right.data(TSpellListDataModel::NameRole).toString().toLower();
}

} // namespace quarn::gamewindow
