// The cyclopedia: bestiary, bosstiary, items, character, map and houses.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"
#include <utility>

namespace quarn::client::tests {
namespace {

class CyclopediaWorldTest : public ClientWorldTest {
protected:
    // The world (the built-in one unless given) entered with `keys` bound to `action`; pressed, they show the
    // cyclopedia at `tab`.
    void openCyclopediaByKey(const QString& action, const QKeySequence& keys,
        gamewindow::TCyclopediaDialogController::DialogTab tab, gamewindow::TCyclopediaDialogController*& dialog,
        const QJsonObject& world = builtInWorldForWindow())
    {
        ASSERT_NO_FATAL_FAILURE(startClient(world));
        ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(action, keys));
        dialog = client->controller<gamewindow::TCyclopediaDialogController>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
        ASSERT_EQ(dialog->dialogTab(), tab);
    }
    // The cyclopedia opened at its map by Ctrl+Shift+J, which this installation binds to it.
    void openCyclopediaMapByKey(gamewindow::TCyclopediaDialogController*& dialog)
    {
        ASSERT_NO_FATAL_FAILURE(openCyclopediaByKey(QStringLiteral("ShowCyclopediaMap"), QKeySequence("Ctrl+Shift+J"),
            gamewindow::TCyclopediaDialogController::Map, dialog));
    }
    static gamewindow::TCyclopediaMapDialogController* mapTab(const gamewindow::TCyclopediaDialogController& dialog)
    {
        return qobject_cast<gamewindow::TCyclopediaMapDialogController*>(
            dialog.tabController(gamewindow::TCyclopediaDialogController::Map));
    }
};

// The bestiary key opens the cyclopedia at the world's classifications; a classification lists its races, a race shows
// what its unlock state reveals, and its track box sends the request and follows the world's tracker list.
TEST_F(CyclopediaWorldTest, TheBestiaryKeyOpensTheWorldsClassificationsAndARaceShowsWhatIsRevealed)
{
    // No default hotkey opens the bestiary: this installation binds one.
    gamewindow::TCyclopediaDialogController* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openCyclopediaByKey(QStringLiteral("ShowBestiary"), QKeySequence("Ctrl+Shift+J"),
        gamewindow::TCyclopediaDialogController::Monsters, dialog));
    const auto cellNamed = [&](const char* objectName, const char* property, const QVariant& value) -> QQuickItem* {
        for (QQuickItem* cell : dialogtest::findItems(dialog->getQmlItem(), QString::fromLatin1(objectName)))
            if (cell->property(property) == value)
                return cell;
        return nullptr;
    };
    QQuickItem* elemental = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (elemental = cellNamed("monstersClassification", "name", QStringLiteral("Elemental"))); }, 10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(elemental));
    QQuickItem* wisp = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (wisp = cellNamed("monstersRace", "raceID", 64)); }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("open classification Elemental")) << worldLogText();
    // The race list can lay its cells out once more after the wisp's cell first shows: under load a click then
    // reached the race at the cell's place in the earlier layout. The cell is clicked once it is what a click at
    // its centre reaches.
    ASSERT_TRUE(waitUntil(
        [&] {
            wisp = cellNamed("monstersRace", "raceID", 64);
            QQuickItem* top = wisp ? topmostItemAtCentreOf(wisp) : nullptr;
            return top && (top == wisp || wisp->isAncestorOf(top));
        },
        10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(wisp));
    QQuickItem* locations = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            locations = findShownItem(dialog->getQmlItem(), QStringLiteral("monstersLocations"));
            return locations && locations->property("text").toString().contains("the Lantern Hills");
        },
        10000))
        << worldLogText();
    QQuickItem* name = findShownItem(dialog->getQmlItem(), QStringLiteral("monstersSingleName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Lantern Wisp");
    QQuickItem* picture = findShownItem(dialog->getQmlItem(), QStringLiteral("monstersSinglePicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), picture) > 50; }, 5000))
        << "the race's outfit is drawn";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bestiary.png")));

    QQuickItem* track = findShownItem(dialog->getQmlItem(), QStringLiteral("monstersTrack"));
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(waitUntil([&] { return track->property("checked").toBool(); }, 5000)) << "the world tracks the wisp";
    ASSERT_NO_FATAL_FAILURE(clickItem(track));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("track race 64 off"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return !track->property("checked").toBool(); }, 10000));

    // A search for "rat" finds the mossback rats that the world's hunt kills all the time.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), QStringLiteral("monstersSearch"))));
    typeText(QStringLiteral("rat"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("search races 1"); }, 10000)) << worldLogText();
    QQuickItem* rat = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (rat = cellNamed("monstersRace", "raceID", 1)); }, 10000)) << worldLogText();
    QQuickItem* ratName = findShownItem(rat, QStringLiteral("monstersRaceName"));
    ASSERT_NE(ratName, nullptr);
    EXPECT_EQ(ratName->property("text").toString(), "Mossback Rat");

    // So does one for "cinder" the warden that the hunt brings, beside the toad, as soon as the player stops typing:
    // the search follows the typed name as the stash's and the depot search's do, without a Return.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), QStringLiteral("monstersSearch"))));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    typeText(QStringLiteral("cinder"));
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter("search races ").size() == 2; }, 10000)) << worldLogText();
    EXPECT_EQ(worldLog.filter("search races ").last(), QStringLiteral("search races 23 33"));
    QQuickItem* warden = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (warden = cellNamed("monstersRace", "raceID", 33)); }, 10000)) << worldLogText();
    QQuickItem* wardenName = findShownItem(warden, QStringLiteral("monstersRaceName"));
    ASSERT_NE(wardenName, nullptr);
    EXPECT_EQ(wardenName->property("text").toString(), "Cinder Warden");
}

