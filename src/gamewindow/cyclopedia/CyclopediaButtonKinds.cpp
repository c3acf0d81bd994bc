/*
 * Pairs each cyclopedia button's name with the controller function that connects it to a game
 * session, and returns both pairs as one list.
 */
#include "gamewindow/cyclopedia/CyclopediaButtonKinds.h"

#include "gamewindow/cyclopedia/TBosstiaryButtonController.h"
#include "gamewindow/cyclopedia/TCyclopediaButtonController.h"

namespace quarn::gamewindow {

TButtonBarButtonKinds cyclopediaButtonKinds()
{
    return { buttonBarButtonKind("bosstiary", &TBosstiaryButtonController::connectToGameSession),
        buttonBarButtonKind("cyclopedia", &TCyclopediaButtonController::connectToGameSession) };
}

} // namespace quarn::gamewindow
