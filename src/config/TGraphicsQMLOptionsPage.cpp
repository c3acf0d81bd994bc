/*
 * Copies the graphics options into page fields, lets the setters edit those fields, and writes
 * them back on save. Setters emit changed only for a real change, while loading emits it once
 * after all fields are filled. The lists shown contain display names, so a row and a stored value
 * are translated through the name rather than used interchangeably. Software rendering masks
 * vertical sync in the getter and setter without touching the stored field.
 */
#include "config/TGraphicsQMLOptionsPage.h"

#include "config/PlatformCapabilities.h"
#include "config/RendererChoice.h"

namespace quarn::config {

namespace {
constexpr int rendererCount = 6;
constexpr int antialiasingModeCount = 3;

// One supported ANGLE version is enough for both to be offered.
bool angleSupported()
{
    return isRendererSupported(EQtRenderer::AngleV1) || isRendererSupported(EQtRenderer::AngleV2);
}
QString rendererName(EQtRenderer Renderer)
{
    return getRendererDisplayName(static_cast<int>(Renderer));
}
} // namespace

void TGraphicsQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    m_borderlessWindow = Options.getClientWindowOptions().borderless;
    m_scaleOnlyByEvenMultiples = Options.getBoolOption(EClientOption::GameWindowScaleOnlyByEvenMultiples);
    m_vSync = Options.getBoolOption(EClientOption::VSyncEnabled);
    m_frameRateLimitEnabled = Options.getBoolOption(EClientOption::FrameRateLimitEnabled);
    m_frameRateLimit = static_cast<unsigned>(Options.getIntOption(EClientOption::FrameRateLimit));
    m_renderer = Options.getRendererIndex();
    m_antialiasingMode = Options.getAntialiasingMode();
    emit changed();
}

void TGraphicsQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    TClientWindowOptions windowOptions = Options.getClientWindowOptions();
    windowOptions.borderless = m_borderlessWindow;
    Options.setClientWindowOptions(windowOptions);
    Options.setBoolOption(EClientOption::GameWindowScaleOnlyByEvenMultiples, m_scaleOnlyByEvenMultiples);
    Options.setAntialiasingMode(m_antialiasingMode);
    // Writes m_vSync itself rather than vSync(), which reads false under the software renderer and
    // would erase the user's choice.
    Options.setBoolOption(EClientOption::VSyncEnabled, m_vSync);
    Options.setBoolOption(EClientOption::FrameRateLimitEnabled, m_frameRateLimitEnabled);
    Options.setIntOption(EClientOption::FrameRateLimit, static_cast<int>(m_frameRateLimit));
    Options.setRendererIndex(m_renderer);
}

unsigned TGraphicsQMLOptionsPage::antialiasingModeIndex() const
{
    // Looking up by name needs each mode to have a distinct display name.
    return listIndexOfName(antialiasingModeListModel(), getAntialiasingModeDisplayName(m_antialiasingMode));
}

void TGraphicsQMLOptionsPage::setAntialiasingModeIndex(unsigned Index)
{
    const int mode
        = valueOfListIndex(antialiasingModeListModel(), Index, antialiasingModeCount, &getAntialiasingModeDisplayName);
    if (mode == m_antialiasingMode)
        return;
    m_antialiasingMode = mode;
    emit changed();
}

QStringList TGraphicsQMLOptionsPage::antialiasingModeListModel() const
{
    QStringList names;
    for (int mode = 0; mode < antialiasingModeCount; ++mode)
        names.append(getAntialiasingModeDisplayName(mode));
    return names;
}

bool TGraphicsQMLOptionsPage::vSync() const
{
    return !isSoftwareRendererActive() && m_vSync;
}

void TGraphicsQMLOptionsPage::setVSync(bool VSync)
{
    // Without the renderer check, writing back the shown false would overwrite a stored true.
    if (isSoftwareRendererActive() || m_vSync == VSync)
        return;
    m_vSync = VSync;
    emit changed();
}

void TGraphicsQMLOptionsPage::setNoFpsLimitEnabled(bool NoFpsLimit)
{
    // The page's switch is the inverse of the stored flag: no limit set to true stores false.
    if (m_frameRateLimitEnabled == !NoFpsLimit)
        return;
    m_frameRateLimitEnabled = !NoFpsLimit;
    emit changed();
}

unsigned TGraphicsQMLOptionsPage::rendererIndex() const
{
    // A renderer's row depends on what is supported: Software is row 4 with OpenGL and ANGLE, row
    // 3 with ANGLE alone and row 1 with neither.
    return listIndexOfName(rendererListModel(), getRendererDisplayName(m_renderer));
}

void TGraphicsQMLOptionsPage::setRendererIndex(unsigned Index)
{
    const int renderer = valueOfListIndex(rendererListModel(), Index, rendererCount, &getRendererDisplayName);
    if (renderer == m_renderer)
        return;
    m_renderer = renderer;
    emit changed();
}

QStringList TGraphicsQMLOptionsPage::rendererListModel() const
{
    // The OpenGL emulator is never offered.
    QStringList names { rendererName(EQtRenderer::Automatic) };
    if (isRendererSupported(EQtRenderer::OpenGL))
        names.append(rendererName(EQtRenderer::OpenGL));
    if (angleSupported())
        names << rendererName(EQtRenderer::AngleV2) << rendererName(EQtRenderer::AngleV1);
    // Automatic and Software are added without a check, so the list has at least two rows.
    names.append(rendererName(EQtRenderer::Software));
    return names;
}

QString TGraphicsQMLOptionsPage::tooltipTextDisabledRenderers() const
{
    QString disabled;
    // Uses the same conditions as rendererListModel, so OpenGL and the two ANGLE versions are each
    // either offered or listed here as disabled.
    if (!isRendererSupported(EQtRenderer::OpenGL))
        disabled += QLatin1Char('\n') + rendererName(EQtRenderer::OpenGL);
    if (!angleSupported()) {
        disabled += QLatin1Char('\n') + rendererName(EQtRenderer::AngleV2);
        disabled += QLatin1Char('\n') + rendererName(EQtRenderer::AngleV1);
    }

    QString text;
    // Names the running renderer when the selected one differs, as after a new choice that is not
    // running yet.
    if (m_renderer != activeRenderer())
        text = qtTrId("optionsmenu_engine_tooltip_auto").arg(getRendererDisplayName(activeRenderer()));
    if (!text.isEmpty())
        text += QStringLiteral("\n\n");
    text += qtTrId("optionsmenu_engine_tooltip_help");
    // The disabled list starts with a line break, so its renderers follow the heading after
    // one empty line.
    if (!disabled.isEmpty())
        text += QStringLiteral("\n\n") + qtTrId("optionsmenu_engine_tooltip_disabled") + QLatin1Char('\n') + disabled;
    return text;
}

bool TGraphicsQMLOptionsPage::rendererLimitationsActive() const
{
    return isSoftwareRendererActive();
}

} // namespace quarn::config
