import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A check box that shows and edits one bool property of an options page.
CheckBox {
    id: box

    property QtObject page: null
    property string option: ""

    checked: page ? page[option] : false
    onToggled: if (page) page[option] = checked
    contentItem: QuarnText {
        leftPadding: box.indicator.width + box.spacing
        text: box.text
        verticalAlignment: Text.AlignVCenter
        color: box.enabled ? QuarnStyle.textColor : QuarnStyle.disabledTextColor
    }
}
