// Trading: the market, an NPC trader, another player and the character auction.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

#include <set>

namespace quarn::client::tests {
namespace {

class TradeWorldTest : public ClientWorldTest {
protected:
    // The wall hook at (1000, 995, 7), two fields left of and four above the start, opens the market as its use.
    void openMarketAtTheHook(QQuickItem*& dialog)
    {
        ASSERT_NO_FATAL_FAILURE(useOnField(-2, -4));
        ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "marketDialog")); }, 10000))
            << worldLogText();
    }
    // The containers category picked, in which the market lists the depot's backpacks.
    void showMarketBackpack(QQuickItem* dialog, QQuickItem*& backpack)
    {
        ASSERT_NO_FATAL_FAILURE(clickItem(
            findShownItemWith(dialog, QStringLiteral("marketCategory"), "text", qtTrId("market_category_containers"))));
        ASSERT_TRUE(waitUntil(
            [&] { return (backpack = findShownItemWith(dialog, QStringLiteral("marketItem"), "typeId", 2854)); },
            5000));
        ASSERT_GE(backpack->childItems().size(), 2);
    }
    // A click on the listed backpack's name asks the world for its offers, for the `browsed`th time.
    void browseMarketBackpack(QQuickItem* backpack, int browsed)
    {
        ASSERT_NO_FATAL_FAILURE(clickItem(backpack->childItems().at(1)));
        ASSERT_TRUE(waitUntil([&] { return worldLog.count("market browse 2854") == browsed; }, 10000))
            << worldLogText();
    }
};

// The market's filters through its own controls: the name "sword" lists the sword; "No class" in the class box hides
// it, "Class 1" shows it again, and "Depot only" hides it (the depot holds no sword) until it is clicked off again.
// The sword is chosen at the tier the tier box names: another tier lists that tier's sword and leaves the choice to
// the player, whose click on it asks for its offers; its details page reads what the world tells of that tier.
TEST_F(TradeWorldTest, TheMarketsClassBoxAndDepotOnlyBoxFilterTheSearchedName)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMarketAtTheHook(dialog));
    const auto listed = [&] {
        std::set<int> types;
        for (QQuickItem* item : dialogtest::findItems(dialog, QStringLiteral("marketItem")))
            if (item->isVisible())
                types.insert(item->property("typeId").toInt());
        return types;
    };
    const auto shownTypes = [&] {
        QStringList shown;
        for (const int type : listed())
            shown << QString::number(type);
        return shown.join(' ').toStdString();
    };
    const std::set<int> sword { 3300 };

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketNameFilter"))));
    typeText(QStringLiteral("sword"));
    ASSERT_TRUE(waitUntil([&] { return listed() == sword; }, 5000)) << shownTypes();

    QQuickItem* classes = findShownItem(dialog, QStringLiteral("marketClassification"));
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(waitUntil([&] { return classes->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(classes, qtTrId("market_filter_class_none")));
    EXPECT_TRUE(waitUntil([&] { return listed().empty(); }, 5000)) << shownTypes();
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(classes, qtTrId("market_filter_class").arg(1)));
    EXPECT_TRUE(waitUntil([&] { return listed() == sword; }, 5000)) << shownTypes();

    QQuickItem* depotOnly = findShownItem(dialog, QStringLiteral("marketShowLockerOnly"));
    ASSERT_NO_FATAL_FAILURE(clickItem(depotOnly));
    EXPECT_TRUE(waitUntil([&] { return listed().empty(); }, 5000)) << shownTypes();
    ASSERT_NO_FATAL_FAILURE(clickItem(depotOnly));
    EXPECT_TRUE(waitUntil([&] { return listed() == sword; }, 5000)) << shownTypes();

    QQuickItem* items = findShownItem(dialog, QStringLiteral("marketItemList"));
    ASSERT_NE(items, nullptr);
    const auto clickSword = [&] {
        QQuickItem* row = findShownItemWith(dialog, QStringLiteral("marketItem"), "typeId", 3300);
        ASSERT_NE(row, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickItem(row->childItems().at(1)));
    };
    ASSERT_NO_FATAL_FAILURE(clickSword());
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market browse 3300 tier 0"); }, 10000)) << worldLogText();
    QQuickItem* tiers = findShownItem(dialog, QStringLiteral("marketTier"));
    ASSERT_NE(tiers, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(tiers, qtTrId("market_filter_tier").arg(2)));
    EXPECT_TRUE(waitUntil([&] { return items->property("currentIndex").toInt() == -1; }, 5000));
    EXPECT_TRUE(listed() == sword) << shownTypes();
    ASSERT_NO_FATAL_FAILURE(clickSword());
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market browse 3300 tier 2"); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketOffersButton"))));
    QQuickItem* details = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (details = findShownItem(dialog, QStringLiteral("marketDetailsText"))); }));
    const auto detailLines = [&] { return details->property("text").toString().split('\n'); };
    EXPECT_TRUE(waitUntil(
        [&] {
            return detailLines().contains(qtTrId("market_stats_tier").arg(2))
                && detailLines().contains(qtTrId("market_stats_classification").arg(1));
        },
        5000))
        << details->property("text").toString().toStdString();
}

