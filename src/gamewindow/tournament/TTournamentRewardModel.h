#pragma once
// The reward tiers of the current tournament cycle as rows of the information page: which ranks win what.

#include "shared/TSimpleVectorAbstractListModel.h"
#include "tournament/TournamentRecords.h"

namespace quarn::gamewindow {

class TTournamentRewardModel : public ::shared::TSimpleVectorAbstractListModel<tournament::TTournamentReward> {
    Q_OBJECT

public:
    enum ERole {
        RankingRangeBeginRole = Qt::UserRole + 1,
        RankingRangeEndRole,
        TournamentCoinsRole,
        QuarnCoinsRole,
        VouchersRole,
        TrophyIdRole,
        RewardItemIdRole,
        DeedIdRole,
    };

    explicit TTournamentRewardModel(QObject* parent = nullptr);
    ~TTournamentRewardModel() override;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const tournament::TTournamentReward& element, int role) const override;
};

} // namespace quarn::gamewindow
