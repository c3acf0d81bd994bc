// Starts the program itself from a temporary installation on the test's own X server,
// checks what its window shows and closes it as a window manager would.
#include "support/EventLoopWait.h"
#include "support/TTemporaryInstallation.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>
#include <vector>

using quarn::testsupport::TTemporaryInstallation;
using quarn::testsupport::waitUntil;

namespace {

const QColor clientWindowColor("#041020");

template <typename T>
using TXcbReply = std::unique_ptr<T, decltype(&free)>;

// Lays out bin/ with the program and its graphics pack.
void installProgram(const TTemporaryInstallation& installation)
{
    for (const char* file : { "quarn", "graphics_resources.rcc" })
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(QUARN_BINARY_DIR "/bin/") + file, installation.path(QStringLiteral("bin/") + file)));
}

// The shown top-level windows of one process on the X server, found by the process id they carry.
class TProcessWindows {
public:
    explicit TProcessWindows(qint64 pid)
        : m_pid(pid)
        , m_connection(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
    }

    std::vector<xcb_window_t> windows() const
    {
        std::vector<xcb_window_t> found;
        if (xcb_connection_has_error(m_connection.get()))
            return found;
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
        TXcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection.get(), xcb_query_tree(m_connection.get(), root), nullptr), &free);
        if (!tree)
            return found;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            TXcbReply<xcb_get_property_reply_t> property(
                xcb_get_property_reply(m_connection.get(),
                    xcb_get_property(m_connection.get(), 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
                &free);
            TXcbReply<xcb_get_window_attributes_reply_t> attributes(
                xcb_get_window_attributes_reply(
                    m_connection.get(), xcb_get_window_attributes(m_connection.get(), children[i]), nullptr),
                &free);
            if (property && xcb_get_property_value_length(property.get()) == 4
                && *static_cast<const quint32*>(xcb_get_property_value(property.get())) == m_pid && attributes
                && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                found.push_back(children[i]);
        }
        return found;
    }

    // The share of the window's pixels in `color`.
    double shareInColor(xcb_window_t window, const QColor& color) const
    {
        const QImage picture = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
        if (picture.isNull())
            return 0.0;
        qint64 matching = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                matching += picture.pixelColor(x, y) == color;
        return matching * 16.0 / (qint64(picture.width()) * picture.height());
    }

    // Asks the window to close, the way a window manager does (WM_DELETE_WINDOW).
    void requestClose(xcb_window_t window) const
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection.get(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection.get());
    }

private:
    xcb_atom_t atom(const char* name) const
    {
        TXcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                m_connection.get(), xcb_intern_atom(m_connection.get(), 0, strlen(name), name), nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    qint64 m_pid;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
};

TEST(ClientProgram, ShowsTheClientWindowAndQuitsWhenItIsClosed)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "needs an X display";
    TTemporaryInstallation installation;
    installProgram(installation);
    quarn::syntheticassets::TSyntheticInstallation::writeTo(installation.basePath());
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.start(installation.path("bin/quarn"), QStringList());
    ASSERT_TRUE(client.waitForStarted());
    const TProcessWindows clientWindows(client.processId());

    // One window, filled with its colour once it is drawn.
    ASSERT_TRUE(waitUntil([&] { return clientWindows.windows().size() == 1; }, 60000));
    const xcb_window_t window = clientWindows.windows().front();
    EXPECT_TRUE(waitUntil([&] { return clientWindows.shareInColor(window, clientWindowColor) > 0.9; }, 60000))
        << "share of the window colour: " << clientWindows.shareInColor(window, clientWindowColor);
    // The game client loads the installation's assets.
    EXPECT_TRUE(waitUntil([&] { return installation.readFile("log/client.log").contains("Asset loading complete"); },
        60000));

    // Closing goes through the game client's exit, which lets the program quit on its own.
    clientWindows.requestClose(window);
    ASSERT_TRUE(client.waitForFinished(60000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_TRUE(clientWindows.windows().empty());
}

TEST(ClientProgram, AStartUpFailureIsLoggedAndEndsWithANonZeroExitCode)
{
    TTemporaryInstallation installation;
    // Without its graphics resource pack the program cannot start.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARN_BINARY_DIR "/bin/quarn"), installation.path("bin/quarn")));
    QProcess client;
    client.start(installation.path("bin/quarn"), QStringList());
    ASSERT_TRUE(client.waitForFinished(60000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 1);
    const QByteArray output = client.readAllStandardError() + client.readAllStandardOutput();
    EXPECT_TRUE(output.contains("The client could not start: Could not register resource 'graphics'")) << output.toStdString();
}

} // namespace
