/*
 * Small stateless helpers for the team finder pages: a sort rank for a status, a word filter and a
 * store action.
 */
#include "gamewindow/social/TeamFinderPageSupport.h"

#include "protobuf/protocol_enums.pb.h"
#include "store/TGameActionOpenStore.h"

#include <QStringList>

namespace quarn::gamewindow {

int teamFinderStatusRank(int32_t status)
{
    namespace pp = protobuf::protocol;
    // Lower ranks sort first; any unlisted status shares rank 4.
    switch (status) {
    case pp::TEAM_FINDER_STATUS_REQUEST:
        return 0;
    case pp::TEAM_FINDER_STATUS_INVITED:
        return 1;
    case pp::TEAM_FINDER_STATUS_ACCEPTED:
        return 2;
    case pp::TEAM_FINDER_STATUS_REJECTED:
        return 3;
    default:
        return 4;
    }
}

bool teamFinderTextMatchesFilter(const QString& text, const QString& filter)
{
    const QStringList words = filter.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Words match as parts of words and in any order: "dra hunt" finds "Hunt Dragons", while one
    // missing word refuses the text.
    for (const QString& word : words)
        if (!text.contains(word, Qt::CaseInsensitive))
            return false;
    return true;
}

std::shared_ptr<input::IGameAction> makeTeamFinderPremiumStoreAction()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 0;
    return input::makeOpenStoreGameAction(parameters);
}

} // namespace quarn::gamewindow
