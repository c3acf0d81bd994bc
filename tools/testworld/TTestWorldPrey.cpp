/*
 * Keeps three prey slots and three hunting task slots and answers the client's actions on them.
 * enterWorld() fills the working state from the description and sends the base data, prices,
 * balances and slots; it has to run before handle(), which checks a request and passes it to the
 * action method for its opcode. That method changes the slot, taking gold through a callback or
 * wildcards from a counter where it charges a price, and has preySlot() or taskSlot() write the
 * slot out. Both kinds of slot share the reroll logic but have their own list positions and
 * waiting times.
 */
#include "TTestWorldPrey.h"

#include "support/peers/PeerServerMessages.h"

#include <algorithm>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerHuntingTaskBaseData = 0xBA;
constexpr uint8_t ServerHuntingTaskData = 0xBB;
constexpr uint8_t ServerPreyData = 0xE8;
constexpr uint8_t ServerPreyPrices = 0xE9;
constexpr uint8_t ServerResultDialog = 0xED;
constexpr uint8_t PreyError = 21;
constexpr uint8_t WildcardsResource = 10;
constexpr uint8_t TokensResource = 50;
// A free list reroll makes the next free one wait twenty hours.
constexpr uint32_t FreeRerollWait = 72000;
// A hunting task's selection offers this many races of the world's monsters, so that a list reroll, which moves it
// on by one, offers another list.
constexpr int TaskSelectionRaces = 6;

// These numbers go over the wire, so the gap at 4 must stay. Hunting tasks number the same slot
// kinds differently: an active slot is 2 here and 4 there.
enum EPreyWireState : uint8_t { Locked = 0, Inactive = 1, Active = 2, Grid = 3, Bestiary = 5 };
enum EHuntingTaskWireState : uint8_t {
    TaskLocked = 0,
    Exhausted = 1,
    SelectionGrid = 2,
    SelectionAll = 3,
    Running = 4
};

QByteArray preyError(const QString& text)
{
    return peers::TPeerMessageBytes(ServerResultDialog).u8(PreyError).string(text);
}

} // namespace

TTestWorldPrey::TTestWorldPrey(const TPreyDescription& description, std::function<void(const QString&)> log,
    std::function<bool(int64_t)> pay, std::function<QByteArray()> goldBalances)
    : m_description(description)
    , m_log(std::move(log))
    , m_pay(std::move(pay))
    , m_goldBalances(std::move(goldBalances))
{
}

QByteArray TTestWorldPrey::enterWorld()
{
    // Without monsters nothing is sent here and handle() leaves its requests unanswered, which
    // also keeps the remainders by the monster count further down from dividing by zero.
    if (m_description.monsters.isEmpty())
        return {};
    // The slots are working copies that the actions change, so entering the world again starts
    // afresh from the description.
    m_slots = m_description.preySlots;
    m_tasks = m_description.tasks;
    m_extendTypes = {};
    m_gridStart = {};
    m_freeRerollSeconds = {};
    m_taskGridStart = {};
    m_taskFreeRerollSeconds = {};
    m_wildcards = m_description.wildcards;
    peers::TPeerMessageBytes base(ServerHuntingTaskBaseData);
    base.u16(static_cast<uint32_t>(m_description.monsters.size()));
    for (const TPreyMonsterDescription& monster : m_description.monsters)
        base.u16(monster.raceId).u8(monster.difficulty);
    // Every difficulty has five ratings: harder monsters ask for more kills, better ratings give more tokens.
    base.u8(6 * 5);
    // Difficulty 2 with rating 4 gives 150, 20, 450 and 60. The first and third numbers equal the
    // kills that answerHuntingTaskAction() sets for a normal and a big task, so change both places
    // together.
    for (uint32_t difficulty = 0; difficulty < 6; ++difficulty)
        for (uint32_t rating = 1; rating <= 5; ++rating)
            base.u8(difficulty)
                .u8(rating)
                .u16(50 * (difficulty + 1))
                .u16(rating * 5)
                .u16(150 * (difficulty + 1))
                .u16(rating * 15);
    QByteArray messages = base;
    messages += peers::TPeerMessageBytes(ServerPreyPrices)
                    .u32(m_description.listRerollPrice)
                    .u8(m_description.bonusRerollPrice)
                    .u8(m_description.choosePreyPrice)
                    .u32(m_description.taskListRerollPrice)
                    .u32(m_description.taskCancelPrice)
                    .u8(m_description.raceSelectionPrice)
                    .u8(m_description.rewardRerollPrice);
    messages += balances();
    for (uint8_t slot = 0; slot < 3; ++slot)
        messages += preySlot(slot) + taskSlot(slot);
    return messages;
}

