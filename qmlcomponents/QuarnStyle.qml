pragma Singleton
import QtQuick 2.15

// The shared look of the building blocks; they read their colours and sizes from here.
QtObject {
    // Warnings, such as a key combination that is already taken.
    readonly property color red1: "#f86060"
}
