// The cyclopedia's items tab in a real window, opened at one object type with the server's inspection of it, and its
// bestiary tab at one race and its bosstiary tab with a page of bosses. The pictures are kept as cyclopedia-items.png,
// cyclopedia-bestiary.png and cyclopedia-bosstiary.png in the test's build directory.
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "config/TClientOptions.h"
#include "game/EInspectionListWindow.h"
#include "input/TGameActionOpenCyclopedia.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/cyclopedia/BosstiaryTestSupport.h"
#include "../../gamewindow/cyclopedia/CyclopediaTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../ShownToolTip.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFontMetrics>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

// The window size is the same for the three pictures, since the base class gets 1000 by 700 from
// this constructor alone.
class CyclopediaWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    CyclopediaWindow()
        : TDialogWindowTest(QSize(1000, 700))
    {
    }
};

// Opens the dialog at the quill, plays the server's answer through the handler's signal, then
// checks the items' properties and finally the drawn pixels, because a set text property does not
// prove that letters were painted.
TEST_F(CyclopediaWindow, TheItemsTabShowsTheLinkedTypeWithItsInspection)
{
    const auto session = std::make_shared<cyclopediatest::TCyclopediaTestSession>();
    session->configuration->loadCharacterConfiguration(7);
    gamewindow::TCyclopediaDialogController dialog(
        &engine, window.contentItem(), session->appearances, std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    dialog.setPremiumTimeStorage(session->premium);
    // The first number picks the tab: 0 opens the items here, while the tests below pass 6 for the
    // bosstiary and 1 for the bestiary.
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(0, 0, cyclopediatest::quillId));
    gamewindow::TInspectObjectData answer;
    answer.name = QStringLiteral("Heron Quill");
    answer.details = { { QStringLiteral("Gathered at"), QStringLiteral("Reedmarsh Shallows") },
        { QStringLiteral("Weight"), QStringLiteral("0.20 oz") } };
    // Emitting the signal directly replaces a round trip to a server. The window kind says that
    // the answer is for the cyclopedia's item details.
    emit session->protocolHandler->inspectObjectDataReceived(
        { answer }, game::EInspectionListWindow::CyclopediaItemInfo);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    // Runs the event loop so that bindings, layout and picture loading can finish before sizes and
    // pixels are read.
    QTest::qWait(200);
    const QList<QQuickItem*> rows = dialogtest::findItems(item, QStringLiteral("itemInfoItem"));
    EXPECT_EQ(rows.size(), 1) << "only the linked type is listed";
    // `value(0)` yields a null pointer for an empty list, so a missing item fails at the assertion
    // below instead of crashing the test.
    QQuickItem* name = dialogtest::findItems(item, QStringLiteral("itemInfoInspectionName")).value(0);
    QQuickItem* text = dialogtest::findItems(item, QStringLiteral("itemInfoInspectionText")).value(0);
    ASSERT_TRUE(name && name->isVisible());
    ASSERT_TRUE(text && text->isVisible());
    EXPECT_EQ(name->property("text").toString(), "Heron Quill");
    // Two lines of details: taller than one line of the font.
    EXPECT_GT(text->height(), QFontMetrics(text->property("font").value<QFont>()).height() * 1.5);
    // Every tab shows its icon; the guild bank's balance is unknown until the server names it.
    const QList<QQuickItem*> icons = dialogtest::findItems(item, QStringLiteral("tabIcon"));
    EXPECT_EQ(icons.size(), dialog.tabBarEntries().size());
    for (QQuickItem* icon : icons) {
        // Status 1 is `Image.Ready` in QML; an icon whose file is missing or still loading has
        // another value, and the message then names its source.
        EXPECT_EQ(icon->property("status").toInt(), 1) << icon->property("source").toString().toStdString();
        EXPECT_TRUE(icon->isVisible());
    }
    QQuickItem* guildBank = dialogtest::findItems(item, QStringLiteral("cyclopediaGuildBankGold")).value(0);
    ASSERT_NE(guildBank, nullptr);
    // Both sides pass through the translation id, so the comparison does not depend on the
    // installed language.
    EXPECT_EQ(guildBank->property("text").toString(), qtTrId("dummy_unknown"));

    // The four balances at the dialog's foot are named: each caption is drawn before its currency's icon.
    const QList<QQuickItem*> captions = dialogtest::findItems(item, QStringLiteral("cyclopediaBalanceCaption"));
    const QList<QQuickItem*> balanceIcons = dialogtest::findItems(item, QStringLiteral("cyclopediaBalanceIcon"));
    // The counts are asserted first so that the loops below cannot pass by running over an empty
    // list.
    ASSERT_EQ(captions.size(), 4);
    ASSERT_EQ(balanceIcons.size(), 4);
    QStringList captionTexts;
    for (QQuickItem* caption : captions)
        captionTexts << caption->property("text").toString();
    // Comparing the whole list pins the order of the captions as well as their texts.
    EXPECT_EQ(captionTexts,
        (QStringList { qtTrId("cyclopedia_balance_total_gold"), qtTrId("cyclopedia_balance_charm_points"),
            qtTrId("cyclopedia_balance_bank_gold"), qtTrId("cyclopedia_balance_guild_bank_gold") }));
    for (QQuickItem* icon : balanceIcons)
        EXPECT_EQ(icon->property("status").toInt(), 1) << icon->property("source").toString().toStdString();

    const QImage picture = window.grabWindow();
    // The picture is saved before the checks on it, so it is there to look at when one of them
    // fails.
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-items.png")));
    ASSERT_FALSE(picture.isNull());
    for (QQuickItem* caption : captions) {
        EXPECT_NE(caption->property("text").toString(), QString());
        // The label's own rectangle is moved into window coordinates and widened to whole pixels,
        // so letters at a fractional edge still count.
        const QRect area = caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height())).toAlignedRect();
        // More than ten pixels close to the light grey of the letters are asked for; the tolerance
        // of 40 lets the softened edges of the glyphs count too.
        EXPECT_GT(pixelsNear(picture, area, qRgb(0xd8, 0xd8, 0xd8), 40), 10)
            << "the letters of " << caption->property("text").toString().toStdString();
    }
    const QRect textArea = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect();
    EXPECT_GT(pixelsNear(picture, textArea, qRgb(0xd8, 0xd8, 0xd8), 40), 10) << "the inspection's letters";
    dialog.requestClose();
}

