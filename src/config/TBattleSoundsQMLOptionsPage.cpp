/*
 * Moves the combat sound values between the page's members and the client options by means of one
 * table that pairs a member pointer with its option. Loading and saving are given the same table,
 * so a value cannot be read from one option and written back to another.
 */
#include "config/TBattleSoundsQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(TBattleSoundsQMLOptionsPage::bindings) TBattleSoundsQMLOptionsPage::bindings = { {
    { &TBattleSoundsQMLOptionsPage::m_ownVolume, EClientOption::SoundBattleOwnVolume },
    { &TBattleSoundsQMLOptionsPage::m_ownSpellsEnabled, EClientOption::SoundBattleOwnSpellsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_ownAttackSpellsEnabled, EClientOption::SoundBattleOwnAttackSpellsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_ownHealingSpellsEnabled, EClientOption::SoundBattleOwnHealingSpellsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_ownSupportSpellsEnabled, EClientOption::SoundBattleOwnSupportSpellsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_ownWeaponsEnabled, EClientOption::SoundBattleOwnWeaponsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_othersVolume, EClientOption::SoundBattleOthersVolume },
    { &TBattleSoundsQMLOptionsPage::m_othersSpellsEnabled, EClientOption::SoundBattleOthersSpellsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_othersAttackSpellsEnabled, EClientOption::SoundBattleOthersAttackSpellsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_othersHealingSpellsEnabled,
        EClientOption::SoundBattleOthersHealingSpellsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_othersSupportSpellsEnabled,
        EClientOption::SoundBattleOthersSupportSpellsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_othersWeaponsEnabled, EClientOption::SoundBattleOthersWeaponsEnabled },
    { &TBattleSoundsQMLOptionsPage::m_creaturesVolume, EClientOption::SoundBattleCreaturesVolume },
    { &TBattleSoundsQMLOptionsPage::m_creaturesNoisesEnabled, EClientOption::SoundBattleCreaturesNoisesEnabled },
    { &TBattleSoundsQMLOptionsPage::m_creaturesDeathEnabled, EClientOption::SoundBattleCreaturesDeathEnabled },
    { &TBattleSoundsQMLOptionsPage::m_creaturesAttacksEnabled, EClientOption::SoundBattleCreaturesAttacksEnabled },
} };

// The signal follows the complete load, so a receiver that reads the properties in response finds
// all sixteen values of the new options.
void TBattleSoundsQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    // The table is static and its member pointers name no object, hence the page itself is passed
    // along with it.
    loadBindings(*this, Options, bindings);
    emit changed();
}

// Only reads the page: the members keep their values and no changed signal is sent from here.
void TBattleSoundsQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

} // namespace quarn::config
