/*
 * Wraps the target time of the hint object in a skip action for the base class to publish. From
 * JSON the time must fit signed 32 bits, though the constructor takes 64.
 */
#include "tutorial/TSessiondumpHintSkipTo.h"

#include "input/TGameActionSessiondumpSkipTo.h"

namespace quarn::tutorial {

TSessiondumpHintSkipTo::TSessiondumpHintSkipTo(int64_t SkipToTimestamp)
    : TSessiondumpHintPublishGameAction(SkipTo, std::make_shared<input::TGameActionSessiondumpSkipTo>(SkipToTimestamp))
{
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintSkipTo::createFromJsonObject(const QJsonObject& HintObject)
{
    return std::make_shared<TSessiondumpHintSkipTo>(requireInteger(HintObject, QStringLiteral("skiptotimestamp")));
}

} // namespace quarn::tutorial
