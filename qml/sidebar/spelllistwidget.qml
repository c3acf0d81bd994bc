import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The spell list in a sidebar: one row per spell the filters let through, with its icon, name and words,
// greyed out where the character cannot cast it; the selected spell's details below. The configure button
// and a right click open the filter menu of the controller (`widgetController`).
QuarnSidebarWidget {
    id: spellListWidget

    readonly property int rowHeight: 34
    readonly property var spellModel: widgetController ? widgetController.spellListModel : null

    caption: qsTrId("spelllist_caption")
    iconSource: "/images/button-spelllistwidget-up.png"
    minContentHeight: rowHeight + 2
    initialContentHeight: 5 * rowHeight

    Item {
        anchors.fill: parent

        MouseArea {
            objectName: "spellListBackground"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: if (spellListWidget.widgetController) spellListWidget.widgetController.onShowContextMenu()
        }

        QuarnButton {
            id: configureButton
            objectName: "spellListConfigureButton"
            anchors.right: parent.right
            anchors.top: parent.top
            implicitWidth: 14
            implicitHeight: 14
            text: "\u2261"
            onClicked: if (spellListWidget.widgetController) spellListWidget.widgetController.onShowContextMenu()
        }

        ListView {
            id: spellList
            objectName: "spellListView"
            anchors.left: parent.left
            anchors.right: configureButton.left
            anchors.top: parent.top
            anchors.bottom: details.top
            clip: true
            model: spellListWidget.spellModel
            currentIndex: -1
            keyNavigationEnabled: true

            delegate: Item {
                width: ListView.view.width
                height: spellListWidget.rowHeight
                opacity: model.castPossible ? 1.0 : 0.5

                Image {
                    id: icon
                    x: 1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    source: model.iconUrl
                }
                Column {
                    anchors.left: icon.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    QuarnText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: model.name
                        color: spellList.currentIndex === index ? "white" : "#c0c0c0"
                    }
                    QuarnText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: model.formulaRaw
                        color: "#909090"
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (mouse.button === Qt.RightButton) {
                            if (spellListWidget.widgetController)
                                spellListWidget.widgetController.onShowContextMenu()
                            return
                        }
                        spellList.currentIndex = index
                        spellList.forceActiveFocus()
                    }
                }
            }
        }

        // The selected spell's requirements and costs, read through the model by role name.
        Column {
            id: details
            objectName: "spellListDetails"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: spellList.currentIndex >= 0 && spellListWidget.spellModel !== null
            height: visible ? implicitHeight : 0

            Repeater {
                model: [ [ QT_TRID_NOOP("spelllist_label_groups"), "groups" ],
                    [ QT_TRID_NOOP("spelllist_label_vocations"), "allowedVocations" ],
                    [ QT_TRID_NOOP("spelllist_label_level"), "minimumCasterLevel" ],
                    [ QT_TRID_NOOP("spelllist_label_mana"), "manaCost" ],
                    [ QT_TRID_NOOP("spelllist_label_cooldowns"), "cooldowns" ],
                    [ QT_TRID_NOOP("spelllist_label_premium"), "premiumOnly" ] ]
                QuarnText {
                    width: details.width
                    elide: Text.ElideRight
                    text: details.visible
                        ? qsTrId(modelData[0]) + ": "
                            + spellListWidget.spellModel.getDataWithRoleName(spellList.currentIndex, modelData[1])
                        : ""
                }
            }
        }
    }
}
