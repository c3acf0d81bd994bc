/*
 * Builds the bytes of single server messages for tests, one free function for each message shape.
 * A function creates a TPeerMessageBytes, whose constructor stores the opcode, chains appenders in
 * exact wire order and lets the result convert to QByteArray on return. Larger pieces, such as
 * creature records, object records and map fields, are built separately without an opcode and
 * spliced in with raw(). Nothing is kept between calls. The bytes carry no field names or types,
 * so the order of the calls, the width of each number and the conditions that drop a field
 * together form the format.
 */
#include "support/peers/PeerServerMessages.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace quarn::testsupport::peers {

// Stores the opcode as the first byte, so it precedes whatever the chain appends. Records that go
// inside another message use the default constructor instead, because an opcode in the middle
// would be read as a field.
TPeerMessageBytes::TPeerMessageBytes(uint8_t opcode)
{
    u8(opcode);
}

// The base of the other number writers. It takes a wide value and keeps only the low eight bits,
// so u16() can pass its value unmasked, and a list count written here must not exceed 255: 300
// would go out as 44. The returned reference allows chaining, but on a temporary it lasts only
// until the end of the full expression, so convert the chain to bytes there.
TPeerMessageBytes& TPeerMessageBytes::u8(uint32_t value)
{
    m_bytes.append(static_cast<char>(value & 0xFF));
    return *this;
}

// Little endian: the low byte goes first and u8() masks off the rest, so 0x1234 becomes 34 12.
// Bits above the sixteenth are dropped, which makes 65535 the largest count or length that
// survives.
TPeerMessageBytes& TPeerMessageBytes::u16(uint32_t value)
{
    return u8(value).u8(value >> 8);
}

// Writes the low half before the high half, continuing the little-endian order of u16():
// 0x00012345 becomes 45 23 01 00. Signed callers cast first, so -5 travels as its two's
// complement, FB FF FF FF.
TPeerMessageBytes& TPeerMessageBytes::u32(uint32_t value)
{
    return u16(value & 0xFFFF).u16(value >> 16);
}

// The cast to 32 bits keeps the low half, and the shift brings down the high half. The value 1 is
// therefore 01 followed by seven zero bytes.
TPeerMessageBytes& TPeerMessageBytes::u64(uint64_t value)
{
    return u32(static_cast<uint32_t>(value)).u32(static_cast<uint32_t>(value >> 32));
}

TPeerMessageBytes& TPeerMessageBytes::boolean(bool value)
{
    return u8(value ? 1 : 0);
}

// A string is a u16 byte count followed by the characters, without a terminator. "ab" becomes 02
// 00 61 62 and an empty string is just 00 00, so an optional text still takes two bytes unless the
// caller leaves the field out. The count is limited to 65535.
TPeerMessageBytes& TPeerMessageBytes::string(const QString& text)
{
    // Converted before it is measured, because the prefix counts the bytes sent. Text outside
    // Latin-1 can't be represented here and doesn't survive the conversion.
    const QByteArray latin1 = text.toLatin1();
    u16(static_cast<uint32_t>(latin1.size()));
    m_bytes += latin1;
    return *this;
}

// Sends a decimal as its precision and an unsigned number shifted by 2147483647, so that negative
// values fit too. With precision 3, 1.5 is scaled to 1500 and sent as 2147485147, which gives 03
// DB 05 00 80. The scaled value must lie between -2147483647 and 2147483648 for the sum to fit in
// 32 bits.
TPeerMessageBytes& TPeerMessageBytes::fixedPoint(uint8_t precision, double value)
{
    // Rounding rather than truncating keeps a product such as 1499.9999 from losing a unit. The
    // 64-bit type matters for the next step: adding the offset to a positive 32-bit integer would
    // overflow.
    const auto scaled = static_cast<int64_t>(std::llround(value * std::pow(10.0, precision)));
    return u8(precision).u32(static_cast<uint32_t>(scaled + 2147483647));
}

// Appends bytes that are already encoded, without a length prefix. The reader must learn from the
// content itself where it ends, so the caller has to pass complete records.
TPeerMessageBytes& TPeerMessageBytes::raw(const QByteArray& bytes)
{
    m_bytes += bytes;
    return *this;
}

QByteArray loginChallenge(uint32_t value, uint8_t number)
{
    return TPeerMessageBytes(0x1F).u32(value).u8(number);
}

// The three speeds take five bytes each, a precision of 3 and the shifted number. The two constant
// flags between canReportBugs and the store address are fixed to false, and they must stay because
// everything after them is found by position.
QByteArray loginSuccess(const TPeerLoginSuccess& success)
{
    TPeerMessageBytes message(0x17);
    message.u32(success.playerId)
        .u16(success.beatDuration)
        .fixedPoint(3, success.speedA)
        .fixedPoint(3, success.speedB)
        .fixedPoint(3, success.speedC)
        .boolean(success.canReportBugs)
        .boolean(false)
        .boolean(false)
        .string(success.storeImageUrl)
        .u16(success.unjustifiedPoints)
        .u8(success.worldType)
        .u8(success.tournamentType);
    // Only a non-zero tournament type brings five more bytes, a u32 and a u8. For type 0 the
    // message ends with the type itself, and the two tournament values in the struct are ignored.
    if (success.tournamentType != 0)
        message.u32(static_cast<uint32_t>(success.tournamentValue)).u8(success.tournamentByte);
    return message;
}

QByteArray loginError(const QString& text)
{
    return TPeerMessageBytes(0x14).string(text);
}

QByteArray loginAdvice(const QString& text)
{
    return TPeerMessageBytes(0x15).string(text);
}

QByteArray loginWait(const QString& text, uint8_t seconds)
{
    return TPeerMessageBytes(0x16).string(text).u8(seconds);
}

QByteArray readyForSecondaryConnection(const QString& text)
{
    return TPeerMessageBytes(0x0B).string(text);
}

QByteArray pendingStateEntered()
{
    return TPeerMessageBytes(0x0A);
}

QByteArray worldEntered()
{
    return TPeerMessageBytes(0x0F);
}

// The fair fight factor is present only for death type 0. For other types the argument is ignored
// and the blessing flag directly follows the type, which makes the message one byte shorter.
QByteArray dead(uint8_t deathType, uint8_t fairFightFactor, bool subsequentBlessing)
{
    TPeerMessageBytes message(0x28);
    message.u8(deathType);
    if (deathType == 0)
        message.u8(fairFightFactor);
    return message.boolean(subsequentBlessing);
}

QByteArray ping()
{
    return TPeerMessageBytes(0x1D);
}

QByteArray pingBack()
{
    return TPeerMessageBytes(0x1E);
}

namespace {
// The end marker of a field that says how many of the following fields are empty.
void endField(TPeerMessageBytes& message, int& emptyFollowing)
{
    // The marker has one byte for the number of skipped fields, so a single marker covers at most
    // 255 of them.
    const int skipped = std::min(emptyFollowing, 255);
    // The high byte 0xFF tells the marker from a type id. With two empty fields following it is
    // 0xFF02, sent as 02 FF, and with none it is 0xFF00.
    message.u16(0xFF00u + static_cast<uint32_t>(skipped));
    // Hands the uncovered rest back through the reference. Both callers depend on it: with 300
    // empty fields to follow, 45 remain and need markers of their own.
    emptyFollowing -= skipped;
}

// `count` empty fields in a row: each sent one ends itself and covers up to 255 more.
void emptyFields(TPeerMessageBytes& message, int count)
{
    // For a count of 300 the first pass has 299 following, writes 0xFFFF and leaves 44. The second
    // has 43 following, writes 0xFF2B and leaves 0. The two markers stand for 256 and 44 fields. A
    // count of 0 writes nothing.
    while (count > 0) {
        int following = count - 1;
        endField(message, following);
        count = following;
    }
}

// The outfit, mount, light, speed and flags that both creature records share after the direction.
void creatureLooks(TPeerMessageBytes& message, const TPeerPlayerCreature& creature, bool known)
{
    // The look type is followed by the colours and add-ons whatever its value, unlike look()
    // further down, which shortens the record for look type 0.
    message.u16(creature.lookType);
    for (const uint8_t colour : creature.colours)
        message.u8(colour);
    message.u8(creature.addOns);
    message.u16(0).u8(creature.lightIntensity).u8(creature.lightColor).u16(creature.speed);
    // No icons, then the skull and the party; a new creature also has its guild flag.
    message.u8(0).u8(creature.skull).u8(creature.party);
    // Only the record for a new creature has this byte. The flag must match the marker that
    // creatureThing() wrote, or the reader takes the following type for something else.
    if (!known)
        message.u8(0);
    // In a record for a new creature this is the second time the type is sent, as creatureThing()
    // already put it before the name. Type 0 also brings the vocation byte; other types go
    // straight on to the speech flag.
    message.u8(creature.type);
    if (creature.type == 0)
        message.u8(creature.vocation);
    // Speech flag, mark colour (255: none; 0 would frame the creature in black), inspection state, unpassable.
    message.u8(0).u8(255).u8(0).boolean(false);
}
} // namespace

