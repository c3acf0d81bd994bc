import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A column of a forge page whose hover text the page shows while the pointer is over it; a choice made in the column
// meanwhile (a click into its grid) changes the text at once.
ColumnLayout {
    id: column

    property string hoverText: ""

    spacing: QuarnStyle.marginRelated

    HoverHandler {
        onHoveredChanged: {
            let page = column.parent;
            while (page && page.hoverText === undefined)
                page = page.parent;
            if (page)
                page.hoverText = hovered ? Qt.binding(function() { return column.hoverText; }) : "";
        }
    }
}
