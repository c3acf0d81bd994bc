// The cyclopedia's houses tab in a real window: opened at a house whose fields stop short, the view stays empty and the
// program goes on; a click on a house of the list draws its grass in the view. The picture is kept as
// cyclopedia-houses.png in the test's build directory.
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "HousesTabTestSupport.h"

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "gamewindow/TDialogStackController.h"
#include "gamewindow/cyclopedia/THousesInfoDialogController.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteTextureProvider.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "support/EventLoopWait.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../ShownToolTip.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

// The colours of the grass object's sprites, as their synthetic sheets give them.
std::vector<QRgb> housesGrassColours()
{
    std::vector<QRgb> colours;
    const auto appearances = syntheticassets::TSyntheticAssetSet::appearances();
    for (const auto& object : appearances.object())
        if (object.id() == 100)
            for (const auto& group : object.frame_group())
                for (const uint32_t spriteId : group.sprite_info().sprite_id()) {
                    const QRgb sprite = syntheticassets::TSyntheticInstallation::spriteColor(spriteId, true);
                    colours.push_back(qRgb(qRed(sprite), qGreen(sprite), qBlue(sprite)));
                }
    return colours;
}

int housesGrassPixels(const QImage& picture, const QRect& area)
{
    int pixels = 0;
    for (const QRgb colour : housesGrassColours())
        pixels += pixelsNear(picture, area, colour, 6);
    return pixels;
}

TEST(CyclopediaHousesWindow, ABrokenHouseShowsAnEmptyViewAndAPickedHouseDrawsItsFields)
{
    client::registerQmlComponentTypes();
    gamewindow::TDialogStackController::instance() = std::make_shared<gamewindow::TDialogStackController>(nullptr);
    housestabtest::TSyntheticHouseTables tables;
    const auto session = std::make_shared<housestabtest::THousesTestSession>();

    // Room for every sheet: the sheets stored here have no files to be decoded from again.
    const auto sheets = syntheticassets::TSyntheticInstallation::spritesheets();
    auto spritesheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<sprites::TSpritesheetCache>(uint32_t(sheets.size())));
    for (const auto& sheet : sheets)
        spritesheets->storeDecompressedSpritesheet(
            sheet.fileName, std::make_shared<QImage>(syntheticassets::TSyntheticInstallation::spritesheetImage(sheet)));
    auto resolver = std::make_shared<sprites::TSpriteResolver>(spritesheets);

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1000, 700);
    window.setColor(QColor("#041020"));
    renderer::TSpriteTextureProvider textures(&window, resolver);
    engine.rootContext()->setContextProperty(qmlcomponents::spriteTextureProviderProperty, &textures);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));

    gamewindow::TCyclopediaDialogController dialog(
        &engine, window.contentItem(), nullptr, std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    auto* tab = qobject_cast<gamewindow::THousesInfoDialogController*>(
        dialog.tabController(gamewindow::TCyclopediaDialogController::Houses));
    ASSERT_NE(tab, nullptr);
    // "Lantern Row 2" lists one field of its four rows: its view stays empty.
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(
        5, 0, 0, worldmap::TWorldMapCoordinate {}, std::numeric_limits<float>::quiet_NaN(), 10003));
    EXPECT_EQ(dialog.dialogTab(), gamewindow::TCyclopediaDialogController::Houses);
    EXPECT_EQ(tab->currentHouseId(), 10003U);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* view = dialogtest::findItems(item, QStringLiteral("houseView")).value(0);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return dialogtest::findItems(item, QStringLiteral("houseRow")).size() == 3;
    })) << "the three houses and flats of Harrowmere";
    testsupport::settleTimers(100);
    const QRect viewArea = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).toAlignedRect();
    const QImage empty = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(housesGrassColours().empty());
    EXPECT_LT(housesGrassPixels(empty, viewArea), 10) << "nothing is drawn of the broken house";

    // A click on "Market Street 1", the last row by name.
    QQuickItem* marketStreet = nullptr;
    for (QQuickItem* name : dialogtest::findItems(item, QStringLiteral("houseRowName")))
        if (name->property("text").toString() == "Market Street 1")
            marketStreet = name;
    ASSERT_NE(marketStreet, nullptr);
    // Its figures read as every other figure of the program does, and its shop mark names itself under the pointer.
    QQuickItem* markRow = marketStreet->parentItem();
    ASSERT_NE(markRow, nullptr);
    QStringList rowTexts;
    for (QQuickItem* line : markRow->parentItem()->childItems())
        rowTexts << line->property("text").toString();
    EXPECT_TRUE(rowTexts.join('\n').contains(qtTrId("houses_details_label_rent") + QStringLiteral(" 1,000")))
        << rowTexts.join('\n').toStdString();
    QQuickItem* shopMark = nullptr;
    for (QQuickItem* mark : markRow->childItems())
        if (mark->objectName() == QLatin1String("houseRowMark") && mark->isVisible())
            shopMark = mark;
    ASSERT_NE(shopMark, nullptr);
    EXPECT_EQ(shopMark->property("text").toString(), QStringLiteral("$"));
    const QPoint onMark = shopMark->mapToScene(QPointF(shopMark->width() / 2, shopMark->height() / 2)).toPoint();
    QTest::mouseMove(&window, onMark + QPoint(1, 0));
    QTest::mouseMove(&window, onMark);
    const auto shownToolTip = [&] { return gamewindowuitest::shownToolTipText(window); };
    EXPECT_TRUE(testsupport::waitUntil([&] { return shownToolTip() == qtTrId("houses_house_is_shop_tooltip"); }))
        << shownToolTip().toStdString();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
        marketStreet->mapToScene(QPointF(marketStreet->width() / 2, marketStreet->height() / 2)).toPoint());
    EXPECT_TRUE(testsupport::waitUntil([&] { return tab->currentHouseId() == 10001U; }));
    // Four fields of grass at half scale: 16 by 16 pixels each.
    QImage picture;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        picture = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        return housesGrassPixels(picture, viewArea) >= 4 * 16 * 16 / 2;
    })) << housesGrassPixels(picture, viewArea) << " pixels of grass";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-houses.png")));
    QQuickItem* caption = dialogtest::findItems(item, QStringLiteral("houseDetailsCaption")).value(0);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->property("text").toString(), qtTrId("houses_state_updating_caption"));

    dialog.requestClose();
    gamewindow::TDialogStackController::instance().reset();
}

} // namespace
