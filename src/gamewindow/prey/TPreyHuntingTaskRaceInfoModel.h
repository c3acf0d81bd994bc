#pragma once
// The races of one hunting-task slot as QML lists them: name, the kills and task tokens of the lowest and highest
// reward rating, and whether the big hunt is open to the player and the race is an active prey.

#include "prey/PreyRecords.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TPreyHuntingTaskRaceInfoModel : public ::shared::TSimpleVectorAbstractListModel<prey::TPreyHuntingTaskRaceInfo> {
    Q_OBJECT

public:
    enum ERole {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SmallHuntAmountRole,
        BigHuntAmountRole,
        SmallHuntAmountMinimumRewardRole,
        BigHuntAmountMinimumRewardRole,
        SmallHuntAmountMaximumRewardRole,
        BigHuntAmountMaximumRewardRole,
        BigHuntAmountUnlockedRole,
        IsPreySelectedRole,
    };

    explicit TPreyHuntingTaskRaceInfoModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const prey::TPreyHuntingTaskRaceInfo& race, int role) const override;
};

} // namespace quarn::gamewindow
