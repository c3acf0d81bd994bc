#pragma once
// The player's equipment and the containers he opened in the test world: it answers the
// client's object requests (use, move, equip, close, up, seek and object names) with the
// server's inventory and container messages, and logs what happened.

#include "TTestWorldDescription.h"
#include "TTestWorldMap.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace quarn::testworld {

class TTestWorldInventory {
public:
    TTestWorldInventory(
        const TTestWorldDescription& description, const TTestWorldMap& map, std::function<void(const QString&)> log);

    // The character's equipment, containers and supply stash as it left them in this world's life (the world's own at
    // its first entry); of the containers it had open, those it carries stay open, as a server reopens them at a
    // login. The messages that show the equipment.
    QByteArray enterWorld(const QString& character);
    // The messages that show the containers open at entry, which come before the login's end.
    QByteArray reopenedContainers() const;
    // Each returns the messages that answer the request; empty when nothing is to be said.
    QByteArray use(const TTestWorldPosition& at, uint16_t typeId, uint8_t index, uint8_t containerId);
    QByteArray move(
        const TTestWorldPosition& from, uint16_t typeId, uint8_t index, const TTestWorldPosition& to, uint8_t amount);
    QByteArray equip(uint16_t typeId);
    QByteArray close(uint8_t containerId);
    QByteArray up(uint8_t containerId);
    QByteArray seek(uint8_t containerId, uint16_t firstIndex);
    QByteArray names(const QList<std::pair<uint16_t, uint8_t>>& kinds) const;
    // The supply stash as it is now.
    QByteArray stash() const;
    // Takes `amount` of a type out of the supply stash into the worn backpack: stacks of at most 100 of a
    // cumulative type, single objects of any other; with `showStash` the stash as it is then follows. What it cannot
    // grant it answers with the retrieve error dialog.
    QByteArray retrieve(uint16_t typeId, uint32_t amount, bool showStash = true);
    // What the player wears, by inventory slot.
    const std::map<int, TThing>& equipment() const { return m_equipment; }
    // What the supply stash holds now, by object type.
    const std::map<uint16_t, uint32_t>& stashContents() const { return m_stash; }
    // Why the worn backpack cannot take `objects` more objects; empty when it can.
    QString backpackRefusal(int objects = 1) const;
    // Puts `thing` into the worn backpack, which must take it (see backpackRefusal), and names what the player
    // carries now.
    QByteArray putIntoBackpack(const TThing& thing);
    // The objects that `amount` pieces of a type make: stacks of at most 100 of a cumulative type, single objects of
    // any other.
    int objectsOf(uint16_t typeId, uint32_t amount) const;
    // Puts `amount` pieces of a type into the worn backpack, which must have room for their objects (see
    // backpackRefusal and objectsOf), and names what the player carries now.
    QByteArray putIntoBackpack(uint16_t typeId, uint32_t amount);
    // Takes up to `amount` pieces of a type from the containers the player carries, and from the equipment slots too
    // with `withEquipment`; sets `taken` to the pieces it took and names what the player carries now.
    QByteArray takeCarried(uint16_t typeId, uint32_t amount, bool withEquipment, uint32_t& taken);
    // What the player carries, worn and in the worn containers at any depth: pieces by type.
    std::map<uint16_t, uint32_t> carriedCounts() const;
    // Why `to` cannot take one object that comes from none of the player's places (the depot search's depot or
    // inbox): `to` is a slot of an open container or an equipment slot whose worn container takes it. Empty when it
    // can.
    QString dropRefusal(const TTestWorldPosition& to) const;
    // Puts `thing` at `to`, which must take it (see dropRefusal), and names what the player carries now.
    QByteArray drop(const TTestWorldPosition& to, const TThing& thing);
    // Tells the player that a request failed, and logs it.
    QByteArray refuse(const QString& text) const;
    // What a player looking at the thing of that type at `at` (a field, an inventory slot or a container's slot)
    // sees: "You see …"; empty when no such thing lies there.
    QString look(const TTestWorldPosition& at, uint16_t typeId) const;
    // The thing at an inventory slot or a slot of an open container, whatever its type (an inspection names only the
    // place); none for an empty place or a map field.
    std::optional<TThing> carriedAt(const TTestWorldPosition& at) const;
    // The thing's name as the world gives it: a container's own name ("coin satchel"), else its type's; empty when
    // the world names neither.
    QString nameOf(const TThing& thing) const;
    // What a player looking at the thing sees, wherever it lies: "You see 37 gold coins.".
    QString seen(const TThing& thing) const;
    // The name of an object type, as a refusal names it: its number only when the world does not name it.
    QString nameOf(uint16_t typeId) const;
    // A name with its indefinite article.
    static QString withArticle(const QString& name);
    // A number of objects of one name as the world's texts give it: "a torch", "7 gold coins". With a type id the
    // name is coded with it ("7 {3031|gold coins}"), as loot messages name objects for the client to colour.
    static QString countedName(const QString& name, int count, uint16_t codedTypeId = 0);

private:
    // A place the client names: a map field, an inventory slot or a slot of an open container.
    struct TPlace {
        enum class EKind { Map, Inventory, Container } kind = EKind::Map;
        TTestWorldPosition at;
        int slot = 0;
        uint8_t containerId = 0;
        int index = 0;
    };
    struct TOpenContainer {
        TThing thing;
        // The contents the container lies in, or -1.
        int parent = -1;
        int firstIndex = 0;
    };

