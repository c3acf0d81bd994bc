#pragma once
// One recent kill of the character: when, the server's description as plain text and the kind of kill.

#include "cyclopedia/TCharacterInfoStorage.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class TKillQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString unjustified READ unjustified CONSTANT)
    Q_PROPERTY(int unjustifiedCode READ unjustifiedCode CONSTANT)

public:
    explicit TKillQmlData(const cyclopedia::TCharacterInfoKill& kill, QObject* parent = nullptr);

    // Local time, "yyyy-MM-dd, HH:mm:ss".
    QString timestamp() const;
    QString description() const { return m_kill.description; }
    // The kind's translated name; a kind without one reads "dummy_unknown".
    QString unjustified() const;
    int unjustifiedCode() const { return m_kill.unjustifiedStatus; }

private:
    const cyclopedia::TCharacterInfoKill m_kill;
};

} // namespace quarn::gamewindow
