#pragma once
// Options page: the player's and the creatures' on-map HUD, the status bar and the status panel.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class THudQMLOptionsPage : public TOptionRowsPage<THudQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(bool, playerHudEnabled, PlayerHudEnabled)
    QUARN_OPTION_PROPERTY(bool, playerHudShowBars, PlayerHudShowBars)
    QUARN_OPTION_PROPERTY(bool, playerHudShowArcs, PlayerHudShowArcs)
    QUARN_OPTION_PROPERTY(double, playerHudArcDistance, PlayerHudArcDistance)
    QUARN_OPTION_PROPERTY(double, playerHudArcOpacity, PlayerHudArcOpacity)
    QUARN_OPTION_PROPERTY(double, playerHudArcHeight, PlayerHudArcHeight)
    QUARN_OPTION_PROPERTY(unsigned, playerHudArcWidth, PlayerHudArcWidth)
    QUARN_OPTION_PROPERTY(bool, playerShowName, PlayerShowName)
    QUARN_OPTION_PROPERTY(bool, playerShowHealth, PlayerShowHealth)
    QUARN_OPTION_PROPERTY(bool, playerShowMana, PlayerShowMana)
    QUARN_OPTION_PROPERTY(bool, playerShowMarks, PlayerShowMarks)
    QUARN_OPTION_PROPERTY(bool, creatureHudEnabled, CreatureHudEnabled)
    QUARN_OPTION_PROPERTY(bool, creatureShowName, CreatureShowName)
    QUARN_OPTION_PROPERTY(bool, creatureShowHealth, CreatureShowHealth)
    QUARN_OPTION_PROPERTY(bool, creatureShowMarks, CreatureShowMarks)
    QUARN_OPTION_PROPERTY(bool, creatureNpcShowIcon, CreatureShowNpcIcon)
    QUARN_OPTION_PROPERTY(bool, statusBarEnabled, StatusBarEnabled)
    QUARN_OPTION_PROPERTY(bool, statusPanelEnabled, StatusPanelEnabled)
signals:
    void changed();
};

} // namespace quarn::config
