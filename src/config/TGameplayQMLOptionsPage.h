#pragma once
// Options page: gameplay choices (who may inspect the player, chasing, quick loot).
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TGameplayQMLOptionsPage : public TOptionRowsPage<TGameplayQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(bool, allowAllToInspectPlayer, InspectPlayerAllowAllEnabled)
    Q_PROPERTY(bool autoChaseOff READ autoChaseOff WRITE setAutoChaseOff NOTIFY changed)
    TOptionRow<bool> m_autoChaseEnabled { *this, EClientOption::AutoChaseEnabled };
    QUARN_OPTION_PROPERTY(bool, quickLootAllCorpsesOnCoordinate, QuickLootAllCorpsesOnCoordinateEnabled)
public:
    bool allowAllToInspectPlayer() const { return m_allowAllToInspectPlayer; }
    // The page shows "off" where the option stores "enabled".
    bool autoChaseOff() const { return !m_autoChaseEnabled; }
    void setAutoChaseOff(bool Off);

signals:
    void changed();
};

} // namespace quarn::config
