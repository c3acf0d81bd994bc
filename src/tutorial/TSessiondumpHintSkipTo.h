#pragma once
// A hint that moves the tutorial replay to another time.

#include "tutorial/TSessiondumpHintPublishGameAction.h"

namespace quarn::tutorial {

class TSessiondumpHintSkipTo : public TSessiondumpHintPublishGameAction {
public:
    explicit TSessiondumpHintSkipTo(int64_t SkipToTimestamp);

    // Reads "skiptotimestamp" (an integer, required).
    static std::shared_ptr<TSessiondumpHintBase> createFromJsonObject(const QJsonObject& HintObject);
};

} // namespace quarn::tutorial
