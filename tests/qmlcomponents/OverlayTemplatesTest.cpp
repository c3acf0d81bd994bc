/*
 * Loads the QML templates of the map overlays in a real engine and checks what reaches the Qt
 * message log. It covers intact documents, templates redirected to a missing document, and an item
 * whose creation fails. The tests share one warning list, filled by a message handler that is
 * installed around the code under test and taken out again afterwards. Where a failure is
 * expected, the count after the first attempt is compared with the count after a repeat, so a
 * second report of the same failure shows up.
 */
#include "OverlayTestScene.h"

#include "effects/TEffectStorage.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "qmlcomponents/OverlayIncubation.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"
#include "qmlcomponents/TWorldMapTutorialMarkerOverlayController.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>

#include <gtest/gtest.h>

namespace quarn::worldmap::overlaytest {

namespace {

// Lives at namespace scope because a Qt message handler is a plain function pointer and cannot
// carry state of its own. It outlives a single test, so it is cleared before each use.
QStringList overlayTemplateWarnings;

// Keeps warnings and everything more severe. Nothing is passed on to the previous handler, so the
// texts appear only when a failed expectation prints them.
void collectOverlayTemplateWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        overlayTemplateWarnings.append(message);
}

} // namespace

// Every template of the map overlays loads and completes without a single warning, and shows
// a text item where it should.
TEST(OverlayTemplates, LoadWithoutWarnings)
{
    TOverlayTestScene scene;
    const char* urls[] { "qrc:/qmlcomponents/CreatureHUD.qml", "qrc:/qml/HitpointsManaArcHud.qml",
        "qrc:/qmlcomponents/NumericalEffectsTemplate.qml", "qrc:/qmlcomponents/SpeechBubbleTemplate.qml",
        "qrc:/qmlcomponents/QuarnTutorialMarkerTemplate.qml", "qrc:/qmlcomponents/ArcProgressBar.qml",
        "qrc:/qmlcomponents/SlimProgressbar.qml", "qrc:/qmlcomponents/QuarnText.qml" };
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        overlayTemplateWarnings.clear();
        // Installed before the component is built, so messages from loading, creation, the turns
        // below and destruction all count.
        const QtMessageHandler previous = qInstallMessageHandler(collectOverlayTemplateWarnings);
        QQmlComponent component(&scene.engine, QUrl(QString::fromLatin1(url)));
        // The result is null if the document did not load. The cast below then gives null too, and
        // the failure surfaces at the isReady check.
        std::unique_ptr<QObject> object(component.create());
        // This sets only the visual parent; the unique_ptr still owns the object.
        if (auto* item = qobject_cast<QQuickItem*>(object.get()))
            item->setParentItem(scene.overlay);
        scene.spinBriefly();
        // Destroyed while the handler is still in place, so a warning during teardown fails the
        // test as well.
        object.reset();
        qInstallMessageHandler(previous);
        // Expectations instead of assertions, so one bad template does not keep the remaining URLs
        // from being checked.
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        EXPECT_TRUE(overlayTemplateWarnings.isEmpty()) << overlayTemplateWarnings.join("\n").toStdString();
    }
}

namespace {

// Sends every overlay template to a document that does not exist.
class TMissingOverlayTemplates : public QQmlAbstractUrlInterceptor {
public:
    // Redirects by the last part of the path and only for QML files. For example,
    // "qrc:/qmlcomponents/CreatureHUD.qml" becomes the missing document, while
    // "ArcProgressBar.qml" comes back unchanged.
    QUrl intercept(const QUrl& url, DataType type) override
    {
        const QString name = url.fileName();
        const bool overlayTemplate = name == "CreatureHUD.qml" || name == "NumericalEffectsTemplate.qml"
            || name == "SpeechBubbleTemplate.qml" || name == "QuarnTutorialMarkerTemplate.qml";
        return type == QmlFile && overlayTemplate ? QUrl(QStringLiteral("qrc:/overlaytest/missing.qml")) : url;
    }
};

} // namespace

