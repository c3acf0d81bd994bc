// The cyclopedia's houses tab in a real window: opened at a house whose fields stop short, the view stays empty and the
// program goes on; a click on a house of the list draws its grass in the view, and the close button closes the
// cyclopedia. The picture is kept as cyclopedia-houses.png in the test's build directory.
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "HousesTabTestSupport.h"

#include "config/TClientOptions.h"
#include "gamewindow/cyclopedia/THousesInfoDialogController.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteTextureProvider.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "support/EventLoopWait.h"

#include "../ScreenshotPixels.h"
#include "../ShownToolTip.h"
#include "../TDialogWindowTest.h"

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

// The synthetic spritesheets, decompressed, behind the window's sprite textures: the house view draws its objects.
class CyclopediaHousesWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    CyclopediaHousesWindow()
        : TDialogWindowTest(QSize(1000, 700))
    {
        for (const auto& sheet : syntheticassets::TSyntheticInstallation::spritesheets())
            spritesheets->storeDecompressedSpritesheet(sheet.fileName,
                std::make_shared<QImage>(syntheticassets::TSyntheticInstallation::spritesheetImage(sheet)));
        engine.rootContext()->setContextProperty(qmlcomponents::spriteTextureProviderProperty, &textures);
    }

    std::shared_ptr<sprites::TSpritesheetManager> spritesheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<sprites::TSpritesheetCache>(8));
    renderer::TSpriteTextureProvider textures { &window, std::make_shared<sprites::TSpriteResolver>(spritesheets) };
};

TEST_F(CyclopediaHousesWindow, ABrokenHouseShowsAnEmptyViewAndAPickedHouseDrawsItsFields)
{
    housestabtest::TSyntheticHouseTables tables;
    const auto session = std::make_shared<housestabtest::THousesTestSession>();
    gamewindow::TCyclopediaDialogController dialog(
        &engine, window.contentItem(), nullptr, std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    auto* tab = qobject_cast<gamewindow::THousesInfoDialogController*>(
        dialog.tabController(gamewindow::TCyclopediaDialogController::Houses));
    ASSERT_NE(tab, nullptr);
    // Another screen opens the cyclopedia at "Lantern Row 2", which lists one field of its four rows: its view stays
    // empty.
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(
        5, 0, 0, worldmap::TWorldMapCoordinate {}, std::numeric_limits<float>::quiet_NaN(), 10003));
    EXPECT_EQ(dialog.dialogTab(), gamewindow::TCyclopediaDialogController::Houses);
    EXPECT_EQ(tab->currentHouseId(), 10003U);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* view = find(item, QStringLiteral("houseView"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return dialogtest::findItems(item, QStringLiteral("houseRow")).size() == 3;
    })) << "the three houses and flats of Harrowmere";
    testsupport::settleTimers(100);
    const QRect viewArea = sceneRect(view);
    const QImage empty = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(housesGrassColours().empty());
    EXPECT_LT(housesGrassPixels(empty, viewArea), 10) << "nothing is drawn of the broken house";

    // A click on "Market Street 1", the last row by name.
    QQuickItem* marketStreet = housestabtest::shownHouseRowName(item, QStringLiteral("Market Street 1"));
    ASSERT_NE(marketStreet, nullptr);
    // Its figures read as every other figure of the program does, and its shop mark names itself under the pointer.
    const QString rowTexts = housestabtest::houseRowTexts(marketStreet).join('\n');
    EXPECT_TRUE(rowTexts.contains(qtTrId("houses_details_label_rent") + QStringLiteral(" 1,000")))
        << rowTexts.toStdString();
    QQuickItem* shopMark = nullptr;
    for (QQuickItem* mark : marketStreet->parentItem()->childItems())
        if (mark->objectName() == QLatin1String("houseRowMark") && mark->isVisible())
            shopMark = mark;
    ASSERT_NE(shopMark, nullptr);
    EXPECT_EQ(shopMark->property("text").toString(), QStringLiteral("$"));
    const QPoint onMark = sceneRect(shopMark).center();
    QTest::mouseMove(&window, onMark + QPoint(1, 0));
    QTest::mouseMove(&window, onMark);
    const auto shownToolTip = [&] { return gamewindowuitest::shownToolTipText(window); };
    EXPECT_TRUE(testsupport::waitUntil([&] { return shownToolTip() == qtTrId("houses_house_is_shop_tooltip"); }))
        << shownToolTip().toStdString();
    ASSERT_NO_FATAL_FAILURE(click(marketStreet));
    EXPECT_TRUE(testsupport::waitUntil([&] { return tab->currentHouseId() == 10001U; }));
    // Four fields of grass at half scale: 16 by 16 pixels each.
    QImage picture;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        picture = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        return housesGrassPixels(picture, viewArea) >= 4 * 16 * 16 / 2;
    })) << housesGrassPixels(picture, viewArea) << " pixels of grass";
    grab(QStringLiteral("cyclopedia-houses.png"));
    QQuickItem* caption = find(item, QStringLiteral("houseDetailsCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->property("text").toString(), qtTrId("houses_state_updating_caption"));

    ASSERT_NO_FATAL_FAILURE(click(find(item, QStringLiteral("cyclopediaClose"))));
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog.getQmlItem() == nullptr; })) << "the close button closes it";
}

} // namespace
