// The store and the tournament's tickets.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"
#include "gamewindow/blessings/TBlessingsDialogController.h"

namespace quarn::client::tests {
namespace {

class StoreWorldTest : public ClientWorldTest {
protected:
    // Clicks the offer of that name in the store's offer list, which the store then shows.
    void clickStoreOffer(QQuickItem* storeDialog, const QString& name)
    {
        std::map<QString, QQuickItem*> offers;
        ASSERT_TRUE(waitUntil(
            [&] {
                offers.clear();
                if (QQuickItem* list = findShownItem(storeDialog, QStringLiteral("storeOfferList")))
                    collectShownTexts(list, offers);
                return offers.count(name) == 1;
            },
            5000))
            << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickItem(offers.at(name)));
        const auto store = client->controller<gamewindow::TStoreDialogController>();
        ASSERT_TRUE(waitUntil(
            [&] {
                const int index = store->selectedOfferIndex();
                return index >= 0 && index < store->availableOffers().size()
                    && store->availableOffers()[index]->property("name").toString() == name;
            },
            5000))
            << name.toStdString();
    }
};

// The store's entry of the category `name` while its list shows it; none before.
QQuickItem* shownStoreCategory(QQuickItem* dialog, const QString& name)
{
    QQuickItem* found = nullptr;
    for (QQuickItem* entry : dialogtest::findItems(dialog, QStringLiteral("storeCategoryEntry"))) {
        const QObject* category = entry->property("category").value<QObject*>();
        if (entry->isVisible() && category && category->property("name").toString() == name)
            found = entry;
    }
    return found;
}

// The store button opens the store; the tonics show their pictures from the world's image server, and buying one runs
// through the confirmation to the success dialog with the world's message. Then coins are given away through the gift
// dialog and the world's answer is shown.
TEST_F(StoreWorldTest, TheStoreButtonOpensTheStoreWhereATonicIsShownWithItsPictureAndBought)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    EXPECT_TRUE(worldLog.contains("store categories")) << worldLogText();

    QQuickItem* tonics = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tonics = shownStoreCategory(dialog, QStringLiteral("Tonics"))); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(tonics));
    const auto store = client->controller<gamewindow::TStoreDialogController>();
    ASSERT_TRUE(waitUntil(
        [&] { return store->selectedCategoryName() == "Tonics" && store->availableOffers().size() == 2; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("store offers of Tonics")) << worldLogText();

    // Each listed offer's picture arrives and is drawn: a shape of a strong colour covers a good part of it.
    QQuickItem* list = findShownItem(dialog, "storeOfferList");
    ASSERT_NE(list, nullptr);
    const auto picturesShown = [&] {
        const QImage shown = window->grabWindow();
        int drawn = 0;
        for (QQuickItem* item : dialogtest::findItems(list, QStringLiteral("storeOfferPicture"))) {
            if (!item->isVisible())
                continue;
            const QRect area
                = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & shown.rect();
            int strong = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    strong += QColor(shown.pixel(x, y)).hsvSaturation() >= 150 ? 1 : 0;
            if (!area.isEmpty() && strong * 5 >= area.width() * area.height())
                ++drawn;
        }
        return drawn == 2;
    };
    EXPECT_TRUE(waitUntil(picturesShown, 10000)) << "both offers show their pictures";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store.png")));

    // The brisk tonic, which the coins pay for, is chosen in the list and bought with its buy button.
    ASSERT_NO_FATAL_FAILURE(clickStoreOffer(dialog, QStringLiteral("Brisk Tonic")));
    QTest::qWait(100);
    QQuickItem* buy = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (buy = findShownItem(dialog, "storeBuyButton")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(buy));
    if (QQuickItem* confirmation = nullptr; waitUntil(
            [&] { return (confirmation = findShownItem(window->contentItem(), "storePurchaseConfirmationDialog")); },
            5000)) {
        QQuickItem* confirm = findShownItem(confirmation, "storePurchaseBuyButton");
        ASSERT_NE(confirm, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickItem(confirm));
    }
    QQuickItem* success = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (success = findShownItem(window->contentItem(), "storePurchaseSuccessDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("store buy 7101 kind 0"); }, 15000)) << worldLogText();
    QQuickItem* message = findShownItem(success, "storePurchaseSuccessMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), "You have bought Brisk Tonic.");

    // A gift of coins through the gift dialog: the recipient is typed, one packet given, and the world's answer shown.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(success, "storePurchaseSuccessOk")));
    QQuickItem* giftButton = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (giftButton = findShownItem(dialog, "storeTransferCoinsButton")); }, 5000));
    QTest::qWait(100);
    ASSERT_NO_FATAL_FAILURE(clickItem(giftButton));
    QQuickItem* gift = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (gift = findShownItem(window->contentItem(), "transferCreditsDialog")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gift, "transferCreditsRecipient")));
    typeText("Orla Fenwick");
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gift, "transferCreditsButton")));
    EXPECT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* item :
                dialogtest::findItems(window->contentItem(), QStringLiteral("messageDialogMessage")))
                if (item->isVisible() && item->property("text").toString() == "Orla Fenwick received your coins.")
                    return true;
            return false;
        },
        10000))
        << worldLogText();
}

