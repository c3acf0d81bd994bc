#pragma once
// The server messages the local game server sends, in the game protocol's byte layout as the
// server writes it: little-endian integers, u16-length Latin-1 strings, biased fixed-point
// numbers, and map descriptions as fields with skip markers.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace quarn::testsupport::peers {

// Appends the protocol's primitive values to a message.
class TPeerMessageBytes {
public:
    explicit TPeerMessageBytes(uint8_t opcode);

    TPeerMessageBytes& u8(uint32_t value);
    TPeerMessageBytes& u16(uint32_t value);
    TPeerMessageBytes& u32(uint32_t value);
    TPeerMessageBytes& u64(uint64_t value);
    TPeerMessageBytes& boolean(bool value);
    TPeerMessageBytes& string(const QString& text);
    // A precision byte p and the value times 10^p, biased by 2147483647.
    TPeerMessageBytes& fixedPoint(uint8_t precision, double value);
    TPeerMessageBytes& raw(const QByteArray& bytes);
    const QByteArray& bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

struct TPeerLoginSuccess {
    uint32_t playerId = 0;
    uint16_t beatDuration = 0;
    double speedA = 0;
    double speedB = 0;
    double speedC = 0;
    bool canReportBugs = false;
    uint16_t unjustifiedPoints = 0;
    uint8_t worldType = 0;
    // 0: no tournament tail.
    uint8_t tournamentType = 0;
    int32_t tournamentValue = 0;
    uint8_t tournamentByte = 0;
    QString storeImageUrl;
};

struct TPeerPlayerCreature {
    uint32_t id = 0;
    QString name;
    uint8_t health = 100;
    uint16_t lookType = 0;
    uint16_t speed = 0;
};

QByteArray loginChallenge(uint32_t value, uint8_t number);
QByteArray loginSuccess(const TPeerLoginSuccess& success);
QByteArray loginError(const QString& text);
QByteArray loginAdvice(const QString& text);
QByteArray loginWait(const QString& text, uint8_t seconds);
QByteArray readyForSecondaryConnection(const QString& text);
QByteArray pendingStateEntered();
QByteArray worldEntered();
// The player died; the fair-fight factor goes out only with the regular death type 0.
QByteArray dead(uint8_t deathType, uint8_t fairFightFactor, bool subsequentBlessing);
QByteArray ping();
QByteArray pingBack();
// A full map around (x, y, z) on a surface floor (z at most 7): every field empty but the
// player's, which holds the ground `groundId` and the player as a creature new to the client.
QByteArray fullMapWithPlayer(uint16_t x, uint16_t y, uint8_t z, uint16_t groundId, const TPeerPlayerCreature& player);
QByteArray playerDataBasic(bool premium, uint32_t premiumUntil, uint8_t vocation, const QList<uint16_t>& spells);
// Health, maximum health, capacity, experience, level; the other values 0.
QByteArray playerDataCurrent(uint32_t health, uint32_t maximumHealth, uint32_t capacity, uint64_t experience, uint16_t level);

} // namespace quarn::testsupport::peers
