import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A column of a forge page whose hover text the page shows while the pointer is over it; a choice made in the column
// meanwhile (a click into its grid) changes the text at once.
ColumnLayout {
    id: column

    property string hoverText: ""

    spacing: QuarnStyle.marginRelated

    function showHoverText(shown) {
        let page = column.parent;
        while (page && page.hoverText === undefined)
            page = page.parent;
        if (page)
            page.hoverText = shown ? Qt.binding(function() { return column.hoverText; }) : "";
    }

    HoverHandler {
        onHoveredChanged: column.showHoverText(hovered)
    }
    // A selection grid's slots take the hover themselves, so the handler above does not see the pointer over them:
    // entering a slot shows the column's text as well.
    Component.onCompleted: {
        for (let i = 0; i < children.length; ++i)
            if (children[i].slotEntered !== undefined)
                children[i].slotEntered.connect(function() { column.showHoverText(true); });
    }
}
