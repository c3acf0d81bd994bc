#include "worldmap/TWorldMapField.h"

#include "appearances/THangableObjectAppearanceInstance.h"

#include <QMetaType>

#include <algorithm>

namespace quarn::worldmap {

namespace {
using appearances::TAppearanceInstance;
using appearances::TAppearanceType;
using appearances::TCreaturePlaceholderAppearanceInstance;

constexpr uint8_t notOnField = 255;

enum EStackClass : int { Ground = 0, Clip = 1, Bottom = 2, Top = 3, Creature = 4, Common = 5 };

EStackClass stackClass(const TAppearanceInstance& instance)
{
    const auto& type = instance.getAppearanceType();
    if (type.isGround)
        return Ground;
    if (type.clip)
        return Clip;
    if (type.bottom)
        return Bottom;
    if (type.top)
        return Top;
    if (instance.isCreatureAppearance())
        return Creature;
    return Common;
}

bool isGroundClipOrBottom(const TAppearanceType& type)
{
    return type.isGround || type.clip || type.bottom;
}

bool isGroundClipBottomOrTop(const TAppearanceType& type)
{
    return isGroundClipOrBottom(type) || type.top;
}

TCreaturePlaceholderAppearanceInstance* asPlaceholder(const TAppearanceInstance* instance)
{
    if (!instance || !instance->isCreatureAppearance())
        return nullptr;
    return dynamic_cast<TCreaturePlaceholderAppearanceInstance*>(const_cast<TAppearanceInstance*>(instance));
}

std::shared_ptr<creatures::TCreature> creatureOf(const TAppearanceInstance* instance)
{
    const auto* placeholder = asPlaceholder(instance);
    return placeholder ? placeholder->getCreature() : nullptr;
}

// A creature stands on the known map while its placeholder lies in a stack.
void link(const TWorldMapField::TInstance& instance)
{
    if (const auto creature = creatureOf(instance.get()))
        creature->setListed();
}

void unlink(const TWorldMapField::TInstance& instance)
{
    if (const auto creature = creatureOf(instance.get()))
        creature->clearListed();
}

const int registeredFieldPointer = qRegisterMetaType<const TWorldMapField*>("const TWorldMapField*");
} // namespace

TWorldMapField::TWorldMapField(const TWorldMapCoordinate& coordinate)
    : m_coordinate(coordinate)
{
    Q_UNUSED(registeredFieldPointer)
}

TWorldMapField::~TWorldMapField()
{
    for (const auto& instance : m_appearanceInstances)
        unlink(instance);
}

std::vector<std::shared_ptr<creatures::TCreature>> TWorldMapField::getCreatures() const
{
    std::vector<std::shared_ptr<creatures::TCreature>> creatures;
    appendCreatures(creatures);
    return creatures;
}

void TWorldMapField::appendCreatures(std::vector<std::shared_ptr<creatures::TCreature>>& creatures) const
{
    for (const auto& instance : m_appearanceInstances)
        if (asPlaceholder(instance.get()))
            creatures.push_back(creatureOf(instance.get()));
}

void TWorldMapField::setAppearanceInstances(const TInstances& instances)
{
    for (const auto& instance : m_appearanceInstances)
        unlink(instance);
    m_appearanceInstances.clear();
    m_appearanceInstancesInDrawOrder.clear();
    for (const auto& instance : instances)
        insertAppearanceInstance(instance, maximumNumberOfAppearanceInstances);
    // Without instances nothing above updated the flags, which still told of the old stack.
    if (instances.empty())
        updateAll();
    emit appearanceInstancesChanged(this);
}

TWorldMapField::TInstance TWorldMapField::insertAppearanceInstance(const TInstance& instance, uint8_t stackPosition)
{
    if (stackPosition >= m_appearanceInstances.size())
        m_appearanceInstances.push_back(instance);
    else
        m_appearanceInstances.insert(m_appearanceInstances.begin() + stackPosition, instance);
    link(instance);
    TInstance pushedOff;
    if (m_appearanceInstances.size() > maximumNumberOfAppearanceInstances) {
        pushedOff = m_appearanceInstances[maximumNumberOfAppearanceInstances];
        m_appearanceInstances.resize(maximumNumberOfAppearanceInstances);
        // What falls off the stack no longer stands on the map (the battle list must not
        // keep a creature that was pushed off).
        unlink(pushedOff);
    }
    updateAll();
    emit appearanceInstancesChanged(this);
    return pushedOff;
}

TWorldMapField::TInstance TWorldMapField::addAppearanceInstance(const TInstance& instance)
{
    const EStackClass own = stackClass(*instance);
    size_t position = 0;
    for (; position < m_appearanceInstances.size(); ++position) {
        const EStackClass other = stackClass(*m_appearanceInstances[position]);
        if (other > own || (own == Common && other == Common))
            break;
    }
    if (position < maximumNumberOfAppearanceInstances)
        return insertAppearanceInstance(instance, static_cast<uint8_t>(position));
    link(instance);
    return instance;
}

TWorldMapField::TInstance TWorldMapField::removeAppearanceInstance(uint8_t stackPosition)
{
    TInstance removed;
    if (stackPosition < m_appearanceInstances.size()) {
        removed = m_appearanceInstances[stackPosition];
        m_appearanceInstances.erase(m_appearanceInstances.begin() + stackPosition);
        unlink(removed);
    }
    updateAll();
    emit appearanceInstancesChanged(this);
    return removed;
}

TWorldMapField::TInstance TWorldMapField::getAppearanceInstance(uint8_t stackPosition) const
{
    return stackPosition < m_appearanceInstances.size() ? m_appearanceInstances[stackPosition] : nullptr;
}

TWorldMapField::TStackEntry TWorldMapField::getTopMoveableAppearanceInstance() const
{
    TInstance creature;
    for (auto entry = m_appearanceInstancesInDrawOrder.rbegin(); entry != m_appearanceInstancesInDrawOrder.rend();
         ++entry) {
        const auto& type = (*entry)->getAppearanceType();
        if (type.top)
            continue;
        if ((*entry)->isCreatureAppearance()) {
            if (!creature)
                creature = *entry;
            continue;
        }
        if (isGroundClipOrBottom(type))
            break;
        if (!type.unmovable)
            return { getStackPosition(*entry), *entry };
        break;
    }
    if (creature)
        return { getStackPosition(creature), creature };
    return { 0, nullptr };
}

TWorldMapField::TStackEntry TWorldMapField::getTopUseAppearanceInstance() const
{
    // An empty field has nothing to use.
    if (m_appearanceInstances.empty())
        return { 0, nullptr };
    size_t position = 0;
    for (; position + 1 < m_appearanceInstances.size(); ++position) {
        const auto& instance = *m_appearanceInstances[position];
        const auto& type = instance.getAppearanceType();
        if (type.forceUse)
            return { static_cast<uint8_t>(position), m_appearanceInstances[position] };
        if (!isGroundClipBottomOrTop(type) && !instance.isCreatureAppearance())
            break;
    }
    while (position > 0
        && (m_appearanceInstances[position]->isCreatureAppearance()
            || m_appearanceInstances[position]->getAppearanceType().liquidPool))
        --position;
    return { static_cast<uint8_t>(position), m_appearanceInstances[position] };
}

TWorldMapField::TStackEntry TWorldMapField::getTopCorpseContainer() const
{
    for (auto entry = m_appearanceInstancesInDrawOrder.rbegin(); entry != m_appearanceInstancesInDrawOrder.rend();
         ++entry) {
        const auto& type = (*entry)->getAppearanceType();
        if (type.corpse && type.container)
            return { getStackPosition(*entry), *entry };
    }
    return { 0, nullptr };
}

TWorldMapField::TStackEntry TWorldMapField::getTopLookAppearanceInstance() const
{
    if (m_appearanceInstances.empty())
        return { 0, nullptr };
    TStackEntry candidate { 0, m_appearanceInstances.front() };
    for (size_t position = 0; position < m_appearanceInstances.size(); ++position) {
        const auto& type = m_appearanceInstances[position]->getAppearanceType();
        if (type.ignoreLook)
            continue;
        candidate = { static_cast<uint8_t>(position), m_appearanceInstances[position] };
        if (!isGroundClipBottomOrTop(type))
            break;
    }
    return candidate;
}

TWorldMapField::TStackEntry TWorldMapField::getTopUseWithAppearanceInstance() const
{
    // An empty field has no target.
    if (m_appearanceInstances.empty())
        return { 0, nullptr };
    size_t position = 0;
    for (; position + 1 < m_appearanceInstances.size(); ++position) {
        const auto& type = m_appearanceInstances[position]->getAppearanceType();
        if (type.forceUse || !isGroundClipBottomOrTop(type))
            break;
    }
    if (position > 0 && m_appearanceInstances[position]->getAppearanceType().liquidPool)
        --position;
    return { static_cast<uint8_t>(position), m_appearanceInstances[position] };
}

std::shared_ptr<TCreaturePlaceholderAppearanceInstance> TWorldMapField::getTopCreaturePlaceholder() const
{
    for (auto entry = m_appearanceInstancesInDrawOrder.rbegin(); entry != m_appearanceInstancesInDrawOrder.rend();
         ++entry)
        if ((*entry)->isCreatureAppearance())
            return std::dynamic_pointer_cast<TCreaturePlaceholderAppearanceInstance>(*entry);
    return nullptr;
}

uint8_t TWorldMapField::getStackPosition(const TInstance& instance) const
{
    const auto found = std::find(m_appearanceInstances.begin(), m_appearanceInstances.end(), instance);
    return found == m_appearanceInstances.end() ? notOnField
                                                : static_cast<uint8_t>(found - m_appearanceInstances.begin());
}

std::shared_ptr<TCreaturePlaceholderAppearanceInstance> TWorldMapField::removeCreaturePlaceholder(uint8_t stackPosition)
{
    auto placeholder
        = std::dynamic_pointer_cast<TCreaturePlaceholderAppearanceInstance>(getAppearanceInstance(stackPosition));
    if (placeholder)
        removeAppearanceInstance(stackPosition);
    return placeholder;
}

TWorldMapField::TInstance TWorldMapField::replaceAppearanceInstance(const TInstance& instance, uint8_t stackPosition)
{
    auto removed = removeAppearanceInstance(stackPosition);
    insertAppearanceInstance(instance, stackPosition);
    return removed;
}

template <typename TPredicate> bool TWorldMapField::anyInstance(TPredicate predicate) const
{
    return std::any_of(m_appearanceInstances.begin(), m_appearanceInstances.end(),
        [&](const TInstance& instance) { return predicate(*instance, instance->getAppearanceType()); });
}

bool TWorldMapField::hasLookableGroundOrBottom() const
{
    return anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) {
        return (type.isGround || type.bottom) && !type.ignoreLook;
    });
}

