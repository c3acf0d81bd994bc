/*
 * Keeps what a player wears, carries in nested containers and has stowed in the stash, and answers
 * requests on them with the message bytes that show the result. A thing that is a container holds
 * in its container field an index into m_containers, and a negative value otherwise; m_open ties a
 * window's id to such contents, and m_owners records out of which contents they were opened.
 * Requests first resolve a position to a place and the thing there, then check for refusals, and
 * only then take and put. The carried summary is built last, because it counts the state as it
 * stands. enterWorld loads a character's belongings and so comes before the requests.
 */
#include "TTestWorldInventory.h"

#include "support/peers/PeerServerMessages.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {
// A place off the map: x is 0xFFFF, y an inventory slot or 64 plus a container id, z a container's slot.
constexpr int ContainerBaseY = 64;
// The text message mode of refusals and of a use that opens nothing.
constexpr uint8_t FailureMode = 21;
// Shown amid the map, where it is read over an open dialog.
constexpr uint8_t InfoMode = 22;
// The message dialog kind of a retrieval the supply stash cannot grant.
constexpr uint8_t RetrieveErrorDialog = 30;
// The most pieces one cumulative object gets when a retrieved amount is split up; it fits the
// eight-bit count of a thing.
constexpr uint32_t MaximumStack = 100;
// The range of inventory slots a move may put an object into; a target slot outside it is refused.
constexpr int LowestSlot = 1;
constexpr int HighestSlot = 10;
// The slot on the back, where the backpack is worn.
constexpr int BackpackSlot = 3;
} // namespace

// Only the containers are taken from the description here; the worn things and the stash are set
// by enterWorld.
TTestWorldInventory::TTestWorldInventory(
    const TTestWorldDescription& description, const TTestWorldMap& map, std::function<void(const QString&)> log)
    : m_description(description)
    , m_map(map)
    , m_log(std::move(log))
    , m_containers(description.containers)
{
}

// Switches to the given character: the current one's state is stored first, then the new one's is
// loaded, or the description's starting belongings when the character has not been here before.
// Because storing comes first, entering again with the same character finds its own latest state.
// The answer shows the worn things and the summary; the windows come from reopenedContainers.
QByteArray TTestWorldInventory::enterWorld(const QString& character)
{
    // The name is empty until a first character has entered, so there is nothing to store then.
    if (!m_character.isEmpty())
        m_kept[m_character] = { m_containers, m_equipment, m_stash, m_open };
    m_character = character;
    const auto kept = m_kept.find(character);
    // A copy, so that the changes made from now on leave the stored state alone until the next
    // enterWorld replaces it.
    const TBelongings belongings = kept != m_kept.end()
        ? kept->second
        : TBelongings { m_description.containers, m_description.inventory, m_description.stash, {} };
    m_containers = belongings.containers;
    m_equipment = belongings.equipment;
    m_stash = belongings.stash;
    const std::map<uint8_t, TOpenContainer>& wasOpen = belongings.open;
    m_open.clear();
    m_owners.clear();
    // Needs m_equipment and m_containers of the new character, so it comes after both are set.
    const std::set<int> carried = carriedContents();
    for (const auto& [containerId, open] : wasOpen) {
        // A window on contents the player does not carry, such as a chest on the map, stays
        // closed.
        if (carried.count(open.thing.container) == 0)
            continue;
        // The window keeps its id and its parent but starts again at the first page.
        m_open[containerId] = { open.thing, open.parent, 0 };
        m_owners[open.thing.container] = { open.thing, open.parent };
        m_log(QString("reopen %1 as container %2").arg(m_containers[open.thing.container].name).arg(containerId));
    }
    QByteArray messages;
    for (const auto& [slot, thing] : m_equipment)
        messages += peers::setInventory(static_cast<uint8_t>(slot), m_map.thingBytes(thing));
    return messages + summary();
}

// Builds its messages from m_open, which enterWorld has filled, so it has to be called after it.
QByteArray TTestWorldInventory::reopenedContainers() const
{
    QByteArray messages;
    for (const auto& [containerId, open] : m_open)
        messages += containerMessage(containerId);
    return messages;
}

