// The NPC trade widget in the sidebar of the game window and the character trade dialog, under the test's X server,
// filled from the real storages: the widget stands in a column and draws the NPC's goods, the dialog's configuration
// draws the character and the highlights beside the icons of their categories. The pictures are kept as
// npc-trade.png, npc-trade-sell.png and character-trade.png in the test's build directory.
#include "client/SidebarRegistries.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "gamewindow/trade/TCharacterTradeDialogController.h"

#include "config/TSidebarOptions.h"
#include "gamewindow/map/TMapWindowController.h"
#include "input/TGameActionSimple.h"
#include "shared/ImageProviders.h"
#include "support/EventLoopWait.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/sidebar/BattleListTestSupport.h"
#include "../../gamewindow/trade/TradeTestSupport.h"
#include "../LayoutAndContrastCheck.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"

using namespace quarn;
using namespace quarn::gamewindow;
using quarn::gamewindowuitest::pictureShare;
using quarn::gamewindowuitest::pixelsNear;

namespace tradescreenshottest {

// Works in window coordinates, which are those of the grabbed pictures and of the mouse clicks
// below. Rounding goes outwards to whole pixels, so an item's edge is not cut off.
QRect sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

// The shown items named `name` below `root`.
QList<QQuickItem*> shownItems(QQuickItem* root, const QString& name)
{
    // isVisible also reports false for an item inside a hidden parent, so items on a page that is
    // not shown are left out. The order is that of findItems, which need not be the order on
    // screen.
    QList<QQuickItem*> shown;
    for (QQuickItem* item : dialogtest::findItems(root, name))
        if (item->isVisible())
            shown << item;
    return shown;
}

// Takes a new picture of the window, stores it beside the test program and returns it for pixel
// checks.
QImage keptPicture(QQuickWindow& window, const char* fileName)
{
    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(fileName)));
    return picture;
}

