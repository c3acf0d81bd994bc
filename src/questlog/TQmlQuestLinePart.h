/*
 * Carries one quest flag's id and texts to QML. They are set in the constructor and have no
 * setter, which is why the properties can be CONSTANT and need no signal.
 */
#pragma once
// One quest flag of the quest line the quest log dialog shows.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::questlog {

class TQmlQuestLinePart : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int questflagID READ questflagID CONSTANT)

public:
    TQmlQuestLinePart(uint16_t questFlagId, const QString& name, const QString& description)
        : m_questFlagId(questFlagId)
        , m_name(name)
        , m_description(description)
    {
    }

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    // Widening to int keeps each id as it is, from 0 to 65535.
    int questflagID() const { return m_questFlagId; }

private:
    uint16_t m_questFlagId;
    QString m_name;
    QString m_description;
};

} // namespace quarn::questlog