QByteArray TTestWorldPrey::balances() const
{
    return balanceOf(WildcardsResource) + balanceOf(TokensResource);
}

// The wildcards come from the counter that the prey actions lower, the tokens straight from the
// description; another resource gives an empty result.
QByteArray TTestWorldPrey::balanceOf(uint8_t resource) const
{
    if (resource == WildcardsResource)
        return peers::resourceBalance(WildcardsResource, m_wildcards);
    if (resource == TokensResource)
        return peers::resourceBalance(TokensResource, m_description.tokens);
    return {};
}

QByteArray TTestWorldPrey::preySlot(uint8_t slot) const
{
    const TPreySlotDescription& described = m_slots[slot];
    const auto monster = [this](peers::TPeerMessageBytes& message, int index) {
        const TPreyMonsterDescription& entry = m_description.monsters[index];
        message.string(entry.name).u16(entry.lookType);
        for (const uint8_t colour : entry.colours)
            message.u8(colour);
        message.u8(entry.addOns);
    };
    peers::TPeerMessageBytes message(ServerPreyData);
    message.u8(slot);
    switch (described.kind) {
    case EPreySlotKind::Locked:
        message.u8(Locked).u8(described.unlockOption);
        break;
    case EPreySlotKind::Inactive:
        message.u8(Inactive);
        break;
    case EPreySlotKind::Active:
        message.u8(Active);
        monster(message, described.monster);
        message.u8(described.bonusType).u16(described.bonusValue).u8(described.bonusGrade).u16(described.timeLeft);
        break;
    case EPreySlotKind::Grid: {
        const auto count = static_cast<int>(m_description.monsters.size());
        message.u8(Grid).u8(static_cast<uint32_t>(count));
        // The list begins at the slot's grid start and wraps round: with 9 monsters and a start of
        // 7 it runs 7, 8, 0, 1 and so on. The client selects by position in this order, so
        // answerPreyAction() has to use the same sum to find the monster.
        for (int i = 0; i < count; ++i)
            monster(message, (m_gridStart[slot] + i) % count);
        break;
    }
    case EPreySlotKind::Bestiary:
        message.u8(Bestiary).u16(static_cast<uint32_t>(m_description.monsters.size()));
        for (const TPreyMonsterDescription& entry : m_description.monsters)
            message.u16(entry.raceId);
        break;
    }
    message.u32(m_freeRerollSeconds[slot]).u8(m_extendTypes[slot]);
    return message;
}

QByteArray TTestWorldPrey::taskSlot(uint8_t slot) const
{
    const TPreySlotDescription& described = m_tasks[slot];
    peers::TPeerMessageBytes message(ServerHuntingTaskData);
    message.u8(slot);
    switch (described.kind) {
    case EPreySlotKind::Locked:
        message.u8(TaskLocked).u8(described.unlockOption);
        break;
    case EPreySlotKind::Inactive:
        message.u8(Exhausted);
        break;
    case EPreySlotKind::Active:
        message.u8(Running).u16(m_description.monsters[described.monster].raceId).boolean(false);
        message.u16(described.amountToHunt).u16(described.amountHunted).u8(described.rewardRating);
        break;
    case EPreySlotKind::Grid: {
        const auto count = static_cast<int>(m_description.monsters.size());
        // With fewer than six monsters the selection shrinks to their number, so that wrapping
        // round does not list one twice.
        const int offered = std::min(count, TaskSelectionRaces);
        message.u8(SelectionGrid).u16(static_cast<uint32_t>(offered));
        for (int i = 0; i < offered; ++i)
            message.u16(m_description.monsters[(m_taskGridStart[slot] + i) % count].raceId).boolean(true);
        break;
    }
    case EPreySlotKind::Bestiary:
        message.u8(SelectionAll).u16(static_cast<uint32_t>(m_description.monsters.size()));
        for (const TPreyMonsterDescription& entry : m_description.monsters)
            message.u16(entry.raceId).boolean(true);
        break;
    }
    message.u32(m_taskFreeRerollSeconds[slot]);
    return message;
}

bool TTestWorldPrey::rerollList(int& gridStart, uint32_t& freeRerollSeconds, uint32_t price)
{
    // A reroll is free while the waiting time is 0, and m_pay is then not called at all. Payment
    // comes before the changes, so a refusal leaves the list and the time as they were. The start
    // wraps: with 9 monsters, 8 is followed by 0.
    if (freeRerollSeconds != 0 && !m_pay(price))
        return false;
    gridStart = (gridStart + 1) % static_cast<int>(m_description.monsters.size());
    freeRerollSeconds = FreeRerollWait;
    return true;
}