// Feeds eleven bosses to the storage after the tab is open and expects the first page to draw its
// names whole and legible.
TEST_F(CyclopediaWindow, TheBosstiaryTabShowsAPageOfBossesWithTheirNamesAndGrades)
{
    const auto session = std::make_shared<cyclopediatest::TBosstiaryTestSession>();
    // The kill requirements and points are in the storage before the dialog is built, and only the
    // list of bosses arrives later.
    session->bosstiary->setUnlockKillRequirements(cyclopediatest::unlockKills());
    session->bosstiary->setBossPointsGranted(cyclopediatest::bossPoints());
    gamewindow::TCyclopediaDialogController dialog(&engine, window.contentItem(), nullptr, nullptr);
    dialog.setGameSession(session);
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(6));
    // The server's answer to the tab's request.
    session->bosstiary->setBosstiaryEntries(cyclopediatest::numberedBosses(11));

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QTest::qWait(200);
    const QList<QQuickItem*> names = dialogtest::findItems(item, QStringLiteral("bosstiaryBossName"));
    // A page holds eight of the eleven bosses, which leaves three for the next. The wrong count
    // stops the test before the loop over the names.
    ASSERT_EQ(names.size(), 8);
    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-bosstiary.png")));
    ASSERT_FALSE(picture.isNull());
    for (QQuickItem* name : names) {
        const QString text = name->property("text").toString();
        // Each name fits its cell whole in the label's font.
        EXPECT_LE(QFontMetrics(name->property("font").value<QFont>()).horizontalAdvance(text), name->width())
            << text.toStdString();
        const QRect area = name->mapRectToScene(QRectF(0, 0, name->width(), name->height())).toAlignedRect();
        EXPECT_GT(pixelsNear(picture, area, qRgb(0xd8, 0xd8, 0xd8), 40), 10) << "the letters of " << text.toStdString();
    }
    // The grade stars come from their pictures.
    QQuickItem* stars = dialogtest::findItems(item, QStringLiteral("bosstiaryGradeStar")).value(0);
    ASSERT_NE(stars, nullptr);
    EXPECT_GT(stars->width(), 0);
    dialog.requestClose();
}

