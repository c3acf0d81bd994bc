#pragma once
// The sound engine's log categories: only fatal messages are on until logging rules switch the others on.

#include <QLoggingCategory>

namespace quarn::sound {

Q_DECLARE_LOGGING_CATEGORY(soundLog)
Q_DECLARE_LOGGING_CATEGORY(soundFadesLog)
Q_DECLARE_LOGGING_CATEGORY(soundMusicLog)
Q_DECLARE_LOGGING_CATEGORY(soundAmbienceLog)
Q_DECLARE_LOGGING_CATEGORY(soundObjectSoundsLog)
Q_DECLARE_LOGGING_CATEGORY(soundTokensLog)

} // namespace quarn::sound
