/*
 * Checks the way of the unjustified points from the server message to the storage. The handler
 * reads a message and writes its values to the storage it shares with the test, and the storage
 * announces each write with one signal. Points and open situations come in separate messages, and
 * neither may touch the values of the other.
 */
#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/TUnjustifiedPointsStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

namespace quarn::creatures::tests {
namespace {

using protobuf::protocol::GameserverMessagePvpSituations;
using protobuf::protocol::GameserverMessageUnjustifiedPoints;
using protobuf::protocol::UnjustifiedPointsInfo;

// Progress and kills of one period; an empty period is left out of the message.
using TPeriod = std::optional<std::array<uint32_t, 2>>;
// Day progress, day kills, week progress, week kills, month progress, month kills, skull duration, situations.
using TUnjustifiedValues = std::array<uint32_t, 8>;

// Collects the values in the order of TUnjustifiedValues, so that one comparison covers all eight
// and a pair of swapped periods shows up.
TUnjustifiedValues storedUnjustifiedValues(const TUnjustifiedPointsStorage& storage)
{
    return { storage.getProgressDay(), storage.getFullKillsToNextSkullDay(), storage.getProgressWeek(),
        storage.getFullKillsToNextSkullWeek(), storage.getProgressMonth(), storage.getFullKillsToNextSkullMonth(),
        storage.getSkullDuration(), storage.getOpenPvpSituationCount() };
}

// Takes the pointer from a mutable_ accessor, which already makes the period present in the
// message, even if both values were 0.
void setUnjustifiedPeriod(UnjustifiedPointsInfo* record, const std::array<uint32_t, 2>& values)
{
    record->set_progress_percent(values[0]);
    record->set_kills_to_next_skull(values[1]);
}

// One message and the storage it must lead to. The last expected value is the situation count,
// which this message does not carry.
struct TUnjustifiedPointsCase {
    const char* name;
    TPeriod day;
    TPeriod week;
    TPeriod month;
    uint32_t skullDuration;
    TUnjustifiedValues expected;
};

class UnjustifiedPoints : public ::testing::Test {
protected:
    // Has to stand before the handler: members are initialised in the order of declaration, and
    // the handler is given this pointer.
    std::shared_ptr<TUnjustifiedPointsStorage> storage = std::make_shared<TUnjustifiedPointsStorage>();
    TUnjustifiedPointsProtocolMessageHandler handler { storage };
};

TEST_F(UnjustifiedPoints, ANewStorageHoldsZeros)
{
    EXPECT_EQ(storedUnjustifiedValues(*storage), TUnjustifiedValues {});
}

TEST_F(UnjustifiedPoints, TheMessageFillsTheSevenValuesInOrder)
{
    // The storage keeps the low 8 bits of each value: 300 becomes 300 - 256 = 44, 255 stays, and a
    // skull duration of 256 becomes 0.
    const std::vector<TUnjustifiedPointsCase> cases {
        { "all periods", std::array<uint32_t, 2> { 40, 3 }, std::array<uint32_t, 2> { 55, 6 },
            std::array<uint32_t, 2> { 70, 9 }, 12, { 40, 3, 55, 6, 70, 9, 12, 0 } },
        { "week missing", std::array<uint32_t, 2> { 40, 3 }, std::nullopt, std::array<uint32_t, 2> { 70, 9 }, 12,
            { 40, 3, 0, 0, 70, 9, 12, 0 } },
        { "nothing set", std::nullopt, std::nullopt, std::nullopt, 0, { 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "kept to 8 bits", std::array<uint32_t, 2> { 300, 255 }, std::nullopt, std::nullopt, 256,
            { 44, 255, 0, 0, 0, 0, 0, 0 } },
    };
    for (const TUnjustifiedPointsCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A period left over from the case before must not survive a message that lacks it.
        storage->setUnjustifiedPoints(1, 1, 1, 1, 1, 1, 1);
        GameserverMessageUnjustifiedPoints message;
        // The accessor is called only for a period that has values, because calling it would
        // already add the period to the message.
        if (test.day)
            setUnjustifiedPeriod(message.mutable_day(), *test.day);
        if (test.week)
            setUnjustifiedPeriod(message.mutable_week(), *test.week);
        if (test.month)
            setUnjustifiedPeriod(message.mutable_month(), *test.month);
        message.set_skull_duration(test.skullDuration);
        // Created after the storage was filled with ones, so it counts only what the handler
        // causes.
        QSignalSpy changed(storage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);

        handler.handleUnjustifiedPoints(message);

        EXPECT_EQ(storedUnjustifiedValues(*storage), test.expected);
        // Seven values are written, but they are announced together.
        EXPECT_EQ(changed.count(), 1);
    }
}

// The storage does not compare old and new values, so a receiver must expect signals without a
// change.
TEST_F(UnjustifiedPoints, EveryMessageIsAnnouncedAlsoWhenNothingChanged)
{
    GameserverMessageUnjustifiedPoints message;
    setUnjustifiedPeriod(message.mutable_day(), { 20, 2 });
    QSignalSpy changed(storage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);

    handler.handleUnjustifiedPoints(message);
    handler.handleUnjustifiedPoints(message);

    EXPECT_EQ(changed.count(), 2);
}

TEST_F(UnjustifiedPoints, ASituationsMessageChangesOnlyTheSituationCount)
{
    // Seven different values, so that any of them being overwritten by the situations message
    // would show.
    storage->setUnjustifiedPoints(10, 1, 20, 2, 30, 3, 7);
    QSignalSpy changed(storage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);
    GameserverMessagePvpSituations message;
    message.set_open_situations(4);

    handler.handlePvpSituations(message);

    EXPECT_EQ(storedUnjustifiedValues(*storage), (TUnjustifiedValues { 10, 1, 20, 2, 30, 3, 7, 4 }));
    EXPECT_EQ(changed.count(), 1);

    // An empty message sets the points to 0, which makes it the strictest test for the count of 4.
    handler.handleUnjustifiedPoints(GameserverMessageUnjustifiedPoints());
    EXPECT_EQ(storage->getOpenPvpSituationCount(), 4) << "the points message leaves the situations alone";
}

} // namespace
} // namespace quarn::creatures::tests
