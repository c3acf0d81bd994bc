/*
 * Holds fixed texts and ids for QML plus one value that changes, the highlight. The widget
 * controller replaces these objects when the tracked flags change, which is why all properties
 * except updated can be CONSTANT.
 */
#pragma once
// One entry of the quest tracker widget: a tracked quest flag, highlighted for a while after the server updated it.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

class TQuestTrackerInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int questflagID READ questflagID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    Q_PROPERTY(QString questLinePart READ questLinePart CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)
    Q_PROPERTY(bool updated READ updated NOTIFY updatedChanged)

public:
    TQuestTrackerInfo(uint16_t questFlagId, const QString& questLineName, const QString& questLinePart,
        const QString& description, int64_t updateTime, bool updated)
        : m_questFlagId(questFlagId)
        , m_questLineName(questLineName)
        , m_questLinePart(questLinePart)
        , m_description(description)
        , m_updateTime(updateTime)
        , m_updated(updated)
    {
    }

    int questflagID() const { return m_questFlagId; }
    QString questLineName() const { return m_questLineName; }
    QString questLinePart() const { return m_questLinePart; }
    QString description() const { return m_description; }
    // Line "A" and part "B" give "A / B". Both texts are filled in by one arg call, so a "%2"
    // inside the line's name stays as text.
    QString tooltip() const { return QStringLiteral("%1 / %2").arg(m_questLineName, m_questLinePart); }
    bool updated() const { return m_updated; }
    int64_t updateTime() const { return m_updateTime; }
    // Called again and again while a highlight runs, so it signals only a real change and spares
    // QML needless updates.
    void setUpdated(bool updated)
    {
        if (updated == m_updated)
            return;
        m_updated = updated;
        emit updatedChanged();
    }

signals:
    void updatedChanged();

private:
    uint16_t m_questFlagId;
    QString m_questLineName;
    QString m_questLinePart;
    QString m_description;
    // In milliseconds of the clock the widget controller compares it with; it must come from the
    // same time base.
    int64_t m_updateTime;
    bool m_updated;
};

} // namespace quarn::gamewindow
