#pragma once
// One page of the bosstiary: each boss with its kills, the kills its rarity needs for each grade and its rarity's
// icon and boss points.

#include "bossbestiary/BosstiaryRecords.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TBossesModel : public ::shared::TSimpleVectorAbstractListModel<bossbestiary::TBosstiaryEntry> {
    Q_OBJECT

public:
    enum ERole {
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        KillsRole,
        KillsForProwessRole,
        KillsForExpertiseRole,
        KillsForMasteryRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    // Each announces the roles it feeds for every row.
    void setUnlockKillRequirements(const bossbestiary::TBosstiaryGradeTable& table);
    void setBossPointsGranted(const bossbestiary::TBosstiaryGradeTable& table);

protected:
    QVariant dataForElement(const bossbestiary::TBosstiaryEntry& entry, int role) const override;

private:
    void announceForAllRows(const QVector<int>& roles);

    bossbestiary::TBosstiaryGradeTable m_unlockKillRequirements;
    bossbestiary::TBosstiaryGradeTable m_bossPointsGranted;
};

} // namespace quarn::gamewindow
