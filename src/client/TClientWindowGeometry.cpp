#include "client/TClientWindowGeometry.h"

#include "config/TClientOptions.h"

#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace quarn::client {

namespace {
// Where a window appears whose stored geometry lies off the screens (a monitor was removed).
constexpr QPoint offScreenFallbackPosition(20, 20);

// The options to store for the window's present state, starting from the stored ones; none while
// minimized or full screen, so that those states never overwrite the normal geometry and the flags.
std::optional<config::TClientWindowOptions> optionsToStore(
    const QQuickWindow& window, config::TClientWindowOptions options)
{
    if (const QScreen* screen = window.screen())
        options.screenName = screen->name();
    switch (window.windowState()) {
    case Qt::WindowNoState:
        options.geometry = window.geometry();
        options.maximized = false;
        break;
    case Qt::WindowMaximized:
        // The geometry stays the last normal one, which the next start applies before maximizing.
        options.maximized = true;
        break;
    case Qt::WindowMinimized:
    case Qt::WindowFullScreen:
        return std::nullopt;
    default:
        break;
    }
    return options;
}
} // namespace

TClientWindowGeometry::TClientWindowGeometry(QQuickWindow& window, std::shared_ptr<config::TClientOptions> options)
    : m_window(window)
    , m_options(std::move(options))
{
    apply();
    connectApplying();
}

TClientWindowGeometry::~TClientWindowGeometry()
{
    QObject::disconnect(m_applying);
}

void TClientWindowGeometry::connectApplying()
{
    m_applying = QObject::connect(
        m_options.get(), &config::TClientOptions::clientWindowOptionsChanged, &m_window, [this] { apply(); });
}

void TClientWindowGeometry::apply()
{
    const config::TClientWindowOptions stored = m_options->getClientWindowOptions();
    const int mapWindowHeight = m_options->getIntOption(config::EClientOption::MapWindowHeight);

    if (const QScreen* current = m_window.screen()) {
        const QList<QScreen*> screens = current->virtualSiblings();
        const auto named = std::find_if(
            screens.begin(), screens.end(), [&](const QScreen* screen) { return screen->name() == stored.screenName; });
        if (named != screens.end())
            m_window.setScreen(*named);
    }

    m_window.setWindowState(Qt::WindowNoState);
    if (stored.geometry.isValid()) {
        QRect geometry = stored.geometry;
        if (m_window.screen() && !geometry.intersects(m_window.screen()->availableVirtualGeometry()))
            geometry.moveTopLeft(offScreenFallbackPosition);
        m_window.setGeometry(geometry);
    }
    if (stored.maximized)
        m_window.setWindowState(Qt::WindowMaximized);
    if (stored.borderless)
        m_window.setWindowState(Qt::WindowFullScreen);

    // The map view lays itself out again when its height option announces a change, even an unchanged one.
    QTimer::singleShot(0, &m_window, [options = m_options, mapWindowHeight] {
        options->setIntOption(config::EClientOption::MapWindowHeight, mapWindowHeight - 1);
        options->setIntOption(config::EClientOption::MapWindowHeight, mapWindowHeight);
    });
}

void TClientWindowGeometry::save()
{
    const std::optional<config::TClientWindowOptions> options
        = optionsToStore(m_window, m_options->getClientWindowOptions());
    if (!options)
        return;
    QObject::disconnect(m_applying);
    m_options->setClientWindowOptions(*options);
    connectApplying();
}

} // namespace quarn::client
