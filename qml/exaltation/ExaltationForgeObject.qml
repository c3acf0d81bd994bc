import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One object of the forge at its tier, or the question mark while there is none.
Item {
    id: object

    property int typeId: 0
    property int tier: 0

    implicitWidth: 32 * QuarnStyle.exaltationForgeItemScaleFactor
    implicitHeight: implicitWidth

    SingleObjecAppearanceInstanceRenderer {
        anchors.fill: parent
        visible: object.typeId !== 0
        typeid: object.typeId
    }
    Image {
        anchors.centerIn: parent
        visible: object.typeId === 0
        source: "/images/icon-questionmark.png"
    }
    QuarnText {
        objectName: "tierText"
        anchors.right: parent.right
        anchors.top: parent.top
        visible: object.typeId !== 0 && object.tier > 0
        text: object.tier
    }
}