// Collects the numbers of all contents reachable from the worn things, however deeply nested. It
// works through a list of contents still to be looked into: a worn backpack with contents 1 that
// holds a bag with contents 4 gives 1 and 4.
std::set<int> TTestWorldInventory::carriedContents() const
{
    std::set<int> carried;
    std::vector<int> unseen;
    for (const auto& [slot, thing] : m_equipment)
        if (thing.container >= 0)
            unseen.push_back(thing.container);
    while (!unseen.empty()) {
        const int contents = unseen.back();
        unseen.pop_back();
        // Contents already in the set are not looked into again, so the loop ends even if the same
        // contents turn up twice.
        if (!carried.insert(contents).second)
            continue;
        for (const TThing& thing : m_containers[contents].objects)
            if (thing.container >= 0)
                unseen.push_back(thing.container);
    }
    return carried;
}

// Sorts a position into map, inventory or container without checking that anything is there. With
// x at the off-map value, y 3 is inventory slot 3, while y 66 and z 5 are index 5 in the window
// with container id 2.
TTestWorldInventory::TPlace TTestWorldInventory::placeOf(const TTestWorldPosition& at)
{
    TPlace place;
    place.at = at;
    if (at.x != TTestWorldMap::OffMapX)
        return place;
    if (at.y >= ContainerBaseY) {
        place.kind = TPlace::EKind::Container;
        place.containerId = static_cast<uint8_t>(at.y - ContainerBaseY);
        place.index = at.z;
    } else {
        place.kind = TPlace::EKind::Inventory;
        place.slot = at.y;
    }
    return place;
}

// Translates a window's id into the index of its contents in m_containers, or -1 when no such
// window is open. Callers have to test for the negative value before they index with it.
int TTestWorldInventory::contentsOf(uint8_t containerId) const
{
    const auto open = m_open.find(containerId);
    return open == m_open.end() ? -1 : open->second.thing.container;
}

// A type the description does not know counts as not cumulative, so its things are handled as
// single pieces.
bool TTestWorldInventory::isCumulative(uint16_t typeId) const
{
    const auto type = m_description.types.find(typeId);
    return type != m_description.types.end() && type->second.kind == EThingKind::Cumulative;
}

// The pointer leads into m_equipment or into a container's list and holds only until these change,
// which is why carriedThing and carriedAt hand out copies. A closed window, an index out of range
// or a place on the map gives null.
const TThing* TTestWorldInventory::carriedObject(const TPlace& place) const
{
    if (place.kind == TPlace::EKind::Inventory) {
        const auto found = m_equipment.find(place.slot);
        return found == m_equipment.end() ? nullptr : &found->second;
    }
    if (place.kind == TPlace::EKind::Container) {
        const int contents = contentsOf(place.containerId);
        // For a paged container the index counts from the start of the whole contents, not from
        // the page shown.
        if (contents >= 0 && place.index >= 0 && place.index < m_containers[contents].objects.size())
            return &m_containers[contents].objects[place.index];
    }
    return nullptr;
}

// The type must match as well as the place, so a request that names a thing no longer lying there
// finds nothing.
std::optional<TThing> TTestWorldInventory::carriedThing(const TPlace& place, uint16_t typeId) const
{
    const TThing* thing = carriedObject(place);
    if (thing && thing->typeId == typeId)
        return *thing;
    return std::nullopt;
}

std::optional<TThing> TTestWorldInventory::carriedAt(const TTestWorldPosition& at) const
{
    if (const TThing* thing = carriedObject(placeOf(at)))
        return *thing;
    return std::nullopt;
}

// The window must be open, since at() throws on an unknown id. The total is that of the whole
// contents, even when only one page of objects is sent.
QByteArray TTestWorldInventory::containerMessage(uint8_t containerId) const
{
    const TOpenContainer& open = m_open.at(containerId);
    const TContainerContents& contents = m_containers[open.thing.container];
    peers::TPeerContainer message;
    message.containerId = containerId;
    message.containerThing = m_map.thingBytes(open.thing);
    message.name = contents.name;
    message.slotCount = static_cast<uint8_t>(contents.slotCount);
    message.hasParent = open.parent >= 0;
    message.hasPages = contents.pages;
    message.depotSearch = contents.depotSearch;
    message.totalObjects = static_cast<uint16_t>(contents.objects.size());
    message.firstIndex = static_cast<uint16_t>(open.firstIndex);
    // A paged window sends one page, cut short at the end: with 45 objects, 20 slots and a first
    // index of 40, last is 45 and five objects go out. Without pages the first index plays no part
    // and all objects are sent.
    const int last = contents.pages ? std::min<int>(contents.objects.size(), open.firstIndex + contents.slotCount)
                                    : contents.objects.size();
    for (int i = contents.pages ? open.firstIndex : 0; i < last; ++i)
        message.objects.append(m_map.thingBytes(contents.objects[i]));
    return peers::container(message);
}

