#pragma once
// Options page: which of the nine action bars are shown and how action buttons are drawn;
// it also collects the action bars whose assignments the player wants cleared when the
// dialog is applied. The game window's action-bar controller keeps its own instance as
// its snapshot of the display settings.

#include "config/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace quarn::config {

class TActionBarsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool showBottomActionBar1 MEMBER m_showBottomActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar2 MEMBER m_showBottomActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBar3 MEMBER m_showBottomActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showBottomActionBars MEMBER m_showBottomActionBars NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar1 MEMBER m_showLeftActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar2 MEMBER m_showLeftActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBar3 MEMBER m_showLeftActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showLeftActionBars MEMBER m_showLeftActionBars NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar1 MEMBER m_showRightActionBar1 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar2 MEMBER m_showRightActionBar2 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBar3 MEMBER m_showRightActionBar3 NOTIFY changed)
    Q_PROPERTY(bool showRightActionBars MEMBER m_showRightActionBars NOTIFY changed)
    Q_PROPERTY(bool showHotkey MEMBER m_showHotkey NOTIFY changed)
    Q_PROPERTY(bool showAmount MEMBER m_showAmount NOTIFY changed)
    Q_PROPERTY(bool showSpellParameters MEMBER m_showSpellParameters NOTIFY changed)
    Q_PROPERTY(bool showCooldown MEMBER m_showCooldown NOTIFY changed)
    Q_PROPERTY(bool showCooldownNumber MEMBER m_showCooldownNumber NOTIFY changed)
    Q_PROPERTY(bool allowTooltip MEMBER m_allowTooltip NOTIFY changed)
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
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Loading also withdraws every clear request.
    void loadFromClientOptions(const TClientOptions& Options) override;
    // Writes the lock flags back as loaded, so that saving never changes them; clear requests are not options.
    void saveToClientOptions(TClientOptions& Options) const override;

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

    bool m_showBottomActionBar1 = true;
    bool m_showBottomActionBar2 = false;
    bool m_showBottomActionBar3 = false;
    bool m_showBottomActionBars = true;
    bool m_showLeftActionBar1 = false;
    bool m_showLeftActionBar2 = false;
    bool m_showLeftActionBar3 = false;
    bool m_showLeftActionBars = true;
    bool m_showRightActionBar1 = false;
    bool m_showRightActionBar2 = false;
    bool m_showRightActionBar3 = false;
    bool m_showRightActionBars = true;
    bool m_bottomLocked = false;
    bool m_leftLocked = false;
    bool m_rightLocked = false;
    bool m_showHotkey = true;
    bool m_showAmount = true;
    bool m_showSpellParameters = true;
    bool m_showCooldown = true;
    bool m_showCooldownNumber = true;
    bool m_allowTooltip = true;
    std::array<bool, 9> m_clearRequests {};

    // The show flags, the lock flags, then the display flags: the order of loading and saving.
    static const std::array<TOptionBinding<TActionBarsQMLOptionsPage>, 21> bindings;
    // The show option of each action bar that can be cleared, in clear request order.
    static const std::array<EClientOption, 9> clearableActionBars;
};

} // namespace quarn::config
