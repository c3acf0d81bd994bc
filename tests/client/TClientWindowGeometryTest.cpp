/*
 * Checks how a window's position, size and state travel between a QQuickWindow and the stored
 * options. Constructing a TClientWindowGeometry applies the stored values to its window, save()
 * writes the window's state back, and a later change of the options is applied again. Both sides
 * meet in one shared TClientOptions object, so the order of setting up options, window and
 * geometry object decides what each test sees. A primary screen must exist, since names and
 * positions are taken from it.
 */
#include "client/TClientWindowGeometry.h"
#include "config/TClientOptions.h"
#include "support/EventLoopWait.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <gtest/gtest.h>

using quarn::client::TClientWindowGeometry;
using quarn::config::EClientOption;
using quarn::config::TClientOptions;
using quarn::config::TClientWindowOptions;

namespace {

// Desktop space over all screens, without reserved parts such as task bars. The tests place
// windows relative to it, so they do not depend on the size or origin of the desktop they run on.
QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableVirtualGeometry();
}

// Builds the options expected for a window on the primary screen.
TClientWindowOptions windowOptions(const QRect& geometry, bool maximized = false, bool fullScreen = false)
{
    TClientWindowOptions options;
    options.screenName = QGuiApplication::primaryScreen()->name();
    options.geometry = geometry;
    options.maximized = maximized;
    // Full screen is stored in the field called borderless.
    options.borderless = fullScreen;
    return options;
}

// Options that never touch a file, holding `stored` as the window options.
std::shared_ptr<TClientOptions> optionsWith(const TClientWindowOptions& stored)
{
    // A new object on each call, so a change made in one test or case does not reach another.
    auto options = std::make_shared<TClientOptions>();
    options->setClientWindowOptions(stored);
    return options;
}

TEST(TClientWindowGeometryTest, StoredStateComesBackOnTheNextWindow)
{
    const QRect normal(availableArea().topLeft() + QPoint(40, 30), QSize(640, 480));
    // Default options hold no valid geometry, so constructing firstGeometry below leaves the
    // window where setGeometry put it.
    auto options = optionsWith(TClientWindowOptions());
    QQuickWindow first;
    first.setGeometry(normal);
    TClientWindowGeometry firstGeometry(first, options);

    firstGeometry.save();
    EXPECT_EQ(options->getClientWindowOptions(), windowOptions(normal));

    // The second save must change only the maximized flag. Storing the maximized size instead
    // would lose the rectangle the window returns to.
    first.setWindowState(Qt::WindowMaximized);
    firstGeometry.save();
    EXPECT_EQ(options->getClientWindowOptions(), windowOptions(normal, true)) << "maximizing keeps the normal geometry";

    // Construction alone has to restore the state; the window is not shown and no event loop runs.
    // It gets the normal rectangle as well as the maximized state.
    QQuickWindow second;
    TClientWindowGeometry secondGeometry(second, options);
    EXPECT_EQ(second.geometry(), normal);
    EXPECT_EQ(second.windowState(), Qt::WindowMaximized);
}

TEST(TClientWindowGeometryTest, MinimizedOrFullScreenWindowStoresNothing)
{
    // Differs from what the window will have, both in size (500 by 400 against 300 by 200) and in
    // the maximized flag, so a save that wrote anything would show up.
    const TClientWindowOptions stored = windowOptions(QRect(availableArea().topLeft(), QSize(500, 400)), true);
    for (const Qt::WindowState state : { Qt::WindowMinimized, Qt::WindowFullScreen }) {
        auto options = optionsWith(stored);
        QQuickWindow window;
        TClientWindowGeometry geometry(window, options);
        // Set after the geometry object is built, because construction applies the stored
        // maximized state and would overwrite this one.
        window.setWindowState(state);
        window.setGeometry(QRect(availableArea().topLeft() + QPoint(5, 5), QSize(300, 200)));
        geometry.save();
        EXPECT_EQ(options->getClientWindowOptions(), stored) << "state " << state;
    }
}

