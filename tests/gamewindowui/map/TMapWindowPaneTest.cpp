/*
 * Renders the map window a few times in an exposed window, with light effects on and an enlarged
 * map, and then checks the blend item, the scale factor and the collected log messages. The
 * renderer choice is global state, set before the fixture exists and put back at the end.
 */
#include "gamewindow/map/TMapWindowController.h"
#include "input/TMouseInputToGameActionMapper.h"

#include "config/PlatformCapabilities.h"
#include "support/TLogMessageCollector.h"

#include "../../gamewindow/GameWindowTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Under Mesa's OpenGL the light map is multiplied over the world map by a shader effect, and the
// map is scaled through a layer; both must run without a QML or shader error.
TEST(MapWindowPaneOpenGL, LightMapBlendAndScalingRunWithoutErrors)
{
    quarn::config::setActiveRenderer(1);
    // Collecting starts before the fixture is built, so warnings from loading the QML count too.
    quarn::testsupport::TLogMessageCollector warnings(QList<QtMsgType> { QtWarningMsg, QtCriticalMsg });
    quarn::gamewindowtest::TGameWindowFixture fixture;
    fixture.options->setBoolOption(quarn::config::EClientOption::LightEffectsEnabled, true);
    // 528 is 1.5 times 352, which gives the scale factor expected below.
    fixture.options->setIntOption(quarn::config::EClientOption::MapWindowHeight, 528);
    fixture.root->setHeight(1000);
    fixture.controller->showGameScreen();
    quarn::gamewindow::TMapWindowController mapWindow(fixture.controller->mapWindowPane(), fixture.options,
        std::make_shared<quarn::input::TMouseInputToGameActionMapper>());
    ASSERT_TRUE(mapWindow.getUseLightMap());
    fixture.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window, 30000));
    // Each wait runs the event loop, so the window can draw between updates.
    for (int frame = 0; frame < 3; ++frame) {
        mapWindow.updateAndRender();
        QTest::qWait(20);
    }
    EXPECT_NE(fixture.item("lightBlend")->property("item").value<QObject*>(), nullptr);
    const QImage picture = fixture.window.grabWindow();
    EXPECT_FALSE(picture.isNull());
    EXPECT_DOUBLE_EQ(fixture.controller->mapWindowPane()->property("mapWindowScaleFactor").toDouble(), 1.5);
    QStringList problems;
    // Messages that mention the logo picture are left out; any other warning fails the test and is
    // printed.
    for (const QString& message : warnings.messages())
        if (!message.contains(QStringLiteral("dragon-logo")))
            problems << message;
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    quarn::config::setActiveRenderer(0);
}

} // namespace
