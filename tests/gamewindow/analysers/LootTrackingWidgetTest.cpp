// The loot tracker on the real item tracking storage of a character: the tracked items it shows (as many as the
// account may track), their drops, counts, times and values, the flash on a tracked drop and its menus.
#include "gamewindow/analysers/TLootTrackingWidgetController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/analysers/TQmlDroppedLoot.h"
#include "gamewindow/analysers/TQmlTrackedItem.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "support/TIdTranslator.h"

#include "AnalyserTestSupport.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <ctime>

using namespace quarn;
using namespace quarn::gamewindow;
using analysertest::startMs;
using analysertest::TAnalyserAppearances;

namespace loottrackingwidgettest {

// 2024-03-05 14:07:09 UTC.
constexpr int dropSeconds = 1'709'647'629;

// Every test gets a widget that is already bound to the session, so tracking done in a test
// reaches it as a change. The session, window and engine are inherited; base members outlive the
// members declared here, which matters because the widget holds on to the window's content item
// and the engine.
class LootTrackingWidgetTest : public ::testing::Test, public analysertest::TAnalyserFixtureBase {
protected:
    // Times are shown in local time, so the zone is pinned to UTC; otherwise the expected 14:07:09
    // would depend on the machine. The old value is read before it is overwritten, and tzset makes
    // the C library take up the new one.
    LootTrackingWidgetTest()
    {
        m_zone = qgetenv("TZ");
        qputenv("TZ", "UTC");
        tzset();
        session->tracking->setPremiumTimeStorage(premiumStorage);
        session->configuration->loadCharacterConfiguration(7);
        // Bound last, so that the storage already knows the premium status and the configuration
        // of character 7 when the widget gets the session.
        widget.setGameSession(session);
    }
    ~LootTrackingWidgetTest() override
    {
        qputenv("TZ", m_zone);
        tzset();
    }

    // Tracks consecutive types, so a count of 3 covers firstType to firstType + 2. A failed
    // ASSERT_TRUE leaves only this helper; the calling test goes on.
    void track(int count)
    {
        for (uint16_t type = TAnalyserAppearances::firstType; type < TAnalyserAppearances::firstType + count; ++type)
            ASSERT_TRUE(session->tracking->trackItem(type, false, true));
    }
    // Each call makes a new id, so two drops of one type stay two drops. The monster's name is
    // passed as text of its own and is there even when the monster is null.
    cyclopedia::TDroppedLoot drop(uint16_t type, std::shared_ptr<appearances::TAppearanceInstance> monster = nullptr)
    {
        const auto object = factory->createObjectInstance(type, {}, {});
        return cyclopedia::TDroppedLoot::make(
            QUuid::createUuid(), object, "<i>ash wyrmling</i>", std::move(monster), startMs, dropSeconds);
    }
    // An index past the end gives null, which the cast passes on, so callers that dereference the
    // result must know the list is long enough. Fetch it anew after a change, since a rebuilt list
    // has new objects.
    TQmlTrackedItem* shown(int index) { return qobject_cast<TQmlTrackedItem*>(widget.trackedItems().value(index)); }
    // The storage announces its drops on a timer of 100 ms.
    static void settle() { testsupport::settleTimers(150); }

