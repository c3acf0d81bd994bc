import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Shown at a copy button for a moment after its click: a copy changes nothing the player sees, so this says it came.
ToolTip {
    text: qsTrId("inspect_copied_to_clipboard")
    timeout: 2000
    // It only tells: Escape and clicks stay with the dialog.
    closePolicy: Popup.NoAutoClose
}