// The races list of a classification gives each race's stage but not its kills: a race's cell names the stage it has
// reached (the hunted vermin at 260 of 500 kills is at stage 2 of 3) instead of drawing a bar it cannot fill.
TEST_F(CyclopediaWorldTest, ARaceCellOfTheBestiaryNamesTheStageTheRaceReached)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    gamewindow::TCyclopediaDialogController* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openCyclopediaByKey(QStringLiteral("ShowBestiary"), QKeySequence("Ctrl+Shift+J"),
        gamewindow::TCyclopediaDialogController::Monsters, dialog));
    const auto cellNamed = [&](const char* objectName, const char* property, const QVariant& value) -> QQuickItem* {
        for (QQuickItem* cell : dialogtest::findItems(dialog->getQmlItem(), QString::fromLatin1(objectName)))
            if (cell->isVisible() && cell->property(property) == value)
                return cell;
        return nullptr;
    };
    QQuickItem* vermin = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (vermin = cellNamed("monstersClassification", "name", QStringLiteral("Vermin"))); }, 10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(vermin));
    QQuickItem* race = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (race = cellNamed("monstersRace", "raceID", 41)); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(placedCentre(race));
    std::map<QString, QQuickItem*> texts;
    collectShownTexts(race, texts);
    ASSERT_EQ(texts.count(QStringLiteral("Stage 2 of 3")), 1u) << textsOf(texts).join(", ").toStdString();
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), texts.at(QStringLiteral("Stage 2 of 3"))), 10);
    EXPECT_EQ(findShownItem(race, QStringLiteral("bestiaryUnlockProgressBar")), nullptr)
        << "no empty bar for kills the list does not give";
}

// The button bar's bosstiary button opens the cyclopedia's bosstiary with the world's bosses, the killed ones named;
// in the boss slots tab the empty second slot offers them in whole cells, each figure and name inside its cell, and
// takes a picked boss, which the world logs and then shows in the slot.
TEST_F(CyclopediaWorldTest, TheBosstiaryListsTheWorldsBossesAndAPickedBossGoesIntoTheEmptySlot)
{
    // The bosses' figures as a player sees them: the boss slots must show each whole.
    picturedAssets = true;
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    const auto dialog = client->controller<gamewindow::TCyclopediaDialogController>();
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_bosstiary")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("open bosstiary"); }, 10000)) << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::Bosstiary);

    // Twelve bosses, nine of them killed: the first page shows eight named ones in name order.
    QStringList names;
    const auto shownNames = [&] {
        names.clear();
        for (QQuickItem* name : dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("bosstiaryBossName")))
            if (name->isVisible())
                names << name->property("text").toString();
        return names;
    };
    ASSERT_TRUE(waitUntil([&] { return shownNames().size() == 8; }, 10000)) << names.join(", ").toStdString();
    EXPECT_EQ(names.first(), "Brackwater Leech");
    EXPECT_TRUE(names.contains("Grimsel The Warden"));
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(dialog->bosstiaryDialogController()->property("currentPage").toInt(), 1);
    EXPECT_EQ(dialog->bosstiaryDialogController()->property("numberOfPages").toInt(), 2);
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    EXPECT_GT(pixelsOffBackground(shown, findShownItem(dialog->getQmlItem(), "bosstiaryBossName")), 20);
    // Each cell's picture is its boss's look: the leech first, and on the next page the first cell's boss, a person.
    const auto firstPictureType = [&] {
        QQuickItem* picture = findShownItem(dialog->getQmlItem(), "bosstiaryBossPicture");
        const QObject* race = picture ? picture->property("race").value<QObject*>() : nullptr;
        return race ? race->property("typeid").toInt() : 0;
    };
    const auto staticData = syntheticassets::TSyntheticAssetSet::staticData();
    const auto lookOf = [&staticData](const char* name) {
        for (const auto& boss : staticData.boss_monsters())
            if (boss.name() == name)
                return int(boss.outfit().outfit_id());
        return -1;
    };
    EXPECT_EQ(firstPictureType(), lookOf("Brackwater Leech"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), "bosstiaryNextPage")));
    ASSERT_TRUE(waitUntil([&] { return shownNames().value(0) == "Ysgard Flintmaw"; }, 10000))
        << names.join(", ").toStdString();
    EXPECT_NE(lookOf("Ysgard Flintmaw"), lookOf("Brackwater Leech"));
    EXPECT_TRUE(waitUntil([&] { return firstPictureType() == lookOf("Ysgard Flintmaw"); }, 5000)) << firstPictureType();

    // The boss slots tab of the dialog's tab bar: the world's second slot is empty.
    QQuickItem* tabBar = findShownItem(dialog->getQmlItem(), "cyclopediaTabs");
    ASSERT_NE(tabBar, nullptr);
    const int slotsIndex = tabBar->property("captions").toStringList().indexOf(qtTrId("cyclopedia_bossslots_function"));
    ASSERT_GE(slotsIndex, 0);
    ASSERT_NO_FATAL_FAILURE(clickTab(tabBar, slotsIndex));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("open boss slots"); }, 10000)) << worldLogText();
    QQuickItem* second = nullptr;
    QQuickItem* choice = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            second = findShownItem(dialog->getQmlItem(), "bossSlotSecond");
            choice = second ? findShownItem(second, "bossSlotChoice") : nullptr;
            return choice != nullptr;
        },
        10000));
    // The choices show in whole cells: each cell inside the list or scrolled out of it, its boss's whole name inside
    // it, and its figure too: nothing of it in the gap between the cells.
    QQuickItem* choices = findShownItem(second, "bossSlotChoices");
    ASSERT_NE(choices, nullptr);
    QTest::qWait(300);
    const QImage drawn = window->grabWindow();
    const QRectF listArea = sceneArea(choices);
    int whole = 0;
    for (QQuickItem* cell : dialogtest::findItems(choices, QStringLiteral("bossSlotChoice"))) {
        const QRectF area = sceneArea(cell);
        if (!cell->isVisible() || !listArea.intersects(area))
            continue;
        QQuickItem* name = findShownItem(cell, QStringLiteral("bossSlotChoiceName"));
        ASSERT_NE(name, nullptr);
        SCOPED_TRACE(name->property("text").toString().toStdString());
        EXPECT_TRUE(listArea.contains(area)) << "a whole cell";
        EXPECT_TRUE(area.contains(sceneArea(name))) << "the name inside its cell";
        EXPECT_FALSE(name->property("truncated").toBool());
        ++whole;
        // The gap of the list's cell spacing above the cell is the page's background, unless the cell is the first.
        const QRect gap = QRectF(area.left(), area.top() - 3, area.width(), 3).toRect();
        if (gap.top() <= listArea.top())
            continue;
        const QRgb background = drawn.pixel(gap.topLeft());
        int foreign = 0;
        for (int y = gap.top(); y <= gap.bottom(); ++y)
            for (int x = gap.left(); x <= gap.right(); ++x)
                foreign += drawn.pixel(x, y) != background;
        EXPECT_EQ(foreign, 0) << "the figure above stays inside its own cell";
    }
    EXPECT_GE(whole, 6) << "two rows of three at least";
    ASSERT_NO_FATAL_FAILURE(clickItem(choice));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(second, "bossSlotSelect")));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter("edit boss slot 2: ").isEmpty(); }, 10000)) << worldLogText();
    EXPECT_FALSE(worldLog.contains("edit boss slot 2: 0")) << worldLogText();
    QQuickItem* configured = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (configured = findShownItem(second, "configuredBossName")) != nullptr; }, 10000));
    EXPECT_FALSE(configured->property("text").toString().isEmpty());
}

