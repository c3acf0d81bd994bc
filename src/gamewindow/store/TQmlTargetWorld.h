#pragma once
// A world a character may move to, as the world transfer dialog lists it, with a name that tells its PvP type and
// whether it is for premium accounts only or closed to transfers.

#include "store/StoreRecords.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TQmlTargetWorld : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(QString detailedWorldName READ detailedWorldName CONSTANT)
    Q_PROPERTY(bool premiumOnly READ premiumOnly CONSTANT)
    Q_PROPERTY(bool lockedForTransfer READ lockedForTransfer CONSTANT)

public:
    explicit TQmlTargetWorld(const store::TWorldTransferTargetWorld& world);

    QString worldName() const { return m_world.name; }
    QString detailedWorldName() const;
    bool premiumOnly() const { return m_world.premiumOnly; }
    bool lockedForTransfer() const { return m_world.lockedForTransfer; }

private:
    const store::TWorldTransferTargetWorld m_world;
};

} // namespace quarn::gamewindow
