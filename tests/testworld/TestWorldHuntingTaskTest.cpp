// Starting a hunting task in the test world: a task starts only on a race its slot's selection offers.
#include "TestWorldTest.h"

#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_prey.pb.h"
#include "support/peers/PeerServerMessages.h"

#include <optional>

namespace quarn::testworld::test {
namespace {

using testsupport::peers::TPeerMessageBytes;

class TestWorldHuntingTasks : public TestWorldDefaultSession {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(enterWorld());
        // The world's slots have come once the third hunting task's has.
        size_t from = 0;
        for (int task = 0; task < 3; ++task) {
            const auto index = client.waitFor(GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA, from);
            ASSERT_TRUE(index) << log.join('\n').toStdString();
            from = *index + 1;
        }
    }

    // Asks the world to start a small task in `slot` on `race`: the state of the slot the world answers with, or
    // none when it answers with a notice, whose text lands in `notice`.
    std::optional<EPreyHuntingTaskState> start(uint8_t slot, uint16_t race, std::string& notice)
    {
        const size_t sentAt = client.messages.size();
        client.send(TPeerMessageBytes(0xBA).u8(slot).u8(3).boolean(false).u16(race));
        const auto slotData = [&]() -> const GameserverMessagePreyHuntingTaskData* {
            for (size_t index = sentAt; index < client.messages.size(); ++index)
                if (client.messages[index]->HasExtension(GameserverMessagePreyHuntingTaskData::payload))
                    return &client.messages[index]->GetExtension(GameserverMessagePreyHuntingTaskData::payload);
            return nullptr;
        };
        const auto refusal = [&]() -> const GameserverMessageShowMessageDialog* {
            for (size_t index = sentAt; index < client.messages.size(); ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG)
                    return &client.messages[index]->GetExtension(GameserverMessageShowMessageDialog::payload);
            return nullptr;
        };
        waitUntil([&] { return slotData() || refusal(); }, 5000);
        if (const auto* dialog = refusal())
            notice = dialog->text();
        if (const auto* data = slotData())
            return data->state();
        return std::nullopt;
    }
};

// The first slot selects from the world's first six races (fen crawler 41 to thorn imp 50); the second hunts the
// reed lurker. A race of the world the selection does not offer, and any race in the hunting slot, are refused with
// the world's notice; a race of the selection starts the task.
TEST_F(TestWorldHuntingTasks, StartsATaskOnlyOnARaceItsSlotOffers)
{
    const struct {
        uint8_t slot;
        uint16_t race;
        bool starts;
    } cases[] = {
        { 0, 47, false }, // the ember newt, seventh of the world's races
        { 0, 999, false }, // no race of the world
        { 1, 41, false }, // the slot hunts already
        { 2, 41, false }, // the slot is locked
        { 0, 50, true },
    };
    for (const auto& attempt : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << int(attempt.slot) << " race " << attempt.race);
        std::string notice;
        const auto state = start(attempt.slot, attempt.race, notice);
        if (attempt.starts) {
            EXPECT_EQ(state, PREY_HUNTING_TASK_STATE_RUNNING) << log.join('\n').toStdString();
            EXPECT_TRUE(notice.empty()) << notice;
        } else {
            EXPECT_FALSE(state.has_value()) << "the world changed the slot to state " << int(*state);
            EXPECT_EQ(notice, "That race is not offered.");
        }
        EXPECT_TRUE(log.contains(QString("hunting task start %1 race %2").arg(attempt.slot).arg(attempt.race)));
    }
}

} // namespace
} // namespace quarn::testworld::test
