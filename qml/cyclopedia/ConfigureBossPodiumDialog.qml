import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The boss podium dialog: which boss the podium shows (a grid of the offered skins with a name search), whether boss,
// podium socket and floor show, and which way the boss looks. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "configureBossPodiumDialog"

    property QtObject controller: null
    property bool clientSettingSmoothFiltering: false
    // North, east, south, west: the rotate buttons step through them clockwise and back.
    readonly property var directionOrder: [ 0, 1, 2, 3 ]

    function turn(forward) {
        var at = directionOrder.indexOf(controller.direction);
        controller.direction = directionOrder[(Math.max(at, 0) + (forward ? 1 : 3)) % 4];
    }

    caption: qsTrId("configure_boss_podium_dialog_caption")
    initialFocusItem: searchField
    onReturnPressedFunction: controller ? function() { dialog.controller.onOkClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null

    Column {
        spacing: QuarnStyle.marginRelated

        Row {
            spacing: QuarnStyle.marginRelated * 2

            Column {
                spacing: QuarnStyle.marginRelated

                QuarnText { text: qsTrId("configure_boss_podium_preview_caption") }

                Rectangle {
                    objectName: "configureBossPodiumPreview"
                    width: 96
                    height: 96
                    color: dialog.controller && dialog.controller.showFloor ? "#3a3226" : "transparent"
                    border.color: "#606060"

                    Rectangle {
                        objectName: "configureBossPodiumSocket"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8
                        width: 64
                        height: 14
                        radius: 3
                        color: "#8a7a5a"
                        visible: dialog.controller ? dialog.controller.showSocket : false
                    }

                    AppearanceInstanceRenderer {
                        id: previewRenderer
                        anchors.fill: parent
                        shrinkToFit: true
                        center: true
                        smooth: dialog.clientSettingSmoothFiltering
                        // Handed over anew whenever the look changes: the renderer redraws on a new list.
                        function refresh() {
                            appearanceInstances = dialog.controller && dialog.controller.showOutfit && preview.typeid !== 0
                                ? [ preview ] : [];
                        }
                        Component.onCompleted: refresh()
                        Connections {
                            target: preview
                            function onTypeIDChanged() { previewRenderer.refresh(); }
                            function onOutfitConfigurationChanged() { previewRenderer.refresh(); }
                        }
                        Connections {
                            target: dialog.controller
                            function onShowChanged() { previewRenderer.refresh(); }
                            function onSelectedBossOutfitChanged() { previewRenderer.refresh(); }
                        }
                        OutfitAppearanceInstance {
                            id: preview
                            readonly property QtObject look: dialog.controller ? dialog.controller.outfitPreset : null
                            typeid: look ? look.outfitID : 0
                            headColor: look ? look.outfitColor.headColor : "black"
                            torsoColor: look ? look.outfitColor.torsoColor : "black"
                            legsColor: look ? look.outfitColor.legsColor : "black"
                            detailColor: look ? look.outfitColor.detailColor : "black"
                            firstAddOn: look ? look.outfitFirstAddOn : false
                            secondAddOn: look ? look.outfitSecondAddOn : false
                            lookDirection: dialog.controller ? dialog.controller.direction : 2
                        }
                    }
                }

                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnIconButton {
                        objectName: "configureBossPodiumTurnLeft"
                        iconSource: pressed ? "/images/button-rotate-left-down.png" : "/images/button-rotate-left-up.png"
                        onClicked: dialog.turn(false)
                    }
                    QuarnIconButton {
                        objectName: "configureBossPodiumTurnRight"
                        iconSource: pressed ? "/images/button-rotate-right-down.png" : "/images/button-rotate-right-up.png"
                        onClicked: dialog.turn(true)
                    }
                }

                QuarnText { text: qsTrId("configure_boss_podium_checkboxes_caption") }
                QuarnMenuOptionCheckBox {
                    objectName: "configureBossPodiumShowBoss"
                    text: qsTrId("configure_boss_podium_checkbox_showboss")
                    checked: dialog.controller ? dialog.controller.showOutfit : false
                    onToggled: dialog.controller.showOutfit = checked
                }
                QuarnMenuOptionCheckBox {
                    objectName: "configureBossPodiumShowPodium"
                    text: qsTrId("configure_boss_podium_checkbox_showpodium")
                    checked: dialog.controller ? dialog.controller.showSocket : false
                    onToggled: dialog.controller.showSocket = checked
                }
                QuarnMenuOptionCheckBox {
                    objectName: "configureBossPodiumShowFloor"
                    text: qsTrId("configure_boss_podium_checkbox_showfloor")
                    checked: dialog.controller ? dialog.controller.showFloor : false
                    onToggled: dialog.controller.showFloor = checked
                }
            }

            Column {
                spacing: QuarnStyle.marginRelated
                width: 300

                FontMetrics {
                    id: skinNameMetrics
                    font: QuarnStyle.defaultTextFont
                }
                QuarnText { text: qsTrId("configure_boss_podium_filter_caption") }
                TextField {
                    id: searchField
                    objectName: "configureBossPodiumSearch"
                    width: parent.width
                    text: dialog.controller ? dialog.controller.bossSkinsModel.outfitNameFilter : ""
                    onTextEdited: dialog.controller.bossSkinsModel.outfitNameFilter = text
                }

                GridView {
                    id: skinGrid
                    objectName: "configureBossPodiumSkins"
                    width: parent.width
                    height: 3 * cellHeight
                    cellWidth: 100
                    cellHeight: 92
                    clip: true
                    model: dialog.controller ? dialog.controller.bossSkinsModel : null
                    delegate: Rectangle {
                        objectName: "configureBossPodiumSkin"
                        width: skinGrid.cellWidth - 4
                        height: skinGrid.cellHeight - 4
                        color: dialog.controller && dialog.controller.chosenRace === model.race ? "#404858" : "transparent"
                        border.color: "#606060"
                        AppearanceInstanceRenderer {
                            anchors.fill: parent
                            anchors.bottomMargin: skinName.height
                            shrinkToFit: true
                            center: true
                            appearanceInstances: [ skinLook ]
                            OutfitAppearanceInstance {
                                id: skinLook
                                typeid: model.outfitID
                                headColor: model.headColor
                                torsoColor: model.torsoColor
                                legsColor: model.legsColor
                                detailColor: model.detailColor
                                firstAddOn: model.firstAddOn
                                secondAddOn: model.secondAddOn
                            }
                        }
                        // Boss names are long: two lines of them, the whole in a tooltip where even those are too few.
                        QuarnElidedText {
                            id: skinName
                            objectName: "configureBossPodiumSkinName"
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - 4
                            height: 2 * skinNameMetrics.height + 2
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignBottom
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            textFormat: Text.PlainText
                            text: model.outfitName
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: dialog.controller.onIndexChanged(index, model.race)
                        }
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated
            QuarnButton {
                objectName: "configureBossPodiumOk"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkClicked()
            }
            QuarnButton {
                objectName: "configureBossPodiumCancel"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
