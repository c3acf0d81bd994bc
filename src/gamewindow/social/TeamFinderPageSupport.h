#pragma once
// What both team finder pages share: the order of team finder statuses in their tables, the word search of their
// filter fields and the store link of their premium notice.

#include "input/IGameAction.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace quarn::gamewindow {

// Applicants first, then invited, accepted, rejected and finally those not in the team.
int teamFinderStatusRank(int32_t status);
// True when the filter, trimmed, is empty, or when the text holds every blank-separated word of it, ignoring case.
bool teamFinderTextMatchesFilter(const QString& text, const QString& filter);
// Opens the store at its premium category.
std::shared_ptr<input::IGameAction> makeTeamFinderPremiumStoreAction();

} // namespace quarn::gamewindow
