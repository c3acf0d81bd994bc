/*
 * Sorts the passive abilities by name and answers one extra role from the player's vocation.
 * Setting a session swaps the player data being listened to and then refreshes the cached vocation
 * and level, and a change of either invalidates the proxy. The other roles pass through to the
 * source model, which this object creates itself.
 */
#include "gamewindow/actionassignment/TPassiveAbilityListDataModelSortFilterProxy.h"

#include "game/IGameSession.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TPlayerData.h"

namespace quarn::gamewindow {

TPassiveAbilityListDataModelSortFilterProxy::TPassiveAbilityListDataModelSortFilterProxy(
    game::TPassiveAbilityInfoStorage* abilities, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_sourceModel(std::make_shared<TPassiveAbilityListDataModel>(abilities))
    , m_abilities(abilities)
{
    setSourceModel(m_sourceModel.get());
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

void TPassiveAbilityListDataModelSortFilterProxy::setGameSession(std::shared_ptr<game::IGameSession> gameSession)
{
    // The old connections go before the pointers, so the previous player's signals can no longer
    // reach this object.
    m_connections.disconnectAll();
    m_playerData.reset();
    m_gameSession = std::move(gameSession);
    if (m_gameSession)
        m_playerData = m_gameSession->getPlayerData();
    if (m_playerData)
        m_connections.addConnection(connect(m_playerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TPassiveAbilityListDataModelSortFilterProxy::onPlayerDataChanged));
    // Called without a player too, so that vocation and level fall back to 0 instead of keeping
    // the last player's values.
    onPlayerDataChanged();
}

void TPassiveAbilityListDataModelSortFilterProxy::onPlayerDataChanged()
{
    if (m_playerData) {
        const uint8_t vocation = m_playerData->getVocation();
        const uint16_t level = m_playerData->getLevel();
        // Player data signals that leave both values alone end here, which spares a needless new
        // sort.
        if (vocation == m_vocation && level == m_level)
            return;
        m_vocation = vocation;
        m_level = level;
    } else {
        m_vocation = 0;
        m_level = 0;
    }
    invalidate();
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::data(const QModelIndex& index, int role) const
{
    if (role != TPassiveAbilityListDataModel::UsableByCurrentVocationRole)
        return QSortFilterProxyModel::data(index, role);
    if (!index.isValid() || !m_abilities)
        return QVariant();
    const auto abilityId
        = static_cast<uint8_t>(QSortFilterProxyModel::data(index, TPassiveAbilityListDataModel::EnumIdRole).toUInt());
    const auto ability = m_abilities->findPassiveAbilityInfo(abilityId);
    // An id the storage does not know counts as not usable.
    return ability && ability->allowedVocations.count(m_vocation) > 0;
}

QVariant TPassiveAbilityListDataModelSortFilterProxy::getDataWithRoleName(int RowIndex, QString RoleName) const
{
    const QHash<int, QByteArray> names = roleNames();
    // An unknown name becomes role 0, Qt::DisplayRole, for which the source model has no case, so
    // the string comes out empty.
    const int role = names.key(RoleName.toUtf8(), 0);
    const QModelIndex source = mapToSource(index(RowIndex, 0));
    return QVariant(m_sourceModel->data(source, role).toString());
}

bool TPassiveAbilityListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Accepts each row the source really has; no ability is hidden here.
    return m_sourceModel->index(sourceRow, 0, sourceParent).isValid();
}

bool TPassiveAbilityListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return left.data(TPassiveAbilityListDataModel::NameRole).toString().toLower()
        < right.data(TPassiveAbilityListDataModel::NameRole).toString().toLower();
}

} // namespace quarn::gamewindow
