#include "config/TSoundQMLOptionsPage.h"

#include "config/SoundEngineState.h"

namespace quarn::config {

// In property order after the master volume, which is also the order of loading and saving.
const decltype(TSoundQMLOptionsPage::bindings) TSoundQMLOptionsPage::bindings = { {
    { &TSoundQMLOptionsPage::m_musicVolume, EClientOption::SoundMusicVolume },
    { &TSoundQMLOptionsPage::m_anthemEnabled, EClientOption::SoundAnthemEnabled },
    { &TSoundQMLOptionsPage::m_ambienceVolume, EClientOption::SoundAmbienceVolume },
    { &TSoundQMLOptionsPage::m_itemsVolume, EClientOption::SoundItemsVolume },
    { &TSoundQMLOptionsPage::m_eatingEnabled, EClientOption::SoundEatingEnabled },
    { &TSoundQMLOptionsPage::m_moveItemEnabled, EClientOption::SoundMoveItemEnabled },
    { &TSoundQMLOptionsPage::m_eventsVolume, EClientOption::SoundEventsVolume },
} };

void TSoundQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    m_masterVolume = static_cast<unsigned>(Options.getIntOption(EClientOption::SoundMasterVolume));
    loadBindings(*this, Options, bindings);
    emit changed();
}

void TSoundQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    Options.setIntOption(EClientOption::SoundMasterVolume, static_cast<int>(m_masterVolume));
    if (m_masterVolume != 0)
        Options.setIntOption(EClientOption::SoundMasterVolumeOld, static_cast<int>(m_masterVolume));
    saveBindings(*this, Options, bindings);
}

bool TSoundQMLOptionsPage::soundEnabled() const
{
    return isSoundEngineInitialized() && m_masterVolume != 0;
}

bool TSoundQMLOptionsPage::soundEngineInitialized() const
{
    return isSoundEngineInitialized();
}

} // namespace quarn::config