// Builds a creature record without an opcode, to be placed in a map field or passed to
// createOnMap(). Marker 97 introduces a creature with its type and name, while 98 refers to one by
// id and sends only what may have changed. A test should use 98 only after the id was introduced,
// since that form holds no name.
QByteArray creatureThing(const TPeerPlayerCreature& creature, bool known)
{
    TPeerMessageBytes record;
    record.u16(known ? 98 : 97);
    if (known)
        record.u32(creature.id).u8(creature.health);
    else
        record.u32(0).u32(creature.id).u8(creature.type).string(creature.name).u8(creature.health);
    record.u8(creature.direction);
    creatureLooks(record, creature, known);
    return record;
}

// Run-length encodes a list of map fields, in which an empty entry means a field with nothing on
// it. Each filled entry is followed by a marker that ends it and counts the empty ones behind it.
// For A, empty, empty, B the output is A, 0xFF02, B, 0xFF00. Entries must not bring their own end
// marker. An empty list gives no bytes.
QByteArray mapFields(const QList<QByteArray>& fields)
{
    TPeerMessageBytes message;
    // Leading empty fields: each marker covers itself and up to 255 after it.
    int leading = 0;
    // Empty fields at the start have no filled field whose marker could count them, so they're
    // handled apart. If every field is empty, this covers the whole list and the main loop doesn't
    // run.
    while (leading < fields.size() && fields[leading].isEmpty())
        ++leading;
    emptyFields(message, leading);
    int index = leading;
    while (index < fields.size()) {
        message.raw(fields[index]);
        int following = 0;
        // The bounds test comes first, so a run that reaches the end of the list stops there
        // without reading past it.
        while (index + 1 + following < fields.size() && fields[index + 1 + following].isEmpty())
            ++following;
        // Saved because endField() lowers `following`. Advancing by the lowered value would visit
        // the empty fields again and encode them twice.
        const int run = following;
        endField(message, following);
        // Takes what one marker couldn't cover. After a filled field with 300 empty ones behind
        // it, the first marker counts 255 and this call encodes the other 45 as 0xFF2C. For runs
        // up to 255 it does nothing.
        emptyFields(message, following);
        index += 1 + run;
    }
    return message;
}

// The position is that of the player, while the list starts at the first column and row of the
// view. The number of fields isn't checked or sent, so the caller must supply exactly what the
// reader expects for that floor.
QByteArray fullMap(uint16_t x, uint16_t y, uint8_t z, const QList<QByteArray>& fields)
{
    return TPeerMessageBytes(0x64).u16(x).u16(y).u8(z).raw(mapFields(fields));
}

// Unlike fullMap() it sends no position: the opcode alone tells which way the view moves, and the
// fields are those of the newly visible strip.
QByteArray mapScroll(uint8_t opcode, const QList<QByteArray>& fields)
{
    return TPeerMessageBytes(opcode).raw(mapFields(fields));
}

// Produces a map that is empty except for the player's field, which holds a ground object and a
// new creature record. It's enough to place a player without describing any surroundings.
QByteArray fullMapWithPlayer(uint16_t x, uint16_t y, uint8_t z, uint16_t groundId, const TPeerPlayerCreature& player)
{
    // 18 x 14 fields per floor; on the surface floors z down to 0, the player's own floor first.
    constexpr int width = 18;
    constexpr int height = 14;
    QList<QByteArray> fields;
    // One empty entry for each field of each floor. With z = 7 that is 18 * 14 * 8 = 2016 entries,
    // of which mapFields() makes only a few markers.
    for (int i = 0; i < width * height * (z + 1); ++i)
        fields.append(QByteArray());
    // Columns run from 8 left of the player, rows from 6 above; y varies fastest.
    fields[8 * height + 6] = TPeerMessageBytes().u16(groundId).bytes() + creatureThing(player, false);
    return fullMap(x, y, z, fields);
}

QByteArray moveCreature(
    uint16_t fromX, uint16_t fromY, uint8_t fromZ, uint8_t stackPosition, uint16_t toX, uint16_t toY, uint8_t toZ)
{
    return TPeerMessageBytes(0x6D).u16(fromX).u16(fromY).u8(fromZ).u8(stackPosition).u16(toX).u16(toY).u8(toZ);
}

// The id fills the same four bytes that y, z and stack position take in moveCreature(), so both
// forms of 0x6D have the same length and only the first u16 tells them apart. 0xFFFF is therefore
// not usable as a real x.
QByteArray moveCreatureById(uint32_t creatureId, uint16_t toX, uint16_t toY, uint8_t toZ)
{
    // 0xFFFF where the origin's x would stand announces the creature's id.
    return TPeerMessageBytes(0x6D).u16(0xFFFF).u32(creatureId).u16(toX).u16(toY).u8(toZ);
}

// The id is sent twice: the first one says which thing on the map changes, and the second belongs
// to the creature record that replaces it.
QByteArray turnCreature(uint32_t creatureId, uint8_t direction)
{
    // A change on the map by id, the creature record of marker 99: its direction and whether it blocks the way.
    return TPeerMessageBytes(0x6B).u16(0xFFFF).u32(creatureId).u16(99).u32(creatureId).u8(direction).boolean(false);
}

// The thing must be a complete record, for example from creatureThing(), because nothing in the
// message gives its length.
QByteArray createOnMap(uint16_t x, uint16_t y, uint8_t z, uint8_t stackPosition, const QByteArray& thing)
{
    return TPeerMessageBytes(0x6A).u16(x).u16(y).u8(z).u8(stackPosition).raw(thing);
}

QByteArray deleteOnMap(uint16_t x, uint16_t y, uint8_t z, uint8_t stackPosition)
{
    return TPeerMessageBytes(0x6C).u16(x).u16(y).u8(z).u8(stackPosition);
}

QByteArray snapBack(uint8_t direction)
{
    return TPeerMessageBytes(0xB5).u8(direction);
}

QByteArray clearTarget(uint32_t creatureId)
{
    return TPeerMessageBytes(0xA3).u32(creatureId);
}

QByteArray ambientLight(uint8_t intensity, uint8_t color)
{
    return TPeerMessageBytes(0x82).u8(intensity).u8(color);
}

QByteArray creatureLight(uint32_t creatureId, uint8_t intensity, uint8_t color)
{
    return TPeerMessageBytes(0x8D).u32(creatureId).u8(intensity).u8(color);
}

QByteArray creatureParty(uint32_t creatureId, uint8_t partyFlag)
{
    return TPeerMessageBytes(0x91).u32(creatureId).u8(partyFlag);
}

QByteArray creatureOutfit(uint32_t creatureId, uint16_t lookType, const std::array<uint8_t, 4>& colours, uint8_t addOns)
{
    TPeerMessageBytes message(0x8E);
    message.u32(creatureId).u16(lookType);
    for (const uint8_t colour : colours)
        message.u8(colour);
    // The add-ons, then mount look type 0.
    return message.u8(addOns).u16(0);
}

