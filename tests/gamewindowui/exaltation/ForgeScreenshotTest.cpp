// The forge's fusion tab in a real window over the synthetic appearances and spritesheets: a sword in one fusion group
// at tiers 1 and 2, the lower one chosen with its resource and paid for from the balances the store's helper keeps.
// The picture is kept as forge-fusion.png in the test's build directory.
#include "gamewindow/exaltation/TExaltationForgeDialogController.h"
#include "gamewindow/exaltation/TExaltationForgeFusionPageController.h"
#include "gamewindow/exaltation/TExaltationForgeTransferPageController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/EFrameGroup.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "config/TClientOptions.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionExaltationForgeFusion.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "input/TGameActionSimple.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteTextureProvider.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace quarn::forgescreenshottest {
namespace {

// The synthetic sword and axe, both of upgrade classification 1.
constexpr uint16_t sword = 3300;
constexpr uint16_t axe = syntheticassets::TSyntheticAssetSet::AxeId;

// The synthetic appearances over their spritesheets, decoded at once and opaque, so that every sprite shows its own
// colour on screen.
struct TSyntheticPictures {
    TSyntheticPictures()
    {
        using syntheticassets::TSyntheticInstallation;
        auto metadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
        for (auto sheet : TSyntheticInstallation::spritesheets()) {
            metadata->addSpritesheet(sheet.fileName, sheet.firstSpriteId, sheet.lastSpriteId, sheet.spriteType);
            sheet.bmp = true;
            spritesheets->storeDecompressedSpritesheet(
                sheet.fileName, std::make_shared<QImage>(TSyntheticInstallation::spritesheetImage(sheet)));
        }
        appearances->loadAppearances(
            QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::appearances().SerializeAsString()),
            metadata);
        appearances->postprocessAppearances(*metadata);
    }

    // The colours of the type's first frame group.
    std::set<QRgb> colours(uint16_t typeId) const
    {
        std::set<QRgb> found;
        for (const auto& sprite : appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId)
                                      .getFrameGroupSpriteInfo(appearances::EFrameGroup::OBJECT_INITIAL)
                                      .sprites)
            if (sprite)
                found.insert(syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, true));
        return found;
    }

    // Room for every sheet: the sheets stored here have no files to be decoded from again.
    std::shared_ptr<sprites::TSpritesheetManager> spritesheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<sprites::TSpritesheetCache>(
            uint32_t(syntheticassets::TSyntheticInstallation::spritesheets().size())));
    std::shared_ptr<appearances::TAppearancesManager> appearances
        = std::make_shared<appearances::TAppearancesManager>();
};

class TForgeWindowSession : public game::IGameSession {
public:
    explicit TForgeWindowSession(std::shared_ptr<appearances::TAppearancesManager> manager)
        : appearances(std::move(manager))
    {
    }
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override { return storage; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return factory;
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }

    std::shared_ptr<exaltation::TExaltationStorage> storage = std::make_shared<exaltation::TExaltationStorage>();
    std::shared_ptr<appearances::TAppearancesManager> appearances;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(appearances);
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
};

int pixelsIn(const QImage& picture, const QRect& area, const std::set<QRgb>& colours)
{
    int count = 0;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += colours.count(picture.pixel(x, y) | 0xff000000u);
    return count;
}

// The cells of the named selection grid that are drawn as chosen.
int markedSlots(QQuickItem* page, const char* gridName)
{
    QQuickItem* grid = dialogtest::findItems(page, QLatin1String(gridName)).value(0);
    if (!grid)
        return -1;
    QQuickItem* cells = dialogtest::findItems(grid, QStringLiteral("itemSlots")).value(0);
    if (!cells)
        return -1;
    int marked = 0;
    for (QQuickItem* slot : cells->property("contentItem").value<QQuickItem*>()->childItems())
        marked += slot->property("selected").toBool();
    return marked;
}

class ForgeWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    ForgeWindow()
        : TDialogWindowTest(QSize(800, 600))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        // The forge as the player reads it.
        ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
        engine.rootContext()->setContextProperty(qmlcomponents::spriteTextureProviderProperty, &textures);
        engine.rootContext()->setContextProperty(
            qmlcomponents::appearanceInstanceGenericStorageManagerProperty, &storages);
        engine.rootContext()->setContextProperty(qmlcomponents::storeAndResourceBalanceHelperProperty, &balances);

        exaltation::TExaltationBaseData numbers;
        numbers.fusionDustCost = 100;
        numbers.fusionSuccessChance = 50;
        numbers.fusionSuccessChanceBonus = 15;
        numbers.improvedTierLoss = 25;
        numbers.goldCosts = { { 25000, 0, 1 }, { 250000, 1, 1 } };
        // The dust limit can still be raised, for 25 dust.
        numbers.dustLimitCostOffset = 75;
        numbers.maxDustLimit = 225;
        session->storage->setBaseData(numbers);
        session->storage->setDustBalance(150);
        session->storage->setCoreBalance(1);
        session->playerData->setBankGold(240000);
        session->playerData->setInventoryGold(10000);
        session->storage->setFusionGroups({ { { sword, 1, 2 }, { sword, 2, 1 } } });
        balances.setGameSession(session);
        dialog.setGameSession(session);
    }

    void TearDown() override
    {
        dialog.setGameSession(nullptr);
        TDialogWindowTest::TearDown();
    }

    // Clicks the slot of the given tier in the named grid, once the page has laid it out.
    bool clickSlot(const char* gridName, int tier)
    {
        QQuickItem* grid = find(dialog.getQmlItem(), QLatin1String(gridName));
        QQuickItem* cells = grid ? find(grid, QStringLiteral("itemSlots")) : nullptr;
        QQuickItem* cell = nullptr;
        const bool found = cells && testsupport::waitUntil([&] {
            for (QQuickItem* each : cells->property("contentItem").value<QQuickItem*>()->childItems())
                if (each->isVisible() && each->property("slotTypeID").toInt() != 0
                    && each->property("slotUpgradeTier").toInt() == tier)
                    cell = each;
            return cell != nullptr;
        });
        if (!found || !waitUntilPlaced(cell))
            return false;
        click(cell);
        return true;
    }

    // Clicks the dialog's tab at this place of its tab bar, and tells whether the dialog then shows that tab.
    bool clickTab(int index, gamewindow::TExaltationForgeDialogController::EDialogTab shown)
    {
        QQuickItem* tab = laidOutTab(find(dialog.getQmlItem(), QStringLiteral("forgeTabBar")), index);
        if (!tab)
            return false;
        click(tab);
        return testsupport::waitUntil([&] { return dialog.dialogTab() == shown; });
    }

    TSyntheticPictures pictures;
    std::shared_ptr<TForgeWindowSession> session = std::make_shared<TForgeWindowSession>(pictures.appearances);
    appearances::TAppearanceInstanceGenericStoragesManager storages {
        std::make_shared<appearances::TAppearanceInstanceFactory>(pictures.appearances)
    };
    gamewindow::TStoreAndResourceBalanceHelperController balances;
    renderer::TSpriteTextureProvider textures { &window,
        std::make_shared<sprites::TSpriteResolver>(pictures.spritesheets) };
    gamewindow::TExaltationForgeDialogController dialog { std::make_shared<config::TClientOptions>(), &engine,
        window.contentItem() };
};

