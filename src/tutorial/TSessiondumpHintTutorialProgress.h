#pragma once
// A hint that reports how far the player got in the tutorial ("TutorialEnd" at its end).

#include "tutorial/TSessiondumpHintPublishGameAction.h"

namespace quarn::tutorial {

class TSessiondumpHintTutorialProgress : public TSessiondumpHintPublishGameAction {
public:
    explicit TSessiondumpHintTutorialProgress(const QString& Progress);

    // Reads "tutorialprogress" (a string, required).
    static std::shared_ptr<TSessiondumpHintBase> createFromJsonObject(const QJsonObject& HintObject);
};

} // namespace quarn::tutorial
