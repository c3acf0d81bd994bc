// Starts the program itself from a temporary installation on the X display,
// checks its window on a screenshot and closes it as a window manager would.
#include "support/EventLoopWait.h"
#include "support/TTemporaryInstallation.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>

using quarn::testsupport::TTemporaryInstallation;
using quarn::testsupport::waitUntil;

namespace {

const QColor clientWindowColor("#041020");

// Lays out bin/ with the program and its graphics pack.
void installProgram(const TTemporaryInstallation& installation)
{
    for (const char* file : { "quarn", "graphics_resources.rcc" })
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(QUARN_BINARY_DIR "/bin/") + file, installation.path(QStringLiteral("bin/") + file)));
}

double shareOfScreenInColor(const QColor& color)
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    qint64 matching = 0;
    for (int y = 0; y < screen.height(); y += 4)
        for (int x = 0; x < screen.width(); x += 4)
            matching += screen.pixelColor(x, y) == color;
    return screen.isNull() ? 0.0 : matching * 16.0 / (qint64(screen.width()) * screen.height());
}

// Asks every top-level window of process `pid` to close, the way a window manager does
// (WM_DELETE_WINDOW); returns how many windows were asked.
int requestCloseOfWindowsOf(qint64 pid)
{
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return 0;
    auto atom = [&](const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, strlen(name), name), nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    const xcb_atom_t protocolsAtom = atom("WM_PROTOCOLS");
    const xcb_atom_t deleteWindowAtom = atom("WM_DELETE_WINDOW");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), root), nullptr), &free);
    if (!tree)
        return 0;
    int asked = 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> property(
            xcb_get_property_reply(connection.get(),
                xcb_get_property(connection.get(), 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &free);
        if (!property || xcb_get_property_value_length(property.get()) != 4
            || *static_cast<const quint32*>(xcb_get_property_value(property.get())) != pid)
            continue;
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = children[i];
        event.type = protocolsAtom;
        event.data.data32[0] = deleteWindowAtom;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(
            connection.get(), 0, children[i], XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        ++asked;
    }
    xcb_flush(connection.get());
    return asked;
}

TEST(ClientProgram, ShowsTheClientWindowAndQuitsWhenItIsClosed)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "needs an X display";
    TTemporaryInstallation installation;
    installProgram(installation);
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.start(installation.path("bin/quarn"), QStringList());
    ASSERT_TRUE(client.waitForStarted());

    // The window fills most of the 1280 by 1024 screen with its colour once it is drawn.
    EXPECT_TRUE(waitUntil([&] { return shareOfScreenInColor(clientWindowColor) > 0.5; }, 60000))
        << "share of the window colour: " << shareOfScreenInColor(clientWindowColor);
    EXPECT_TRUE(QFile::exists(installation.path("log/client.log")));

    ASSERT_TRUE(waitUntil([&] { return requestCloseOfWindowsOf(client.processId()) > 0; }, 10000));
    ASSERT_TRUE(client.waitForFinished(60000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_LT(shareOfScreenInColor(clientWindowColor), 0.01);
}

} // namespace
