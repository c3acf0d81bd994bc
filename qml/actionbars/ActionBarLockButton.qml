import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0

// Locks an action-bar area against dragging its buttons; a click toggles the lock.
Image {
    id: lock
    objectName: "actionBarLockButton"

    property QtObject manager: null
    readonly property bool locked: manager ? manager.locked : false

    source: locked ? "/images/icon-locked.png" : "/images/icon-unlocked.png"

    MouseArea {
        anchors.fill: parent
        onClicked: if (lock.manager) lock.manager.onLockButtonClicked()
    }

    Tooltip {
        anchors.fill: parent
        text: qsTrId(lock.locked ? "actionbar_button_locked_tooltip" : "actionbar_button_unlocked_tooltip")
    }
}
