/*
 * Supplies the "news" button kind, with TNewsButtonController::connectToGameSession as its session
 * hook.
 */
#include "gamewindow/news/NewsButtonKinds.h"

#include "gamewindow/news/TNewsButtonController.h"

namespace quarn::gamewindow {

TButtonBarButtonKinds newsButtonKinds()
{
    return { buttonBarButtonKind("news", &TNewsButtonController::connectToGameSession) };
}

} // namespace quarn::gamewindow
