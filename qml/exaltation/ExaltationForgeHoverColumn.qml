import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A column of a forge page whose hover text the page shows while the pointer is over it, also over its buttons and
// grid slots, which take the hover themselves; a choice made in the column meanwhile (a click into its grid) changes
// the text at once.
MouseArea {
    id: column

    property string hoverText: ""
    default property alias content: layout.data

    // A hovered area stays hovered while the pointer rests on one of its own items (its buttons, its grid's slots);
    // it takes no button, so every click reaches them.
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight
    // As the page's row lays out a column of its own.
    Layout.fillWidth: true
    Layout.fillHeight: true

    function showHoverText(shown) {
        let page = column.parent;
        while (page && page.hoverText === undefined)
            page = page.parent;
        if (page)
            page.hoverText = shown ? Qt.binding(function() { return column.hoverText; }) : "";
    }

    onContainsMouseChanged: showHoverText(containsMouse)

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: QuarnStyle.marginRelated
    }
}
