#include "support/peers/PeerServerMessages.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace quarn::testsupport::peers {

TPeerMessageBytes::TPeerMessageBytes(uint8_t opcode)
{
    u8(opcode);
}

TPeerMessageBytes& TPeerMessageBytes::u8(uint32_t value)
{
    m_bytes.append(static_cast<char>(value & 0xFF));
    return *this;
}

TPeerMessageBytes& TPeerMessageBytes::u16(uint32_t value)
{
    return u8(value).u8(value >> 8);
}

TPeerMessageBytes& TPeerMessageBytes::u32(uint32_t value)
{
    return u16(value & 0xFFFF).u16(value >> 16);
}

TPeerMessageBytes& TPeerMessageBytes::u64(uint64_t value)
{
    return u32(static_cast<uint32_t>(value)).u32(static_cast<uint32_t>(value >> 32));
}

TPeerMessageBytes& TPeerMessageBytes::boolean(bool value)
{
    return u8(value ? 1 : 0);
}

TPeerMessageBytes& TPeerMessageBytes::string(const QString& text)
{
    const QByteArray latin1 = text.toLatin1();
    u16(static_cast<uint32_t>(latin1.size()));
    m_bytes += latin1;
    return *this;
}

TPeerMessageBytes& TPeerMessageBytes::fixedPoint(uint8_t precision, double value)
{
    const auto scaled = static_cast<int64_t>(std::llround(value * std::pow(10.0, precision)));
    return u8(precision).u32(static_cast<uint32_t>(scaled + 2147483647));
}

TPeerMessageBytes& TPeerMessageBytes::raw(const QByteArray& bytes)
{
    m_bytes += bytes;
    return *this;
}

QByteArray loginChallenge(uint32_t value, uint8_t number)
{
    return TPeerMessageBytes(0x1F).u32(value).u8(number);
}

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
    const int skipped = std::min(emptyFollowing, 255);
    message.u16(0xFF00u + static_cast<uint32_t>(skipped));
    emptyFollowing -= skipped;
}

// `count` empty fields in a row: each sent one ends itself and covers up to 255 more.
void emptyFields(TPeerMessageBytes& message, int count)
{
    while (count > 0) {
        int following = count - 1;
        endField(message, following);
        count = following;
    }
}
} // namespace

QByteArray fullMapWithPlayer(uint16_t x, uint16_t y, uint8_t z, uint16_t groundId, const TPeerPlayerCreature& player)
{
    // 18 x 14 fields per floor; on the surface floors z down to 0, the player's own floor first.
    constexpr int width = 18;
    constexpr int height = 14;
    const int floors = z + 1;
    const int total = width * height * floors;
    // Columns run from 8 left of the player, rows from 6 above; y varies fastest.
    const int playerIndex = 8 * height + 6;

    TPeerMessageBytes message(0x64);
    message.u16(x).u16(y).u8(z);
    emptyFields(message, playerIndex);
    message.u16(groundId);
    message.u16(97)
        .u32(0)
        .u32(player.id)
        .u8(0)
        .string(player.name)
        .u8(player.health)
        .u8(2)
        .u16(player.lookType)
        .u8(10)
        .u8(20)
        .u8(30)
        .u8(40)
        .u8(0)
        .u16(0)
        .u8(0)
        .u8(0)
        .u16(player.speed)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .boolean(false);
    int following = total - playerIndex - 1;
    endField(message, following);
    emptyFields(message, following);
    return message;
}

QByteArray playerDataBasic(bool premium, uint32_t premiumUntil, uint8_t vocation, const QList<uint16_t>& spells)
{
    TPeerMessageBytes message(0x9F);
    message.boolean(premium).u32(premiumUntil).u8(vocation).boolean(false).u16(static_cast<uint32_t>(spells.size()));
    for (const uint16_t spell : spells)
        message.u16(spell);
    return message.boolean(false);
}

QByteArray playerDataCurrent(
    uint32_t health, uint32_t maximumHealth, uint32_t capacity, uint64_t experience, uint16_t level)
{
    TPeerMessageBytes message(0xA0);
    message.u32(health).u32(maximumHealth).u32(capacity).u64(experience).u16(level);
    message.u8(0).u16(0).u16(0).u16(0).u16(0).u32(0).u32(0).u8(0).u16(0).u16(0).u16(0).u16(0).u16(0);
    return message.boolean(false).u32(0).u32(0);
}

} // namespace quarn::testsupport::peers
