#pragma once
// Options page: the player's and the creatures' on-map HUD, the status bar and the status panel.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class THudQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool playerHudEnabled MEMBER m_playerHudEnabled NOTIFY changed)
    Q_PROPERTY(bool playerHudShowBars MEMBER m_playerHudShowBars NOTIFY changed)
    Q_PROPERTY(bool playerHudShowArcs MEMBER m_playerHudShowArcs NOTIFY changed)
    Q_PROPERTY(double playerHudArcDistance MEMBER m_playerHudArcDistance NOTIFY changed)
    Q_PROPERTY(double playerHudArcOpacity MEMBER m_playerHudArcOpacity NOTIFY changed)
    Q_PROPERTY(double playerHudArcHeight MEMBER m_playerHudArcHeight NOTIFY changed)
    Q_PROPERTY(unsigned playerHudArcWidth MEMBER m_playerHudArcWidth NOTIFY changed)
    Q_PROPERTY(bool playerShowName MEMBER m_playerShowName NOTIFY changed)
    Q_PROPERTY(bool playerShowHealth MEMBER m_playerShowHealth NOTIFY changed)
    Q_PROPERTY(bool playerShowMana MEMBER m_playerShowMana NOTIFY changed)
    Q_PROPERTY(bool playerShowMarks MEMBER m_playerShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureHudEnabled MEMBER m_creatureHudEnabled NOTIFY changed)
    Q_PROPERTY(bool creatureShowName MEMBER m_creatureShowName NOTIFY changed)
    Q_PROPERTY(bool creatureShowHealth MEMBER m_creatureShowHealth NOTIFY changed)
    Q_PROPERTY(bool creatureShowMarks MEMBER m_creatureShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureNpcShowIcon MEMBER m_creatureNpcShowIcon NOTIFY changed)
    Q_PROPERTY(bool statusBarEnabled MEMBER m_statusBarEnabled NOTIFY changed)
    Q_PROPERTY(bool statusPanelEnabled MEMBER m_statusPanelEnabled NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

signals:
    void changed();

private:
    bool m_playerHudEnabled = false;
    bool m_playerHudShowBars = false;
    bool m_playerHudShowArcs = false;
    double m_playerHudArcDistance = 0;
    double m_playerHudArcOpacity = 0;
    double m_playerHudArcHeight = 0;
    unsigned m_playerHudArcWidth = 0;
    bool m_playerShowName = false;
    bool m_playerShowHealth = false;
    bool m_playerShowMana = false;
    bool m_playerShowMarks = false;
    bool m_creatureHudEnabled = false;
    bool m_creatureShowName = false;
    bool m_creatureShowHealth = false;
    bool m_creatureShowMarks = false;
    bool m_creatureNpcShowIcon = false;
    bool m_statusBarEnabled = false;
    bool m_statusPanelEnabled = false;

    static const std::array<TOptionBinding<THudQMLOptionsPage>, 18> bindings;
};

} // namespace quarn::config
