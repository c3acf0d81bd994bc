/*
 * Ties the page's two switches to their client options through one table, which loading and saving
 * share, so a row added or dropped there changes both directions at once.
 */
#include "config/TTournamentQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(TTournamentQMLOptionsPage::bindings) TTournamentQMLOptionsPage::bindings = { {
    { &TTournamentQMLOptionsPage::m_showDailyRemainingTournamentPlaytimeIndicator,
        EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator },
    { &TTournamentQMLOptionsPage::m_openCharacterTrackingChannelOnLogin,
        EClientOption::OpenCharacterTrackingChannelOnLogin },
} };

void TTournamentQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    // Comes after the load, so that a listener reads the new values.
    emit changed();
}

void TTournamentQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

} // namespace quarn::config
