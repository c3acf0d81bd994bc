/*
 * Copies the map HUD, status bar and status panel values between this page and the client options.
 * One table pairs page members with option ids and serves both directions, so a pairing is stated
 * once. It mixes bool, double and unsigned members. Loading has to come before saving, since the
 * members hold zero or false until then.
 */
#include "config/THudQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(THudQMLOptionsPage::bindings) THudQMLOptionsPage::bindings = { {
    { &THudQMLOptionsPage::m_playerHudEnabled, EClientOption::PlayerHudEnabled },
    { &THudQMLOptionsPage::m_playerHudShowBars, EClientOption::PlayerHudShowBars },
    { &THudQMLOptionsPage::m_playerHudShowArcs, EClientOption::PlayerHudShowArcs },
    { &THudQMLOptionsPage::m_playerHudArcDistance, EClientOption::PlayerHudArcDistance },
    { &THudQMLOptionsPage::m_playerHudArcOpacity, EClientOption::PlayerHudArcOpacity },
    { &THudQMLOptionsPage::m_playerHudArcHeight, EClientOption::PlayerHudArcHeight },
    { &THudQMLOptionsPage::m_playerHudArcWidth, EClientOption::PlayerHudArcWidth },
    { &THudQMLOptionsPage::m_playerShowName, EClientOption::PlayerShowName },
    { &THudQMLOptionsPage::m_playerShowHealth, EClientOption::PlayerShowHealth },
    { &THudQMLOptionsPage::m_playerShowMana, EClientOption::PlayerShowMana },
    { &THudQMLOptionsPage::m_playerShowMarks, EClientOption::PlayerShowMarks },
    { &THudQMLOptionsPage::m_creatureHudEnabled, EClientOption::CreatureHudEnabled },
    { &THudQMLOptionsPage::m_creatureShowName, EClientOption::CreatureShowName },
    { &THudQMLOptionsPage::m_creatureShowHealth, EClientOption::CreatureShowHealth },
    { &THudQMLOptionsPage::m_creatureShowMarks, EClientOption::CreatureShowMarks },
    { &THudQMLOptionsPage::m_creatureNpcShowIcon, EClientOption::CreatureShowNpcIcon },
    { &THudQMLOptionsPage::m_statusBarEnabled, EClientOption::StatusBarEnabled },
    { &THudQMLOptionsPage::m_statusPanelEnabled, EClientOption::StatusPanelEnabled },
} };

void THudQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    // Emitted after the whole table is loaded, so QML never rereads a half-loaded page. One signal
    // serves for all properties.
    emit changed();
}

// Leaves the page as it is and emits no signal of its own. On a page that was never loaded, the
// arc opacity would still be 0 and would be written as such.
void THudQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

} // namespace quarn::config
