import QtQuick 2.15
import "qrc:/qmlcomponents"

// A place a dragged object can be dropped on: it takes only the drag of an object.
DropArea {
    keys: [ QuarnStyle.dragKeyMoveQuarnObject ]
}
