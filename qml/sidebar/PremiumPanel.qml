import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The premium panel: a caption with a maximise button while collapsed; maximised, one line with an icon per
// premium feature the server named. The maximise button lights up while the controller highlights it.
QuarnSidebarPanel {
    id: premiumPanel
    objectName: "premiumPanel"

    property bool maximized: panelController ? panelController.isMaximized : false
    property bool highlight: panelController ? panelController.highlightMaximizeButton : false

    states: State {
        name: "MAXIMIZED"
        when: premiumPanel.maximized
        PropertyChanges { target: featureList; visible: true }
    }

    Column {
        width: parent.width

        Item {
            width: parent.width
            height: 20

            Image {
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                source: "/images/skin/classic/pic-premium.png"
            }

            QuarnText {
                objectName: "premiumPanelCaption"
                x: 24
                width: parent.width - x - 18
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: qsTrId("premium_features_caption")
            }

            QuarnIconButton {
                objectName: "premiumPanelMinimize"
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                padding: 0
                visible: premiumPanel.maximized
                iconSource: pressed ? "/images/skin/classic/min-button-small-down.png"
                                    : "/images/skin/classic/min-button-small-up.png"
                ToolTip.visible: hovered
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: qsTrId("hide_premium_features_tooltip")
                onClicked: if (premiumPanel.panelController) premiumPanel.panelController.minimizePanel()
            }

            QuarnIconButton {
                objectName: "premiumPanelMaximize"
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                padding: 0
                visible: !premiumPanel.maximized
                iconSource: premiumPanel.highlight
                    ? (pressed ? "/images/skin/classic/max-button-small-highlight-down.png"
                               : "/images/skin/classic/max-button-small-highlight-up.png")
                    : (pressed ? "/images/skin/classic/max-button-small-down.png"
                               : "/images/skin/classic/max-button-small-up.png")
                ToolTip.visible: hovered
                ToolTip.delay: QuarnStyle.tooltipDelay
                ToolTip.text: qsTrId("show_premium_features_tooltip")
                onClicked: if (premiumPanel.panelController) premiumPanel.panelController.maximizePanel()
            }
        }

        Column {
            id: featureList
            objectName: "premiumFeatureList"
            width: parent.width
            visible: false

            Repeater {
                model: premiumPanel.panelController ? premiumPanel.panelController.premiumMessages : []

                Column {
                    width: featureList.width

                    QuarnHorizontalSeparator {
                        width: parent.width
                        visible: index > 0
                    }

                    Row {
                        x: 4
                        spacing: 4
                        width: parent.width - 8

                        Image {
                            source: modelData.imageUrl
                        }

                        QuarnText {
                            width: parent.width - 24
                            wrapMode: Text.WordWrap
                            text: modelData.message
                        }
                    }
                }
            }
        }
    }
}