    // Stands before the widget, so it exists when the widget is built and outlives it. The tests
    // compare ids with their unfilled placeholders instead of the wording of a language.
    testsupport::TIdTranslator translator;
    std::shared_ptr<game::TPremiumTimeStorage> premiumStorage = premium(true);
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(session->objectTypes);
    TLootTrackingWidgetController widget { window.contentItem(), &engine };

private:
    QByteArray m_zone;
};

TEST_F(LootTrackingWidgetTest, ShowsAsManyTrackedItemsAsTheAccountMayTrack)
{
    track(7);
    EXPECT_EQ(widget.trackedItems().size(), 7);
    // A QPointer turns null by itself when its object is destroyed, so the old item can be checked
    // later without touching freed memory.
    QPointer<QObject> first = widget.trackedItems().first();
    QSignalSpy changed(&widget, &TLootTrackingWidgetController::trackedItemsChanged);
    // The spy is already listening, so the single announcement expected below covers this call and
    // the explicit reload together. Seven tracked items shrink to the five shown without premium.
    premiumStorage->setPremiumData(false, 0);
    widget.onCharacterConfigurationLoaded();
    EXPECT_EQ(widget.trackedItems().size(), 5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(first.isNull()) << "the old objects go once the new list is announced";
    EXPECT_EQ(shown(0)->itemName(), "trinket 4100");
}

TEST_F(LootTrackingWidgetTest, ATrackedDropFlashesAndCountsOnlyWhenTheCountMoved)
{
    // A stand-in document that counts its flashes.
    QTemporaryDir directory;
    QFile document(directory.filePath("CountingWidget.qml"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("import QtQuick 2.15\nItem { property var widgetController; property int flashes: 0\n"
                   "function highlightFlash() { flashes += 1 } }\n");
    // Closing flushes the buffered text to disk, so the engine reads the complete document.
    document.close();
    // A second widget on the same session; the fixture's own widget stays bound and hears the same
    // signals.
    TLootTrackingWidgetController counting(window.contentItem(), &engine, QUrl::fromLocalFile(document.fileName()));
    counting.setGameSession(session);
    track(1);
    TQmlTrackedItem* item = qobject_cast<TQmlTrackedItem*>(counting.trackedItems().value(0));
    ASSERT_TRUE(item);
    QSignalSpy count(item, &TQmlTrackedItem::dropCountChanged);
    // A copy, so raising dropCount below changes only what is announced and not the storage's own
    // record.
    cyclopedia::TTrackedItem record = session->tracking->getTrackedItems().front();
    // Emitted directly, so no timer has to be waited for. The record still has its old count: the
    // widget flashes (0 to 1) but dropCountChanged stays silent. With a count of 4 the second
    // announcement moves both.
    emit session->tracking->itemDropTracked(record, drop(record.typeId));
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(counting.widgetQuickItem()->property("flashes").toInt(), 1);
    record.dropCount = 4;
    emit session->tracking->itemDropTracked(record, drop(record.typeId));
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(item->dropCount(), 4);
    EXPECT_EQ(item->dropCountString(), "4");
    EXPECT_EQ(counting.widgetQuickItem()->property("flashes").toInt(), 2);
}

TEST_F(LootTrackingWidgetTest, DropsShowTheMonsterAndTheLocalTime)
{
    track(1);
    session->tracking->trackLootDrops({ drop(TAnalyserAppearances::firstType) });
    // Outlasts the storage's timer; without the wait the list could still be empty at the next
    // line.
    settle();
    ASSERT_EQ(shown(0)->lootDrops().size(), 1);
    const auto* loot = qobject_cast<TQmlDroppedLoot*>(shown(0)->lootDrops().first());
    // The markup comes back as plain characters, neither stripped nor escaped.
    EXPECT_EQ(loot->monsterName(), "<i>ash wyrmling</i>");
    EXPECT_EQ(loot->dropTimestamp(), "2024-03-05, 14:07:09");
    EXPECT_EQ(loot->dropCountString(), "1");
    EXPECT_EQ(loot->creatureOutfitId(), 0u) << "a drop without an outfit";
    EXPECT_EQ(loot->creatureHeadColor(), QColor(Qt::black));
    EXPECT_FALSE(loot->creatureFirstAddOn());
}

TEST_F(LootTrackingWidgetTest, RemovingOneOrAllTrackedItems)
{
    track(3);
    session->tracking->trackLootDrops(
        { drop(TAnalyserAppearances::firstType), drop(TAnalyserAppearances::firstType + 1) });
    settle();
    // Kept as a number before the removal, because the item object may be gone afterwards.
    const uint16_t removed = static_cast<uint16_t>(shown(0)->appearanceTypeID());
    widget.requestContextMenu(removed);
    EXPECT_EQ(menuTexts(),
        (QStringList { "loottracker_remove_tracked %1 %2 %3", "loottracker_remove_all_tracked %1 %2 %3" }));
    // Emitting triggered stands for the click. Three items become two, and the drops recorded for
    // the removed type go with it.
    emit menuEntry("loottracker_remove_tracked %1 %2 %3")->triggered();
    EXPECT_EQ(widget.trackedItems().size(), 2);
    EXPECT_FALSE(session->tracking->isItemTracked(removed));
    EXPECT_TRUE(session->tracking->getRecentLootDropsOfType(removed).empty());

    widget.requestContextMenu(shown(0)->appearanceTypeID());
    emit menuEntry("loottracker_remove_all_tracked %1 %2 %3")->triggered();
    settle();
    EXPECT_TRUE(widget.trackedItems().isEmpty());
    EXPECT_TRUE(session->tracking->getTrackedItems().empty());
    EXPECT_TRUE(session->tracking->getRecentDrops().empty());
}

TEST_F(LootTrackingWidgetTest, TheAutomaticValueTakesOnlyWholeNumbers)
{
    EXPECT_TRUE(widget.valueDialog()->intOnly);
    // The valid text comes first on purpose of order: each later one must leave 2500 standing, so
    // a wrongly accepted "1.5" or a failed conversion stored as 0 would show.
    for (const char* text : { "2500", "abc", "-3", "1.5" })
        widget.onAutoTrackLootValueChanged(QString::fromLatin1(text));
    EXPECT_EQ(session->tracking->getAutoTrackThreshold(), 2500u);
    QSignalSpy published(&widget, &TLootTrackingWidgetController::publishGameAction);
    widget.requestOpenItemInfoDialog();
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published[0].at(0).value<std::shared_ptr<input::IGameAction>>()->getType(), 246);
}

} // namespace loottrackingwidgettest
