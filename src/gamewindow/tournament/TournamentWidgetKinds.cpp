#include "gamewindow/tournament/TournamentWidgetKinds.h"

#include "gamewindow/tournament/TTournamentLeaderboardWidgetController.h"

namespace quarn::gamewindow {

TSidebarWidgetKinds tournamentWidgetKinds()
{
    using K = config::EWidgetType;
    TSidebarWidgetKind leaderboard { K::TOURNAMENT_LEADERBOARD, "TTournamentLeaderboardWidgetController",
        "qrc:/qml/TournamentLeaderboardWidget.qml",
        [](const TSidebarWidgetInputs& inputs, const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            return std::make_unique<TTournamentLeaderboardWidgetController>(
                inputs.gameWindowQuickItem, inputs.engine, qmlFile);
        },
        false, {} };
    leaderboard.tournamentWorldsOnly = true;
    return {
        leaderboard,
    };
}

} // namespace quarn::gamewindow
