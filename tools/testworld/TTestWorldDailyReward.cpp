/*
 * Plays the daily reward wall for a player in the world. enterWorld() copies the start values out
 * of the description and clears the history, so it has to run before handle() can answer with
 * them. Of the requests only a collection changes state: it moves the position and the streak on,
 * may spend an instant access, adds a history entry and sends the new state back. The position
 * counts from 0, and when it equals the number of days no reward is left.
 */
#include "TTestWorldDailyReward.h"

#include "support/peers/PeerServerMessages.h"

#include <QDateTime>
#include <QStringList>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerDailyRewardCollectionState = 0xDE;
constexpr uint8_t ServerOpenRewardWall = 0xE2;
constexpr uint8_t ServerCloseRewardWall = 0xE3;
constexpr uint8_t ServerDailyRewardBasic = 0xE4;
constexpr uint8_t ServerDailyRewardHistory = 0xE5;
constexpr uint8_t InstantRewardAccessResource = 20;
constexpr uint8_t DailyRewardJokersResource = 21;
constexpr uint8_t PickItems = 1;
constexpr uint8_t FixedItems = 2;
constexpr uint8_t FixedObjectEntry = 1;
constexpr uint8_t FixedPreyWildcardsEntry = 2;
constexpr uint8_t FixedXpBoostEntry = 3;
constexpr uint8_t FullyCollectable = 0;
constexpr uint8_t NotCollectable = 2;
constexpr uint8_t StreakRunning = 2;
constexpr uint8_t HistoryCollection = 0;
constexpr uint8_t GameMessageMode = 19;
constexpr uint32_t SecondsPerDay = 86400;

uint32_t now()
{
    return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

// Writes one reward in one of two layouts, which the first byte announces. A pick-items reward
// lists the objects to choose from with their weights; a fixed reward lists entries that each
// start with a byte for their sort. The first branch returns early, so prey wildcards and XP boost
// are written for fixed rewards alone.
void writeReward(peers::TPeerMessageBytes& message, const TDailyRewardDescription& reward)
{
    if (reward.pickItems()) {
        message.u8(PickItems).u8(reward.pickCount).u8(static_cast<uint32_t>(reward.objects.size()));
        for (const TDailyRewardObjectDescription& object : reward.objects)
            message.u16(object.typeId).string(object.name).u32(object.weight);
        return;
    }
    // This count has to match the entries written below. Two objects, 5 prey wildcards and no XP
    // boost make 2 + 1 + 0 = 3, as the wildcards are one entry whatever their amount.
    const int entries = int(reward.objects.size()) + (reward.preyWildcards ? 1 : 0) + (reward.xpBoost ? 1 : 0);
    message.u8(FixedItems).u8(static_cast<uint32_t>(entries));
    for (const TDailyRewardObjectDescription& object : reward.objects)
        message.u8(FixedObjectEntry).u16(object.typeId).string(object.name).u8(object.count);
    if (reward.preyWildcards)
        message.u8(FixedPreyWildcardsEntry).u8(reward.preyWildcards);
    if (reward.xpBoost)
        message.u8(FixedXpBoostEntry).u16(reward.xpBoost);
}

// What a collection brought: the picked objects (type id and count) of a pick-items reward, a fixed reward's own.
QString received(const TDailyRewardDescription& reward, const QList<std::pair<uint16_t, uint32_t>>& picked)
{
    // A picked type that the reward does not list is told by its number instead of a name.
    const auto nameOf = [&reward](uint16_t typeId) {
        for (const TDailyRewardObjectDescription& object : reward.objects)
            if (object.typeId == typeId)
                return object.name;
        return QString::number(typeId);
    };
    QStringList parts;
    if (reward.pickItems()) {
        for (const auto& [typeId, count] : picked)
            parts.append(QString("%1x %2").arg(count).arg(nameOf(typeId)));
    } else {
        for (const TDailyRewardObjectDescription& object : reward.objects)
            parts.append(QString("%1x %2").arg(object.count).arg(object.name));
        if (reward.preyWildcards)
            parts.append(QString(reward.preyWildcards == 1 ? "%1 prey wildcard" : "%1 prey wildcards")
                             .arg(reward.preyWildcards));
        if (reward.xpBoost)
            parts.append(QString("%1 minutes of XP boost").arg(reward.xpBoost));
    }
    return "You received your daily reward: " + parts.join(", ") + ".";
}

} // namespace

TTestWorldDailyReward::TTestWorldDailyReward(
    const TDailyRewardWallDescription& description, std::function<void(const QString&)> log)
    : m_description(description)
    , m_log(std::move(log))
{
}

QByteArray TTestWorldDailyReward::enterWorld(bool premium)
{
    // The values are taken from the description again at each entry, so what an earlier visit
    // collected does not carry over.
    m_premium = premium;
    m_position = m_description.position;
    m_streak = m_description.streak;
    m_instantAccesses = m_description.instantAccesses;
    m_history.clear();
    if (m_description.days.isEmpty())
        return {};
    return instantAccesses() + peers::resourceBalance(DailyRewardJokersResource, m_description.jokers)
        + collectionState();
}

