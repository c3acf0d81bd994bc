#pragma once
// Options page: mouse and interface details, the loot colouring and item expiry display.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TInterfaceQMLOptionsPage : public TOptionRowsPage<TInterfaceQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(bool, highlightMouseTarget, MouseHighlightTarget)
    QUARN_OPTION_PROPERTY(bool, systemCursor, MouseSystemCursor)
    QUARN_OPTION_PROPERTY(bool, animatedMouseCursor, MouseAnimatedCursor)
    QUARN_OPTION_PROPERTY(bool, bigMouseCursor, MouseBigCursor)
    QUARN_OPTION_PROPERTY(bool, showCooldownBar, CooldownBarEnabled)
    QUARN_OPTION_PROPERTY(bool, showLinkCopyWarning, LinkCopyWarningEnabled)
    Q_PROPERTY(
        unsigned colorizeLootStyleIndex READ colorizeLootStyleIndex WRITE setColorizeLootStyleIndex NOTIFY changed)
    Q_PROPERTY(QStringList colorizeLootStyleListModel READ colorizeLootStyleListModel CONSTANT)
    TOptionRow<int> m_colorizeLootStyle { *this, &TClientOptions::getColorizeLootStyle,
        &TClientOptions::setColorizeLootStyle };
    QUARN_OPTION_PROPERTY(bool, showExpireInInventory, ShowExpireInInventory)
    QUARN_OPTION_PROPERTY(bool, showExpireInContainers, ShowExpireInContainers)
    QUARN_OPTION_PROPERTY(bool, showExpireWhenUnused, ShowExpireWhenUnused)
public:
    // Loot colouring styles: 0 none, 1 normal, 2 compact.
    static constexpr int colorizeLootStyleCount = 3;
    // The translated name of a style; "dummy_unknown" translated for any other value.
    static QString colorizeLootStyleName(int Style);

    unsigned colorizeLootStyleIndex() const;
    void setColorizeLootStyleIndex(unsigned Index);
    QStringList colorizeLootStyleListModel() const;

signals:
    void changed();
};

} // namespace quarn::config