// Gives the position of the first monster with this race, or -1 if there is none, which callers
// must rule out before using it as an index.
int TTestWorldPrey::monsterOfRace(uint16_t raceId) const
{
    for (int i = 0; i < m_description.monsters.size(); ++i)
        if (m_description.monsters[i].raceId == raceId)
            return i;
    return -1;
}

// Undoes the rotation of taskSlot() to find the monster's place in the selection. With 9 monsters
// and a start of 7, monster 1 is at (1 - 7 + 9) % 9 = 3 and is offered, while monster 5 is at 7
// and is not. Adding the count keeps the left side from going negative.
bool TTestWorldPrey::taskOffers(uint8_t slot, int monster) const
{
    const auto count = static_cast<int>(m_description.monsters.size());
    switch (m_tasks[slot].kind) {
    case EPreySlotKind::Grid:
        // The selection's races, as taskSlot() lists them.
        return (monster - m_taskGridStart[slot] + count) % count < std::min(count, TaskSelectionRaces);
    case EPreySlotKind::Bestiary:
        return true;
    default:
        return false;
    }
}

bool TTestWorldPrey::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    answer.clear();
    if (opcode != ClientPreyAction && opcode != ClientHuntingTaskAction)
        return false;
    const auto slot = static_cast<uint8_t>(reader.unsignedValue(1));
    const auto action = static_cast<uint8_t>(reader.unsignedValue(1));
    if (!reader.ok() || m_description.monsters.isEmpty())
        return true;
    // The action methods index the slot arrays without a check of their own, so they rely on this
    // bound.
    if (slot > 2) {
        answer = preyError(QString("There is no slot %1.").arg(slot));
        return true;
    }
    answer = opcode == ClientPreyAction ? answerPreyAction(slot, action, reader)
                                        : answerHuntingTaskAction(slot, action, reader);
    return true;
}

QByteArray TTestWorldPrey::answerPreyAction(uint8_t slot, uint8_t action, peers::TPeerFieldReader& reader)
{
    TPreySlotDescription& described = m_slots[slot];
    switch (action) {
    case 0: {
        m_log(QString("prey list reroll %1").arg(slot));
        // Noted before the call, because rerollList() sets the waiting time through its reference,
        // and a free reroll would then look like a paid one.
        const bool paid = m_freeRerollSeconds[slot] != 0;
        if (!rerollList(m_gridStart[slot], m_freeRerollSeconds[slot], m_description.listRerollPrice))
            return preyError("You do not have enough gold to reroll the list.");
        described.kind = EPreySlotKind::Grid;
        return preySlot(slot) + (paid ? m_goldBalances() : QByteArray());
    }
    case 1:
        m_log(QString("prey bonus reroll %1").arg(slot));
        if (described.kind != EPreySlotKind::Active || m_wildcards < m_description.bonusRerollPrice)
            return preyError("You cannot reroll this bonus.");
        m_wildcards -= m_description.bonusRerollPrice;
        // The bonus type goes round from 0 to 3, so 3 becomes 0; the grade rises by one and stops
        // at 10.
        described.bonusType = static_cast<uint8_t>((described.bonusType + 1) % 4);
        described.bonusGrade = static_cast<uint8_t>(std::min(described.bonusGrade + 1, 10));
        return preySlot(slot) + balances();
    case 2: {
        const auto index = static_cast<int>(reader.unsignedValue(1));
        if (!reader.ok())
            return {};
        m_log(QString("prey select %1 monster %2").arg(slot).arg(index));
        const auto count = static_cast<int>(m_description.monsters.size());
        if (described.kind != EPreySlotKind::Grid || index >= count)
            return preyError("That monster is not offered.");
        described.kind = EPreySlotKind::Active;
        // The index counts from the grid start, not from the first monster: with 9 monsters, a
        // start of 7 and index 3 the prey is monster (7 + 3) % 9 = 1.
        described.monster = (m_gridStart[slot] + index) % count;
        described.bonusType = 0;
        described.bonusValue = 10;
        described.bonusGrade = 1;
        described.timeLeft = 7200;
        return preySlot(slot);
    }
    case 3:
        m_log(QString("prey bestiary selection %1").arg(slot));
        // The wildcards are taken when the full list is opened, so choosing from it with action 4
        // costs nothing more.
        if (m_wildcards < m_description.choosePreyPrice)
            return preyError("You do not have enough prey wildcards.");
        m_wildcards -= m_description.choosePreyPrice;
        described.kind = EPreySlotKind::Bestiary;
        return preySlot(slot) + balances();
    case 4: {
        const auto raceId = static_cast<uint16_t>(reader.unsignedValue(2));
        if (!reader.ok())
            return {};
        m_log(QString("prey select %1 race %2").arg(slot).arg(raceId));
        const int monster = monsterOfRace(raceId);
        // A race can be chosen just while the full list is open; once the slot is active, a
        // repeated request is refused.
        if (described.kind != EPreySlotKind::Bestiary || monster < 0)
            return preyError("That race is not offered.");
        described.kind = EPreySlotKind::Active;
        described.monster = monster;
        described.bonusGrade = 1;
        described.timeLeft = 7200;
        return preySlot(slot);
    }
    case 5: {
        const auto extendType = static_cast<uint8_t>(reader.unsignedValue(1));
        if (!reader.ok())
            return {};
        m_log(QString("prey extension %1 type %2").arg(slot).arg(extendType));
        // A type above 2 is stored as 2, so 7 comes back to the client as 2.
        m_extendTypes[slot] = static_cast<uint8_t>(std::min<int>(extendType, 2));
        return preySlot(slot);
    }
    default:
        m_log(QString("prey action %1 refused").arg(action));
        return preyError("Unknown prey action.");
    }
}

