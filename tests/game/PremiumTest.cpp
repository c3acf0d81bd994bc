/*
 * Checks how the premium status is stored, how it arrives from the server and how premium messages
 * read. A time storage is fed a flag and an end time against a fake clock, and its answers are
 * compared. A protocol handler turns a trigger message into a signal with a feature list, and a
 * basic data message into a write to the storage set at that moment. The message tests compare
 * texts and icon addresses, first from C++ and then through QML bindings, where object ownership
 * matters too.
 */
#include "game/TPremiumMessage.h"
#include "game/TPremiumMessageRenewPremium.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::game::tests {
namespace {

// 2030-01-01 00:00:00 UTC.
constexpr uint32_t premiumTestNow = 1893456000;
// In seconds, the unit of the end times passed to setPremiumData.
constexpr uint32_t premiumTestDay = 86400;

class PremiumTimeStorage : public ::testing::Test {
protected:
    // The clock stands 0.4 seconds past the whole second, so a fraction that leaked into the day
    // count would show. The product, about 1.89e18 nanoseconds, fits in int64_t.
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(int64_t(premiumTestNow) * 1000000000LL + 400000000LL);
    // Declared after clock because members are initialised in order of declaration and the storage
    // takes the clock.
    TPremiumTimeStorage storage { clock };
};

TEST_F(PremiumTimeStorage, StatesFollowTheFlagAndTheEndTime)
{
    struct TPremiumCase {
        bool flag;
        uint32_t until;
        bool withoutEndTime;
        bool hasPremium;
        int state;
        int remainingDays;
    };
    // State 2 is the flag with an end time of 0, state 1 the flag with another end time, state 0
    // no flag. An end time alone still counts as hasPremium, as the second row shows. Days are
    // rounded down: 86401 seconds give 1 and 86399 give 0. Exactly 30 days give 30 despite the
    // clock's extra 0.4 seconds, and an end time five seconds past gives 0, not a negative number.
    const std::vector<TPremiumCase> cases {
        { true, 0, true, true, 2, 0 },
        { false, premiumTestNow + premiumTestDay + 1, false, true, 0, 1 },
        { true, premiumTestNow + premiumTestDay - 1, false, true, 1, 0 },
        { true, premiumTestNow + 30 * premiumTestDay, false, true, 1, 30 },
        { true, premiumTestNow - 5, false, true, 1, 0 },
        { false, 0, false, false, 0, 0 },
    };
    for (const TPremiumCase& premium : cases) {
        SCOPED_TRACE(testing::Message() << premium.flag << " until " << premium.until);
        // The same storage serves all rows, so a value left over from the previous row would fail
        // the next one.
        storage.setPremiumData(premium.flag, premium.until);
        EXPECT_EQ(storage.hasPremiumWithoutEndTime(), premium.withoutEndTime);
        EXPECT_EQ(storage.hasPremium(), premium.hasPremium);
        EXPECT_EQ(storage.getPremiumState(), premium.state);
        EXPECT_EQ(storage.hasNoPremium(), premium.state == 0);
        EXPECT_EQ(storage.isPremium(), premium.flag);
        EXPECT_EQ(storage.getRemainingPremiumDays(), premium.remainingDays);
    }
}

TEST_F(PremiumTimeStorage, DaysCountFromTheLastUpdateNotFromNow)
{
    storage.setPremiumData(true, premiumTestNow + 3 * premiumTestDay);
    // Two days pass without a new write. The answer stays 3, where a count from the current time
    // would give 1.
    clock->advanceMilliseconds(2 * int64_t(premiumTestDay) * 1000);
    EXPECT_EQ(storage.getRemainingPremiumDays(), 3);
}

TEST_F(PremiumTimeStorage, EveryWriteIsAnnouncedAndClearingForgetsEverything)
{
    QSignalSpy changed(&storage, &TPremiumTimeStorage::premiumTimeChanged);
    storage.setPremiumData(true, premiumTestNow + 10 * premiumTestDay);
    storage.setPremiumData(true, premiumTestNow + 10 * premiumTestDay);
    storage.clearPremiumData();

    // The second write repeats the first one's values and is still announced: two writes and one
    // clearing make three signals.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(storage.hasPremium());
    EXPECT_EQ(storage.getPremiumState(), 0);
    EXPECT_EQ(storage.getRemainingPremiumDays(), 0);
}

TEST_F(PremiumTimeStorage, AnswersTheQueryForItsStatusInterface)
{
    storage.setPremiumData(true, 0);
    QObject* object = &storage;
    // qobject_cast finds an interface only if the class registers it with Q_INTERFACES; otherwise
    // the result is null, which the assertion catches before the call below.
    IPremiumStatusProvider* provider = qobject_cast<IPremiumStatusProvider*>(object);
    ASSERT_TRUE(provider);
    EXPECT_TRUE(provider->isPremium());
}

class PremiumProtocolMessageHandler : public ::testing::Test {
protected:
    // One entry per signal, so an announced empty list can be told from no announcement.
    std::vector<std::vector<EPremiumFeature>> announced;
    TPremiumProtocolMessageHandler handler;