TEST_F(CyclopediaWorldTest, TheItemInformationKeyOpensTheCyclopediaWhereAPickedItemShowsTheWorldsInspection)
{
    // The traders' lines are read as the player reads them.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    // No default hotkey opens the cyclopedia's items: this installation binds one.
    gamewindow::TCyclopediaDialogController* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openCyclopediaByKey(QStringLiteral("ShowItemInformation"), QKeySequence("Ctrl+Shift+Y"),
        gamewindow::TCyclopediaDialogController::ItemInfo, dialog));
    EXPECT_TRUE(waitUntil([&] { return dialog->bankGoldBalanceString() == "1,234,567"; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("resource balance 30")) << worldLogText();
    // The charm points shown here are the bestiary's, as on every other tab.
    QQuickItem* charmPoints
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaCharmPoints")).value(0);
    ASSERT_NE(charmPoints, nullptr);
    EXPECT_TRUE(waitUntil([&] { return charmPoints->property("text").toString() == "320"; }, 10000))
        << charmPoints->property("text").toString().toStdString();
    // Before a category offers classifications, their greyed box names what it would filter by.
    QQuickItem* classification = findShownItem(dialog->getQmlItem(), QStringLiteral("itemInfoClassification"));
    ASSERT_NE(classification, nullptr);
    EXPECT_FALSE(classification->isEnabled());
    EXPECT_EQ(classification->property("displayText").toString(), qtTrId("market_filter_class_caption"));

    // The synthetic backpack is the cyclopedia's only container.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItemWith(
        dialog->getQmlItem(), QStringLiteral("itemInfoCategory"), "text", qtTrId("market_category_containers"))));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (row = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("itemInfoItem")).value(0)); },
        5000));
    ASSERT_FALSE(row->childItems().isEmpty());
    ASSERT_NO_FATAL_FAILURE(clickItem(row->childItems().first()));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("inspect type 2854"); }, 10000)) << worldLogText();
    QQuickItem* text = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("itemInfoInspectionText")).value(0);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(waitUntil([&] { return text->property("text").toString().contains("Hessa Wovenhand"); }, 10000));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), text) > 50; }, 5000))
        << "the inspection's letters are drawn";
    // The backpack's market value is the average of what the market traded it at: 2,430 gold in 12 trades.
    QQuickItem* average = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("itemInfoMarketAverage")).value(0);
    ASSERT_NE(average, nullptr);
    EXPECT_TRUE(waitUntil([&] { return average->property("text").toString().endsWith(" 202"); }, 10000))
        << average->property("text").toString().toStdString();

    // One click on a name picks its type as a click on its picture does: the gold coin among the coins.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItemWith(
        dialog->getQmlItem(), QStringLiteral("itemInfoCategory"), "text", qtTrId("market_category_gold"))));
    QQuickItem* goldName = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            return (goldName = findShownItemWith(
                        dialog->getQmlItem(), QStringLiteral("itemInfoItemName"), "text", QStringLiteral("gold coin")));
        },
        5000))
        << textsOf(shownItemsByText(dialog->getQmlItem(), QStringLiteral("itemInfoItemName"))).join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(goldName));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("inspect type 3031"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return text->property("text").toString().contains("Lanternfall"); }, 10000))
        << text->property("text").toString().toStdString();
    QQuickItem* otherName = nullptr;
    for (QQuickItem* name : dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("itemInfoItemName")))
        if (name->isVisible() && name != goldName)
            otherName = name;
    ASSERT_NE(otherName, nullptr) << "the coins are more than the gold coin";
    EXPECT_NE(goldName->property("color").value<QColor>(), otherName->property("color").value<QColor>())
        << "the picked row is lit, the others not";

    // The torch names Orla Fenwick, who trades it in the world, among those it is sold to and bought from.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItemWith(
        dialog->getQmlItem(), QStringLiteral("itemInfoCategory"), "text", qtTrId("market_category_tools"))));
    QQuickItem* torchName = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            return (torchName = findShownItemWith(
                        dialog->getQmlItem(), QStringLiteral("itemInfoItemName"), "text", QStringLiteral("torch")));
        },
        5000))
        << textsOf(shownItemsByText(dialog->getQmlItem(), QStringLiteral("itemInfoItemName"))).join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(torchName));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("inspect type 2921"); }, 10000)) << worldLogText();
    for (const auto& [list, shown] :
        { std::make_pair("itemInfoNpcBuyers", "Sold to:\n8 gold - Orla Fenwick (Harrowmere)"),
            std::make_pair("itemInfoNpcSellers", "Bought from:\n25 gold - Orla Fenwick (Harrowmere)") }) {
        QQuickItem* text = findShownItem(dialog->getQmlItem(), QString::fromLatin1(list));
        ASSERT_NE(text, nullptr) << list;
        EXPECT_EQ(text->property("text").toString().toStdString(), shown);
    }
}