TEST_F(ForgeWindow, TheFusionTabDrawsTheChosenSwordAndItsPriceAndTheGoldBalanceDecidesTheButton)
{
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    ASSERT_EQ(dialog.dialogTab(), gamewindow::TExaltationForgeDialogController::Fusion);
    auto* fusion = qobject_cast<gamewindow::TExaltationForgeFusionPageController*>(dialog.fusionController());
    ASSERT_NE(fusion, nullptr);
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(clickSlot("fusionGrid", 1));
    ASSERT_EQ(fusion->fusionObjectTypeId(), sword);
    // Owned twice, the sword serves as its own resource too: both tiers are offered and the player picks one.
    ASSERT_TRUE(clickSlot("resourceGrid", 1));
    ASSERT_EQ(fusion->resourceObjectTypeId(), sword);
    const auto named = [item](const char* name) { return dialogtest::findItems(item, QLatin1String(name)).value(0); };
    QQuickItem* button = named("fusionButton");
    QQuickItem* gold = named("goldPrice");
    QQuickItem* result = named("fusionResultObject");
    ASSERT_TRUE(button && gold && result);

    // 250,000 of gold against 240,000 in the bank and 10,000 carried: just enough.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(gold->property("tooLowBalance").toBool());
    QImage picture;
    const std::set<QRgb> swordColours = pictures.colours(sword);
    ASSERT_FALSE(swordColours.empty());
    const bool drawn = testsupport::waitUntil([&] {
        picture = window.grabWindow();
        return pixelsIn(picture, sceneRect(result), swordColours) > 0;
    });
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-fusion.png")));
    ASSERT_TRUE(drawn) << "the fusion's result shows the sword";

    // The chosen sword in both grids and as the fusion's result.
    const QList<QQuickItem*> grids = dialogtest::findItems(item, QStringLiteral("itemSlots"));
    ASSERT_EQ(grids.size(), 2);
    for (QQuickItem* grid : grids)
        EXPECT_GT(pixelsIn(picture, sceneRect(grid), swordColours), 0)
            << grid->parentItem()->objectName().toStdString();
    QQuickItem* tier = dialogtest::findItems(result, QStringLiteral("tierText")).value(0);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->property("text").toString(), QStringLiteral("2")) << "a fusion raises the tier by one";

    // The requirements fit the page: the fusion button, its objects and its price lie inside it.
    QQuickItem* page = named("exaltationForgeFusionPage");
    ASSERT_NE(page, nullptr);
    for (QQuickItem* shown : { button, gold, named("tierLossButton") })
        EXPECT_TRUE(sceneRect(page).contains(sceneRect(shown))) << shown->objectName().toStdString();
    const QList<QQuickItem*> buttonObjects = dialogtest::findItems(button, QStringLiteral("fusionButtonObject"));
    ASSERT_EQ(buttonObjects.size(), 2);
    for (QQuickItem* object : buttonObjects)
        EXPECT_TRUE(sceneRect(button).contains(sceneRect(object)));

    // The price is laid out in its own font and lies inside the price view.
    QQuickItem* amount = dialogtest::findItems(gold, QStringLiteral("currencyAmount")).value(0);
    ASSERT_NE(amount, nullptr);
    const QString priceText = amount->property("text").toString();
    EXPECT_NE(priceText, QStringLiteral("???"));
    const QFontMetricsF metrics(amount->property("font").value<QFont>());
    EXPECT_NEAR(amount->property("contentWidth").toReal(), metrics.horizontalAdvance(priceText), 1.0);
    EXPECT_TRUE(sceneRect(gold).contains(sceneRect(amount)));

    // The helper follows the session: a coin less and the gold view is short and the button disabled.
    session->playerData->setInventoryGold(9999);
    EXPECT_TRUE(testsupport::waitUntil([&] { return gold->property("tooLowBalance").toBool(); }));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(closeBy(dialog.getQmlItem(), QStringLiteral("forgeCloseButton")));
}

