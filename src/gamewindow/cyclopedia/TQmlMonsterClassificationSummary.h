#pragma once
// One cell of the bestiary's classification page: the classification with its races and those the player knows.

#include "cyclopedia/TMonsterRaceStorage.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TQmlMonsterClassificationSummary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint totalMonsters READ totalMonsters CONSTANT)
    Q_PROPERTY(uint knownMonsters READ knownMonsters CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)

public:
    explicit TQmlMonsterClassificationSummary(cyclopedia::TMonsterClassificationSummary summary);

    QString name() const { return m_summary.name; }
    uint totalMonsters() const { return static_cast<uint>(m_summary.totalMonsters); }
    uint knownMonsters() const { return static_cast<uint>(m_summary.knownMonsters); }
    QString imageSource() const;

private:
    cyclopedia::TMonsterClassificationSummary m_summary;
};

} // namespace quarn::gamewindow
