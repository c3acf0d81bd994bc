import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// How many objects of a stack to take: the object, a slider from one to the whole stack with the chosen figure beside
// it, "ok" and "cancel".
// Arrow keys step by 1 (10 with Shift, 100 with Control, 1000 with both), page keys by 10, and digits typed in
// quick succession form a number. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "selectObjectAmountDialog"

    property QtObject controller: null
    // Digits typed within half a second of each other.
    property string typedDigits: ""

    function stepBy(delta) {
        slider.value = Math.max(slider.from, Math.min(slider.to, slider.value + delta));
    }

    function arrowStep(modifiers) {
        var step = 1;
        if (modifiers & Qt.ShiftModifier)
            step *= 10;
        if (modifiers & Qt.ControlModifier)
            step *= 100;
        return step;
    }

    caption: controller ? controller.caption : ""
    onReturnPressedFunction: controller ? function() { dialog.controller.okButtonClicked(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.cancelButtonClicked(); } : null
    onKeyPressedFunction: function(key, modifiers) {
        if (key === Qt.Key_Left) {
            stepBy(-arrowStep(modifiers));
        } else if (key === Qt.Key_Right) {
            stepBy(arrowStep(modifiers));
        } else if (key === Qt.Key_PageUp) {
            stepBy(10);
        } else if (key === Qt.Key_PageDown) {
            stepBy(-10);
        } else if (key >= Qt.Key_0 && key <= Qt.Key_9
                   && (modifiers === Qt.NoModifier || modifiers === Qt.KeypadModifier)) {
            typedDigits += String.fromCharCode(key);
            digitTimer.restart();
            slider.value = Math.max(slider.from, Math.min(slider.to, parseInt(typedDigits, 10)));
        }
    }

    Timer {
        id: digitTimer
        interval: 500
        onTriggered: dialog.typedDigits = ""
    }

    Column {
        width: 245
        spacing: QuarnStyle.marginRelated

        Row {
            spacing: QuarnStyle.marginRelated
            Rectangle {
                width: 36
                height: 36
                color: "transparent"
                border.color: "#606060"
                AppearanceInstanceRenderer {
                    anchors.fill: parent
                    shrinkToFit: true
                    center: true
                    appearanceInstances: dialog.controller && dialog.controller.slotData ? [ slotObject ] : []
                    ObjectAppearanceInstance {
                        id: slotObject
                        typeid: dialog.controller && dialog.controller.slotData
                            ? dialog.controller.slotData.displayTypeID : 0
                        cumulativeCount: dialog.controller && dialog.controller.slotData
                            ? dialog.controller.slotData.cumulativeCount : 1
                    }
                }
                QuarnText {
                    objectName: "selectAmountCount"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    text: dialog.controller && dialog.controller.slotData ? dialog.controller.slotData.countString : ""
                }
            }
            QuarnText {
                width: 245 - 36 - QuarnStyle.marginRelated
                text: dialog.controller ? dialog.controller.message : ""
                wrapMode: Text.Wrap
            }
        }

        // The slider with the chosen amount written beside it, where the player reads it while dragging or typing.
        Row {
            width: parent.width
            spacing: QuarnStyle.marginRelated

            TextMetrics {
                id: widestAmount
                font: amountFigure.font
                text: String(slider.to)
            }

            Slider {
                id: slider
                objectName: "selectAmountSlider"
                width: parent.width - amountFigure.width - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                from: 1
                to: dialog.controller ? Math.max(1, dialog.controller.maxAmount) : 1
                stepSize: 1
                snapMode: Slider.SnapAlways
                focusPolicy: Qt.NoFocus
                // The amount starts at the whole stack, also when the controller arrives after the slider.
                onToChanged: value = to
                onValueChanged: if (dialog.controller) dialog.controller.setCurrentAmount(Math.round(value))
            }

            QuarnText {
                id: amountFigure
                objectName: "selectAmountFigure"
                // As wide as the whole stack's figure, so that the slider keeps its length while the figure changes.
                width: Math.ceil(widestAmount.advanceWidth)
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                // The slider's own value: the picture's count stops at what one stack can show.
                text: dialog.controller ? String(Math.round(slider.value)) : ""
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated
            QuarnButton {
                objectName: "selectAmountOk"
                text: qsTrId("ok")
                focusPolicy: Qt.NoFocus
                onClicked: if (dialog.controller) dialog.controller.okButtonClicked()
            }
            QuarnButton {
                objectName: "selectAmountCancel"
                text: qsTrId("cancel")
                focusPolicy: Qt.NoFocus
                onClicked: if (dialog.controller) dialog.controller.cancelButtonClicked()
            }
        }
    }
}
