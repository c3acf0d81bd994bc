/*
 * Builds the outfit dialog's data in one pass over the server's message. The constructor copies
 * the current look, collects the gender pairs, then fills the lists and replaces a current outfit
 * or summon that its list does not offer. The order matters: the check of the outfit list needs
 * the pairs. The mode comes last and decides which extra fields are read; the others keep the
 * header's initial values.
 */
#include "game/TSelectOutfitDialogData.h"

#include "appearances/ColorTables.h"
#include "appearances/ECreatureLookDirection.h"
#include "protocol/ProtocolEnumConversion.h"

#include <algorithm>

namespace quarn::game {

namespace {

// Fills the fields that both entry structs share, so it serves outfits, mounts and summons alike;
// the add-ons of an outfit are left to the caller.
template <typename Entry> Entry makeEntry(const protobuf::protocol::AvailableOutfitData& data)
{
    Entry entry;
    entry.id = static_cast<uint16_t>(data.outfit_id());
    entry.name = QString::fromStdString(data.name());
    // An availability the protocol does not declare is kept as it came: the dialog shows such an entry as not
    // owned, offers no purchase for it and does not let it be chosen.
    entry.availability = protobuf::protocol::EOutfitOwnership_IsValid(data.ownership())
        ? protocol::convertProtocolOutfitAvailability(data.ownership())
        : data.ownership();
    // An entry that is not sold gets offer id 0, whatever id the message carries.
    entry.storeOfferId = entry.availability == protobuf::protocol::STORE_SOLD ? int32_t(data.store_offer_id()) : 0;
    return entry;
}

// Goes from index to colour and back, so that indices with equal colours end up as the same index.
uint8_t normalizedOutfitColor(uint8_t index)
{
    return appearances::findOutfitColorIndex(appearances::getOutfitColor(index));
}

} // namespace

TSelectOutfitDialogData::TSelectOutfitDialogData(const protobuf::protocol::GameserverMessageOutfit& message)
{
    const protobuf::protocol::Outfit& outfit = message.current_outfit();
    outfitId = static_cast<uint16_t>(outfit.outfit_id());
    outfitHead = static_cast<uint8_t>(outfit.colors().head());
    outfitTorso = static_cast<uint8_t>(outfit.colors().torso());
    outfitLegs = static_cast<uint8_t>(outfit.colors().legs());
    outfitDetail = static_cast<uint8_t>(outfit.colors().detail());
    outfitAddons = static_cast<uint8_t>(outfit.addons());
    const protobuf::protocol::Outfit& mount = message.current_mount();
    mountId = static_cast<uint16_t>(mount.outfit_id());
    mountHead = static_cast<uint8_t>(mount.colors().head());
    mountTorso = static_cast<uint8_t>(mount.colors().torso());
    mountLegs = static_cast<uint8_t>(mount.colors().legs());
    mountDetail = static_cast<uint8_t>(mount.colors().detail());
    summonId = static_cast<uint16_t>(message.current_summon_id());

    for (const auto& genders : message.both_gender_outfits()) {
        const std::pair<uint16_t, uint16_t> pair { static_cast<uint16_t>(genders.male_outfit_id()),
            static_cast<uint16_t>(genders.female_outfit_id()) };
        // A repeated pair is skipped, and the server's order is kept.
        if (std::find(outfitsForBothGenders.begin(), outfitsForBothGenders.end(), pair) == outfitsForBothGenders.end())
            outfitsForBothGenders.push_back(pair);
    }
    // The same outfit of the other gender counts as the current one.
    uint16_t counterpart = outfitId;
    // With the pair (10, 20) and outfit 20 the counterpart is 10. The first matching pair wins;
    // without one the counterpart stays the outfit itself.
    for (const auto& [male, female] : outfitsForBothGenders) {
        if (male == outfitId || female == outfitId) {
            counterpart = male == outfitId ? female : male;
            break;
        }
    }

    bool currentOutfitListed = false;
    for (const auto& data : message.outfits()) {
        TSelectOutfitDialogOutfit entry = makeEntry<TSelectOutfitDialogOutfit>(data);
        entry.addons = static_cast<uint8_t>(data.addons());
        currentOutfitListed = currentOutfitListed || entry.id == outfitId || entry.id == counterpart;
        outfits.push_back(std::move(entry));
    }
    // Neither the outfit nor its counterpart is offered, so the first entry is taken, or 0 for an
    // empty list. The add-ons described the replaced outfit and are dropped; the colours stay.
    if (!currentOutfitListed) {
        outfitId = outfits.empty() ? 0 : outfits.front().id;
        outfitAddons = 0;
    }

    for (const auto& data : message.mounts())
        mounts.push_back(makeEntry<TSelectOutfitDialogEntry>(data));
    bool currentSummonListed = false;
    for (const auto& data : message.summons()) {
        summons.push_back(makeEntry<TSelectOutfitDialogEntry>(data));
        currentSummonListed = currentSummonListed || summons.back().id == summonId;
    }
    // The summon falls back in the same way, but the mount id is kept as sent without a look at
    // the mount list.
    if (!currentSummonListed)
        summonId = summons.empty() ? 0 : summons.front().id;

    mode = protocol::convertProtocolOutfitDialogKind(message.window_mode());
    flag8 = message.is_mounted();
    value9 = static_cast<int32_t>(message.hireling_id());
    if (mode == MODE_REGULAR_SELECTION) {
        flag12 = message.random_mount();
    } else if (mode == MODE_CONFIGURE_SHOW_OFF_SOCKET) {
        const protobuf::protocol::ShowOffSocketConfiguration& socket = message.show_off_socket();
        socketPosition = protocol::toWorldMapCoordinate(socket.target().coordinate());
        socketStackPosition = static_cast<uint8_t>(socket.target().stack_position());
        socketTypeId = static_cast<uint16_t>(socket.target().type_id());
        showSocket = socket.show_socket();
        showOutfit = socket.show_outfit();
        // lookDirection still holds its initial 2 here and is handed over as the second argument.
        lookDirection = static_cast<uint8_t>(appearances::lookDirectionOr(
            socket.direction(), static_cast<appearances::ECreatureLookDirection>(lookDirection)));
    }
}

appearances::TOutfitConfiguration TSelectOutfitDialogData::getCurrentOutfitColorsAndAddons() const
{
    // Each add-on is one bit: 3 gives true and true, 2 gives false and true.
    return { normalizedOutfitColor(outfitHead), normalizedOutfitColor(outfitTorso), normalizedOutfitColor(outfitLegs),
        normalizedOutfitColor(outfitDetail), (outfitAddons & 1) != 0, (outfitAddons & 2) != 0 };
}

} // namespace quarn::game
