#pragma once
// Options page: the renderer, antialiasing, frame-rate limit, vertical sync, borderless
// window and integer scaling. It offers only the renderers this machine can run, explains
// the choice in a tooltip, and locks what the software renderer cannot honour.
// A changed renderer or vertical sync takes effect after a restart.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TGraphicsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool borderlessWindow MEMBER m_borderlessWindow NOTIFY changed)
    Q_PROPERTY(unsigned antialiasingModeIndex READ antialiasingModeIndex WRITE setAntialiasingModeIndex NOTIFY changed)
    Q_PROPERTY(QStringList antialiasingModeListModel READ antialiasingModeListModel CONSTANT)
    Q_PROPERTY(bool scaleOnlyByEvenMultiples MEMBER m_scaleOnlyByEvenMultiples NOTIFY changed)
    Q_PROPERTY(unsigned fpsLimit MEMBER m_frameRateLimit NOTIFY changed)
    Q_PROPERTY(bool vSync READ vSync WRITE setVSync NOTIFY changed)
    Q_PROPERTY(bool noFpsLimitEnabled READ noFpsLimitEnabled WRITE setNoFpsLimitEnabled NOTIFY changed)
    Q_PROPERTY(unsigned rendererIndex READ rendererIndex WRITE setRendererIndex NOTIFY changed)
    Q_PROPERTY(QStringList rendererListModel READ rendererListModel NOTIFY changed)
    Q_PROPERTY(QString tooltipTextDisabledRenderers READ tooltipTextDisabledRenderers NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)
    Q_PROPERTY(bool canChangeFpsLimitCheckbox READ canChangeFpsLimitCheckbox CONSTANT)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    // The borderless flag replaces only that field of the store's client-window record.
    void saveToClientOptions(TClientOptions& Options) const override;
    // The values apply writes into options 74 and 75 (the renderer, not its place in the list).
    int selectedRenderer() const { return m_renderer; }
    bool selectedVSync() const { return m_vSync; }

    unsigned antialiasingModeIndex() const;
    void setAntialiasingModeIndex(unsigned Index);
    QStringList antialiasingModeListModel() const;
    // False while the software renderer runs, which has no vertical sync; writes are then ignored.
    bool vSync() const;
    void setVSync(bool VSync);
    bool noFpsLimitEnabled() const { return !m_frameRateLimitEnabled; }
    void setNoFpsLimitEnabled(bool NoFpsLimit);
    unsigned rendererIndex() const;
    void setRendererIndex(unsigned Index);
    // Automatic, OpenGL when supported, the ANGLE renderers when supported, software.
    QStringList rendererListModel() const;
    QString tooltipTextDisabledRenderers() const;
    bool rendererLimitationsActive() const;
    static constexpr bool canChangeFpsLimitCheckbox() { return true; }

signals:
    void changed();

private:
    bool m_borderlessWindow = false;
    int m_antialiasingMode = 0;
    bool m_scaleOnlyByEvenMultiples = false;
    bool m_vSync = false;
    bool m_frameRateLimitEnabled = false;
    unsigned m_frameRateLimit = 0;
    int m_renderer = 0;
};

} // namespace quarn::config
