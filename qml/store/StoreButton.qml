import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The button bar's way into the store: lit while the server points at a sale, a new offer or a deep link.
QuarnButton {
    id: button
    objectName: "buttonBarStore"

    property QtObject controller: null

    implicitWidth: 60
    text: qsTrId("store")
    highlighted: controller ? controller.highlighted : false
    onClicked: if (controller) controller.onOpenStoreButtonClicked()
}
