import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A square button that shows a picture instead of a caption (minimise, close, arrows and the like). Checked, it only
// sinks: its picture shows its state.
QuarnButton {
    id: button

    property url iconSource

    checkedFillColor: QuarnStyle.buttonPressedColor

    implicitWidth: 18
    implicitHeight: 18
    padding: 2

    contentItem: Image {
        source: button.iconSource
        fillMode: Image.PreserveAspectFit
        opacity: button.enabled ? 1.0 : 0.4
    }
}
