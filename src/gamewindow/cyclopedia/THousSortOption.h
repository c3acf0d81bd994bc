#pragma once
// One entry of the houses tab's order box: its text and the order it sorts by.

#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QObject>
#include <QString>

namespace quarn::gamewindow {

class THousSortOption : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EHousSortOrder sortOrder READ sortOrder CONSTANT)
public:
    THousSortOption(QString text, qmlcomponents::TQuarnEnumsQmlType::EHousSortOrder sortOrder);

    QString text() const { return m_text; }
    qmlcomponents::TQuarnEnumsQmlType::EHousSortOrder sortOrder() const { return m_sortOrder; }

private:
    QString m_text;
    qmlcomponents::TQuarnEnumsQmlType::EHousSortOrder m_sortOrder;
};

} // namespace quarn::gamewindow
