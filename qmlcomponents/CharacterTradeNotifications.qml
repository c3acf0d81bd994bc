import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0

// The conditions or confirmations of the character auction: one line each with a mark for met, failed or warning.
ListView {
    id: notifications
    clip: true
    spacing: 2
    delegate: Row {
        width: ListView.view.width
        spacing: 6
        Text {
            objectName: "characterTradeNotificationStatus"
            width: 14
            font.bold: true
            color: model.status === QuarnEnums.Yes ? "#44c044" : model.status === QuarnEnums.No ? "#e04040" : "#f0c040"
            text: model.status === QuarnEnums.Yes ? "\u2713" : model.status === QuarnEnums.No ? "\u2717" : "!"
        }
        Text {
            objectName: "characterTradeNotificationText"
            width: parent.width - 20
            color: "#f0f0f0"
            wrapMode: Text.Wrap
            // Server texts in it are escaped.
            textFormat: Text.StyledText
            text: model.notification
        }
    }
}
