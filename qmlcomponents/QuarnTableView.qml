import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A list model shown as a table. `columns` lists the columns, each { role, caption, width }: the
// header shows the captions, every row the model's value of each role (or, for a list of objects, the
// row object's property of that name). A click chooses a row
// (`currentRow`, -1 for none) and emits `rowClicked`; a double click emits `rowDoubleClicked`. Rows that do not fit
// are scrolled to by the scroll bar beside them.
QuarnFrame1PixelDown {
    id: table

    property var model: null
    property var columns: []
    property int currentRow: -1
    property int rowHeight: 18
    readonly property int count: rows.count
    // Rows taller than a line wrap their texts onto the lines they hold; what still does not fit ends in an ellipsis
    // and shows whole in a tooltip.
    readonly property int linesPerRow: Math.max(1, Math.floor((rowHeight - 2) / cellMetrics.height))

    signal rowClicked(int row)
    signal rowDoubleClicked(int row)

    implicitWidth: 300
    implicitHeight: 150
    fillColor: QuarnStyle.panelFillColor

    FontMetrics {
        id: cellMetrics
        font: QuarnStyle.defaultTextFont
    }

    Row {
        id: header
        height: table.rowHeight + 2

        Repeater {
            model: table.columns

            QuarnFrame1PixelDown {
                width: modelData.width
                height: header.height
                raised: true
                fillColor: QuarnStyle.captionBarColor

                QuarnElidedText {
                    anchors.fill: parent
                    anchors.leftMargin: 3
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.caption
                    font: QuarnStyle.captionFont
                }
            }
        }
    }

    ListView {
        id: rows
        objectName: "tableRows"
        anchors.fill: parent
        anchors.topMargin: header.height
        clip: true
        model: table.model
        currentIndex: table.currentRow
        boundsBehavior: Flickable.StopAtBounds
        // Rows below the table's end are reached by the bar or the wheel.
        ScrollBar.vertical: QuarnScrollBar {
            id: rowsBar
            objectName: "tableScrollBar"
        }

        delegate: Rectangle {
            id: rowItem
            // The row's roles, read by name for each column: an item model's roles, or the properties of the
            // object a list of objects holds in the row.
            property var rowData: typeof model.modelData === "object" && model.modelData !== null ? model.modelData
                                                                                                   : model
            width: rows.width - (rowsBar.needed ? rowsBar.width : 0)
            height: table.rowHeight
            color: index === table.currentRow ? QuarnStyle.selectedRowColor : "transparent"

            Row {
                anchors.fill: parent

                Repeater {
                    model: table.columns

                    QuarnElidedText {
                        width: modelData.width
                        height: rowItem.height
                        leftPadding: 3
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: table.linesPerRow > 1 ? Text.Wrap : Text.NoWrap
                        maximumLineCount: table.linesPerRow
                        text: {
                            // A row whose object is going away has no data left.
                            const value = rowItem.rowData ? rowItem.rowData[modelData.role] : undefined;
                            return value === undefined || value === null ? "" : String(value);
                        }
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    table.currentRow = index;
                    table.rowClicked(index);
                }
                onDoubleClicked: table.rowDoubleClicked(index)
            }
        }
    }
}
