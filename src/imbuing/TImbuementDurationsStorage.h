#pragma once
// The worn objects that carry imbuements, with the time each imbuement has left, as the
// server last reported them.

#include "imbuing/TImbuedObjectInformation.h"

#include <QObject>

#include <vector>

namespace quarn::imbuing {

class TImbuementDurationsStorage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Replaces the list and always announces it, even when nothing differs.
    virtual void setImbuedObjects(std::vector<TImbuedObjectInformation> imbuedObjects);
    const std::vector<TImbuedObjectInformation>& imbuedObjects() const { return m_imbuedObjects; }

signals:
    void imbuedObjectsChanged();

private:
    std::vector<TImbuedObjectInformation> m_imbuedObjects;
};

} // namespace quarn::imbuing
