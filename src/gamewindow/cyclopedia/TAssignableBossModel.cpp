/*
 * Exposes assignable bosses to QML through named roles. Each role is computed from the boss on
 * request, and the rarity tooltip also depends on a table of points that can be replaced later.
 */
#include "gamewindow/cyclopedia/TAssignableBossModel.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> TAssignableBossModel::roleNames() const
{
    return { { BossRaceIdRole, "bossRaceId" }, { NameRole, "name" }, { BossRaritySourceRole, "bossRaritySource" },
        { BossRarityTooltipRole, "bossRarityTooltip" } };
}

void TAssignableBossModel::setBossPointsGranted(const bossbestiary::TBosstiaryGradeTable& table)
{
    m_bossPointsGranted = table;
    // An empty model has no valid first or last index to report. Only the tooltip role is named
    // because no other role reads the table.
    if (!m_elements.empty())
        emit dataChanged(index(0), index(rowCount() - 1), { BossRarityTooltipRole });
}

QVariant TAssignableBossModel::dataForElement(const bossbestiary::TAssignableBoss& boss, int role) const
{
    switch (role) {
    case BossRaceIdRole:
        return boss.raceId;
    case NameRole:
        return boss.name;
    case BossRaritySourceRole:
        return bossbestiary::bosstiaryCategoryIcon(static_cast<int>(boss.rarity));
    case BossRarityTooltipRole:
        return bossbestiary::bosstiaryRarityTooltip(boss.rarity, m_bossPointsGranted);
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
