#pragma once
// The id of a battle list: open lists use 0 to 19 and 255 asks for any free id; the sidebar
// options keep the closed primary and party list's records under 254 and 253.

#include <QtGlobal>

namespace quarn::gamewindow {

using TBattleListID = quint8;

constexpr TBattleListID anyBattleListId = 255;
constexpr int maximumOpenBattleLists = 20;

} // namespace quarn::gamewindow
