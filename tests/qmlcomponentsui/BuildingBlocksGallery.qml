import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qmlcomponents"

// Every shared building block once, at fixed places, for the gallery window test. The sidebar widget's
// controller is a plain QML object with the controller's names; it writes each call into `log`.
Window {
    id: gallery
    width: 900
    height: 640
    color: "#101010"

    ListModel {
        id: itemModel
        ListElement { typeID: 3031; upgradeTier: 0; cumulativeCount: 5; countString: "5" }
        ListElement { typeID: 3300; upgradeTier: 2; cumulativeCount: 1; countString: "" }
        ListElement { typeID: 2854; upgradeTier: 0; cumulativeCount: 1; countString: "" }
    }
    ListModel {
        id: tableModel
        ListElement { name: "Brisk Vole"; amount: 12 }
        ListElement { name: "Gorse Ember"; amount: 7 }
        ListElement { name: "Tallow Finch"; amount: 31 }
    }
    QtObject {
        id: probeController
        objectName: "probeController"
        property string log: ""
        property Item gameWindowQuickItem: gallery.contentItem
        property int parentSidebarId: 0
        function write(entry) { log = log.length ? log + " " + entry : entry; }
        function onCloseClicked() { write("close"); }
        function onRequestClose() { write("requestClose"); }
        function onRequestMoveToSidebar(target) { write("move:" + target); }
        function onSetDragActive(active) { write("drag:" + active); }
        function onLevelUpClicked() { write("levelUp"); }
        function setCursorToResizeVertical(enabled) { write("cursor:" + enabled); }
    }

    // Controls, top left.
    QuarnButton { objectName: "button"; x: 10; y: 10; text: "Accept" }
    QuarnIconButton { objectName: "iconButton"; x: 110; y: 12; iconSource: "qrc:/images/icon-locked.png" }
    QuarnRadioButton { objectName: "radioButton"; x: 140; y: 10; text: "North"; checked: true }
    QuarnMenuOptionCheckBox { objectName: "menuOptionCheckBox"; x: 220; y: 10; text: "Show names"; checked: true }
    QuarnComboBox { objectName: "comboBox"; x: 340; y: 10; model: [ "Ashen", "Briar", "Cobalt" ] }
    QuarnTextArea { objectName: "textArea"; x: 500; y: 10; width: 180; height: 60; text: "A few words\nof two lines" }
    QuarnProgressBar { objectName: "progressBar"; x: 10; y: 45; width: 150; value: 40; maximum: 100; text: "40%" }
    QuarnDialogTabBar { objectName: "dialogTabBar"; x: 170; y: 40; captions: [ "General", "Details" ] }
    QuarnMapLayersSlider { objectName: "mapLayersSlider"; x: 700; y: 10; currentLayer: 7 }
    QuarnGuiHelp { objectName: "guiHelp"; x: 400; y: 45; helpText: "Explains the control beside it." }

    // Frames.
    QuarnFrame1PixelDown { objectName: "frame1PixelDown"; x: 10; y: 80; width: 90; height: 50 }
    QuarnFrame2PixelUpFilled { objectName: "frame2PixelUpFilled"; x: 110; y: 80; width: 90; height: 50 }
    QuarnFrame2PixelUpFilledWithCaption {
        objectName: "frame2PixelUpFilledWithCaption"; x: 210; y: 80; width: 120; height: 50; caption: "Frame"
    }
    QuarnPanel2PixelUpFilledWithCaption {
        objectName: "panel2PixelUpFilledWithCaption"; x: 340; y: 80; width: 120; height: 50; caption: "Panel"
    }
    QuarnHorizontalSeparator { objectName: "horizontalSeparator"; x: 470; y: 100; width: 120 }
    Rectangle {
        x: 600; y: 80; width: 90; height: 50; color: "#305030"
        QuarnDisabledOverlay { objectName: "disabledOverlay" }
    }

    // Values.
    QuarnGauge { objectName: "gauge"; x: 10; y: 150; width: 200; current: 60; target: 100; text: "60 / 100" }
    QuarnGraph {
        objectName: "graph"; x: 230; y: 150; width: 260; height: 110; maximumY: 100
        leftLabel: "-60 min"; rightLabel: "now"
        values: { const points = []; for (let i = 0; i < 60; ++i) points.push(50 + 45 * Math.sin(i / 6)); return points; }
    }
    QuarnCurrencyView { objectName: "currencyView"; x: 10; y: 180; iconKey: "gold"; value: 1500; count: 2 }
    QuarnCurrentBalanceView { objectName: "currentBalanceView"; x: 10; y: 200; balanceType: "totalGoldBalance" }
    QuarnTableView {
        objectName: "tableView"; x: 510; y: 150; width: 260; height: 110; model: tableModel
        columns: [ { role: "name", caption: "Name", width: 180 }, { role: "amount", caption: "Amount", width: 70 } ]
    }
    QuarnItemSelectionGrid { objectName: "itemSelectionGrid"; x: 10; y: 280; width: 172; height: 70; model: itemModel }

    QuarnSidebarWidget {
        objectName: "sidebarWidget"; x: 230; y: 280; width: 176
        caption: "Brisk Vole Tracker"; widgetController: probeController
        minContentHeight: 30; maxContentHeight: 200; initialContentHeight: 80
        QuarnText { text: "content" }
    }
    // A sidebar column the widget can be dragged onto.
    DropArea {
        objectName: "sidebarColumn"; x: 600; y: 300; width: 180; height: 300
        keys: [ "quarnSidebarWidget" ]
        property int sidebarId: 3
        Rectangle { anchors.fill: parent; color: "#202830" }
    }
}