// Opens the container found at the position in the window asked for and answers with its contents
// from the first page. The index serves only the log.
QByteArray TTestWorldInventory::use(const TTestWorldPosition& at, uint16_t typeId, uint8_t index, uint8_t containerId)
{
    const TPlace place = placeOf(at);
    const std::optional<TThing> thing = thingAt(place, typeId);
    // The parent is the number of the contents, not the id of the window they were seen in, so it
    // still holds when that window closes or shows something else. It is -1 for a container used
    // on the map or in an inventory slot.
    const int parent = place.kind == TPlace::EKind::Container ? contentsOf(place.containerId) : -1;
    if (!thing || thing->container < 0) {
        m_log(QString("use %1 at %2 (%3): nothing to open").arg(typeId).arg(at.toString()).arg(index));
        // A quiet server still answers a use it has nothing for, so that the player sees the click arrive.
        return peers::textMessage(FailureMode, QStringLiteral("You cannot use this object."));
    }
    // A container already shown in a window shows again in that window: a second use, as a double click sends,
    // opens no second window of it.
    const auto shown = std::find_if(m_open.begin(), m_open.end(),
        [&](const auto& window) { return window.second.thing.container == thing->container; });
    if (shown != m_open.end())
        containerId = shown->first;
    // Remembered apart from the window, because up and liesIn follow these entries from contents
    // to contents.
    m_owners[thing->container] = { *thing, parent };
    m_open[containerId] = { *thing, parent, 0 };
    m_log(QString("open %1 at %2 as container %3")
              .arg(m_containers[thing->container].name, at.toString())
              .arg(containerId));
    return containerMessage(containerId);
}

// Finds a thing on the map as well as among the carried ones, so that use and look work for both;
// a move asks carriedThing instead and so accepts carried things only.
std::optional<TThing> TTestWorldInventory::thingAt(const TPlace& place, uint16_t typeId) const
{
    if (place.kind != TPlace::EKind::Map)
        return carriedThing(place, typeId);
    if (const TThing* onMap = m_map.thingAt(place.at, typeId))
        return *onMap;
    return std::nullopt;
}

// Empty when no thing of this type is at the position, as opposed to a thing without a name, for
// which seen has a text.
QString TTestWorldInventory::look(const TTestWorldPosition& at, uint16_t typeId) const
{
    const std::optional<TThing> thing = thingAt(placeOf(at), typeId);
    return thing ? seen(*thing) : QString();
}

QString TTestWorldInventory::seen(const TThing& thing) const
{
    const QString name = nameOf(thing);
    if (name.isEmpty())
        return QStringLiteral("You see nothing special.");
    const auto type = m_description.types.find(thing.typeId);
    // A ground is named as a mass: "You see grass."
    if (type != m_description.types.end() && type->second.kind == EThingKind::Ground)
        return QString("You see %1.").arg(name);
    // The count matters only for cumulative types; anything else is described as a single piece,
    // whatever its count says.
    return QString("You see %1.").arg(countedName(name, isCumulative(thing.typeId) ? thing.count : 1));
}

// The result is empty when neither the contents nor the type has a name, and seen relies on that.
QString TTestWorldInventory::nameOf(const TThing& thing) const
{
    // A container may carry a name of its own ("weathered chest").
    if (thing.container >= 0 && !m_containers[thing.container].name.isEmpty())
        return m_containers[thing.container].name;
    const auto type = m_description.types.find(thing.typeId);
    return type == m_description.types.end() ? QString() : type->second.name;
}