// Describes the current look and then three lists of choices. The same lambda writes all three, so
// a change to an entry's layout applies to each, and only outfits have an add-ons byte.
QByteArray outfitDialog(uint16_t lookType, const std::array<uint8_t, 4>& colours, uint8_t addOns,
    const QList<TPeerOutfitChoice>& outfits, const QList<TPeerOutfitChoice>& mounts)
{
    TPeerMessageBytes message(0xC8);
    message.u16(lookType);
    for (const uint8_t colour : colours)
        message.u8(colour);
    // No mount: look type 0 and its four colours; no summon skin.
    message.u8(addOns).u16(0).u8(0).u8(0).u8(0).u8(0).u16(0);
    // Captures the message by reference so that the lists are appended in call order. Each begins
    // with its u16 count, even when it's empty.
    const auto choices = [&message](const QList<TPeerOutfitChoice>& list, bool withAddOns) {
        message.u16(static_cast<uint32_t>(list.size()));
        for (const TPeerOutfitChoice& choice : list) {
            message.u16(choice.id).string(choice.name);
            if (withAddOns)
                message.u8(choice.addOns);
            // The offer id follows only for availability 1. An entry of any other availability
            // ends with this byte, and its offerId is ignored.
            message.u8(choice.availability);
            if (choice.availability == 1)
                message.u32(choice.offerId);
        }
    };
    choices(outfits, true);
    choices(mounts, false);
    // The third list has no entries but still needs its count of 0, since the reader expects it
    // before the mode.
    choices({}, false);
    // Mode 0 (the player's own outfit), not mounted, no random mount.
    return message.u8(0).boolean(false).boolean(false);
}

QByteArray worldTime(uint8_t hour, uint8_t minute)
{
    return TPeerMessageBytes(0xEF).u8(hour).u8(minute);
}

// Sends one position and a chain of effects for it. No count is sent: each effect starts with a
// non-zero kind byte, and a final 0 ends the chain, so an empty list is just the position and that
// 0.
QByteArray graphicalEffects(uint16_t x, uint16_t y, uint8_t z, const QList<TPeerEffect>& effects)
{
    TPeerMessageBytes message(0x83);
    message.u16(x).u16(y).u8(z);
    // A non-zero soundId takes precedence, and typeId and missile are then ignored, so a picture
    // with a sound needs two entries. Missile offsets are sent as two's complement bytes: a dx of
    // -3 becomes 0xFD.
    for (const TPeerEffect& effect : effects) {
        // Sounds from an unknown source (0); on impact as a missile hit (1).
        if (effect.soundId != 0 && effect.onImpact)
            message.u8(7).u8(1).u8(0).u16(effect.soundId);
        else if (effect.soundId != 0)
            message.u8(6).u8(0).u16(effect.soundId);
        else if (effect.missile)
            message.u8(4).u8(effect.typeId).u8(static_cast<uint8_t>(effect.dx)).u8(static_cast<uint8_t>(effect.dy));
        else
            message.u8(3).u8(effect.typeId);
    }
    // The end of the chain. Without it the reader would take the next message's opcode for another
    // effect kind.
    return message.u8(0);
}

QByteArray soundTrigger(uint8_t kind, uint16_t id)
{
    return TPeerMessageBytes(0x85).u8(kind).u16(id);
}

// Shares opcode 0xB4 with textMessage(), so the mode decides which layout the reader applies. Pass
// only modes that carry a position and a value. A negative value travels as two's complement.
QByteArray numericalMessage(
    uint8_t mode, uint16_t x, uint16_t y, uint8_t z, int32_t value, uint8_t color, const QString& text)
{
    // The damage modes (dealt, received, of others) carry a second value.
    TPeerMessageBytes message(0xB4);
    message.u8(mode).u16(x).u16(y).u8(z).u32(static_cast<uint32_t>(value)).u8(color);
    if (mode == 23 || mode == 24 || mode == 27)
        message.u32(0).u8(0);
    return message.string(text);
}

// One of three builders for opcode 0xAA. They differ in what stands between the mode and the text:
// a position here, nothing in talk(), a channel id in talkInChannel(). The mode isn't checked, so
// the caller has to choose the builder that matches it.
QByteArray talkAt(uint32_t statementId, const QString& speaker, uint16_t level, uint8_t mode, uint16_t x, uint16_t y,
    uint8_t z, const QString& text)
{
    TPeerMessageBytes message(0xAA);
    message.u32(statementId).string(speaker);
    // The flag after the speaker exists only for a non-zero statement id. With id 0 the level
    // directly follows the name. The other two talk builders keep the same rule.
    if (statementId != 0)
        message.boolean(false);
    return message.u16(level).u8(mode).u16(x).u16(y).u8(z).string(text);
}

QByteArray talk(uint32_t statementId, const QString& speaker, uint16_t level, uint8_t mode, const QString& text)
{
    TPeerMessageBytes message(0xAA);
    message.u32(statementId).string(speaker);
    if (statementId != 0)
        message.boolean(false);
    return message.u16(level).u8(mode).string(text);
}

// The channel id takes the place of the position in talkAt(). A mode that isn't a channel mode
// would make the reader take these two bytes for the length of the text.
QByteArray talkInChannel(
    uint32_t statementId, const QString& speaker, uint16_t level, uint8_t mode, uint16_t channelId, const QString& text)
{
    TPeerMessageBytes message(0xAA);
    message.u32(statementId).string(speaker);
    if (statementId != 0)
        message.boolean(false);
    return message.u16(level).u8(mode).u16(channelId).string(text);
}

QByteArray textMessage(uint8_t mode, const QString& text)
{
    return TPeerMessageBytes(0xB4).u8(mode).string(text);
}

// Counts are 32 bits wide here, while depotSearchResult() sends 16. The free slots come after the
// entries, so a wrong number of entries would shift them as well.
QByteArray stash(const QList<std::pair<uint16_t, uint32_t>>& objects, uint16_t freeSlots)
{
    TPeerMessageBytes message(0x29);
    message.u16(static_cast<uint16_t>(objects.size()));
    for (const auto& [typeId, count] : objects)
        message.u16(typeId).u32(count);
    return message.u16(freeSlots);
}

QByteArray depotSearchResult(const QList<std::pair<uint16_t, uint16_t>>& counts)
{
    TPeerMessageBytes message(0x94);
    message.u16(static_cast<uint32_t>(counts.size()));
    for (const auto& [typeId, count] : counts)
        message.u16(typeId).u16(count);
    return message;
}

// Writes the depot, the inbox and the stash in that order. The first two have a total of their own
// beside the number of records, so a test can report a total of 500 with only a few objects
// listed. The stash has no total, just its entries.
QByteArray depotSearchDetailList(uint16_t typeId, uint32_t depotTotal, const QList<QByteArray>& depot,
    uint32_t inboxTotal, const QList<QByteArray>& inbox, const QList<std::pair<uint16_t, uint32_t>>& stash)
{
    TPeerMessageBytes message(0x99);
    message.u16(typeId);
    // The pairs hold pointers so that the lists aren't copied into the temporary, and their order
    // here is the order on the wire.
    for (const auto& [total, objects] : { std::pair { depotTotal, &depot }, std::pair { inboxTotal, &inbox } }) {
        message.u32(total).u8(static_cast<uint32_t>(objects->size()));
        for (const QByteArray& object : *objects)
            message.raw(object);
    }
    message.u8(static_cast<uint32_t>(stash.size()));
    for (const auto& [stowed, count] : stash)
        message.u16(stowed).u32(count);
    return message;
}

QByteArray updateLootContainers(bool fallback, const QList<std::pair<uint8_t, uint16_t>>& containers)
{
    TPeerMessageBytes message(0xC0);
    message.u8(fallback ? 1 : 0).u8(static_cast<uint8_t>(containers.size()));
    for (const auto& [category, typeId] : containers)
        message.u8(category).u16(typeId);
    return message;
}

QByteArray showGameNews(uint32_t newsType, bool notificationOnly)
{
    return TPeerMessageBytes(0x98).u32(newsType).u8(notificationOnly ? 1 : 0);
}

QByteArray cyclopediaMapStaticMarker(uint16_t x, uint16_t y, uint8_t z, uint8_t icon, const QString& description)
{
    // Kind 0: the static marker.
    return TPeerMessageBytes(0xDD).u8(0).u16(x).u16(y).u8(z).u8(icon).string(description);
}

QByteArray channels(const QList<std::pair<uint16_t, QString>>& channels)
{
    TPeerMessageBytes message(0xAB);
    message.u8(static_cast<uint32_t>(channels.size()));
    for (const auto& [channelId, name] : channels)
        message.u16(channelId).string(name);
    return message;
}

