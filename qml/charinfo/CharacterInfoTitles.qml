import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The titles: the one the character bears (with the button that clears it) and every title, filtered by kind and
// name; a right click on a row offers to bear or to clear it.
Item {
    id: titles
    objectName: "characterInfoTitles"
    property QtObject controller: null
    readonly property QtObject info: controller ? controller.titlesInfo : null
    readonly property QtObject list: info ? info.titlesModel : null

    Column {
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
        QuarnText {
            text: qsTrId("charinfo_character_title_current_caption")
            font.bold: true
        }
        Row {
            spacing: QuarnStyle.marginRelated
            QuarnText {
                objectName: "characterInfoCurrentTitle"
                textFormat: Text.PlainText
                text: titles.info ? titles.info.currentTitle : ""
            }
            QuarnText {
                visible: titles.info !== null && !titles.info.isCurrentTitleActive
                text: qsTrId("charinfo_character_title_temporarily_disabled")
            }
            Image {
                visible: titles.info !== null && titles.info.hasCurrentTitle
                source: "/images/icon-delete.png"
                ToolTip.visible: clearArea.containsMouse
                ToolTip.text: qsTrId("charinfo_character_title_clear_tooltip")
                MouseArea {
                    id: clearArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: titles.controller.resetCharacterTitle()
                }
            }
        }
        QuarnText {
            text: qsTrId("charinfo_character_title_available_caption")
            font.bold: true
        }
        Row {
            spacing: QuarnStyle.marginRelated
            Repeater {
                model: [ { id: QT_TRID_NOOP("charinfo_character_title_all"), value: TitlesModel.ShowAllTitles },
                    { id: QT_TRID_NOOP("charinfo_character_title_permanent"), value: TitlesModel.ShowPermanentTitles },
                    { id: QT_TRID_NOOP("charinfo_character_title_temporary"), value: TitlesModel.ShowTemporaryTitles },
                    { id: QT_TRID_NOOP("charinfo_character_title_unlocked"), value: TitlesModel.ShowUnlockedTitles },
                    { id: QT_TRID_NOOP("charinfo_character_title_locked"), value: TitlesModel.ShowLockedTitles } ]
                delegate: QuarnRadioButton {
                    text: qsTrId(modelData.id)
                    checked: titles.list !== null && titles.list.titleFilter === modelData.value
                    onClicked: titles.list.titleFilter = modelData.value
                }
            }
        }
        Row {
            spacing: QuarnStyle.marginRelated
            TextField {
                id: nameField
                objectName: "characterInfoTitleSearch"
                width: 200
                selectByMouse: true
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextEdited: refresh.restart()
            }
            Image {
                source: "/images/icon-erase-small.png"
                ToolTip.visible: eraseArea.containsMouse
                ToolTip.text: qsTrId("clear_search_tooltip")
                MouseArea {
                    id: eraseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        nameField.text = "";
                        refresh.restart();
                    }
                }
            }
            Timer {
                id: refresh
                interval: 300
                onTriggered: if (titles.list) titles.list.nameFilter = nameField.text
            }
        }
        Row {
            spacing: QuarnStyle.marginRelated
            QuarnText {
                width: 260
                font.bold: true
                text: ""
            }
            QuarnText {
                width: 80
                font.bold: true
                text: qsTrId("charinfo_character_title_table_permanent_header")
            }
            QuarnText {
                width: 80
                font.bold: true
                text: qsTrId("charinfo_character_title_table_unlocked_header")
            }
        }
        ListView {
            objectName: "characterInfoTitleList"
            width: parent.width
            height: parent.height - 150
            clip: true
            model: titles.list
            delegate: Row {
                spacing: QuarnStyle.marginRelated
                opacity: model.canBeChosen ? 1 : 0.5
                QuarnText {
                    width: 260
                    textFormat: Text.PlainText
                    text: model.name
                    ToolTip.visible: titleArea.containsMouse && model.description !== ""
                    ToolTip.text: model.description
                    MouseArea {
                        id: titleArea
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.RightButton
                        onClicked: titles.controller.showContextMenuForCharacterTitleID(model.titleId)
                    }
                }
                Image {
                    width: 80
                    fillMode: Image.PreserveAspectFit
                    source: model.isPermanent ? "/images/icon-yes.png" : "/images/icon-no.png"
                }
                Image {
                    width: 80
                    fillMode: Image.PreserveAspectFit
                    source: model.isUnlocked ? "/images/icon-yes.png" : "/images/icon-no.png"
                }
            }
        }
    }
}
