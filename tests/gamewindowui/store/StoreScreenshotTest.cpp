// The store in a real window, laid out in the English texts: a category with its subcategory, its offers listed with
// the pictures a local image server sends, and the selected offer's picture. The picture is kept as
// store-category.png in the test's build directory.
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "gamewindow/store/TStoreDialogController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "market/TMarketStorage.h"
#include "qmlcomponents/TDynamicallyLoadedImageManager.h"
#include "renderer/QmlContextProperties.h"
#include "shared/ImageProviders.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TLocalHttpServer.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../LayoutAndContrastCheck.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quarn::storescreenshottest {
namespace {

using gamewindowuitest::pixelsNear;

// Fills a square with one flat colour and encodes it in memory as a PNG. A flat colour lets a test
// tell which picture was drawn, and where, by counting pixels near that colour in a grab of the
// window.
QByteArray storePicturePng(int size, QRgb colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save writes to an open device only. The buffer writes straight into bytes, which is
    // declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Hands out one storage and one message handler, the handler built on that same storage. A test
// can therefore fill the storage directly or send a message through the handler, and the dialog
// sees both in one place.
class TStoreScreenshotSession : public game::IGameSession {
public:
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return storage; }
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return handler;
    }

    // Must stay declared above the handler: members are initialised in the order of their
    // declaration, and the handler's initialiser reads this pointer.
    std::shared_ptr<store::TStoreStorage> storage = std::make_shared<store::TStoreStorage>();
    std::shared_ptr<store::TStoreProtocolMessageHandler> handler
        = std::make_shared<store::TStoreProtocolMessageHandler>(
            storage, std::make_shared<market::TMarketStorage>(nullptr, nullptr));
};

// Builds an offer with a single quantity configuration that can be bought. The picture is a bare
// file name, which the image manager joins to its base address and a size, as in
// /storeimages/64/amber.png. A test that needs a refused offer changes quantityConfigurations[0]
// afterwards, so that entry has to exist.
store::TStoreOffer screenshotOffer(const QString& name, store::TOfferID id, const QString& picture, uint32_t price)
{
    store::TStoreOffer offer;
    offer.name = name;
    offer.visualisation.imageIdentifier = picture;
    store::TStoreOfferQuantityConfiguration configuration;
    configuration.offerID = id;
    configuration.quantity = 1;
    configuration.price = price;
    configuration.canBeBought = true;
    offer.quantityConfigurations = { configuration };
    return offer;
}

// The two colours lie far apart, 230 against 40 in red alone, so a tolerance of 24 can't take one
// offer's picture for the other's.
constexpr QRgb amberColour = qRgb(230, 150, 20);
constexpr QRgb mossColour = qRgb(40, 170, 60);

