import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The account's characters that may become its main character; one is chosen and bought.
QuarnDialog {
    id: dialog
    objectName: "mainCharacterChangeDialog"

    property QtObject controller: null
    readonly property var characters: controller ? controller.mainCharInfos : []
    readonly property string chosenName: characterList.currentIndex >= 0 && characterList.currentIndex < characters.length
        ? characters[characterList.currentIndex].characterName : ""

    function buy() {
        if (dialog.chosenName.length > 0)
            dialog.controller.requestMainCharChange(dialog.chosenName);
    }

    caption: qsTrId("maincharacterchange_caption")
    onReturnPressedFunction: controller ? function() { dialog.buy(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: 8
        width: 420

        Row {
            x: 4
            spacing: 8
            QuarnText { width: 140; text: qsTrId("maincharacterchange_column_character") }
            QuarnText { width: 110; text: qsTrId("maincharacterchange_column_world") }
            QuarnText { width: 100; text: qsTrId("vocation") }
            QuarnText { width: 40; text: qsTrId("level") }
        }
        QuarnFrame1PixelDown {
            width: parent.width
            height: 160
            fillColor: QuarnStyle.panelFillColor

            ListView {
                id: characterList
                objectName: "mainCharacterChangeList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: dialog.characters
                currentIndex: -1
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    width: ListView.view.width
                    height: 18
                    color: index === characterList.currentIndex ? QuarnStyle.selectedRowColor : "transparent"
                    Row {
                        x: 3
                        spacing: 8
                        anchors.verticalCenter: parent.verticalCenter
                        QuarnText { width: 140; elide: Text.ElideRight; textFormat: Text.PlainText; text: modelData.characterName }
                        QuarnText { width: 110; elide: Text.ElideRight; textFormat: Text.PlainText; text: modelData.worldName }
                        QuarnText { width: 100; elide: Text.ElideRight; textFormat: Text.PlainText; text: modelData.vocation }
                        QuarnText { width: 40; text: modelData.level }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: characterList.currentIndex = index
                    }
                }
            }
            QuarnText {
                objectName: "mainCharacterChangeNoneAvailable"
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: dialog.characters.length === 0
                text: qsTrId("maincharacterchange_message_nocharacteravailable")
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            QuarnButton {
                objectName: "mainCharacterChangeBuyButton"
                text: qsTrId("store_buy_now")
                enabled: dialog.chosenName.length > 0
                highlighted: enabled
                onClicked: dialog.buy()
            }
            QuarnButton {
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.requestClose()
            }
        }
    }
}