// Shows one race of which only part is known, so that known and unknown figures can be compared
// within a single picture.
TEST_F(CyclopediaWindow, TheBestiaryTabShowsOneRaceWithItsSensitivitiesAndLoot)
{
    // The last check compares a tooltip with its English wording, so the texts must be installed
    // before the dialog builds its items.
    installEnglishTexts();
    const auto session = std::make_shared<cyclopediatest::TCyclopediaTestSession>();
    gamewindow::TCyclopediaDialogController dialog(
        &engine, window.contentItem(), session->appearances, std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(1, 0, 0));
    cyclopedia::TMonsterRace race;
    race.raceID = 41;
    race.name = QStringLiteral("Fenmoor Grub");
    // The kills fit a race that is partly unlocked: 260 is past the second threshold of 250 and
    // short of the last one, 500.
    race.unlockState = 3;
    race.totalKills = 260;
    race.details1Kills = 25;
    race.details2Kills = 250;
    race.details3Kills = 500;
    cyclopedia::TMonsterLootItem secret;
    // Only the rarity is set; the object itself keeps its default values and so remains a secret
    // one.
    secret.rarity = 4;
    race.lootInformation = cyclopedia::TMonsterLootInformation { 2, 0, { secret } };
    race.characteristics = cyclopedia::TMonsterCharacteristics { 15, 0, false, 90, 60, 180, 6, 2.0 };
    // Just element 0 has a figure, 200. The remaining seven of the eight bars have none and must
    // show as unknown.
    race.resistancesAndLocations
        = cyclopedia::TMonsterResistancesAndLocations { { { 0, 200 } }, { "the Fenmoor pits" } };
    // The update comes after the tab is open, as an answer would; the view must then turn to this
    // race without a further action.
    session->races->updateMonsterRaceDetails(race);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QTest::qWait(200);
    QQuickItem* name = dialogtest::findItems(item, QStringLiteral("monstersSingleName")).value(0);
    ASSERT_TRUE(name && name->isVisible());
    EXPECT_EQ(name->property("text").toString(), "Fenmoor Grub");
    const QList<QQuickItem*> lootSlots = dialogtest::findItems(item, QStringLiteral("monstersLootSlot"));
    // One loot object still takes a full row: one slot for it and fourteen fillers, which makes
    // `front()` the object and `back()` a filler.
    ASSERT_EQ(lootSlots.size(), 15) << "one row of the very rare loot";
    const QList<QQuickItem*> sensitivities = dialogtest::findItems(item, QStringLiteral("monstersSensitivity"));
    ASSERT_EQ(sensitivities.size(), 8);

    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-bestiary.png")));
    // Turns an item's rectangle into window coordinates, for finding its pixels in the picture and
    // for aiming the pointer.
    const auto area = [](QQuickItem* shown) {
        return shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())).toAlignedRect();
    };
    // The secret object's slot shows the dither pattern over the slot's plain face; inside its frame, a filler slot
    // shows only its face.
    const auto patterned = [&](QQuickItem* slot) {
        // Two pixels are cut from each side so that the frame is not counted. A slot of 36 by 36,
        // for example, leaves 32 by 32, which is 1024 pixels.
        const QRect inside = area(slot).adjusted(2, 2, -2, -2);
        // Counts the pixels that differ from the plain face, as the whole area less those near its
        // colour. An empty slot gives exactly 0.
        return inside.width() * inside.height() - pixelsNear(picture, inside, qRgb(0x26, 0x26, 0x26), 6);
    };
    EXPECT_GT(patterned(lootSlots.front()), 400);
    EXPECT_EQ(patterned(lootSlots.back()), 0) << "a filler slot stays empty";
    // Physical damage at 200 fills its whole bar; earth, unknown, none of it.
    const QRgb bar = qRgb(0xd0, 0x80, 0x20);
    // The bars stand in the order of the elements, so index 0 is physical, the one given a figure,
    // and index 1 is earth.
    EXPECT_GT(pixelsNear(picture, area(sensitivities.at(0)), bar, 12), 300);
    EXPECT_EQ(pixelsNear(picture, area(sensitivities.at(1)), bar, 12), 0);
    // The pointer resting on a bar tells its figure, and for an element not known yet that it is not known.
    const auto restOn = [&](QQuickItem* sensitivity) {
        // The pointer first leaves for the window's corner, so a tooltip from the bar before can
        // close and the next one starts from a fresh hover.
        QCursor::setPos(window.mapToGlobal(QPoint(2, 2)));
        QTest::qWait(100);
        QCursor::setPos(window.mapToGlobal(area(sensitivity).center()));
        QString text;
        // The condition stores the text as it polls, so the text returned is the one that ended
        // the wait. After three seconds without a tooltip the result is empty.
        const bool shown
            = QTest::qWaitFor([&] { return !(text = gamewindowuitest::shownToolTipText(window)).isEmpty(); }, 3000);
        return shown ? text : QString();
    };
    const QString physical = restOn(sensitivities.at(0));
    EXPECT_FALSE(physical.isEmpty());
    // For the known element it is enough that some text other than the unknown one appears; the
    // exact wording is checked only for earth.
    EXPECT_NE(physical, qtTrId("monsters_unknown_data"));
    EXPECT_EQ(restOn(sensitivities.at(1)).toStdString(), "earth damage: not known yet");
    dialog.requestClose();
}

} // namespace