// The character information key opens the cyclopedia's character tab at the equipment, which the world refuses: the
// refusal's message lies over the cyclopedia (only the top dialog shows) until the player accepts it. The tab then
// shows the world's character in its outfit, the overview its level and skills, the recent deaths the world's list, and
// an outfit of the outfits page opens the outfit dialog as a preview of the character's selection.
TEST_F(CyclopediaWorldTest, TheCharacterInfoKeyShowsTheWorldsCharacterItsStatisticsDeathsAndOutfits)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the character information: this installation binds one.
    ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(QStringLiteral("ShowCharacterInfo"), QKeySequence("Ctrl+Shift+K")));
    const auto dialog = client->controller<gamewindow::TCyclopediaDialogController>();
    ASSERT_NE(dialog, nullptr);
    auto* tab = qobject_cast<gamewindow::TCharacterInfoDialogController*>(
        dialog->tabController(gamewindow::TCyclopediaDialogController::CharacterInfo));
    ASSERT_NE(tab, nullptr);
    // The tab opens at the menu's first page, the overview, and asks for nothing the world refuses (the inspection):
    // no error box covers the cyclopedia.
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("character info 1 of 0x00000000"); }, 10000))
        << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::CharacterInfo);
    ASSERT_NE(dialog->getQmlItem(), nullptr);
    EXPECT_TRUE(dialog->getQmlItem()->isVisible());
    EXPECT_EQ(tab->messageBox().getQmlItem(), nullptr);
    EXPECT_FALSE(worldLog.contains("character info 9 of 0x00000000")) << worldLogText();

    // The overview: the world's level and skills, and the character's name and outfit in its box.
    QQuickItem* name = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            name = findShownItem(dialog->getQmlItem(), QStringLiteral("characterInfoName"));
            return name && name->property("text").toString() == QStringLiteral("Corvin Ashgrove");
        },
        10000))
        << worldLogText();
    QList<QQuickItem*> rows;
    ASSERT_TRUE(waitUntil(
        [&] {
            rows = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("characterInfoFirstBlockRow"));
            return rows.size() == 12;
        },
        10000))
        << worldLogText();
    const QObject* level = rows.first()->property("entry").value<QObject*>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->property("valueString").toString(), "12");
    const QList<QQuickItem*> skills
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("characterInfoSecondBlockRow"));
    ASSERT_EQ(skills.size(), 8);
    const QObject* magic = skills.first()->property("entry").value<QObject*>();
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(magic->property("valueString").toString(), "42");
    // Both columns keep their values inside the page, beside the menu, whatever width the menu's captions take.
    QQuickItem* categoryPage = findShownItem(dialog->getQmlItem(), QStringLiteral("characterInfoCategory"));
    ASSERT_NE(categoryPage, nullptr);
    for (QQuickItem* row : rows + skills)
        if (QQuickItem* value = findShownItem(row, QStringLiteral("skillValue")))
            EXPECT_TRUE(sceneArea(categoryPage).contains(sceneArea(value)))
                << value->property("text").toString().toStdString() << " at " << sceneArea(value).right() << " of "
                << sceneArea(categoryPage).right();
    for (const char* request : { "character info 1 of 0x00000000", "character info 10 of 0x00000000" })
        EXPECT_TRUE(worldLog.contains(QString::fromLatin1(request))) << request << worldLogText();
    // The name fits its line in the label's font, and its letters and the outfit are drawn in the box.
    EXPECT_LE(QFontMetrics(name->property("font").value<QFont>()).horizontalAdvance("Corvin Ashgrove"), name->width());
    QQuickItem* look = findShownItem(dialog->getQmlItem(), QStringLiteral("characterInfoLook"));
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shown = window->grabWindow();
            return pixelsOffBackground(shown, name) > 50 && pixelsOffBackground(shown, look) > 50;
        },
        5000))
        << "the name and the outfit are drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("character-info.png")));

    // The recent deaths: the world's three, newest first as it lists them, as plain text.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), "characterInfoMenu4")));
    QList<QQuickItem*> deaths;
    ASSERT_TRUE(waitUntil(
        [&] {
            deaths = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("characterInfoBattleDescription"));
            return deaths.size() == 3;
        },
        10000))
        << worldLogText();
    EXPECT_EQ(deaths.first()->property("text").toString(), "Slain at Level 7 by a marsh hound.");
    EXPECT_TRUE(worldLog.contains("character info 3 of 0x00000000")) << worldLogText();

    // An outfit of the outfits page opens the outfit dialog over the cyclopedia, as a preview; closing it goes back.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), "characterInfoMenu8")));
    QQuickItem* outfit = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<QQuickItem*> outfits
                = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("characterInfoOutfit"));
            outfit = outfits.size() == 2 ? outfits.first() : nullptr;
            return outfit != nullptr;
        },
        10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(outfit));
    const auto outfitDialog = client->controller<gamewindow::TSelectOutfitDialogController>();
    ASSERT_TRUE(waitUntil([&] { return outfitDialog->getQmlItem() && outfitDialog->getQmlItem()->isVisible(); }, 5000));
    EXPECT_EQ(
        outfitDialog->dialogMode(), gamewindow::TSelectOutfitDialogController::EDialogMode::CharacterInfoShowSelection);
    EXPECT_EQ(outfitDialog->getQmlItem()->property("caption").toString(), qtTrId("character_info_caption"));
    EXPECT_EQ(outfitDialog->outfits().rowCount(), 2);
    EXPECT_FALSE(dialog->getQmlItem()->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(
        waitUntil([&] { return outfitDialog->getQmlItem() == nullptr && dialog->getQmlItem()->isVisible(); }, 5000));
}

