#pragma once
// The start parameters of the tutorial: a recorded session with hints, played for a character
// before it enters the game world, whose progress is reported.

#include "gamesession/TSessiondumpGameSessionMetaInfo.h"

#include <QString>
#include <QUrl>

namespace quarn::game {

class TTutorialSessiondumpGameSessionMetaInfo : public TSessiondumpGameSessionMetaInfo {
public:
    static constexpr int32_t Kind = 2;

    int32_t getSessionKind() const override;

    QString characterName;
    bool isMale = false;
    QUrl tutorialProgressUrl;
    QString clientSessionId;
};

} // namespace quarn::game
