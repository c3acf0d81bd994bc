#pragma once
// The bosses the player may put into a boss slot, with their rarity's icon and boss points.

#include "bossbestiary/BosstiaryRecords.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TAssignableBossModel : public ::shared::TSimpleVectorAbstractListModel<bossbestiary::TAssignableBoss> {
    Q_OBJECT

public:
    enum ERole {
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    // Announces the tooltips of every row.
    void setBossPointsGranted(const bossbestiary::TBosstiaryGradeTable& table);

protected:
    QVariant dataForElement(const bossbestiary::TAssignableBoss& boss, int role) const override;

private:
    bossbestiary::TBosstiaryGradeTable m_bossPointsGranted;
};

} // namespace quarn::gamewindow