// Runs through one trade in order: the offer arrives and is listed under Buy, the gold line and
// the buttons are checked, a click switches to Sell, and a good is chosen there to try the
// amount's limits. Each stage starts from the state the one before it left.
TEST(TradeWindow, TheNPCTradeWidgetListsTheGoodsInAColumn)
{
    gamewindowtest::TGameWindowFixture fixture;
    // The widget in the English texts, whose lines must fit the column.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    // The fixture has already loaded the game window, so its texts were looked up before the
    // translator was there; this evaluates them again.
    fixture.engine.retranslate();
    input::registerGameActionMetaType();
    // A process-wide instance that refers to this test's engine and window. It is emptied at the
    // end of the test, before the fixture goes away.
    TContextMenuController::instance()
        = std::make_shared<TContextMenuController>(&fixture.engine, fixture.window.contentItem(), nullptr);
    fixture.controller->showGameScreen();
    const auto mouse = sidebartest::makeBattleListMouseMapper();
    TMapWindowController mapWindow(fixture.controller->mapWindowPane(), fixture.options, mouse);
    const auto sidebars = std::make_shared<TSidebarManager>(&fixture.engine, fixture.item("rightSidebarPlaceholder"),
        fixture.item("rightSidebarManager"), fixture.item("leftSidebarPlaceholder"),
        fixture.item("leftSidebarManager"));
    // Has to be connected before onUnusedWidthChanged is called below, so that the sidebars hear
    // of the first free width.
    QObject::connect(
        &mapWindow, &TMapWindowController::unusedWidthChanged, sidebars.get(), &TSidebarManager::onUnusedWidthChanged);
    TSidebarWidgetsManager widgets(sidebars, TLayoutContainerWindows {}, mouse, nullptr, fixture.options, nullptr,
        nullptr, fixture.controller->getGameWindowItem(), client::sidebarWidgetKinds(),
        client::serverOpenedWidgetKinds());
    fixture.window.show();
    fixture.window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.window, 30000));
    mapWindow.onUnusedWidthChanged();

    const auto session = std::make_shared<tradetest::TNPCTradeSession>();
    // Both goods can be bought, so their rows are drawn in full. The gold is more than its line holds in full.
    session->playerData->setBankGold(987'654'321'000);
    // The options are taken as a copy, so the change counts once it is written back. It is done
    // before the session is set, and it keeps the goods' weight from limiting what can be bought.
    config::TNpcTradeSettings settings = session->sidebarOptions->npcTradeOptions();
    settings.ignoreCapacityWhenBuying = true;
    session->sidebarOptions->setNpcTradeOptions(settings);
    widgets.setGameSession(session);
    quarn::protobuf::protocol::GameserverMessageNPCOffer offer;
    offer.set_npc_name("Orla Fenwick");
    for (const auto& [id, name] : { std::pair<uint16_t, const char*> { tradetest::reedArrowId, "reed arrow" },
             std::pair<uint16_t, const char*> { tradetest::tinHelmId, "tin helm" } }) {
        auto* good = offer.add_offers();
        good->mutable_object()->set_type_id(id);
        good->set_name(name);
        // Both prices are set because the test looks at the same two goods under Buy and later
        // under Sell.
        good->set_buy_price(12);
        good->set_sell_price(5);
        good->set_weight(350);
    }
    session->handler->handleNPCOfferMessage(offer);
    // The player carries four tin helms and no reed arrow.
    quarn::protobuf::protocol::GameserverMessagePlayerGoods carried;
    // The reed arrow is simply left out of the list, which has to read as carrying none of it.
    auto* helms = carried.add_goods();
    helms->set_type_id(tradetest::tinHelmId);
    helms->set_count(4);
    session->handler->handlePlayerGoodsMessage(carried);

    QList<QQuickItem*> names;
    // The rows are created some time after the message, so the search is repeated until both are
    // there; names then holds the result of the last try.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        names = shownItems(fixture.window.contentItem(), QStringLiteral("npcTradeGoodName"));
        return names.size() == 2;
    }));
    // Sorted by position on screen, so that the first and second name below are really the upper
    // and the lower row.
    std::sort(names.begin(), names.end(),
        [](QQuickItem* a, QQuickItem* b) { return sceneRect(a).top() < sceneRect(b).top(); });
    EXPECT_EQ(names[0]->property("text").toString(), "reed arrow");
    EXPECT_EQ(names[1]->property("text").toString(), "tin helm");
    QQuickItem* goods = shownItems(fixture.window.contentItem(), QStringLiteral("npcTradeGoods")).value(0);
    ASSERT_NE(goods, nullptr);
    std::vector<QRect> columns;
    for (const auto& sidebar : sidebars->sidebars())
        columns.push_back(sceneRect(sidebar.second->sidebarQuickItem()));
    // Which column the widget opens in does not matter here, as long as one of them holds the
    // whole list.
    EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [&](const QRect& column) {
        return column.contains(sceneRect(goods));
    })) << "in a column";

    QImage picture;
    // Items can exist before they are painted, so pictures are taken until the lower row shows its
    // white letters.
    const bool drawn = testsupport::waitUntil([&] {
        picture = fixture.window.grabWindow();
        return pixelsNear(picture, sceneRect(names[1]), qRgb(255, 255, 255), 60) > 10;
    });
    // Stored before the assertion, so a picture is left to look at when the goods were not drawn.
    keptPicture(fixture.window, "npc-trade.png");
    ASSERT_TRUE(drawn) << "the last good is drawn";
    EXPECT_GT(pixelsNear(picture, sceneRect(names[0]), qRgb(255, 255, 255), 60), 10) << "the first good is drawn";

    // The gold reads whole, in the longest form that fits its line.
    QQuickItem* currency = shownItems(fixture.window.contentItem(), QStringLiteral("npcTradeCurrency")).value(0);
    ASSERT_NE(currency, nullptr);
    // The player has 987,654,321,000 gold. The digits looked for are contained in the full number
    // as well as in a form shortened to thousands, so either passes; the truncated check then
    // rules out a line cut off with dots.
    EXPECT_TRUE(currency->property("text").toString().contains("987,654,321"))
        << currency->property("text").toString().toStdString();
    EXPECT_FALSE(currency->property("truncated").toBool()) << currency->property("text").toString().toStdString();

    // The chosen direction is lit against the other; a click on Sell moves the light there.
    QQuickItem* buy = shownItems(fixture.window.contentItem(), QStringLiteral("npcTradeBuyButton")).value(0);
    QQuickItem* sell = shownItems(fixture.window.contentItem(), QStringLiteral("npcTradeSellButton")).value(0);
    ASSERT_TRUE(buy && sell);
    // Reads one pixel three in from the upper left corner, which is meant to hit the button's
    // fill, inside its border and away from the label in the middle.
    const auto fillOf = [](const QImage& shot, QQuickItem* button) {
        const QRect rect = sceneRect(button);
        return QColor(shot.pixel(rect.left() + 3, rect.top() + 3));
    };
    // Moves the pointer away from the buttons, so that a hover effect does not change the compared
    // colours; the same is done before the second picture.
    QTest::mouseMove(&fixture.window, QPoint(5, 5));
    QTest::qWait(100);
    const QImage buying = fixture.window.grabWindow();
    EXPECT_GE(gamewindowuitest::contrastRatio(fillOf(buying, buy), fillOf(buying, sell)), 3.0)
        << fillOf(buying, buy).name().toStdString() << " and " << fillOf(buying, sell).name().toStdString();
    QTest::mouseClick(&fixture.window, Qt::LeftButton, Qt::NoModifier, sceneRect(sell).center());
    // Direction 1 is selling. Waiting for the storage shows that the click went all the way
    // through and did not just repaint the button.
    ASSERT_TRUE(testsupport::waitUntil([&] { return session->storage->getTradeDirection() == 1; }));
    QTest::mouseMove(&fixture.window, QPoint(5, 5));
    QTest::qWait(100);
    const QImage selling = keptPicture(fixture.window, "npc-trade-sell.png");
    // The two fills must have changed places exactly: Sell now has the colour Buy had, and the
    // other way round.
    EXPECT_EQ(fillOf(selling, sell), fillOf(buying, buy));
    EXPECT_EQ(fillOf(selling, buy), fillOf(buying, sell));

    // Selling, each good's picture tells how many of it the player carries to sell: four helms, no arrow.
    const auto goodRow = [&](const char* name) -> QQuickItem* {
        for (QQuickItem* row : shownItems(fixture.window.contentItem(), QStringLiteral("npcTradeGood")))
            if (dialogtest::findItems(row, QStringLiteral("npcTradeGoodName")).value(0)->property("text") == name)
                return row;
        return nullptr;
    };
    // A missing row gives "no row" and not an empty text. Otherwise the reed arrow, whose text is
    // expected to be empty, would pass even if its row had vanished.
    const auto carriedText = [&](const char* name) {
        QQuickItem* row = goodRow(name);
        return row
            ? dialogtest::findItems(row, QStringLiteral("containerSlotText")).value(0)->property("text").toString()
            : QStringLiteral("no row");
    };
    // The row is searched anew with each try, so it does not matter if the switch to Sell has
    // rebuilt the rows.
    EXPECT_TRUE(testsupport::waitUntil([&] { return carriedText("tin helm") == QLatin1String("4"); }))
        << carriedText("tin helm").toStdString();
    EXPECT_EQ(carriedText("reed arrow"), QString());

    // Chosen to sell, the helms are all offered, and the "+" beside the amount is greyed: there is no fifth one. The
    // "-" takes one back, and the "+" may add it again.
    QQuickItem* helmRow = goodRow("tin helm");
    ASSERT_NE(helmRow, nullptr);
    QTest::mouseClick(&fixture.window, Qt::LeftButton, Qt::NoModifier, sceneRect(helmRow).center());
    QQuickItem* amount = shownItems(fixture.window.contentItem(), QStringLiteral("npcTradeAmount")).value(0);
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return amount->property("value").toInt() == 4; }))
        << amount->property("value").toInt();
    // The amount is a Qt Quick Controls spin box: its up and down properties are objects, and each
    // holds the drawn button as its indicator.
    const auto indicator = [amount](const char* button) {
        return amount->property(button).value<QObject*>()->property("indicator").value<QQuickItem*>();
    };
    ASSERT_TRUE(indicator("up") && indicator("down"));
    // The amount stands at 4, all the helms carried, so the upper limit is reached while the way
    // down is open.
    EXPECT_LT(indicator("up")->opacity(), 1.0) << "the most is offered";
    EXPECT_EQ(indicator("down")->opacity(), 1.0);
    // One click takes one helm back, from 4 to 3. That is below the limit again, so the "+" must
    // return to full opacity.
    QTest::mouseClick(&fixture.window, Qt::LeftButton, Qt::NoModifier, sceneRect(indicator("down")).center());
    ASSERT_TRUE(testsupport::waitUntil([&] { return amount->property("value").toInt() == 3; }))
        << amount->property("value").toInt();
    EXPECT_EQ(indicator("up")->opacity(), 1.0);
    // The shared controller and the installed translator both outlive the test's locals unless
    // they are removed here, while engine, window and translator still exist.
    TContextMenuController::instance().reset();
    QCoreApplication::removeTranslator(&english);
}

