#include "config/TActionBarsQMLOptionsPage.h"

namespace quarn::config {

const decltype(TActionBarsQMLOptionsPage::bindings) TActionBarsQMLOptionsPage::bindings = { {
    { &TActionBarsQMLOptionsPage::m_showBottomActionBar1, EClientOption::ActionBarShowBottom1 },
    { &TActionBarsQMLOptionsPage::m_showBottomActionBar2, EClientOption::ActionBarShowBottom2 },
    { &TActionBarsQMLOptionsPage::m_showBottomActionBar3, EClientOption::ActionBarShowBottom3 },
    { &TActionBarsQMLOptionsPage::m_showBottomActionBars, EClientOption::ActionBarsShowBottom },
    { &TActionBarsQMLOptionsPage::m_showLeftActionBar1, EClientOption::ActionBarShowLeft1 },
    { &TActionBarsQMLOptionsPage::m_showLeftActionBar2, EClientOption::ActionBarShowLeft2 },
    { &TActionBarsQMLOptionsPage::m_showLeftActionBar3, EClientOption::ActionBarShowLeft3 },
    { &TActionBarsQMLOptionsPage::m_showLeftActionBars, EClientOption::ActionBarsShowLeft },
    { &TActionBarsQMLOptionsPage::m_showRightActionBar1, EClientOption::ActionBarShowRight1 },
    { &TActionBarsQMLOptionsPage::m_showRightActionBar2, EClientOption::ActionBarShowRight2 },
    { &TActionBarsQMLOptionsPage::m_showRightActionBar3, EClientOption::ActionBarShowRight3 },
    { &TActionBarsQMLOptionsPage::m_showRightActionBars, EClientOption::ActionBarsShowRight },
    { &TActionBarsQMLOptionsPage::m_bottomLocked, EClientOption::ActionBarBottomLocked },
    { &TActionBarsQMLOptionsPage::m_leftLocked, EClientOption::ActionBarLeftLocked },
    { &TActionBarsQMLOptionsPage::m_rightLocked, EClientOption::ActionBarRightLocked },
    { &TActionBarsQMLOptionsPage::m_showHotkey, EClientOption::ActionButtonShowHotkey },
    { &TActionBarsQMLOptionsPage::m_showAmount, EClientOption::ActionButtonShowAmount },
    { &TActionBarsQMLOptionsPage::m_showSpellParameters, EClientOption::ActionButtonShowSpellParameters },
    { &TActionBarsQMLOptionsPage::m_showCooldown, EClientOption::ActionButtonShowGraphicalCooldown },
    { &TActionBarsQMLOptionsPage::m_showCooldownNumber, EClientOption::ActionButtonShowCooldownNumbers },
    { &TActionBarsQMLOptionsPage::m_allowTooltip, EClientOption::ActionButtonAllowTooltip },
} };

const decltype(TActionBarsQMLOptionsPage::clearableActionBars) TActionBarsQMLOptionsPage::clearableActionBars = {
    EClientOption::ActionBarShowBottom1,
    EClientOption::ActionBarShowBottom2,
    EClientOption::ActionBarShowBottom3,
    EClientOption::ActionBarShowLeft1,
    EClientOption::ActionBarShowLeft2,
    EClientOption::ActionBarShowLeft3,
    EClientOption::ActionBarShowRight1,
    EClientOption::ActionBarShowRight2,
    EClientOption::ActionBarShowRight3,
};

void TActionBarsQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    m_clearRequests.fill(false);
    emit changed();
}

void TActionBarsQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

std::vector<EClientOption> TActionBarsQMLOptionsPage::actionBarsToClear() const
{
    std::vector<EClientOption> result;
    for (std::size_t bar = 0; bar < clearableActionBars.size(); ++bar) {
        if (m_clearRequests[bar])
            result.push_back(clearableActionBars[bar]);
    }
    return result;
}

void TActionBarsQMLOptionsPage::clearRequestsApplied()
{
    m_clearRequests.fill(false);
    emit changed();
}

void TActionBarsQMLOptionsPage::toggleClearRequest(std::size_t Bar)
{
    m_clearRequests[Bar] = !m_clearRequests[Bar];
    emit changed();
}

} // namespace quarn::config
