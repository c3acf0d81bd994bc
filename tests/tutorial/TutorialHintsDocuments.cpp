/*
 * Pastes the caller's text unchecked after "actions" and closes the object, so that text must be a
 * complete JSON value of its own.
 */
#include "TutorialHintsDocuments.h"

namespace quarn::tutorial::tests {

QByteArray hintsDocumentWithActions(const QByteArray& actions)
{
    return R"({"outfit": {"male": {"id": 128, "head": 78, "torso": 69, "legs": 58, "detail": 76, "addons": 0},
                          "female": {"id": 136, "head": 78, "torso": 69, "legs": 58, "detail": 76, "addons": 0}},
               "actions": )"
        + actions + "}";
}

} // namespace quarn::tutorial::tests
