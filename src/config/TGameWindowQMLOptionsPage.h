#pragma once
// Options page: which messages and frames the game window draws.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TGameWindowQMLOptionsPage : public TOptionRowsPage<TGameWindowQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(bool, showTextualEffects, GameWindowShowTextualEffects)
    QUARN_OPTION_PROPERTY(bool, showMessages, GameWindowShowMessages)
    QUARN_OPTION_PROPERTY(bool, showPrivateMessages, GameWindowShowPrivateMessages)
    QUARN_OPTION_PROPERTY(bool, showBoostedCreatureMessages, GameWindowShowBoostedCreatureMessages)
    QUARN_OPTION_PROPERTY(bool, showOfflineTrainingMessages, GameWindowShowOfflineTrainingMessages)
    QUARN_OPTION_PROPERTY(bool, showStoreMessages, GameWindowShowStoreMessages)
    QUARN_OPTION_PROPERTY(bool, showPotionMessages, GameWindowShowPotionMessages)
    QUARN_OPTION_PROPERTY(bool, showHotkeyUsageMessages, GameWindowShowHotkeyUsageMessages)
    QUARN_OPTION_PROPERTY(bool, showLootMessages, GameWindowShowLootMessages)
    QUARN_OPTION_PROPERTY(bool, showOwnSpells, GameWindowShowOwnSpells)
    QUARN_OPTION_PROPERTY(bool, showOthersSpells, GameWindowShowOthersSpells)
    QUARN_OPTION_PROPERTY(bool, showFrames, CombatShowFrames)
    QUARN_OPTION_PROPERTY(bool, showFramesPvp, CombatShowPvpFrames)
    QUARN_OPTION_PROPERTY(bool, showTargetFrame, GameWindowShowTargetFrame)
    QUARN_OPTION_PROPERTY(bool, showTargetHighlight, GameWindowShowTargetHighlight)
public:
    // Sets both target marks at once, with one announcement for the pair.
    Q_INVOKABLE void setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight);

signals:
    void changed();
};

} // namespace quarn::config
