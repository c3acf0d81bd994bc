/*
 * Takes over a complete new list of imbued objects, then signals the change.
 */
#include "imbuing/TImbuementDurationsStorage.h"

namespace quarn::imbuing {

void TImbuementDurationsStorage::setImbuedObjects(std::vector<TImbuedObjectInformation> imbuedObjects)
{
    m_imbuedObjects = std::move(imbuedObjects);
    emit imbuedObjectsChanged();
}

} // namespace quarn::imbuing
