#pragma once
// Keeps the client window's screen, normal geometry and maximized or full-screen state in the client options:
// restores them on the window and stores the window's state back.

#include <QMetaObject>
#include <memory>

class QQuickWindow;

namespace quarn::config {
class TClientOptions;
struct TClientWindowOptions;
} // namespace quarn::config

namespace quarn::client {

class TClientWindowGeometry {
public:
    // Applies the stored window options to `window` at once, and again whenever the options announce new ones.
    TClientWindowGeometry(QQuickWindow& window, std::shared_ptr<config::TClientOptions> options);
    ~TClientWindowGeometry();

    TClientWindowGeometry(const TClientWindowGeometry&) = delete;
    TClientWindowGeometry& operator=(const TClientWindowGeometry&) = delete;

    // Moves the window to the stored screen, gives it the stored normal geometry (at (20, 20) when that lies
    // off the screens) and maximizes it or makes it full screen as stored. Then makes the option
    // "mapWindowHeight" announce itself once the event loop runs, so the map view lays itself out again.
    void apply();
    // Stores the window's screen, and in the normal state its geometry, in the maximized state the flag;
    // stores nothing while the window is minimized or full screen. Storing does not apply the options again.
    void save();

private:
    void connectApplying();

    QQuickWindow& m_window;
    std::shared_ptr<config::TClientOptions> m_options;
    QMetaObject::Connection m_applying;
};

} // namespace quarn::client
