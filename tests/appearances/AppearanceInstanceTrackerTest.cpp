/*
 * Checks the counting that decides when spritesheets are needed: instances per appearance type,
 * and types in use per sheet. The tracker fixture registers two types in a mapping shared with the
 * tracker, then each test creates or drops instances and compares the counts with the load signals
 * caught by a spy. The factory fixture loads a full set into a manager and checks that known ids
 * give the manager's own types, unknown ids a fallback, and that its tracker works with the
 * manager's types.
 */
#include "AppearanceTestRecords.h"

#include "appearances/AppearanceTypeConversion.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"

#include <QMetaType>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
// Stands in for an appearance instance: the tracker only asks it for its type.
class TCountedInstance {
public:
    explicit TCountedInstance(const TAppearanceType& appearanceType)
        : m_appearanceType(appearanceType)
    {
    }
    const TAppearanceType& getAppearanceType() const { return m_appearanceType; }

private:
    // Held by reference, so the type must outlive the instance. Test locals are destroyed before
    // the fixture's members, which keeps this true here.
    const TAppearanceType& m_appearanceType;
};

// Collects the warnings logged while it lives.
class TWarningCollector {
public:
    // The message handler is process-wide; the previous one is kept so that the destructor can put
    // it back.
    TWarningCollector() { m_previous = qInstallMessageHandler(&TWarningCollector::collect); }
    ~TWarningCollector() { qInstallMessageHandler(m_previous); }
    // Static because a Qt message handler is a plain function without a context argument. The list
    // therefore outlives each collector and must be cleared before a test counts on its contents.
    static QStringList& warnings()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            warnings().append(message);
    }
    QtMessageHandler m_previous;
};

QStringList emittedSheets(const QSignalSpy& spy)
{
    QStringList sheets;
    for (const auto& arguments : spy)
        sheets.append(arguments.at(0).toString());
    return sheets;
}
} // namespace

class TAppearanceInstanceTrackerTest : public ::testing::Test {
protected:
    TAppearanceInstanceTrackerTest()
    {
        // Sprite 145 lies in sheet-b.bmp and precedes 1 and 2 of sheet-a.bmp, yet the tests expect
        // sheet-a.bmp first, because the mapping returns its sheet names as an ordered set.
        asset::Appearance torch;
        torch.set_id(2920);
        addFrameGroup(torch, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { 145, 1, 2 });
        lamp = createAppearanceType(EAppearanceKind::OBJECT, torch, spritesheets);
        candle = createAppearanceType(EAppearanceKind::OBJECT, appearanceRecord(2921, 3), spritesheets);
        // The tracker member already holds this mapping when the constructor body runs. Both share
        // one object, so types added now still reach it.
        mapping->addAppearanceType(*spritesheets, lamp);
        mapping->addAppearanceType(*spritesheets, candle);
    }

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheets = testSpritesheets();
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> mapping
        = std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>();
    TAppearanceType lamp;
    TAppearanceType candle;
    // Must follow the mapping it is built from and precede the spy, since members are initialised
    // in order of declaration.
    TAppearanceInstanceTracker tracker { mapping };
    QSignalSpy loads { &tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID };
};

TEST_F(TAppearanceInstanceTrackerTest, TheFirstInstanceOfATypeAsksForItsSheets)
{
    auto first = tracker.make_shared<TCountedInstance>(lamp);
    EXPECT_EQ(emittedSheets(loads), (QStringList { "sheet-a.bmp", "sheet-b.bmp" }));
    auto second = tracker.make_shared<TCountedInstance>(lamp);
    // Still the two signals of the first instance: going from one to two instances asks for
    // nothing.
    EXPECT_EQ(loads.size(), 2);
    EXPECT_EQ(tracker.getInstanceCount(lamp), 2);
    // Sheets count the types in use, not the instances: two lamps make 1, and the candle below
    // makes it 2.
    EXPECT_EQ(tracker.getSpritesheetCount("sheet-a.bmp"), 1);

    auto other = tracker.make_shared<TCountedInstance>(candle);
    // The signal goes out for the first instance of each type, even when another type already uses
    // the sheet. The last name was sheet-b.bmp before, so this one is new.
    EXPECT_EQ(emittedSheets(loads).last(), "sheet-a.bmp");
    EXPECT_EQ(tracker.getSpritesheetCount("sheet-a.bmp"), 2);
    EXPECT_EQ(tracker.getSpritesheetCount("sheet-b.bmp"), 1);

    first.reset();
    EXPECT_EQ(tracker.getInstanceCount(lamp), 1);
    // The last lamp goes, so its type gives up both sheets: sheet-a.bmp falls from 2 to 1, kept by
    // the candle, and sheet-b.bmp from 1 to 0.
    second.reset();
    EXPECT_EQ(tracker.getInstanceCount(lamp), 0);
    EXPECT_EQ(tracker.getSpritesheetCount("sheet-a.bmp"), 1);
    EXPECT_EQ(tracker.getSpritesheetCount("sheet-b.bmp"), 0);
    other.reset();
    EXPECT_EQ(tracker.getSpritesheetCount("sheet-a.bmp"), 0);

    // A type whose count fell back to zero is treated as new, so its sheets are requested again.
    loads.clear();
    auto again = tracker.make_shared<TCountedInstance>(lamp);
    EXPECT_EQ(emittedSheets(loads), (QStringList { "sheet-a.bmp", "sheet-b.bmp" }));
}

