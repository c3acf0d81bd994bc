/*
 * Presents the VIPs of a storage as a flat list with one row per VIP and group. The storage's
 * signals drive it: changed VIP or group data rebuilds all rows, a removal takes out single rows,
 * and a new state is passed to the rows concerned. A row reports its own changes, including the
 * end of its highlight, through vipRenderInfoChanged, which becomes dataChanged for the views.
 */
#include "gamewindow/sidebar/TVipWidgetDataModel.h"

#include "gamewindow/sidebar/TVipRenderInfo.h"
#include "worldmap/actions/TVipStorage.h"

namespace quarn::gamewindow {

TVipWidgetDataModel::TVipWidgetDataModel() = default;

TVipWidgetDataModel::~TVipWidgetDataModel() = default;

// The old storage is disconnected before it is replaced, or its signals would go on changing rows
// that belong to the new one. Null is allowed and leaves the list empty.
void TVipWidgetDataModel::setVipStorage(std::shared_ptr<creatures::TVipStorage> vipStorage)
{
    m_connections.disconnectAll();
    m_vipStorage = std::move(vipStorage);
    m_groupNames.clear();
    if (m_vipStorage) {
        creatures::TVipStorage* storage = m_vipStorage.get();
        m_connections.addConnection(connect(storage, &creatures::TVipStorage::vipDataChangedOrAdded, this,
            &TVipWidgetDataModel::onVipDataChangedOrAdded));
        m_connections.addConnection(connect(
            storage, &creatures::TVipStorage::vipGroupDataChanged, this, &TVipWidgetDataModel::onVipGroupDataChanged));
        m_connections.addConnection(
            connect(storage, &creatures::TVipStorage::vipStateChanged, this, &TVipWidgetDataModel::onVipStateChanged));
        m_connections.addConnection(
            connect(storage, &creatures::TVipStorage::vipDataRemoved, this, &TVipWidgetDataModel::onVipRemoved));
    }
    rebuild();
}

const TVipRenderInfo* TVipWidgetDataModel::row(int index) const
{
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With 3
    // rows, 0 to 2 are valid and 3 gives null.
    return index >= 0 && index < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(index)].get() : nullptr;
}

int TVipWidgetDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TVipWidgetDataModel::data(const QModelIndex& index, int role) const
{
    const TVipRenderInfo* info = index.isValid() ? row(index.row()) : nullptr;
    if (!info)
        return QVariant();
    switch (role) {
    case VIP_NAME:
        return info->name();
    case VIP_STATE:
        return static_cast<int>(info->state());
    case VIP_HIGHLIGHTED:
        return info->highlighted();
    case VIP_ICON_ID:
        return static_cast<int>(info->iconId());
    case GROUP_NAME:
        return info->groupName();
    case PRIMARY_ROW:
        return info->primaryRow();
    default:
        return QVariant();
    }
}

// PRIMARY_ROW is left out, so QML delegates cannot read it by name; C++ callers still get it from
// data().
QHash<int, QByteArray> TVipWidgetDataModel::roleNames() const
{
    return { { VIP_NAME, "vipName" }, { VIP_STATE, "vipState" }, { VIP_HIGHLIGHTED, "vipHighlighted" },
        { VIP_ICON_ID, "vipIconId" }, { GROUP_NAME, "groupName" } };
}

// A change of groups can alter how many rows a VIP has, so the list is rebuilt instead of one row
// being refreshed.
void TVipWidgetDataModel::onVipDataChangedOrAdded(creatures::TVipData /*VipData*/)
{
    rebuild();
}

void TVipWidgetDataModel::onVipGroupDataChanged()
{
    rebuild();
}

void TVipWidgetDataModel::onVipStateChanged(creatures::TCharacterID CharacterID, creatures::EVipState State)
{
    // A copy: a row's change announcement may reach code that reads the rows.
    const auto rows = m_rows;
    // A VIP in two groups has two rows, and both need the state.
    for (const auto& info : rows)
        if (info->characterId() == CharacterID)
            info->setState(State);
}

void TVipWidgetDataModel::onVipRemoved(creatures::TCharacterID CharacterID)
{
    // The index stays put after a removal because the next row moves into its place. Removing B
    // from A, B, B, C erases at index 1 twice. Each erase stands between its own begin and end
    // call, as views require.
    for (size_t index = 0; index < m_rows.size();) {
        if (m_rows[index]->characterId() != CharacterID) {
            ++index;
            continue;
        }
        const int at = static_cast<int>(index);
        beginRemoveRows(QModelIndex(), at, at);
        m_rows.erase(m_rows.begin() + at);
        endRemoveRows();
    }
}

void TVipWidgetDataModel::onVipRenderInfoChanged(creatures::TCharacterID CharacterID)
{
    // No early exit: one row's signal refreshes all rows of that VIP. With two rows, a state
    // change therefore sends dataChanged four times.
    for (size_t index = 0; index < m_rows.size(); ++index)
        if (m_rows[index]->characterId() == CharacterID) {
            const QModelIndex changed = this->index(static_cast<int>(index));
            emit dataChanged(changed, changed, { VIP_NAME, VIP_STATE, VIP_HIGHLIGHTED, VIP_ICON_ID, GROUP_NAME });
        }
}

// Drops all rows and creates them afresh from the storage. New rows start unlit, so a highlight
// still running ends here.
void TVipWidgetDataModel::rebuild()
{
    // With no rows the range would be 0 to -1, which beginRemoveRows does not accept.
    if (!m_rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    if (!m_vipStorage)
        return;
    m_groupNames.clear();
    for (const auto& [id, group] : m_vipStorage->getGroupMap())
        m_groupNames[id] = group.name;
    const QString ungrouped = qtTrId("vip_ungrouped_group_name");
    for (const creatures::TVipData& vip : m_vipStorage->getAllVips()) {
        std::vector<std::shared_ptr<TVipRenderInfo>> added;
        if (vip.groupIds.empty())
            added.push_back(std::make_shared<TVipRenderInfo>(vip, ungrouped, true));
        for (const uint8_t groupId : vip.groupIds) {
            const auto group = m_groupNames.find(groupId);
            // added.empty() is evaluated before the push, so only the first group's row is
            // primary: groups 1 and 4 give a primary and a secondary row. A group id without a
            // known name falls under the ungrouped caption.
            added.push_back(std::make_shared<TVipRenderInfo>(
                vip, group != m_groupNames.end() ? group->second : ungrouped, added.empty()));
        }
        for (const auto& info : added)
            connect(
                info.get(), &TVipRenderInfo::vipRenderInfoChanged, this, &TVipWidgetDataModel::onVipRenderInfoChanged);
        const int first = static_cast<int>(m_rows.size());
        // Each VIP adds at least one row, so the range is never empty: 2 rows after 5 existing
        // ones are announced as 5 to 6.
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
        m_rows.insert(m_rows.end(), added.begin(), added.end());
        endInsertRows();
    }
}

} // namespace quarn::gamewindow
