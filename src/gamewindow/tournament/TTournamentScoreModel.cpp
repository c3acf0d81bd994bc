/*
 * Maps a scoring action to the role names QML delegates read, texts and subentry flag alike.
 */
#include "gamewindow/tournament/TTournamentScoreModel.h"

namespace quarn::gamewindow {

TTournamentScoreModel::TTournamentScoreModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

TTournamentScoreModel::~TTournamentScoreModel() = default;

QHash<int, QByteArray> TTournamentScoreModel::roleNames() const
{
    // The strings are the names used in QML; the order of this list doesn't matter, as roles are
    // looked up by key.
    return {
        { ActionRole, "action" },
        { ScoreRole, "score" },
        { SubentryRole, "subentry" },
        { DescriptionRole, "description" },
    };
}

QVariant TTournamentScoreModel::dataForElement(const TTournamentScore& element, int role) const
{
    switch (role) {
    case ActionRole:
        return element.action;
    case ScoreRole:
        return element.score;
    // A bool, unlike the other roles, which are texts.
    case SubentryRole:
        return element.subentry;
    case DescriptionRole:
        return element.description;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