TEST_F(TAppearanceInstanceTrackerTest, CountsAreKeptPerKindAndId)
{
    TAppearanceType effect = lamp;
    // Id and frame groups stay those of the lamp; the kind alone separates the two counts.
    effect.kind = EAppearanceKind::EFFECT;
    tracker.instanceCreated(lamp);
    EXPECT_EQ(tracker.getInstanceCount(lamp), 1);
    EXPECT_EQ(tracker.getInstanceCount(effect), 0);
    EXPECT_EQ(tracker.getInstanceCount(candle), 0);
}

TEST_F(TAppearanceInstanceTrackerTest, CountsNeverGoBelowZero)
{
    const TWarningCollector collector;
    TWarningCollector::warnings().clear();
    tracker.instanceCreated(lamp);
    tracker.instanceDestroyed(lamp);
    // The first destruction balanced the creation. This one and the next find the count at zero,
    // and each logs one warning and changes nothing.
    tracker.instanceDestroyed(lamp);
    tracker.instanceDestroyed(lamp);
    EXPECT_EQ(TWarningCollector::warnings(),
        (QStringList { "Tried to decrease instance count of OBJECTS 2920 below zero.",
            "Tried to decrease instance count of OBJECTS 2920 below zero." }));
    EXPECT_EQ(tracker.getInstanceCount(lamp), 0);
    EXPECT_EQ(tracker.getSpritesheetCount("sheet-a.bmp"), 0);

    loads.clear();
    // Had the count sunk to -2, this creation would not reach one and the sheets would never be
    // asked for.
    tracker.instanceCreated(lamp);
    EXPECT_EQ(loads.size(), 2);
    EXPECT_EQ(tracker.getInstanceCount(lamp), 1);
}

TEST_F(TAppearanceInstanceTrackerTest, RequestingSheetsAsksOnceForEachWithoutCounting)
{
    // Both types use sheet-a.bmp, but one request covers them together, so it is named once.
    tracker.requestSpritesheets({ &candle, &lamp });
    EXPECT_EQ(emittedSheets(loads), (QStringList { "sheet-a.bmp", "sheet-b.bmp" }));
    EXPECT_EQ(tracker.getSpritesheetCount("sheet-a.bmp"), 0);
    EXPECT_EQ(tracker.getInstanceCount(lamp), 0);
}

TEST_F(TAppearanceInstanceTrackerTest, SheetNamesTravelInQueuedSignals)
{
    // A queued connection copies its arguments by their registered metatype; 0 would mean the name
    // is unknown and the signal could not be delivered.
    EXPECT_NE(QMetaType::type("quarn::sprites::TSpritesheetID"), 0);
    QStringList received;
    QObject receiver;
    QObject::connect(
        &tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID, &receiver,
        [&](const sprites::TSpritesheetID& sheet) { received.append(sheet); }, Qt::QueuedConnection);
    tracker.instanceCreated(candle);
    EXPECT_TRUE(received.isEmpty());
    // The call waits as an event for the receiver until events are processed, hence the empty list
    // just before.
    QCoreApplication::processEvents();
    EXPECT_EQ(received, QStringList { "sheet-a.bmp" });
}

class TAppearanceInstanceFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager->loadAppearances(serialized(syntheticAppearances()), spritesheets);
        manager->postprocessAppearances(*spritesheets);
    }

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheets = testSpritesheets();
    std::shared_ptr<TAppearancesManager> manager = std::make_shared<TAppearancesManager>();
};