// The store shows the coins the player holds (1,250, of which 500 may be given away) beside its search field. The
// lantern sprite, which the world will not sell, says why, and its description arrives from the world; the history
// starts on its first page.
TEST_F(StoreWorldTest, TheStoreShowsTheCoinsHeldAnOffersDescriptionWhyItCannotBeBoughtAndTheHistorysFirstPage)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    const auto textOf = [&](QQuickItem* within, const char* name) {
        QQuickItem* item = findShownItem(within, QLatin1String(name));
        return item ? item->property("text").toString() : QString("none");
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            QQuickItem* balance = findShownItem(dialog, QStringLiteral("storeCoinBalance"));
            return balance && textOf(balance, "currencyAmount") == "1,250";
        },
        10000))
        << "the coins held";

    QQuickItem* tonics = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (tonics = shownStoreCategory(dialog, QStringLiteral("Tonics"))); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(tonics));
    QQuickItem* sprite = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            std::map<QString, QQuickItem*> names;
            if (QQuickItem* list = findShownItem(dialog, QStringLiteral("storeOfferList")))
                collectShownTexts(list, names);
            sprite = names.count("Lantern Sprite") ? names.at("Lantern Sprite") : nullptr;
            return sprite != nullptr;
        },
        10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(sprite));
    EXPECT_TRUE(waitUntil(
        [&] { return textOf(dialog, "storeDisabledReasons") == "Only one lantern sprite per character."; }, 10000))
        << textOf(dialog, "storeDisabledReasons").toStdString();
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("store description of 7102"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            return textOf(dialog, "storeOfferDescription").contains("A small glowing companion that lights your way.");
        },
        10000))
        << textOf(dialog, "storeOfferDescription").toStdString();
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-disabled-offer-world.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("storeHistoryButton"))));
    EXPECT_TRUE(waitUntil([&] { return textOf(dialog, "storeHistoryPageText") == "Page 1 of 1"; }, 10000))
        << textOf(dialog, "storeHistoryPageText").toStdString();
    EXPECT_TRUE(worldLog.contains("store history")) << worldLogText();
}

// With 341 coins neither the cloak (750) nor the hood (400) can be bought: each buy button is disabled and says why.
// The tonic (90) can be bought.
TEST_F(StoreWorldTest, AnOfferTheCoinsCannotPayForHasItsBuyButtonDisabledAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonObject coins = description.value("store").toObject();
    coins["coins"] = 341;
    coins["transferableCoins"] = 0;
    description["store"] = coins;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    const auto store = client->controller<gamewindow::TStoreDialogController>();
    const auto open = [&](const QString& category, int offers) {
        QQuickItem* entry = nullptr;
        const bool listed = waitUntil([&] { return (entry = shownStoreCategory(dialog, category)); }, 5000);
        if (!listed)
            return false;
        clickItem(entry);
        return waitUntil(
            [&] { return store->selectedCategoryName() == category && store->availableOffers().size() == offers; },
            10000);
    };
    // The offer's buy button once the offer is chosen, and the reason shown beneath it.
    const auto choose = [&](const QString& name) {
        clickStoreOffer(dialog, name);
        QTest::qWait(100);
        return findShownItem(dialog, "storeBuyButton");
    };
    const auto reasons = [&] {
        QQuickItem* shown = findShownItem(dialog, QStringLiteral("storeDisabledReasons"));
        return shown ? shown->property("text").toString() : QString();
    };

    ASSERT_TRUE(open("Cloaks", 2)) << worldLogText();
    for (const char* name : { "Thistledown Cloak", "Fernweave Hood" }) {
        QQuickItem* buy = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (buy = choose(name)) != nullptr; }, 5000)) << name;
        EXPECT_FALSE(buy->isEnabled()) << name;
        EXPECT_TRUE(waitUntil([&] { return reasons() == "You do not have enough coins."; }, 5000))
            << name << ": " << reasons().toStdString();
    }
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-too-expensive-world.png")));
    ASSERT_TRUE(open("Tonics", 2)) << worldLogText();
    QQuickItem* buy = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (buy = choose("Brisk Tonic")) != nullptr; }, 5000));
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_EQ(findShownItem(dialog, QStringLiteral("storeDisabledReasons")), nullptr);
}

