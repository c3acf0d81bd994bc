#pragma once
// The rows of a tournament leaderboard as QML shows them: rank, character, score, movement and the rewards the rank
// wins. The leaderboard page and the sidebar widget both show their rows through it.

#include "shared/TSimpleVectorAbstractListModel.h"

#include <QString>

#include <cstdint>

namespace quarn::tournament {

struct TTournamentLeaderboardEntry;

class TTournamentLeaderboardEntriesModel
    : public ::shared::TSimpleVectorAbstractListModel<TTournamentLeaderboardEntry> {
    Q_OBJECT

public:
    enum class ETournamentMovement { NoMovement, MovingUpInRank, MovingDownInRank };
    Q_ENUM(ETournamentMovement)

    enum ERole {
        RankRole = Qt::UserRole + 1,
        CharacterRole,
        VocationRole,
        ScoreRole,
        IsOnlineRole,
        MovementRole,
        PreviousRankRole,
        ShowMovementInIntenseColorsRole,
        QuarnCoinsRole,
        TournamentCoinsRole,
        VouchersRole,
        TrophyIDRole,
        RewardItemIDRole,
        DeedIDRole,
    };

    explicit TTournamentLeaderboardEntriesModel(QObject* parent = nullptr);
    ~TTournamentLeaderboardEntriesModel() override;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TTournamentLeaderboardEntry& element, int role) const override;
};

using ETournamentMovement = TTournamentLeaderboardEntriesModel::ETournamentMovement;

// One leaderboard row. The model above only names it: its rows are complete wherever they are used.
struct TTournamentLeaderboardEntry {
    uint32_t rank = 0;
    uint32_t previousRank = 0;
    int32_t quarnCoins = 0;
    int32_t tournamentCoins = 0;
    int32_t vouchers = 0;
    QString characterName;
    uint64_t score = 0;
    // The translated vocation name.
    QString vocation;
    ETournamentMovement movement = ETournamentMovement::NoMovement;
    bool showMovementInIntenseColors = false;
    bool isOnline = false;
    uint16_t trophyId = 0;
    uint16_t rewardItemId = 0;
    uint16_t deedId = 0;
};

} // namespace quarn::tournament
