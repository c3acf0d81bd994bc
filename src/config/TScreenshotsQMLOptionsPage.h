#pragma once
// Options page: which events take a screenshot automatically, and what it shows.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TScreenshotsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool onlyGameWindow MEMBER m_onlyGameWindow NOTIFY changed)
    Q_PROPERTY(bool useBacklog MEMBER m_useBacklog NOTIFY changed)
    Q_PROPERTY(bool autoScreenshotsEnabled MEMBER m_autoScreenshotsEnabled NOTIFY changed)
    Q_PROPERTY(bool achievementEnabled MEMBER m_achievementEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryFullEnabled MEMBER m_bestiaryFullEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryPartlyEnabled MEMBER m_bestiaryPartlyEnabled NOTIFY changed)
    Q_PROPERTY(bool bossKillEnabled MEMBER m_bossKillEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvEEnabled MEMBER m_deathPvEEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvPEnabled MEMBER m_deathPvPEnabled NOTIFY changed)
    Q_PROPERTY(bool levelUpEnabled MEMBER m_levelUpEnabled NOTIFY changed)
    Q_PROPERTY(bool lowHitPointsEnabled MEMBER m_lowHitPointsEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxDamageEnabled MEMBER m_newMaxDamageEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxHealingEnabled MEMBER m_newMaxHealingEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillAssistEnabled MEMBER m_playerKillAssistEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillFullEnabled MEMBER m_playerKillFullEnabled NOTIFY changed)
    Q_PROPERTY(bool pvPAttackEnabled MEMBER m_pvPAttackEnabled NOTIFY changed)
    Q_PROPERTY(bool rewardChestEnabled MEMBER m_rewardChestEnabled NOTIFY changed)
    Q_PROPERTY(bool skillUpEnabled MEMBER m_skillUpEnabled NOTIFY changed)
    Q_PROPERTY(bool giftOfLifeEnabled MEMBER m_giftOfLifeEnabled NOTIFY changed)
    Q_PROPERTY(bool trackedLootEnabled MEMBER m_trackedLootEnabled NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

signals:
    void changed();

private:
    bool m_onlyGameWindow = false;
    bool m_useBacklog = false;
    bool m_autoScreenshotsEnabled = false;
    bool m_achievementEnabled = false;
    bool m_bestiaryFullEnabled = false;
    bool m_bestiaryPartlyEnabled = false;
    bool m_bossKillEnabled = false;
    bool m_deathPvEEnabled = false;
    bool m_deathPvPEnabled = false;
    bool m_levelUpEnabled = false;
    bool m_lowHitPointsEnabled = false;
    bool m_newMaxDamageEnabled = false;
    bool m_newMaxHealingEnabled = false;
    bool m_playerKillAssistEnabled = false;
    bool m_playerKillFullEnabled = false;
    bool m_pvPAttackEnabled = false;
    bool m_rewardChestEnabled = false;
    bool m_skillUpEnabled = false;
    bool m_giftOfLifeEnabled = false;
    bool m_trackedLootEnabled = false;

    static const std::array<TOptionBinding<TScreenshotsQMLOptionsPage>, 20> bindings;
};

} // namespace quarn::config
