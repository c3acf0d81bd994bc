import QtQuick 2.15
import "qrc:/qmlcomponents"

// One cell of the highscore table: the player's own character stands out in the online colour. Names come
// from the server and are shown as plain text; one too long for its column shows whole in a tooltip.
QuarnElidedText {
    property bool ownCharacter: false

    leftPadding: 3
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    color: ownCharacter ? QuarnStyle.vipOnlineColor : QuarnStyle.textColor
}
