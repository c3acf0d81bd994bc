/*
 * Connects the interface sound volume and the switches for chat, party and other notification
 * sounds to their client options. Loading copies the options into the page's members and then
 * signals the change, and saving copies the members back. Both use the same table, so a property
 * without a row there takes part in neither.
 */
#include "config/TUISoundsQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(TUISoundsQMLOptionsPage::bindings) TUISoundsQMLOptionsPage::bindings = { {
    { &TUISoundsQMLOptionsPage::m_uiVolume, EClientOption::SoundUiVolume },
    { &TUISoundsQMLOptionsPage::m_uiInteractionsEnabled, EClientOption::SoundUiInteractionsEnabled },
    { &TUISoundsQMLOptionsPage::m_partyEnabled, EClientOption::SoundPartyEnabled },
    { &TUISoundsQMLOptionsPage::m_vipEnabled, EClientOption::SoundVipEnabled },
    { &TUISoundsQMLOptionsPage::m_chatEnabled, EClientOption::SoundChatEnabled },
    { &TUISoundsQMLOptionsPage::m_partyMessagesEnabled, EClientOption::SoundPartyMessagesEnabled },
    { &TUISoundsQMLOptionsPage::m_guildMessagesEnabled, EClientOption::SoundGuildMessagesEnabled },
    { &TUISoundsQMLOptionsPage::m_privateMessagesWithoutTabEnabled,
        EClientOption::SoundPrivateMessagesWithoutTabEnabled },
    { &TUISoundsQMLOptionsPage::m_privateMessagesEnabled, EClientOption::SoundPrivateMessagesEnabled },
    { &TUISoundsQMLOptionsPage::m_npcMessageseEnabled, EClientOption::SoundNpcMessagesEnabled },
    { &TUISoundsQMLOptionsPage::m_globalMessagesEnabled, EClientOption::SoundGlobalMessagesEnabled },
    { &TUISoundsQMLOptionsPage::m_teamFinderMessagesEnabled, EClientOption::SoundTeamFinderMessagesEnabled },
    { &TUISoundsQMLOptionsPage::m_raidMessagesEnabled, EClientOption::SoundRaidMessagesEnabled },
    { &TUISoundsQMLOptionsPage::m_systemMessagesEnabled, EClientOption::SoundSystemMessagesEnabled },
} };

void TUISoundsQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    // Emitted once for the whole page and after the last row, so that no listener sees half-loaded
    // values.
    emit changed();
}

// Const, because saving reads the members and changes just the options passed in; no signal
// follows.
void TUISoundsQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

} // namespace quarn::config