// `own` changes only the opcode, 0xB2 or 0xAC; the body is the same. Both name lists are sent in
// either case, each with a count, so two empty lists add four zero bytes.
QByteArray openChannel(
    bool own, uint16_t channelId, const QString& name, const QStringList& participants, const QStringList& invitees)
{
    TPeerMessageBytes message(own ? 0xB2 : 0xAC);
    message.u16(channelId).string(name);
    for (const QStringList* names : { &participants, &invitees }) {
        message.u16(static_cast<uint32_t>(names->size()));
        for (const QString& person : *names)
            message.string(person);
    }
    return message;
}

QByteArray privateChannel(const QString& name)
{
    return TPeerMessageBytes(0xAD).string(name);
}

QByteArray closeChannel(uint16_t channelId)
{
    return TPeerMessageBytes(0xB3).u16(channelId);
}

QByteArray channelEvent(uint16_t channelId, const QString& name, uint8_t event)
{
    return TPeerMessageBytes(0xF3).u16(channelId).string(name).u8(event);
}

// Describes an open container with the objects of the page on show. The thing is the container's
// own object record and the objects are complete records, all spliced in unchanged.
QByteArray container(const TPeerContainer& container)
{
    TPeerMessageBytes message(0x6E);
    message.u8(container.containerId).raw(container.containerThing).string(container.name).u8(container.slotCount);
    // Not updatable.
    message.boolean(container.hasParent).boolean(container.depotSearch).boolean(false).boolean(container.hasPages);
    const auto shown = static_cast<uint32_t>(container.objects.size());
    // Three numbers in a row: the total, the index of the first object shown and the number shown.
    // The second page of 45 objects at 20 a page is 45, 20, 20. Without pages the total is taken
    // from the list and totalObjects is ignored. At most 255 objects can be shown because the last
    // number is one byte.
    message.u16(container.hasPages ? container.totalObjects : shown).u16(container.firstIndex).u8(shown);
    for (const QByteArray& object : container.objects)
        message.raw(object);
    return message;
}

QByteArray closeContainer(uint8_t containerId)
{
    return TPeerMessageBytes(0x6F).u8(containerId);
}

QByteArray createInContainer(uint8_t containerId, uint16_t index, const QByteArray& thing)
{
    return TPeerMessageBytes(0x70).u8(containerId).u16(index).raw(thing);
}

QByteArray changeInContainer(uint8_t containerId, uint16_t index, const QByteArray& thing)
{
    return TPeerMessageBytes(0x71).u8(containerId).u16(index).raw(thing);
}

// Removing an object from a page can bring another into view at its end. That object's full record
// is passed as `appended`; an empty array means there is none.
QByteArray deleteInContainer(uint8_t containerId, uint16_t index, const QByteArray& appended)
{
    TPeerMessageBytes message(0x72);
    message.u8(containerId).u16(index);
    // A type id of 0 says that nothing moves up.
    if (appended.isEmpty())
        message.u16(0);
    else
        message.raw(appended);
    return message;
}

QByteArray setInventory(uint8_t slot, const QByteArray& thing)
{
    return TPeerMessageBytes(0x78).u8(slot).raw(thing);
}

QByteArray deleteInventory(uint8_t slot)
{
    return TPeerMessageBytes(0x79).u8(slot);
}

// The count is a u16 here, but objectInfo() uses a u8 for a similar list and leaves out the
// amounts. The two are easy to confuse because both take a type id and a variant.
QByteArray playerInventory(const QList<TPeerCarriedObject>& objects)
{
    TPeerMessageBytes message(0xF5);
    message.u16(static_cast<uint32_t>(objects.size()));
    for (const TPeerCarriedObject& object : objects)
        message.u16(object.typeId).u8(object.variant).u16(object.count);
    return message;
}

QByteArray objectInfo(const QList<std::pair<TPeerCarriedObject, QString>>& names)
{
    TPeerMessageBytes message(0xF4);
    message.u8(static_cast<uint32_t>(names.size()));
    for (const auto& [object, name] : names)
        message.u16(object.typeId).u8(object.variant).string(name);
    return message;
}

// The constant 1 is the number of inspected objects, so the name, record, imbuement count and
// lines that follow occur once. Up to 255 lines can be sent, each as a label and then its value.
QByteArray objectInspection(
    const QString& name, const QByteArray& thing, const QList<std::pair<QString, QString>>& lines, uint8_t window)
{
    // An object inspection of no player; one object without imbuements.
    TPeerMessageBytes message(0x76);
    message.u8(0).u8(window).u32(0).u8(1).string(name).raw(thing).u8(0).u8(static_cast<uint32_t>(lines.size()));
    for (const auto& [label, value] : lines)
        message.string(label).string(value);
    return message;
}

// A zero u16 and an empty string stand between the name and the offers, four zero bytes that must
// be kept. In each offer the sell price comes before the buy price; both are u32, so swapping them
// would go unnoticed by the reader.
QByteArray npcOffer(const QString& npcName, const QList<TPeerNpcOffer>& offers)
{
    TPeerMessageBytes message(0x7A);
    message.string(npcName).u16(0).string(QString()).u16(static_cast<uint16_t>(offers.size()));
    for (const TPeerNpcOffer& offer : offers)
        message.u16(offer.typeId)
            .u8(offer.subtype)
            .string(offer.name)
            .u32(offer.weight)
            .u32(offer.sellPrice)
            .u32(offer.buyPrice);
    return message;
}

QByteArray playerGoods(const QList<std::pair<uint16_t, uint16_t>>& goods)
{
    TPeerMessageBytes message(0x7B);
    message.u8(static_cast<uint8_t>(goods.size()));
    for (const auto& [typeId, count] : goods)
        message.u16(typeId).u16(count);
    return message;
}

// The width of the amount depends on the resource: 32 bits for the three listed here and 64 for
// the others. The reader makes the same choice from the resource byte, so a resource added to the
// wrong group would shift the rest of the stream by four bytes.
QByteArray resourceBalance(uint8_t resource, int64_t amount)
{
    constexpr uint8_t charmPoints = 30;
    constexpr uint8_t questCurrency = 60;
    constexpr uint8_t unspentSkillPoints = 80;
    TPeerMessageBytes message(0xEE);
    message.u8(resource);
    // The cast through int32_t keeps small negative amounts, so -1 becomes FF FF FF FF. Amounts
    // beyond 32 bits lose their upper half for these resources.
    if (resource == charmPoints || resource == questCurrency || resource == unspentSkillPoints)
        message.u32(static_cast<uint32_t>(static_cast<int32_t>(amount)));
    else
        message.u64(static_cast<uint64_t>(amount));
    return message;
}

// The u8 of 1 after the owner says that a grid follows. The 36 tile values have no count, because
// their number is fixed by the array type, and the whole message is 82 bytes.
QByteArray skillGrid(uint32_t ownerId, uint8_t openMode, uint8_t vocation, uint16_t totalPoints,
    const std::array<uint16_t, 36>& tilePoints)
{
    TPeerMessageBytes message(0x5F);
    message.u32(ownerId).u8(1).u8(openMode).u8(vocation).u16(totalPoints);
    for (uint16_t points : tilePoints)
        message.u16(points);
    return message;
}

// The counterpart of skillGrid(): the same opcode and owner, then 0 where that one has 1, and
// nothing after it.
QByteArray noSkillGrid(uint32_t ownerId)
{
    return TPeerMessageBytes(0x5F).u32(ownerId).u8(0);
}

QByteArray sessionEndInformation(uint8_t reason)
{
    return TPeerMessageBytes(0x18).u8(reason);
}

// Parameter order differs from wire order: reachedMain is the last argument but goes before the
// spell list. A constant false closes the message after the spells.
QByteArray playerDataBasic(
    bool premium, uint32_t premiumUntil, uint8_t vocation, const QList<uint16_t>& spells, bool reachedMain)
{
    TPeerMessageBytes message(0x9F);
    message.boolean(premium)
        .u32(premiumUntil)
        .u8(vocation)
        .boolean(reachedMain)
        .u16(static_cast<uint32_t>(spells.size()));
    for (const uint16_t spell : spells)
        message.u16(spell);
    return message.boolean(false);
}

