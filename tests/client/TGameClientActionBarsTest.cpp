/*
 * Builds a small QML scene with three bar containers, lets the client fill them and follows one
 * button press to the internal action router. The order matters: the client is initialised and the
 * QML types registered before the scene is created, and the press is made only once the client has
 * attached its controllers and the recorder is listening.
 */
#include "../gamewindow/DialogTestSupport.h"
#include "TGameClientTestSupport.h"

#include "client/QmlModuleRegistration.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "input/TGameActionActionButtonTriggered.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>

using quarn::client::tests::TGameClientTestBench;

TEST(GameClientActionBars, TheAreasOfTheGameWindowGetTheirBarsAndPressesReachTheClientsBus)
{
    TGameClientTestBench bench;
    quarn::client::TGameClient& client = bench.makeClient();
    client.initialize(0);
    quarn::client::registerQmlComponentTypes();
    QQmlComponent component(bench.engine.get());
    component.setData(R"(
import QtQuick 2.15
Item {
    HorizontalActionBarContainer { objectName: "bottomActionBars"; width: 800; height: 80 }
    VerticalActionBarContainer { objectName: "leftActionBars"; width: 120; height: 500 }
    VerticalActionBarContainer { objectName: "rightActionBars"; width: 120; height: 500 }
}
)",
        QUrl(QStringLiteral("qrc:/qml/ActionBarAreasOfTheClientTest.qml")));
    // A QML error leaves the created object null, as does a root that is not an item, so the next
    // check prints the component's own error text.
    const std::unique_ptr<QQuickItem> window(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();

    client.createActionBarManagers(window.get());
    QObject* bottom
        = window->findChild<QQuickItem*>(QStringLiteral("bottomActionBars"))->property("controller").value<QObject*>();
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->property("actionBarCount").toUInt(), 1u) << "the first bottom bar is shown by default";

    // The recorder stores the type numbers alone, in order of arrival.
    std::vector<int32_t> onTheBus;
    QObject::connect(client.getGameActionRouter()->getInternalRouter(),
        &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<quarn::input::IGameAction>& action) { onTheBus.push_back(action->getType()); });
    // The list's buttons are items of the bar, not its QObject children.
    QQuickItem* button = quarn::dialogtest::findItems(window.get(), QStringLiteral("actionBarButton")).value(0);
    ASSERT_TRUE(button);
    QMetaObject::invokeMethod(button->property("button").value<QObject*>(), "onTriggered");
    // The whole list is compared, so a second publication of the same press fails as well as none.
    // There is no wait before it: the action has to arrive while the press is still being handled.
    EXPECT_EQ(onTheBus, std::vector<int32_t> { 234 });
}