// Runs the store dialog against a local image server and a session whose contents each test sets.
// The dialog exists and has its session once SetUp ends, but it is not opened: a test first fills
// the storage, then emits requestOpenStoreDialog.
class StoreWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    StoreWindow()
        : TDialogWindowTest(QSize(1000, 700))
    {
    }

    void SetUp() override
    {
        // A fatal failure inside a called function returns from that function only. The macro
        // makes SetUp stop as well, so nothing is built on a window or an engine that isn't ready.
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        quarn::shared::registerImageProviders(&engine);
        ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
        // Set before the dialog is made, so that its QML finds the name when its bindings are
        // first evaluated.
        engine.rootContext()->setContextProperty(qmlcomponents::storeAndResourceBalanceHelperProperty, &balances);
        // Started before the dialog loads its QML, so warnings given during loading also reach the
        // qmlWarnings that the tests expect to be empty.
        collectQmlWarnings();
        // The image server sends each picture in the sizes the store asks for.
        for (const auto& [name, colour] : { std::pair<const char*, QRgb> { "amber.png", amberColour },
                 std::pair<const char*, QRgb> { "moss.png", mossColour },
                 std::pair<const char*, QRgb> { "tonics.png", amberColour } })
            for (const int size : { 13, 32, 64 })
                server.setReply(QByteArray("/storeimages/") + QByteArray::number(size) + '/' + name,
                    { 200, "image/png", storePicturePng(size, colour) });
        // The path has to equal the prefix used for the replies above, since a reply is found by
        // its full path: base, size, then file name.
        images->setImageBaseUrl(server.url("/storeimages"));

        // The helper gets the same session as the dialog, so the balance a test puts into the
        // storage is the one both of them read.
        balances.setGameSession(session);
        // Made once the English texts are in, as the program makes it after loading them.
        dialog
            = std::make_unique<gamewindow::TStoreDialogController>(images, std::make_shared<config::TClientOptions>(),
                std::make_shared<testsupport::TFakeClockService>(5'000'000'000), &engine, window.contentItem());
        dialog->setGameSession(session);
    }

    // Takes things down in the reverse of their use: the dialog, its items still waiting for
    // deletion, the helper's session, and last the window and engine of the base class.
    void TearDown() override
    {
        // Goes first, while the window, the engine, the session and the image manager it was given
        // still exist.
        dialog.reset();
        // The dialog's items are deleted later; they ask the image manager for pictures until they go, so they go
        // before it does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        balances.setGameSession(nullptr);
        TDialogWindowTest::TearDown();
    }

    // Declared before the image manager, so it is destroyed after the fixture lets go of the
    // manager that asks it for pictures.
    testsupport::TLocalHttpServer server;
    std::shared_ptr<TStoreScreenshotSession> session = std::make_shared<TStoreScreenshotSession>();
    gamewindow::TStoreAndResourceBalanceHelperController balances;
    std::shared_ptr<store::TDynamicallyLoadedImageManager> images = store::TDynamicallyLoadedImageManager::create();
    std::unique_ptr<gamewindow::TStoreDialogController> dialog;
};

// Fills the storage, opens the store by the handler's signal, then checks the category list, the
// drawn pictures, the paths the server was asked for and the width of three buttons. No offer is
// clicked, so the large picture shows the offer selected on opening.
TEST_F(StoreWindow, ACategoryShowsItsOffersWithTheServersPictures)
{
    store::TStoreCategory tonics;
    tonics.name = "Tonics";
    tonics.imageIdentifiers = { "tonics.png" };
    store::TStoreCategory flasks;
    flasks.name = "Small Flasks";
    // The list takes a copy, so the subcategory's name has to be set before this line.
    tonics.subcategories = { flasks };
    session->storage->addOrUpdateCategory(tonics, {});
    store::TStoreBalance balance;
    balance.total = 1250;
    balance.confirmed = 1000;
    balance.valid = true;
    session->storage->setBalance(balance);
    // The offers are passed in the order of their names, Amber before Moss, matching the sort
    // order given. The colour checks below rely on it: the first picture is expected in amber, the
    // second in moss.
    session->storage->setCategoryOffers("Tonics",
        { screenshotOffer("Amber Draught", 11, "amber.png", 25), screenshotOffer("Moss Tincture", 12, "moss.png", 40) },
        0, store::EStoreSortOrder::Name);
    emit session->handler->requestOpenStoreDialog();
    QQuickItem* item = dialog->getQmlItem();
    ASSERT_NE(item, nullptr);

    // Only Tonics and its subcategory were stored, so the expected Home entry is one that the
    // dialog adds by itself. Hidden entries are left out, which makes the list what a player sees.
    QStringList entries;
    for (QQuickItem* entry : dialogtest::findItems(item, QStringLiteral("storeCategoryEntry")))
        if (entry->isVisible())
            entries << entry->property("category").value<QObject*>()->property("name").toString();
    EXPECT_EQ(entries, (QStringList { "Home", "Tonics", "Small Flasks" }));

    // Each listed offer and the selected one show their server's picture, a square of its colour.
    const auto pictureDrawn = [&](QQuickItem* picture, const QImage& shown, QRgb colour) {
        const QRect area = sceneRect(picture);
        // Half the area is enough, which leaves room for smoothed edges and anything drawn over
        // the picture: one of 64 by 64 needs 2048 of its 4096 pixels.
        return pixelsNear(shown, area, colour, 24) >= area.width() * area.height() / 2;
    };
    // Kept outside the wait, so the last grab is still there to be saved once the wait ends, in
    // success or not.
    QImage shown;
    const bool drawn = testsupport::waitUntil(
        [&] {
            // A fresh grab on each pass: the pictures come over HTTP, so an item may be there well
            // before its picture is.
            shown = window.grabWindow();
            const auto pictures = dialogtest::findItems(item, QStringLiteral("storeOfferPicture"));
            const auto selected = dialogtest::findItems(item, QStringLiteral("storeSelectedOfferPicture"));
            // The counts are tested first, and && stops at the first false part, so no list is
            // indexed before it holds enough items.
            return pictures.size() == 2 && selected.size() == 1 && pictureDrawn(pictures[0], shown, amberColour)
                && pictureDrawn(pictures[1], shown, mossColour) && pictureDrawn(selected[0], shown, amberColour);
        },
        15000);
    // Saved before the assertion, so a failing run leaves its picture to look at too.
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-category.png")));
    ASSERT_TRUE(drawn) << "the pictures arrive from the image server and are drawn";
    QStringList asked;
    for (const testsupport::THttpRequest& request : server.requests())
        asked << QString::fromLatin1(request.path);
    // One offer's picture has to be asked for in two sizes, 32 and 64, as it is both listed and
    // selected. The replies for size 13 are there to be served, but no check asks for them.
    EXPECT_TRUE(asked.contains("/storeimages/32/amber.png")) << asked.join(' ').toStdString();
    EXPECT_TRUE(asked.contains("/storeimages/64/amber.png")) << asked.join(' ').toStdString();

    // Sized against the same font's layout of the English words, never against fixed pixels.
    for (const char* name : { "storeTransferCoinsButton", "storeHistoryButton", "storeBuyButton" }) {
        // value(0) gives a null pointer for an empty list, so a missing button fails the next
        // assertion by name instead of crashing.
        QQuickItem* button = dialogtest::findItems(item, QLatin1String(name)).value(0);
        ASSERT_NE(button, nullptr) << name;
        auto* label = qvariant_cast<QQuickItem*>(button->property("contentItem"));
        ASSERT_NE(label, nullptr) << name;
        const QFontMetricsF metrics(qvariant_cast<QFont>(label->property("font")));
        // Half a pixel is allowed for rounding: a text 80.3 wide passes in a button of 80, as 80.5
        // is not less than 80.3.
        EXPECT_GE(button->width() + 0.5, metrics.horizontalAdvance(label->property("text").toString())) << name;
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

// The home page names each recently added offer whole under its picture, on two lines where one is too narrow; a
// name longer still shows whole in its tooltip.
TEST_F(StoreWindow, TheHomePageNamesTheRecentlyAddedOffersWhole)
{
    // The longer name begins with this one, so the loop below has to compare whole names; a test
    // of the beginning would pick both.
    const QString name = QStringLiteral("Flame of the Twilight Ember");
    const QString longName = QStringLiteral("Flame of the Twilight Ember from the Sunken Ashfen Mill and its Marsh");
    session->storage->setHomePage({}, 0,
        { screenshotOffer(name, 11, "amber.png", 25), screenshotOffer(longName, 12, "moss.png", 40) },
        store::EStoreSortOrder::Name);
    emit session->handler->requestOpenStoreDialog();
    QQuickItem* item = dialog->getQmlItem();
    ASSERT_NE(item, nullptr);
    QList<QQuickItem*> names;
    // Waits for a width as well as for both items, since whether a text is truncated means nothing
    // until it has been laid out.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        names = dialogtest::findItems(item, QStringLiteral("storeRecentlyAddedName"));
        return names.size() == 2 && names[0]->width() > 0;
    }));
    grab(QStringLiteral("store-home.png"));
    for (QQuickItem* shown : names)
        if (shown->property("text").toString() == name)
            EXPECT_FALSE(shown->property("truncated").toBool()) << name.toStdString();
    // The layout check names an offer's name that is cut without a tooltip.
    const QStringList cut = gamewindowuitest::layoutAndContrastFaults(item, window.grabWindow())
                                .filter(QStringLiteral("storeRecentlyAddedName"));
    // The filter keeps the faults that mention this item's name, so a layout fault elsewhere on
    // the page doesn't fail this test.
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// What a player reads in the store: the coins held beside the search field (the transferable part is only what the
// market deals in), why an offer cannot be bought, its description once the server sent it, and the first page of
// the history, which the server counts from 0, as page 1.
TEST_F(StoreWindow, TheCoinsHeldWhyAnOfferCannotBeBoughtItsDescriptionAndTheHistorysPageShow)
{
    store::TStoreBalance balance;
    // Total and confirmed differ on purpose: the 1,250 expected below shows that the total is
    // displayed, where the confirmed part would read 500.
    balance.total = 1250;
    balance.confirmed = 500;
    balance.valid = true;
    session->storage->setBalance(balance);
    store::TStoreCategory tonics;
    tonics.name = "Tonics";
    session->storage->addOrUpdateCategory(tonics, {});
    store::TStoreOffer sprite = screenshotOffer("Lantern Sprite", 21, "amber.png", 2500);
    sprite.quantityConfigurations[0].canBeBought = false;
    // The angle brackets check the escaping: the label must hold &lt;sprite&gt;, or the word could
    // be taken for a tag and vanish from the sentence.
    sprite.quantityConfigurations[0].disabledReasons = { "Only one <sprite> per character." };
    session->storage->setCategoryOffers("Tonics", { sprite }, 0, store::EStoreSortOrder::Name);
    emit session->handler->requestOpenStoreDialog();
    QQuickItem* item = dialog->getQmlItem();
    ASSERT_NE(item, nullptr);
    // Answers "not shown" for an item that is absent or hidden, so a failed comparison tells that
    // apart from a visible item with an empty text.
    const auto textOf = [&](QQuickItem* within, const char* name) {
        QQuickItem* found = dialogtest::findItems(within, QLatin1String(name)).value(0);
        return found && found->isVisible() ? found->property("text").toString() : QString("not shown");
    };
    // The amount is looked up inside this item because textOf takes the first match, and another
    // currency display could carry the same inner name.
    QQuickItem* coins = dialogtest::findItems(item, QStringLiteral("storeCoinBalance")).value(0);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(textOf(coins, "currencyAmount"), "1,250");
    EXPECT_EQ(textOf(item, "storeDisabledReasons"), "Only one &lt;sprite&gt; per character.");
    EXPECT_EQ(textOf(item, "storeOfferDescription"), qtTrId("store_description_loading"));

    protobuf::protocol::GameserverMessageOfferDescription description;
    // The id has to be that of the selected offer, 21, for its description to replace the loading
    // text. The new text is read without a wait, so the update must happen within the handler's
    // call.
    description.set_offer_id(21);
    description.set_description("A small glowing companion.");
    session->handler->handleOfferDescriptionMessage(description);
    EXPECT_EQ(textOf(item, "storeOfferDescription"), "A small glowing companion.");
    grab(QStringLiteral("store-offer.png"));

    store::TStoreTransactionHistoryPage history;
    history.numberOfPages = 1;
    session->storage->setTransactionHistory(history);
    EXPECT_TRUE(testsupport::waitUntil([&] { return textOf(item, "storeHistoryPageText") == "Page 1 of 1"; }, 5000))
        << textOf(item, "storeHistoryPageText").toStdString();
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

// The player's click on History asks the server for it; its entries show under column headers, each with the coins it
// counts in beside its change.
TEST_F(StoreWindow, TheHistoryNamesItsColumnsAndTheCoinsOfEachEntry)
{
    store::TStoreCategory tonics;
    tonics.name = "Tonics";
    session->storage->addOrUpdateCategory(tonics, {});
    emit session->handler->requestOpenStoreDialog();
    QQuickItem* item = dialog->getQmlItem();
    ASSERT_NE(item, nullptr);
    int asked = 0;
    // Connected once the dialog is open and before the click, so the count holds only requests
    // made from here on.
    QObject::connect(session->handler.get(), &store::TStoreProtocolMessageHandler::sendOpenTransactionHistory,
        [&asked] { ++asked; });
    QQuickItem* historyButton = find(item, QStringLiteral("storeHistoryButton"));
    ASSERT_TRUE(waitUntilPlaced(historyButton));
    click(historyButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return asked == 1; })) << "the click asks for the history";

    // Spaces the entries an hour apart, a greater id giving an earlier time: id 3 gets
    // 1,799,989,200 and id 1 gets 1,799,996,400.
    const auto entry = [](uint32_t id, int64_t amount, store::EStoreCurrency currency, const char* description) {
        store::TStoreTransactionHistoryEntry made;
        made.transactionID = id;
        made.time = 1'800'000'000 - id * 3600;
        made.amount = amount;
        made.currency = currency;
        made.description = QString::fromLatin1(description);
        return made;
    };
    store::TStoreTransactionHistoryPage history;
    history.numberOfPages = 1;
    // One entry for each of three currencies, so every expected currency label comes from a
    // different value, with a negative change among them.
    history.entries = { entry(3, -250, store::EStoreCurrency::Coins, "Thistledown Cloak"),
        entry(2, 500, store::EStoreCurrency::TransferableCoins, "Coins bought"),
        entry(1, 100, store::EStoreCurrency::TournamentCoins, "Tournament reward") };
    session->storage->setTransactionHistory(history);

    // Collects the visible texts in the order the items are found, which lets one comparison check
    // both the labels and the order of the rows.
    const auto textsOf = [](QQuickItem* within, const QString& kind) {
        QStringList texts;
        for (QQuickItem* each : dialogtest::findItems(within, kind))
            if (each->isVisible())
                texts << each->property("text").toString();
        return texts;
    };
    QQuickItem* header = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        header = find(item, QStringLiteral("storeTransactionHeader"));
        return header && header->isVisible()
            && dialogtest::findItems(item, QStringLiteral("storeTransactionRow")).size() == 3;
    }));
    QStringList headers;
    // A child without a text property gives an invalid QVariant and is skipped, so only real
    // column titles are compared.
    for (QQuickItem* label : header->childItems())
        if (label->isVisible() && label->property("text").isValid())
            headers << label->property("text").toString();
    EXPECT_EQ(headers, (QStringList { "Date", "Balance", "Currency", "Description" }));
    EXPECT_EQ(textsOf(item, QStringLiteral("storeTransactionCurrency")),
        (QStringList { "Quarn Coins", "Transferable Coins", "Tournament Coins" }));
    // Each header stands over its column.
    QQuickItem* firstRow = dialogtest::findItems(item, QStringLiteral("storeTransactionRow")).value(0);
    QQuickItem* currency = find(firstRow, QStringLiteral("storeTransactionCurrency"));
    ASSERT_TRUE(firstRow && currency);
    QQuickItem* currencyHeader = nullptr;
    for (QQuickItem* label : header->childItems())
        if (label->property("text").toString() == "Currency")
            currencyHeader = label;
    ASSERT_NE(currencyHeader, nullptr);
    // Both edges are whole scene pixels, so they are compared exactly; a column shifted by a
    // single pixel fails.
    EXPECT_EQ(sceneRect(currencyHeader).left(), sceneRect(currency).left());
    grab(QStringLiteral("store-history.png"));
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::storescreenshottest
