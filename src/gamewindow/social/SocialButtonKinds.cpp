/*
 * Pairs the name "social" with the controller method that takes the game session.
 */
#include "gamewindow/social/SocialButtonKinds.h"

#include "gamewindow/social/TSocialButtonController.h"

namespace quarn::gamewindow {

TButtonBarButtonKinds socialButtonKinds()
{
    return { buttonBarButtonKind("social", &TSocialButtonController::setGameSession) };
}

} // namespace quarn::gamewindow