// The blessings leave the game in view but hold the mouse: beside them over the map the pointer shows the refusing
// cursor and a click there reaches nothing (the world hears no step), over the blessings themselves the plain one, and
// the refusing one again beside them; once they are closed the map takes the pointer again.
TEST_F(StoreWorldTest, ThePointerBesideTheBlessingsShowsThatTheyHoldTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "inventoryBlessingButton")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    QQuickItem* blessings = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (blessings = findShownItem(window->contentItem(), "blessingsDialog")); }, 10000))
        << worldLogText();
    // Whether the shown cursor is `picture`: of the still cursors of its size, the one nearest to what is shown (the
    // window system may round the colours of a cursor).
    const auto cursorShows = [](const char* picture) {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        if (!cursor)
            return false;
        const QImage shown = cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QString nearest;
        qint64 nearestDistance = std::numeric_limits<qint64>::max();
        for (const char* still : { ":/cursors/cursor-default.png", ":/cursors/cursor-default-reject.png",
                 ":/cursors/cursor-reject.png", ":/cursors/cursor-pointinghand.png" }) {
            const QImage candidate = QImage(QString::fromLatin1(still)).convertToFormat(QImage::Format_ARGB32);
            if (candidate.size() != shown.size())
                continue;
            qint64 distance = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = candidate.pixel(x, y);
                    distance += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                        + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
                }
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = QString::fromLatin1(still);
            }
        }
        return nearest == QLatin1String(picture);
    };
    // A field of the map left of the blessings.
    const QRectF dialogArea = sceneArea(blessings);
    const QPoint beside(static_cast<int>(mapArea.left() + fieldSize), static_cast<int>(mapArea.center().y()));
    ASSERT_FALSE(dialogArea.contains(beside));
    movePointerTo(beside + QPoint(1, 1));
    movePointerTo(beside);
    EXPECT_TRUE(waitUntil([&] { return cursorShows(":/cursors/cursor-default-reject.png"); }, 5000))
        << "the pointer beside the blessings shows that they hold the mouse";
    const int linesBefore = worldLog.size();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, beside);
    QTest::qWait(500);
    EXPECT_EQ(worldLog.mid(linesBefore).filter(QRegularExpression(QStringLiteral("^(path|step|look)"))), QStringList())
        << worldLogText();
    EXPECT_EQ(findShownItem(window->contentItem(), "blessingsDialog"), blessings) << "the blessings stay";

    // Straight from beside the dialog onto its controls, which take the pointer's moves themselves: over the dialog
    // the pointer no longer refuses.
    for (const char* control : { "closeButton", "blessingTile0", "historyButton" }) {
        QQuickItem* item = findShownItem(blessings, control);
        ASSERT_TRUE(item) << control;
        movePointerTo(beside);
        ASSERT_TRUE(waitUntil([&] { return cursorShows(":/cursors/cursor-default-reject.png"); }, 5000)) << control;
        movePointerTo(sceneArea(item).center().toPoint());
        EXPECT_TRUE(waitUntil([&] { return cursorShows(":/cursors/cursor-default.png"); }, 5000))
            << "the pointer over " << control << " of the blessings refuses no longer";
    }

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "blessingsDialog"); }, 5000));
    movePointerTo(beside + QPoint(1, 1));
    movePointerTo(beside);
    EXPECT_TRUE(waitUntil([&] { return !cursorShows(":/cursors/cursor-default-reject.png"); }, 5000))
        << "the map takes the pointer again";
}

