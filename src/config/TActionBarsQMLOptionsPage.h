#pragma once
// Options page: which of the nine action bars are shown and how action buttons are drawn;
// it also collects the action bars whose assignments the player wants cleared when the
// dialog is applied. The game window's action-bar controller keeps its own instance as
// its snapshot of the display settings.

#include "config/TOptionRowsPage.h"

#include <array>
#include <vector>

namespace quarn::config {

class TActionBarsQMLOptionsPage : public TOptionRowsPage<TActionBarsQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showBottomActionBar1, ActionBarShowBottom1, true)
    QUARN_OPTION_PROPERTY(bool, showBottomActionBar2, ActionBarShowBottom2)
    QUARN_OPTION_PROPERTY(bool, showBottomActionBar3, ActionBarShowBottom3)
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showBottomActionBars, ActionBarsShowBottom, true)
    QUARN_OPTION_PROPERTY(bool, showLeftActionBar1, ActionBarShowLeft1)
    QUARN_OPTION_PROPERTY(bool, showLeftActionBar2, ActionBarShowLeft2)
    QUARN_OPTION_PROPERTY(bool, showLeftActionBar3, ActionBarShowLeft3)
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showLeftActionBars, ActionBarsShowLeft, true)
    QUARN_OPTION_PROPERTY(bool, showRightActionBar1, ActionBarShowRight1)
    QUARN_OPTION_PROPERTY(bool, showRightActionBar2, ActionBarShowRight2)
    QUARN_OPTION_PROPERTY(bool, showRightActionBar3, ActionBarShowRight3)
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showRightActionBars, ActionBarsShowRight, true)
    // Not shown: loaded and written back as they were, so that saving the page never changes them.
    TOptionRow<bool> m_bottomLocked { *this, EClientOption::ActionBarBottomLocked };
    TOptionRow<bool> m_leftLocked { *this, EClientOption::ActionBarLeftLocked };
    TOptionRow<bool> m_rightLocked { *this, EClientOption::ActionBarRightLocked };
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showHotkey, ActionButtonShowHotkey, true)
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showAmount, ActionButtonShowAmount, true)
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showSpellParameters, ActionButtonShowSpellParameters, true)
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showCooldown, ActionButtonShowGraphicalCooldown, true)
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, showCooldownNumber, ActionButtonShowCooldownNumbers, true)
    QUARN_OPTION_PROPERTY_WITH_INITIAL(bool, allowTooltip, ActionButtonAllowTooltip, true)
    Q_PROPERTY(bool clearBottomActionBar1 READ clearBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar2 READ clearBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearBottomActionBar3 READ clearBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar1 READ clearLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar2 READ clearLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearLeftActionBar3 READ clearLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar1 READ clearRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar2 READ clearRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool clearRightActionBar3 READ clearRightActionBar3 NOTIFY changed)
public:
    // Loading also withdraws every clear request; the requests are no options and are never saved.
    void loadFromClientOptions(const TClientOptions& Options) override;

    // The show options of the action bars whose clearing is requested, in the order bottom 1 to 3,
    // left 1 to 3, right 1 to 3; the dialog clears them in the current hotkey preset.
    std::vector<EClientOption> actionBarsToClear() const;
    // Withdraws every clear request once the dialog has applied them.
    void clearRequestsApplied();

    bool clearBottomActionBar1() const { return m_clearRequests[0]; }
    bool clearBottomActionBar2() const { return m_clearRequests[1]; }
    bool clearBottomActionBar3() const { return m_clearRequests[2]; }
    bool clearLeftActionBar1() const { return m_clearRequests[3]; }
    bool clearLeftActionBar2() const { return m_clearRequests[4]; }
    bool clearLeftActionBar3() const { return m_clearRequests[5]; }
    bool clearRightActionBar1() const { return m_clearRequests[6]; }
    bool clearRightActionBar2() const { return m_clearRequests[7]; }
    bool clearRightActionBar3() const { return m_clearRequests[8]; }

public slots:
    // Each toggles its clear request: a second click withdraws it.
    void onClearBottomActionBar1Clicked() { toggleClearRequest(0); }
    void onClearBottomActionBar2Clicked() { toggleClearRequest(1); }
    void onClearBottomActionBar3Clicked() { toggleClearRequest(2); }
    void onClearLeftActionBar1Clicked() { toggleClearRequest(3); }
    void onClearLeftActionBar2Clicked() { toggleClearRequest(4); }
    void onClearLeftActionBar3Clicked() { toggleClearRequest(5); }
    void onClearRightActionBar1Clicked() { toggleClearRequest(6); }
    void onClearRightActionBar2Clicked() { toggleClearRequest(7); }
    void onClearRightActionBar3Clicked() { toggleClearRequest(8); }

signals:
    void changed();

private:
    void toggleClearRequest(std::size_t Bar);

    std::array<bool, 9> m_clearRequests {};

    // The show option of each action bar that can be cleared, in clear request order.
    static const std::array<EClientOption, 9> clearableActionBars;
};

} // namespace quarn::config
