#pragma once
// The id of a sidebar column: right-hand columns count from 0, left-hand ones from 100, and
// 255 stands for no column (a detached widget, or any column with room when opening one).

#include <QtGlobal>

namespace quarn::gamewindow {

using TSidebarID = quint8;

constexpr TSidebarID noSidebarId = 255;
constexpr TSidebarID firstLeftSidebarId = 100;

} // namespace quarn::gamewindow
