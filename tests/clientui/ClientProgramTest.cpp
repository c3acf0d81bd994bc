// Starts the program itself from a temporary installation on the test's own X server,
// checks what its window shows and closes it as a window manager would; against the local
// test world it is driven from outside with xdotool, as scripts/world drives it without a display.
#include "support/EventLoopWait.h"
#include "support/TTemporaryInstallation.h"
#include "support/TTestWorldProcess.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>
#include <vector>
#include "QuarnBuildPaths.h"

using quarn::testsupport::TTemporaryInstallation;
using quarn::testsupport::TTestWorldProcess;
using quarn::testsupport::waitUntil;

namespace {

const QColor clientWindowColor("#041020");
// The start screen's bar along the top of the window, there from the moment the login mask is.
const QColor startScreenBarColor("#102030");
// The selected row of the character list, there once Enter can log the character in.
const QColor selectedCharacterColor("#32465e");
constexpr int stepTimeoutMs = 60000;
// A close that works ends the program within seconds; waiting longer would let a second, later close hide a lost one.
constexpr int firstCloseTimeoutMs = 15000;

template <typename T>
using TXcbReply = std::unique_ptr<T, decltype(&free)>;

// Lays out bin/ with the program, its graphics pack and its English texts.
void installProgram(const TTemporaryInstallation& installation)
{
    for (const char* file : { "quarn", "graphics_resources.rcc", "client.en.qm" })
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

    // Whether the start screen with its login mask shows.
    bool showsStartScreen(xcb_window_t window) const { return shareInColor(window, startScreenBarColor) > 0.02; }
    // Whether the character list shows with a character selected.
    bool showsCharacterList(xcb_window_t window) const { return shareInColor(window, selectedCharacterColor) > 0.01; }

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

    // One window; its first drawing already shows the start screen on the window's colour, without waiting for the
    // assets.
    ASSERT_TRUE(waitUntil([&] { return clientWindows.windows().size() == 1; }, 60000));
    const xcb_window_t window = clientWindows.windows().front();
    EXPECT_TRUE(waitUntil(
        [&] {
            return clientWindows.showsStartScreen(window) && clientWindows.shareInColor(window, clientWindowColor) > 0.5;
        },
        60000))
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

// Runs xdotool on the test's X server, as scripts/world types into the client; true when it succeeded.
bool xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(stepTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

TEST(ClientProgram, LogsOutToTheCharacterListAndQuitsWithCodeZeroWhileTheTestWorldStopsWhenAsked)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "needs an X display";
    TTemporaryInstallation installation;
    installProgram(installation);
    quarn::syntheticassets::TSyntheticInstallation::writeTo(installation.basePath());
    // As scripts/world does: the test world first, its output in the installation's log folder, then the client
    // pointed at its login web service.
    ASSERT_TRUE(QDir().mkpath(installation.path("log")));
    TTestWorldProcess world(QStringLiteral(QUARN_BINARY_DIR "/bin/testworld"), installation.path("log/testworld.log"));
    const auto worldLog = [&] { return installation.readFile("log/testworld.log"); };
    installation.writeFile(
        "conf/config.ini", QStringLiteral("[URLS]\nloginWebService=%1\n").arg(world.loginUrl()).toUtf8());
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.start(installation.path("bin/quarn"), QStringList());
    ASSERT_TRUE(client.waitForStarted());
    const TProcessWindows clientWindows(client.processId());
    ASSERT_TRUE(waitUntil([&] { return clientWindows.windows().size() == 1; }, stepTimeoutMs));
    const xcb_window_t window = clientWindows.windows().front();
    const QString windowId = QString::number(window);

    // The login mask has the e-mail field's focus once it shows.
    ASSERT_TRUE(xdotool({ "windowfocus", "--sync", windowId }));
    ASSERT_TRUE(waitUntil([&] { return clientWindows.showsStartScreen(window); }, stepTimeoutMs));
    ASSERT_TRUE(xdotool({ "type", "--delay", "20", "quarn@example.org" }));
    ASSERT_TRUE(xdotool({ "key", "Tab" }));
    ASSERT_TRUE(xdotool({ "type", "--delay", "20", "quarn" }));
    ASSERT_TRUE(xdotool({ "key", "Return" }));
    ASSERT_TRUE(waitUntil([&] { return clientWindows.showsCharacterList(window); }, stepTimeoutMs))
        << worldLog().toStdString();

    // Into the world and out again, a few times: Enter takes the first character into the world, where the game
    // screen replaces the start screen; the logout key has the world end the session, and the character list returns.
    constexpr int sessions = 3;
    for (int session = 1; session <= sessions; ++session) {
        ASSERT_TRUE(xdotool({ "key", "Return" }));
        ASSERT_TRUE(
            waitUntil([&] { return worldLog().count("enter world: Corvin Ashgrove") == session; }, stepTimeoutMs))
            << worldLog().toStdString();
        ASSERT_TRUE(waitUntil(
            [&] { return !clientWindows.showsStartScreen(window) && !clientWindows.showsCharacterList(window); },
            stepTimeoutMs));
        ASSERT_TRUE(xdotool({ "key", "ctrl+l" }));
        ASSERT_TRUE(waitUntil([&] { return worldLog().count("session ended: logged out") == session; }, stepTimeoutMs))
            << worldLog().toStdString();
        ASSERT_TRUE(waitUntil(
            [&] { return clientWindows.showsStartScreen(window) && clientWindows.showsCharacterList(window); },
            stepTimeoutMs));
    }

    // No window of a session is left over to block the close (a modal one would swallow it): the client window is
    // the program's only shown window. Closing it with no session asks nothing: the first close ends the program on
    // its own with code 0.
    EXPECT_EQ(clientWindows.windows(), std::vector<xcb_window_t> { window });
    clientWindows.requestClose(window);
    ASSERT_TRUE(client.waitForFinished(firstCloseTimeoutMs)) << "the first close after the logouts was ignored";
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_TRUE(clientWindows.windows().empty());

    // The world outlives the client's session and stops when asked, as scripts/world asks it.
    EXPECT_TRUE(world.isRunning());
    EXPECT_TRUE(world.stop(stepTimeoutMs));
    EXPECT_FALSE(world.isRunning());
    EXPECT_EQ(worldLog().count("session ended:"), sessions) << worldLog().toStdString();

    // The player's options are still on disk, whole.
    QJsonParseError error {};
    const QJsonDocument options = QJsonDocument::fromJson(installation.readFile("conf/clientoptions.json"), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(options.isObject());
    EXPECT_FALSE(options.object().isEmpty());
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
