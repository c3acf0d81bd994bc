#include "config/TGameWindowQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(TGameWindowQMLOptionsPage::bindings) TGameWindowQMLOptionsPage::bindings = { {
    { &TGameWindowQMLOptionsPage::m_showTextualEffects, EClientOption::GameWindowShowTextualEffects },
    { &TGameWindowQMLOptionsPage::m_showMessages, EClientOption::GameWindowShowMessages },
    { &TGameWindowQMLOptionsPage::m_showPrivateMessages, EClientOption::GameWindowShowPrivateMessages },
    { &TGameWindowQMLOptionsPage::m_showBoostedCreatureMessages, EClientOption::GameWindowShowBoostedCreatureMessages },
    { &TGameWindowQMLOptionsPage::m_showOfflineTrainingMessages, EClientOption::GameWindowShowOfflineTrainingMessages },
    { &TGameWindowQMLOptionsPage::m_showStoreMessages, EClientOption::GameWindowShowStoreMessages },
    { &TGameWindowQMLOptionsPage::m_showPotionMessages, EClientOption::GameWindowShowPotionMessages },
    { &TGameWindowQMLOptionsPage::m_showHotkeyUsageMessages, EClientOption::GameWindowShowHotkeyUsageMessages },
    { &TGameWindowQMLOptionsPage::m_showLootMessages, EClientOption::GameWindowShowLootMessages },
    { &TGameWindowQMLOptionsPage::m_showOwnSpells, EClientOption::GameWindowShowOwnSpells },
    { &TGameWindowQMLOptionsPage::m_showOthersSpells, EClientOption::GameWindowShowOthersSpells },
    { &TGameWindowQMLOptionsPage::m_showFrames, EClientOption::CombatShowFrames },
    { &TGameWindowQMLOptionsPage::m_showFramesPvp, EClientOption::CombatShowPvpFrames },
    { &TGameWindowQMLOptionsPage::m_showTargetFrame, EClientOption::GameWindowShowTargetFrame },
    { &TGameWindowQMLOptionsPage::m_showTargetHighlight, EClientOption::GameWindowShowTargetHighlight },
} };

void TGameWindowQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    emit changed();
}

void TGameWindowQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

void TGameWindowQMLOptionsPage::setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight)
{
    if (m_showTargetFrame == ShowFrame && m_showTargetHighlight == ShowHighlight)
        return;
    m_showTargetFrame = ShowFrame;
    m_showTargetHighlight = ShowHighlight;
    emit changed();
}

} // namespace quarn::config
