import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The passive abilities to choose from, by name; those the character's vocation cannot use
// are greyed. `selected(enumId)` tells the choice.
ListView {
    id: list
    objectName: "passiveAbilityList"

    signal selected(int enumId)

    clip: true
    ScrollBar.vertical: ScrollBar {}

    delegate: Rectangle {
        width: ListView.view ? ListView.view.width : 0
        height: 36
        color: ListView.isCurrentItem ? QuarnStyle.selectedRowColor : "transparent"
        opacity: model.usableByCurrentVocation ? 1.0 : 0.5

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 2
            spacing: 6

            Image {
                width: 32
                height: 32
                source: model.iconUrl
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: model.name
                color: "#f0f0f0"
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: list.selected(model.enumId)
        }
    }
}
