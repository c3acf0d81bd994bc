/*
 * Defines the categories under dotted names, so that a single rule such as sound.*=true reaches
 * all those below sound.
 */
#include "sound/SoundLogging.h"

namespace quarn::sound {

Q_LOGGING_CATEGORY(soundLog, "sound", QtFatalMsg)
Q_LOGGING_CATEGORY(soundFadesLog, "sound.fades", QtFatalMsg)
Q_LOGGING_CATEGORY(soundMusicLog, "sound.music", QtFatalMsg)
Q_LOGGING_CATEGORY(soundAmbienceLog, "sound.ambience", QtFatalMsg)
Q_LOGGING_CATEGORY(soundObjectSoundsLog, "sound.ambience.objectsounds", QtFatalMsg)
Q_LOGGING_CATEGORY(soundTokensLog, "sound.tokens", QtFatalMsg)

} // namespace quarn::sound