bool TWorldMapField::hasGround() const
{
    return anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) { return type.isGround; });
}

bool TWorldMapField::hasBottom() const
{
    return anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) { return type.bottom; });
}

bool TWorldMapField::hasSightBlocker() const
{
    return anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) { return type.blocksSight; });
}

bool TWorldMapField::hasDontHide() const
{
    return anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) { return type.dontHide; });
}

bool TWorldMapField::hasTranslucent() const
{
    return anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) { return type.translucent; });
}

bool TWorldMapField::hasAvoidOrCreature() const
{
    return anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) { return type.avoid; })
        || anyInstance([](const TAppearanceInstance& instance, const TAppearanceType&) {
               return instance.isCreatureAppearance();
           });
}

bool TWorldMapField::isPathBlocked() const
{
    return anyInstance([](const TAppearanceInstance& instance, const TAppearanceType& type) {
        if (type.unpassable)
            return true;
        const auto creature = creatureOf(&instance);
        return creature && !creature->isPlayer() && creature->isUnpassable();
    });
}

bool TWorldMapField::hasUnpassableObject() const
{
    return anyInstance([](const TAppearanceInstance& instance, const TAppearanceType& type) {
        return type.unpassable && !instance.isCreatureAppearance();
    });
}

uint16_t TWorldMapField::getGroundWaypoints() const
{
    for (const auto& instance : m_appearanceInstances)
        if (instance->getAppearanceType().isGround)
            return instance->getAppearanceType().groundWaypoints;
    return 255;
}

