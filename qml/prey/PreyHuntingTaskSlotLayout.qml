import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The frame of one hunting-task slot: a caption over the slot's content and a row of action buttons below.
QuarnFrame2PixelUpFilledWithCaption {
    id: slotLayout

    default property alias content: contentArea.data
    property alias buttons: buttonRow.data

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: QuarnStyle.marginRelated

        Item {
            id: contentArea
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Row {
            id: buttonRow
            Layout.alignment: Qt.AlignHCenter
            spacing: QuarnStyle.marginRelated
        }
    }
}