// The inventory's blessings button shows the world's blessings: a held one says how many charges it holds and how
// many of them were bought, and no amulet is said to protect while none is worn. The cart under the warding spirit,
// which has no charges, closes the blessings and opens the store on that blessing's offer.
TEST_F(StoreWorldTest, TheCartUnderAnUnchargedBlessingOpensTheStoreOnThatBlessingsOffer)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "inventoryBlessingButton")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    QQuickItem* blessings = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (blessings = findShownItem(window->contentItem(), "blessingsDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("blessings dialog request")) << worldLogText();
    // The tiles leave out the wanderer's blessing: the first is fortune's turn (one charge, none bought), the fifth
    // the warding spirit (none).
    const auto tile = [&](int index) { return findShownItem(blessings, QStringLiteral("blessingTile%1").arg(index)); };
    ASSERT_TRUE(waitUntil([&] { return tile(0) && tile(4); }, 5000));
    QQuickItem* charges = findShownItem(tile(0), QStringLiteral("charges"));
    ASSERT_NE(charges, nullptr);
    EXPECT_EQ(charges->property("text").toString(), QStringLiteral("Held: 1\nBought: 0"));
    std::map<QString, QQuickItem*> texts;
    collectShownTexts(blessings, texts);
    for (const auto& [text, item] : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("amulet"))) << text.toStdString();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("blessings.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(tile(4), QStringLiteral("storeButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("store offer link 7"); }, 10000)) << worldLogText();
    QQuickItem* store = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (store = findShownItem(window->contentItem(), "storeDialog")); }, 10000));
    EXPECT_EQ(findShownItem(window->contentItem(), "blessingsDialog"), nullptr) << "the blessings closed";
    const auto controller = client->controller<gamewindow::TStoreDialogController>();
    ASSERT_TRUE(waitUntil([&] { return controller->selectedCategoryName() == "Blessings"; }, 10000))
        << controller->selectedCategoryName().toStdString() << "\n" << worldLogText();
    QQuickItem* picture = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = findShownItem(store, QStringLiteral("storeSelectedOfferPicture"));
            return picture && picture->property("imageKey").toString() == "warding-spirit.png";
        },
        10000))
        << "the warding spirit's offer is chosen";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-blessing-offer.png")));
}

// A blessing the character does not hold shows its picture greyed behind the dither, not a plain grey square, and
// resting the pointer on it names it.
TEST_F(StoreWorldTest, ABlessingNotHeldShowsItsPictureGreyedAndItsName)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "inventoryBlessingButton")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    QQuickItem* blessings = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (blessings = findShownItem(window->contentItem(), "blessingsDialog")); }, 10000))
        << worldLogText();
    // The fifth tile is the warding spirit, without charges; the first, fortune's turn, is held.
    const auto tile = [&](int index) { return findShownItem(blessings, QStringLiteral("blessingTile%1").arg(index)); };
    ASSERT_TRUE(waitUntil([&] { return tile(0) && tile(4); }, 5000));
    // The colours of a tile's picture square.
    const auto coloursOf = [&](QQuickItem* shownTile) {
        QQuickItem* square = shownTile->childItems().value(0);
        std::set<QRgb> found;
        if (!square)
            return found;
        placedCentre(square);
        const QImage picture = window->grabWindow();
        const QRect area = sceneArea(square).toAlignedRect().adjusted(2, 2, -2, -2) & picture.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found.insert(picture.pixel(x, y));
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return coloursOf(tile(0)).size() > 4; }, 5000)) << "the held blessing's picture";
    EXPECT_GT(coloursOf(tile(4)).size(), 4u) << "more than the dither's own colours";
    QTest::mouseMove(window, QPoint(5, 5));
    EXPECT_EQ(hoverForToolTip(tile(4)->childItems().value(0)), qtTrId("blessing_spritual_shielding"));
}

// The store opens on its home page, whose recently added offers include the lantern sprite; a click on it asks the
// world for that offer and shows it chosen among the tonics.
TEST_F(StoreWorldTest, ARecentlyAddedOfferOnTheHomePageOpensItsCategoryWithTheOfferChosen)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    const auto store = client->controller<gamewindow::TStoreDialogController>();
    ASSERT_TRUE(waitUntil([&] { return store->selectedCategoryName() == "Home"; }, 10000)) << worldLogText();
    std::map<QString, QQuickItem*> recent;
    ASSERT_TRUE(waitUntil(
        [&] {
            recent = shownItemsByText(findShownItem(dialog, "storeRecentlyAdded"), "storeRecentlyAddedName");
            return recent.count("Lantern Sprite") == 1;
        },
        10000))
        << textsOf(recent).join(", ").toStdString();
    QTest::qWait(100);
    ASSERT_NO_FATAL_FAILURE(clickItem(recent.at("Lantern Sprite")));
    ASSERT_TRUE(waitUntil(
        [&] { return !worldLog.filter("store opened by link 4").isEmpty() || worldLog.contains("store offer 7102"); },
        10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("store offer 7102")) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return store->selectedCategoryName() == "Tonics"; }, 10000))
        << store->selectedCategoryName().toStdString();
    QQuickItem* picture = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = findShownItem(dialog, QStringLiteral("storeSelectedOfferPicture"));
            return picture && picture->property("imageKey").toString() == "lantern-sprite.png";
        },
        10000))
        << "the lantern sprite is chosen";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-recently-added.png")));
}

