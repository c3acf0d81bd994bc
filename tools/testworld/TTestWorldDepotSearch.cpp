/*
 * Serves the depot search over the player's depot, inbox and supply stash. The depot and inbox
 * lists are this object's own copy of the description and shrink as stacks are taken, while the
 * stash and the backpack belong to the inventory, which also does the dropping and refusing.
 * handle() covers the search's own opcodes; look(), move() and retrieveFromStash() are entries for
 * callers that name a found stack or the stash. Once something was taken, the detail list of its
 * type is appended, so that the client learns what is left.
 */
#include "TTestWorldDepotSearch.h"

#include "support/peers/PeerServerMessages.h"

#include <algorithm>
#include <limits>
#include <map>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

// Where the client retrieves from.
constexpr uint8_t FromDepot = 1;
constexpr uint8_t FromInbox = 2;
// The rows off the map that name a found stack of the depot and of the inbox.
constexpr int DepotRow = 32;
constexpr int InboxRow = 33;

// The objects of one type and their pieces.
uint32_t piecesOf(const QList<TThing>& objects, uint16_t typeId)
{
    uint32_t pieces = 0;
    for (const TThing& object : objects)
        if (object.typeId == typeId)
            pieces += object.count;
    return pieces;
}

} // namespace

TTestWorldDepotSearch::TTestWorldDepotSearch(const TDepotSearchDescription& description, const TTestWorldMap& map,
    TTestWorldInventory& inventory, std::function<void(const QString&)> log)
    : m_lists(description)
    , m_map(map)
    , m_inventory(inventory)
    , m_log(std::move(log))
{
}

bool TTestWorldDepotSearch::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    const auto typeId = [&reader] { return static_cast<uint16_t>(reader.unsignedValue(2)); };
    switch (opcode) {
    case ClientOpen:
        m_log("depot search opened");
        answer = result();
        return true;
    case ClientClose:
        m_log("depot search closed");
        return true;
    case ClientSearchType: {
        const uint16_t searched = typeId();
        // The world's types have no tiers; the request is the last of its packet, so a byte left over is a tier.
        if (reader.remaining() == 1)
            reader.unsignedValue(1);
        if (!reader.ok())
            return true;
        m_log(QString("depot search type %1").arg(searched));
        answer = detailList(searched);
        return true;
    }
    case ClientRetrieve: {
        const uint16_t retrieved = typeId();
        // One source byte is due after the type id. Two bytes left mean that a tier stands before
        // it, which is skipped.
        if (reader.remaining() == 2)
            reader.unsignedValue(1);
        const auto source = static_cast<uint8_t>(reader.unsignedValue(1));
        if (reader.ok())
            answer = retrieve(retrieved, source);
        return true;
    }
    default:
        return false;
    }
}

bool TTestWorldDepotSearch::isPlace(const TTestWorldPosition& at)
{
    return at.x == TTestWorldMap::OffMapX && (at.y == DepotRow || at.y == InboxRow);
}

QList<TThing>::iterator TTestWorldDepotSearch::foundStack(const TTestWorldPosition& at, uint16_t typeId)
{
    // The caller has to make sure that isPlace() holds: any row but the inbox row is taken for the
    // depot here.
    QList<TThing>& objects = at.y == InboxRow ? m_lists.inbox : m_lists.depot;
    // The detail list shows the stacks of the searched type only: the index counts those.
    int seen = 0;
    // Thanks to the short circuit, seen++ runs for stacks of the searched type alone. With the
    // types 5, 7, 5 and z = 1 the first 5 is compared as 0, the 7 is passed over and the second 5
    // matches as 1.
    return std::find_if(objects.begin(), objects.end(),
        [&](const TThing& object) { return object.typeId == typeId && seen++ == at.z; });
}

QString TTestWorldDepotSearch::look(const TTestWorldPosition& at, uint16_t typeId)
{
    const QList<TThing>& objects = at.y == InboxRow ? m_lists.inbox : m_lists.depot;
    const auto found = foundStack(at, typeId);
    return found == objects.end() ? QString() : m_inventory.seen(*found);
}

