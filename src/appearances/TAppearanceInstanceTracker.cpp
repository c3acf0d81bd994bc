/*
 * Keeps two linked counts: instances per appearance type, and shown types per spritesheet. Only a
 * type's step from zero to one instance, or back to zero, reaches the spritesheet counts. The two
 * locks are never held together, so there is no lock order to keep.
 */
#include "appearances/TAppearanceInstanceTracker.h"

#include <QDebug>

#include <algorithm>
#include <QMetaType>

namespace quarn::appearances {

TAppearanceInstanceTracker::TAppearanceInstanceTracker(std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> mapping)
    : m_mapping(std::move(mapping))
{
    // Lets the spritesheet names travel in queued signals.
    qRegisterMetaType<sprites::TSpritesheetID>("quarn::sprites::TSpritesheetID");
    // Naming the kind is enough for operator[] to create its empty inner map.
    for (const auto kind : { EAppearanceKind::OBJECT, EAppearanceKind::OUTFIT, EAppearanceKind::EFFECT,
             EAppearanceKind::MISSILE })
        m_instanceCounts[kind];
}

void TAppearanceInstanceTracker::instanceCreated(const TAppearanceType& appearanceType)
{
    {
        std::lock_guard<std::mutex> lock(m_instanceCountsMutex);
        // The test sees the count before the increment: the first instance finds 0 and goes on,
        // the second finds 1 and returns.
        if (m_instanceCounts[appearanceType.kind][appearanceType.id]++ != 0)
            return;
    }
    // Neither lock is held while the signal runs its receivers.
    const auto& spritesheets = m_mapping->getSpritesheetIDs(appearanceType);
    // A directly connected receiver may ask for the counts, which would lock the same std::mutex
    // twice if it were still held here.
    for (const auto& spritesheet : spritesheets)
        emit loadSpritesheetWithID(spritesheet);
    std::lock_guard<std::mutex> lock(m_spritesheetCountsMutex);
    // Two shown types that share a sheet give it a count of 2, however many instances they have.
    for (const auto& spritesheet : spritesheets)
        ++m_spritesheetCounts[spritesheet];
}

// The reused list has no lock, so calls must not overlap, and a receiver of the signal must not
// call back into this method.
void TAppearanceInstanceTracker::requestSpritesheets(const std::vector<const TAppearanceType*>& appearanceTypes)
{
    m_requestedSpritesheets.clear();
    for (const TAppearanceType* appearanceType : appearanceTypes) {
        const auto& ofType = m_mapping->getSpritesheetIDs(*appearanceType);
        m_requestedSpritesheets.insert(m_requestedSpritesheets.end(), ofType.begin(), ofType.end());
    }
    // std::unique drops only neighbouring duplicates, hence the sort: B, A, B becomes A, B, B and
    // then A, B.
    std::sort(m_requestedSpritesheets.begin(), m_requestedSpritesheets.end());
    m_requestedSpritesheets.erase(
        std::unique(m_requestedSpritesheets.begin(), m_requestedSpritesheets.end()), m_requestedSpritesheets.end());
    for (const auto& spritesheet : m_requestedSpritesheets)
        emit loadSpritesheetWithID(spritesheet);
}

void TAppearanceInstanceTracker::instanceDestroyed(const TAppearanceType& appearanceType)
{
    {
        std::lock_guard<std::mutex> lock(m_instanceCountsMutex);
        int32_t& count = m_instanceCounts[appearanceType.kind][appearanceType.id];
        if (count == 0) {
            qWarning().noquote() << QStringLiteral("Tried to decrease instance count of %1 %2 below zero.")
                                        .arg(appearanceKindName(appearanceType.kind))
                                        .arg(appearanceType.id);
            return;
        }
        if (--count != 0)
            return;
    }
    std::lock_guard<std::mutex> lock(m_spritesheetCountsMutex);
    // The counts balance only if the mapping still names the same sheets for the type as when its
    // first instance was made.
    for (const auto& spritesheet : m_mapping->getSpritesheetIDs(appearanceType)) {
        const auto entry = m_spritesheetCounts.find(spritesheet);
        // An entry is removed at zero, so the map holds just the sheets in use.
        if (entry != m_spritesheetCounts.end() && --entry->second == 0)
            m_spritesheetCounts.erase(entry);
    }
}

int32_t TAppearanceInstanceTracker::getInstanceCount(const TAppearanceType& appearanceType)
{
    std::lock_guard<std::mutex> lock(m_instanceCountsMutex);
    // Asking for an unknown id adds an entry with count 0, so even this query needs the lock.
    return m_instanceCounts[appearanceType.kind][appearanceType.id];
}

int32_t TAppearanceInstanceTracker::getSpritesheetCount(const sprites::TSpritesheetID& spritesheet)
{
    std::lock_guard<std::mutex> lock(m_spritesheetCountsMutex);
    const auto entry = m_spritesheetCounts.find(spritesheet);
    return entry == m_spritesheetCounts.end() ? 0 : entry->second;
}

} // namespace quarn::appearances
