import QtQuick 2.15
import QtQuick.Layouts 1.15

// The lens-help panel: the caption and the explanation of what lies under the pointer, shown
// while its controller has something to show.
Rectangle {
    id: root

    property QtObject controller: null

    visible: controller !== null && controller.lenshelpVisible
    z: 9999
    width: 340
    height: contentLayout.height + 2 * QuarnStyle.lenshelpContentMargin
    color: QuarnStyle.lenshelpBackgroundColor
    radius: QuarnStyle.lenshelpCornerRadius
    border.width: QuarnStyle.lenshelpBorderWidth
    border.color: QuarnStyle.lenshelpBorderColor

    ColumnLayout {
        id: contentLayout
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: QuarnStyle.lenshelpContentMargin
        spacing: QuarnStyle.marginRelated

        Text {
            objectName: "lenshelpCaption"
            Layout.fillWidth: true
            text: root.controller ? root.controller.caption : "Caption"
            font: QuarnStyle.lenshelpCaptionFont
            color: QuarnStyle.lenshelpTextColor
            style: Text.Outline
            styleColor: QuarnStyle.lenshelpCaptionOutlineColor
        }
        Text {
            objectName: "lenshelpContent"
            Layout.fillWidth: true
            text: root.controller ? root.controller.content : "Content"
            font: QuarnStyle.defaultTextFont
            color: QuarnStyle.lenshelpTextColor
            lineHeight: 1.1
            style: Text.Outline
            styleColor: QuarnStyle.lenshelpCaptionOutlineColor
            wrapMode: Text.Wrap
            textFormat: Text.RichText
        }
    }
}
