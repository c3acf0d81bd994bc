#pragma once
// One entry of the houses tab's state filter box: its text and the state it filters for.

#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class THousStateFilterOption : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EHouseState state READ state CONSTANT)
public:
    THousStateFilterOption(QString text, qmlcomponents::TQuarnEnumsQmlType::EHouseState state);

    QString text() const { return m_text; }
    qmlcomponents::TQuarnEnumsQmlType::EHouseState state() const { return m_state; }

private:
    QString m_text;
    qmlcomponents::TQuarnEnumsQmlType::EHouseState m_state;
};

} // namespace quarn::gamewindow
