/*
 * Turns stored leaderboard rows into the values QML delegates read. QML finds a role number
 * through roleNames, and the base model asks dataForElement for that role of one row. The two
 * lists must be changed together: a role named but not handled reads as an empty value, and one
 * handled but not named can't be bound.
 */
#include "tournament/TTournamentLeaderboardEntriesModel.h"

#include "shared/TextFormatters.h"

namespace quarn::tournament {

TTournamentLeaderboardEntriesModel::TTournamentLeaderboardEntriesModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

TTournamentLeaderboardEntriesModel::~TTournamentLeaderboardEntriesModel() = default;

QHash<int, QByteArray> TTournamentLeaderboardEntriesModel::roleNames() const
{
    // These strings are the property names that delegates bind to, so renaming one breaks QML
    // without a compile error.
    return {
        { RankRole, "rank" },
        { CharacterRole, "character" },
        { VocationRole, "vocation" },
        { ScoreRole, "score" },
        { IsOnlineRole, "isOnline" },
        { MovementRole, "movement" },
        { PreviousRankRole, "previousRank" },
        { ShowMovementInIntenseColorsRole, "showMovementInIntenseColors" },
        { QuarnCoinsRole, "quarnCoins" },
        { TournamentCoinsRole, "tournamentCoins" },
        { VouchersRole, "vouchers" },
        { TrophyIDRole, "trophyID" },
        { RewardItemIDRole, "rewardItemID" },
        { DeedIDRole, "deedID" },
    };
}

QVariant TTournamentLeaderboardEntriesModel::dataForElement(const TTournamentLeaderboardEntry& element, int role) const
{
    switch (role) {
    case RankRole:
        return element.rank;
    case CharacterRole:
        return element.characterName;
    case VocationRole:
        return element.vocation;
    case ScoreRole:
        // QML receives the score as grouped text, not as a number to calculate with.
        return ::shared::formatUInt64WithEnglishLocale(element.score);
    case IsOnlineRole:
        return element.isOnline;
    case MovementRole:
        // A scoped enum doesn't convert to QVariant by itself; MovingDownInRank arrives as 2.
        return static_cast<int>(element.movement);
    case PreviousRankRole:
        return element.previousRank;
    case ShowMovementInIntenseColorsRole:
        return element.showMovementInIntenseColors;
    case QuarnCoinsRole:
        return element.quarnCoins;
    case TournamentCoinsRole:
        return element.tournamentCoins;
    case VouchersRole:
        return element.vouchers;
    case TrophyIDRole:
        return element.trophyId;
    case RewardItemIDRole:
        return element.rewardItemId;
    case DeedIDRole:
        return element.deedId;
    default:
        return {};
    }
}

} // namespace quarn::tournament