// The wall hook north of the start opens the market as its menu's use: the player picks the containers and the
// backpack, and the world's offers, details and statistics show (the picture is kept as market.png in the test's
// directory). One backpack sold to the best buy offer shrinks it, a sell offer created at 240 joins the list with the
// market's message, and the close button leaves the market.
TEST_F(TradeWorldTest, TheWallHookOpensTheMarketWhereTheWorldsOffersAreAcceptedAndAnOfferIsCreated)
{
    // In English, as a player reads the details.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMarketAtTheHook(dialog));
    EXPECT_TRUE(worldLog.contains("market entered")) << worldLogText();

    // The containers category lists the backpack, which the depot holds three of.
    QQuickItem* backpack = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMarketBackpack(dialog, backpack));
    // The count the depot holds, drawn on the backpack's slot while it is more than one.
    const auto depotCount = [&backpack] {
        return std::make_pair(
            backpack->property("count").toInt(), backpack->childItems().at(0)->property("alternativeSlotString"));
    };
    EXPECT_EQ(depotCount(), std::make_pair(3, QVariant(QStringLiteral("3"))));
    ASSERT_NO_FATAL_FAILURE(browseMarketBackpack(backpack, 1));

    // Two offers on each side, the best first.
    QQuickItem* sellOffers = findShownItem(dialog, QStringLiteral("marketSellOffers"));
    QQuickItem* buyOffers = findShownItem(dialog, QStringLiteral("marketBuyOffers"));
    ASSERT_TRUE(sellOffers && buyOffers);
    const auto rowsOf = [](QQuickItem* list) {
        QList<QQuickItem*> rows;
        for (QQuickItem* row : dialogtest::findItems(list, QStringLiteral("marketOfferRow")))
            if (row->isVisible())
                rows << row;
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return rows;
    };
    const auto firstText = [](QQuickItem* row, const char* property) {
        return row->property("offer").value<QObject*>()->property(property).toString().section(QChar(0x9C), 0, 0);
    };
    ASSERT_TRUE(waitUntil([&] { return rowsOf(sellOffers).size() == 2 && rowsOf(buyOffers).size() == 2; }, 10000));
    EXPECT_EQ(firstText(rowsOf(sellOffers).at(0), "piecePriceText"), "230");
    EXPECT_EQ(firstText(rowsOf(buyOffers).at(0), "piecePriceText"), "150");
    EXPECT_EQ(firstText(rowsOf(buyOffers).at(0), "amountText"), "2");
    QTest::qWait(100);
    const QImage offersShown = window->grabWindow();
    for (QQuickItem* row : rowsOf(sellOffers) + rowsOf(buyOffers))
        EXPECT_GT(pixelsOffBackground(offersShown, row), 40) << "the offer's figures are drawn";

    // The details and statistics in place of the offers.
    QQuickItem* detailsButton = findShownItem(dialog, QStringLiteral("marketOffersButton"));
    ASSERT_NO_FATAL_FAILURE(clickItem(detailsButton));
    QQuickItem* details = nullptr;
    QQuickItem* statistics = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            details = findShownItem(dialog, QStringLiteral("marketDetailsText"));
            statistics = findShownItem(dialog, QStringLiteral("marketStatisticsText"));
            return details && statistics;
        },
        5000));
    EXPECT_TRUE(details->property("text").toString().contains("Stitched from oiled canvas"));
    EXPECT_TRUE(statistics->property("text").toString().contains(qtTrId("market_sell_offers_nocount")));
    QTest::qWait(100);
    const QImage detailsShown = window->grabWindow();
    detailsShown.save(QDir(QCoreApplication::applicationDirPath()).filePath("market.png"));
    EXPECT_GT(pixelsOffBackground(detailsShown, details), 100) << "the details are drawn";
    EXPECT_GT(pixelsOffBackground(detailsShown, statistics), 100) << "the statistics are drawn";
    ASSERT_NO_FATAL_FAILURE(clickItem(detailsButton));
    ASSERT_TRUE(waitUntil([&] { return findShownItem(dialog, QStringLiteral("marketBuyOffers")) != nullptr; }, 5000));

    // One backpack sold to the best buy offer: the world's answer shows one left.
    ASSERT_NO_FATAL_FAILURE(clickItem(rowsOf(buyOffers).at(0)));
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(dialog, QStringLiteral("marketBuyOffersAccept")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market accept 2000000000/1 x1"); }, 10000)) << worldLogText();
    // The world's word on the sale lies over the market until the player takes note of it.
    QQuickItem* message = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000));
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("You sold 1 piece for 150 gold."));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    EXPECT_TRUE(waitUntil(
        [&] { return rowsOf(buyOffers).size() == 2 && firstText(rowsOf(buyOffers).at(0), "amountText") == "1"; },
        10000));
    EXPECT_TRUE(waitUntil([&] { return depotCount().first == 2; }, 10000)) << "the sold backpack left the depot";
    EXPECT_EQ(depotCount().second, QVariant(QStringLiteral("2")));

    // A sell offer of one backpack at 240 gold.
    QQuickItem* price = findShownItem(dialog, QStringLiteral("marketCreatePrice"));
    ASSERT_NO_FATAL_FAILURE(clickItem(price));
    typeText(QStringLiteral("240"));
    ASSERT_TRUE(waitUntil([&] { return price->property("text").toString() == "240"; }, 5000))
        << price->property("text").toString().toStdString();
    QQuickItem* amount = findShownItem(dialog, QStringLiteral("marketCreateAmount"));
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(waitUntil([&] { return amount->property("to").toInt() > 0; }, 5000))
        << "the depot's backpacks allow an offer";
    ASSERT_NO_FATAL_FAILURE(clickItem(amount));
    QTest::keyClick(window, Qt::Key_Up);
    ASSERT_TRUE(waitUntil([&] { return amount->property("value").toInt() == 1; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(dialog, QStringLiteral("marketCreateOffer")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create sell 2854 x1 at 240"); }, 10000))
        << worldLogText();
    const auto offerCount = [](QQuickItem* list) {
        QVariant offers = list->property("offers");
        if (offers.userType() == qMetaTypeId<QJSValue>())
            offers = offers.value<QJSValue>().toVariant();
        return offers.toList().size();
    };
    EXPECT_TRUE(waitUntil([&] { return offerCount(sellOffers) == 3; }, 10000)) << offerCount(sellOffers);
    ASSERT_TRUE(waitUntil(
        [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000));
    EXPECT_TRUE(message->property("text").toString().contains("Your offer has been created."));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    EXPECT_TRUE(waitUntil([&] { return depotCount().first == 1; }, 10000)) << "the offered backpack left the depot";

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketClose"))));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("market left"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "marketDialog") == nullptr; }, 5000));
}

// In the market the lone backpack sold at 230 is bought out whole: it leaves the list, also when the backpack is
// browsed again. A sell offer the player creates shows under "My Offers"; cancelled there, it leaves that list, also
// when the player looks at the own offers again.
TEST_F(TradeWorldTest, InTheMarketABoughtOutOfferAndACancelledOwnOfferLeaveTheirLists)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMarketAtTheHook(dialog));
    const auto browseBackpacks = [&](int browsed) {
        QQuickItem* backpack = nullptr;
        ASSERT_NO_FATAL_FAILURE(showMarketBackpack(dialog, backpack));
        ASSERT_NO_FATAL_FAILURE(browseMarketBackpack(backpack, browsed));
    };
    const auto rowsOf = [&](const char* name) {
        QList<QQuickItem*> rows;
        if (QQuickItem* list = findShownItem(dialog, QLatin1String(name)))
            for (QQuickItem* row : dialogtest::findItems(list, QStringLiteral("marketOfferRow")))
                if (row->isVisible())
                    rows << row;
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return rows;
    };
    const auto pricesOf = [&](const char* name) {
        QStringList prices;
        for (QQuickItem* row : rowsOf(name))
            prices << row->property("offer")
                          .value<QObject*>()
                          ->property("piecePriceText")
                          .toString()
                          .section(QChar(0x9C), 0, 0);
        return prices;
    };

    ASSERT_NO_FATAL_FAILURE(browseBackpacks(1));
    ASSERT_TRUE(waitUntil(
        [&] {
            return pricesOf("marketSellOffers") == QStringList({ "230", "260" });
        },
        10000))
        << pricesOf("marketSellOffers").join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(rowsOf("marketSellOffers").at(0)));
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(dialog, QStringLiteral("marketSellOffersAccept")));
    ASSERT_TRUE(
        waitUntil([&] { return !worldLog.filter(QRegularExpression("^market accept .* x1$")).isEmpty(); }, 10000))
        << worldLogText();
    // The world's word on the purchase lies over the market until the player takes note of it.
    QQuickItem* bought = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (bought = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000));
    EXPECT_EQ(bought->property("text").toString(), QStringLiteral("You bought 1 piece for 230 gold."));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    // The depot's backpacks as the list shows them.
    const auto depotBackpacks = [&] {
        QQuickItem* backpack = findShownItemWith(dialog, QStringLiteral("marketItem"), "typeId", 2854);
        return backpack ? backpack->property("count").toInt() : -1;
    };
    EXPECT_TRUE(waitUntil([&] { return depotBackpacks() == 4; }, 10000)) << "the bought backpack is in the depot";
    EXPECT_TRUE(waitUntil([&] { return pricesOf("marketSellOffers") == QStringList({ "260" }); }, 10000))
        << pricesOf("marketSellOffers").join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(browseBackpacks(2));
    QTest::qWait(200);
    EXPECT_EQ(pricesOf("marketSellOffers"), QStringList({ "260" })) << "browsed again";

    // One backpack offered at 240 gold.
    QQuickItem* price = findShownItem(dialog, QStringLiteral("marketCreatePrice"));
    ASSERT_NO_FATAL_FAILURE(clickItem(price));
    typeText(QStringLiteral("240"));
    QQuickItem* amount = findShownItem(dialog, QStringLiteral("marketCreateAmount"));
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(waitUntil([&] { return amount->property("to").toInt() > 0; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(amount));
    QTest::keyClick(window, Qt::Key_Up);
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(dialog, QStringLiteral("marketCreateOffer")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create sell 2854 x1 at 240"); }, 10000))
        << worldLogText();
    QQuickItem* created = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (created = findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))); },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(created));

    // The dialog keeps its place and size on every page, so that its buttons stay where the player found them.
    const auto place = [&] { return dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height())); };
    const QRectF offersPlace = place();
    // The coin balance beside the gold says what it counts.
    QQuickItem* coins = findShownItem(dialog, QStringLiteral("marketTransferableCoins"));
    ASSERT_NE(coins, nullptr);
    const QString coinCount = coins->property("amountText").value<QObject*>()->property("text").toString();
    EXPECT_EQ(hoverForToolTip(coins), QStringLiteral("Transferable coins: ") + coinCount);
    QQuickItem* myOffers = findShownItem(dialog, QStringLiteral("marketOwnOffersButton"));
    ASSERT_NE(myOffers, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(myOffers));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("market own offers") == 1; }, 10000)) << worldLogText();
    EXPECT_EQ(place(), offersPlace) << "My Offers";
    ASSERT_TRUE(waitUntil([&] { return pricesOf("marketOwnSellOffers") == QStringList({ "240" }); }, 10000))
        << pricesOf("marketOwnSellOffers").join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(rowsOf("marketOwnSellOffers").at(0)));
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(dialog, QStringLiteral("marketOwnSellOffersCancel")));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter(QStringLiteral("market cancel ")).isEmpty(); }, 10000))
        << worldLogText();
    // The world's word on the cancel lies over the market until the player takes note of it.
    QQuickItem* cancelled = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (cancelled = findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))); },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(cancelled));
    EXPECT_TRUE(waitUntil([&] { return rowsOf("marketOwnSellOffers").isEmpty(); }, 10000))
        << pricesOf("marketOwnSellOffers").join(' ').toStdString();
    QTest::qWait(100);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("market-own-offers-world.png"));
    // The history: the purchase and the cancelled offer, each ended today.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketHistoryButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("market history") == 1; }, 10000)) << worldLogText();
    EXPECT_EQ(place(), offersPlace) << "History";
    const auto endedOn = [&] {
        QStringList days;
        for (const char* side : { "marketHistoricBuyOffers", "marketHistoricSellOffers" })
            for (QQuickItem* row : rowsOf(side))
                days << row->property("offer").value<QObject*>()->property("endsAtTime").toString().left(10);
        return days;
    };
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_TRUE(waitUntil(
        [&] {
            return endedOn() == QStringList({ today, today });
        },
        10000))
        << endedOn().join(' ').toStdString();
    // "My Offers" again: back to the offers, where the list shows the offered backpack back in the depot, then the
    // own offers once more.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketCurrentOffersButton"))));
    EXPECT_TRUE(waitUntil([&] { return depotBackpacks() == 4; }, 10000)) << depotBackpacks();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketOwnOffersButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("market own offers") >= 2; }, 10000)) << worldLogText();
    QTest::qWait(200);
    EXPECT_TRUE(rowsOf("marketOwnSellOffers").isEmpty()) << pricesOf("marketOwnSellOffers").join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketClose"))));
}

