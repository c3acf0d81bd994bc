#pragma once
// The start parameters of the playback of a recorded session: one entry of a session-dump
// catalogue.

#include "gamesession/TGameSessionMetaInfo.h"

#include <QUrl>

namespace quarn::game {

class TSessiondumpGameSessionMetaInfo : public TGameSessionMetaInfo {
public:
    static constexpr int32_t Kind = 1;

    int32_t getSessionKind() const override;

    QUrl url;
    // Empty when the entry has no hint document.
    QUrl hintsUrl;
    int32_t fileSize = 0;
    int64_t durationMilliseconds = 0;
    // 1 when the entry has a hint document.
    int32_t hasHints = 0;
    // Whose per-character configuration the playback loads; catalogue entries give 0.
    int32_t characterId = 0;
    // Set for a playback that a game action asked for, unset for one queued at login.
    bool startedByGameAction = false;
};

} // namespace quarn::game
