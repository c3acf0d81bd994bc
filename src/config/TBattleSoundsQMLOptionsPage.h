#pragma once
// Options page: volumes and switches of combat sounds: the player's own, other players' and creatures'.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TBattleSoundsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(unsigned ownVolume MEMBER m_ownVolume NOTIFY changed)
    Q_PROPERTY(bool ownSpellsEnabled MEMBER m_ownSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownAttackSpellsEnabled MEMBER m_ownAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownHealingSpellsEnabled MEMBER m_ownHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownSupportSpellsEnabled MEMBER m_ownSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownWeaponsEnabled MEMBER m_ownWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(unsigned othersVolume MEMBER m_othersVolume NOTIFY changed)
    Q_PROPERTY(bool othersSpellsEnabled MEMBER m_othersSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersAttackSpellsEnabled MEMBER m_othersAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersHealingSpellsEnabled MEMBER m_othersHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersSupportSpellsEnabled MEMBER m_othersSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersWeaponsEnabled MEMBER m_othersWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(unsigned creaturesVolume MEMBER m_creaturesVolume NOTIFY changed)
    Q_PROPERTY(bool creaturesNoisesEnabled MEMBER m_creaturesNoisesEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesDeathEnabled MEMBER m_creaturesDeathEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesAttacksEnabled MEMBER m_creaturesAttacksEnabled NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

signals:
    void changed();

private:
    unsigned m_ownVolume = 0;
    bool m_ownSpellsEnabled = false;
    bool m_ownAttackSpellsEnabled = false;
    bool m_ownHealingSpellsEnabled = false;
    bool m_ownSupportSpellsEnabled = false;
    bool m_ownWeaponsEnabled = false;
    unsigned m_othersVolume = 0;
    bool m_othersSpellsEnabled = false;
    bool m_othersAttackSpellsEnabled = false;
    bool m_othersHealingSpellsEnabled = false;
    bool m_othersSupportSpellsEnabled = false;
    bool m_othersWeaponsEnabled = false;
    unsigned m_creaturesVolume = 0;
    bool m_creaturesNoisesEnabled = false;
    bool m_creaturesDeathEnabled = false;
    bool m_creaturesAttacksEnabled = false;

    static const std::array<TOptionBinding<TBattleSoundsQMLOptionsPage>, 16> bindings;
};

} // namespace quarn::config