// The character trade dialog alone in a dialog window.
class CharacterTradeWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    CharacterTradeWindow()
        : TDialogWindowTest(QSize(1000, 760))
    {
    }
};

TEST_F(CharacterTradeWindow, TheCharacterTradeDialogShowsTheHighlightsWithTheirCategories)
{
    // Done before the dialog is created, as an image that names a provider can be loaded only if
    // the engine knows that provider.
    quarn::shared::registerImageProviders(&engine);
    const auto session = std::make_shared<tradetest::TAuctionSession>();
    TCharacterTradeDialogController dialog(&engine, window.contentItem());
    dialog.setGameSession(session);
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(286));
    ASSERT_NE(dialog.getQmlItem(), nullptr);

    // The data is put into the session's storage with the dialog already open, so this also tests
    // that the dialog follows changes there. The earliest and latest auction end lie 360,000
    // seconds, or 100 hours, apart.
    trade::TCharacterTradeBaseData data;
    data.characterName = QStringLiteral("Ysolde Brackenridge");
    data.minimumAuctionEnd = 1'900'000'000;
    data.maximumAuctionEnd = 1'900'360'000;
    data.minimumMinimumBid = 100;
    // Every condition is marked as met, because the Next button waited for below leads on to the
    // configuration.
    data.sellConditions = { { "No house", true }, { "No guild", true } };
    session->storage->setBaseData(data);
    // Of the three highlights set here the test expects two category icons: the quest names
    // category 6 itself, and the store item belongs to category 4. The plain item is not expected
    // to bring one.
    session->storage->setHighlightItems({ { tradetest::emberPlateId, 0, 1 } });
    session->storage->setTextualHighlights({ { 6, "Quests", { { 40, "The lantern road" } } } });
    session->storage->setHighlightStoreItems({ { tradetest::reedBowId, 0, 1 } });

    // The conditions are met: on to the configuration.
    QQuickItem* next = shownItems(dialog.getQmlItem(), QStringLiteral("characterTradeNextButton")).value(0);
    ASSERT_NE(next, nullptr);
    // A click on a button that is still disabled would be lost, so the test waits for it first.
    ASSERT_TRUE(testsupport::waitUntil([&] { return next->isEnabled(); }));
    click(next);
    QList<QQuickItem*> icons;
    // An icon can exist before it has a size, and an empty rectangle could not be compared with a
    // picture, so the widths are part of the condition.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        icons = shownItems(dialog.getQmlItem(), QStringLiteral("characterTradeHighlightCategoryIcon"));
        return icons.size() == 2 && icons[0]->width() > 0 && icons[1]->width() > 0;
    }));
    QQuickItem* name = shownItems(dialog.getQmlItem(), QStringLiteral("characterTradeCharacterName")).value(0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), data.characterName);

    // Category c's icon is tile c of the category strip: quests are 6, store objects 4.
    const QImage strip(QStringLiteral(":images/icons-charactertrade-highlights.png"));
    // The tiles are squares as high as the strip, so a category's tile starts at its number times
    // that height. In a strip 10 pixels high, tile 6 would cover the columns 60 to 69.
    const auto tile
        = [&](int category) { return strip.copy(category * strip.height(), 0, strip.height(), strip.height()); };
    QImage picture;
    // Looks at picture by reference, so each call uses the latest one taken. It is enough that one
    // of the icons matches, since the order of the categories on screen is not what is tested.
    const auto drawnIn = [&](const QImage& icon) {
        return std::any_of(icons.begin(), icons.end(),
            [&](QQuickItem* shown) { return pictureShare(picture, sceneRect(shown), icon) > 0.9; });
    };
    // Pictures are taken again until both tiles are found, since the images may appear later than
    // the items that show them.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        picture = window.grabWindow();
        return drawnIn(tile(6)) && drawnIn(tile(4));
    })) << "both categories' icons are drawn";
    // The counter-check for the comparison itself: if a neighbouring tile matched too, finding 6
    // and 4 would say little.
    EXPECT_FALSE(drawnIn(tile(5))) << "no other category's icon";
    grab(QStringLiteral("character-trade.png"));
    EXPECT_GT(pixelsNear(picture, sceneRect(name), qRgb(0xf0, 0xf0, 0xf0), 40), 10) << "the name is drawn";
}

} // namespace tradescreenshottest
