#pragma once
// One icon of the character's state row: its picture and hover text, and the key that orders the row.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

class TStateQMLInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)
public:
    TStateQMLInfo(QString imageSource, QString tooltip, int32_t priority);

    const QString& imageSource() const { return m_imageSource; }
    const QString& tooltip() const { return m_tooltip; }
    // Lower comes first in the row.
    int32_t priority() const { return m_priority; }

private:
    QString m_imageSource;
    QString m_tooltip;
    int32_t m_priority;
};

} // namespace quarn::gamewindow