// The depot's three backpacks offered at 250 leave none to offer: the world takes the offer, the amount drops to 0
// and the Create button goes dead, so a click on it sends nothing the world would refuse.
TEST_F(TradeWorldTest, AnOfferOfTheDepotsLastBackpacksLeavesNothingToOffer)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMarketAtTheHook(dialog));
    QQuickItem* backpack = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMarketBackpack(dialog, backpack));
    ASSERT_NO_FATAL_FAILURE(browseMarketBackpack(backpack, 1));

    QQuickItem* price = findShownItem(dialog, QStringLiteral("marketCreatePrice"));
    ASSERT_NO_FATAL_FAILURE(clickItem(price));
    typeText(QStringLiteral("250"));
    QQuickItem* amount = findShownItem(dialog, QStringLiteral("marketCreateAmount"));
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(waitUntil([&] { return amount->property("to").toInt() == 3; }, 5000)) << amount->property("to").toInt();
    ASSERT_NO_FATAL_FAILURE(clickItem(amount));
    for (int piece = 0; piece < 3; ++piece)
        QTest::keyClick(window, Qt::Key_Up);
    ASSERT_EQ(amount->property("value").toInt(), 3);
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(dialog, QStringLiteral("marketCreateOffer")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create sell 2854 x3 at 250"); }, 10000))
        << worldLogText();
    QQuickItem* created = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (created = findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))); },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(created));
    EXPECT_TRUE(waitUntil(
        [&] {
            QQuickItem* listed = findShownItemWith(dialog, QStringLiteral("marketItem"), "typeId", 2854);
            return listed && listed->property("count").toInt() == 0;
        },
        10000))
        << "the depot holds no backpack";

    QQuickItem* create = findShownItem(dialog, QStringLiteral("marketCreateOffer"));
    EXPECT_TRUE(waitUntil([&] { return amount->property("to").toInt() == 0; }, 5000)) << amount->property("to").toInt();
    EXPECT_EQ(amount->property("value").toInt(), 0);
    EXPECT_FALSE(create->isEnabled()) << "nothing is left to offer";
    ASSERT_NO_FATAL_FAILURE(clickItem(create));
    QTest::qWait(500);
    EXPECT_EQ(worldLog.filter(QStringLiteral("market create ")).size(), 1) << worldLogText();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("market-depot-empty.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketClose"))));
}

