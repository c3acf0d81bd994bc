pragma Singleton
import QtQuick 2.15

// The shared look of the building blocks; they read their colours and sizes from here.
QtObject {
}
