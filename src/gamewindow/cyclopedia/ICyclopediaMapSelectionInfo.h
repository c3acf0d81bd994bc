#pragma once
// What the selection panel of the cyclopedia map shows: an area, a sub-area or a passage.

#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QObject>

namespace quarn::gamewindow {

class ICyclopediaMapSelectionInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType selectionType READ
            selectionType CONSTANT)
public:
    using QObject::QObject;

    virtual qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType selectionType() const = 0;
};

} // namespace quarn::gamewindow