// Writes a fixed layout without optional fields, so its length doesn't depend on the figures.
// Features that a test doesn't set, such as boosts and the mana shield, are still sent as zeros to
// keep the later positions right.
QByteArray playerDataCurrent(const TPeerPlayerFigures& figures)
{
    TPeerMessageBytes message(0xA0);
    message.u32(figures.health).u32(figures.maximumHealth).u32(figures.capacity).u64(figures.experience);
    message.u16(figures.level).u8(figures.levelPercent);
    // Base gain, low level bonus, store boost and stamina factor.
    message.u16(figures.baseGainPercent).u16(0).u16(0).u16(figures.staminaFactorPercent);
    message.u32(figures.mana).u32(figures.maximumMana).u8(figures.soul).u16(figures.staminaMinutes);
    message.u16(figures.baseSpeed).u16(figures.foodSeconds).u16(figures.offlineTrainingMinutes);
    // No store boost to run or buy, no mana shield.
    return message.u16(0).boolean(false).u32(0).u32(0);
}

// A shortcut for tests that need only these five figures. The others keep the values of a
// default-constructed TPeerPlayerFigures, and the other overload does the encoding, so the layout
// exists once.
QByteArray playerDataCurrent(
    uint32_t health, uint32_t maximumHealth, uint32_t capacity, uint64_t experience, uint16_t level)
{
    TPeerPlayerFigures figures;
    figures.health = health;
    figures.maximumHealth = maximumHealth;
    figures.capacity = capacity;
    figures.experience = experience;
    figures.level = level;
    return playerDataCurrent(figures);
}

// Each of the eight skills takes eight bytes: its level three times and the constant 5000. The
// remaining bonuses are zeros and the capacity is sent twice, which makes 110 bytes in all.
QByteArray playerSkills(const std::array<uint16_t, 8>& levels, uint32_t capacity)
{
    TPeerMessageBytes message(0xA1);
    for (const uint16_t level : levels)
        message.u16(level).u16(level).u16(level).u16(5000);
    // Critical hit chance and extra damage, life leech chance, amount, mana leech chance, amount.
    message.u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0);
    // No magic boosts; onslaught, ruse and momentum.
    message.u8(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0);
    return message.u32(capacity).u32(capacity);
}

QByteArray spellCooldown(uint16_t spellId, uint32_t delay)
{
    TPeerMessageBytes message(0xA4);
    return message.u16(spellId).u32(delay);
}

QByteArray spellGroupCooldown(uint8_t group, uint32_t delay)
{
    TPeerMessageBytes message(0xA5);
    return message.u8(group).u32(delay);
}

QByteArray playerStates(uint32_t mask)
{
    TPeerMessageBytes message(0xA2);
    return message.u32(mask);
}

QByteArray restingAreaState(bool inRestingArea, bool bonusActive, const QString& bonusText)
{
    TPeerMessageBytes message(0xA9);
    return message.boolean(inRestingArea).boolean(bonusActive).string(bonusText);
}

// The groups are sent as ids only; buddyGroupData() gives their names. An entry in no group still
// has its count byte of 0.
QByteArray buddyData(const TPeerVip& vip)
{
    TPeerMessageBytes message(0xD2);
    message.u32(vip.id).string(vip.name).string(vip.description).u32(vip.icon).boolean(vip.notify).u8(vip.state);
    message.u8(static_cast<uint32_t>(vip.groupIds.size()));
    for (const uint8_t group : vip.groupIds)
        message.u8(group);
    return message;
}

QByteArray buddyStatusChange(uint32_t id, uint8_t state)
{
    TPeerMessageBytes message(0xD3);
    return message.u32(id).u8(state);
}

QByteArray buddyGroupData(const QList<TPeerVipGroup>& groups, uint8_t freeGroups)
{
    TPeerMessageBytes message(0xD4);
    message.u8(static_cast<uint32_t>(groups.size()));
    for (const TPeerVipGroup& group : groups)
        message.u8(group.id).string(group.name).boolean(group.editable);
    return message.u8(freeGroups);
}

// The three periods have no count and are told apart only by their place in the array, so the
// caller must keep the order the reader expects.
QByteArray unjustifiedPoints(const std::array<std::pair<uint8_t, uint8_t>, 3>& periods, uint8_t skullDays)
{
    TPeerMessageBytes message(0xB7);
    for (const auto& [progress, killsLeft] : periods)
        message.u8(progress).u8(killsLeft);
    return message.u8(skullDays);
}

QByteArray editText(uint32_t textId, const QByteArray& object, uint16_t maximumLength, const QString& text,
    const QString& author, const QString& date)
{
    // The recently-traded flag comes before the date.
    return TPeerMessageBytes(0x96)
        .u32(textId)
        .raw(object)
        .u16(maximumLength)
        .string(text)
        .string(author)
        .boolean(false)
        .string(date);
}

// Buttons and choices have the same layout, a count and then a label and id for each, so one loop
// writes both. The buttons come first. The label precedes the id on the wire.
QByteArray modalDialog(const TPeerModalDialog& dialog)
{
    TPeerMessageBytes message(0xFA);
    message.u32(dialog.id).string(dialog.title).string(dialog.text);
    for (const QList<TPeerModalOption>* options : { &dialog.buttons, &dialog.choices }) {
        message.u8(static_cast<uint32_t>(options->size()));
        for (const TPeerModalOption& option : *options)
            message.string(option.label).u8(option.id);
    }
    return message.u8(dialog.escapeButtonPosition)
        .u8(dialog.enterButtonPosition)
        .boolean(dialog.keepOpenWithoutSession);
}

// Both amounts may be negative, for a loss. The casts keep the bit pattern, so -1 is sent as eight
// bytes of FF.
QByteArray xpChanged(int64_t baseGained, int64_t gained)
{
    return TPeerMessageBytes(0xAF).u64(static_cast<uint64_t>(baseGained)).u64(static_cast<uint64_t>(gained));
}

QByteArray killTracking(const QString& creatureName, uint16_t lookType, const QList<QByteArray>& things)
{
    TPeerMessageBytes message(0xD1);
    message.string(creatureName).u16(lookType);
    // Follows the same rule as look(): a real look type has four colours and an add-ons byte, all
    // 0 here, while look type 0 has a single u16 instead.
    if (lookType != 0)
        message.u8(0).u8(0).u8(0).u8(0).u8(0);
    else
        message.u16(0);
    message.u8(static_cast<uint32_t>(things.size()));
    for (const QByteArray& thing : things)
        message.raw(thing);
    return message;
}

// The kind decides how many fields follow. Kind 0 stops after the amount, kind 2 has the damage
// type and the source name, and other kinds have the damage type alone. Arguments that a kind
// doesn't use are ignored.
QByteArray impactTracking(uint8_t kind, uint32_t amount, uint8_t damageType, const QString& sourceName)
{
    constexpr uint8_t Healing = 0;
    constexpr uint8_t DamageTaken = 2;
    TPeerMessageBytes message(0xCC);
    message.u8(kind).u32(amount);
    if (kind != Healing)
        message.u8(damageType);
    if (kind == DamageTaken)
        message.string(sourceName);
    return message;
}

QByteArray itemLooted(const QByteArray& thing, const QString& name)
{
    return TPeerMessageBytes(0xCF).raw(thing).string(name);
}

QByteArray itemWasted(uint16_t typeId)
{
    return TPeerMessageBytes(0xCE).u16(typeId);
}

// Sends the members twice, first their figures and then their names, joined by the id. Both passes
// use the same list, so the ids match. The first member's id is also put in the header, which
// makes the list order matter; an empty list gives 0 there.
QByteArray partyHuntAnalyser(uint32_t sessionSeconds, uint8_t lootPriceType, const QList<TPeerPartyMember>& members)
{
    TPeerMessageBytes message(0x2B);
    message.u32(sessionSeconds).u32(members.isEmpty() ? 0 : members.first().id).u8(lootPriceType);
    message.u8(static_cast<uint32_t>(members.size()));
    for (const TPeerPartyMember& member : members)
        message.u32(member.id).boolean(true).u64(member.gain).u64(member.waste).u64(member.damage).u64(member.healing);
    message.boolean(true).u8(static_cast<uint32_t>(members.size()));
    for (const TPeerPartyMember& member : members)
        message.u32(member.id).string(member.name);
    return message;
}

