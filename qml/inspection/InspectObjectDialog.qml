import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The answer to an object inspection: one entry per inspected object with its picture, name, details and
// imbuements, in a scrollable column. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "inspectObjectDialog"

    property QtObject controller: null

    caption: qsTrId("inspect_object_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.okButtonClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.okButtonClicked(); } : null

    Column {
        width: 450
        spacing: QuarnStyle.marginRelated

        Flickable {
            id: entries
            objectName: "inspectObjectEntries"
            width: parent.width
            height: Math.min(entryColumn.height, 320)
            contentHeight: entryColumn.height
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: entryColumn
                width: entries.width
                spacing: QuarnStyle.marginRelated

                Repeater {
                    model: dialog.controller ? dialog.controller.inspectObjectList : []

                    delegate: Row {
                        objectName: "inspectObjectEntry"
                        width: entries.width
                        spacing: QuarnStyle.marginRelated
                        Item {
                            width: 36
                            height: 36
                            AppearanceInstanceRenderer {
                                anchors.fill: parent
                                shrinkToFit: true
                                center: true
                                appearanceInstances: [ picture ]
                                ObjectAppearanceInstance {
                                    id: picture
                                    typeid: modelData.appearanceID
                                    cumulativeCount: modelData.objectCount
                                    liquidType: modelData.liquidType
                                    hookDirection: modelData.hookDirection
                                }
                            }
                            QuarnText {
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                text: modelData.textOnSprite
                            }
                        }

                        Column {
                            width: entries.width - 36 - parent.spacing
                            QuarnText {
                                objectName: "inspectObjectName"
                                width: parent.width
                                text: modelData.objectName
                                textFormat: Text.PlainText
                                font.bold: true
                                elide: Text.ElideRight
                            }
                            QuarnText {
                                objectName: "inspectObjectInformation"
                                width: parent.width
                                text: modelData.objectInformation
                                textFormat: Text.RichText
                                wrapMode: Text.Wrap
                            }
                            Row {
                                Repeater {
                                    model: modelData.imbumentIcons
                                    Image { source: modelData }
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated
            QuarnButton {
                objectName: "inspectObjectCopy"
                text: qsTrId("inspect_copy_information")
                onClicked: {
                    if (dialog.controller) {
                        dialog.controller.copyToClipboarClicked();
                        objectCopied.open();
                    }
                }
                CopiedSign {
                    id: objectCopied
                    objectName: "inspectObjectCopied"
                }
            }
            QuarnButton {
                objectName: "inspectObjectClose"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.okButtonClicked()
            }
        }
    }
}