QByteArray TTestWorldPrey::answerHuntingTaskAction(uint8_t slot, uint8_t action, peers::TPeerFieldReader& reader)
{
    TPreySlotDescription& described = m_tasks[slot];
    switch (action) {
    case 0: {
        m_log(QString("hunting task list reroll %1").arg(slot));
        // Read before rerollList() changes it, as for the prey list.
        const bool paid = m_taskFreeRerollSeconds[slot] != 0;
        if (!rerollList(m_taskGridStart[slot], m_taskFreeRerollSeconds[slot], m_description.taskListRerollPrice))
            return preyError("You do not have enough gold to reroll the list.");
        described.kind = EPreySlotKind::Grid;
        return taskSlot(slot) + (paid ? m_goldBalances() : QByteArray());
    }
    case 1:
        m_log(QString("hunting task reward reroll %1").arg(slot));
        // The rating goes round from 1 to 5: 3 becomes 4, 5 becomes 1, and a rating of 0 becomes
        // 1.
        described.rewardRating = static_cast<uint8_t>(described.rewardRating % 5 + 1);
        break;
    case 2:
        m_log(QString("hunting task race selection %1").arg(slot));
        described.kind = EPreySlotKind::Bestiary;
        break;
    case 3: {
        const bool big = reader.unsignedValue(1) != 0;
        const auto raceId = static_cast<uint16_t>(reader.unsignedValue(2));
        if (!reader.ok())
            return {};
        m_log(QString("hunting task start %1 race %2%3").arg(slot).arg(raceId).arg(big ? " big" : ""));
        const int monster = monsterOfRace(raceId);
        // The test for -1 has to come first, since taskOffers() expects a valid position and
        // accepts whatever it is given while the slot offers all races.
        if (monster < 0 || !taskOffers(slot, monster))
            return preyError("That race is not offered.");
        described.kind = EPreySlotKind::Active;
        described.monster = monster;
        // A monster of difficulty 2 asks for 50 * 3 = 150 kills, or 450 as a big task.
        described.amountToHunt
            = static_cast<uint16_t>(50 * (m_description.monsters[monster].difficulty + 1) * (big ? 3 : 1));
        described.amountHunted = 0;
        break;
    }
    case 4:
        m_log(QString("hunting task cancel %1").arg(slot));
        // Cancelling costs gold just for a running task, and payment comes before the change, so a
        // refusal leaves the task running. The list position is not moved, so the selection begins
        // at the same race as before.
        if (described.kind == EPreySlotKind::Active) {
            if (!m_pay(m_description.taskCancelPrice))
                return preyError("You do not have enough gold to cancel this task.");
            described.kind = EPreySlotKind::Grid;
            return taskSlot(slot) + m_goldBalances();
        }
        described.kind = EPreySlotKind::Grid;
        break;
    case 5:
        m_log(QString("hunting task claim %1").arg(slot));
        // A claimed slot becomes Inactive, which taskSlot() sends as Exhausted.
        described.kind = EPreySlotKind::Inactive;
        break;
    default:
        m_log(QString("hunting task action %1 refused").arg(action));
        return preyError("Unknown hunting task action.");
    }
    return taskSlot(slot);
}

} // namespace quarn::testworld
