/*
 * Holds shared ownership of a picture's instances, so they live at least until they are replaced
 * or cleared, and advances them together, leaving it to the caller to emit appearancesUpdated.
 */
#include "appearances/TAppearanceInstanceGenericStorage.h"

#include "appearances/TAppearanceInstance.h"

namespace quarn::appearances {

TAppearanceInstanceGenericStorage::TAppearanceInstanceGenericStorage(std::shared_ptr<TAppearanceInstanceFactory> factory)
    : m_factory(std::move(factory))
    , m_instances(8)
{
    m_instances.max_load_factor(1.0f);
}

TAppearanceInstanceGenericStorage::~TAppearanceInstanceGenericStorage() = default;

void TAppearanceInstanceGenericStorage::addAppearanceInstance(const std::shared_ptr<TAppearanceInstance>& instance)
{
    // A null instance is ignored, which lets advanceAll dereference each entry without a check.
    if (instance)
        m_instances[instance->getSerialNumber()] = instance;
}

std::shared_ptr<TAppearanceInstance> TAppearanceInstanceGenericStorage::findAppearanceInstance(uint32_t serialNumber) const
{
    const auto found = m_instances.find(serialNumber);
    return found == m_instances.end() ? nullptr : found->second;
}

void TAppearanceInstanceGenericStorage::clear()
{
    m_instances.clear();
}

bool TAppearanceInstanceGenericStorage::advanceAll(int64_t now)
{
    bool changed = false;
    // Every instance advances, also after one reported a change.
    for (auto& entry : m_instances)
        changed = entry.second->advance(now) || changed;
    return changed;
}

} // namespace quarn::appearances
