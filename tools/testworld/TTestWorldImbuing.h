#pragma once
// The test world's imbuing: using its station opens the imbuing dialog for the first imbued object the player wears;
// applying an imbuement to an empty slot or clearing a filled one is answered with a result box and the dialog anew,
// a request it cannot grant with an error box; the tracker's request is answered with the imbued objects the player
// wears, and so is every change of what he wears while the tracker is on.
// Imbuing costs the imbuement's gold (and its protection's, when asked for), clearing the clearing cost: both are paid
// through the world, which answers with the gold left. Each request is logged. What the player imbues lives as long as
// the world.

#include "TTestWorldDescription.h"
#include "TTestWorldMap.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

namespace quarn::testworld {

class TTestWorldImbuing {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientTrackImbuements = 0x60;
    static constexpr uint8_t ClientApplyImbuement = 0xD5;
    static constexpr uint8_t ClientClearImbuement = 0xD6;
    static constexpr uint8_t ClientCloseImbuingDialog = 0xD7;

    // `pay` takes a price from the player's gold and says whether it could; `goldBalances` are the messages that
    // show the gold left; `equipment` is what the player wears now, by inventory slot.
    TTestWorldImbuing(const TTestWorldDescription& world, const TTestWorldMap& map,
        std::function<void(const QString&)> log, std::function<bool(int64_t)> pay,
        std::function<QByteArray()> goldBalances, std::function<const std::map<int, TThing>&()> equipment);

    // Whether using an object of this type opens the imbuing dialog.
    bool opensAt(uint16_t typeId) const;
    QByteArray open();
    // Reads one imbuing request and sets `answer` to the messages that answer it; false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);
    // While the tracker is on, the worn objects' imbuements anew when what the player wears differs from `before`;
    // else nothing.
    QByteArray wornChanged(const std::map<int, TThing>& before) const;

private:
    QByteArray refresh() const;
    QByteArray durations() const;
    testsupport::peers::TPeerImbuementSlot slotOf(uint32_t imbuementId, uint32_t remainingSeconds) const;
    const testsupport::peers::TPeerImbuement* imbuement(uint32_t id) const;
    QByteArray apply(uint8_t slot, uint32_t imbuementId, bool protection);
    QByteArray clear(uint8_t slot);

    const TTestWorldDescription& m_world;
    const TTestWorldMap& m_map;
    std::function<void(const QString&)> m_log;
    std::function<bool(int64_t)> m_pay;
    std::function<QByteArray()> m_goldBalances;
    std::function<const std::map<int, TThing>&()> m_equipment;
    // The worn imbued objects as the player changes them; the dialog shows the first.
    QList<TImbuedObjectDescription> m_objects;
    bool m_open = false;
    bool m_tracking = false;
};

} // namespace quarn::testworld
