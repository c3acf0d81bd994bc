/*
 * Wraps the progress text in an action for the base class to publish. The text is passed on as it
 * stands: an empty string is accepted, a missing or non-string value throws.
 */
#include "tutorial/TSessiondumpHintTutorialProgress.h"

#include "input/TGameActionTutorialProgress.h"

namespace quarn::tutorial {

TSessiondumpHintTutorialProgress::TSessiondumpHintTutorialProgress(const QString& Progress)
    : TSessiondumpHintPublishGameAction(TutorialProgress, std::make_shared<input::TGameActionTutorialProgress>(Progress))
{
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintTutorialProgress::createFromJsonObject(
    const QJsonObject& HintObject)
{
    return std::make_shared<TSessiondumpHintTutorialProgress>(
        requireString(HintObject, QStringLiteral("tutorialprogress")));
}

} // namespace quarn::tutorial
