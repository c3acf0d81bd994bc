import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qmlcomponents"

// The frame every dialog is built on: a caption line to drag it by, the dialog's content below
// it, and three key hooks that a dialog sets to its controller's functions. A hook that is not
// set ignores its key. The dialog stack makes the frame visible. While the dialog holds the keys its rim is lit, so
// that a player who types sees where his keys go.
FocusScope {
    id: dialog

    property alias caption: captionText.text
    default property alias content: contentArea.data
    property bool dragonHeader: false
    // Called with no arguments for Return and Enter.
    property var onReturnPressedFunction: null
    // Called with no arguments for Escape and the Cancel key.
    property var onCancelPressedFunction: null
    // Called with the key code and the modifier flags of any other key.
    property var onKeyPressedFunction: null
    // Gets the active focus whenever the dialog takes the keys.
    property Item initialFocusItem: null
    // Set by a dialog that opens of its own accord, not at the player's request: it does not take the keys from a
    // text field holding a line the player is typing (his Return would answer it unseen) until he pauses; a click
    // hands them over at once.
    property bool leavesTypingAlone: false

    readonly property int margin: 12
    // The width the caption needs inside the frame's margins.
    readonly property real captionWidth: captionText.implicitWidth
    // Set for a moment after a key the dialog holding the keys has no use for: the rim blinks, so that a player whose
    // key does nothing sees where it went.
    property bool keyUnused: false
    readonly property color rimColor: activeFocus ? (keyUnused ? "#ffffff" : QuarnStyle.highlightColor) : "#6a7f99"

    visible: false
    width: Math.max(captionText.implicitWidth, contentArea.childrenRect.width) + 2 * margin
    height: header.height + captionBar.height + contentArea.childrenRect.height + 2 * margin

    function placeCentred() {
        if (!parent)
            return;
        x = Math.max(0, Math.floor(parent.width / 2 - width / 2));
        y = Math.max(0, Math.floor(parent.height / 2 - height / 2));
    }

    Component.onCompleted: placeCentred()
    onWidthChanged: placeCentred()
    onHeightChanged: {
        if (parent && y + height > parent.height)
            y = Math.max(0, parent.height - height);
    }

    Connections {
        target: dialog.parent
        function onWidthChanged() { dialog.placeCentred(); }
        function onHeightChanged() { dialog.placeCentred(); }
    }

    // Set once the dialog was shown: shown again, when a dialog that lay over it is gone, it comes back as it was.
    property bool shownBefore: false

    function takeKeys() {
        dialog.focus = true;
        dialog.forceActiveFocus();
        if (initialFocusItem)
            initialFocusItem.forceActiveFocus();
    }

    // The keys go back where they were in the dialog, the field the player typed in among them.
    function takeKeysBack() {
        dialog.focus = true;
        dialog.forceActiveFocus();
        if (Window.activeFocusItem === dialog && initialFocusItem)
            initialFocusItem.forceActiveFocus();
    }

    // A field that went out of view with its dialog is no longer where the player types.
    function isTypingIn(item) {
        return !!item && item.visible && item.cursorPosition !== undefined && !item.readOnly && item.text.length > 0;
    }

    // The field the player went on typing in when the dialog showed; every change in it is more typing.
    property Item typedInField: null
    // The pause in the player's typing that ends it, which the dialog stack hands to the dialog it shows.
    property int typingPauseMs: 0

    Timer {
        id: typingPause
        interval: dialog.typingPauseMs
        onTriggered: dialog.takeKeysAfterTyping()
    }

    Connections {
        target: dialog.typedInField
        function onTextChanged() { typingPause.restart(); }
        function onCursorPositionChanged() { typingPause.restart(); }
    }

    function takeKeysAfterTyping() {
        typedInField = null;
        if (!visible || activeFocus)
            return;
        if (shownBefore)
            takeKeysBack();
        else
            takeKeys();
    }

    onVisibleChanged: {
        typingPause.stop();
        typedInField = null;
        if (visible && leavesTypingAlone && isTypingIn(Window.activeFocusItem)) {
            typedInField = Window.activeFocusItem;
            typingPause.start();
        } else if (visible) {
            if (shownBefore)
                takeKeysBack();
            else
                takeKeys();
        }
        if (visible)
            shownBefore = true;
        if (typeof quarnMouseCursorController !== "undefined" && quarnMouseCursorController)
            quarnMouseCursorController.setDefaultCursor();
    }

    Timer {
        id: unusedKeyBlink
        interval: 300
        onTriggered: dialog.keyUnused = false
    }

    // The rim blinks once: a key, or a click beside the dialog, did nothing.
    function blinkRim() {
        keyUnused = true;
        unusedKeyBlink.restart();
    }

    function holds(item) {
        for (let ancestor = item; ancestor; ancestor = ancestor.parent)
            if (ancestor === dialog)
                return true;
        return false;
    }

    // Tab and Shift+Tab lead the keys from one control of the dialog to the next, round within the dialog: the first
    // (or last) one from the dialog itself, which holds the keys until the player gives them to a control, and from
    // anything outside the dialog that Tab led them to.
    function passKeysOn(forward) {
        const controls = [];
        for (let item = dialog.nextItemInFocusChain(true); item && item !== dialog && holds(item)
                 && controls.indexOf(item) < 0; item = item.nextItemInFocusChain(true))
            controls.push(item);
        if (controls.length === 0)
            return;
        const at = controls.indexOf(Window.activeFocusItem);
        const next = at < 0 ? (forward ? 0 : controls.length - 1)
                            : (at + (forward ? 1 : controls.length - 1)) % controls.length;
        controls[next].forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    Keys.onPressed: {
        const tab = event.key === Qt.Key_Backtab || event.key === Qt.Key_Tab;
        if (tab && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            passKeysOn(event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier));
            event.accepted = true;
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (onReturnPressedFunction) {
                onReturnPressedFunction();
                event.accepted = true;
            }
        } else if (event.key === Qt.Key_Escape || event.key === Qt.Key_Cancel) {
            if (onCancelPressedFunction) {
                onCancelPressedFunction();
                event.accepted = true;
            }
        } else if (onKeyPressedFunction) {
            onKeyPressedFunction(event.key, event.modifiers);
            event.accepted = true;
        }
        const modifierOnly = [Qt.Key_Shift, Qt.Key_Control, Qt.Key_Alt, Qt.Key_AltGr, Qt.Key_Meta, Qt.Key_CapsLock,
                              Qt.Key_NumLock].indexOf(event.key) >= 0;
        if (!event.accepted && !modifierOnly && activeFocus)
            blinkRim();
    }

    // Clicks on the dialog stay on the dialog, and give it the keys. Everything the dialog shows lies inside this
    // area, so that it hears the pointer come onto the dialog and leave it even through one of its controls, which
    // takes the pointer's moves itself, and tells the mouse shield it lies on: beside the dialog the pointer shows
    // that the dialog holds the mouse.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onPressed: if (!dialog.activeFocus) dialog.takeKeys()
        onContainsMouseChanged: {
            const shield = dialog.parent ? dialog.parent.parent : null;
            if (shield && typeof shield.showHoldBesideDialog === "function")
                shield.showHoldBesideDialog(containsMouse);
        }

        Rectangle {
            id: frame
            anchors.fill: parent
            anchors.topMargin: header.height
            color: "#1c2838"
            border.color: dialog.rimColor
            border.width: 1
        }

        // The animated picture above the frame of the grander dialogs: the frames of the header strip in turn.
        Item {
            id: header
            width: parent.width
            height: dialog.dragonHeader ? 24 : 0
            visible: dialog.dragonHeader

            readonly property int frameCount: 4
            // Runs from 0 up to the frame count; its whole part is the frame shown.
            property real phase: 0

            Image {
                objectName: "dialogHeaderPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                source: header.visible ? "image://dragonheader-animation/" + Math.floor(header.phase) % header.frameCount
                                       : ""
            }
            NumberAnimation on phase {
                running: header.visible
                loops: Animation.Infinite
                from: 0
                to: header.frameCount
                duration: 600
            }
        }

        Rectangle {
            id: captionBar
            y: header.height
            width: parent.width
            height: 24
            color: "#283a50"
            border.color: dialog.rimColor

            Text {
                id: captionText
                objectName: "dialogCaption"
                anchors.centerIn: parent
                color: "#f0f0f0"
                font.bold: true
            }

            MouseArea {
                anchors.fill: parent
                onPressed: if (!dialog.activeFocus) dialog.takeKeys()
                drag.target: dialog
                drag.minimumX: 0
                drag.minimumY: 0
                drag.maximumX: dialog.parent ? Math.max(0, dialog.parent.width - dialog.width) : 0
                drag.maximumY: dialog.parent ? Math.max(0, dialog.parent.height - dialog.height) : 0
            }
        }

        Item {
            id: contentArea
            x: dialog.margin
            y: captionBar.y + captionBar.height + dialog.margin
        }
    }
}