    void SetUp() override
    {
        // Without a receiver object the lambda runs directly inside the emit, so tests can look at
        // announced right after a call. The handler is declared after announced and is destroyed
        // first, which ends the connection while the vector still exists.
        QObject::connect(&handler, &TPremiumProtocolMessageHandler::newPremiumFeatureList,
            [this](std::vector<EPremiumFeature> features) { announced.push_back(std::move(features)); });
    }
};

TEST_F(PremiumProtocolMessageHandler, AnnouncesTheFeaturesInOrderWithDuplicates)
{
    protobuf::protocol::GameserverMessagePremiumTrigger message;
    for (const int trigger : { 3, 3, 40 })
        message.mutable_triggers()->Add(trigger);
    handler.handlePremiumTriggerMessage(message);
    // A message without triggers is announced as well, as an empty list.
    handler.handlePremiumTriggerMessage({});

    const std::vector<std::vector<EPremiumFeature>> expected {
        { EPremiumFeature::TravelFaster, EPremiumFeature::TravelFaster, EPremiumFeature::SkillWheel }, {}
    };
    EXPECT_EQ(announced, expected);
}

TEST_F(PremiumProtocolMessageHandler, AnUnknownFeatureThrowsAndAnnouncesNothing)
{
    protobuf::protocol::GameserverMessagePremiumTrigger message;
    // The 2 converts and the 41 does not. Nothing may be announced for the 2 either, so the whole
    // list must be converted before the signal goes out.
    for (const int trigger : { 2, 41 })
        message.mutable_triggers()->Add(trigger);
    try {
        handler.handlePremiumTriggerMessage(message);
        // Reached only if the handler did not throw. FAIL records the failure and returns; it
        // throws nothing that the catch could take for the expected error.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "EPremiumFeature 41 couldn't be converted");
    }
    EXPECT_TRUE(announced.empty());
}

TEST_F(PremiumProtocolMessageHandler, WritesTheBasicDataOnlyWhileAStorageIsSet)
{
    auto clock = std::make_shared<testsupport::TFakeClockService>(int64_t(premiumTestNow) * 1000000000LL);
    protobuf::protocol::GameserverMessagePlayerDataBasic message;
    message.set_is_premium(true);
    message.set_premium_until(premiumTestNow + 7 * premiumTestDay);
    // No storage is set yet, so this call must pass without one and leaves nothing behind for the
    // storage set later.
    handler.handlePlayerDataBasicMessage(message);

    auto storage = std::make_shared<TPremiumTimeStorage>(clock);
    handler.setPremiumTimeStorage(storage);
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_EQ(storage->getPremiumState(), 1);
    EXPECT_EQ(storage->getRemainingPremiumDays(), 7);

    handler.setPremiumTimeStorage({});
    // A count of 1 leaves just the test's own pointer.
    EXPECT_EQ(storage.use_count(), 1) << "the handler let go of the storage";
    message.set_is_premium(false);
    message.set_premium_until(0);
    handler.handlePlayerDataBasicMessage(message);
    // The last message would have given state 0; the storage keeps 1 because the handler no longer
    // writes to it.
    EXPECT_EQ(storage->getPremiumState(), 1);
}

class PremiumMessages : public ::testing::Test {
protected:
    // While it is in place, a text id comes back with " %1 %2 %3" appended, which tells a
    // translated text from a bare id.
    testsupport::TIdTranslator translator;
};

TEST_F(PremiumMessages, OneMessagePerFeatureButTheRenewalWithItsTextAndIcon)
{
    const auto messages = buildPremiumMessages(false);

    ASSERT_EQ(messages.size(), 40u);
    EXPECT_EQ(messages.count(EPremiumFeature::RenewPremium), 0u);
    // The map is ordered by enum value, so its first and last entries mark the range of features.
    EXPECT_EQ(messages.begin()->first, EPremiumFeature::AllAreas);
    EXPECT_EQ(messages.rbegin()->first, EPremiumFeature::SkillWheel);
    const TPremiumMessage& outfits = *messages.at(EPremiumFeature::AllOutfits);
    EXPECT_EQ(outfits.getImageUrl(), "image://premium-icons-20x20/5");
    // Reads through the meta-object, the way QML does; an unknown property name would give an
    // empty string here.
    EXPECT_EQ(outfits.property("message").toString(), "premium_feature_outfits %1 %2 %3");
    EXPECT_EQ(messages.at(EPremiumFeature::SkillWheel)->getMessage(), "premium_use_skill_wheel %1 %2 %3");
    // The argument chooses the icon size, false for 20x20 and true for 32x32. The number at the
    // end of the address is the feature's value, 34 for Stash.
    EXPECT_EQ(buildPremiumMessages(true).at(EPremiumFeature::Stash)->property("imageUrl").toString(),
        "image://premium-icons-32x32/34");
}

TEST_F(PremiumMessages, AValueOutsideTheTableHasAnIconButNoText)
{
    // Unlike the protocol handler, a message accepts an unknown value without throwing.
    const TPremiumMessage message(static_cast<EPremiumFeature>(50), false);
    EXPECT_TRUE(message.getMessage().isEmpty());
    EXPECT_EQ(message.getImageUrl(), "image://premium-icons-20x20/50");
}

TEST_F(PremiumMessages, TheRenewalCountsTheDaysWithOneSingularDay)
{
    TPremiumMessageRenewPremium renewal(EPremiumFeature::RenewPremium, false);
    struct TRenewalCase {
        int32_t days;
        QString text;
    };
    for (const TRenewalCase& renewalCase : std::vector<TRenewalCase> { { 0, "premium_time_expires_plural 0 %2 %3" },
             { 1, "premium_time_expires 1 %2 %3" }, { 12, "premium_time_expires_plural 12 %2 %3" } }) {
        // Set after construction, so the text has to follow the current number of days. The days
        // replace %1 while %2 and %3 stay open, and 0 takes the plural.
        renewal.remainingDays = renewalCase.days;
        EXPECT_EQ(renewal.property("message").toString(), renewalCase.text);
    }
}

// Hands the screen's shared messages to QML through a method call, after which the engine takes
// every object without an owner set explicitly.
class TPremiumMessageShelf : public QObject {
    Q_OBJECT

public:
    std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>> messages = buildPremiumMessages(true);
    Q_INVOKABLE QObject* message(int feature) const
    {
        // QML would claim a returned object that has no parent and no explicit ownership, and its
        // garbage collector would then delete what the shared pointer also deletes.
        return messages.at(static_cast<EPremiumFeature>(feature)).get();
    }
};

TEST_F(PremiumMessages, QmlReadsTheSharedMessagesButNeverOwnsThem)
{
    // Shelf and renewal are declared before the engine and so outlive it; context properties do
    // not take ownership of them.
    TPremiumMessageShelf shelf;
    TPremiumMessageRenewPremium renewal(EPremiumFeature::RenewPremium, false);
    renewal.remainingDays = 4;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("shelf", &shelf);
    engine.rootContext()->setContextProperty("renewalMessage", &renewal);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        QtObject {
            property string text: shelf.message(8).message
            property string icon: shelf.message(8).imageUrl
            property string renewal: renewalMessage.message
        })",
        QUrl());
    // Destroyed before the engine that created it. On a QML error create returns null and the
    // assertion prints the reason.
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();

    EXPECT_EQ(view->property("text").toString(), "premium_feature_market %1 %2 %3");
    EXPECT_EQ(view->property("icon").toString(), "image://premium-icons-32x32/8");
    EXPECT_EQ(view->property("renewal").toString(), "premium_time_expires_plural 4 %2 %3") << "the subclass's text";
    EXPECT_EQ(QQmlEngine::objectOwnership(shelf.messages.at(EPremiumFeature::Market).get()), QQmlEngine::CppOwnership)
        << "returned by a method call, yet still the screen's";
    // The order matters: the view goes first so that its bindings hold nothing, then the collector
    // runs, then pending deleteLater calls are carried out, as no event loop runs here. Only after
    // that does reading the message prove that it survived.
    view.reset();
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shelf.messages.at(EPremiumFeature::Market)->getMessage(), "premium_feature_market %1 %2 %3");
}

} // namespace
} // namespace quarn::game::tests

#include "PremiumTest.moc"
