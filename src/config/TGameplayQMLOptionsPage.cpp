#include "config/TGameplayQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(TGameplayQMLOptionsPage::bindings) TGameplayQMLOptionsPage::bindings = { {
    { &TGameplayQMLOptionsPage::m_allowAllToInspectPlayer, EClientOption::InspectPlayerAllowAllEnabled },
    { &TGameplayQMLOptionsPage::m_autoChaseEnabled, EClientOption::AutoChaseEnabled },
    { &TGameplayQMLOptionsPage::m_quickLootAllCorpsesOnCoordinate,
        EClientOption::QuickLootAllCorpsesOnCoordinateEnabled },
} };

void TGameplayQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    emit changed();
}

void TGameplayQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

void TGameplayQMLOptionsPage::setAutoChaseOff(bool Off)
{
    if (m_autoChaseEnabled == !Off)
        return;
    m_autoChaseEnabled = !Off;
    emit changed();
}

} // namespace quarn::config
