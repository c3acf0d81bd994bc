#pragma once
// Options page: which messages and frames the game window draws.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TGameWindowQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool showTextualEffects MEMBER m_showTextualEffects NOTIFY changed)
    Q_PROPERTY(bool showMessages MEMBER m_showMessages NOTIFY changed)
    Q_PROPERTY(bool showPrivateMessages MEMBER m_showPrivateMessages NOTIFY changed)
    Q_PROPERTY(bool showBoostedCreatureMessages MEMBER m_showBoostedCreatureMessages NOTIFY changed)
    Q_PROPERTY(bool showOfflineTrainingMessages MEMBER m_showOfflineTrainingMessages NOTIFY changed)
    Q_PROPERTY(bool showStoreMessages MEMBER m_showStoreMessages NOTIFY changed)
    Q_PROPERTY(bool showPotionMessages MEMBER m_showPotionMessages NOTIFY changed)
    Q_PROPERTY(bool showHotkeyUsageMessages MEMBER m_showHotkeyUsageMessages NOTIFY changed)
    Q_PROPERTY(bool showLootMessages MEMBER m_showLootMessages NOTIFY changed)
    Q_PROPERTY(bool showOwnSpells MEMBER m_showOwnSpells NOTIFY changed)
    Q_PROPERTY(bool showOthersSpells MEMBER m_showOthersSpells NOTIFY changed)
    Q_PROPERTY(bool showFrames MEMBER m_showFrames NOTIFY changed)
    Q_PROPERTY(bool showFramesPvp MEMBER m_showFramesPvp NOTIFY changed)
    Q_PROPERTY(bool showTargetFrame MEMBER m_showTargetFrame NOTIFY changed)
    Q_PROPERTY(bool showTargetHighlight MEMBER m_showTargetHighlight NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

    // Sets both target marks at once, with one announcement for the pair.
    Q_INVOKABLE void setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight);

signals:
    void changed();

private:
    bool m_showTextualEffects = false;
    bool m_showMessages = false;
    bool m_showPrivateMessages = false;
    bool m_showBoostedCreatureMessages = false;
    bool m_showOfflineTrainingMessages = false;
    bool m_showStoreMessages = false;
    bool m_showPotionMessages = false;
    bool m_showHotkeyUsageMessages = false;
    bool m_showLootMessages = false;
    bool m_showOwnSpells = false;
    bool m_showOthersSpells = false;
    bool m_showFrames = false;
    bool m_showFramesPvp = false;
    bool m_showTargetFrame = false;
    bool m_showTargetHighlight = false;

    static const std::array<TOptionBinding<TGameWindowQMLOptionsPage>, 15> bindings;
};

} // namespace quarn::config
