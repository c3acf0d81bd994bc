#pragma once
// Options page: confirmations and login behaviour.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TMiscQMLOptionsPage : public TOptionRowsPage<TMiscQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(bool, askBeforeBuyingStoreProducts, StoreAskBeforeBuyingProducts)
    QUARN_OPTION_PROPERTY(bool, askBeforeStowContainerContent, StashAskBeforeStowContainerContent)
    QUARN_OPTION_PROPERTY(bool, stayLoggedInByDefault, SessionRemainLoggedIn)
    QUARN_OPTION_PROPERTY(bool, optimizeConnectionStability, ConnectionStabilityOptimizationEnabled)
    QUARN_OPTION_PROPERTY(bool, quickLogin, QuickLogin)
signals:
    void changed();
};

} // namespace quarn::config
