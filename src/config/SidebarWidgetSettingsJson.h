/*
 * Offers free functions that turn sidebar settings into JSON objects and rebuild settings from
 * them. They keep no state and return new values, so they can be called in any order. Choices
 * stored by name are lost when their table has no name for the number, and some values are clamped
 * on reading, so a round trip need not give back an equal struct.
 */
#pragma once
// The JSON records of the sidebar settings: one writer and one reader per record.
// Readers never fail: a missing member, or one of the wrong type, takes its default.

#include "config/SidebarWidgetSettings.h"

#include <QJsonObject>

namespace quarn::config {

QJsonObject writeSidebarWidgetBase(const TSidebarWidgetBase& settings);
TSidebarWidgetBase readSidebarWidgetBase(const QJsonObject& object);

QJsonObject writePanelsOrder(const std::vector<int>& panels);
// Unknown panel names are skipped, the others keep their order.
std::vector<int> readPanelsOrder(const QJsonObject& object);

QJsonObject writePanelSettings(const TSidebarPanelSettings& settings);
TSidebarPanelSettings readPanelSettings(const QJsonObject& object);

QJsonObject writeOpenWidgets(const TSidebarOpenWidgets& openWidgets);
// Also accepts the older form with a single list of widgets.
TSidebarOpenWidgets readOpenWidgets(const QJsonObject& object);

QJsonObject writeBattleListSettings(const TBattleListSettings& settings);
TBattleListSettings readBattleListSettings(const QJsonObject& object);
// One member per battle list, named by its instance in decimal.
QJsonObject writeBattleLists(const TBattleListSettingsMap& battleLists);
TBattleListSettingsMap readBattleLists(const QJsonObject& object);

QJsonObject writeSkillsWidgetSettings(const TSkillsWidgetSettings& settings);
TSkillsWidgetSettings readSkillsWidgetSettings(const QJsonObject& object);

QJsonObject writeSpellListSettings(const TSpellListSettings& settings);
TSpellListSettings readSpellListSettings(const QJsonObject& object);

QJsonObject writeVipWidgetSettings(const TVipWidgetSettings& settings);
TVipWidgetSettings readVipWidgetSettings(const QJsonObject& object);

QJsonObject writeBestiaryTrackerSettings(const TBestiaryTrackerSettings& settings);
TBestiaryTrackerSettings readBestiaryTrackerSettings(const QJsonObject& object);

QJsonObject writeBossCooldownsSettings(const TBossCooldownsSettings& settings);

QJsonObject writeNpcTradeSettings(const TNpcTradeSettings& settings);
TNpcTradeSettings readNpcTradeSettings(const QJsonObject& object);

QJsonObject writeContainersSettings(const TContainersSettings& containers);
// Gives one entry per distinct container number; an empty object gives an empty map.
TContainersSettings readContainersSettings(const QJsonObject& object);

QJsonObject writeTournamentLeaderboardSettings(const TTournamentLeaderboardSettings& settings);
QJsonObject writeDepotSearchSettings(const TDepotSearchSettings& settings);

QJsonObject writeImbuementTrackerSettings(const TImbuementTrackerSettings& settings);
TImbuementTrackerSettings readImbuementTrackerSettings(const QJsonObject& object);

} // namespace quarn::config
