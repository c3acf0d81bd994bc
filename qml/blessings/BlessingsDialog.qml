import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The character's blessings with their charges (a store button under each one without), the premium status and
// the reduction of promotion loss, the death penalties, and on the second page the history of blessings.
QuarnDialog {
    id: dialog
    objectName: "blessingsDialog"

    property QtObject controller: null
    readonly property QtObject blessings: controller ? controller.blessingsData : null
    readonly property bool isPremium: blessings ? blessings.isPremium : false
    property bool historyShown: false

    width: 615
    caption: qsTrId("blessings_dialog_caption")
    onReturnPressedFunction: function() { controller.requestClose(); }
    onCancelPressedFunction: function() { controller.requestClose(); }

    ColumnLayout {
        width: dialog.width - 2 * dialog.margin
        spacing: QuarnStyle.marginRelated

        QuarnFrame2PixelUpFilledWithCaption {
            Layout.fillWidth: true
            visible: !historyShown
            implicitHeight: blessingTiles.implicitHeight + QuarnStyle.captionBarHeight + 2 * QuarnStyle.marginRelated
            caption: qsTrId("blessings_dialog_inventory_header")

            Row {
                id: blessingTiles
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated
                spacing: QuarnStyle.marginRelated

                Repeater {
                    objectName: "blessingTiles"
                    model: blessings ? blessings.blessingsWithCharges : []
                    delegate: Column {
                        objectName: "blessingTile" + index
                        spacing: 2

                        Image {
                            source: "/images/backdrop-dark-grey.png"
                            width: 32
                            height: 32
                            Image {
                                anchors.fill: parent
                                source: modelData.blessingImage
                            }
                            Image {
                                objectName: "dither"
                                anchors.fill: parent
                                visible: modelData.blessingCharges === 0
                                source: "/images/ditherpattern.png"
                                fillMode: Image.Tile
                            }
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                ToolTip.visible: containsMouse
                                ToolTip.text: modelData.blessingName
                            }
                        }
                        Image {
                            objectName: "storeButton"
                            visible: modelData.blessingCharges === 0
                            source: storeArea.pressed ? "/images/button-store-small-down.png"
                                : "/images/button-store-small-up.png"
                            MouseArea {
                                id: storeArea
                                anchors.fill: parent
                                hoverEnabled: true
                                ToolTip.visible: containsMouse
                                ToolTip.delay: QuarnStyle.tooltipDelay
                                ToolTip.text: qsTrId("blessings_dialog_buy_in_store_tooltip").arg(modelData.blessingName)
                                onClicked: controller.requestOpenStoreWithBlessingOffer(modelData.blessingId)
                            }
                        }
                        QuarnText {
                            objectName: "charges"
                            visible: modelData.blessingCharges > 0
                            text: qsTrId("blessings_dialog_charges_value").arg(modelData.blessingCharges)
                                .arg(modelData.blessingChargesFromStore)
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                ToolTip.visible: containsMouse
                                ToolTip.text: qsTrId("blessings_dialog_charges_tooltip").arg(modelData.blessingCharges)
                                    .arg(modelData.blessingChargesFromStore)
                            }
                        }
                    }
                }
            }
        }

        QuarnFrame2PixelUpFilledWithCaption {
            Layout.fillWidth: true
            visible: !historyShown
            implicitHeight: promotionRow.implicitHeight + QuarnStyle.captionBarHeight + 2 * QuarnStyle.marginRelated
            caption: qsTrId("blessings_dialog_promotion_header")

            RowLayout {
                id: promotionRow
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated

                QuarnText {
                    objectName: "promotionLossReduction"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: blessings ? blessings.promotionLossReductionText : ""
                }
                QuarnIconButton {
                    objectName: "premiumButton"
                    checkable: isPremium
                    checked: isPremium
                    enabled: !isPremium
                    iconSource: isPremium ? "/images/imbuing/imbuing-icon-premium.png"
                        : "/images/imbuing/imbuing-icon-nopremium.png"
                    palette.button: isPremium ? "grey" : "blue"
                    onClicked: if (!checkable) controller.requestOpenStoreWithPremiumCategory()
                }
            }
        }

        QuarnFrame2PixelUpFilledWithCaption {
            Layout.fillWidth: true
            visible: !historyShown
            implicitHeight: penalties.implicitHeight + QuarnStyle.captionBarHeight + 2 * QuarnStyle.marginRelated
            caption: qsTrId("blessings_dialog_death_penalty_header")

            Column {
                id: penalties
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated

                Repeater {
                    model: blessings ? blessings.deathPenaltyText : []
                    delegate: QuarnText {
                        width: penalties.width
                        wrapMode: Text.Wrap
                        text: "\u2022 " + modelData
                    }
                }
            }
        }

        QuarnFrame2PixelUpFilledWithCaption {
            objectName: "historyFrame"
            Layout.fillWidth: true
            visible: historyShown
            implicitHeight: 300
            caption: qsTrId("blessings_dialog_history_header")

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated

                Row {
                    QuarnText { width: 150; text: qsTrId("date_column_header") }
                    QuarnText { width: 395; text: qsTrId("blessings_dialog_history_event_header") }
                }
                ListView {
                    id: historyList
                    objectName: "historyList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: blessings ? blessings.blessingHistory : []
                    delegate: Row {
                        QuarnText { width: 150; text: modelData.timestamp }
                        QuarnText {
                            width: 395
                            elide: Text.ElideRight
                            text: modelData.description
                            color: !modelData.blessingWasGained ? QuarnStyle.red1
                                : historyList.currentIndex === index ? QuarnStyle.textFieldSelectionTextColor
                                : QuarnStyle.textFieldTextColor
                        }
                    }
                }
            }
        }

        QuarnHorizontalSeparator { Layout.fillWidth: true }
        RowLayout {
            QuarnButton {
                objectName: "historyButton"
                text: historyShown ? qsTrId("back") : qsTrId("history")
                onClicked: historyShown = !historyShown
            }
            Item { Layout.fillWidth: true }
            QuarnButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: controller.requestClose()
            }
        }
    }
}
