#pragma once
// The rows of one highscore page for the highscores table; the score is shown with English digit grouping.

#include "highscores/THighscoreEntry.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::highscores {

class THighscoresEntriesModel : public ::shared::TSimpleVectorAbstractListModel<THighscoreEntry> {
    Q_OBJECT

public:
    enum ERole {
        RankRole = Qt::UserRole + 1,
        CharacterRole,
        VocationRole,
        ScoreRole,
        WorldRole,
        LevelRole,
        LoyaltyTitleRole,
        IsOwnCharacterRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const THighscoreEntry& element, int role) const override;
};

} // namespace quarn::highscores
