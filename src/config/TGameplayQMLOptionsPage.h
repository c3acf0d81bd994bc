#pragma once
// Options page: gameplay choices (who may inspect the player, chasing, quick loot).
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TGameplayQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool allowAllToInspectPlayer MEMBER m_allowAllToInspectPlayer NOTIFY changed)
    Q_PROPERTY(bool autoChaseOff READ autoChaseOff WRITE setAutoChaseOff NOTIFY changed)
    Q_PROPERTY(bool quickLootAllCorpsesOnCoordinate MEMBER m_quickLootAllCorpsesOnCoordinate NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

    // The page shows "off" where the option stores "enabled".
    bool autoChaseOff() const { return !m_autoChaseEnabled; }
    void setAutoChaseOff(bool Off);

signals:
    void changed();

private:
    bool m_allowAllToInspectPlayer = false;
    bool m_autoChaseEnabled = false;
    bool m_quickLootAllCorpsesOnCoordinate = false;

    static const std::array<TOptionBinding<TGameplayQMLOptionsPage>, 3> bindings;
};

} // namespace quarn::config
