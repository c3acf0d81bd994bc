#pragma once
// A fully unlocked race a charm may be put on, as the charms tab lists it.

#include "cyclopedia/CyclopediaIdentifiers.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TQmlMonsterInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    TQmlMonsterInfo(cyclopedia::TMonsterRaceID raceId, QString name)
        : m_raceId(raceId)
        , m_name(std::move(name))
    {
    }

    int id() const { return m_raceId; }
    QString name() const { return m_name; }

private:
    cyclopedia::TMonsterRaceID m_raceId;
    QString m_name;
};

} // namespace quarn::gamewindow