QByteArray marketStatistics(const QList<std::pair<uint16_t, uint64_t>>& prices)
{
    TPeerMessageBytes message(0xCD);
    message.u16(static_cast<uint32_t>(prices.size()));
    for (const auto& [typeId, price] : prices)
        message.u16(typeId).u64(price);
    return message;
}

// Nests the flat price list by classification before writing, because the number of groups and the
// size of each must precede their contents.
QByteArray exaltationBaseData(const QList<TPeerForgePrice>& prices, const std::array<uint8_t, 11>& numbers)
{
    QList<std::pair<uint8_t, QList<TPeerForgePrice>>> byClassification;
    for (const TPeerForgePrice& price : prices) {
        // Compares only with the last group, so prices must be sorted by classification: 1, 1, 2
        // gives two groups, but 1, 2, 1 gives three, with classification 1 sent twice. The empty
        // test comes first because back() needs an element.
        if (byClassification.isEmpty() || byClassification.back().first != price.classification)
            byClassification.append({ price.classification, {} });
        byClassification.back().second.append(price);
    }
    TPeerMessageBytes message(0x86);
    message.u8(static_cast<uint32_t>(byClassification.size()));
    for (const auto& [classification, tiers] : byClassification) {
        message.u8(classification).u8(static_cast<uint32_t>(tiers.size()));
        for (const TPeerForgePrice& price : tiers)
            message.u8(price.tier).u64(price.gold);
    }
    // The eleven single-byte numbers follow without a count; their meaning depends on their
    // position in the array.
    for (const uint8_t number : numbers)
        message.u8(number);
    return message;
}

// The counts have different widths: a u16 for the number of fusion groups but a u8 for the objects
// in one, and the reverse for transfer groups, whose sources and targets each have a u16. Targets
// have no tier byte, unlike fusion objects and sources.
QByteArray exaltationDialogRefresh(const QList<QList<TPeerForgeObject>>& fusionGroups,
    const QList<TPeerForgeTransferGroup>& transferGroups, uint8_t dustLimit)
{
    TPeerMessageBytes message(0x87);
    message.u16(static_cast<uint32_t>(fusionGroups.size()));
    for (const QList<TPeerForgeObject>& group : fusionGroups) {
        message.u8(static_cast<uint32_t>(group.size()));
        for (const TPeerForgeObject& object : group)
            message.u16(object.typeId).u8(object.tier).u16(object.count);
    }
    message.u8(static_cast<uint32_t>(transferGroups.size()));
    for (const TPeerForgeTransferGroup& group : transferGroups) {
        message.u16(static_cast<uint32_t>(group.sources.size()));
        for (const TPeerForgeObject& source : group.sources)
            message.u16(source.typeId).u8(source.tier).u16(source.count);
        message.u16(static_cast<uint32_t>(group.targets.size()));
        for (const auto& [typeId, count] : group.targets)
            message.u16(typeId).u16(count);
    }
    return message.u8(dustLimit);
}

// Names the input object first and then the result, each as type id and tier without an amount.
// The closing 0 is always sent, whatever the action or outcome.
QByteArray exaltationResult(uint8_t action, bool success, const TPeerForgeObject& input, const TPeerForgeObject& result)
{
    return TPeerMessageBytes(0x8A)
        .u8(action)
        .boolean(success)
        .u16(input.typeId)
        .u8(input.tier)
        .u16(result.typeId)
        .u8(result.tier)
        .u8(0);
}

QByteArray exaltationHistory(uint16_t page, uint16_t pageCount, const QList<TPeerForgeHistoryEntry>& entries)
{
    TPeerMessageBytes message(0x88);
    message.u16(page).u16(pageCount).u8(static_cast<uint32_t>(entries.size()));
    for (const TPeerForgeHistoryEntry& entry : entries)
        message.u32(entry.timestamp).u8(entry.action).string(entry.description).boolean(entry.highlighted);
    return message;
}

// Counts and limits come from the struct without a length, while the two id lists carry one: a u8
// for owned houses and a u16 for auctioned ones.
QByteArray cyclopediaStaticHouseData(const TPeerHouseSummary& summary)
{
    TPeerMessageBytes message(0xC6);
    message.u32(summary.date);
    for (uint8_t count : summary.counts)
        message.u8(count);
    for (uint8_t limit : summary.limits)
        message.u8(limit);
    message.u8(static_cast<uint32_t>(summary.ownedIds.size()));
    for (uint32_t id : summary.ownedIds)
        message.u32(id);
    message.u16(static_cast<uint32_t>(summary.auctionedIds.size()));
    for (uint32_t id : summary.auctionedIds)
        message.u32(id);
    return message;
}

// Each house starts with its id, the rentable flag and the state, and the state decides the rest.
// State 1 ends there and state 0 describes an auction. The others have a renter, with a transfer
// added for state 3 and a date for state 4. Houses have no length, so one wrong branch garbles all
// that follow.
QByteArray cyclopediaCurrentHouseData(const QList<TPeerHouse>& houses)
{
    TPeerMessageBytes message(0xC7);
    message.u16(static_cast<uint32_t>(houses.size()));
    for (const TPeerHouse& house : houses) {
        message.u32(house.id).boolean(house.rentable).u8(house.state);
        if (house.state == 0) {
            // No bid limit of the character's own.
            message.string(house.bidder).boolean(false).u8(0);
            // The end and the highest bid exist only if someone has bid. An empty bidder name is
            // what tells the reader that they're absent.
            if (!house.bidder.isEmpty())
                message.u32(house.auctionEnd).u64(house.highestBid);
            continue;
        }
        if (house.state == 1)
            continue;
        message.string(house.renter).u32(house.paidUntil).boolean(house.own);
        // Two more bytes for the character's own house. States 3 and 4 add another one at their
        // end under the same condition, so `own` affects the layout in two places.
        if (house.own)
            message.u8(0).u8(0);
        if (house.state == 3) {
            // Not offered to the character, so no accept and reject reasons.
            message.u32(house.changeDate).string(house.newOwner).boolean(false).u64(house.transferPrice).boolean(false);
            if (house.own)
                message.u8(0);
        } else if (house.state == 4) {
            message.u32(house.changeDate);
            if (house.own)
                message.u8(0);
        }
    }
    return message;
}

// The outbid flag is sent only for action 1 with result 0. In the other cases the message ends
// with the result and the argument is ignored.
QByteArray cyclopediaHouseActionResult(uint32_t houseId, uint8_t action, uint8_t result, bool outbid)
{
    TPeerMessageBytes message(0xC3);
    message.u32(houseId).u8(action).u8(result);
    if (action == 1 && result == 0)
        message.boolean(outbid);
    return message;
}

// The general form of opcode 0xDD, for kinds other than the marker above. The fields must already
// be encoded in the layout of that kind.
QByteArray cyclopediaMapData(uint8_t kind, const QByteArray& fields)
{
    return TPeerMessageBytes(0xDD).u8(kind).raw(fields);
}

namespace {

// Writes the two fields that the boss list and the assignable bosses share. It returns the message
// so that a caller can go on with its own fields, as bosstiary() does with kills and grade.
TPeerMessageBytes& bosstiaryBoss(TPeerMessageBytes& message, uint32_t raceId, uint8_t rarity)
{
    return message.u32(raceId).u8(rarity);
}

// Writes a look in one of two lengths. A non-zero look type is followed by the colours and
// add-ons; look type 0 is followed by a u16 of 0 and nothing else, so the colours in the struct
// are then ignored.
TPeerMessageBytes& look(TPeerMessageBytes& message, const TPeerLook& look)
{
    message.u16(look.lookType);
    if (look.lookType == 0)
        return message.u16(0);
    for (const uint8_t colour : look.colours)
        message.u8(colour);
    return message.u8(look.addOns);
}

} // namespace

// Starts without an opcode, so the result is a fragment to splice into another message with raw().
// The u16 of 0 stands between the look and the direction.
QByteArray showOffSocketDetails(const TPeerLook& outfit, uint8_t direction, bool showsSocket)
{
    TPeerMessageBytes details;
    return look(details, outfit).u16(0).u8(direction).boolean(showsSocket);
}