// The player picks by clicking a grid's slot; what the controller then clears (after a fusion, or when the server
// sends new groups) is no longer marked in the grids.
TEST_F(ForgeWindow, AClickedSlotLosesItsMarkWhenTheControllerClearsTheChoice)
{
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    auto* fusion = qobject_cast<gamewindow::TExaltationForgeFusionPageController*>(dialog.fusionController());
    ASSERT_NE(fusion, nullptr);
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    std::vector<std::shared_ptr<input::TGameActionExaltationForgeFusion>> fusions;
    QObject::connect(&dialog, &gamewindow::TExaltationForgeDialogController::publishGameAction,
        [&](const std::shared_ptr<input::IGameAction>& action) {
            if (auto fusionAction = std::dynamic_pointer_cast<input::TGameActionExaltationForgeFusion>(action))
                fusions.push_back(fusionAction);
        });

    ASSERT_TRUE(clickSlot("fusionGrid", 1));
    ASSERT_EQ(fusion->fusionObjectTypeId(), sword);
    EXPECT_EQ(markedSlots(item, "fusionGrid"), 1);
    ASSERT_TRUE(clickSlot("resourceGrid", 1));
    ASSERT_NE(fusion->resourceObjectTypeId(), 0);
    EXPECT_EQ(markedSlots(item, "resourceGrid"), 1);
    QQuickItem* fuse = find(item, QStringLiteral("fusionButton"));
    ASSERT_NE(fuse, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return fuse->isEnabled(); }));
    click(fuse);
    ASSERT_EQ(fusions.size(), 1u) << "the click asks for the fusion";
    EXPECT_EQ(fusions[0]->getObjectTypeId(), sword);
    EXPECT_EQ(fusions[0]->getUpgradeTier(), 1);
    EXPECT_EQ(fusions[0]->getResourceTypeId(), sword);
    EXPECT_FALSE(fusions[0]->isSuccessChanceIncreased());
    EXPECT_FALSE(fusions[0]->isTierLossImproved());
    EXPECT_TRUE(testsupport::waitUntil([&] { return markedSlots(item, "fusionGrid") == 0; }))
        << "a fusion clears the choice";
    EXPECT_EQ(markedSlots(item, "resourceGrid"), 0);
    ASSERT_TRUE(clickSlot("fusionGrid", 1));
    EXPECT_EQ(markedSlots(item, "fusionGrid"), 1) << "the grid marks the next click again";

    session->storage->setTransferGroups({ { { { sword, 2, 1 } }, { { axe, 0, 1 } } } });
    ASSERT_TRUE(clickTab(1, gamewindow::TExaltationForgeDialogController::Transfer));
    item = dialog.getQmlItem();
    auto* transfer = qobject_cast<gamewindow::TExaltationForgeTransferPageController*>(dialog.transferController());
    ASSERT_NE(transfer, nullptr);
    ASSERT_TRUE(clickSlot("sourceGrid", 2));
    ASSERT_EQ(transfer->sourceObjectTypeId(), sword);
    ASSERT_TRUE(clickSlot("targetGrid", 0));
    ASSERT_EQ(transfer->targetObjectTypeId(), axe);
    EXPECT_EQ(markedSlots(item, "sourceGrid"), 1);
    EXPECT_EQ(markedSlots(item, "targetGrid"), 1);
    // After a transfer the server sends the groups anew, and the page starts over without a choice.
    session->storage->setTransferGroups({ { { { sword, 2, 2 } }, { { axe, 0, 1 } } } });
    EXPECT_EQ(transfer->sourceObjectTypeId(), 0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return markedSlots(item, "sourceGrid") == 0; }))
        << "the new list marks no source";
    EXPECT_EQ(markedSlots(item, "targetGrid"), 0);
    EXPECT_TRUE(closeBy(dialog.getQmlItem(), QStringLiteral("forgeCloseButton")));
}

// A cell of the grid tells the tier by its pips and the count only above one, as a container does: the sword of tier 1
// held twice shows one pip and "2", the sword of tier 2 held once two pips and no number.
TEST_F(ForgeWindow, TheGridShowsEachObjectsTierAsPipsAndItsCountOnlyAboveOne)
{
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* grid = dialogtest::findItems(item, QStringLiteral("fusionGrid")).value(0);
    QQuickItem* cells = grid ? dialogtest::findItems(grid, QStringLiteral("itemSlots")).value(0) : nullptr;
    ASSERT_NE(cells, nullptr);
    std::map<int, QQuickItem*> byTier;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QQuickItem* cell : cells->property("contentItem").value<QQuickItem*>()->childItems())
            if (cell->isVisible() && cell->property("slotTypeID").toInt() == sword)
                byTier[cell->property("slotUpgradeTier").toInt()] = cell;
        return byTier.size() == 2;
    }));
    QImage picture;
    const auto pipPixels = [&](QQuickItem* cell) {
        int count = 0;
        for (QQuickItem* pip : dialogtest::findItems(cell, QStringLiteral("slotTierPip")))
            if (pip->isVisible())
                count += pixelsIn(picture, sceneRect(pip), { QColor("#c8a040").rgb() });
        return count;
    };
    const auto countText = [](QQuickItem* cell) {
        QQuickItem* text = dialogtest::findItems(cell, QStringLiteral("slotCount")).value(0);
        return text ? text->property("text").toString() : QStringLiteral("none");
    };
    for (const auto& [tier, pips, count] : { std::tuple { 1, 1, "2" }, std::tuple { 2, 2, "" } }) {
        QQuickItem* cell = byTier.at(tier);
        EXPECT_EQ(dialogtest::findItems(cell, QStringLiteral("slotTierPip")).size(), pips) << tier;
        EXPECT_EQ(countText(cell), QLatin1String(count)) << tier;
    }
    ASSERT_TRUE(testsupport::waitUntil([&] {
        picture = window.grabWindow();
        return pipPixels(byTier.at(1)) > 0 && pipPixels(byTier.at(2)) > pipPixels(byTier.at(1));
    })) << "the pips are drawn, two of them for tier 2";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-fusion-tiers.png")));
    EXPECT_TRUE(closeBy(dialog.getQmlItem(), QStringLiteral("forgeCloseButton")));
}

