/*
 * Defines the texts once; without the extern declarations of the included header, these constants
 * would be private to this source file.
 */
#include "gamewindow/dialogframework/InterfaceTexts.h"

namespace quarn::gamewindow {

const QString inGameWindowState = QStringLiteral("INGAME");
const QString newWhiteBlacklistEntryName = QStringLiteral("new entry");
const QString screenshotWriteErrorFormat = QStringLiteral("Error while writing screenshot. %1");
const QString imbuingPlaceholderText = QStringLiteral("-");
const QString storeHomeCategoryName = QStringLiteral("Home");
const QString storeSearchCategoryName = QStringLiteral("Search");

} // namespace quarn::gamewindow
