#pragma once
// The test world's depot search: opened from a depot locker's window, it lists the object types of the player's
// depot, inbox and supply stash with their counts, tells where one type lies, retrieves a stack of it from the depot
// or the inbox (or an amount from the stash) into the backpack and moves a found stack where the player drops it,
// each logged. The depot and the
// inbox live as long as the world.

#include "TTestWorldDescription.h"
#include "TTestWorldInventory.h"
#include "TTestWorldMap.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldDepotSearch {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientRetrieve = 0x29;
    static constexpr uint8_t ClientOpen = 0x92;
    static constexpr uint8_t ClientClose = 0x93;
    static constexpr uint8_t ClientSearchType = 0x94;

    TTestWorldDepotSearch(const TDepotSearchDescription& description, const TTestWorldMap& map,
        TTestWorldInventory& inventory, std::function<void(const QString&)> log);

    // Reads one depot search request and sets `answer` to the messages that answer it; false for any other opcode.
    // A request cut short is answered with nothing.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);
    // Whether the client names a found stack of the depot or the inbox: off the map, at the place's row, the stack's
    // index among the found ones as z.
    static bool isPlace(const TTestWorldPosition& at);
    // What a player looking at the found stack of the type at `at` (see isPlace) sees; empty when none lies there.
    QString look(const TTestWorldPosition& at, uint16_t typeId);
    // Moves the found stack of the type at `from` (see isPlace), or `amount` pieces of it, to `to`; the detail list
    // follows.
    QByteArray move(const TTestWorldPosition& from, uint16_t typeId, const TTestWorldPosition& to, uint8_t amount);
    // Takes `amount` of a type out of the supply stash into the backpack, as the search's stash place asks; the
    // detail list follows what was taken.
    QByteArray retrieveFromStash(uint16_t typeId, uint32_t amount);

private:
    // The found stack of the type at `at` (see isPlace), or the end of its place's list.
    QList<TThing>::iterator foundStack(const TTestWorldPosition& at, uint16_t typeId);
    QByteArray result() const;
    QByteArray detailList(uint16_t typeId) const;
    QByteArray retrieve(uint16_t typeId, uint8_t source);

    TDepotSearchDescription m_lists;
    const TTestWorldMap& m_map;
    TTestWorldInventory& m_inventory;
    std::function<void(const QString&)> m_log;
};

} // namespace quarn::testworld