// Sends all nine kill values and then all nine point values, not in pairs. The 18 numbers have no
// count, since both arrays have a fixed size.
QByteArray bosstiaryStaticData(const std::array<uint16_t, 9>& unlockKills, const std::array<uint16_t, 9>& bossPoints)
{
    TPeerMessageBytes message(0x61);
    for (const auto* table : { &unlockKills, &bossPoints })
        for (const uint16_t value : *table)
            message.u16(value);
    return message;
}

QByteArray bosstiary(const QList<TPeerBosstiaryBoss>& bosses)
{
    TPeerMessageBytes message(0x73);
    message.u16(static_cast<uint32_t>(bosses.size()));
    for (const TPeerBosstiaryBoss& boss : bosses)
        bosstiaryBoss(message, boss.raceId, boss.rarity).u32(boss.kills).u8(boss.grade);
    return message;
}

// Writes the three slots in one of three lengths. A locked slot has its flag and the points that
// unlock it, an unlocked empty one has its flag and race id 0, and a filled one has all the
// details.
QByteArray bossSlots(uint32_t currentPoints, uint32_t maximumPoints, uint16_t lootBonus, uint16_t nextLootBonus,
    const std::array<TPeerBossSlot, 3>& bossSlots, const QList<std::pair<uint32_t, uint8_t>>& assignable)
{
    TPeerMessageBytes message(0x62);
    message.u32(currentPoints).u32(maximumPoints).u16(lootBonus).u16(nextLootBonus);
    for (const TPeerBossSlot& slot : bossSlots) {
        message.boolean(slot.unlocked);
        if (!slot.unlocked) {
            message.u32(slot.unlockPoints);
            continue;
        }
        message.u32(slot.boss.raceId);
        // A race id of 0 marks a free slot, and the reader stops there as well. Its bonuses and
        // reset price aren't sent even if the struct has values for them.
        if (slot.boss.raceId == 0)
            continue;
        message.u8(slot.boss.rarity).u32(slot.boss.kills).u16(slot.lootBonus).u8(slot.killBonus).u8(slot.boss.grade);
        message.u32(slot.resetPrice).boolean(slot.boosted);
    }
    // The flag replaces the count for an empty list: with nothing to assign, the message ends here
    // and no u16 of 0 follows.
    message.boolean(!assignable.isEmpty());
    if (!assignable.isEmpty()) {
        message.u16(static_cast<uint32_t>(assignable.size()));
        for (const auto& [raceId, rarity] : assignable)
            bosstiaryBoss(message, raceId, rarity);
    }
    return message;
}

QByteArray bossTracking(const QList<std::pair<uint32_t, uint64_t>>& bosses)
{
    TPeerMessageBytes message(0xBD);
    message.u16(static_cast<uint32_t>(bosses.size()));
    for (const auto& [raceId, cooldownEnd] : bosses)
        message.u32(raceId).u64(cooldownEnd);
    return message;
}

QByteArray bosstiaryHighlight(uint32_t raceId)
{
    return TPeerMessageBytes(0xE6).u32(raceId);
}

// The race id is 16 bits wide for the current boss but 32 bits in the list of skins. Both kinds of
// look go through look(), so a skin with look type 0 is shorter than the others.
QByteArray configureBossPodium(const TPeerPodium& podium)
{
    TPeerMessageBytes message(0xC2);
    look(message, podium.current).u16(podium.currentRaceId).u16(static_cast<uint32_t>(podium.skins.size()));
    for (const TPeerPodiumSkin& skin : podium.skins)
        look(message.string(skin.name).u32(skin.raceId), skin.look);
    message.u16(podium.position[0]).u16(podium.position[1]).u8(podium.position[2]);
    return message.u16(podium.typeId)
        .u8(podium.stackPosition)
        .boolean(podium.showSocket)
        .boolean(podium.showBoss)
        .u8(podium.direction);
}

// Whether a type has a tier byte depends on the object data, which this builder doesn't know, so
// the caller passes the test. It must agree with the reader's data for each type. An empty
// function throws std::bad_function_call at the first depot entry.
QByteArray marketEnter(uint8_t activeOffers, const QList<std::pair<uint16_t, uint16_t>>& depot,
    const std::function<bool(uint16_t)>& upgradeable)
{
    TPeerMessageBytes message(0xF6);
    message.u8(activeOffers).u16(static_cast<uint32_t>(depot.size()));
    for (const auto& [typeId, count] : depot) {
        message.u16(typeId);
        if (upgradeable(typeId))
            message.u8(0);
        message.u16(count);
    }
    return message;
}

QByteArray marketLeave()
{
    return TPeerMessageBytes(0xF7);
}

// An absent tier leaves the byte out, which differs from tier 0, sent as a zero byte. Use the
// former for types that can't have a tier.
QByteArray marketDetail(uint16_t typeId, std::optional<uint8_t> tier, const QStringList& texts,
    const QList<TPeerMarketDay>& buyDays, const QList<TPeerMarketDay>& sellDays)
{
    TPeerMessageBytes message(0xF8);
    message.u16(typeId);
    if (tier)
        message.u8(*tier);
    // Exactly 22 texts are sent whatever the length of the list. value() gives an empty string
    // past the end, so a test may pass only the first few; texts beyond the 22nd are ignored.
    for (int index = 0; index < 22; ++index)
        message.string(texts.value(index));
    for (const QList<TPeerMarketDay>* days : { &buyDays, &sellDays }) {
        message.u8(static_cast<uint32_t>(days->size()));
        for (const TPeerMarketDay& day : *days)
            message.u32(day.transactions).u64(day.total).u64(day.highest).u64(day.lowest);
    }
    return message;
}

// Lists buy offers and then sell offers. For kind 3 the type and tier stand once in the header;
// for other kinds each offer has its own.
QByteArray marketBrowse(uint8_t kind, uint16_t typeId, std::optional<uint8_t> tier,
    const QList<TPeerMarketOffer>& buy, const QList<TPeerMarketOffer>& sell)
{
    constexpr uint8_t history = 1;
    constexpr uint8_t oneType = 3;
    TPeerMessageBytes message(0xF9);
    message.u8(kind);
    if (kind == oneType) {
        message.u16(typeId);
        if (tier)
            message.u8(*tier);
    }
    for (const QList<TPeerMarketOffer>* side : { &buy, &sell }) {
        message.u32(static_cast<uint32_t>(side->size()));
        for (const TPeerMarketOffer& offer : *side) {
            message.u32(offer.timestamp).u16(offer.counter);
            if (kind != oneType) {
                message.u16(offer.typeId);
                if (offer.tier)
                    message.u8(*offer.tier);
            }
            message.u16(offer.amount).u64(offer.piecePrice);
            // The tail depends on the kind: the state byte for kind 1, the bidder's name for kind
            // 3 and nothing otherwise.
            if (kind == history)
                message.u8(offer.state);
            else if (kind == oneType)
                message.string(offer.bidder);
        }
    }
    return message;
}

// An invalid balance consists of the flag alone. The four amounts are then ignored rather than
// sent as zeros.
QByteArray creditBalance(bool valid, int32_t total, int32_t transferable, int32_t reserved, int32_t tournament)
{
    TPeerMessageBytes message(0xDF);
    message.boolean(valid);
    if (valid) {
        for (const int32_t amount : { total, transferable, reserved, tournament })
            message.u32(static_cast<uint32_t>(amount));
    }
    return message;
}

// The parent's name follows the images and ties the flat list into a tree. A top-level category
// would pass an empty parent, which still takes two bytes.
QByteArray storeCategories(const QList<TPeerStoreCategory>& categories)
{
    TPeerMessageBytes message(0xFB);
    message.u16(static_cast<uint32_t>(categories.size()));
    for (const TPeerStoreCategory& category : categories) {
        message.string(category.name).u8(0).u8(static_cast<uint32_t>(category.images.size()));
        for (const QString& image : category.images)
            message.string(image);
        message.string(category.parent);
    }
    return message;
}

