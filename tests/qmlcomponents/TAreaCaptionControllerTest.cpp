/*
 * Checks a controller that takes an asynchronously created QML item, shows it on a map item and
 * feeds it a rectangle, an opacity and area data. The fixture builds a small window from inline
 * QML and gives the engine an incubation controller driven by hand, so a test decides whether the
 * item is finished before or after the controller is constructed. A test starts an incubator from
 * the shared template, passes it to the controller and then reads the item back as the
 * controller's direct child. The opacity rule is checked separately through a static function.
 */
#include "QmlTestRegistration.h"
#include "qmlcomponents/TAreaCaptionController.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quarn::qmlcomponents;
using quarn::cyclopedia::TAreaData;

namespace {

// Does no work until it is called, so a started item stays in its loading state for as long as a
// test needs.
class TCaptionIncubation : public QQmlIncubationController {
public:
    // incubateFor returns once nothing is left to incubate, so 60000 ms is an upper limit and not
    // a wait.
    void finishAll() { incubateFor(60000); }
};

// The colour parts 0x12, 0xab and 0xef read back from QML as "#12abef". Fields not set here keep
// their defaults, which the click test relies on for its empty icons.
TAreaData mossmereData()
{
    TAreaData data;
    data.kind = 0;
    data.areaId = 42;
    data.caption = QStringLiteral("Mossmere Hollow");
    data.captionColor = QColor(0x12, 0xab, 0xef);
    return data;
}

class AreaCaptions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { quarn::qmlcomponents::testing::registerBuildingBlocks(); }

    void SetUp() override
    {
        m_engine.setIncubationController(&m_incubation);
        QQmlComponent window(&m_engine);
        window.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                       "Window { width: 300; height: 200\n"
                       "  property int clicksBeneath: 0\n"
                       "  MouseArea { anchors.fill: parent; onClicked: clicksBeneath += 1 }\n"
                       "  Item { objectName: 'map'; anchors.fill: parent }\n"
                       "}",
            QUrl(QStringLiteral("qrc:/captionwindow.qml")));
        // The cast gives null both when creation fails and when the root is no window; the
        // assertion then prints the QML errors.
        m_window.reset(qobject_cast<QQuickWindow*>(window.create()));
        ASSERT_NE(m_window, nullptr) << window.errorString().toStdString();
        // Items declared in a Window are the window's QObject children, shown by its content item.
        m_map = m_window->findChild<QQuickItem*>(QStringLiteral("map"));
        ASSERT_NE(m_map, nullptr);
        ASSERT_EQ(m_map->parentItem(), m_window->contentItem());
        m_template = std::make_unique<QQmlComponent>(
            &m_engine, QUrl(QStringLiteral("qrc:/qmlcomponents/AreaCaptionTemplate.qml")));
        ASSERT_TRUE(m_template->isReady()) << m_template->errorString().toStdString();
    }

    // Returns with the incubation started but not finished. The test keeps its own shared
    // reference, so it can still query the incubator after the controller is gone.
    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> startCaption()
    {
        auto incubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
        m_template->create(*incubator);
        return incubator;
    }

    // Searches the QObject children, not the visual ones: the item belongs to the controller
    // although its parent item is the map. The result is null until the incubation has finished.
    QQuickItem* captionItemOf(TAreaCaptionController& controller)
    {
        return controller.findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Members are destroyed in reverse order, so the template and the window go before the engine
    // they were created with.
    QQmlEngine m_engine;
    TCaptionIncubation m_incubation;
    std::unique_ptr<QQuickWindow> m_window;
    // Not owned here; the window deletes it.
    QQuickItem* m_map = nullptr;
    std::unique_ptr<QQmlComponent> m_template;
};

TEST_F(AreaCaptions, ReadyIncubatorPlacesTheItemAtOnce)
{
    auto incubator = startCaption();
    m_incubation.finishAll();
    ASSERT_TRUE(incubator->isReady());

    auto* controller = new TAreaCaptionController(incubator, m_map);
    QQuickItem* item = captionItemOf(*controller);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parentItem(), m_map);
    EXPECT_EQ(item->property("controller").value<QObject*>(), controller);

    // A QRect built from two points includes both corners: the width is 59 - 10 + 1 = 50 and the
    // height 39 - 20 + 1 = 20.
    controller->update(QRect(QPoint(10, 20), QPoint(59, 39)), 0.5f, mossmereData());
    EXPECT_EQ(item->position(), QPointF(10, 20));
    EXPECT_EQ(item->size(), QSizeF(50, 20));
    EXPECT_FLOAT_EQ(item->opacity(), 0.5);
    EXPECT_EQ(item->property("caption").toString(), QStringLiteral("Mossmere Hollow"));
    EXPECT_EQ(item->property("captionTextColor").toString(), QStringLiteral("#12abef"));
    delete controller;
}