// A template that cannot load: each overlay logs the error once and stays empty instead of
// throwing into the event loop that runs it.
TEST(OverlayTemplates, ABrokenTemplateLeavesTheOverlayEmpty)
{
    TOverlayTestScene scene;
    TMissingOverlayTemplates missing;
    scene.engine.setUrlInterceptor(&missing);
    QQuickItem mapPane;
    // Items built in C++ have no QML context until one is set, so there would be no engine to find
    // through them.
    QQmlEngine::setContextForObject(&mapPane, scene.engine.rootContext());
    auto* numbers = new TNumericalEffectOverlayQuickItem(&mapPane);
    auto* bubbles = new TSpeechBubbleOvelayQuickItem(&mapPane);
    QQmlEngine::setContextForObject(numbers, scene.engine.rootContext());
    QQmlEngine::setContextForObject(bubbles, scene.engine.rootContext());
    // Gives three overlays something to show; the fourth gets its marker through the game action
    // below. With no content, an empty overlay would prove nothing about a broken template.
    scene.session->hud->infos.push_back({});
    scene.session->effects->addNumericalEffect(
        std::make_shared<effects::TNumericalEffect>(worldmap::TWorldMapCoordinate(102, 104, 7), 5, Qt::red, 0));
    scene.session->textStorage->setStatusMessage("status", Qt::white, false);

    overlayTemplateWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectOverlayTemplateWarnings);
    TCreatureHUDOverlayController huds(&mapPane);
    TWorldMapTutorialMarkerOverlayController markers(&mapPane);
    // One guard spans the whole first round, in which each overlay gets its session and updates
    // once. A throw anywhere skips the calls after it.
    EXPECT_NO_THROW({
        huds.setGameSession(scene.session);
        huds.update();
        numbers->setGameSession(scene.session);
        numbers->updateNumericalEffects();
        bubbles->initialize();
        bubbles->setGameSession(scene.session);
        bubbles->updateBubbles();
        markers.setGameSession(scene.session);
        markers.handleGameAction(std::make_shared<input::TGameActionAddGUITutorialMarker>(
            std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate(105, 105, 7)),
            nullptr));
        markers.update();
    });
    // Each overlay reported its broken template; the next frames try nothing again.
    const auto reported = overlayTemplateWarnings.size();
    // Four is one message for each of the creature, number, bubble and marker overlays. It is a
    // lower bound, since one broken template may produce several messages.
    EXPECT_GE(reported, 4);
    huds.update();
    numbers->updateNumericalEffects();
    bubbles->updateBubbles();
    markers.update();
    EXPECT_EQ(overlayTemplateWarnings.size(), reported) << overlayTemplateWarnings.join("\n").toStdString();
    qInstallMessageHandler(previous);
    // The interceptor is declared after the scene and so dies before the engine, which must not
    // keep a pointer to it.
    scene.engine.setUrlInterceptor(nullptr);
    EXPECT_TRUE(huds.getControllers().empty());
    EXPECT_TRUE(numbers->getControllers().empty());
    EXPECT_TRUE(bubbles->getAllControllers().empty());
    EXPECT_TRUE(markers.getMarkerItems().empty());
}

// An item whose creation fails is reported once and never tried again.
TEST(OverlayTemplates, AFailedCreationIsNotRetried)
{
    TOverlayTestScene scene;
    QQmlComponent component(&scene.engine);
    // The document compiles, so the component becomes ready. The missing value for the required
    // property is only detected when an item is created, which is the failure this test needs.
    component.setData(
        "import QtQuick 2.15\nItem { required property int neverGiven }", QUrl("qrc:/overlaytest/failing.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    auto incubator = qmlcomponents::startOverlayIncubation(component);
    ASSERT_TRUE(scene.spinUntil([&incubator] { return !incubator->isLoading(); }));
    ASSERT_TRUE(incubator->isError());

    overlayTemplateWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectOverlayTemplateWarnings);
    // The second call passes the same variable and must return null without adding a message. The
    // variable ends up null, so no failed incubator remains to be asked again.
    EXPECT_EQ(qmlcomponents::takeIncubatedItem(incubator), nullptr);
    const auto reported = overlayTemplateWarnings.size();
    EXPECT_EQ(qmlcomponents::takeIncubatedItem(incubator), nullptr);
    qInstallMessageHandler(previous);
    EXPECT_EQ(incubator, nullptr);
    EXPECT_GE(reported, 1);
    EXPECT_EQ(overlayTemplateWarnings.size(), reported);
}

} // namespace quarn::worldmap::overlaytest
