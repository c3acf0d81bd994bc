import QtQuick 2.15
import "qrc:/qmlcomponents"

// Lies behind a dialog over the whole view: it takes every click, hover and
// wheel event so that nothing behind the dialog reacts, and can darken the view.
// The dialog's own item is created in the "placeholder" child. Beside the dialog
// the pointer shows that the dialog holds the mouse, also where nothing is darkened,
// and a click there is answered by a sign where it was made and a blink of the
// dialog's rim: the player sees that the click was refused and where his keys still go.
MouseArea {
    id: shield

    property alias mouseShieldVisible: blocker.visible
    property alias viewBlocker: blocker
    // False for a shield that only waits for a click that closes what it lies behind (the context menu).
    property bool holdsPointer: true

    signal anyButtonClicked()

    function showHold() {
        showHoldBesideDialog(placeholder.childAt(mouseX, mouseY) !== null);
    }

    // Called by the dialog as the pointer comes onto it or leaves it: a control of the dialog that takes the pointer's
    // moves leaves this area none, nor does the window when the pointer comes back from such a control.
    function showHoldBesideDialog(overDialog) {
        if (typeof quarnMouseCursorController === "undefined" || !quarnMouseCursorController)
            return;
        quarnMouseCursorController.setHeldByDialog(holdsPointer && containsMouse && !overDialog);
    }

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    onPressed: if (holdsPointer) refuseClick(mouse.x, mouse.y)
    onReleased: {}
    onClicked: shield.anyButtonClicked()
    onDoubleClicked: {}
    onPressAndHold: {}
    onPositionChanged: showHold()
    onWheel: {}
    onEntered: showHold()
    onExited: showHold()
    onCanceled: {}
    onVisibleChanged: showHold()
    Component.onDestruction: {
        if (containsMouse && typeof quarnMouseCursorController !== "undefined" && quarnMouseCursorController)
            quarnMouseCursorController.setHeldByDialog(false);
    }

    Rectangle {
        id: blocker
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: false
    }

    Item {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent
    }

    function refuseClick(x, y) {
        refusedClickSign.x = x - refusedClickSign.width / 2;
        refusedClickSign.y = y - refusedClickSign.height / 2;
        refusedClickSign.visible = true;
        refusedClickShown.restart();
        for (let i = 0; i < placeholder.children.length; ++i) {
            const dialog = placeholder.children[i];
            if (dialog.visible && typeof dialog.blinkRim === "function")
                dialog.blinkRim();
        }
    }

    // A ring struck through, as on a sign that forbids a way.
    Item {
        id: refusedClickSign
        objectName: "refusedClickSign"
        width: 26
        height: 26
        visible: false

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#80000000"
            border.color: QuarnStyle.red1
            border.width: 3
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 6
            height: 3
            rotation: -45
            color: QuarnStyle.red1
        }
    }

    Timer {
        id: refusedClickShown
        interval: 700
        onTriggered: refusedClickSign.visible = false
    }
}
