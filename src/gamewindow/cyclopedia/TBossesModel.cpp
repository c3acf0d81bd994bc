/*
 * Serves a page of bosses to QML by combining each entry with two tables held once for all rows.
 * Entries carry just their rarity; thresholds and tooltip are looked up when read, so replacing a
 * table changes every row without touching the entries.
 */
#include "gamewindow/cyclopedia/TBossesModel.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> TBossesModel::roleNames() const
{
    return { { BossRaceIdRole, "bossRaceId" }, { NameRole, "name" }, { KillsRole, "kills" },
        { KillsForProwessRole, "killsForProwess" }, { KillsForExpertiseRole, "killsForExpertise" },
        { KillsForMasteryRole, "killsForMastery" }, { BossRaritySourceRole, "bossRaritySource" },
        { BossRarityTooltipRole, "bossRarityTooltip" } };
}

void TBossesModel::setUnlockKillRequirements(const bossbestiary::TBosstiaryGradeTable& table)
{
    m_unlockKillRequirements = table;
    // Names just the roles this table feeds, so the view need not read the others again.
    announceForAllRows({ KillsForProwessRole, KillsForExpertiseRole, KillsForMasteryRole });
}

void TBossesModel::setBossPointsGranted(const bossbestiary::TBosstiaryGradeTable& table)
{
    m_bossPointsGranted = table;
    announceForAllRows({ BossRarityTooltipRole });
}

void TBossesModel::announceForAllRows(const QVector<int>& roles)
{
    // An empty model has no last row: rowCount() - 1 would be -1 and give an invalid index. With 8
    // rows the range is 0 to 7.
    if (!m_elements.empty())
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

QVariant TBossesModel::dataForElement(const bossbestiary::TBosstiaryEntry& entry, int role) const
{
    switch (role) {
    case BossRaceIdRole:
        return entry.raceId;
    case NameRole:
        return entry.name;
    case KillsRole:
        return entry.kills;
    case KillsForProwessRole:
        // Bosses of equal rarity share their thresholds, whatever their own kills.
        return m_unlockKillRequirements.lookup(entry.rarity).prowess;
    case KillsForExpertiseRole:
        return m_unlockKillRequirements.lookup(entry.rarity).expertise;
    case KillsForMasteryRole:
        return m_unlockKillRequirements.lookup(entry.rarity).mastery;
    case BossRaritySourceRole:
        return bossbestiary::bosstiaryCategoryIcon(static_cast<int>(entry.rarity));
    case BossRarityTooltipRole:
        return bossbestiary::bosstiaryRarityTooltip(entry.rarity, m_bossPointsGranted);
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
