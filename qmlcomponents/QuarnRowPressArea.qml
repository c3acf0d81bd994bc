import QtQuick 2.15

// Takes the clicks of a list whose rows re-sort, or are made anew, while a button is held: the click, the double
// click and the menu act on what the row under the pointer showed when the button went down (its "rowShows"), or on
// nothing when no row lay there, never on what has moved into the row since. A child of the list, which still takes a
// drag for scrolling, lying under the rows so that a row's own buttons keep their clicks; the rows take no buttons.
MouseArea {
    id: area
    parent: list
    anchors.fill: list
    z: -1

    // The list view whose rows' clicks this area takes.
    property Flickable list
    // What the row under the pointer showed at the press, or null.
    property var shownAtPress: null

    signal rowClicked(var shown, var mouse)
    signal rowDoubleClicked(var shown, var mouse)

    // The "rowShows" of the row (or section heading) at a point of this area, or null.
    function shownAt(x, y) {
        const at = mapToItem(list.contentItem, x, y)
        const row = list.contentItem.childAt(at.x, at.y)
        return row && row.rowShows !== undefined ? row.rowShows : null
    }

    onPressed: shownAtPress = shownAt(mouse.x, mouse.y)
    onClicked: rowClicked(shownAtPress, mouse)
    onDoubleClicked: rowDoubleClicked(shownAtPress, mouse)
}
