/*
 * Walks weakly held storages on each tick, dropping the expired ones and emitting the update
 * signal on behalf of those whose pictures changed.
 */
#include "appearances/TAppearanceInstanceGenericStoragesManager.h"

#include "appearances/TAppearanceInstanceGenericStorage.h"

namespace quarn::appearances {

TAppearanceInstanceGenericStoragesManager::TAppearanceInstanceGenericStoragesManager(
    std::shared_ptr<TAppearanceInstanceFactory> factory, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(factory))
{
    qRegisterMetaType<TAppearanceInstanceGenericStoragesManager*>("TAppearanceInstanceGenericStoragesManager*");
}

TAppearanceInstanceGenericStoragesManager::~TAppearanceInstanceGenericStoragesManager() = default;

void TAppearanceInstanceGenericStoragesManager::addStorage(const std::shared_ptr<TAppearanceInstanceGenericStorage>& storage)
{
    m_storages.push_back(storage);
}

void TAppearanceInstanceGenericStoragesManager::updateWithTimestamp(int64_t now)
{
    for (auto it = m_storages.begin(); it != m_storages.end();) {
        // The locked pointer keeps the storage alive through advancing and signalling, even if a
        // receiver drops the last other owner.
        const auto storage = it->lock();
        if (!storage) {
            // erase returns the element after the removed one, so advancing again would skip a
            // storage.
            it = m_storages.erase(it);
            continue;
        }
        if (storage->isAnimated() && storage->advanceAll(now))
            emit storage->appearancesUpdated();
        ++it;
    }
}

} // namespace quarn::appearances