QByteArray TTestWorldDepotSearch::move(
    const TTestWorldPosition& from, uint16_t typeId, const TTestWorldPosition& to, uint8_t amount)
{
    QList<TThing>& objects = from.y == InboxRow ? m_lists.inbox : m_lists.depot;
    const QString place = from.y == InboxRow ? QStringLiteral("inbox") : QStringLiteral("depot");
    const auto found = foundStack(from, typeId);
    if (found == objects.end())
        return m_inventory.refuse(
            QString("There is no %1 at %2 in the %3.").arg(m_inventory.nameOf(typeId)).arg(from.z).arg(place));
    // Both refusals come before any change, so an object that cannot be dropped stays in its list.
    if (const QString refusal = m_inventory.dropRefusal(to); !refusal.isEmpty())
        return m_inventory.refuse(refusal);
    // The copy is needed because erase() invalidates `found`. An amount of 0, or one that is not
    // below the stack's count, moves the whole stack: from 10 pieces, 3 leaves 7 behind, while 0
    // or 10 removes the entry.
    TThing moved = *found;
    if (amount > 0 && amount < found->count) {
        found->count = static_cast<uint8_t>(found->count - amount);
        moved.count = amount;
    } else {
        objects.erase(found);
    }
    m_log(
        QString("depot search move %1 of %2 from the %3 to %4").arg(moved.count).arg(typeId).arg(place, to.toString()));
    return m_inventory.drop(to, moved) + detailList(typeId);
}

QByteArray TTestWorldDepotSearch::retrieveFromStash(uint16_t typeId, uint32_t amount)
{
    // Asked before and after the retrieval, with 0 for a type the stash lacks. An equal amount
    // means that nothing left the stash, and the inventory's answer goes out without a detail
    // list.
    const auto stowed = [this, typeId] {
        const auto found = m_inventory.stashContents().find(typeId);
        return found == m_inventory.stashContents().end() ? 0u : found->second;
    };
    const uint32_t before = stowed();
    const QByteArray answer = m_inventory.retrieve(typeId, amount, false);
    return stowed() == before ? answer : answer + detailList(typeId);
}

QByteArray TTestWorldDepotSearch::result() const
{
    // Adds up each type over the three places: 40 pieces in the depot, 5 in the inbox and 100 in
    // the stash are listed once, as 145.
    std::map<uint16_t, uint32_t> pieces;
    for (const QList<TThing>* objects : { &m_lists.depot, &m_lists.inbox })
        for (const TThing& object : *objects)
            pieces[object.typeId] += object.count;
    for (const auto& [typeId, count] : m_inventory.stashContents())
        pieces[typeId] += count;
    QList<std::pair<uint16_t, uint16_t>> counts;
    // The result carries 16-bit counts, so larger sums are cut to 65535; the bare cast would turn
    // 65536 into 0.
    for (const auto& [typeId, count] : pieces)
        counts.append(
            { typeId, static_cast<uint16_t>(std::min<uint32_t>(count, std::numeric_limits<uint16_t>::max())) });
    return peers::depotSearchResult(counts);
}

QByteArray TTestWorldDepotSearch::detailList(uint16_t typeId) const
{
    // The stacks keep the order of their list, the same order in which foundStack() counts. The
    // index that the client sends back fits only while both agree.
    const auto bytesOf = [&](const QList<TThing>& objects) {
        QList<QByteArray> bytes;
        for (const TThing& object : objects)
            if (object.typeId == typeId)
                bytes.append(m_map.thingBytes(object));
        return bytes;
    };
    QList<std::pair<uint16_t, uint32_t>> stash;
    const auto stowed = m_inventory.stashContents().find(typeId);
    if (stowed != m_inventory.stashContents().end())
        stash.append(*stowed);
    return peers::depotSearchDetailList(typeId, piecesOf(m_lists.depot, typeId), bytesOf(m_lists.depot),
        piecesOf(m_lists.inbox, typeId), bytesOf(m_lists.inbox), stash);
}

QByteArray TTestWorldDepotSearch::retrieve(uint16_t typeId, uint8_t source)
{
    // An unknown source is refused first, so the conditionals below may take everything but the
    // depot for the inbox.
    if (source != FromDepot && source != FromInbox)
        return m_inventory.refuse(QString("There is no place %1 to retrieve from.").arg(source));
    QList<TThing>& objects = source == FromDepot ? m_lists.depot : m_lists.inbox;
    const QString place = source == FromDepot ? QStringLiteral("depot") : QStringLiteral("inbox");
    // The first stack of the type is taken, and taken whole; the request names no amount.
    const auto found = std::find_if(
        objects.begin(), objects.end(), [typeId](const TThing& object) { return object.typeId == typeId; });
    if (found == objects.end())
        return m_inventory.refuse(QString("There is no %1 in the %2.").arg(m_inventory.nameOf(typeId), place));
    if (const QString full = m_inventory.backpackRefusal(); !full.isEmpty())
        return m_inventory.refuse(full);
    const TThing taken = *found;
    objects.erase(found);
    m_log(QString("depot search retrieve %1 of %2 from the %3").arg(taken.count).arg(typeId).arg(place));
    // The detail list alone: a search result would empty it and bring the client back to the list of types.
    return m_inventory.putIntoBackpack(taken) + detailList(typeId);
}

} // namespace quarn::testworld