// The market's offer form names the fee and the total of a new offer, and the world takes what it names: a buy offer
// of one backpack at 100 gold costs 120 with its fee of 20, a sell offer of two at 140 costs the fee of 20 for a
// profit of 260. Cancelled, the buy offer gives its 100 gold back, keeps the fee, and the world says so.
TEST_F(TradeWorldTest, TheMarketTakesTheFeeAndTotalItsOfferFormNamesAndACancelIsTold)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openMarketAtTheHook(dialog));
    QQuickItem* backpack = nullptr;
    ASSERT_NO_FATAL_FAILURE(showMarketBackpack(dialog, backpack));
    ASSERT_NO_FATAL_FAILURE(browseMarketBackpack(backpack, 1));

    QQuickItem* gold = findShownItem(dialog, QStringLiteral("marketGold"));
    QQuickItem* price = findShownItem(dialog, QStringLiteral("marketCreatePrice"));
    QQuickItem* amount = findShownItem(dialog, QStringLiteral("marketCreateAmount"));
    QQuickItem* fee = findShownItem(dialog, QStringLiteral("marketCreateFee"));
    QQuickItem* total = findShownItem(dialog, QStringLiteral("marketCreateTotal"));
    QQuickItem* create = findShownItem(dialog, QStringLiteral("marketCreateOffer"));
    ASSERT_TRUE(gold && price && amount && fee && total && create);
    const auto shownGold = [&] { return gold->property("value").toLongLong(); };
    ASSERT_TRUE(waitUntil([&] { return shownGold() > 1000; }, 10000)) << shownGold();
    // Fills in the form with the piece price typed over what the field holds and the amount set with the arrow keys,
    // and creates the offer once the form shows the fee and the total.
    const auto createOffer = [&](const char* kind, const QString& piecePrice, int pieces, const QString& shownFee,
                                 const QString& shownTotal) {
        ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QLatin1String(kind))));
        ASSERT_NO_FATAL_FAILURE(clickItem(price));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeText(piecePrice);
        ASSERT_TRUE(waitUntil([&] { return amount->property("to").toInt() >= pieces; }, 5000))
            << amount->property("to").toInt();
        ASSERT_NO_FATAL_FAILURE(clickItem(amount));
        for (int step = 0; step < 10 && amount->property("value").toInt() > 0; ++step)
            QTest::keyClick(window, Qt::Key_Down);
        for (int piece = 0; piece < pieces; ++piece)
            QTest::keyClick(window, Qt::Key_Up);
        ASSERT_TRUE(waitUntil([&] { return amount->property("value").toInt() == pieces; }, 5000));
        EXPECT_EQ(fee->property("text").toString(), shownFee);
        EXPECT_EQ(total->property("text").toString(), shownTotal);
        ASSERT_TRUE(waitUntil([&] { return create->isEnabled(); }, 5000));
        ASSERT_NO_FATAL_FAILURE(clickItem(create));
        QQuickItem* message = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
            10000))
            << worldLogText();
        EXPECT_EQ(message->property("text").toString(), QStringLiteral("Your offer has been created."));
        ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    };

    const qlonglong before = shownGold();
    const QString feeLabel = qtTrId("market_label_fee") + " ";
    ASSERT_NO_FATAL_FAILURE(createOffer(
        "marketCreateBuy", QStringLiteral("100"), 1, feeLabel + "20", qtTrId("market_label_total_price") + " 120"));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create buy 2854 x1 at 100"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("market fee 20")) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return shownGold() == before - 120; }, 10000)) << before << " then " << shownGold();

    ASSERT_NO_FATAL_FAILURE(createOffer(
        "marketCreateSell", QStringLiteral("140"), 2, feeLabel + "20", qtTrId("market_label_total_profit") + " 260"));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create sell 2854 x2 at 140"); }, 10000))
        << worldLogText();
    EXPECT_EQ(worldLog.count("market fee 20"), 2) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return shownGold() == before - 140; }, 10000)) << before << " then " << shownGold();

    // The buy offer cancelled under "My Offers".
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketOwnOffersButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market own offers"); }, 10000)) << worldLogText();
    QQuickItem* ownBuy = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            QQuickItem* list = findShownItem(dialog, QStringLiteral("marketOwnBuyOffers"));
            for (QQuickItem* row :
                list ? dialogtest::findItems(list, QStringLiteral("marketOfferRow")) : QList<QQuickItem*>())
                if (row->isVisible())
                    ownBuy = row;
            return ownBuy != nullptr;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(ownBuy));
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(dialog, QStringLiteral("marketOwnBuyOffersCancel")));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter(QStringLiteral("market cancel ")).isEmpty(); }, 10000))
        << worldLogText();
    QQuickItem* message = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000));
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Your offer has been cancelled."));
    QTest::qWait(100);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("market-cancelled.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    EXPECT_TRUE(waitUntil([&] { return shownGold() == before - 40; }, 10000)) << before << " then " << shownGold();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketClose"))));
}

