/*
 * Passes its static data storage on unchanged and registers its pointer type with Qt's meta-type
 * system on construction.
 */
#include "minimap/TMinimapManager.h"

namespace quarn::minimap {

TMinimapManager::TMinimapManager(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> staticDataStorage)
    : m_staticDataStorage(std::move(staticDataStorage))
{
    qRegisterMetaType<quarn::minimap::TMinimapManager*>("TMinimapManager*");
}

TMinimapManager::~TMinimapManager() = default;

} // namespace quarn::minimap