// Falls back to the type's number, so that a message built from it always has something to show.
QString TTestWorldInventory::nameOf(uint16_t typeId) const
{
    const auto type = m_description.types.find(typeId);
    return type == m_description.types.end() || type->second.name.isEmpty() ? QString::number(typeId)
                                                                             : type->second.name;
}

QString TTestWorldInventory::withArticle(const QString& name)
{
    return countedName(name, 1);
}

// Builds the phrase with a number and a plural above one, and with an article otherwise: 50 of
// "gold coin" give "50 gold coins", one "arrow" gives "an arrow", three of "torch" give "3
// torches". A coded type id other than 0 wraps the noun in braces with that id; the number or
// article stays outside.
QString TTestWorldInventory::countedName(const QString& name, int count, uint16_t codedTypeId)
{
    QString noun = name;
    if (count > 1) {
        const bool sibilant = name.endsWith("s") || name.endsWith("x") || name.endsWith("ch") || name.endsWith("sh");
        noun += sibilant ? "es" : "s";
    }
    if (codedTypeId != 0)
        noun = QString("{%1|%2}").arg(codedTypeId).arg(noun);
    if (count > 1)
        return QString("%1 %2").arg(count).arg(noun);
    // Tested on the bare name, because the noun may already begin with a brace.
    const bool vowel = !name.isEmpty() && QStringLiteral("aeiou").contains(name.front().toLower());
    return (vowel ? "an " : "a ") + noun;
}

// Divides a stack: with 100 pieces and an amount of 30, taken drops to 30 and the 70 left are
// returned. No value means that the whole object goes: for a type that is not cumulative, for
// amount 0, and for an amount that reaches the stack's count.
std::optional<TThing> TTestWorldInventory::splitOff(TThing& taken, uint8_t amount) const
{
    if (!isCumulative(taken.typeId) || amount == 0 || amount >= taken.count)
        return std::nullopt;
    TThing remaining = taken;
    remaining.count = static_cast<uint8_t>(taken.count - amount);
    taken.count = amount;
    return remaining;
}

// Removes a thing or a part of its stack from a carried place. The caller passes in taken a copy
// of the object lying there, and gets it back cut to the part that was removed. The place must
// have been resolved before, as nothing is checked here.
QByteArray TTestWorldInventory::take(const TPlace& place, uint8_t amount, TThing& taken)
{
    if (place.kind != TPlace::EKind::Inventory)
        return takeFromContents(contentsOf(place.containerId), place.index, amount, taken);
    if (const std::optional<TThing> remaining = splitOff(taken, amount)) {
        m_equipment[place.slot] = *remaining;
        return peers::setInventory(static_cast<uint8_t>(place.slot), m_map.thingBytes(*remaining));
    }
    m_equipment.erase(place.slot);
    return peers::deleteInventory(static_cast<uint8_t>(place.slot));
}

// Does the work of take for container contents, by their number instead of a window, so that it
// also reaches contents no window shows. A part of a stack leaves the rest at the same index; a
// whole object makes the later ones move up by one.
QByteArray TTestWorldInventory::takeFromContents(int contents, int index, uint8_t amount, TThing& taken)
{
    const std::optional<TThing> remaining = splitOff(taken, amount);
    QList<TThing>& objects = m_containers[contents].objects;
    if (remaining)
        objects[index] = *remaining;
    else
        objects.removeAt(index);
    // Every window that shows these contents learns of it.
    QByteArray messages;
    for (const auto& [containerId, open] : m_open) {
        if (open.thing.container != contents)
            continue;
        if (remaining) {
            messages
                += peers::changeInContainer(containerId, static_cast<uint16_t>(index), m_map.thingBytes(*remaining));
            continue;
        }
        // On a paged window the first object of the next page moves up onto the shown one.
        const int lastShown = open.firstIndex + m_containers[contents].slotCount - 1;
        // The object is already removed from the list here: with a first index of 0 and 20 slots,
        // lastShown is 19, and objects[19] is the one that lay at 20 before. If the contents end
        // earlier, nothing is appended.
        const QByteArray appended = m_containers[contents].pages && lastShown < objects.size()
            ? m_map.thingBytes(objects[lastShown])
            : QByteArray();
        messages += peers::deleteInContainer(containerId, static_cast<uint16_t>(index), appended);
    }
    return messages;
}