// Greeting Orla Fenwick opens no trade; asked to trade, she opens her goods in the sidebar, in English, with the
// world's gold, below the battle list, whose caption bar and buttons stay in view. A torch bought with OK reaches the
// world, whose answer shows as the player's new gold; for a sword bought the world says over the map what was bought
// and where it went; the sword's price lies whole within the widget. Orla buys back the torches the player carries, the
// one carried before and the one bought: the amount field's "+" goes no further than those two, whose price it shows;
// an amount typed is priced at each key, one above the two shows as two, and OK sells them. The backpack's window then
// shows the sword and no torch.
TEST_F(TradeWorldTest, AskedToTradeTheTraderOpensHerGoodsAndAPurchaseAndASaleReachTheWorld)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    // Orla stands within hearing of the player's start.
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    ASSERT_NE(creatureNamed(QStringLiteral("Orla Fenwick")), 0u);
    gamewindow::TBattleListControllerStorage& lists
        = client->controller<gamewindow::TSidebarWidgetsManager>()->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    ASSERT_NO_FATAL_FAILURE(talkToTheNpcBeside());
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("greet Orla Fenwick"); }, 10000)) << worldLogText();
    QTest::qWait(500);
    EXPECT_EQ(findShownItem(window->contentItem(), QStringLiteral("npcTradeGood")), nullptr) << "no trade unasked";
    EXPECT_FALSE(worldLog.contains("trade with Orla Fenwick"));
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("trade"));
    QTest::keyClick(window, Qt::Key_Return);

    const auto goodRow = [&](const QString& name) -> QQuickItem* {
        for (QQuickItem* row : dialogtest::findItems(window->contentItem(), QStringLiteral("npcTradeGood"))) {
            QQuickItem* shownName = drawnItemNamed(row, QStringLiteral("npcTradeGoodName"));
            if (row->isVisible() && shownName && shownName->property("text").toString() == name)
                return row;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return goodRow("torch") && goodRow("sword"); }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("trade with Orla Fenwick")) << worldLogText();
    // The battle list above the trade keeps its caption bar and buttons in view.
    const auto shownInItsColumn = [&](QQuickItem* item) {
        QQuickItem* view = item;
        while (view && view->objectName() != QStringLiteral("sidebarLowerView"))
            view = view->parentItem();
        if (!view)
            return false;
        const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        return shown.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    };
    QQuickItem* battleListHeader
        = lists.primaryBattleList()->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    ASSERT_NE(battleListHeader, nullptr);
    EXPECT_TRUE(
        waitUntil([&] { return shownInItsColumn(battleListHeader) && shownInItsColumn(goodRow("torch")); }, 5000))
        << "the battle list's caption bar and the trade's goods in view";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("npc-trade-in-sidebar.png"));
    QQuickItem* currency = findShownItem(window->contentItem(), QStringLiteral("npcTradeCurrency"));
    QQuickItem* ok = findShownItem(window->contentItem(), QStringLiteral("npcTradeOkButton"));
    ASSERT_TRUE(currency && ok);
    const auto goldShown = [&](const char* gold) {
        return waitUntil([&] { return currency->property("text").toString().contains(QLatin1String(gold)); }, 10000);
    };
    // 1,234,567 in the bank and 830 carried.
    ASSERT_TRUE(goldShown("1,235,397")) << currency->property("text").toString().toStdString();
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), currency), 20) << "the gold is drawn";

    // A picked good starts at one piece.
    ASSERT_NO_FATAL_FAILURE(clickItem(goodRow("torch")));
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(ok));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("buy 1 of 2921 (ignore capacity 0, bags 0)"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(goldShown("1,235,372")) << currency->property("text").toString().toStdString();

    // A sword bought goes into the backpack, and the world tells what was bought and where it went. Its price lies
    // whole inside the widget, as wide as its goods.
    ASSERT_NO_FATAL_FAILURE(clickItem(goodRow("sword")));
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }, 5000));
    QQuickItem* price = findShownItem(window->contentItem(), QStringLiteral("npcTradePrice"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->property("text").toString(), "Price: 400");
    const QRectF priceShown = price->mapRectToScene(
        QRectF(0, 0, price->property("contentWidth").toReal(), price->property("contentHeight").toReal()));
    const QRectF goodsShown
        = goodRow("sword")->mapRectToScene(QRectF(0, 0, goodRow("sword")->width(), goodRow("sword")->height()));
    EXPECT_LE(priceShown.right(), goodsShown.right()) << "the price stays within the widget's width";
    ASSERT_NO_FATAL_FAILURE(clickItem(ok));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("buy 1 of 3300 (ignore capacity 0, bags 0)"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(goldShown("1,234,972")) << currency->property("text").toString().toStdString();
    const QString bought = QStringLiteral("Bought 1x sword for 400 gold, put into your backpack.");
    EXPECT_TRUE(waitUntil(
        [&] { return client->getCurrentGameSession()->getTextStorage()->getCentreMessageText() == bought; }, 10000))
        << client->getCurrentGameSession()->getTextStorage()->getCentreMessageText().toStdString();

    // Bought, the torch goes no further than the weight the player can still carry, a limit of two digits. Typed
    // amounts above it, of two digits or three, show the limit, whose price follows.
    ASSERT_NO_FATAL_FAILURE(clickItem(goodRow("torch")));
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }, 5000));
    const int torchLimit = goodRow("torch")->property("maximumTradeAmount").toInt();
    ASSERT_GE(torchLimit, 10);
    ASSERT_LT(torchLimit, 99);
    QQuickItem* amount = findShownItem(window->contentItem(), QStringLiteral("npcTradeAmount"));
    ASSERT_NE(amount, nullptr);
    QQuickItem* typed = amount->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(typed, nullptr);
    // The typed digits keep their whole height between the field's paddings.
    EXPECT_GE(typed->height(), typed->property("contentHeight").toReal()) << "the digits are cut";
    ASSERT_NO_FATAL_FAILURE(clickItem(typed));
    ASSERT_TRUE(waitUntil([&] { return typed->hasActiveFocus(); }, 5000));
    const auto retype = [&](const QString& keys) {
        QTest::keyClick(window, Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window, Qt::Key_Backspace);
        typeText(keys);
        QTest::qWait(200);
    };
    const QString limitPrice = QStringLiteral("Price: ") + QLocale(QLocale::English).toString(torchLimit * 25);
    for (const QString& over : { QStringLiteral("99"), QStringLiteral("500"), QStringLiteral("100") }) {
        retype(over);
        EXPECT_EQ(typed->property("text").toString(), QString::number(torchLimit)) << "typed " << over.toStdString();
        EXPECT_EQ(price->property("text").toString(), limitPrice) << "typed " << over.toStdString();
    }

    // Orla buys torches back: the one carried before and the bought one, and selling picks all of them.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("npcTradeSellButton"))));
    ASSERT_TRUE(waitUntil([&] { return goodRow("torch") && goodRow("torch")->opacity() == 1.0; }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(goodRow("torch")));
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }, 5000));
    QQuickItem* more = findShownItem(window->contentItem(), QStringLiteral("npcTradeAmountUp"));
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(waitUntil([&] { return amount->property("displayText").toString() == "2"; }, 5000))
        << amount->property("displayText").toString().toStdString();
    // "+" stops at what the player carries; the field and the price stay with it.
    for (int click = 0; click < 3; ++click) {
        ASSERT_NO_FATAL_FAILURE(clickItem(more));
        QTest::qWait(300);
    }
    EXPECT_EQ(amount->property("displayText").toString(), "2");
    EXPECT_EQ(price->property("text").toString(), "Price: 16");
    // A typed amount is priced with each key, while the field still has the focus, and one above the two carried
    // shows as the two that OK sells.
    ASSERT_NO_FATAL_FAILURE(clickItem(typed));
    ASSERT_TRUE(waitUntil([&] { return typed->hasActiveFocus(); }, 5000));
    retype(QStringLiteral("1"));
    EXPECT_TRUE(typed->hasActiveFocus());
    EXPECT_EQ(typed->property("text").toString(), "1");
    EXPECT_EQ(price->property("text").toString(), "Price: 8") << "priced before the field loses the focus";
    retype(QStringLiteral("9"));
    EXPECT_EQ(typed->property("text").toString(), "2") << "no more than the player carries";
    EXPECT_EQ(price->property("text").toString(), "Price: 16");
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("npc-trade-typed-amount.png"));
    // Return in the field does what OK does.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("sell 2 of 2921 (ignore equipped 1)"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(goldShown("1,234,988")) << currency->property("text").toString().toStdString();
    EXPECT_TRUE(waitUntil([&] { return goodRow("torch") && goodRow("torch")->opacity() < 1.0; }, 10000))
        << "nothing left to sell";

    // The backpack's window, opened from its menu, holds the sword and none of the torches.
    QQuickItem* backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(backpackSlot, nullptr);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
        backpackSlot->mapToScene(QPointF(backpackSlot->width() / 2, backpackSlot->height() / 2)).toPoint());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
    const auto typesInBackpack = [&] {
        QList<int> types;
        if (QQuickItem* backpack = shownContainerWindow(window->contentItem(), "Backpack"))
            for (const auto& [slot, item] : containerSlots(backpack))
                types << item->property("typeID").toInt();
        return types;
    };
    EXPECT_TRUE(waitUntil([&] { return typesInBackpack().count(3300) == 1; }, 10000)) << "the sword in the backpack";
    EXPECT_EQ(typesInBackpack().count(2921), 0) << "the torches are sold";
}

