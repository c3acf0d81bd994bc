/*
 * Maps each reward tier to named roles for QML delegates: roleNames gives the names and
 * dataForElement the value for one row and role.
 */
#include "gamewindow/tournament/TTournamentRewardModel.h"

namespace quarn::gamewindow {

TTournamentRewardModel::TTournamentRewardModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

TTournamentRewardModel::~TTournamentRewardModel() = default;

// Delegates use these strings as property names, so renaming one breaks the QML that reads it. A
// new role needs an entry here and a case in dataForElement.
QHash<int, QByteArray> TTournamentRewardModel::roleNames() const
{
    return {
        { RankingRangeBeginRole, "rankingrangebegin" },
        { RankingRangeEndRole, "rankingrangeend" },
        { TournamentCoinsRole, "tournamentcoins" },
        { QuarnCoinsRole, "quarncoins" },
        { VouchersRole, "vouchers" },
        { TrophyIdRole, "trophyid" },
        { RewardItemIdRole, "rewarditemid" },
        { DeedIdRole, "deedid" },
    };
}

QVariant TTournamentRewardModel::dataForElement(const tournament::TTournamentReward& element, int role) const
{
    switch (role) {
    case RankingRangeBeginRole:
        return element.rankingRangeBegin;
    case RankingRangeEndRole:
        return element.rankingRangeEnd;
    case TournamentCoinsRole:
        return element.tournamentCoins;
    case QuarnCoinsRole:
        return element.quarnCoins;
    case VouchersRole:
        return element.vouchers;
    case TrophyIdRole:
        return element.trophyId;
    case RewardItemIdRole:
        return element.rewardItemId;
    case DeedIdRole:
        return element.deedId;
    default:
        // Roles without a case, such as Qt::DisplayRole, get an invalid QVariant, which QML sees
        // as undefined.
        return {};
    }
}

} // namespace quarn::gamewindow
