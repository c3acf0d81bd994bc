/*
 * Turns one race record into the values a QML delegate reads by role name. The kill amounts and
 * rewards are not plain fields: dataForElement looks them up by rating in the record's reward map,
 * through huntingTaskRewardAt. A new role needs an entry in the enum, in roleNames and in the
 * switch, or QML gets nothing for it.
 */
#include "gamewindow/prey/TPreyHuntingTaskRaceInfoModel.h"

namespace quarn::gamewindow {

namespace {
// The reward roles show the range from the lowest to the highest rating a task can reach.
constexpr uint8_t lowestRewardRating = 1;
constexpr uint8_t highestRewardRating = 5;

// A race without an entry for the rating (only the empty record of a task without a race) shows zeros.
prey::TPreyHuntingTaskReward huntingTaskRewardAt(const prey::TPreyHuntingTaskRaceInfo& race, uint8_t rating)
{
    // The race is const, so the lookup must not add an entry for a missing rating as operator[] of
    // a standard map would.
    const auto found = race.rewards.find(rating);
    return found != race.rewards.end() ? found->second : prey::TPreyHuntingTaskReward {};
}
} // namespace

TPreyHuntingTaskRaceInfoModel::TPreyHuntingTaskRaceInfoModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TPreyHuntingTaskRaceInfoModel::roleNames() const
{
    // QML binds to these strings, so renaming one breaks delegates without a compile error.
    return { { IdRole, "id" }, { NameRole, "name" }, { SmallHuntAmountRole, "smallHuntAmount" },
        { BigHuntAmountRole, "bigHuntAmount" }, { SmallHuntAmountMinimumRewardRole, "smallHuntAmountMinimumReward" },
        { BigHuntAmountMinimumRewardRole, "bigHuntAmountMinimumReward" },
        { SmallHuntAmountMaximumRewardRole, "smallHuntAmountMaximumReward" },
        { BigHuntAmountMaximumRewardRole, "bigHuntAmountMaximumReward" },
        { BigHuntAmountUnlockedRole, "bigHuntAmountUnlocked" }, { IsPreySelectedRole, "isPreySelected" } };
}

QVariant TPreyHuntingTaskRaceInfoModel::dataForElement(const prey::TPreyHuntingTaskRaceInfo& race, int role) const
{
    switch (role) {
    case IdRole:
        return static_cast<int>(race.raceId);
    case NameRole:
        return race.name;
    // Both kill amounts come from rating 1, while the rewards are read at rating 1 and at rating
    // 5. With a small reward of 10 at rating 1 and 30 at rating 5, the minimum role gives 10 and
    // the maximum role 30.
    case SmallHuntAmountRole:
        return static_cast<int>(huntingTaskRewardAt(race, lowestRewardRating).smallHuntAmount);
    case BigHuntAmountRole:
        return static_cast<int>(huntingTaskRewardAt(race, lowestRewardRating).bigHuntAmount);
    case SmallHuntAmountMinimumRewardRole:
        return static_cast<int>(huntingTaskRewardAt(race, lowestRewardRating).smallHuntReward);
    case BigHuntAmountMinimumRewardRole:
        return static_cast<int>(huntingTaskRewardAt(race, lowestRewardRating).bigHuntReward);
    case SmallHuntAmountMaximumRewardRole:
        return static_cast<int>(huntingTaskRewardAt(race, highestRewardRating).smallHuntReward);
    case BigHuntAmountMaximumRewardRole:
        return static_cast<int>(huntingTaskRewardAt(race, highestRewardRating).bigHuntReward);
    case BigHuntAmountUnlockedRole:
        return race.bigHuntAmountUnlocked;
    case IsPreySelectedRole:
        return race.isPreySelected;
    // Roles outside the enum, such as Qt::DisplayRole, get an invalid QVariant.
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