TEST_F(TAppearanceInstanceFactoryTest, KnownIdsAreTheManagersTypes)
{
    asset::Appearances appearances = syntheticAppearances();
    auto& flags = *objectOf(appearances, 2921).mutable_flags();
    flags.set_multiuse(true);
    flags.mutable_upgradeclassification()->set_upgrade_classification(3);
    objectOf(appearances, 100).mutable_flags()->set_liquidcontainer(true);
    // Loads over the set from SetUp; the flags checked below exist only in this second set, so it
    // has to replace the types already held.
    manager->loadAppearances(serialized(appearances), spritesheets);

    const TAppearanceInstanceFactory factory(manager);
    const TAppearanceType& torch = factory.getAppearanceType(EAppearanceKind::OBJECT, 2921);
    // Compares addresses: the factory passes on the manager's object rather than a copy.
    EXPECT_EQ(&torch, &manager->getAppearanceType(EAppearanceKind::OBJECT, 2921));
    EXPECT_TRUE(torch.multiUse);
    EXPECT_FALSE(torch.liquidContainer);
    EXPECT_EQ(torch.upgradeClassification, std::optional<uint8_t>(3));
    const TAppearanceType& grass = factory.getAppearanceType(EAppearanceKind::OBJECT, 100);
    EXPECT_TRUE(grass.liquidContainer);
    EXPECT_FALSE(grass.liquidPool);
    EXPECT_FALSE(grass.upgradeClassification);
    EXPECT_TRUE(factory.getAppearanceType(EAppearanceKind::OBJECT, 104).liquidPool);
    EXPECT_TRUE(factory.hasAppearanceType(EAppearanceKind::OUTFIT, 128));
    EXPECT_FALSE(factory.hasAppearanceType(EAppearanceKind::OUTFIT, 129));
}

TEST_F(TAppearanceInstanceFactoryTest, UnknownIdsGetTheFallbackTypeOfTheirKind)
{
    const TAppearanceInstanceFactory factory(manager);
    for (const auto kind :
        { EAppearanceKind::OBJECT, EAppearanceKind::OUTFIT, EAppearanceKind::EFFECT, EAppearanceKind::MISSILE }) {
        const TAppearanceType& fallback = factory.getAppearanceType(kind, 65000);
        EXPECT_EQ(fallback.id, 0);
        EXPECT_EQ(fallback.kind, kind);
        EXPECT_FALSE(fallback.multiUse);
        EXPECT_FALSE(fallback.upgradeClassification);
        const TAppearanceTypeSpritesInfo initial = fallback.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL);
        // This fallback draws nothing: it has no sprites at all, unlike fallbackSpritesInfo(),
        // which holds one sprite with id 0.
        EXPECT_EQ(initial, TAppearanceTypeSpritesInfo());
        EXPECT_TRUE(initial.sprites.empty());
        EXPECT_EQ(fallback.frameGroups.size(), kind == EAppearanceKind::OUTFIT ? 3u : 1u);
        // One fallback object serves all unknown ids of a kind, so instances of 65000 and 64999
        // would share one count under id 0.
        EXPECT_EQ(&fallback, &factory.getAppearanceType(kind, 64999));
    }
    // A value outside the four kinds has no fallback to return, so it throws.
    EXPECT_THROW(factory.getAppearanceType(EAppearanceKind(5), 1), std::out_of_range);
}

TEST_F(TAppearanceInstanceFactoryTest, TheTrackerUsesTheManagersSpritesheetMapping)
{
    const TAppearanceInstanceFactory factory(manager);
    const auto tracker = factory.getAppearanceInstanceTracker();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker, factory.getAppearanceInstanceTracker());
    QSignalSpy loads(tracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    auto invisible = tracker->make_shared<TCountedInstance>(factory.getAppearanceType(EAppearanceKind::OUTFIT, 0));
    // Outfit 0 is drawn with effect 13, whose sprites 200 to 203 all lie in sheet-b.bmp.
    EXPECT_EQ(emittedSheets(loads), QStringList { "sheet-b.bmp" });
    EXPECT_EQ(tracker->getInstanceCount(manager->getAppearanceType(EAppearanceKind::OUTFIT, 0)), 1);
}

} // namespace quarn::appearances::tests
