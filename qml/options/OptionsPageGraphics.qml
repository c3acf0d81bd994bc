import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options page of the graphics: each control shows and edits one property of a page object.
Flickable {
    id: pageItem

    property QtObject controller: null
    readonly property QtObject options: controller ? controller.graphicsOptions : null
    property Item initialFocusItem: firstControl

    contentHeight: column.height
    clip: true
    ScrollBar.vertical: QuarnScrollBar {}

    Column {
        id: column
        width: pageItem.width - 12
        spacing: 4

        OptionsComboBox {
            id: firstControl
            page: pageItem.options
            listOption: "rendererListModel"
            indexOption: "rendererIndex"
            text: qsTrId("optionsmenu_graphics_renderer")
        }
        OptionsComboBox {
            page: pageItem.options
            listOption: "antialiasingModeListModel"
            indexOption: "antialiasingModeIndex"
            text: qsTrId("optionsmenu_graphics_antialiasing_mode")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "borderlessWindow"
            text: qsTrId("optionsmenu_graphics_borderless_window")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "scaleOnlyByEvenMultiples"
            text: qsTrId("optionsmenu_graphics_scale_only_by_even_multiples")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "vSync"
            text: qsTrId("optionsmenu_graphics_v_sync")
        }
        OptionsCheckBox {
            page: pageItem.options
            option: "noFpsLimitEnabled"
            text: qsTrId("optionsmenu_graphics_no_fps_limit_enabled")
            enabled: pageItem.options ? pageItem.options.canChangeFpsLimitCheckbox : false
        }
        OptionsSlider {
            page: pageItem.options
            option: "fpsLimit"
            text: qsTrId("optionsmenu_graphics_fps_limit")
            from: 10
            to: 300
            stepSize: 5
            decimals: 0
            enabled: pageItem.options ? !pageItem.options.noFpsLimitEnabled : false
        }
        QuarnText {
            width: parent.width
            wrapMode: Text.Wrap
            text: pageItem.options ? pageItem.options.tooltipTextDisabledRenderers : ""
        }
        QuarnText {
            text: qsTrId("optionsmenu_graphics_current_frame_rate").arg(pageItem.controller ? pageItem.controller.currentFrameRate : "")
        }
    }
}