// A stored rectangle that no longer touches the desktop, for example after a screen was unplugged,
// moves to the absolute point (20, 20) and keeps its size.
TEST(TClientWindowGeometryTest, GeometryOffTheScreensAppearsAtTwentyTwenty)
{
    const QRect area = availableArea();
    const QSize size(640, 480);
    // QRect's bottom right is its last pixel inside, so adding (1, 1) starts the window just
    // outside and it has to move. The window shifted by (-600, -400) still shows a corner of 40 by
    // 80 pixels (640 - 600 and 480 - 400) and stays.
    const struct {
        QRect stored;
        QRect applied;
    } cases[] {
        { QRect(area.topLeft() + QPoint(10, 10), size), QRect(area.topLeft() + QPoint(10, 10), size) },
        // Partly visible: left where it is.
        { QRect(area.topLeft() - QPoint(600, 400), size), QRect(area.topLeft() - QPoint(600, 400), size) },
        { QRect(area.bottomRight() + QPoint(1, 1), size), QRect(QPoint(20, 20), size) },
        { QRect(area.topLeft() - QPoint(5000, 5000), size), QRect(QPoint(20, 20), size) },
        { QRect(area.right() + 100, area.top(), 640, 480), QRect(QPoint(20, 20), size) },
    };
    for (const auto& c : cases) {
        QQuickWindow window;
        TClientWindowGeometry geometry(window, optionsWith(windowOptions(c.stored)));
        EXPECT_EQ(window.geometry(), c.applied) << "stored " << c.stored.x() << "," << c.stored.y();
        EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    }
}

TEST(TClientWindowGeometryTest, InvalidGeometryOrUnknownScreenLeaveTheWindowAsItIs)
{
    // The window gets its own geometry before the geometry object is built, so anything that
    // construction applies would be visible.
    const QRect own(availableArea().topLeft() + QPoint(15, 25), QSize(320, 240));
    TClientWindowOptions unknownScreen = windowOptions(QRect());
    unknownScreen.screenName = QStringLiteral("no such screen");
    // A width or a height of 0 alone already makes the rectangle invalid. The last case adds a
    // screen name that matches no screen, and the window must stay on the one it has.
    for (const TClientWindowOptions& stored : { TClientWindowOptions(), windowOptions(QRect(10, 10, 0, 300)),
             windowOptions(QRect(10, 10, 300, 0)), unknownScreen }) {
        QQuickWindow window;
        window.setGeometry(own);
        QScreen* screen = window.screen();
        TClientWindowGeometry geometry(window, optionsWith(stored));
        EXPECT_EQ(window.geometry(), own);
        EXPECT_EQ(window.screen(), screen);
    }
}

TEST(TClientWindowGeometryTest, NewWindowOptionsAreAppliedButSavingDoesNotApplyAgain)
{
    auto options = optionsWith(windowOptions(QRect(availableArea().topLeft(), QSize(400, 300))));
    QQuickWindow window;
    TClientWindowGeometry geometry(window, options);

    // An import or a reset of the options.
    const QRect imported(availableArea().topLeft() + QPoint(30, 30), QSize(500, 350));
    // Takes effect inside this call, as the checks follow without running the event loop. The
    // rectangle is applied along with the full-screen state.
    options->setClientWindowOptions(windowOptions(imported, false, true));
    EXPECT_EQ(window.windowState(), Qt::WindowFullScreen);
    EXPECT_EQ(window.geometry(), imported);

    // The player leaves full screen and moves the window; storing that keeps the full-screen flag
    // and must not switch the window back into full screen.
    window.setWindowState(Qt::WindowNoState);
    const QRect moved = imported.translated(10, 10);
    window.setGeometry(moved);
    geometry.save();
    // The maximized flag and the rectangle come from the window, but the full-screen flag stays
    // true although the window has left that state.
    EXPECT_EQ(options->getClientWindowOptions(), windowOptions(moved, false, true));
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

TEST(TClientWindowGeometryTest, MapWindowHeightAnnouncesItselfAfterApplying)
{
    auto options = optionsWith(windowOptions(QRect(availableArea().topLeft(), QSize(400, 300))));
    const int height = options->getIntOption(EClientOption::MapWindowHeight);
    std::vector<int> announced;
    // Connected before the geometry object exists, so no announcement is missed. The value is read
    // at the moment of the signal, which records the steps and not just the result.
    QObject::connect(options.get(), &TClientOptions::optionChanged, [&](EClientOption id) {
        if (id == EClientOption::MapWindowHeight)
            announced.push_back(options->getIntOption(id));
    });
    QQuickWindow window;
    TClientWindowGeometry geometry(window, options);
    EXPECT_TRUE(announced.empty()) << "only once the event loop runs";
    // Runs the event loop until both announcements have arrived. It is fatal because the
    // comparison below needs the full list.
    ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return announced.size() == 2; }));
    // The option goes down by one and back up: a height of 300 would announce 299 and then 300.
    // Listeners are told twice, and the stored value ends where it began.
    EXPECT_EQ(announced, (std::vector<int> { height - 1, height }));
    EXPECT_EQ(options->getIntOption(EClientOption::MapWindowHeight), height);
}

} // namespace