// The cyclopedia map key opens the cyclopedia at its map; moved to the synthetic map's capital, a click there selects
// the sub-area, whose name the selection panel shows.
TEST_F(CyclopediaWorldTest, TheMapKeyOpensTheMapWhereAClickOnASubAreaFillsTheSelectionPanel)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    gamewindow::TCyclopediaDialogController* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openCyclopediaMapByKey(dialog));
    auto* tab = mapTab(*dialog);
    ASSERT_NE(tab, nullptr);
    QQuickItem* mouseArea
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapMouseArea")).value(0);
    ASSERT_NE(mouseArea, nullptr);
    // The world told at entry which area the player stands in; the navigation panel names it under "You are in:".
    QQuickItem* playerArea
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapPlayerArea")).value(0);
    ASSERT_NE(playerArea, nullptr);
    EXPECT_TRUE(waitUntil([&] { return playerArea->property("text").toString() == "Mainland"; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), playerArea) > 20; }, 5000))
        << "the area's name is drawn";

    // Both views draw the installation's pictures of the land: in the capital west of its square a house north of
    // the market street, the street and the grass south of the houses, each in the colour its picture gives it.
    auto* renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(
        dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")).value(0));
    ASSERT_NE(renderer, nullptr);
    const auto camera = renderer->getRenderInfoStorage()->getCamera();
    tab->centerAtWorldMapCoordinate(worldmap::TWorldMapCoordinate(31975, 31005, 7), 0.5F);
    const worldmap::TWorldMapCoordinate house(31967, 31002, 7);
    const worldmap::TWorldMapCoordinate street(31967, 31007, 7);
    const worldmap::TWorldMapCoordinate grass(31967, 31018, 7);
    const auto pixelInWindow = [&](const worldmap::TWorldMapCoordinate& field) {
        const QRectF mapPixels((field.x + field.z) * 32, (field.y + field.z) * 32, 32, 32);
        return renderer->mapRectToScene(camera->getViewMatrix().mapRect(mapPixels)).center().toPoint();
    };
    struct TView {
        const char* button;
        const char* picture;
        int pixelsPerField;
    };
    for (const TView& view : { TView { "cyclopediaMapSurfaceView", "satellite-31744-30720-7.png", 2 },
             TView { "cyclopediaMapMapView", "minimap-31744-30720-7.png", 1 } }) {
        SCOPED_TRACE(view.picture);
        QQuickItem* button = dialogtest::findItems(dialog->getQmlItem(), QString::fromLatin1(view.button)).value(0);
        ASSERT_NE(button, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickItem(button));
        ASSERT_TRUE(waitUntil([&] { return button->property("checked").toBool(); }, 5000));
        const QImage picture(QDir(bench.installation.basePath()).filePath(QStringLiteral("assets/") + view.picture));
        ASSERT_FALSE(picture.isNull());
        const auto pictured = [&](const worldmap::TWorldMapCoordinate& field) {
            return picture.pixel((field.x - 31744) * view.pixelsPerField, (field.y - 30720) * view.pixelsPerField);
        };
        EXPECT_NE(pictured(house), pictured(street));
        EXPECT_NE(pictured(street), pictured(grass));
        EXPECT_NE(pictured(grass), pictured(house));
        const auto near = [](QRgb drawn, QRgb expected) {
            return std::abs(qRed(drawn) - qRed(expected)) <= 8 && std::abs(qGreen(drawn) - qGreen(expected)) <= 8
                && std::abs(qBlue(drawn) - qBlue(expected)) <= 8;
        };
        QImage shown;
        const bool drawn = waitUntil(
            [&] {
                shown = window->grabWindow();
                for (const auto& field : { house, street, grass })
                    if (!near(shown.pixel(pixelInWindow(field)), pictured(field)))
                        return false;
                return true;
            },
            10000);
        shown.save(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("cyclopedia-map-") + QString::fromLatin1(view.button) + ".png"));
        EXPECT_TRUE(drawn) << std::hex << shown.pixel(pixelInWindow(house)) << " " << shown.pixel(pixelInWindow(street))
                           << " " << shown.pixel(pixelInWindow(grass));
    }

    // Sub-area 10, "Harrowmere", lies around (32010, 31010) on the ground floor.
    tab->centerAtWorldMapCoordinate(worldmap::TWorldMapCoordinate(32010, 31010, 7), 1.0F);
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(clickItem(mouseArea));
    QQuickItem* name
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapSelectedName")).value(0);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(waitUntil([&] { return name->property("text").toString() == "Harrowmere"; }, 10000));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), name) > 30; }, 5000))
        << "the sub-area's name is drawn";

    // Its panel shows the mainland's donations. 1,000 gold typed and donated, Yes on the question: the world takes
    // them, and the bar and the gold show what it tells.
    QQuickItem* bar = findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapDonationProgress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(waitUntil([&] { return bar->property("text").toString() == "25,000 / 100,000 gold"; }, 5000))
        << bar->property("text").toString().toStdString();
    const qlonglong gold = tab->property("totalGoldBalance").toLongLong();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapDonationAmount"))));
    typeText(QStringLiteral("1000"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapDonate"))));
    QQuickItem* question = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (question = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        5000));
    EXPECT_EQ(question->property("text").toString(), "Do you want to donate 1,000 gold for improved respawn in Mainland?");
    QQuickItem* yes = nullptr;
    for (QQuickItem* choice : dialogtest::findItems(window->contentItem(), QStringLiteral("messageDialogButton")))
        if (choice->isVisible() && choice->childItems().value(0)
            && choice->childItems().value(0)->property("text").toString() == qtTrId("yes"))
            yes = choice;
    ASSERT_NO_FATAL_FAILURE(clickItem(yes));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("donation of 1000 gold to area 1"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return bar->property("text").toString() == "26,000 / 100,000 gold"; }, 10000))
        << bar->property("text").toString().toStdString();
    EXPECT_TRUE(waitUntil([&] { return tab->property("totalGoldBalance").toLongLong() == gold - 1000; }, 10000))
        << tab->property("totalGoldBalance").toLongLong() << " of " << gold;
}

