/*
 * Maps each highscore row to the named roles that QML delegates read. A new role needs both a name
 * in roleNames and a case in dataForElement.
 */
#include "highscores/THighscoresEntriesModel.h"

#include "shared/TextFormatters.h"

namespace quarn::highscores {

QHash<int, QByteArray> THighscoresEntriesModel::roleNames() const
{
    // Starts from the base names so that the standard Qt roles stay registered next to the added
    // ones.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({ { RankRole, "rank" }, { CharacterRole, "character" }, { VocationRole, "vocation" },
        { ScoreRole, "score" }, { WorldRole, "world" }, { LevelRole, "level" }, { LoyaltyTitleRole, "loyaltyTitle" },
        { IsOwnCharacterRole, "isOwnCharacter" } });
    return names;
}

QVariant THighscoresEntriesModel::dataForElement(const THighscoreEntry& element, int role) const
{
    switch (role) {
    case RankRole:
        return element.rank;
    case CharacterRole:
        return element.character;
    case VocationRole:
        return element.vocation;
    case ScoreRole:
        // The score goes out already formatted, while rank and level stay plain numbers.
        return ::shared::formatInt64WithEnglishLocale(element.score);
    case WorldRole:
        return element.world;
    case LevelRole:
        return element.level;
    case LoyaltyTitleRole:
        return element.loyaltyTitle;
    case IsOwnCharacterRole:
        return element.isOwnCharacter;
    default:
        break;
    }
    // Roles without a case, including the standard ones, give an invalid QVariant.
    return {};
}

} // namespace quarn::highscores