    static TPlace placeOf(const TTestWorldPosition& at);
    // The contents an open container shows, or -1.
    int contentsOf(uint8_t containerId) const;
    // The contents a thing put at `to` goes into: an open container's, or a worn container's for its slot; or -1.
    int containerAt(const TTestWorldPosition& to) const;
    // Why the contents cannot take `objects` more objects; empty when they can.
    QString roomRefusal(int contents, int objects) const;
    // The thing at a place of the player's, of any type, or null.
    const TThing* carriedObject(const TPlace& place) const;
    // The thing of that type at a place of the player's, or none.
    std::optional<TThing> carriedThing(const TPlace& place, uint16_t typeId) const;
    // The thing of that type at the place: on its map field or carried there.
    std::optional<TThing> thingAt(const TPlace& place, uint16_t typeId) const;
    QByteArray containerMessage(uint8_t containerId) const;
    // Takes `amount` of the thing at the place (all of a single object) and says so to the client.
    QByteArray take(const TPlace& place, uint8_t amount, TThing& taken);
    // The same for the object at `index` of container contents, told to every window that shows them.
    QByteArray takeFromContents(int contents, int index, uint8_t amount, TThing& taken);
    // Splits `amount` off a stack into `taken`, when it is less than all of it; what stays behind, or none when the
    // whole object goes.
    std::optional<TThing> splitOff(TThing& taken, uint8_t amount) const;
    QByteArray putIntoContainer(int contents, const TThing& thing);
    // Tells the player, in the supply stash's error dialog, that a retrieval failed, and logs the retrieval `asked`
    // for with the reason.
    QByteArray refuseRetrieval(const QString& asked, const QString& text) const;
    // Moves `thing` from `source` into the container contents `contents`, or refuses it.
    QByteArray moveIntoContainer(const TPlace& source, uint8_t amount, TThing& thing, int contents);
    QByteArray putIntoSlot(int slot, const TThing& thing);
    // Whether `contents` is the container of `thing` or lies in it.
    bool liesIn(int contents, const TThing& thing) const;
    // The contents of the containers the player wears and of those lying in them, at any depth.
    std::set<int> carriedContents() const;
    // What the player carries, by type, for the inventory summary.
    QByteArray summary() const;
    bool isCumulative(uint16_t typeId) const;

    // What one character carries and keeps, and the windows it had open.
    struct TBelongings {
        QList<TContainerContents> containers;
        std::map<int, TThing> equipment;
        std::map<uint16_t, uint32_t> stash;
        std::map<uint8_t, TOpenContainer> open;
    };

    const TTestWorldDescription& m_description;
    const TTestWorldMap& m_map;
    std::function<void(const QString&)> m_log;
    QList<TContainerContents> m_containers;
    std::map<int, TThing> m_equipment;
    std::map<uint16_t, uint32_t> m_stash;
    std::map<uint8_t, TOpenContainer> m_open;
    // The character whose belongings the members above hold, and those of the others who played, by name.
    QString m_character;
    std::map<QString, TBelongings> m_kept;
    // Each contents the player opened: its container object and the contents that object lies in, or -1.
    std::map<int, std::pair<TThing, int>> m_owners;
};

} // namespace quarn::testworld
