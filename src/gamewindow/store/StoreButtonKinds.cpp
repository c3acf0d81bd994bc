/*
 * Supplies the store's single button kind, pairing the key "store" with TStoreButtonController's
 * connectToGameSession.
 */
#include "gamewindow/store/StoreButtonKinds.h"

#include "gamewindow/store/TStoreButtonController.h"

namespace quarn::gamewindow {

TButtonBarButtonKinds storeButtonKinds()
{
    return { buttonBarButtonKind("store", &TStoreButtonController::connectToGameSession) };
}

} // namespace quarn::gamewindow
