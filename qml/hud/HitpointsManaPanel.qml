import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The fixed sidebar panel with the character's hit points and mana, each as a bar with its
// current and maximum value. A right click offers to switch the status bar and this panel.
QuarnSidebarPanel {
    id: hitpointsManaPanel
    objectName: "hitpointsManaPanel"

    visible: panelController ? panelController.visible : false

    // The part of a bar that is filled: 0 without a maximum, never beyond the whole bar.
    function fillRatio(current, maximum) {
        return maximum > 0 ? Math.min(1, current / maximum) : 0;
    }

    Column {
        width: parent.width
        spacing: 2
        topPadding: 2
        bottomPadding: 2

        Repeater {
            model: [
                { name: "hitpoints", symbol: "/images/hitpoints-symbol.png", filled: "/images/hitpoints-bar-filled.png",
                  current: hitpointsManaPanel.panelController ? hitpointsManaPanel.panelController.currentHitpoints : 0,
                  maximum: hitpointsManaPanel.panelController ? hitpointsManaPanel.panelController.maxHitpoints : 0 },
                { name: "mana", symbol: "/images/mana-symbol.png", filled: "/images/mana-bar-filled.png",
                  current: hitpointsManaPanel.panelController ? hitpointsManaPanel.panelController.currentMana : 0,
                  maximum: hitpointsManaPanel.panelController ? hitpointsManaPanel.panelController.maxMana : 0 }
            ]

            Item {
                objectName: modelData.name + "Bar"
                property real fillRatio: hitpointsManaPanel.fillRatio(modelData.current, modelData.maximum)
                property string valueText: modelData.current + " / " + modelData.maximum
                width: parent.width
                height: 14

                Image {
                    id: symbol
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    source: modelData.symbol
                }
                BorderImage {
                    id: border
                    anchors.left: symbol.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    height: parent.height
                    source: "/images/hitpoints-manapoints-bar-border.png"
                    border { left: 2; right: 2; top: 2; bottom: 2 }

                    Image {
                        objectName: "fill"
                        x: 2
                        y: 2
                        width: (parent.width - 4) * parent.parent.fillRatio
                        height: parent.height - 4
                        fillMode: Image.Stretch
                        source: modelData.filled
                    }
                    QuarnText {
                        anchors.centerIn: parent
                        text: parent.parent.valueText
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        anchors.topMargin: hitpointsManaPanel.gripHeight
        acceptedButtons: Qt.RightButton
        onClicked: if (hitpointsManaPanel.panelController) hitpointsManaPanel.panelController.requestContextMenu()
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("hp_mana_lenshelp_caption")
        content: qsTrId("hp_mana_lenshelp")
    }
}