// A search typed into the store's field and sent with Return shows its results with the searched word still in the
// field; the parent category lists its subcategory's offers; a gift made while the history shows appears there at
// once, and the buttons beside the balance stay where they are when the gift makes the balance shorter.
TEST_F(StoreWorldTest, AStoreSearchKeepsItsWordAndAGiftShowsInTheOpenHistoryWithTheButtonsInPlace)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonObject coins = description.value("store").toObject();
    // Any gift makes 1,000 coins a shorter figure.
    coins["coins"] = 1000;
    description["store"] = coins;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    const QPointer<QQuickItem> openedDialog = dialog;
    const auto store = client->controller<gamewindow::TStoreDialogController>();

    QQuickItem* search = findShownItem(dialog, QStringLiteral("storeSearchField"));
    ASSERT_NE(search, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(search));
    typeText(QStringLiteral("cloak"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("store search cloak"); }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil(
        [&] { return store->selectedCategoryName() == "Search Results" && store->availableOffers().size() == 1; },
        10000))
        << store->selectedCategoryName().toStdString();
    ASSERT_TRUE(openedDialog) << "the store stayed open";
    EXPECT_EQ(findShownItem(window->contentItem(), QStringLiteral("storeDialog")), openedDialog.data());
    EXPECT_EQ(search->property("text").toString(), "cloak") << "the searched word stays in the field";

    QQuickItem* wardrobe = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (wardrobe = shownStoreCategory(dialog, QStringLiteral("Wardrobe"))); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(wardrobe));
    EXPECT_TRUE(waitUntil(
        [&] { return store->selectedCategoryName() == "Wardrobe" && store->availableOffers().size() == 2; }, 10000))
        << worldLogText();

    QQuickItem* history = findShownItem(dialog, QStringLiteral("storeHistoryButton"));
    ASSERT_NE(history, nullptr);
    const QPointF historyPlace = history->mapToScene(QPointF(0, 0));
    ASSERT_NO_FATAL_FAILURE(clickItem(history));
    ASSERT_TRUE(waitUntil([&] { return store->selectedCategoryName().isEmpty() && store->transactionPage(); }, 10000));
    const auto historyShows = [&](const QString& text) {
        std::map<QString, QQuickItem*> lines;
        if (QQuickItem* list = findShownItem(dialog, QStringLiteral("storeTransactionList")))
            collectShownTexts(list, lines);
        return lines.count(text) == 1;
    };
    EXPECT_FALSE(historyShows("Gift to Orla Fenwick"));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("storeTransferCoinsButton"))));
    QQuickItem* gift = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (gift = findShownItem(window->contentItem(), "transferCreditsDialog")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gift, "transferCreditsRecipient")));
    typeText("Orla Fenwick");
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gift, "transferCreditsButton")));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter(QStringLiteral("store transfer")).isEmpty(); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("store history page 0"); }, 10000)) << worldLogText();
    QQuickItem* received = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (received = findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))); },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(received));
    EXPECT_TRUE(waitUntil([&] { return historyShows("Gift to Orla Fenwick"); }, 10000)) << "the gift is on the page";

    QQuickItem* balance = findShownItem(dialog, QStringLiteral("storeCoinBalance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(waitUntil(
        [&] {
            QQuickItem* amount = findShownItem(balance, QStringLiteral("currencyAmount"));
            return amount && amount->property("text").toString().size() < QStringLiteral("1,000").size();
        },
        10000))
        << "the gift leaves a shorter balance";
    QTest::qWait(100);
    EXPECT_EQ(history->mapToScene(QPointF(0, 0)), historyPlace) << "the buttons beside the balance stay in place";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-gift.png")));

    // A search text is at most 30 characters long; the field says so when the player types past it, and Escape still
    // closes the store.
    ASSERT_NO_FATAL_FAILURE(clickItem(search));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    const QString tooLong = QStringLiteral("emberwoven cloak of the old gate");
    typeText(tooLong);
    EXPECT_EQ(search->property("text").toString(), tooLong.left(30));
    QObject* limit = dialog->findChild<QObject*>(QStringLiteral("storeSearchLimit"));
    ASSERT_NE(limit, nullptr) << "a sign of the limit";
    EXPECT_TRUE(waitUntil([&] { return limit->property("visible").toBool(); }, 5000));
    EXPECT_EQ(limit->property("text").toString(), "A search text is at most 30 characters long.");
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-search-limit.png")));
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil([&] { return !limit->property("visible").toBool(); }, 5000)) << "gone below the limit";
    typeText(QStringLiteral("e"));
    EXPECT_TRUE(waitUntil([&] { return limit->property("visible").toBool(); }, 5000)) << "back at the limit";
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("storeDialog")); }, 5000))
        << "Escape closes the store, not only the sign";
}

