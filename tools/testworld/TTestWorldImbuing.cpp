/*
 * Plays the server side of an imbuing station: it opens the dialog, applies and clears imbuements
 * against payment, and reports remaining durations to a client that tracks them. Requests change
 * m_objects, the working set of imbued objects, and the flags m_open and m_tracking. Applying and
 * clearing work on the first object only and are refused while m_open is false, whereas
 * durations() covers all objects. Payment, gold balances and worn equipment are reached through
 * the callbacks given to the constructor.
 */
#include "TTestWorldImbuing.h"

#include <algorithm>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

// The result boxes of imbuing and clearing.
constexpr uint8_t ImbuingSucceeded = 0;
constexpr uint8_t ImbuingFailed = 1;
constexpr uint8_t ClearingSucceeded = 10;
constexpr uint8_t ClearingFailed = 11;

} // namespace

// m_objects starts as a copy of the described objects, because apply() and clear() change its
// slots while the world description stays as it is.
TTestWorldImbuing::TTestWorldImbuing(const TTestWorldDescription& world, const TTestWorldMap& map,
    std::function<void(const QString&)> log, std::function<bool(int64_t)> pay, std::function<QByteArray()> goldBalances,
    std::function<const std::map<int, TThing>&()> equipment)
    : m_world(world)
    , m_map(map)
    , m_log(std::move(log))
    , m_pay(std::move(pay))
    , m_goldBalances(std::move(goldBalances))
    , m_equipment(std::move(equipment))
    , m_objects(world.imbuing.objects)
{
}

bool TTestWorldImbuing::opensAt(uint16_t typeId) const
{
    // A station type of 0 means the world has no station; without the first test, a thing of type
    // 0 would open one.
    return m_world.imbuing.stationTypeId != 0 && typeId == m_world.imbuing.stationTypeId;
}

// Needs at least one imbued object, since the first one is logged and shown.
QByteArray TTestWorldImbuing::open()
{
    m_open = true;
    m_log(QString("imbuing station: slot %1").arg(m_objects.first().slot));
    return refresh();
}

// The result points into the world's list and is null for an unknown id, so callers must test it.
const peers::TPeerImbuement* TTestWorldImbuing::imbuement(uint32_t id) const
{
    for (const peers::TPeerImbuement& imbuement : m_world.imbuing.imbuements)
        if (imbuement.id == id)
            return &imbuement;
    return nullptr;
}

peers::TPeerImbuementSlot TTestWorldImbuing::slotOf(uint32_t imbuementId, uint32_t remainingSeconds) const
{
    const peers::TPeerImbuement* held = imbuement(imbuementId);
    // An id without an imbuement, such as the 0 left in a cleared slot, gives a default slot.
    if (!held)
        return {};
    return { true, *held, remainingSeconds, m_world.imbuing.clearingCost };
}

QByteArray TTestWorldImbuing::refresh() const
{
    const TImbuedObjectDescription& object = m_objects.first();
    // The type comes from the world's described inventory, not from what is worn now, so that
    // inventory needs an entry for the object's slot and the type must be known.
    const uint16_t typeId = m_world.inventory.at(object.slot).typeId;
    std::optional<uint8_t> tier;
    // Only an upgradeable object carries a tier, which is 0 here; for others it stays unset.
    if (m_world.types.at(typeId).kind == EThingKind::Upgradeable)
        tier = 0;
    // The order is kept because the slot number in a later request is an index into this same
    // list.
    QList<peers::TPeerImbuementSlot> imbuementSlots;
    for (const auto& [imbuementId, remaining] : object.imbuementSlots)
        imbuementSlots.append(slotOf(imbuementId, remaining));
    return peers::imbuingDialogRefresh(
        typeId, tier, imbuementSlots, m_world.imbuing.imbuements, m_world.imbuing.ownedSources);
}

QByteArray TTestWorldImbuing::durations() const
{
    // An imbued object is the one the world's inventory puts into its slot, known by its type: listed where the player
    // wears it now, its own slot first, and not at all once he no longer wears it.
    const std::map<int, TThing>& equipment = m_equipment();
    QList<peers::TPeerImbuedObject> objects;
    for (const TImbuedObjectDescription& object : m_objects) {
        const uint16_t typeId = m_world.inventory.at(object.slot).typeId;
        auto worn = equipment.find(object.slot);
        // The object's own slot may be empty or hold something else. The search then goes through
        // the map in key order, so of several things of this type the one in the lowest slot is
        // taken.
        if (worn == equipment.end() || worn->second.typeId != typeId)
            worn = std::find_if(equipment.begin(), equipment.end(),
                [typeId](const std::pair<const int, TThing>& held) { return held.second.typeId == typeId; });
        if (worn == equipment.end())
            continue;
        // Lists the slot where the object is worn now, which may differ from the one in the
        // description.
        peers::TPeerImbuedObject listed { static_cast<uint8_t>(worn->first), m_map.thingBytes(worn->second), {} };
        for (const auto& [imbuementId, remaining] : object.imbuementSlots)
            listed.imbuementSlots.append(slotOf(imbuementId, remaining));
        objects.append(listed);
    }
    return peers::imbuementDurations(objects);
}

