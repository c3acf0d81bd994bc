#pragma once
// Fixed texts of the game window's controllers.

#include <QString>

namespace quarn::gamewindow {

// The game window's state while a game session is shown; screenshots are taken only then.
extern const QString inGameWindowState;
// A row just added to the white- or blacklist dialog; dropped when the rows are collected.
extern const QString newWhiteBlacklistEntryName;
// %1 the error of the failed screenshot.
extern const QString screenshotWriteErrorFormat;
// Stands for a value the imbuing dialog cannot show, and fills its otherwise empty lists.
extern const QString imbuingPlaceholderText;
// The in-game store's start category and the category of search results.
extern const QString storeHomeCategoryName;
extern const QString storeSearchCategoryName;

} // namespace quarn::gamewindow