// Collects up to the given amount of a type from all carried contents, and from the worn things
// only after them and only if allowed. It may end with less, so the caller has to compare taken
// with what it asked for. The summary is sent only if something was taken.
QByteArray TTestWorldInventory::takeCarried(uint16_t typeId, uint32_t amount, bool withEquipment, uint32_t& taken)
{
    taken = 0;
    QByteArray messages;
    // What a piece of the thing gives up: its whole stack at most. Containers are never taken, so that nothing they
    // hold is lost with them.
    const auto share = [&](const TThing& thing) -> uint8_t {
        if (thing.typeId != typeId || thing.container >= 0)
            return 0;
        // Never more than is still missing: for 150 pieces from stacks of 100 and 80, the first
        // gives 100 and the second 50, which leaves 30 in it.
        return static_cast<uint8_t>(std::min<uint32_t>(isCumulative(typeId) ? thing.count : 1, amount - taken));
    };
    for (const int contents : carriedContents()) {
        // From the end, so that the objects still to be looked at keep their indices.
        for (int index = m_containers[contents].objects.size() - 1; index >= 0 && taken < amount; --index) {
            TThing thing = m_containers[contents].objects[index];
            if (const uint8_t pieces = share(thing); pieces > 0) {
                messages += takeFromContents(contents, index, pieces, thing);
                taken += pieces;
            }
        }
    }
    if (withEquipment) {
        // Walks over a copy, because take erases emptied slots from m_equipment and would
        // invalidate the iterator of a loop over the map itself.
        const std::map<int, TThing> worn = m_equipment;
        for (const auto& [slot, wornThing] : worn) {
            TThing thing = wornThing;
            if (const uint8_t pieces = taken < amount ? share(thing) : 0; pieces > 0) {
                TPlace place;
                place.kind = TPlace::EKind::Inventory;
                place.slot = slot;
                messages += take(place, pieces, thing);
                taken += pieces;
            }
        }
    }
    return taken > 0 ? messages + summary() : messages;
}

// New things go to the front, so the other objects' indices grow by one, and an index found before
// this call no longer fits. Stacks are not merged. Room is not checked here; that is for the
// callers to do first.
QByteArray TTestWorldInventory::putIntoContainer(int contents, const TThing& thing)
{
    m_containers[contents].objects.prepend(thing);
    QByteArray messages;
    for (const auto& [containerId, open] : m_open)
        if (open.thing.container == contents)
            messages += peers::createInContainer(containerId, 0, m_map.thingBytes(thing));
    return messages;
}

// Replaces whatever the slot holds, so a caller that wants to keep the old thing has to put it
// elsewhere beforehand.
QByteArray TTestWorldInventory::putIntoSlot(int slot, const TThing& thing)
{
    m_equipment[slot] = thing;
    return peers::setInventory(static_cast<uint8_t>(slot), m_map.thingBytes(thing));
}

// Tells whether the contents are the thing's own or lie somewhere inside it, by following m_owners
// outwards. If contents 5 were opened out of contents 2, a thing with container 2 is found at the
// second step. A thing that is not a container can hold nothing, so the answer is false at once.
bool TTestWorldInventory::liesIn(int contents, const TThing& thing) const
{
    if (thing.container < 0)
        return false;
    for (int current = contents; current >= 0;) {
        if (current == thing.container)
            return true;
        const auto owner = m_owners.find(current);
        current = owner == m_owners.end() ? -1 : owner->second.second;
    }
    return false;
}

QByteArray TTestWorldInventory::refuse(const QString& text) const
{
    m_log("refused: " + text);
    return peers::textMessage(FailureMode, text);
}