uint8_t TWorldMapField::getWalkState() const
{
    bool groundSeen = false;
    for (const auto& instance : m_appearanceInstances) {
        if (asPlaceholder(instance.get())) {
            const auto creature = creatureOf(instance.get());
            if (creature && creature->isUnpassable())
                return creature->getCreatureType() == creatures::TCreature::CreatureTypePlayer ? 2 : 1;
            continue;
        }
        const auto& type = instance->getAppearanceType();
        groundSeen = groundSeen || type.isGround;
        if (type.unpassable)
            return 1;
        if (type.noMovementAnimation)
            return 2;
    }
    return groundSeen ? 0 : 2;
}

void TWorldMapField::updateAnimations(int64_t timestamp)
{
    for (const auto& instance : m_appearanceInstances)
        instance->advance(timestamp);
}

QColor TWorldMapField::getAutomapColor() const
{
    for (auto entry = m_appearanceInstances.rbegin(); entry != m_appearanceInstances.rend(); ++entry) {
        const auto& colour = (*entry)->getAppearanceType().automapColor;
        if (colour.isValid())
            return colour;
    }
    return QColor();
}

void TWorldMapField::updateAll()
{
    updateDrawOrder();
    updateElevationAndHooks();
    updateFloorFlags();
}

void TWorldMapField::updateElevationAndHooks()
{
    int running = 0;
    int32_t hookDirection = 0;
    for (const auto& instance : m_appearanceInstancesInDrawOrder) {
        const auto& type = instance->getAppearanceType();
        if (!type.top)
            instance->setElevationOffset(static_cast<uint8_t>(running));
        // Capped before it is stored, so that high stacks cannot wrap around in 8 bits.
        running = std::min<int>(running + type.elevation, maximumElevation);
        if (type.hookDirection != 0)
            hookDirection = type.hookDirection;
        if (auto* hangable = dynamic_cast<appearances::THangableObjectAppearanceInstance*>(instance.get()))
            hangable->setHookDirection(hookDirection);
    }
    m_elevation = static_cast<uint8_t>(running);
}

void TWorldMapField::updateDrawOrder()
{
    m_appearanceInstancesInDrawOrder = m_appearanceInstances;
    auto firstAbove = std::find_if(m_appearanceInstancesInDrawOrder.begin(), m_appearanceInstancesInDrawOrder.end(),
        [](const TInstance& instance) { return !isGroundClipOrBottom(instance->getAppearanceType()); });
    std::reverse(firstAbove, m_appearanceInstancesInDrawOrder.end());
}

void TWorldMapField::updateFloorFlags()
{
    m_blocksView = anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) {
        return type.blocksSight || (type.bottom && type.unmovable && type.unpassable);
    });
    m_coversLowerFloors = anyInstance([](const TAppearanceInstance&, const TAppearanceType& type) {
        return type.isGround || (type.bottom && type.blocksSight);
    }) && !hasTranslucent();
}

} // namespace quarn::worldmap
