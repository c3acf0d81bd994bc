import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One conversion of the forge: what it takes, what it gives, and its button.
QuarnFrame2PixelUpFilledWithCaption {
    id: panel

    property string iconKey: "Dust"
    property int sourceObjectId: 0
    property int amount: 0
    property int targetObjectId: 0
    property bool targetTwice: false
    property bool tooLow: false
    property bool readOnly: false
    property string actionText: ""
    property string panelHoverText: ""
    property string buttonHoverText: ""
    readonly property bool buttonEnabled: !tooLow && !readOnly

    signal clicked()
    signal hoverTextChanged(string text)

    HoverHandler {
        onHoveredChanged: panel.hoverTextChanged(hovered ? panel.panelHoverText : "")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: QuarnStyle.marginRelated
        spacing: QuarnStyle.marginRelated

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "/images/backdrop-dark-grey.png"
            ExaltationForgeObject { anchors.centerIn: parent; typeId: panel.sourceObjectId }
        }
        QuarnCurrencyView {
            objectName: "conversionCost"
            Layout.alignment: Qt.AlignHCenter
            iconKey: panel.iconKey
            value: panel.amount
            tooLowBalance: panel.tooLow
        }
        Image { Layout.alignment: Qt.AlignHCenter; source: "/images/icon-arrow-downlarge.png" }
        QuarnButton {
            id: button
            objectName: "conversionButton"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 60
            implicitHeight: 40
            enabled: panel.buttonEnabled
            onClicked: panel.clicked()
            Row {
                anchors.centerIn: parent
                ExaltationForgeObject { typeId: panel.targetObjectId }
                ExaltationForgeObject { visible: panel.targetTwice; typeId: panel.targetObjectId }
            }
            QuarnDisabledOverlay { visible: !button.enabled }
            HoverHandler {
                onHoveredChanged: panel.hoverTextChanged(hovered ? panel.buttonHoverText : panel.panelHoverText)
            }
        }
        QuarnText {
            objectName: "conversionActionText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.actionText
        }
    }
}