// Moves a carried thing to a slot or into a container. The target's index within a container is
// not used: the object goes to the front. The source's index is only logged, as the place already
// says where the thing lies.
QByteArray TTestWorldInventory::move(
    const TTestWorldPosition& from, uint16_t typeId, uint8_t index, const TTestWorldPosition& to, uint8_t amount)
{
    const TPlace source = placeOf(from);
    const TPlace target = placeOf(to);
    m_log(QString("move %1 from %2 (%3) to %4, %5")
              .arg(typeId)
              .arg(from.toString())
              .arg(index)
              .arg(to.toString())
              .arg(amount));
    // A copy that take cuts down to the moved part, so that what is put at the target is just that
    // part.
    std::optional<TThing> thing = carriedThing(source, typeId);
    if (!thing)
        return refuse("Sorry, not possible.");
    if (target.kind == TPlace::EKind::Inventory) {
        // A container worn in the slot takes the object, as a backpack does.
        const auto worn = m_equipment.find(target.slot);
        // Goes through the same checks as a move into a window; a backpack dragged onto its own
        // slot is refused there, because it would lie in itself.
        if (worn != m_equipment.end() && worn->second.container >= 0)
            return moveIntoContainer(source, amount, *thing, worn->second.container);
        if (target.slot < LowestSlot || target.slot > HighestSlot || m_equipment.count(target.slot) != 0)
            return refuse("There is not enough room.");
        // One statement each: the summary must see the move done.
        QByteArray messages = take(source, amount, *thing);
        messages += putIntoSlot(target.slot, *thing);
        return messages + summary();
    }
    if (target.kind == TPlace::EKind::Container)
        return moveIntoContainer(source, amount, *thing, contentsOf(target.containerId));
    return refuse("You cannot throw things here.");
}

// Both refusals come before anything is changed. A negative number covers a target window that is
// not open.
QByteArray TTestWorldInventory::moveIntoContainer(const TPlace& source, uint8_t amount, TThing& thing, int contents)
{
    if (contents < 0 || liesIn(contents, thing))
        return refuse("This is impossible.");
    if (const QString full = roomRefusal(contents, 1); !full.isEmpty())
        return refuse(full);
    // Taking has to come first: when source and target are the same contents, putting the thing in
    // front would shift the index of the one to be taken.
    QByteArray messages = take(source, amount, thing);
    messages += putIntoContainer(contents, thing);
    return messages + summary();
}

// Puts on a thing of this type from one of the open containers, searched in the order of their
// ids, and takes its whole stack. Containers that are carried but not open are not searched.
QByteArray TTestWorldInventory::equip(uint16_t typeId)
{
    const auto type = m_description.types.find(typeId);
    const int slot = type == m_description.types.end() ? 0 : type->second.slot;
    if (slot == 0)
        return refuse("You cannot dress this object there.");
    const auto worn = m_equipment.find(slot);
    if (worn != m_equipment.end() && worn->second.typeId == typeId) {
        m_log(QString("equip %1: already in slot %2").arg(typeId).arg(slot));
        return {};
    }
    for (const auto& [containerId, open] : m_open) {
        const QList<TThing>& objects = m_containers[open.thing.container].objects;
        const auto found = std::find_if(
            objects.begin(), objects.end(), [typeId](const TThing& thing) { return thing.typeId == typeId; });
        if (found == objects.end())
            continue;
        TPlace place;
        place.kind = TPlace::EKind::Container;
        place.containerId = containerId;
        place.index = static_cast<int>(found - objects.begin());
        TThing thing = *found;
        const int contents = open.thing.container;
        // What is worn now goes into the contents the new thing comes from, which cannot be when
        // these lie inside the worn container.
        if (worn != m_equipment.end() && liesIn(contents, worn->second))
            return refuse("This is impossible.");
        m_log(QString("equip %1 from container %2 into slot %3").arg(typeId).arg(containerId).arg(slot));
        // Frees a place before the worn thing goes in, so the exchange needs no check for room
        // even in a full container.
        QByteArray messages = take(place, thing.count, thing);
        // What the slot held takes the equipped object's place.
        if (worn != m_equipment.end())
            messages += putIntoContainer(contents, worn->second);
        // Has to follow the line that stores the worn thing, since it overwrites the slot that
        // worn points to.
        messages += putIntoSlot(slot, thing);
        return messages + summary();
    }
    return refuse("You do not carry this object.");
}

// Removes the window only. The entry in m_owners remains, so a window on a container inside this
// one can still go up to it.
QByteArray TTestWorldInventory::close(uint8_t containerId)
{
    if (m_open.erase(containerId) == 0) {
        m_log(QString("close container %1: not open").arg(containerId));
        return {};
    }
    m_log(QString("close container %1").arg(containerId));
    return peers::closeContainer(containerId);
}

