import QtQuick 2.15

// A client window document whose root is no window, as a damaged installation could hold.
Rectangle {
    width: 1280
    height: 800
    color: "#041020"
}