// Compares the equipment by slot and type only, so moving a thing from one slot to another counts
// as a change, but a difference in its other data does not. The result is empty when there is
// nothing to report.
QByteArray TTestWorldImbuing::wornChanged(const std::map<int, TThing>& before) const
{
    const std::map<int, TThing>& now = m_equipment();
    // The sizes are compared first because std::equal takes no end for the second range and would
    // run past it if `now` were shorter.
    const bool same = before.size() == now.size()
        && std::equal(before.begin(), before.end(), now.begin(), [](const auto& first, const auto& second) {
               return first.first == second.first && first.second.typeId == second.second.typeId;
           });
    return m_tracking && !same && !m_objects.isEmpty() ? durations() : QByteArray();
}

QByteArray TTestWorldImbuing::apply(uint8_t slot, uint32_t imbuementId, bool protection)
{
    m_log(QString("imbue slot %1 with %2%3").arg(slot).arg(imbuementId).arg(protection ? ", protected" : ""));
    // A reference into m_objects, so that the write below lasts beyond this call.
    QList<std::pair<uint32_t, uint32_t>>& imbuementSlots = m_objects.first().imbuementSlots;
    const peers::TPeerImbuement* chosen = imbuement(imbuementId);
    // This check and the next come before payment, so a refused request costs nothing.
    if (!m_open || slot >= imbuementSlots.size() || !chosen)
        return peers::showMessageDialog(ImbuingFailed, "That imbuement cannot be applied here.");
    // An id of 0 marks a free slot.
    if (imbuementSlots[slot].first != 0)
        return peers::showMessageDialog(ImbuingFailed, "Clear the slot before imbuing it again.");
    // Both costs are widened before they are added, so the sum is computed in 64 bits. When
    // payment fails, the slot has not been touched yet.
    if (!m_pay(int64_t { chosen->goldCost } + (protection ? int64_t { chosen->protectionGoldCost } : 0))) {
        m_log("imbuing refused: not paid for");
        return peers::showMessageDialog(ImbuingFailed, "You do not have enough gold for this imbuement.");
    }
    imbuementSlots[slot] = { imbuementId, chosen->durationSeconds };
    const QString object = m_world.types.at(m_world.inventory.at(m_objects.first().slot).typeId).name;
    // Built after the payment and the slot change, so that the refreshed dialog and the balances
    // show the new state. The messages are joined into one answer.
    QByteArray answer
        = peers::showMessageDialog(ImbuingSucceeded, QString("Your %1 now holds %2.").arg(object, chosen->name))
        + refresh() + m_goldBalances();
    return m_tracking ? answer + durations() : answer;
}

QByteArray TTestWorldImbuing::clear(uint8_t slot)
{
    m_log(QString("clear imbuement slot %1").arg(slot));
    QList<std::pair<uint32_t, uint32_t>>& imbuementSlots = m_objects.first().imbuementSlots;
    // An empty slot is refused here, before any gold is asked for.
    if (!m_open || slot >= imbuementSlots.size() || imbuementSlots[slot].first == 0)
        return peers::showMessageDialog(ClearingFailed, "There is no imbuement to clear.");
    if (!m_pay(m_world.imbuing.clearingCost)) {
        m_log("clearing refused: not paid for");
        return peers::showMessageDialog(ClearingFailed, "You do not have enough gold to clear this imbuement.");
    }
    // The zero id makes the slot free again, so apply() accepts it.
    imbuementSlots[slot] = { 0, 0 };
    QByteArray answer
        = peers::showMessageDialog(ClearingSucceeded, "The imbuement was cleared.") + refresh() + m_goldBalances();
    return m_tracking ? answer + durations() : answer;
}

// Returns false only for an opcode it does not know; a cut-short request gives true with an empty
// answer.
bool TTestWorldImbuing::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    answer.clear();
    switch (opcode) {
    case ClientTrackImbuements: {
        const bool tracking = reader.unsignedValue(1) != 0;
        if (!reader.ok())
            return true;
        // Set only after the read succeeded, so a cut-short request leaves tracking as it was.
        m_tracking = tracking;
        m_log(QString("track imbuements %1").arg(tracking ? "on" : "off"));
        // Switching tracking on sends the current durations at once; later ones follow a change of
        // equipment or slots.
        if (tracking && !m_objects.isEmpty())
            answer = durations();
        return true;
    }
    case ClientApplyImbuement: {
        const auto slot = static_cast<uint8_t>(reader.unsignedValue(1));
        const auto imbuementId = static_cast<uint32_t>(reader.unsignedValue(4));
        const bool protection = reader.unsignedValue(1) != 0;
        // Checked once after all fields are read. The test for an empty list is needed because
        // apply(), like clear(), uses the first object unconditionally.
        if (reader.ok())
            answer = m_objects.isEmpty() ? QByteArray() : apply(slot, imbuementId, protection);
        return true;
    }
    case ClientClearImbuement: {
        const auto slot = static_cast<uint8_t>(reader.unsignedValue(1));
        if (reader.ok())
            answer = m_objects.isEmpty() ? QByteArray() : clear(slot);
        return true;
    }
    // Only the dialog state is reset: the imbued slots and the tracking flag stay, so reopening
    // shows what was applied before.
    case ClientCloseImbuingDialog:
        m_open = false;
        m_log("close imbuing dialog");
        return true;
    default:
        return false;
    }
}

} // namespace quarn::testworld
