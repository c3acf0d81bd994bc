import QtQuick 2.15

// A paragraph of explanation in the character trade dialog.
Text {
    color: "#d8d8d8"
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    font.pixelSize: 11
}
