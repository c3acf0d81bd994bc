#pragma once
// A race's sensitivity to one element: the bar's filling (a third marks immunity, two thirds neutrality) and
// the sentence that reads it.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

class TQmlMonsterSensitivity : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString elementName READ elementName CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage CONSTANT)
    Q_PROPERTY(QString readableSensitivity READ readableSensitivity CONSTANT)

public:
    // `element` is a damage type of the game protocol, `value` a percentage (100 neutral, below 0 healing).
    TQmlMonsterSensitivity(int element, int16_t value, bool known);

    QString elementName() const;
    double fillPercentage() const;
    QString readableSensitivity() const;

private:
    int m_element;
    int16_t m_value;
    bool m_known;
};

} // namespace quarn::gamewindow