// The hover text of the resource column follows the choice the player makes in its grid while the pointer stays over
// it: "No object is chosen yet." before the click, the resource's text after it.
TEST_F(ForgeWindow, TheResourceColumnsHoverTextFollowsAResourceChosenUnderThePointer)
{
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    auto* fusion = qobject_cast<gamewindow::TExaltationForgeFusionPageController*>(dialog.fusionController());
    ASSERT_NE(fusion, nullptr);
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(clickSlot("fusionGrid", 1));
    ASSERT_EQ(fusion->fusionObjectTypeId(), sword);
    QQuickItem* page = dialogtest::findItems(item, QStringLiteral("exaltationForgeFusionPage")).value(0);
    QQuickItem* grid = dialogtest::findItems(item, QStringLiteral("resourceGrid")).value(0);
    QQuickItem* cells = grid ? dialogtest::findItems(grid, QStringLiteral("itemSlots")).value(0) : nullptr;
    ASSERT_TRUE(page && cells);
    QQuickItem* cell = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QQuickItem* each : cells->property("contentItem").value<QQuickItem*>()->childItems())
            if (each->isVisible() && each->property("slotTypeID").toInt() == sword)
                cell = each;
        return cell != nullptr && cell->isVisible() && grid->isVisible();
    })) << "both swords are offered as the resource";
    const QPoint centre = sceneRect(cell).center();
    QTest::mouseMove(&window, centre + QPoint(1, 1));
    QTest::mouseMove(&window, centre);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return page->property("hoverText")
            .toString()
            .startsWith(qtTrId("exaltation_forge_no_item_selected_hover_text"));
    })) << page->property("hoverText").toString().toStdString();

    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
    ASSERT_EQ(fusion->resourceObjectTypeId(), sword);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return page->property("hoverText")
            .toString()
            .startsWith(qtTrId("exaltation_forge_fusion_resource_item_hover_text"));
    })) << page->property("hoverText").toString().toStdString();
    EXPECT_TRUE(closeBy(dialog.getQmlItem(), QStringLiteral("forgeCloseButton")));
}

// The conversion tab's buttons show what each conversion gives: slivers, an exalted core, and dust twice for the
// higher dust limit.
TEST_F(ForgeWindow, TheConversionButtonsShowTheSliversTheCoreAndTheDustTheyGive)
{
    // Enough of each currency for every button to be enabled, drawn without the disabled overlay.
    session->storage->setSliverBalance(60);
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(291));
    ASSERT_TRUE(clickTab(2, gamewindow::TExaltationForgeDialogController::Conversion));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    using syntheticassets::TSyntheticAssetSet;
    const std::vector<std::pair<const char*, uint16_t>> panels { { "convertDustPanel",
                                                                     TSyntheticAssetSet::ExaltedSliverId },
        { "convertSliversPanel", TSyntheticAssetSet::ExaltedCoreId },
        { "increaseDustLimitPanel", TSyntheticAssetSet::ExaltedDustId } };
    QImage picture;
    const auto drawn = [&](const char* panel, uint16_t object) {
        QQuickItem* shown = dialogtest::findItems(item, QLatin1String(panel)).value(0);
        QQuickItem* button
            = shown ? dialogtest::findItems(shown, QStringLiteral("conversionButton")).value(0) : nullptr;
        const std::set<QRgb> colours = pictures.colours(object);
        return button && !colours.empty() ? pixelsIn(picture, sceneRect(button), colours) : 0;
    };
    const bool allDrawn = testsupport::waitUntil([&] {
        picture = window.grabWindow();
        return std::all_of(
            panels.begin(), panels.end(), [&](const auto& panel) { return drawn(panel.first, panel.second) > 0; });
    });
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-conversion.png")));
    for (const auto& [panel, object] : panels)
        EXPECT_GT(drawn(panel, object), 0) << panel;
    EXPECT_TRUE(allDrawn);
    EXPECT_TRUE(closeBy(dialog.getQmlItem(), QStringLiteral("forgeCloseButton")));
}

} // namespace
} // namespace quarn::forgescreenshottest