// Sends the reason texts once at the start, while each offer refers to its reasons by number. Each
// offer has one price entry, and its id is written twice, near the start and near the end.
QByteArray storeOffers(
    const QString& category, const QStringList& reasons, const QList<TPeerStoreOffer>& offers, uint32_t preselectedOfferId)
{
    constexpr uint8_t sortByName = 2;
    constexpr uint8_t pictureByName = 0;
    TPeerMessageBytes message(0xFC);
    message.string(category).u32(preselectedOfferId).u8(sortByName).u8(0).string(QString());
    message.u16(static_cast<uint32_t>(reasons.size()));
    for (const QString& reason : reasons)
        message.string(reason);
    message.u16(static_cast<uint32_t>(offers.size()));
    for (const TPeerStoreOffer& offer : offers) {
        // An offer is disabled exactly when it has reasons, so the flag and the list can't
        // disagree. An enabled offer has no count byte.
        const bool disabled = !offer.disabledReasons.isEmpty();
        message.string(offer.name).u8(1).u32(offer.id).u16(1).u32(offer.price).u8(0).boolean(disabled);
        if (disabled) {
            message.u8(static_cast<uint32_t>(offer.disabledReasons.size()));
            for (const uint16_t reason : offer.disabledReasons)
                message.u16(reason);
        }
        // No highlight: neither sale end nor base price follow.
        message.u8(0);
        message.u8(pictureByName).string(offer.image);
        message.u8(0).string(QString()).u16(0).u32(offer.id).boolean(false).u16(0);
    }
    // The category name also decides how the message ends: "Home" adds two bytes, "Search" adds
    // one and other names add nothing. The comparison is exact, so a different spelling changes
    // the layout.
    if (category == QLatin1String("Home"))
        message.u8(0).u8(5);
    else if (category == QLatin1String("Search"))
        message.boolean(false);
    return message;
}

QByteArray storeSuccess(uint8_t kind, const QString& text)
{
    return TPeerMessageBytes(0xFE).u8(kind).string(text);
}

QByteArray offerDescription(uint32_t offerId, const QString& text)
{
    return TPeerMessageBytes(0xEA).u32(offerId).string(text);
}

QByteArray storeError(uint8_t kind, const QString& text)
{
    return TPeerMessageBytes(0xE0).u8(kind).string(text);
}

// Amounts may be negative, for example for a purchase, and are sent as two's complement. The
// number of entries is one byte, so a page holds at most 255.
QByteArray transactionHistory(uint32_t page, uint32_t pageCount, const QList<TPeerStoreHistoryEntry>& entries)
{
    TPeerMessageBytes message(0xFD);
    message.u32(page).u32(pageCount).u8(static_cast<uint32_t>(entries.size()));
    for (const TPeerStoreHistoryEntry& entry : entries) {
        // The currency comes before the description on the wire.
        message.u32(entry.id).u32(entry.time).u8(0).u32(static_cast<uint32_t>(entry.amount)).u8(0);
        message.string(entry.description).boolean(false);
    }
    return message;
}

namespace {
// The full description of an imbuement, used for filled slots and for the available list alike, so
// both stay in the same layout.
void appendImbuement(TPeerMessageBytes& message, const TPeerImbuement& imbuement)
{
    message.u32(imbuement.id).string(imbuement.name).string(imbuement.description).string(imbuement.category);
    message.u16(imbuement.iconId).u32(imbuement.durationSeconds).boolean(imbuement.premiumOnly);
    message.u8(static_cast<uint32_t>(imbuement.sources.size()));
    for (const TPeerImbuementSource& source : imbuement.sources)
        message.u16(source.typeId).string(source.name).u16(source.count);
    message.u32(imbuement.goldCost).u8(imbuement.successRate).u32(imbuement.protectionGoldCost);
}
} // namespace

// Sends the slots, the imbuements on offer and the sources the player has. Their counts are a u8,
// a u16 and a u32, in that order. The optional tier works as in marketDetail(): no value means no
// byte.
QByteArray imbuingDialogRefresh(uint16_t typeId, std::optional<uint8_t> tier,
    const QList<TPeerImbuementSlot>& imbuementSlots, const QList<TPeerImbuement>& available,
    const QList<std::pair<uint16_t, uint16_t>>& ownedSources)
{
    TPeerMessageBytes message(0xEB);
    message.u16(typeId);
    if (tier)
        message.u8(*tier);
    message.u8(static_cast<uint32_t>(imbuementSlots.size()));
    for (const TPeerImbuementSlot& slot : imbuementSlots) {
        message.boolean(slot.filled);
        // An empty slot is a single 0 byte; its imbuement, time and clearing cost are left out.
        if (!slot.filled)
            continue;
        appendImbuement(message, slot.imbuement);
        message.u32(slot.remainingSeconds).u32(slot.clearingCost);
    }
    message.u16(static_cast<uint32_t>(available.size()));
    for (const TPeerImbuement& imbuement : available)
        appendImbuement(message, imbuement);
    message.u32(static_cast<uint32_t>(ownedSources.size()));
    for (const auto& [sourceTypeId, count] : ownedSources)
        message.u16(sourceTypeId).u16(count);
    return message;
}

QByteArray closeImbuingDialog()
{
    return TPeerMessageBytes(0xEC);
}

// A shorter view than the dialog's: a filled slot has just the name, icon, remaining time and a
// constant true. An empty slot has its flag alone, so the slot count must include the empty ones.
QByteArray imbuementDurations(const QList<TPeerImbuedObject>& objects)
{
    TPeerMessageBytes message(0x5D);
    message.u8(static_cast<uint32_t>(objects.size()));
    for (const TPeerImbuedObject& object : objects) {
        message.u8(object.position).raw(object.thing).u8(static_cast<uint32_t>(object.imbuementSlots.size()));
        for (const TPeerImbuementSlot& slot : object.imbuementSlots) {
            message.boolean(slot.filled);
            if (slot.filled)
                message.string(slot.imbuement.name).u16(slot.imbuement.iconId).u32(slot.remainingSeconds).boolean(true);
        }
    }
    return message;
}

QByteArray showMessageDialog(uint8_t type, const QString& text)
{
    return TPeerMessageBytes(0xED).u8(type).string(text);
}

// Neither the flags nor the name lists have an overall count, so the reader knows them by
// position. Each list has its own count, and an empty one is still sent as 00 00.
QByteArray updateExivaOptions(const TPeerExivaOptions& options)
{
    TPeerMessageBytes message(0xCA);
    for (const bool flag : options.flags)
        message.boolean(flag);
    for (const QStringList& names : options.lists) {
        message.u16(static_cast<uint32_t>(names.size()));
        for (const QString& name : names)
            message.string(name);
    }
    return message;
}

QByteArray blessingsDialog(const TPeerBlessingsDialog& dialog)
{
    TPeerMessageBytes message(0x9B);
    message.u8(static_cast<uint32_t>(dialog.blessings.size()));
    for (const TPeerBlessingCount& blessing : dialog.blessings)
        message.u16(blessing.blessing).u8(blessing.charges).u8(blessing.chargesFromStore);
    message.boolean(dialog.promoted);
    for (const uint8_t figure : dialog.figures)
        message.u8(figure);
    message.boolean(dialog.skull).boolean(dialog.amuletOfLoss);
    message.u8(static_cast<uint32_t>(dialog.history.size()));
    for (const TPeerBlessingHistoryEntry& entry : dialog.history)
        message.u32(entry.time).u8(entry.kind).string(entry.description);
    return message;
}

// Sums up the same dialog data that blessingsDialog() sends in full, so a test can use one struct
// for both messages and keep them consistent.
QByteArray heldBlessings(const TPeerBlessingsDialog& dialog)
{
    constexpr uint8_t noBlessings = 1;
    constexpr uint8_t someBlessings = 2;
    constexpr uint8_t allBlessings = 3;
    uint16_t mask = 0;
    int held = 0;
    for (const TPeerBlessingCount& blessing : dialog.blessings) {
        // Bought and store charges count alike: one of either kind is enough to hold the blessing,
        // and an entry with none sets no bit.
        if (blessing.charges + blessing.chargesFromStore == 0)
            continue;
        // The blessing's value is used as a bit. If those with values 2 and 8 are held out of
        // three, the mask is 10, `held` is 2 and the completion becomes 2, for some.
        mask |= blessing.blessing;
        ++held;
    }
    // Zero is tested first because a dialog without blessings has held and size both 0, and would
    // otherwise count as having them all.
    const uint8_t completion = held == 0 ? noBlessings : held == dialog.blessings.size() ? allBlessings : someBlessings;
    return TPeerMessageBytes(0x9C).u16(mask).u8(completion);
}

} // namespace quarn::testsupport::peers
