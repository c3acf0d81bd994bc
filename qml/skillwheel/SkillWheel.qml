import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The board of 36 tiles, row by row from the top left. Each tile fills from the bottom with its points; a tile
// that can take points is lit. Each shows its medium perk in its middle (faint until the tile is full, when the perk
// counts) and its small perk at its top right, and keeps its left edge clear, where the fill reads as a bar. A left
// click selects a tile, a right click fills or empties it.
Item {
    // Not "wheel": inside a tile's MouseArea that name is the area's own wheel signal.
    id: board

    property QtObject controller: null
    // The tile last selected with a left click, -1 for none.
    property int selectedTile: -1
    readonly property int tileSize: 48
    readonly property int tileSpacing: 2
    // One colour per quarter: top left, top right, bottom left, bottom right.
    readonly property var quarterColors: ["#b04a3a", "#3a7ab0", "#6aa040", "#a08a30"]

    implicitWidth: 6 * tileSize + 5 * tileSpacing
    implicitHeight: implicitWidth

    function quarterOfTile(tile) {
        return (Math.floor(tile / 18) * 2) + (tile % 6 >= 3 ? 1 : 0);
    }

    Grid {
        columns: 6
        spacing: board.tileSpacing

        Repeater {
            model: board.controller ? board.controller.skillParameters : []

            delegate: Rectangle {
                id: tile

                readonly property int tileNumber: modelData.id
                objectName: "skillWheelTile" + tileNumber
                width: board.tileSize
                height: board.tileSize
                color: modelData.unlocked ? QuarnStyle.buttonColor : QuarnStyle.frameDarkColor
                border.width: 1
                border.color: tileMouse.containsMouse ? "white" : QuarnStyle.frameLightColor

                Rectangle {
                    objectName: "skillWheelTileFill"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 1
                    height: (parent.height - 2) * modelData.fillPercent
                    color: board.quarterColors[board.quarterOfTile(tile.tileNumber)]
                }

                Image {
                    objectName: "skillWheelTileMediumPerk"
                    anchors.centerIn: parent
                    source: "image://icons-skillwheel-mediumperks/" + modelData.mediumPerkId
                    opacity: modelData.fillPercent >= 1 ? 1 : 0.45
                }
                Image {
                    objectName: "skillWheelTileSmallPerk"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 2
                    source: "image://icons-skillwheel-smallperks/" + modelData.smallPerkId
                }

                MouseArea {
                    id: tileMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    // What the tile holds and grants, from the controller's record of the hovered tile.
                    ToolTip.visible: containsMouse && ToolTip.text !== ""
                    ToolTip.delay: QuarnStyle.tooltipDelay
                    ToolTip.text: {
                        const information = board.controller ? board.controller.hoveredTileInformation : null;
                        if (!containsMouse || !information || information.maximumSkillPoints === 0)
                            return "";
                        return qsTrId("skill_wheel_tile_tooltip").arg(information.currentSkillPoints)
                            .arg(information.maximumSkillPoints).arg(information.smallPerkSumInfo)
                            .arg(information.mediumPerkInfo.split("\u009c")[0]);
                    }
                    onClicked: {
                        if (mouse.button === Qt.RightButton)
                            board.controller.onGridTileRightClicked(tile.tileNumber);
                        else {
                            board.selectedTile = tile.tileNumber;
                            board.controller.onGridTileSelected(tile.tileNumber);
                        }
                    }
                    // Records are replaced after every change: a delegate that goes away may still report its leave.
                    onContainsMouseChanged: {
                        if (board.controller)
                            board.controller.onGridTileHovered(containsMouse ? tile.tileNumber : -1);
                    }
                }
            }
        }
    }
}
