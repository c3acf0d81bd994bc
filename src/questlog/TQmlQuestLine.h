#pragma once
// One quest line as the quest log dialog lists it.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::questlog {

class TQmlQuestLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(int questLineID READ questLineID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    Q_PROPERTY(QString displayText READ displayText CONSTANT)

public:
    TQmlQuestLine(uint32_t questLineId, const QString& name, bool completed);

    int questLineID() const { return static_cast<int>(m_questLineId); }
    QString questLineName() const { return m_name; }
    // The name, marked as completed when the quest line is done.
    QString displayText() const;

private:
    uint32_t m_questLineId;
    QString m_name;
    bool m_completed;
};

} // namespace quarn::questlog
