import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The event calendar: one month at a time between the controller's first and last day, each day
// with the events running on it; today is marked, seasonal events show as an icon with their own tooltip.
QuarnDialog {
    id: dialog
    objectName: "calendarDialog"

    property QtObject controller: null
    readonly property date minimumDate: controller ? controller.minimumDate : new Date()
    readonly property date maximumDate: controller ? controller.maximumDate : new Date()
    readonly property date today: controller ? controller.todayDateServer : new Date()
    readonly property var eventsMap: controller ? controller.eventsMap : ({})
    property int shownYear: today.getFullYear()
    property int shownMonth: today.getMonth()
    readonly property int cellWidth: 96
    readonly property int cellHeight: 64
    readonly property var dateLocale: Qt.locale("en_GB")

    function monthIndex(year, month) { return year * 12 + month; }
    function stepMonth(step) {
        var index = monthIndex(shownYear, shownMonth) + step;
        shownYear = Math.floor(index / 12);
        shownMonth = index % 12;
    }
    function dayKey(day) {
        return Qt.formatDate(day, "yyyy-MM-dd");
    }

    caption: qsTrId("calendar_caption")
    onReturnPressedFunction: controller ? function() {} : null
    onCancelPressedFunction: controller ? function() { dialog.controller.closeButtonClicked(); } : null

    Column {
        spacing: QuarnStyle.marginRelated
        width: grid.width

        Item {
            width: parent.width
            height: previousMonth.height

            QuarnButton {
                id: previousMonth
                objectName: "calendarPreviousMonth"
                text: "<"
                enabled: dialog.monthIndex(dialog.shownYear, dialog.shownMonth)
                    > dialog.monthIndex(dialog.minimumDate.getFullYear(), dialog.minimumDate.getMonth())
                onClicked: dialog.stepMonth(-1)
            }
            QuarnText {
                objectName: "calendarMonthTitle"
                anchors.centerIn: parent
                color: QuarnStyle.textColor
                font: QuarnStyle.captionFont
                text: dialog.dateLocale.standaloneMonthName(dialog.shownMonth) + " " + dialog.shownYear
            }
            QuarnButton {
                objectName: "calendarNextMonth"
                anchors.right: parent.right
                text: ">"
                enabled: dialog.monthIndex(dialog.shownYear, dialog.shownMonth)
                    < dialog.monthIndex(dialog.maximumDate.getFullYear(), dialog.maximumDate.getMonth())
                onClicked: dialog.stepMonth(1)
            }
        }

        Row {
            Repeater {
                model: 7
                QuarnText {
                    width: dialog.cellWidth
                    horizontalAlignment: Text.AlignHCenter
                    color: QuarnStyle.textColor
                    // Weeks begin on Monday.
                    text: dialog.dateLocale.dayName((index + 1) % 7, Locale.ShortFormat)
                }
            }
        }

        Grid {
            id: grid
            objectName: "calendarGrid"
            columns: 7
            spacing: 1

            readonly property date firstDay: new Date(dialog.shownYear, dialog.shownMonth, 1)
            readonly property int leadingDays: (firstDay.getDay() + 6) % 7

            Repeater {
                model: 42

                Rectangle {
                    id: cell

                    readonly property date day: new Date(dialog.shownYear, dialog.shownMonth, 1 + index - grid.leadingDays)
                    readonly property bool inMonth: day.getMonth() === dialog.shownMonth
                    readonly property string key: dialog.dayKey(day)
                    readonly property var events: inMonth && dialog.eventsMap[key] ? dialog.eventsMap[key] : []
                    readonly property string seasonalTooltip: inMonth && dialog.controller
                        ? dialog.controller.getSeasonalTooltipForDay(key) : ""

                    objectName: inMonth ? "calendarDay" + key : ""
                    width: dialog.cellWidth
                    height: dialog.cellHeight
                    color: inMonth ? QuarnStyle.panelFillColor : QuarnStyle.frameFillColor
                    border.width: inMonth && key === dialog.dayKey(dialog.today) ? 2 : 0
                    border.color: QuarnStyle.highlightColor

                    QuarnText {
                        x: 3
                        y: 2
                        visible: cell.inMonth
                        color: QuarnStyle.textColor
                        text: cell.day.getDate()
                    }

                    Image {
                        objectName: "calendarSeasonalIcon"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 2
                        visible: cell.seasonalTooltip !== ""
                        source: "/images/news/icon-seasonalevent.png"

                        MouseArea {
                            id: seasonalHover
                            anchors.fill: parent
                            hoverEnabled: true
                        }
                        ToolTip.visible: seasonalHover.containsMouse
                        ToolTip.text: cell.seasonalTooltip
                    }

                    Column {
                        y: 18
                        x: 2
                        width: parent.width - 4
                        spacing: 1

                        Repeater {
                            model: cell.events

                            Rectangle {
                                objectName: "calendarEvent"
                                width: parent.width
                                height: 12
                                color: modelData.primaryColor
                                border.width: modelData.startsOrEndsThatDay ? 1 : 0
                                border.color: modelData.secondaryColor

                                Text {
                                    objectName: "calendarEventTitle"
                                    anchors.fill: parent
                                    anchors.leftMargin: 2
                                    elide: Text.ElideRight
                                    font.pixelSize: 9
                                    color: "black"
                                    text: modelData.title
                                }
                            }
                        }
                    }

                    MouseArea {
                        id: dayHover
                        anchors.fill: parent
                        anchors.topMargin: 18
                        hoverEnabled: true
                    }
                    ToolTip.visible: dayHover.containsMouse && cell.events.length > 0
                    ToolTip.text: cell.events.length > 0 && dialog.controller ? dialog.controller.getTooltipForDay(cell.key) : ""
                }
            }
        }

        Item {
            width: parent.width
            height: closeButton.height

            QuarnText {
                objectName: "calendarServerTime"
                anchors.verticalCenter: parent.verticalCenter
                color: QuarnStyle.textColor
                text: qsTrId("calendar_serversave_explanation") + " " + (dialog.controller ? dialog.controller.currentTimeServer : "")
            }
            QuarnButton {
                id: closeButton
                objectName: "calendarCloseButton"
                anchors.right: parent.right
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
            }
        }
    }
}