// In the world as scripts/world places it, on the synthetic map, the cyclopedia map opens near the player. Quick clicks
// on its zoom-out button take it out one step each, far enough that it names the areas; a click on "Mainland" chooses
// the area, which the selection panel names and keeps: the map below the name does not choose the sub-area under it
// afterwards.
TEST_F(CyclopediaWorldTest, AClickOnAnAreasNameOnTheCyclopediaMapChoosesTheArea)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    gamewindow::TCyclopediaDialogController* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openCyclopediaByKey(QStringLiteral("ShowCyclopediaMap"), QKeySequence("Ctrl+Shift+J"),
        gamewindow::TCyclopediaDialogController::Map, dialog,
        testworld::TTestWorldDescription::movedBy(builtInWorldForWindow(), 31000, 30000).toObject()));
    auto* renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(
        dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")).value(0));
    ASSERT_NE(renderer, nullptr);
    const auto camera = renderer->getRenderInfoStorage()->getCamera();
    ASSERT_FLOAT_EQ(camera->getScaleFactor(), 1.0F) << "a field 32 pixels wide, no area named";
    // Five steps out: a field half a pixel wide, where only the areas are named.
    QQuickItem* zoomOut = findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomOut"));
    ASSERT_NO_FATAL_FAILURE(clickQuickly(zoomOut, 5, 150));
    EXPECT_TRUE(waitUntil([&] { return camera->getScaleFactor() == 1.0F / 32; }, 5000))
        << "each click one step: " << camera->getScaleFactor();
    QQuickItem* mainland = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            mainland = nullptr;
            for (QQuickItem* caption : dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("captionText"))) {
                QTextDocument text;
                text.setHtml(caption->property("text").toString());
                if (caption->isVisible() && text.toPlainText() == "Mainland" && caption->width() > 0)
                    mainland = caption;
            }
            return mainland != nullptr;
        },
        10000));
    QTest::qWait(300);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-map-areas.png")));
    ASSERT_NO_FATAL_FAILURE(clickItem(mainland));
    QQuickItem* name
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapSelectedName")).value(0);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(waitUntil([&] { return name->property("text").toString() == "Mainland"; }, 10000))
        << name->property("text").toString().toStdString();
    QTest::qWait(500);
    EXPECT_EQ(name->property("text").toString().toStdString(), "Mainland") << "the choice stays the area's";
}

