#pragma once
// Options page: mouse and interface details, the loot colouring and item expiry display.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TInterfaceQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool highlightMouseTarget MEMBER m_highlightMouseTarget NOTIFY changed)
    Q_PROPERTY(bool systemCursor MEMBER m_systemCursor NOTIFY changed)
    Q_PROPERTY(bool animatedMouseCursor MEMBER m_animatedMouseCursor NOTIFY changed)
    Q_PROPERTY(bool bigMouseCursor MEMBER m_bigMouseCursor NOTIFY changed)
    Q_PROPERTY(bool showCooldownBar MEMBER m_showCooldownBar NOTIFY changed)
    Q_PROPERTY(bool showLinkCopyWarning MEMBER m_showLinkCopyWarning NOTIFY changed)
    Q_PROPERTY(
        unsigned colorizeLootStyleIndex READ colorizeLootStyleIndex WRITE setColorizeLootStyleIndex NOTIFY changed)
    Q_PROPERTY(QStringList colorizeLootStyleListModel READ colorizeLootStyleListModel CONSTANT)
    Q_PROPERTY(bool showExpireInInventory MEMBER m_showExpireInInventory NOTIFY changed)
    Q_PROPERTY(bool showExpireInContainers MEMBER m_showExpireInContainers NOTIFY changed)
    Q_PROPERTY(bool showExpireWhenUnused MEMBER m_showExpireWhenUnused NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

    // Loot colouring styles: 0 none, 1 normal, 2 compact.
    static constexpr int colorizeLootStyleCount = 3;
    // The translated name of a style; "dummy_unknown" translated for any other value.
    static QString colorizeLootStyleName(int Style);

    unsigned colorizeLootStyleIndex() const;
    void setColorizeLootStyleIndex(unsigned Index);
    QStringList colorizeLootStyleListModel() const;

signals:
    void changed();

private:
    bool m_highlightMouseTarget = false;
    bool m_systemCursor = false;
    bool m_animatedMouseCursor = false;
    bool m_bigMouseCursor = false;
    bool m_showCooldownBar = false;
    bool m_showLinkCopyWarning = false;
    int m_colorizeLootStyle = 0;
    bool m_showExpireInInventory = false;
    bool m_showExpireInContainers = false;
    bool m_showExpireWhenUnused = false;

    // The options before and after the loot colouring style, in property order.
    static const std::array<TOptionBinding<TInterfaceQMLOptionsPage>, 6> bindingsBeforeStyle;
    static const std::array<TOptionBinding<TInterfaceQMLOptionsPage>, 3> bindingsAfterStyle;
};

} // namespace quarn::config
