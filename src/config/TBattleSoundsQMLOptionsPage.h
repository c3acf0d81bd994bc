/*
 * Declares the combat sound values in three groups, each made of one unsigned volume followed by
 * its bool switches. The values stay in the page while the player edits them, and the changed
 * signal tells the view when to read them again.
 */
#pragma once
// Options page: volumes and switches of combat sounds: the player's own, other players' and creatures'.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

// The class passes itself to its base as the template argument, which lets the base work with this
// concrete page type.
class TBattleSoundsQMLOptionsPage : public TOptionRowsPage<TBattleSoundsQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(unsigned, ownVolume, SoundBattleOwnVolume)
    QUARN_OPTION_PROPERTY(bool, ownSpellsEnabled, SoundBattleOwnSpellsEnabled)
    QUARN_OPTION_PROPERTY(bool, ownAttackSpellsEnabled, SoundBattleOwnAttackSpellsEnabled)
    QUARN_OPTION_PROPERTY(bool, ownHealingSpellsEnabled, SoundBattleOwnHealingSpellsEnabled)
    QUARN_OPTION_PROPERTY(bool, ownSupportSpellsEnabled, SoundBattleOwnSupportSpellsEnabled)
    QUARN_OPTION_PROPERTY(bool, ownWeaponsEnabled, SoundBattleOwnWeaponsEnabled)
    QUARN_OPTION_PROPERTY(unsigned, othersVolume, SoundBattleOthersVolume)
    QUARN_OPTION_PROPERTY(bool, othersSpellsEnabled, SoundBattleOthersSpellsEnabled)
    QUARN_OPTION_PROPERTY(bool, othersAttackSpellsEnabled, SoundBattleOthersAttackSpellsEnabled)
    QUARN_OPTION_PROPERTY(bool, othersHealingSpellsEnabled, SoundBattleOthersHealingSpellsEnabled)
    QUARN_OPTION_PROPERTY(bool, othersSupportSpellsEnabled, SoundBattleOthersSupportSpellsEnabled)
    QUARN_OPTION_PROPERTY(bool, othersWeaponsEnabled, SoundBattleOthersWeaponsEnabled)
    QUARN_OPTION_PROPERTY(unsigned, creaturesVolume, SoundBattleCreaturesVolume)
    QUARN_OPTION_PROPERTY(bool, creaturesNoisesEnabled, SoundBattleCreaturesNoisesEnabled)
    QUARN_OPTION_PROPERTY(bool, creaturesDeathEnabled, SoundBattleCreaturesDeathEnabled)
    QUARN_OPTION_PROPERTY(bool, creaturesAttacksEnabled, SoundBattleCreaturesAttacksEnabled)
signals:
    // Carries no value, so a receiver has to read the properties again. A class template cannot
    // have Q_OBJECT, so the signal has to be declared here and not in TOptionRowsPage.
    void changed();
};

} // namespace quarn::config
