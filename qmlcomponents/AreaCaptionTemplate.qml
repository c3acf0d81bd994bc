import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0

// One caption over the minimap: the area's name in its colour (wrapped at 70 pixels), with an
// icon for imminent raids and one for improved respawn. A click on the name goes on to the map.
Item {
    id: areaCaptionItem

    property var controller: null
    property string caption: controller ? controller.caption : ""
    property int imminentRaids: controller ? controller.numberOfImminentRaids : 0
    property string captionTextColor: controller ? controller.captionColor : "white"
    readonly property string raidText: !controller ? ""
        : qsTrId(imminentRaids === 1 ? "imminent_raids_tooltip_singular" : "imminent_raids_tooltip_plural")
            .arg(caption).arg(imminentRaids)

    Text {
        id: invisibleText
        visible: false
        width: 70
        text: "<a href=\"\\1\" style=\"color:" + captionTextColor + ";text-decoration:none;\">" + caption + "</a>"
        textFormat: Text.RichText
        style: Text.Outline
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
    }

    RowLayout {
        anchors.centerIn: parent

        Text {
            objectName: "captionText"
            text: invisibleText.text
            textFormat: invisibleText.textFormat
            style: invisibleText.style
            wrapMode: invisibleText.wrapMode
            elide: invisibleText.elide
            horizontalAlignment: invisibleText.horizontalAlignment
            Layout.preferredWidth: Math.min(invisibleText.implicitWidth, invisibleText.contentWidth)

            MouseArea {
                objectName: "captionMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                propagateComposedEvents: true
                onEntered: {}
                onExited: {}
                onClicked: {
                    mouse.accepted = false;
                    if (areaCaptionItem.controller)
                        areaCaptionItem.controller.onClicked();
                }
            }
            Tooltip {
                anchors.fill: parent
                visible: areaCaptionItem.imminentRaids > 0
                text: areaCaptionItem.raidText
            }
        }

        Image {
            id: imminentRaidImage
            objectName: "imminentRaidImage"
            Layout.alignment: Qt.AlignVCenter
            source: areaCaptionItem.controller && areaCaptionItem.controller.numberOfImminentRaids > 0
                ? "/images/icon-imminentraid.png" : ""
            Tooltip {
                anchors.fill: parent
                visible: areaCaptionItem.imminentRaids > 0
                text: areaCaptionItem.raidText
            }
        }

        Image {
            id: activeAreaImage
            objectName: "activeAreaImage"
            Layout.alignment: Qt.AlignVCenter
            source: areaCaptionItem.controller && areaCaptionItem.controller.isImprovedRespawnActive
                ? "/images/icon-map-improvedrespawn.png" : ""
            Tooltip {
                anchors.fill: parent
                visible: areaCaptionItem.controller ? areaCaptionItem.controller.isImprovedRespawnActive : false
                text: qsTrId("improved_respawn_tooltip")
            }
        }
    }
}
