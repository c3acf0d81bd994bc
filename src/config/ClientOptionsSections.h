#pragma once
// Readers and writers of the small sections of the client options file: the
// button bar, chat, the ignore lists, the survey and the pinned characters.
// A missing or mistyped member never fails; it reads as its default.

#include "config/TButtonBarOptions.h"
#include "config/TChatOptions.h"
#include "config/TSurveyInvitationOptions.h"
#include "config/TWhiteBlacklistOptions.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <set>
#include <vector>

namespace quarn::config {

// Button words in list order; a value without a word is left out.
QJsonArray controlButtonNames(const std::vector<int>& buttons);
// Buttons of the words in order; a word of no button is left out.
std::vector<int> controlButtonIds(const QJsonArray& names);

TButtonBarOptions readControlButtonsOptions(const QJsonObject& object);
QJsonObject writeControlButtonsOptions(const TButtonBarOptions& options);
TChatOptions readChatOptions(const QJsonObject& object);
QJsonObject writeChatOptions(const TChatOptions& options);
TWhiteBlacklistOptions readWhiteBlacklistOptions(const QJsonObject& object);
QJsonObject writeWhiteBlacklistOptions(const TWhiteBlacklistOptions& options);
TSurveyInvitationOptions readSurveyOptions(const QJsonObject& object);
QJsonObject writeSurveyOptions(const TSurveyInvitationOptions& options);
// Each element's text hex-decoded into the set.
std::set<QByteArray> readPinnedCharacters(const QJsonArray& array);
// Lower-case hexadecimal, in ascending byte order.
QJsonArray writePinnedCharacters(const std::set<QByteArray>& pinnedCharacters);

} // namespace quarn::config
