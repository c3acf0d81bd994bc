// The frame-rate and latency overlay in a real window, fed by its controller from counted frames as the game's frame
// tick feeds it: however many digits the figures take, the frame rate and the latency stand apart with a gap that
// the window shows empty.
#include "../TDialogWindowTest.h"

#include "../../gamewindow/hud/HudTestSupport.h"

#include "config/TClientOptions.h"
#include "gamewindow/hud/TFPSLatencyIndicatorController.h"
#include "input/TGameActionSimple.h"
#include "reporting/TSlidingFPSCounter.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using quarn::gamewindowuitest::TDialogWindowTest;

class FpsLatencyIndicatorWindow : public TDialogWindowTest {
protected:
    FpsLatencyIndicatorWindow()
        : TDialogWindowTest(QSize(600, 200))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        installEnglishTexts();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/FpsLatencyIndicator.qml")));
        made.reset(component.create());
        indicator = qobject_cast<QQuickItem*>(made.get());
        ASSERT_NE(indicator, nullptr) << component.errorString().toStdString();
        indicator->setParentItem(window.contentItem());
        indicator->setPosition(QPointF(8, 8));
        controller.setQuickItem(indicator);
        // The player's hotkey shows it.
        controller.handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(164));
        ASSERT_TRUE(controller.isVisible());
    }

    void TearDown() override
    {
        controller.setQuickItem(nullptr);
        made.reset();
        TDialogWindowTest::TearDown();
    }

    // A second of frames `frameMs` apart, then one frame tick of a session measuring `latencyMs`.
    void runFrames(int frameMs, int latencyMs)
    {
        for (int elapsed = 0; elapsed <= 1000 + frameMs; elapsed += frameMs) {
            counter->countFrame();
            clock->advanceMilliseconds(frameMs);
        }
        session.latency = { ::shared::TMilliseconds(latencyMs), true };
        controller.updateFromFrame(session);
    }

    // Whether the picture has a text's light pixel in column `x` between `top` and `bottom`.
    static bool inkInColumn(const QImage& picture, int x, int top, int bottom)
    {
        for (int y = top; y <= bottom; ++y)
            if (qGray(picture.pixel(x, y)) > 110)
                return true;
        return false;
    }

    std::shared_ptr<quarn::testsupport::TFakeClockService> clock
        = std::make_shared<quarn::testsupport::TFakeClockService>();
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> counter
        = std::make_shared<systemsurvey::TSlidingFPSCounter>(1000, clock);
    std::shared_ptr<quarn::config::TClientOptions> options = std::make_shared<quarn::config::TClientOptions>();
    quarn::gamewindow::hudtest::THudTables tables;
    quarn::gamewindow::hudtest::THudTestSession session { &tables.spells, &tables.abilities };
    quarn::gamewindow::TFPSLatencyIndicatorController controller { options, counter };
    std::unique_ptr<QObject> made;
    QQuickItem* indicator = nullptr;
};

// At 50, about 111 and 250 frames a second, and latencies of two to four digits, the window shows an empty gap of a
// few pixels between the frame rate's last figure and the latency's first letter.
TEST_F(FpsLatencyIndicatorWindow, TheFrameRateAndTheLatencyStandApartAtAnyNumberOfDigits)
{
    struct TCase {
        int frameMs;
        int latencyMs;
        int wholeDigits;
    };
    const TCase cases[] = { { 20, 13, 2 }, { 9, 13, 3 }, { 4, 1234, 3 } };
    for (const TCase& testCase : cases) {
        runFrames(testCase.frameMs, testCase.latencyMs);
        const QString frameRate = controller.currentFrameRate();
        SCOPED_TRACE(frameRate.toStdString());
        ASSERT_EQ(frameRate.indexOf('.'), testCase.wholeDigits);
        QQuickItem* fps = find(indicator, QStringLiteral("fpsText"));
        QQuickItem* latency = find(indicator, QStringLiteral("latencyText"));
        ASSERT_TRUE(fps && latency);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fps->property("text").toString().contains(frameRate); }));
        const QImage picture = grab(QStringLiteral("fps-latency-%1.png").arg(testCase.frameMs));
        const QRect fpsRect = sceneRect(fps);
        const QRect latencyRect = sceneRect(latency);
        ASSERT_GT(fpsRect.width(), 0);
        const int top = std::min(fpsRect.top(), latencyRect.top());
        const int bottom = std::max(fpsRect.bottom(), latencyRect.bottom());
        // The last column the frame rate's figures are drawn in, and the first of the latency's letters.
        int fpsInkEnd = -1;
        for (int x = fpsRect.left(); x < latencyRect.left(); ++x)
            if (inkInColumn(picture, x, top, bottom))
                fpsInkEnd = x;
        int latencyInkStart = -1;
        for (int x = latencyRect.left(); x <= latencyRect.right() && latencyInkStart < 0; ++x)
            if (inkInColumn(picture, x, top, bottom))
                latencyInkStart = x;
        ASSERT_GE(fpsInkEnd, fpsRect.left()) << "the frame rate is drawn";
        ASSERT_GE(latencyInkStart, 0) << "the latency is drawn";
        EXPECT_LE(fpsRect.right(), latencyRect.left()) << "the texts' places overlap";
        EXPECT_GE(latencyInkStart - fpsInkEnd - 1, 5) << "the frame rate's figures end at " << fpsInkEnd
                                                      << ", the latency starts at " << latencyInkStart;
    }
}

} // namespace
