/*
 * Copies sound settings between the client options and the page, keeping the volume in
 * m_masterVolume and leaving the rows to loadRows and saveRows.
 */
#include "config/TSoundQMLOptionsPage.h"

#include "config/SoundEngineState.h"

namespace quarn::config {

void TSoundQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    m_masterVolume = static_cast<unsigned>(Options.getIntOption(EClientOption::SoundMasterVolume));
    loadRows(Options);
    emit changed();
}

void TSoundQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    Options.setIntOption(EClientOption::SoundMasterVolume, static_cast<int>(m_masterVolume));
    // A volume of 0 is not copied here, so after muting from 70 the second option still holds 70.
    if (m_masterVolume != 0)
        Options.setIntOption(EClientOption::SoundMasterVolumeOld, static_cast<int>(m_masterVolume));
    saveRows(Options);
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