bool TTestWorldDailyReward::rewardWaits() const
{
    // With seven days the positions 0 to 6 have a reward waiting, and 7 means that the wall is
    // used up.
    return m_position < m_description.days.size();
}

QByteArray TTestWorldDailyReward::instantAccesses() const
{
    return peers::resourceBalance(InstantRewardAccessResource, m_instantAccesses);
}

QByteArray TTestWorldDailyReward::collectionState() const
{
    return peers::TPeerMessageBytes(ServerDailyRewardCollectionState).boolean(rewardWaits());
}

QByteArray TTestWorldDailyReward::rewards() const
{
    peers::TPeerMessageBytes message(ServerDailyRewardBasic);
    message.u8(static_cast<uint32_t>(m_description.days.size()));
    // Both rewards of a day are written whatever account the player has; m_premium decides at the
    // collection which of them is received.
    for (const auto& [free, premium] : m_description.days) {
        writeReward(message, free);
        writeReward(message, premium);
    }
    message.u8(static_cast<uint32_t>(m_description.bonuses.size()));
    for (const auto& [name, streak] : m_description.bonuses)
        message.string(name).u8(streak);
    return message.u8(m_description.maxFreeStreak);
}

QByteArray TTestWorldDailyReward::openWall() const
{
    peers::TPeerMessageBytes message(ServerOpenRewardWall);
    // Not at a shrine; the next reward unlocked a minute ago.
    message.boolean(false).u32(now() - 60).u8(m_position);
    // The refusing state is followed by a text, the collectable one by nothing, so the two
    // branches differ in length.
    if (rewardWaits())
        message.u8(FullyCollectable);
    else
        message.u8(NotCollectable).string("Every reward of the wall is collected.");
    return message.u8(StreakRunning).u32(now() + SecondsPerDay).u16(0).u16(m_streak);
}

QByteArray TTestWorldDailyReward::history() const
{
    peers::TPeerMessageBytes message(ServerDailyRewardHistory);
    message.u8(static_cast<uint32_t>(m_history.size()));
    for (const THistoryEntry& entry : m_history)
        message.u32(entry.timestamp).u8(HistoryCollection).string(entry.description).u16(entry.streak);
    return message;
}

bool TTestWorldDailyReward::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    answer.clear();
    switch (opcode) {
    case ClientOpenRewardWall:
        if (m_description.days.isEmpty())
            return true;
        m_log("open reward wall");
        answer = rewards() + openWall();
        return true;
    case ClientDailyRewardHistory:
        m_log("daily reward history");
        answer = history();
        return true;
    case ClientCollectDailyReward: {
        const bool useInstantAccess = reader.unsignedValue(1) != 0;
        const auto count = static_cast<uint8_t>(reader.unsignedValue(1));
        // The whole request is read before anything is decided, so one that is cut short changes
        // neither streak nor accesses.
        QList<std::pair<uint16_t, uint32_t>> picked;
        for (uint8_t index = 0; index < count && reader.ok(); ++index) {
            const auto typeId = static_cast<uint16_t>(reader.unsignedValue(2));
            const auto amount = reader.unsignedValue(1);
            picked.append({ typeId, amount });
        }
        // A request that is cut short, or one made when no reward waits, ends here with an empty
        // answer and no log line.
        if (!reader.ok() || !rewardWaits())
            return true;
        // This test has to come before the decrement: the counter is unsigned, and 0 - 1 would
        // wrap to 4294967295.
        if (useInstantAccess && m_instantAccesses == 0) {
            m_log("daily reward refused: no instant access");
            return true;
        }
        if (useInstantAccess)
            --m_instantAccesses;
        QStringList pickedLines;
        for (const auto& [typeId, amount] : picked)
            pickedLines.append(QString("%1x %2").arg(amount).arg(typeId));
        m_log(QString("collect daily reward %1%2")
                  .arg(m_position + 1)
                  .arg(picked.isEmpty() ? QString() : ": " + pickedLines.join(", ")));
        // The day is picked with the old position, so this must stay above the increment.
        const auto& [free, premium] = m_description.days[m_position];
        const QString told = received(m_premium ? premium : free, picked);
        // Both counters move before the history entry and the answer are built. Collecting at
        // position 2 logs day 3 through its + 1; the increment then makes the position 3, so the
        // history text uses it as it stands and collectionState() tells whether a fourth day
        // waits.
        ++m_position;
        ++m_streak;
        m_history.append({ now(), QString("Collected the reward of day %1.").arg(m_position), m_streak });
        answer = peers::TPeerMessageBytes(ServerCloseRewardWall).bytes() + history() + collectionState()
            + instantAccesses() + peers::textMessage(GameMessageMode, told);
        return true;
    }
    default:
        return false;
    }
}

} // namespace quarn::testworld