// Lets the same window show the contents its container was opened out of, from the first page.
// Another window may already show those, so two windows can then show the same contents.
QByteArray TTestWorldInventory::up(uint8_t containerId)
{
    const auto open = m_open.find(containerId);
    if (open == m_open.end() || open->second.parent < 0) {
        m_log(QString("up from container %1: no parent").arg(containerId));
        return {};
    }
    const auto& [thing, parent] = m_owners.at(open->second.parent);
    open->second = { thing, parent, 0 };
    m_log(QString("up to %1 as container %2").arg(m_containers[thing.container].name).arg(containerId));
    return containerMessage(containerId);
}

// Turns a paged window to the page that holds the wanted index; windows without pages get no
// answer.
QByteArray TTestWorldInventory::seek(uint8_t containerId, uint16_t firstIndex)
{
    const auto open = m_open.find(containerId);
    if (open == m_open.end() || !m_containers[open->second.thing.container].pages) {
        m_log(QString("seek in container %1: no pages").arg(containerId));
        return {};
    }
    const TContainerContents& contents = m_containers[open->second.thing.container];
    // Kept within the contents and then rounded down to the start of a page: with 45 objects and
    // 20 slots, a request for 60 becomes 44 and then 40. Empty contents give 0.
    const int first = std::min<int>(firstIndex, std::max<int>(contents.objects.size() - 1, 0));
    open->second.firstIndex = first - first % contents.slotCount;
    m_log(QString("seek in container %1 from %2").arg(containerId).arg(open->second.firstIndex));
    return containerMessage(containerId);
}

// Answers with one entry for each kind asked about, in the same order; a type the description does
// not know gets an empty name.
QByteArray TTestWorldInventory::names(const QList<std::pair<uint16_t, uint8_t>>& kinds) const
{
    QList<std::pair<peers::TPeerCarriedObject, QString>> names;
    for (const auto& [typeId, variant] : kinds) {
        const auto type = m_description.types.find(typeId);
        names.append({ { typeId, variant, 0 }, type == m_description.types.end() ? QString() : type->second.name });
    }
    m_log(QString("names of %1 object kinds").arg(kinds.size()));
    return peers::objectInfo(names);
}

QByteArray TTestWorldInventory::stash() const
{
    QList<std::pair<uint16_t, uint32_t>> objects(m_stash.begin(), m_stash.end());
    return peers::stash(objects, m_description.stashFreeSlots);
}

// Both checks come before the stash is touched, so a refused retrieval changes nothing.
// backpackRefusal also makes sure that a container is worn on the back, which putIntoBackpack
// takes for granted.
QByteArray TTestWorldInventory::retrieve(uint16_t typeId, uint32_t amount, bool showStash)
{
    const auto stowed = m_stash.find(typeId);
    const QString asked = QString("retrieve %1 of %2 from the stash").arg(amount).arg(typeId);
    if (stowed == m_stash.end() || amount == 0 || amount > stowed->second)
        return refuseRetrieval(asked, QStringLiteral("Your supply stash does not hold that many."));
    if (const QString full = backpackRefusal(objectsOf(typeId, amount)); !full.isEmpty())
        return refuseRetrieval(asked, full);
    m_log(asked);
    // An emptied entry is removed, so that the stash message does not list a type with a count of
    // 0.
    if ((stowed->second -= amount) == 0)
        m_stash.erase(stowed);
    // Told as a server tells it, so that the player learns where the retrieved objects went.
    const QString told = QString("Retrieved %1 from your supply stash, put into your backpack.")
                             .arg(countedName(nameOf(typeId), static_cast<int>(amount)));
    return putIntoBackpack(typeId, amount) + (showStash ? stash() : QByteArray())
        + peers::textMessage(InfoMode, told);
}

// Rounds up to whole objects: 250 pieces of a cumulative type need 3, while 250 of another type
// need 250.
int TTestWorldInventory::objectsOf(uint16_t typeId, uint32_t amount) const
{
    const uint32_t perObject = isCumulative(typeId) ? MaximumStack : 1;
    return static_cast<int>((amount + perObject - 1) / perObject);
}

