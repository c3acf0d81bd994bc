// The market dialog in a real window, in English: the offers of one item, a named bidder's and an anonymous one, each
// row naming the item and, where the offer shows one, its bidder. The picture is kept as market.png in the test's
// build directory.
#include "gamewindow/market/TMarketController.h"

#include "appearances/EObjectCategory.h"
#include "config/TClientOptions.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/market/MarketTestSupport.h"
#include "../LayoutAndContrastCheck.h"
#include "../TDialogWindowTest.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quarn::market::markettest {
namespace {

// The texts of the items, one line each.
std::string shownTexts(const QList<QQuickItem*>& items)
{
    QStringList texts;
    for (const QQuickItem* item : items)
        texts << item->property("text").toString();
    return texts.join('\n').toStdString();
}

// The market dialog of a session in a shown window, opened.
class MarketWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    MarketWindow()
        : TDialogWindowTest(QSize(1000, 700))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        market.setGameSession(session);
    }

    void TearDown() override
    {
        market.closeDialog();
        TDialogWindowTest::TearDown();
    }

    QQuickItem* openDialog()
    {
        emit session->handler->requestOpenMarketDialog();
        return market.getQmlItem();
    }

    // A click on the category of this identifier, once it is scrolled into the list's view as the player scrolls it.
    void clickCategory(QQuickItem* dialog, int categoryIdentifier)
    {
        QQuickItem* list = find(dialog, QStringLiteral("marketCategoryList"));
        ASSERT_NE(list, nullptr);
        const QList<QObject*> categories = market.categories();
        const auto listed = std::find_if(categories.begin(), categories.end(), [&](const QObject* category) {
            return category->property("categoryIdentifier").toInt() == categoryIdentifier;
        });
        ASSERT_NE(listed, categories.end()) << categoryIdentifier;
        const int index = static_cast<int>(listed - categories.begin());
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2 /* ListView.Contain */));
        QQuickItem* entry = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
            return entry && entry->isVisible() && sceneRect(list).contains(sceneRect(entry));
        })) << categoryIdentifier;
        ASSERT_TRUE(waitUntilPlaced(entry)) << categoryIdentifier;
        click(entry);
    }

    // A click on the name of the object type's row in the object list, once the list shows it.
    void clickObjectType(QQuickItem* dialog, uint16_t typeId)
    {
        QQuickItem* row = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (QQuickItem* each : dialogtest::findItems(dialog, QStringLiteral("marketItem")))
                if (each->isVisible() && each->property("typeId").toInt() == typeId)
                    row = each;
            return row != nullptr;
        })) << typeId;
        const QList<QQuickItem*> parts = row->childItems();
        const auto name = std::find_if(parts.begin(), parts.end(),
            [](const QQuickItem* part) { return part->inherits("QQuickText") && part->isVisible(); });
        ASSERT_NE(name, parts.end());
        ASSERT_TRUE(waitUntilPlaced(*name));
        click(*name);
    }

    const std::shared_ptr<TMarketSession> session = std::make_shared<TMarketSession>();
    TMarketController market { std::make_shared<config::TClientOptions>(), &engine, window.contentItem() };
};

TEST_F(MarketWindow, OfferRowsNameTheBidderOnlyWhereTheOfferShowsOne)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    collectQmlWarnings();
    std::vector<uint32_t> browsed;
    QObject::connect(session->handler.get(), &TMarketProtocolMessageHandler::sendMarketBrowse,
        [&](const protobuf::protocol::GameclientMessageMarketBrowse& browse) {
            browsed.push_back(browse.object_type().type_id());
        });
    QQuickItem* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        clickCategory(dialog, static_cast<int>(appearances::EObjectCategory::CATEGORY_HELMETS_AND_HATS)));
    ASSERT_NO_FATAL_FAILURE(clickObjectType(dialog, slateHelmet));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !browsed.empty() && browsed.back() == slateHelmet; }))
        << "the click asks the server for the helmet's offers";

    TMarketOffer anonymous = offer(MARKET_OFFER_KIND_BUY, slateHelmet, 1, 120);
    anonymous.characterName.clear();
    TMarketOfferList offers;
    offers.sellOffers = { offer(MARKET_OFFER_KIND_SELL, slateHelmet, 4, 260) };
    offers.buyOffers = { offer(MARKET_OFFER_KIND_BUY, slateHelmet, 2, 150), anonymous };
    session->storage->setMarketOffers(offers);
    QCoreApplication::processEvents();

    const auto itemTexts = [dialog](const char* list) {
        QQuickItem* shown = dialogtest::findItems(dialog, QLatin1String(list)).value(0);
        return shown ? shownTexts(dialogtest::findItems(shown, QStringLiteral("marketOfferItem"))) : std::string();
    };
    EXPECT_EQ(itemTexts("marketSellOffers"), "slate helmet (Orvy Tallow)");
    EXPECT_EQ(itemTexts("marketBuyOffers"), "slate helmet (Orvy Tallow)\nslate helmet")
        << "an anonymous offer names the item alone";

    const QImage picture = grab(QStringLiteral("market.png"));
    const QStringList faults = gamewindowuitest::layoutAndContrastFaults(dialog, picture);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

