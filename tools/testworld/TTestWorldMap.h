#pragma once
// The test world's map while it runs: the things on every field, the creatures and where they
// stand, and the map descriptions the client is sent, with the creatures it already knows.

#include "TTestWorldDescription.h"
#include "support/peers/PeerServerMessages.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace quarn::testworld {

class TTestWorldMap {
public:
    // The map window: 18 x 14 fields, the player in column 8 and row 6.
    static constexpr int WindowWidth = 18;
    static constexpr int WindowHeight = 14;
    static constexpr int CentreColumn = 8;
    static constexpr int CentreRow = 6;
    // The part of the window that the client shows: 15 x 11 fields around the player.
    static constexpr int ShownFirstColumn = 1;
    static constexpr int ShownFirstRow = 1;
    static constexpr int ShownWidth = 15;
    static constexpr int ShownHeight = 11;
    static constexpr int GroundFloor = 7;
    // The x of a place that is no map field: an inventory slot or a container's slot.
    static constexpr int OffMapX = 0xFFFF;

    explicit TTestWorldMap(const TTestWorldDescription& description);

    void addCreature(const testsupport::peers::TPeerPlayerCreature& creature, const TTestWorldPosition& at);
    void removeCreature(uint32_t creatureId);
    // Moves a creature and turns it towards the step; returns its stack position before the move.
    uint8_t moveCreature(uint32_t creatureId, const TTestWorldPosition& to);
    void turnCreature(uint32_t creatureId, uint8_t direction);
    std::optional<TTestWorldPosition> positionOf(uint32_t creatureId) const;
    const testsupport::peers::TPeerPlayerCreature* creature(uint32_t creatureId) const;
    std::optional<uint32_t> creatureNamed(const QString& name) const;
    uint8_t stackPosition(uint32_t creatureId) const;
    // The creature that stands on the field at the client's stack position `stackPosition`, if one does.
    std::optional<uint32_t> creatureAt(const TTestWorldPosition& at, uint8_t stackPosition) const;
    // Ground, nothing blocking, no creature.
    bool isWalkable(const TTestWorldPosition& at) const;
    // Ground, nothing blocking; creatures may stand there.
    bool canHoldThings(const TTestWorldPosition& at) const;
    struct TTakenThing {
        TThing thing;
        uint8_t stackPosition = 0;
        // What is left of a split stack, in the taken thing's place.
        std::optional<TThing> rest;
    };
    // Takes `amount` of the field's thing of type `typeId` (all of it for 0, for more than it holds and for a
    // thing that does not stack); none when the field holds no such thing.
    std::optional<TTakenThing> takeThing(const TTestWorldPosition& at, uint16_t typeId, uint8_t amount);
    // Lays the thing on top of the field's things; returns its stack position.
    uint8_t putThing(const TTestWorldPosition& at, const TThing& thing);
    // The container thing whose type lies at `at`, if any.
    const TThing* thingAt(const TTestWorldPosition& at, uint16_t typeId) const;
    // Shows `display` on the show-off socket of type `typeId` at `at`; returns the socket's stack position, none when
    // the field holds no such socket.
    std::optional<uint8_t> setSocketDisplay(
        const TTestWorldPosition& at, uint16_t typeId, const TSocketDisplay& display);
    // The thing the client sees on top of the field: the first above the creatures (the protocol counts a stack from
    // the top down), else the last below them; none on an empty field.
    const TThing* topThing(const TTestWorldPosition& at) const;
    // A thing as a field or a container holds it: its id and the bytes its kind adds.
    QByteArray thingBytes(const TThing& thing) const;

    // Whether the field lies in the map window the client of a player at `centre` is sent.
    static bool isInWindow(const TTestWorldPosition& centre, const TTestWorldPosition& at);
    // Whether the player at `centre` sees the field: the 15 x 11 fields of the map window that the client shows, all
    // but its first column and row and its last two, which the client only holds for what comes into view.
    static bool isInView(const TTestWorldPosition& centre, const TTestWorldPosition& at);
    // The fields of the part of the window around `centre` that starts at `column`, `row` (of the
    // player's floor), floors deepest first; creatures the client does not know yet are sent in full
    // and then count as known.
    QList<QByteArray> windowFields(
        const TTestWorldPosition& centre, int column, int row, int width, int height, std::set<uint32_t>& known) const;
    QByteArray creatureBytes(uint32_t creatureId, std::set<uint32_t>& known) const;

private:
    struct TField {
        QList<TThing> things;
        QList<uint32_t> creatures;
    };

    // The column and row of the map window around `centre` where the client draws the field; none below the ground
    // floor, which the window does not hold.
    static std::optional<std::pair<int, int>> windowColumnAndRow(
        const TTestWorldPosition& centre, const TTestWorldPosition& at);
    QByteArray fieldBytes(const TField& field, std::set<uint32_t>& known) const;
    bool isBelowCreatures(const TThing& thing) const;
    // The stack position the client gives the field's thing at `index`.
    uint8_t thingStackPosition(const TField& field, int index) const;

    const TTestWorldDescription& m_description;
    std::map<TTestWorldPosition, TField> m_fields;
    std::map<uint32_t, std::pair<testsupport::peers::TPeerPlayerCreature, TTestWorldPosition>> m_creatures;
};

} // namespace quarn::testworld