// Splits the amount the way objectsOf counts it: 250 becomes stacks of 100, 100 and 50, and the
// last one ends up in front. The summary is built once, after all of them are in.
QByteArray TTestWorldInventory::putIntoBackpack(uint16_t typeId, uint32_t amount)
{
    const uint32_t perObject = isCumulative(typeId) ? MaximumStack : 1;
    QByteArray messages;
    for (uint32_t left = amount; left > 0;) {
        const uint32_t count = std::min(left, perObject);
        messages
            += putIntoContainer(m_equipment.at(BackpackSlot).container, { typeId, static_cast<uint8_t>(count), -1 });
        left -= count;
    }
    return messages + summary();
}

QByteArray TTestWorldInventory::refuseRetrieval(const QString& asked, const QString& text) const
{
    m_log(asked + " refused: " + text);
    return peers::showMessageDialog(RetrieveErrorDialog, text);
}

// An empty text means that there is room. Paged contents have no limit; otherwise 18 objects in 20
// slots leave room for 2 more, and 3 are refused.
QString TTestWorldInventory::roomRefusal(int contents, int objects) const
{
    const TContainerContents& container = m_containers[contents];
    if (!container.pages && container.objects.size() + objects > container.slotCount)
        return QStringLiteral("You cannot put more objects in this container.");
    return {};
}

QString TTestWorldInventory::backpackRefusal(int objects) const
{
    const auto worn = m_equipment.find(BackpackSlot);
    if (worn == m_equipment.end() || worn->second.container < 0)
        return QStringLiteral("You have no backpack to put it in.");
    return roomRefusal(worn->second.container, objects);
}

// Needs an empty answer from backpackRefusal beforehand, since it looks up the worn backpack
// without a check.
QByteArray TTestWorldInventory::putIntoBackpack(const TThing& thing)
{
    // The summary counts the thing just put in.
    const QByteArray put = putIntoContainer(m_equipment.at(BackpackSlot).container, thing);
    return put + summary();
}

// Gives the contents a dropped thing would go into: those of the window, or of the container worn
// in the slot. The result is -1 for the map, an empty slot, a closed window or a worn thing that
// is not a container.
int TTestWorldInventory::containerAt(const TTestWorldPosition& to) const
{
    const TPlace place = placeOf(to);
    if (place.kind == TPlace::EKind::Container)
        return contentsOf(place.containerId);
    if (place.kind == TPlace::EKind::Inventory) {
        const auto worn = m_equipment.find(place.slot);
        if (worn != m_equipment.end())
            return worn->second.container;
    }
    return -1;
}

QString TTestWorldInventory::dropRefusal(const TTestWorldPosition& to) const
{
    const int contents = containerAt(to);
    return contents < 0 ? QStringLiteral("You cannot put it there.") : roomRefusal(contents, 1);
}

// Only for a position that dropRefusal has just answered with an empty text, as the contents
// number is used unchecked.
QByteArray TTestWorldInventory::drop(const TTestWorldPosition& to, const TThing& thing)
{
    // The summary counts the thing just put in.
    const QByteArray put = putIntoContainer(containerAt(to), thing);
    return put + summary();
}

// Adds up the pieces of each type over the worn things and all that is nested in them; a container
// counts as one piece itself besides what it holds. The recursion relies on no container holding
// itself.
std::map<uint16_t, uint32_t> TTestWorldInventory::carriedCounts() const
{
    std::map<uint16_t, uint32_t> counts;
    std::function<void(const TThing&)> count = [&](const TThing& thing) {
        counts[thing.typeId] += isCumulative(thing.typeId) ? thing.count : 1;
        if (thing.container >= 0)
            for (const TThing& inside : m_containers[thing.container].objects)
                count(inside);
    };
    for (const auto& [slot, thing] : m_equipment)
        count(thing);
    return counts;
}

QByteArray TTestWorldInventory::summary() const
{
    QList<peers::TPeerCarriedObject> objects;
    // The message carries sixteen bits for a total, so a larger one is sent as 65535 instead of
    // wrapping round to a small number.
    for (const auto& [typeId, total] : carriedCounts())
        objects.append({ typeId, 0, static_cast<uint16_t>(std::min<uint32_t>(total, 0xFFFF)) });
    return peers::playerInventory(objects);
}

} // namespace quarn::testworld
