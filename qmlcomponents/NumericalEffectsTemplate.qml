import QtQuick 2.15
import "qrc:/qmlcomponents"

// The rising numbers of one map field: one outlined text per number, rising and fading with
// its progress, spread sideways when several rise at once, kept inside the overlay.
Item {
    id: root

    property var controller: null
    property var outerParent: null
    property int maxLeftPositionOfLastElement: 48
    property int maxVerticalOffset: 20
    property int gapBetweenElements: 2
    property var _effectItems: []
    property int _itemCount: 0

    onControllerChanged: {
        if (controller)
            controller.itemsChanged.connect(refreshModel)
        refreshModel()
    }

    Component {
        id: effectTextComponent
        QuarnText {
            style: Text.Outline
            styleColor: "black"
            font.bold: true
        }
    }

    function refreshModel() {
        var count = controller ? controller.itemCount : 0
        while (_effectItems.length < count)
            _effectItems.push(effectTextComponent.createObject(root))
        while (_effectItems.length > count)
            _effectItems.pop().destroy()
        _itemCount = count
        var spread = count > 1 ? Math.min(maxLeftPositionOfLastElement / (count - 1), 32) : 0
        for (var i = 0; i < count; ++i) {
            var text = _effectItems[i]
            var percent = controller.getEffectPercentForIndex(i)
            text.text = controller.getTextForIndex(i)
            text.color = controller.getColorForIndex(i)
            text.opacity = 1.0 - Math.max(0, Math.min(1, percent)) * 0.5
            text.x = -text.width / 2 + i * spread - (count - 1) * spread / 2
            text.y = -text.height - percent * maxVerticalOffset - i * gapBetweenElements
            confineInOuterParent(text)
        }
    }

    function confineInOuterParent(text) {
        if (!outerParent)
            return
        var topLeft = root.mapToItem(outerParent, text.x, text.y)
        var x = Math.min(Math.max(topLeft.x, 0), Math.max(0, outerParent.width - text.width))
        var y = Math.min(Math.max(topLeft.y, 0), Math.max(0, outerParent.height - text.height))
        var back = root.mapFromItem(outerParent, x, y)
        text.x = back.x
        text.y = back.y
    }
}