// After a walk by the arrow keys the cyclopedia map's explored tiles show the walked fields in the colour their ground
// gives the minimap, and the player's mark on his field; where he never looked the map stays unexplored. Explored
// tiles exist only inside the synthetic map, so the world is moved there.
TEST_F(CyclopediaWorldTest, AfterAWalkTheCyclopediaMapShowsTheWalkedFieldsAndThePlayersMark)
{
    // The synthetic map spans (31744, 30720) to (32256, 31232); the world's fields lie around (1000, 1000).
    constexpr int dx = 31000;
    constexpr int dy = 30000;
    ASSERT_NO_FATAL_FAILURE(
        startClient(testworld::TTestWorldDescription::movedBy(builtInWorldForWindow(), dx, dy).toObject()));
    bindHotkey(QStringLiteral("ShowCyclopediaMap"), QKeySequence("Ctrl+Shift+J"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // Each click one step, however late the release comes on a loaded machine.
    bench.clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, false);
    bench.clientOptions->setIntOption(config::EClientOption::KeyboardDelayMs, 5000);
    const auto viewport = client->getCurrentGameSession()->getWorldMapViewport();
    ASSERT_NE(viewport, nullptr);
    std::vector<worldmap::TWorldMapCoordinate> walked { { 1002 + dx, 999 + dy, 7 } };
    ASSERT_TRUE(waitUntil([&] { return viewport->getCenterField() == walked.back(); }, 10000)) << worldLogText();
    struct TWalkStep {
        Qt::Key key;
        int x;
        int y;
    };
    const std::vector<TWalkStep> steps { { Qt::Key_Right, 1, 0 }, { Qt::Key_Right, 1, 0 }, { Qt::Key_Up, 0, -1 } };
    for (const TWalkStep& step : steps) {
        const worldmap::TWorldMapCoordinate next(walked.back().x + step.x, walked.back().y + step.y, 7);
        QTest::keyClick(window, step.key);
        ASSERT_TRUE(waitUntil([&] { return viewport->getCenterField() == next; }, 10000)) << worldLogText();
        walked.push_back(next);
        QTest::qWait(300);
    }
    const worldmap::TWorldMapCoordinate player = walked.back();

    QTest::keyClick(window, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    const auto dialog = client->controller<gamewindow::TCyclopediaDialogController>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    ASSERT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::Map);
    auto* renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(
        dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")).value(0));
    ASSERT_NE(renderer, nullptr);
    // The explored tiles are the tile type the map's own buttons do not offer; written as QML would, it replaces the
    // buttons' binding.
    ASSERT_TRUE(QQmlProperty::write(
        renderer, QStringLiteral("tileType"), qmlcomponents::TMinimapRendererQuickItem::LocalMinimap));
    const auto camera = renderer->getRenderInfoStorage()->getCamera();
    // A field's square in the window, by the camera's projection of map pixels (32 a field, shifted by the floor).
    const auto fieldInWindow = [&](const worldmap::TWorldMapCoordinate& field) {
        const QRectF mapPixels((field.x + field.z) * 32, (field.y + field.z) * 32, 32, 32);
        return renderer->mapRectToScene(camera->getViewMatrix().mapRect(mapPixels)).toRect();
    };
    const auto middleHalf = [](const QRect& square) {
        return square.adjusted(square.width() / 4, square.height() / 4, -square.width() / 4, -square.height() / 4);
    };

    // The tab opens centred on the player.
    const QPointF rendererCentre = renderer->mapToScene(QPointF(renderer->width() / 2, renderer->height() / 2));
    EXPECT_TRUE(waitUntil([&] { return fieldInWindow(player).contains(rendererCentre.toPoint()); }, 10000))
        << "the player's field lies at " << fieldInWindow(player).x() << "," << fieldInWindow(player).y();
    // Half the scale, still centred: the field the player never saw comes into view.
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomOut")).value(0)));
    ASSERT_TRUE(waitUntil([&] { return camera->getScaleFactor() == 0.5F; }, 5000));
    const worldmap::TWorldMapCoordinate unseen(player.x - 14, player.y, 7);
    const QRect shownMap = renderer->mapRectToScene(QRectF(0, 0, renderer->width(), renderer->height())).toRect();
    ASSERT_TRUE(shownMap.contains(fieldInWindow(unseen))) << "the unseen field is drawn";
    ASSERT_TRUE(fieldInWindow(player).contains(rendererCentre.toPoint()));
    // The projection agrees with the camera's way back from a pixel to a field.
    const worldmap::TWorldMapSubfieldCoordinate underCentre
        = camera->mapPixelToSubfield(renderer->mapFromScene(fieldInWindow(player).center()).toPoint());
    EXPECT_EQ(worldmap::TWorldMapCoordinate(underCentre.x / 32, underCentre.y / 32, underCentre.z), player);

    const QColor grassColour
        = client->getAppearancesManager()->getAppearanceType(appearances::EAppearanceKind::OBJECT, 100).automapColor;
    ASSERT_TRUE(grassColour.isValid());
    const std::set<QRgb> grass { grassColour.rgb() };
    const QImage markPicture(sprites::playerMapIconPath);
    ASSERT_FALSE(markPicture.isNull());
    // The mark is a shaded disc: its opaque pixels are its colours.
    std::set<QRgb> mark;
    for (int y = 0; y < markPicture.height(); ++y)
        for (int x = 0; x < markPicture.width(); ++x)
            if (qAlpha(markPicture.pixel(x, y)) == 255)
                mark.insert(markPicture.pixel(x, y));
    ASSERT_FALSE(inColours(grassColour.rgb(), mark)) << "the mark stands out from the grass";

    QImage picture;
    std::optional<QPointF> markCentre;
    const auto drawn = [&] {
        picture = window->grabWindow();
        markCentre = centreOfColours(picture, fieldInWindow(player), mark, 30);
        if (!markCentre || QLineF(*markCentre, QRectF(fieldInWindow(player)).center()).length() > 3)
            return false;
        for (auto field = walked.begin(); field + 1 != walked.end(); ++field) {
            const QRect middle = middleHalf(fieldInWindow(*field));
            if (pixelsIn(picture, middle, grass) < middle.width() * middle.height() * 9 / 10)
                return false;
        }
        return pixelsIn(picture, fieldInWindow(unseen), grass) == 0;
    };
    const bool shown = waitUntil(drawn, 10000);
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-walk.png")));
    ASSERT_TRUE(shown) << "mark " << (markCentre ? markCentre->x() : -1) << "," << (markCentre ? markCentre->y() : -1)
                       << " in the player's field " << fieldInWindow(player).x() << "," << fieldInWindow(player).y();
    for (auto field = walked.begin(); field + 1 != walked.end(); ++field) {
        const QRect middle = middleHalf(fieldInWindow(*field));
        EXPECT_GE(pixelsIn(picture, middle, grass), middle.width() * middle.height() * 9 / 10)
            << "walked field " << field->x << "," << field->y;
    }
    EXPECT_EQ(pixelsIn(picture, fieldInWindow(unseen), grass), 0) << "the field the player never saw";
}

// The cyclopedia map key opens the cyclopedia at its map; its tab bar leads to the houses, where the world's houses of
// Harrowmere arrive. The auctioned guild hall is picked, a limit above its highest bid is typed and the bid confirmed:
// the world logs it and its result box is drawn over the cyclopedia.
TEST_F(CyclopediaWorldTest, TheMapKeyOpensTheCyclopediaWhoseHousesTabSendsAConfirmedBid)
{
    // No default hotkey opens the cyclopedia's map: this installation binds one.
    gamewindow::TCyclopediaDialogController* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openCyclopediaMapByKey(dialog));
    QQuickItem* map = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")).value(0);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());

    // The houses tab through the tab bar: the fifth tab.
    QQuickItem* tabBar = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaTabs")).value(0);
    ASSERT_NE(tabBar, nullptr);
    QQuickItem* housesButton = nullptr;
    QMetaObject::invokeMethod(tabBar, "itemAt", Q_RETURN_ARG(QQuickItem*, housesButton), Q_ARG(int, 4));
    ASSERT_NE(housesButton, nullptr);
    // On a loaded machine a click right after the dialog opened can miss the bar: it is clicked again then.
    const auto housesShown = [&] { return dialog->dialogTab() == gamewindow::TCyclopediaDialogController::Houses; };
    for (int attempt = 0; attempt < 3 && !housesShown(); ++attempt) {
        QTest::qWait(300);
        ASSERT_NO_FATAL_FAILURE(clickItem(housesButton));
        waitUntil(housesShown, 3000);
    }
    ASSERT_TRUE(housesShown());
    auto* tab = qobject_cast<gamewindow::THousesInfoDialogController*>(
        dialog->tabController(gamewindow::TCyclopediaDialogController::Houses));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("house data for the player's houses"); }, 10000))
        << worldLogText();

    // Harrowmere, the town box's last entry, by the keyboard of its opened list; then the guild halls.
    QQuickItem* towns = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("townFilterComboBox")).value(0);
    ASSERT_NO_FATAL_FAILURE(clickItem(towns));
    // The keys go to the opened list.
    QObject* townList = towns->property("popup").value<QObject*>();
    ASSERT_NE(townList, nullptr);
    ASSERT_TRUE(waitUntil([&] { return townList->property("opened").toBool(); }, 5000));
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("house data for Harrowmere"); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("guildHallRadioButton")).value(0)));
    ASSERT_TRUE(waitUntil([&] { return tab->currentHouseId() == 10002U; }, 5000));

    QQuickItem* bid = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("houseBidButton")).value(0);
    ASSERT_TRUE(waitUntil([&] { return bid && bid->isVisible(); }, 10000)) << "the world reports the auction";
    ASSERT_NO_FATAL_FAILURE(clickItem(bid));
    QQuickItem* limit = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("bidTextField")).value(0);
    ASSERT_TRUE(waitUntil([&] { return limit && limit->isVisible(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(limit));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    typeText(QStringLiteral("40000"));
    QQuickItem* confirm
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("confirmHouseActionButton")).value(0);
    ASSERT_TRUE(waitUntil([&] { return confirm && confirm->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(confirm));
    ASSERT_TRUE(waitUntil(
        [&] { return tab->confirmMessageBox()->getQmlItem() && tab->confirmMessageBox()->getQmlItem()->isVisible(); },
        5000));
    EXPECT_EQ(tab->pendingHouseAction().action, cyclopedia::EHouseAction::BID);
    EXPECT_EQ(tab->pendingHouseAction().houseId, 10002U);
    EXPECT_EQ(tab->pendingHouseAction().amount, 40000U);
    // Yes, the box's first button.
    ASSERT_NO_FATAL_FAILURE(clickItem(
        dialogtest::findItems(tab->confirmMessageBox()->getQmlItem(), QStringLiteral("messageDialogButton")).value(0)));

    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("house action 1 for house 10002"); }, 10000))
        << worldLogText();
    QQuickItem* result = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            result = tab->resultMessageBox()->getQmlItem();
            return result && result->isVisible();
        },
        10000));
    EXPECT_EQ(result->property("message").toString(), qtTrId("houses_actions_bid_success"));
    QQuickItem* text = dialogtest::findItems(result, QStringLiteral("messageDialogMessage")).value(0);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), text) > 50; }, 5000))
        << "the result's letters are drawn";
    ASSERT_NO_FATAL_FAILURE(clickItem(dialogtest::findItems(result, QStringLiteral("messageDialogButton")).value(0)));
    EXPECT_TRUE(waitUntil([&] { return tab->resultMessageBox()->getQmlItem() == nullptr; }, 5000));
}

