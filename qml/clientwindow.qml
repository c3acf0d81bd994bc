import QtQuick 2.15
import QtQuick.Window 2.15

// The one top-level window of the client; every screen lives inside it.
Window {
    width: 1280
    height: 800
    minimumWidth: 800
    minimumHeight: 600
    color: "#041020"
    title: "Quarn"
}
