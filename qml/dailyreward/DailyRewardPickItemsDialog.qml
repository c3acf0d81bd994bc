import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The objects of a pick-items reward, each with its picture, name, weight and the amount the player picks, the picks
// left, the free capacity and the weight of the choice. OK hands the choice to the reward wall.
QuarnDialog {
    id: dialog
    objectName: "pickItemsDialog"

    property QtObject controller: null
    readonly property bool exact: controller !== null && controller.currentPickCount === controller.totalPickCount
    readonly property bool tooHeavy: controller !== null && controller.isTooHeavy

    caption: qsTrId("pickitems_caption")
    onReturnPressedFunction: controller ? function() { if (dialog.exact && !dialog.tooHeavy) dialog.controller.okButtonClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.closeButtonClicked(); } : null

    Column {
        spacing: 8
        width: 400

        QuarnFrame1PixelDown {
            width: parent.width
            height: objects.height + 2
            fillColor: QuarnStyle.panelFillColor

            Column {
                id: objects
                x: 1
                y: 1
                Repeater {
                    model: dialog.controller ? dialog.controller.objectToPickModel : []

                    Row {
                        id: row
                        objectName: "pickItemsRow"
                        readonly property QtObject entry: modelData
                        readonly property int maximum: entry.amount + (dialog.controller ? dialog.controller.pickCountLeft : 0)
                        function change(amount) { entry.setAmount(Math.max(0, Math.min(99, amount))); }
                        spacing: 6
                        height: 40

                        ContainerSlot {
                            anchors.verticalCenter: parent.verticalCenter
                            typeID: row.entry.objectID
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 170
                            QuarnText {
                                objectName: "pickItemsName"
                                width: parent.width
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                text: row.entry.name
                            }
                            QuarnText {
                                text: qsTrId("pickitems_single_weight").arg(row.entry.singleWeight) + " " + qsTrId("ounce_short")
                            }
                        }
                        QuarnIconButton {
                            anchors.verticalCenter: parent.verticalCenter
                            rotation: 180
                            enabled: row.entry.amount > 0
                            iconSource: "/images/icon-arrowskip.png"
                            onClicked: row.change(0)
                        }
                        QuarnIconButton {
                            objectName: "pickItemsLess"
                            anchors.verticalCenter: parent.verticalCenter
                            rotation: 180
                            enabled: row.entry.amount > 0
                            iconSource: "/images/icon-arrow.png"
                            onClicked: row.change(row.entry.amount - 1)
                        }
                        TextField {
                            objectName: "pickItemsAmount"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            horizontalAlignment: Text.AlignHCenter
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,2}/ }
                            text: row.entry.amount
                            onTextEdited: row.change(Math.min(row.maximum, text === "" ? 0 : parseInt(text)))
                        }
                        QuarnIconButton {
                            objectName: "pickItemsMore"
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: row.entry.amount < row.maximum
                            iconSource: "/images/icon-arrow.png"
                            onClicked: row.change(row.entry.amount + 1)
                        }
                        QuarnIconButton {
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: row.entry.amount < row.maximum
                            iconSource: "/images/icon-arrowskip.png"
                            onClicked: row.change(row.maximum)
                        }
                    }
                }
            }
        }

        QuarnText {
            objectName: "pickItemsCount"
            text: dialog.controller
                  ? qsTrId("pickitems_pick_count_tracker").arg(dialog.controller.currentPickCount).arg(dialog.controller.totalPickCount)
                  : ""
        }
        QuarnText {
            text: qsTrId("pickitems_free_capacity").arg(dialog.controller ? dialog.controller.capacity : "0.00")
        }
        QuarnText {
            objectName: "pickItemsWeight"
            color: dialog.tooHeavy ? QuarnStyle.tooLowBalanceTextColor : QuarnStyle.textColor
            text: qsTrId("pickitems_total_weight").arg(dialog.controller ? dialog.controller.currentTotalWeight : "0.00")
        }

        Row {
            spacing: QuarnStyle.marginRelated
            layoutDirection: Qt.RightToLeft
            width: parent.width

            QuarnButton {
                objectName: "pickItemsClose"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
            }
            QuarnButton {
                objectName: "pickItemsOk"
                text: qsTrId("ok")
                enabled: dialog.exact && !dialog.tooHeavy
                ToolTip.visible: hovered && !enabled
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: dialog.tooHeavy ? qsTrId("pickitems_too_heavy_tooltip")
                                              : qsTrId("pickitems_exact_amount_tooltip")
                onClicked: if (dialog.controller) dialog.controller.okButtonClicked()
            }
        }
    }
}