// A bidder's name of two long words stands whole beside the item in the offer's row, in both lists.
TEST_F(MarketWindow, AnOfferRowShowsALongBiddersNameWhole)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QQuickItem* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        clickCategory(dialog, static_cast<int>(appearances::EObjectCategory::CATEGORY_HELMETS_AND_HATS)));
    ASSERT_NO_FATAL_FAILURE(clickObjectType(dialog, slateHelmet));
    TMarketOffer sell = offer(MARKET_OFFER_KIND_SELL, slateHelmet, 4, 260);
    sell.characterName = QStringLiteral("Hessa Wovenhand");
    TMarketOffer buy = offer(MARKET_OFFER_KIND_BUY, slateHelmet, 2, 150);
    buy.characterName = QStringLiteral("Corvin Ashdown");
    TMarketOfferList offers;
    offers.sellOffers = { sell };
    offers.buyOffers = { buy };
    session->storage->setMarketOffers(offers);
    QCoreApplication::processEvents();
    for (const char* list : { "marketSellOffers", "marketBuyOffers" }) {
        QQuickItem* shown = dialogtest::findItems(dialog, QLatin1String(list)).value(0);
        ASSERT_NE(shown, nullptr) << list;
        QQuickItem* item = dialogtest::findItems(shown, QStringLiteral("marketOfferItem")).value(0);
        ASSERT_NE(item, nullptr) << list;
        ASSERT_TRUE(waitUntilPlaced(item)) << list;
        EXPECT_FALSE(item->property("truncated").toBool()) << item->property("text").toString().toStdString();
    }
}

// A depot holding 400 draughts lists them with "400", not with the 255 of a full stack that the picture shows; one
// draught shows no number, as in a container.
TEST_F(MarketWindow, TheObjectListShowsTheDepotsWholeCount)
{
    session->storage->setObjectCounts({ { { murkDraught, 0 }, 400 }, { { cinderRune, 0 }, 1 } });
    QQuickItem* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);

    const auto countShown = [&](uint16_t typeId) {
        for (QQuickItem* row : dialogtest::findItems(dialog, QStringLiteral("marketItem")))
            if (row->isVisible() && row->property("typeId").toInt() == typeId)
                if (QQuickItem* text = dialogtest::findItems(row, QStringLiteral("containerSlotText")).value(0))
                    return text->property("text").toString();
        return QStringLiteral("not listed");
    };
    struct TCase {
        int category;
        uint16_t typeId;
        const char* shown;
    };
    for (const TCase& listed : { TCase { 10, murkDraught, "400" }, TCase { 12, cinderRune, "" } }) {
        ASSERT_NO_FATAL_FAILURE(clickCategory(dialog, listed.category));
        EXPECT_TRUE(testsupport::waitUntil([&] { return countShown(listed.typeId) == QLatin1String(listed.shown); }))
            << listed.category << ": " << countShown(listed.typeId).toStdString();
    }
}

