/*
 * Copies the confirmation and login switches between the page and the client options, using one
 * table for both directions. The page must be loaded before it is saved, as its switches are false
 * until then.
 */
#include "config/TMiscQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(TMiscQMLOptionsPage::bindings) TMiscQMLOptionsPage::bindings = { {
    { &TMiscQMLOptionsPage::m_askBeforeBuyingStoreProducts, EClientOption::StoreAskBeforeBuyingProducts },
    { &TMiscQMLOptionsPage::m_askBeforeStowContainerContent, EClientOption::StashAskBeforeStowContainerContent },
    { &TMiscQMLOptionsPage::m_stayLoggedInByDefault, EClientOption::SessionRemainLoggedIn },
    { &TMiscQMLOptionsPage::m_optimizeConnectionStability, EClientOption::ConnectionStabilityOptimizationEnabled },
    { &TMiscQMLOptionsPage::m_quickLogin, EClientOption::QuickLogin },
} };

void TMiscQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    // Comes last, so that QML rereads the switches with their loaded values.
    emit changed();
}

void TMiscQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

} // namespace quarn::config