TEST_F(StoreWorldTest, OnATournamentWorldTheIndicatorShowsAndAVoucherIsRedeemedThroughTheTicketDialog)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    description.insert("tournament", QJsonObject { { "type", 1 }, { "vouchers", 2 } });
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* indicator = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] { return (indicator = findShownItem(gameWindow, "quarnRemainingTournamentPlaytimeIndicator")); }, 15000))
        << "the playtime indicator shows on a tournament world";

    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_tournament")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") != nullptr; }, 10000));

    // The information page asks for the cycle's information when it shows; with the vouchers known, its buy button
    // opens the ticket dialog.
    const auto information = client->getCurrentGameSession()->getTournamentInformationStorage();
    ASSERT_TRUE(waitUntil(
        [&] {
            return information->getTicketConfigurationData() && information->getRegularCharacterData()
                && information->getPhaseData() && information->getTicketVoucherBalance() == 2;
        },
        10000))
        << worldLogText();
    // The cycle runs, so its phase moved the dialog to the leaderboard once; the player goes back to the information.
    const auto tournamentDialog = client->controller<gamewindow::TTournamentDialogController>();
    ASSERT_TRUE(waitUntil(
        [&] { return tournamentDialog->dialogTab() == gamewindow::TTournamentDialogController::Leaderboard; }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickTab(findShownItem(window->contentItem(), "tournamentTabBar"), 0));
    QQuickItem* buy = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            buy = findShownItem(window->contentItem(), "tournamentInformationRegularBuyButton");
            return buy && buy->isEnabled();
        },
        10000));
    // The page lays its rows out once their data has arrived: the button is clicked where it then stands.
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), "tournamentInformationRegularBuyButton")));

    QQuickItem* ticketDialog = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (ticketDialog = findShownItem(window->contentItem(), "tournamentTicketConfigurationDialog")); },
        10000));
    const auto ticket = client->controller<gamewindow::TTournamentTicketConfigurationDialogController>();
    EXPECT_EQ(ticket->characterName(), "Corvin Ashgrove");
    EXPECT_EQ(ticket->regions(), (QStringList { "Cindervale", "Mirefold Marches" }));
    const int sorcerer = ticket->vocations().indexOf("Sorcerer");
    ASSERT_GE(sorcerer, 0) << ticket->vocations().join(", ").toStdString();
    QQuickItem* vocation = findShownItem(ticketDialog, "tournamentTicketVocationChoice");
    QQuickItem* location = findShownItem(ticketDialog, "tournamentTicketStartingLocationChoice");
    ASSERT_NE(vocation, nullptr);
    ASSERT_NE(location, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(vocation, QStringLiteral("Sorcerer")));
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(location, QStringLiteral("Hollowmere")));
    QQuickItem* accept = findShownItem(ticketDialog, "tournamentTicketAcceptButton");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->property("text").toString(), "Redeem Voucher");
    ASSERT_NO_FATAL_FAILURE(clickItem(accept));
    EXPECT_TRUE(waitUntil(
        [&] {
            return worldLog.contains(
                R"(tournament ticket action 1: region "Cindervale", vocation 3, starting location "Hollowmere")");
        },
        10000))
        << worldLogText();
    EXPECT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), "tournamentTicketConfigurationDialog"); }, 5000));
    EXPECT_TRUE(client->controller<gamewindow::TDailyRemainingTournamentPlaytimeIndicatorController>()->isVisible());

    // With the ticket held, the ticket panel offers to configure it; the chance to win a voucher still reads whole
    // below that button, inside the panel.
    QQuickItem* configure = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (configure = findShownItem(window->contentItem(), "tournamentInformationConfigureButton")); },
        10000))
        << worldLogText();
    QTest::qWait(200);
    // Inside the panel's margins, clear of its frame: inside the column of the panel's texts and buttons.
    QQuickItem* inside = findShownItem(window->contentItem(), "tournamentInformationTicketColumn");
    QQuickItem* chance = findShownItem(window->contentItem(), "tournamentInformationVoucherChance");
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(chance, nullptr);
    EXPECT_FALSE(sceneArea(chance).intersects(sceneArea(configure))) << "the chance clear of the button";
    EXPECT_TRUE(sceneArea(inside).contains(sceneArea(chance)))
        << "the chance inside its panel: " << sceneArea(chance).bottom() << " of " << sceneArea(inside).bottom();
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tournament-ticket-held.png")));
}

