import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A character's move to another world in two pages: first the conditions and the choice of a world, then what the
// move means, confirmed by a check box before it is bought. A world closed to transfers cannot be chosen.
QuarnDialog {
    id: dialog
    objectName: "characterWorldTransferDialog"

    property QtObject controller: null
    property int page: 0
    readonly property var worlds: controller ? controller.worlds : []
    readonly property QtObject chosenWorld: worldList.currentIndex >= 0 && worldList.currentIndex < worlds.length
        ? worlds[worldList.currentIndex] : null
    readonly property bool canChoose: controller !== null && controller.canTransfer && chosenWorld !== null
        && !chosenWorld.lockedForTransfer

    function buy() {
        if (dialog.page === 1 && confirmBox.checked && dialog.canChoose)
            dialog.controller.requestWorldTransfer(dialog.chosenWorld.worldName);
    }

    caption: qsTrId(controller && controller.isExpressWorldTransfer ? "characterworldtransfer_express_caption"
                                                                     : "characterworldtransfer_caption")
    onReturnPressedFunction: controller ? function() { if (dialog.page === 0 && dialog.canChoose) dialog.page = 1; else dialog.buy(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: 8
        width: 440

        QuarnText {
            objectName: "characterWorldTransferCharacter"
            textFormat: Text.PlainText
            text: qsTrId("characterworldtransfer_charactername").arg(dialog.controller ? dialog.controller.characterName : "")
        }

        Column {
            objectName: "characterWorldTransferChoicePage"
            visible: dialog.page === 0
            width: parent.width
            spacing: 6

            QuarnText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("characterworldtransfer_restriction_explanation")
            }
            Repeater {
                model: dialog.controller ? dialog.controller.conditions : []
                delegate: Row {
                    spacing: 6
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: modelData.meetsCondition ? "/images/icon-yes.png" : "/images/icon-no.png"
                    }
                    QuarnText { text: modelData.conditionText }
                }
            }
            QuarnText {
                objectName: "characterWorldTransferPossible"
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId(dialog.controller && dialog.controller.canTransfer ? "characterworldtransfer_transfer_possible"
                                                                                 : "characterworldtransfer_transfer_not_possible")
            }
            QuarnText {
                visible: dialog.controller !== null && dialog.controller.canTransfer
                text: qsTrId("characterworldtransfer_select_world")
            }
            QuarnFrame1PixelDown {
                visible: dialog.controller !== null && dialog.controller.canTransfer
                width: parent.width
                height: 120
                fillColor: QuarnStyle.panelFillColor

                ListView {
                    id: worldList
                    objectName: "characterWorldTransferWorlds"
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    model: dialog.worlds
                    currentIndex: -1
                    ScrollBar.vertical: ScrollBar {}

                    delegate: Rectangle {
                        width: ListView.view.width
                        height: 18
                        color: index === worldList.currentIndex ? QuarnStyle.selectedRowColor : "transparent"
                        opacity: modelData.lockedForTransfer ? 0.5 : 1
                        QuarnText {
                            x: 3
                            width: parent.width - 6
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: modelData.detailedWorldName
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: worldList.currentIndex = index
                        }
                    }
                }
            }
            QuarnText {
                visible: dialog.controller !== null && dialog.controller.canTransfer
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("characterworldtransfer_missing_world_explanation")
            }
            QuarnText {
                visible: dialog.controller !== null && dialog.controller.canTransfer
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("characterworldtransfer_locked_explanation")
            }
        }

        Column {
            objectName: "characterWorldTransferConfirmationPage"
            visible: dialog.page === 1
            width: parent.width
            spacing: 6

            QuarnText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("characterworldtransfer_confirmation")
            }
            QuarnText {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: "\u2022 " + qsTrId("characterworldtransfer_targetworld").arg(dialog.chosenWorld ? dialog.chosenWorld.worldName : "")
            }
            Repeater {
                model: [qsTrId("characterworldtransfer_guild_kick"), qsTrId("characterworldtransfer_divorce"),
                    qsTrId("characterworldtransfer_housebid_cancel"), qsTrId("characterworldtransfer_market_cancel"),
                    qsTrId("characterworldtransfer_latency_warning"), qsTrId("characterworldtransfer_departure_platform")]
                delegate: QuarnText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "\u2022 " + modelData
                }
            }
            CheckBox {
                id: confirmBox
                objectName: "characterWorldTransferConfirm"
                text: qsTrId("characterworldtransfer_confirm_checkbox")
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            QuarnButton {
                visible: dialog.page === 1
                text: qsTrId("back")
                onClicked: dialog.page = 0
            }
            QuarnButton {
                objectName: "characterWorldTransferNextButton"
                visible: dialog.page === 0
                text: qsTrId("next")
                enabled: dialog.canChoose
                onClicked: dialog.page = 1
            }
            QuarnButton {
                objectName: "characterWorldTransferBuyButton"
                visible: dialog.page === 1
                text: qsTrId("store_buy_now")
                enabled: confirmBox.checked && dialog.canChoose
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
