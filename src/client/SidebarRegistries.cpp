/*
 * Joins the lists that the features supply into one list per registry, so that a reader of a
 * registry need not know the features. Each function builds a fresh list and returns it by value.
 * Except for the movable widgets, which are sorted, the order of the append calls is the order of
 * the result.
 */
#include "client/SidebarRegistries.h"

#include "gamewindow/analysers/AnalysersWidgetKinds.h"
#include "gamewindow/cyclopedia/CyclopediaButtonKinds.h"
#include "gamewindow/hud/HudPanelKinds.h"
#include "gamewindow/market/MarketWidgetKinds.h"
#include "gamewindow/minimap/MinimapPanelKinds.h"
#include "gamewindow/news/NewsButtonKinds.h"
#include "gamewindow/prey/PreyWidgetKinds.h"
#include "gamewindow/questlog/QuestLogWidgetKinds.h"
#include "gamewindow/sidebar/SidebarOwnWidgetKinds.h"
#include "gamewindow/social/SocialButtonKinds.h"
#include "gamewindow/store/StoreButtonKinds.h"
#include "gamewindow/tournament/TournamentWidgetKinds.h"
#include "gamewindow/trade/TradeWidgetKinds.h"

#include <algorithm>

namespace quarn::client {

namespace {

template <typename TKinds> void append(TKinds& all, const TKinds& more)
{
    all.insert(all.end(), more.begin(), more.end());
}

} // namespace

gamewindow::TSidebarWidgetKinds sidebarWidgetKinds()
{
    gamewindow::TSidebarWidgetKinds kinds;
    append(kinds, gamewindow::sidebarOwnWidgetKinds());
    append(kinds, gamewindow::preyWidgetKinds());
    append(kinds, gamewindow::questLogWidgetKinds());
    append(kinds, gamewindow::analysersWidgetKinds());
    append(kinds, gamewindow::tournamentWidgetKinds());
    // Sorts by kind, whatever the order of the appends. The sort is stable, so entries of one kind
    // keep their append order: kinds 4, 2, 4 become 2, 4, 4 with the first 4 still ahead.
    std::stable_sort(kinds.begin(), kinds.end(),
        [](const gamewindow::TSidebarWidgetKind& a, const gamewindow::TSidebarWidgetKind& b) {
            return a.kind < b.kind;
        });
    return kinds;
}

gamewindow::TServerOpenedWidgetKinds serverOpenedWidgetKinds()
{
    gamewindow::TServerOpenedWidgetKinds kinds;
    append(kinds, gamewindow::tradeWidgetKinds());
    append(kinds, gamewindow::marketWidgetKinds());
    return kinds;
}

gamewindow::TSidebarPanelKinds sidebarPanelKinds()
{
    gamewindow::TSidebarPanelKinds kinds;
    // Nothing sorts the panels, so the minimap's must be appended before the hud's to come out in
    // order number.
    append(kinds, gamewindow::minimapPanelKinds());
    append(kinds, gamewindow::hudPanelKinds());
    return kinds;
}

gamewindow::TButtonBarButtonKinds buttonBarButtonKinds()
{
    gamewindow::TButtonBarButtonKinds kinds;
    // Moving one of these lines changes which buttons take the session first.
    append(kinds, gamewindow::newsButtonKinds());
    append(kinds, gamewindow::cyclopediaButtonKinds());
    append(kinds, gamewindow::storeButtonKinds());
    append(kinds, gamewindow::socialButtonKinds());
    return kinds;
}

} // namespace quarn::client
