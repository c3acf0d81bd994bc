#include "OverlayTestScene.h"

#include "effects/TEffectStorage.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TNumericEffecstItemController.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/TSpeechBubbleController.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"

#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarn::worldmap::overlaytest {

namespace {

// How many pixels of the rectangle are not the window's black background.
int paintedPixels(const QImage& image, const QRect& rectangle)
{
    int painted = 0;
    const QRect inside = rectangle.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            painted += qGray(image.pixel(x, y)) > 40 ? 1 : 0;
    return painted;
}

// The window's picture: the offscreen platform reads back what the software scene graph last drew.
QImage drawnPicture(TOverlayTestScene& scene)
{
    scene.window->grabWindow();
    return scene.window->screen()->grabWindow(scene.window->winId()).toImage();
}

} // namespace

// The software scene graph draws every overlay: a name and a health bar above each creature,
// the numbers above their fields and the texts, none over another.
TEST(OverlayGrab, TheSoftwareSceneGraphShowsEveryOverlay)
{
    TOverlayTestScene scene(
        "SpeechBubbleOvelay", "NumericalEffectOverlay { objectName: 'numbers'; width: 800; height: 600 }");
    auto* numbers = scene.window->findChild<TNumericalEffectOverlayQuickItem*>(QStringLiteral("numbers"));
    auto* bubbles = qobject_cast<TSpeechBubbleOvelayQuickItem*>(scene.element);
    ASSERT_TRUE(numbers && bubbles);
    bubbles->setSize(QSizeF(800, 600));
    TCreatureHUDOverlayController huds(scene.overlay);
    huds.setGameSession(scene.session);
    numbers->setGameSession(scene.session);
    bubbles->initialize();
    bubbles->setGameSession(scene.session);

    // Two creatures whose fields' top-left corners lie at overlay pixels (200, 300) and (500, 300);
    // numbers rise from field (110, 104); two creatures speak.
    const QPoint creaturePoints[] { { 200, 300 }, { 500, 300 } };
    for (uint32_t id = 1; id <= 2; ++id) {
        renderer::TCreatureHUDInfo info;
        info.creatureId = id;
        info.name = id == 1 ? QStringLiteral("Orrin Vale") : QStringLiteral("a marsh lurker");
        info.position
            = TWorldMapSubfieldCoordinate(3200 + creaturePoints[id - 1].x(), 3200 + creaturePoints[id - 1].y(), 7);
        info.showHealthBar = true;
        info.healthPercent = 70;
        scene.session->hud->infos.push_back(info);
    }
    scene.session->effects->addNumericalEffect(
        std::make_shared<effects::TNumericalEffect>(TWorldMapCoordinate(110, 104, 7), 250, QColor(255, 60, 60), 0));
    scene.session->textStorage->addSpeech(
        "Orrin Vale", chat::ESpeechVolume::Bark, "Who goes there?", Qt::yellow, { 106, 110, 7 });
    scene.session->textStorage->addSpeech(
        "Brisk", chat::ESpeechVolume::Bark, "Only me, old friend.", Qt::yellow, { 107, 110, 7 });

    scene.window->show();
    ASSERT_TRUE(scene.spinUntil([&] { return scene.window->isExposed() && scene.window->isSceneGraphInitialized(); }));
    const auto frame = [&] {
        huds.update();
        numbers->updateNumericalEffects();
        bubbles->updateBubbles();
    };
    ASSERT_TRUE(scene.spinUntil([&] {
        frame();
        for (const auto& entry : huds.getControllers())
            if (!entry.second->getItem())
                return false;
        for (const auto& entry : numbers->getControllers())
            if (!entry.second->getItem())
                return false;
        for (const auto* controller : bubbles->getAllControllers())
            if (!controller->getItem() || controller->getCalculatedSize().width() < 0)
                return false;
        return true;
    }));
    for (int settle = 0; settle < 3; ++settle)
        frame();
    scene.spinBriefly();
    const QImage picture = drawnPicture(scene);
    ASSERT_FALSE(picture.isNull());

    for (const QPoint& point : creaturePoints) {
        SCOPED_TRACE(point.x());
        // Centred over the field: the health bar just above its top edge, the name above the bar.
        EXPECT_GT(paintedPixels(picture, QRect(point.x() + 3, point.y() - 6, 26, 6)), 20);
        EXPECT_GT(paintedPixels(picture, QRect(point.x() - 24, point.y() - 25, 80, 18)), 20);
    }
    // Field (110, 104): its numbers rise from (336, 136), the middle of the field's upper part.
    EXPECT_GT(paintedPixels(picture, QRect(300, 100, 72, 40)), 10);
    const auto& texts = bubbles->getFieldTextControllers();
    ASSERT_EQ(texts.size(), 2U);
    const QRect first(texts[0]->getPosition(), texts[0]->getCalculatedSize());
    const QRect second(texts[1]->getPosition(), texts[1]->getCalculatedSize());
    EXPECT_FALSE(first.intersects(second));
    EXPECT_GT(paintedPixels(picture, first), 20);
    EXPECT_GT(paintedPixels(picture, second), 20);
}

// The thin bar under every creature's name and in the lists: a black frame around the fill, which runs from the left
// for its share of the inside (25 pixels of a bar 27 wide) and is clamped to it.
TEST(OverlayGrab, TheSlimBarFillsItsShareInsideItsFrame)
{
    struct TBarCase {
        double percent;
        int filledColumns;
    };
    const std::vector<TBarCase> cases { { 0, 0 }, { 0.4, 10 }, { 1, 25 }, { 1.5, 25 }, { -0.2, 0 } };
    TOverlayTestScene scene("", "");
    QQmlComponent component(&scene.engine, QUrl(QStringLiteral("qrc:/qmlcomponents/SlimProgressbar.qml")));
    std::vector<std::unique_ptr<QQuickItem>> bars;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        bars.emplace_back(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(bars.back()) << component.errorString().toStdString();
        bars.back()->setParentItem(scene.overlay);
        bars.back()->setPosition(QPointF(100, 100 + 10 * static_cast<double>(i)));
        bars.back()->setSize(QSizeF(27, 4));
        bars.back()->setProperty("percent", cases[i].percent);
        bars.back()->setProperty("barColor", QColor(255, 0, 0));
    }
    scene.window->show();
    ASSERT_TRUE(scene.spinUntil([&] { return scene.window->isExposed() && scene.window->isSceneGraphInitialized(); }));
    scene.spinBriefly();
    const QImage picture = drawnPicture(scene);
    ASSERT_FALSE(picture.isNull());

    const auto isRed = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60; };
    // The window's background is black too: a frame drawn in another colour, or a fill over it, shows.
    const auto isBlack = [](QRgb pixel) { return qGray(pixel) < 40; };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].percent);
        const int top = 100 + 10 * static_cast<int>(i);
        int filled = 0;
        for (int y = top; y < top + 4; ++y)
            for (int x = 100; x < 127; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                const bool inside = y > top && y < top + 3 && x > 100 && x < 126;
                if (inside && x - 100 <= cases[i].filledColumns) {
                    EXPECT_TRUE(isRed(pixel)) << x << "," << y;
                    filled += isRed(pixel) ? 1 : 0;
                } else {
                    EXPECT_TRUE(isBlack(pixel)) << x << "," << y;
                }
            }
        EXPECT_EQ(filled, 2 * cases[i].filledColumns);
    }
}

} // namespace quarn::worldmap::overlaytest