// On the first open the classification and tier boxes, which offer nothing yet, name only what they filter by (they
// offer no choice of "any", so they promise none), and a category with a classified object offers its classes; the
// categories that do not fit show a scroll bar, and a click low on the bar brings the later ones into view.
TEST_F(MarketWindow, TheFilterBoxesAreNamedAndTheCategoriesScrollByTheirBar)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QQuickItem* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QCoreApplication::processEvents();

    const auto shownText = [dialog](const char* box) {
        QQuickItem* combo = dialogtest::findItems(dialog, QLatin1String(box)).value(0);
        QQuickItem* content = combo ? combo->property("contentItem").value<QQuickItem*>() : nullptr;
        return content ? content->property("text").toString() : QStringLiteral("no box");
    };
    EXPECT_EQ(shownText("marketClassification"), "Class");
    EXPECT_EQ(shownText("marketTier"), "Tier");
    QQuickItem* classes = dialogtest::findItems(dialog, QStringLiteral("marketClassification")).value(0);
    ASSERT_NE(classes, nullptr);
    EXPECT_FALSE(classes->isEnabled());
    ASSERT_NO_FATAL_FAILURE(clickCategory(dialog, static_cast<int>(appearances::EObjectCategory::CATEGORY_ARMORS)));
    EXPECT_TRUE(testsupport::waitUntil([&] { return classes->isEnabled(); }));
    EXPECT_EQ(shownText("marketClassification"), "All classes");

    QQuickItem* categories = dialogtest::findItems(dialog, QStringLiteral("marketCategoryList")).value(0);
    ASSERT_NE(categories, nullptr);
    QQuickItem* bar = dialogtest::findItems(categories, QStringLiteral("marketCategoryScrollBar")).value(0);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->width(), 0);
    EXPECT_EQ(categories->property("contentY").toReal(), 0);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
        bar->mapToScene(QPointF(bar->width() / 2, bar->height() - 3)).toPoint());
    EXPECT_TRUE(testsupport::waitUntil([&] { return categories->property("contentY").toReal() > 0; }))
        << "the later categories come into view";
}

// The offer form as the player fills it in for the five helmets in the depot: three at 1,000 gold cost a fee of 30 and
// bring 2,970. The Create button keeps its place while the fee and the total grow, and a category without an object
// leaves no figures of the helmet's offer behind: the price and the amount start anew.
TEST_F(MarketWindow, TheOfferFormKeepsItsButtonInPlaceAndStartsAnewWithoutTheItem)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    session->storage->setObjectCounts({ { { slateHelmet, 0 }, 5 } });
    // Gold for the fee.
    session->player->setBankGold(1'000'000);
    QQuickItem* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        clickCategory(dialog, static_cast<int>(appearances::EObjectCategory::CATEGORY_HELMETS_AND_HATS)));
    ASSERT_NO_FATAL_FAILURE(clickObjectType(dialog, slateHelmet));

    QQuickItem* price = find(dialog, QStringLiteral("marketCreatePrice"));
    QQuickItem* amount = find(dialog, QStringLiteral("marketCreateAmount"));
    QQuickItem* fee = find(dialog, QStringLiteral("marketCreateFee"));
    QQuickItem* total = find(dialog, QStringLiteral("marketCreateTotal"));
    QQuickItem* create = find(dialog, QStringLiteral("marketCreateOffer"));
    ASSERT_TRUE(price && amount && fee && total && create);
    const auto typeKeys = [&](const QString& keys) {
        for (const QChar key : keys)
            QTest::keyClick(&window, key.toLatin1());
    };
    ASSERT_TRUE(waitUntilPlaced(price));
    click(price);
    typeKeys(QStringLiteral("1000"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return amount->property("to").toInt() == 5; }))
        << amount->property("to").toInt();
    click(amount);
    for (int piece = 0; piece < 3; ++piece)
        QTest::keyClick(&window, Qt::Key_Up);
    ASSERT_TRUE(testsupport::waitUntil([&] { return amount->property("value").toInt() == 3; }));
    EXPECT_EQ(fee->property("text").toString(), "Fee: 30");
    EXPECT_EQ(total->property("text").toString(), "Total profit: 2,970");
    ASSERT_TRUE(testsupport::waitUntil([&] { return create->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(waitForLayout());
    const QRect button = sceneRect(create);

    click(price);
    QTest::keyClick(&window, Qt::Key_End);
    typeKeys(QStringLiteral("000"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return fee->property("text").toString() == "Fee: 30,000"; }))
        << fee->property("text").toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(waitForLayout());
    EXPECT_EQ(sceneRect(create), button) << "the button stays where the player found it";

    ASSERT_NO_FATAL_FAILURE(clickCategory(dialog, static_cast<int>(appearances::EObjectCategory::CATEGORY_AMULETS)));
    EXPECT_TRUE(testsupport::waitUntil([&] { return price->property("text").toString().isEmpty(); }))
        << price->property("text").toString().toStdString();
    EXPECT_EQ(amount->property("value").toInt(), 0);
    EXPECT_EQ(fee->property("text").toString(), "Fee: 0");
    EXPECT_EQ(total->property("text").toString(), "Total profit: 0");
    EXPECT_FALSE(create->isEnabled());
}

} // namespace
} // namespace quarn::market::markettest