// The lit torch beside the start offered for trade asks for the partner: a click on Wendeline Marsh, a player two
// fields right of the start, sends the offer, and the world's answer opens the trade in the sidebar with both offers
// under their names. OK accepts and the world ends the trade, which closes the widget; a second trade is rejected with
// its button.
TEST_F(TradeWorldTest, ATorchOfferedToAnotherPlayerShowsBothOffersAndAcceptAndRejectReachTheWorld)
{
    // The widget's buttons as the player reads them: laid out for the English words, not for their ids.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonArray creatures = description.value("creatures").toArray();
    creatures.append(QJsonObject { { "name", "Wendeline Marsh" }, { "kind", "player" }, { "outfit", 128 },
        { "start", worldPosition(1004, 999, 7) } });
    description.insert("creatures", creatures);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const uint32_t partner = creatureNamed(QStringLiteral("Wendeline Marsh"));
    ASSERT_NE(partner, 0u);
    const QString offered = QStringLiteral("trade 2920 with 0x%1").arg(partner, 8, 16, QChar('0'));

    const auto targets = client->controller<gamewindow::TGameWindowController>()->getTargetSelectionController();
    ASSERT_NE(targets, nullptr);
    // The torch lies at (1003, 998, 7) on the floor; its menu entry offers it to nobody yet, and a click on Wendeline
    // picks her.
    const auto offerTorch = [&](int trades) {
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(1, -1).center());
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_trade")));
        ASSERT_TRUE(waitUntil([&] { return targets->isSelecting(); }, 5000)) << worldLogText();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(2, 0).center());
        ASSERT_TRUE(waitUntil([&] { return worldLog.count(offered) == trades; }, 10000)) << worldLogText();
    };
    const auto slotTypes = [&](const char* name) {
        QList<uint> types;
        for (QQuickItem* slot : dialogtest::findItems(window->contentItem(), QLatin1String(name)))
            if (slot->isVisible())
                types << slot->property("typeID").toUInt();
        return types;
    };

    ASSERT_NO_FATAL_FAILURE(offerTorch(1));
    ASSERT_TRUE(waitUntil([&] { return slotTypes("playerTradeCounterSlot").size() == 2; }, 10000)) << worldLogText();
    EXPECT_EQ(slotTypes("playerTradeOwnSlot"), QList<uint> { 2920 });
    EXPECT_EQ(slotTypes("playerTradeCounterSlot"), (QList<uint> { 2854, 2921 }));
    QQuickItem* ownName = findShownItem(window->contentItem(), QStringLiteral("playerTradeOwnName"));
    QQuickItem* partnerName = findShownItem(window->contentItem(), QStringLiteral("playerTradePartnerName"));
    ASSERT_TRUE(ownName && partnerName);
    EXPECT_EQ(ownName->property("text").toString(), QStringLiteral("Corvin Ashgrove"));
    EXPECT_EQ(partnerName->property("text").toString(), QStringLiteral("Wendeline Marsh"));
    QTest::qWait(100);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), partnerName), 20) << "the partner's name is drawn";

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("playerTradeAcceptButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("accept trade"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return slotTypes("playerTradeOwnSlot").isEmpty(); }, 10000)) << "the trade ended";

    ASSERT_NO_FATAL_FAILURE(offerTorch(2));
    ASSERT_TRUE(waitUntil([&] { return slotTypes("playerTradeCounterSlot").size() == 2; }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("playerTradeRejectButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("reject trade"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return slotTypes("playerTradeOwnSlot").isEmpty(); }, 10000)) << "the trade ended";
}

// The store's character auction button opens the auction dialog, in English, at the world's
// sell conditions, all met; Next shows the configuration, where the player picks the world's torch, its store backpacks
// and a quest; Next has the world check that choice and shows its fee among the confirmations, and Confirm sends the
// same choice to the world and closes the dialog.
TEST_F(TradeWorldTest, TheCharacterAuctionWalksFromTheConditionsToTheWorldsConfirmation)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* store = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(store));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(store, QStringLiteral("storeTradeCharacterButton"))));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "characterTradeDialog")); }, 10000))
        << worldLogText();
    const auto shownTexts = [&](const char* name) {
        QStringList texts;
        for (QQuickItem* item : dialogtest::findItems(dialog, QLatin1String(name)))
            if (item->isVisible())
                texts << item->property("text").toString();
        return texts;
    };
    // The add button beside the shown line that holds `text`.
    const auto addButtonBeside = [&](const char* name, const QString& text) -> QQuickItem* {
        for (QQuickItem* button : dialogtest::findItems(dialog, QLatin1String(name))) {
            if (!button->isVisible())
                continue;
            std::map<QString, QQuickItem*> line;
            collectShownTexts(button->parentItem(), line);
            for (const auto& [shown, item] : line)
                if (shown.contains(text))
                    return button;
        }
        return nullptr;
    };
    const auto clickWhenEnabled = [&](const char* name) {
        QQuickItem* button = findShownItem(dialog, QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }, 10000)) << name << "\n" << worldLogText();
        clickItem(button);
    };

    ASSERT_TRUE(waitUntil([&] { return shownTexts("characterTradeNotificationText").size() == 2; }, 10000))
        << worldLogText();
    EXPECT_TRUE(shownTexts("characterTradeNotificationText").contains("The character owns no house."));
    EXPECT_TRUE(worldLog.contains("auction base data") && worldLog.contains("auction highlights")) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickWhenEnabled("characterTradeNextButton"));

    QQuickItem* torch = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (torch = addButtonBeside("characterTradeAddItem", "1x ")); }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(torch));
    // The store's backpacks are offered as a highlight beside the quests.
    for (const QString& text : { QStringLiteral("2x "), QStringLiteral("The Lantern Road") }) {
        QQuickItem* add = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (add = addButtonBeside("characterTradeAddHighlight", text)); }, 5000))
            << text.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickItem(add));
        ASSERT_TRUE(waitUntil([&] { return addButtonBeside("characterTradeAddHighlight", text) == nullptr; }, 5000))
            << "picked: " << text.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(clickWhenEnabled("characterTradeNextButton"));
    const QString choice = QStringLiteral("bid 57, items [2921], store items [2854], highlights [40]");
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("auction check: " + choice); }, 10000)) << worldLogText();
    // No error: the minimum bid, the end, the fee and the three warnings.
    ASSERT_TRUE(waitUntil([&] { return shownTexts("characterTradeNotificationText").size() == 6; }, 10000));
    EXPECT_TRUE(shownTexts("characterTradeNotificationText").filter("50").size() >= 1)
        << shownTexts("characterTradeNotificationText").join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickWhenEnabled("characterTradeNextButton"));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("auction confirmed: " + choice); }, 10000)) << worldLogText();
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "characterTradeDialog") == nullptr; }, 5000));
}

} // namespace
} // namespace quarn::client::tests