// The map key opens the cyclopedia's map: "+" draws it at twice the scale around the same centre and "-" at the
// scale before; the floor slider shows the camera's floor throughout, and no binding of the tab loops. Escape then
// closes it while the pointer rests on "-" with its tooltip showing.
TEST_F(CyclopediaWorldTest, TheCyclopediaMapZoomsByItsButtonsAndItsFloorSliderFollowsTheCamera)
{
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    gamewindow::TCyclopediaDialogController* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openCyclopediaMapByKey(dialog));
    auto* renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(
        findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")));
    ASSERT_NE(renderer, nullptr);
    const auto camera = renderer->getRenderInfoStorage()->getCamera();
    QQuickItem* layers = findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapLayers"));
    ASSERT_NE(layers, nullptr);
    EXPECT_TRUE(waitUntil([&] { return layers->property("currentLayer").toInt() == 7; }, 5000)) << "the player's floor";

    const float scale = camera->getScaleFactor();
    const QPointF centre = renderer->mapToScene(QPointF(renderer->width() / 2, renderer->height() / 2));
    const auto underCentre = [&] {
        const auto subfield = camera->mapPixelToSubfield(renderer->mapFromScene(centre).toPoint());
        return worldmap::TWorldMapCoordinate(subfield.x / 32, subfield.y / 32, subfield.z);
    };
    const worldmap::TWorldMapCoordinate centred = underCentre();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomIn"))));
    EXPECT_TRUE(waitUntil([&] { return camera->getScaleFactor() == scale * 2; }, 5000)) << camera->getScaleFactor();
    EXPECT_EQ(underCentre(), centred) << "the same field stays in the middle";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-map-zoomed.png")));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomOut"))));
    EXPECT_TRUE(waitUntil([&] { return camera->getScaleFactor() == scale; }, 5000)) << camera->getScaleFactor();
    EXPECT_EQ(layers->property("currentLayer").toInt(), 7);
    EXPECT_TRUE(warnings.messages().filter(QStringLiteral("Binding loop")).isEmpty()) << warnings.text().toStdString();

    // The click left no tooltip to come; the pointer moved off the button and back onto it, its tooltip shows: the
    // first Escape closes the cyclopedia.
    QTest::mouseMove(window, centre.toPoint());
    EXPECT_FALSE(
        hoverForToolTip(findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomOut"))).isEmpty());
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-map-tooltip.png")));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !dialog->isShown(); }, 5000)) << "the first Escape closes the dialog";
}

} // namespace
} // namespace quarn::client::tests