TEST_F(AreaCaptions, LoadingIncubatorPlacesTheItemWithTheLatestData)
{
    auto incubator = startCaption();
    ASSERT_TRUE(incubator->isLoading());
    TAreaCaptionController controller(incubator, m_map);
    QSignalSpy changed(&controller, &TAreaCaptionController::propertyChanged);
    // Both updates arrive while no item exists. Each one still emits propertyChanged, and the
    // second replaces the first, so the finished item must show 30, 40, 80 x 24 and two raids.
    controller.update(QRect(0, 0, 5, 5), 1, TAreaData());
    TAreaData data = mossmereData();
    data.imminentRaids = 2;
    controller.update(QRect(30, 40, 80, 24), 0.25f, data);
    EXPECT_EQ(captionItemOf(controller), nullptr);
    EXPECT_EQ(changed.count(), 2);

    m_incubation.finishAll();
    QQuickItem* item = captionItemOf(controller);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->position(), QPointF(30, 40));
    EXPECT_EQ(item->size(), QSizeF(80, 24));
    EXPECT_FLOAT_EQ(item->opacity(), 0.25);
    EXPECT_EQ(item->property("imminentRaids").toInt(), 2);
}

TEST_F(AreaCaptions, ControllerGoneBeforeTheItemCancelsIt)
{
    auto incubator = startCaption();
    {
        TAreaCaptionController controller(incubator, m_map);
    }
    // Driving the incubation after the controller's destruction proves that the creation was
    // cancelled and not just delayed: no item may appear on the map.
    m_incubation.finishAll();
    EXPECT_TRUE(incubator->isNull());
    EXPECT_TRUE(m_map->childItems().isEmpty());
}

TEST_F(AreaCaptions, OpacityFollowsTheScaleAndKind)
{
    struct TCase {
        float scale;
        uint16_t kind;
        float opacity;
    };
    // Between 0.03125 and 0.0625 the opacity is linear. For kind 0, 0.0390625 gives (0.0390625 -
    // 0.03125) / 0.03125 = 0.25; kind 1 runs the other way, from 1 down to 0. Beyond the range the
    // kind 0 value stays at 0 or 1.
    const std::vector<TCase> cases = {
        { 0.046875f, 0, 0.5f },
        { 0.046875f, 1, 0.5f },
        { 0.0625f, 0, 1 },
        { 0.0625f, 1, 0 },
        { 2.0f, 0, 1 },
        { 0.03125f, 0, 0 },
        { 0.03125f, 1, 1 },
        { 0.0390625f, 0, 0.25f },
        { 0.01f, 0, 0 },
    };
    for (const TCase& c : cases) {
        TAreaData data;
        data.kind = c.kind;
        EXPECT_FLOAT_EQ(TAreaCaptionController::calculateOpacity(c.scale, data), c.opacity)
            << c.scale << " kind " << c.kind;
    }
}

TEST_F(AreaCaptions, ClickOnTheNameEmitsTheDataAndGoesOnToTheMap)
{
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), 30000));
    auto incubator = startCaption();
    m_incubation.finishAll();
    TAreaCaptionController controller(incubator, m_map);
    // Must precede the spy, which can record an argument only if its type is known to the
    // meta-type system.
    qRegisterMetaType<TAreaData>();
    QSignalSpy clicked(&controller, &TAreaCaptionController::clicked);
    controller.update(QRect(50, 50, 100, 40), 1, mossmereData());

    QQuickItem* item = captionItemOf(controller);
    auto* name = item->findChild<QQuickItem*>(QStringLiteral("captionMouseArea"));
    ASSERT_NE(name, nullptr);
    // The click point is derived from the item's size, so the text must have been laid out first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->width() > 0; }));
    const QPointF centre = name->mapToScene(QPointF(name->width() / 2, name->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());

    ASSERT_EQ(clicked.count(), 1);
    const auto data = clicked.first().first().value<TAreaData>();
    EXPECT_EQ(data.areaId, 42);
    EXPECT_EQ(data.caption, QStringLiteral("Mossmere Hollow"));
    // The window's own MouseArea lies under the map and counted the same click, so the caption
    // reports it without swallowing it.
    EXPECT_EQ(m_window->property("clicksBeneath").toInt(), 1);
    // Neither raids nor improved respawn: only the name shows.
    for (const char* icon : { "imminentRaidImage", "activeAreaImage" }) {
        auto* image = item->findChild<QQuickItem*>(QString::fromLatin1(icon));
        ASSERT_NE(image, nullptr) << icon;
        EXPECT_TRUE(image->property("source").toUrl().isEmpty()) << icon;
    }
}

} // namespace
