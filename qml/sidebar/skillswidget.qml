import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The skills widget: one SkillWidgetEntry per row of the controller's `skillsModel`. The configure button
// and a right click ask for the progress-bar menu; a tooltip about to show refreshes every row first.
QuarnSidebarWidget {
    id: skillsSidebarWidget

    signal requestContextMenu()
    signal beforeTooltipShow()
    signal openStoreWithXpBoost()

    caption: qsTrId("skills_caption")
    iconSource: "/images/skin/classic/icon-skills-widget.png"
    minContentHeight: 30
    initialContentHeight: Math.min(rows.implicitHeight, 200)
    wholeContentHeight: rows.implicitHeight

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("skills_caption")
        content: qsTrId("skills_lensehelp")
    }

    Item {
        anchors.fill: parent

        MouseArea {
            objectName: "skillsBackground"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: skillsSidebarWidget.requestContextMenu()
        }

        QuarnIconButton {
            id: configureButton
            objectName: "skillsConfigureButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 12
            height: 12
            z: 1
            padding: 0
            iconSource: pressed ? "/images/skin/classic/button-contextmenu-12x12-pressed.png"
                                : "/images/skin/classic/button-contextmenu-12x12-idle.png"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("skills_configure_tooltip")
            onClicked: skillsSidebarWidget.requestContextMenu()
        }

        Flickable {
            anchors.fill: parent
            anchors.rightMargin: configureButton.width + 2
            anchors.leftMargin: 2
            contentHeight: rows.implicitHeight
            clip: true

            Column {
                id: rows
                objectName: "skillsRows"
                width: parent.width
                Repeater {
                    model: skillsSidebarWidget.widgetController ? skillsSidebarWidget.widgetController.skillsModel : []
                    SkillWidgetEntry {
                        width: rows.width
                        height: implicitHeight
                        entry: modelData
                        beforeTooltipFunction: function() { skillsSidebarWidget.beforeTooltipShow(); }
                        onStoreButtonClicked: skillsSidebarWidget.openStoreWithXpBoost()
                    }
                }
            }
        }
    }
}
