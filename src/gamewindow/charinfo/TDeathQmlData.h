#pragma once
// One recent death of the character: when, and the server's description as plain text.

#include "cyclopedia/TCharacterInfoStorage.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TDeathQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    explicit TDeathQmlData(const cyclopedia::TCharacterInfoDeath& death, QObject* parent = nullptr);

    // Local time, "yyyy-MM-dd, HH:mm:ss".
    QString timestamp() const;
    QString description() const { return m_death.cause; }

private:
    const cyclopedia::TCharacterInfoDeath m_death;
};

} // namespace quarn::gamewindow
