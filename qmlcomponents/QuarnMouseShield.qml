import QtQuick 2.15

// Lies behind a dialog over the whole view: it takes every click, hover and
// wheel event so that nothing behind the dialog reacts, and can darken the view.
// The dialog's own item is created in the "placeholder" child.
MouseArea {
    id: shield

    property alias mouseShieldVisible: blocker.visible
    property alias viewBlocker: blocker

    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    onPressed: {}
    onReleased: {}
    onClicked: shield.anyButtonClicked()
    onDoubleClicked: {}
    onPressAndHold: {}
    onPositionChanged: {}
    onWheel: {}
    onEntered: {}
    onExited: {}
    onCanceled: {}

    Rectangle {
        id: blocker
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: false
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
