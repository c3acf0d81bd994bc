import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Chooses a spell from the list, and the parameter said after its words, for a button or hotkey.
QuarnDialog {
    id: dialog
    objectName: "assignSpellActionDialog"

    property QtObject controller: null
    readonly property bool spellChosen: controller ? controller.spellName !== "" : false

    caption: !controller ? ""
        : controller.showActionBarTarget ? qsTrId("actionbar_assign_spell_dialog_caption").arg(controller.buttonName)
        : qsTrId("actionbar_assign_spell_dialog_caption_short")
    initialFocusItem: spellList
    onReturnPressedFunction: controller ? function() { dialog.controller.onOkClicked(parametersField.text); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCloseClicked(); } : null

    Column {
        spacing: 10
        width: Math.max(420 - 2 * dialog.margin, dialog.captionWidth)

        Row {
            spacing: 10
            width: parent.width

            ListView {
                id: spellList
                objectName: "assignSpellList"
                width: 200
                height: 240
                clip: true
                model: dialog.controller ? dialog.controller.spellListModel : null
                currentIndex: dialog.controller ? dialog.controller.spellListIndex : -1
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    width: ListView.view ? ListView.view.width : 0
                    height: 24
                    color: ListView.isCurrentItem ? QuarnStyle.selectedRowColor : "transparent"

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 4
                        text: model.name
                        color: "#f0f0f0"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (dialog.controller) dialog.controller.spellSelected(model.enumId)
                    }
                }
            }

            Column {
                spacing: 6
                width: parent.width - spellList.width - parent.spacing

                Text {
                    objectName: "assignSpellNoSpellSelected"
                    width: parent.width
                    visible: !dialog.spellChosen
                    text: qsTrId("actionbar_assign_spell_dialog_no_spell_selected")
                    color: "#d8d8d8"
                    wrapMode: Text.Wrap
                }

                Image {
                    visible: dialog.spellChosen
                    width: 32
                    height: 32
                    source: dialog.spellChosen ? dialog.controller.spellIconUrl : ""
                }

                Text {
                    objectName: "assignSpellName"
                    width: parent.width
                    visible: dialog.spellChosen
                    text: dialog.controller ? dialog.controller.spellName : ""
                    color: "#f0f0f0"
                    font.bold: true
                    wrapMode: Text.Wrap
                }

                Text {
                    objectName: "assignSpellFormula"
                    width: parent.width
                    visible: dialog.spellChosen
                    text: dialog.controller ? dialog.controller.spellFormula : ""
                    color: "#d8d8d8"
                    wrapMode: Text.Wrap
                }
            }
        }

        CheckBox {
            objectName: "assignSpellShowOnlyKnownSpells"
            text: qsTrId("actionbar_assign_spell_dialog_label_showonlyknownspells")
            checked: dialog.controller ? dialog.controller.showOnlyKnownSpells : true
            onToggled: if (dialog.controller) dialog.controller.showOnlyKnownSpells = checked
        }

        Text {
            text: qsTrId("actionbar_assign_spell_dialog_label_parameters")
            color: "#d8d8d8"
        }

        TextField {
            id: parametersField
            objectName: "assignSpellParameters"
            width: parent.width
            enabled: dialog.controller ? dialog.controller.spellNeedsParameters : false
            text: dialog.controller ? dialog.controller.spellParameters : ""
            placeholderText: dialog.controller ? dialog.controller.spellParameterHints : ""
            selectByMouse: true
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            Button {
                objectName: "assignSpellOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.onOkClicked(parametersField.text)
            }

            Button {
                objectName: "assignSpellApplyButton"
                text: qsTrId("apply")
                enabled: dialog.spellChosen
                onClicked: if (dialog.controller) dialog.controller.onApplyClicked(parametersField.text)
            }

            Button {
                objectName: "assignSpellCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.onCloseClicked()
            }
        }
    }
}