// On a tournament world the character tab lists the player's three reward items to claim. Clicks pick the gold coin
// and the backpack, Claim Rewards asks and Yes claims those two alone, not the sword; the world's words on them show in
// the dialog's box, one after the other. The world's blessings dialog comes while the player holds Yes down: his click
// still answers the question, and the blessings show once it is answered. After the box and the blessings the dialog
// still holds the keys: Escape closes it, and the next click on the button bar opens it again.
TEST_F(StoreWorldTest, OnATournamentWorldThePickedRewardItemsAreClaimedAndTheDialogKeepsTheKeysAfterTheWord)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    description.insert("tournament", QJsonObject { { "type", 1 }, { "vouchers", 0 } });
    // The world's blessings dialog comes unasked, once the question is up.
    QJsonArray events = description.value("events").toArray();
    for (int i = 0; i < events.size(); ++i) {
        QJsonObject event = events[i].toObject();
        if (event.value("do").toString() == "blessings") {
            event["after"] = 15000;
            events[i] = event;
        }
    }
    description["events"] = events;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_tournament")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto tournamentDialog = client->controller<gamewindow::TTournamentDialogController>();
    const auto information = client->getCurrentGameSession()->getTournamentInformationStorage();
    ASSERT_TRUE(waitUntil(
        [&] {
            return information->getRegularCharacterData()
                && tournamentDialog->dialogTab() == gamewindow::TTournamentDialogController::Leaderboard;
        },
        15000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickTab(findShownItem(window->contentItem(), "tournamentTabBar"), 2));
    QQuickItem* panel = nullptr;
    QList<QQuickItem*> itemSlots;
    ASSERT_TRUE(waitUntil(
        [&] {
            panel = findShownItem(window->contentItem(), "tournamentRegularCharacterPanel");
            itemSlots = panel ? dialogtest::findItems(panel, QStringLiteral("tournamentCharacterRewardSlot"))
                              : QList<QQuickItem*>();
            return itemSlots.size() == 12 && itemSlots.front()->width() > 0;
        },
        10000));
    std::sort(itemSlots.begin(), itemSlots.end(), [](QQuickItem* a, QQuickItem* b) {
        return std::make_pair(a->mapToScene(QPointF()).y(), a->mapToScene(QPointF()).x())
            < std::make_pair(b->mapToScene(QPointF()).y(), b->mapToScene(QPointF()).x());
    });
    QQuickItem* claim = findShownItem(panel, "tournamentCharacterClaimButton");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->isEnabled()) << "nothing picked yet";
    // The world's items to claim: a gold coin (1), a backpack (2) and a sword (255). The sword picked and left again,
    // then the coin and the backpack picked.
    QTest::qWait(200);
    ASSERT_NO_FATAL_FAILURE(clickItem(itemSlots.at(2)));
    ASSERT_TRUE(waitUntil([&] { return claim->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(itemSlots.at(2)));
    ASSERT_TRUE(waitUntil([&] { return !claim->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(itemSlots.at(0)));
    ASSERT_NO_FATAL_FAILURE(clickItem(itemSlots.at(1)));
    ASSERT_TRUE(waitUntil([&] { return claim->isEnabled(); }, 5000));
    EXPECT_TRUE(itemSlots.at(0)->property("picked").toBool());
    EXPECT_TRUE(itemSlots.at(1)->property("picked").toBool());
    EXPECT_FALSE(itemSlots.at(2)->property("picked").toBool());
    ASSERT_NO_FATAL_FAILURE(clickItem(claim));
    QQuickItem* yes = nullptr;
    // The question's buttons are clicked once a click at their centre reaches them: on a busy machine the dialog can
    // still be laid out after its buttons first show.
    ASSERT_TRUE(waitUntil(
        [&] {
            yes = nullptr;
            for (QQuickItem* choice :
                dialogtest::findItems(window->contentItem(), QStringLiteral("messageDialogButton")))
                if (choice->isVisible() && choice->childItems().value(0)
                    && choice->childItems().value(0)->property("text").toString() == qtTrId("yes"))
                    yes = choice;
            QQuickItem* top = yes ? topmostItemAtCentreOf(yes) : nullptr;
            return top && (top == yes || yes->isAncestorOf(top));
        },
        10000));
    // The player presses Yes; the world's blessings dialog reaches the client before he lets go.
    ASSERT_FALSE(worldLog.contains("blessings dialog")) << "the blessings came before the question";
    const QPoint yesAt = yes->mapToScene(QPointF(yes->width() / 2, yes->height() / 2)).toPoint();
    movePointerTo(yesAt);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, yesAt);
    const auto blessings = client->controller<gamewindow::TBlessingsDialogController>();
    ASSERT_TRUE(waitUntil([&] { return blessings->isShown(); }, 25000)) << worldLogText();
    QTest::qWait(300);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, yesAt);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("tournament reward 2 claimed"); }, 10000)) << worldLogText();
    EXPECT_EQ(worldLog.filter(QStringLiteral("tournament reward ")),
        QStringList({ "tournament reward 1 claimed", "tournament reward 2 claimed" }));
    QQuickItem* word = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            word = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"));
            return word && word->property("text").toString() == "Your backpack has been sent to your inbox.";
        },
        10000))
        << (word ? word->property("text").toString().toStdString() : std::string());
    QTest::qWait(300);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("tournament-claimed.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "messageDialog"); }, 5000));
    QQuickItem* blessingsDialog = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (blessingsDialog = findShownItem(window->contentItem(), QStringLiteral("blessingsDialog"))); },
        5000))
        << "the blessings wait below the box";
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(blessingsDialog, QStringLiteral("closeButton"))));
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") != nullptr; }, 5000));

    // The grid now offers the sword alone to claim; the torches, the coin and the backpack show as claimed and say
    // so. The sword picked and claimed: the world counts it claimed, and nothing else is asked for.
    const auto slotsNow = [&] {
        QList<QQuickItem*> found = dialogtest::findItems(
            findShownItem(window->contentItem(), "tournamentRegularCharacterPanel"),
            QStringLiteral("tournamentCharacterRewardSlot"));
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return std::make_pair(a->mapToScene(QPointF()).y(), a->mapToScene(QPointF()).x())
                < std::make_pair(b->mapToScene(QPointF()).y(), b->mapToScene(QPointF()).x());
        });
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return slotsNow().size() == 12; }, 5000));
    const QList<QQuickItem*> rewardSlots = slotsNow();
    QList<int> claimable;
    for (int index = 0; index < rewardSlots.size(); ++index)
        if (rewardSlots[index]->property("claimable").toBool())
            claimable.append(index);
    EXPECT_EQ(claimable, QList<int>({ 0 })) << "the sword first, then the claimed items";
    for (int claimed = 1; claimed <= 3; ++claimed)
        EXPECT_EQ(hoverForToolTip(rewardSlots.at(claimed)), "Already claimed.") << "slot " << claimed;
    const QStringList before = worldLog.filter(QStringLiteral("tournament reward "));
    ASSERT_NO_FATAL_FAILURE(clickItem(rewardSlots.at(1)));
    QTest::qWait(200);
    EXPECT_FALSE(rewardSlots.at(1)->property("picked").toBool()) << "a claimed item cannot be picked";
    ASSERT_NO_FATAL_FAILURE(clickItem(rewardSlots.at(0)));
    QQuickItem* claimAgain = findShownItem(
        findShownItem(window->contentItem(), "tournamentRegularCharacterPanel"), "tournamentCharacterClaimButton");
    ASSERT_TRUE(waitUntil([&] { return claimAgain && claimAgain->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(claimAgain));
    QQuickItem* yesAgain = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            yesAgain = nullptr;
            for (QQuickItem* choice :
                dialogtest::findItems(window->contentItem(), QStringLiteral("messageDialogButton")))
                if (choice->isVisible() && choice->childItems().value(0)
                    && choice->childItems().value(0)->property("text").toString() == qtTrId("yes"))
                    yesAgain = choice;
            QQuickItem* top = yesAgain ? topmostItemAtCentreOf(yesAgain) : nullptr;
            return top && (top == yesAgain || yesAgain->isAncestorOf(top));
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(yesAgain));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("tournament reward 255 claimed"); }, 10000))
        << worldLogText();
    EXPECT_EQ(worldLog.filter(QStringLiteral("tournament reward ")), before + QStringList({ "tournament reward 255 claimed" }));
    ASSERT_TRUE(waitUntil(
        [&] { return (word = findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))); }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(word));
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") != nullptr; }, 5000));

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") == nullptr; }, 5000))
        << "Escape closes the dialog after the box";
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_tournament")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") != nullptr; }, 5000))
        << "the first click on the button bar opens the dialog again";
}

} // namespace
} // namespace quarn::client::tests
