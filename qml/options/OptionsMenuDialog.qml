import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The options dialog: the menus of categories on the left (a basic or an advanced set, by the check box
// below), the page of the chosen category on the right, and "ok", "apply" and "cancel".
QuarnDialog {
    id: dialog
    objectName: "optionsMenuDialog"

    property QtObject controller: null
    readonly property int category: controller ? controller.dialogCategory
                                               : OptionsMenuDialogController.NoCategoryInitialState
    readonly property var basicMenus: [
        [{ categoryName: QT_TRID_NOOP("optionsmenu_basic_options"), categoryId: OptionsMenuDialogController.Basic,
            categoryImageUrl: "/images/icon-options.png" }],
        [{ categoryName: QT_TRID_NOOP("optionsmenu_default_hotkeys_basic_name"),
            categoryId: OptionsMenuDialogController.DefaultHotkeys,
            categoryImageUrl: "/images/icon-controls.png" }],
        [{ categoryName: QT_TRID_NOOP("optionsmenu_help"), categoryId: OptionsMenuDialogController.Help,
            categoryImageUrl: "/images/icon-help.png" }]
    ]
    readonly property var advancedMenus: [
        [{ categoryName: QT_TRID_NOOP("optionsmenu_controls"), categoryId: OptionsMenuDialogController.Controls,
            categoryImageUrl: "/images/icon-controls.png" },
            { categoryName: QT_TRID_NOOP("optionsmenu_default_hotkeys"),
                categoryId: OptionsMenuDialogController.DefaultHotkeys },
            { categoryName: QT_TRID_NOOP("optionsmenu_action_buttons_hotkeys"),
                categoryId: OptionsMenuDialogController.ActionButtonsHotkeys },
            { categoryName: QT_TRID_NOOP("optionsmenu_individual_hotkeys"),
                categoryId: OptionsMenuDialogController.CustomHotkeys }],
        [{ categoryName: QT_TRID_NOOP("optionsmenu_interface"), categoryId: OptionsMenuDialogController.Interface,
            categoryImageUrl: "/images/icon-interface.png" },
            { categoryName: QT_TRID_NOOP("optionsmenu_hud"), categoryId: OptionsMenuDialogController.HUD },
            { categoryName: QT_TRID_NOOP("optionsmenu_console"), categoryId: OptionsMenuDialogController.Console },
            { categoryName: QT_TRID_NOOP("optionsmenu_game_window"),
                categoryId: OptionsMenuDialogController.GameWindow },
            { categoryName: QT_TRID_NOOP("optionsmenu_action_bars"),
                categoryId: OptionsMenuDialogController.ActionBars },
            { categoryName: QT_TRID_NOOP("optionsmenu_button_bar"),
                categoryId: OptionsMenuDialogController.ButtonBar }],
        [{ categoryName: QT_TRID_NOOP("optionsmenu_graphics"), categoryId: OptionsMenuDialogController.Graphics,
            categoryImageUrl: "/images/icon-graphics.png" },
            { categoryName: QT_TRID_NOOP("optionsmenu_effects"), categoryId: OptionsMenuDialogController.Effects }],
        [{ categoryName: QT_TRID_NOOP("optionsmenu_sound"), categoryId: OptionsMenuDialogController.Sound,
            categoryImageUrl: "/images/icon-sound.png" },
            { categoryName: QT_TRID_NOOP("optionsmenu_battle_sounds"),
                categoryId: OptionsMenuDialogController.BattleSounds },
            { categoryName: QT_TRID_NOOP("optionsmenu_ui_sounds"), categoryId: OptionsMenuDialogController.UISounds }],
        [{ categoryName: QT_TRID_NOOP("optionsmenu_misc"), categoryId: OptionsMenuDialogController.Misc,
            categoryImageUrl: "/images/icon-misc.png" },
            { categoryName: QT_TRID_NOOP("optionsmenu_gameplay"), categoryId: OptionsMenuDialogController.Gameplay },
            { categoryName: QT_TRID_NOOP("optionsmenu_screenshots"),
                categoryId: OptionsMenuDialogController.Screenshots },
            { categoryName: QT_TRID_NOOP("optionsmenu_tournament"),
                categoryId: OptionsMenuDialogController.Tournament },
            { categoryName: QT_TRID_NOOP("optionsmenu_help"), categoryId: OptionsMenuDialogController.Help }]
    ]

    // The page document of a category; empty for none.
    function pageUrl(category) {
        switch (category) {
        case OptionsMenuDialogController.Basic: return "qrc:/qml/OptionsPageBasic.qml";
        case OptionsMenuDialogController.Controls: return "qrc:/qml/OptionsPageControls.qml";
        case OptionsMenuDialogController.DefaultHotkeys:
        case OptionsMenuDialogController.ActionButtonsHotkeys:
        case OptionsMenuDialogController.CustomHotkeys: return "qrc:/qml/OptionsPageHotkeys.qml";
        case OptionsMenuDialogController.Interface: return "qrc:/qml/OptionsPageInterface.qml";
        case OptionsMenuDialogController.HUD: return "qrc:/qml/OptionsPageHud.qml";
        case OptionsMenuDialogController.Console: return "qrc:/qml/OptionsPageConsole.qml";
        case OptionsMenuDialogController.GameWindow: return "qrc:/qml/OptionsPageGameWindow.qml";
        case OptionsMenuDialogController.ActionBars: return "qrc:/qml/OptionsPageActionBars.qml";
        case OptionsMenuDialogController.ButtonBar: return "qrc:/qml/OptionsPageButtonBar.qml";
        case OptionsMenuDialogController.Graphics: return "qrc:/qml/OptionsPageGraphics.qml";
        case OptionsMenuDialogController.Effects: return "qrc:/qml/OptionsPageEffects.qml";
        case OptionsMenuDialogController.Sound: return "qrc:/qml/OptionsPageSound.qml";
        case OptionsMenuDialogController.BattleSounds: return "qrc:/qml/OptionsPageBattleSounds.qml";
        case OptionsMenuDialogController.UISounds: return "qrc:/qml/OptionsPageUISounds.qml";
        case OptionsMenuDialogController.Misc: return "qrc:/qml/OptionsPageMisc.qml";
        case OptionsMenuDialogController.Gameplay: return "qrc:/qml/OptionsPageGameplay.qml";
        case OptionsMenuDialogController.Screenshots: return "qrc:/qml/OptionsPageScreenshots.qml";
        case OptionsMenuDialogController.Tournament: return "qrc:/qml/OptionsPageTournament.qml";
        case OptionsMenuDialogController.Help: return "qrc:/qml/OptionsPageHelp.qml";
        default: return "";
        }
    }

    caption: qsTrId("options")
    onCancelPressedFunction: controller ? function() { dialog.controller.cancelButtonClicked(); } : null

    Column {
        width: 685 - 2 * dialog.margin
        spacing: QuarnStyle.marginRelated

        Row {
            spacing: QuarnStyle.marginRelated

            Column {
                id: menus
                objectName: "optionsMenuCategories"
                width: 170
                spacing: 6

                Repeater {
                    model: dialog.controller && dialog.controller.showAdvancedOptions ? dialog.advancedMenus
                                                                                       : dialog.basicMenus

                    Column {
                        Repeater {
                            model: modelData

                            QuarnButton {
                                objectName: "optionsCategory" + modelData.categoryId
                                readonly property bool head: index === 0
                                width: menus.width - (head ? 0 : 14)
                                x: head ? 0 : 14
                                checked: dialog.category === modelData.categoryId
                                icon.source: head ? modelData.categoryImageUrl : ""
                                text: qsTrId(modelData.categoryName)
                                onClicked: if (dialog.controller)
                                    dialog.controller.setDialogCategory(modelData.categoryId)
                            }
                        }
                    }
                }
            }

            Loader {
                id: pageLoader
                objectName: "optionsPageLoader"
                property QtObject contentController: dialog.controller
                width: 685 - 2 * dialog.margin - menus.width - QuarnStyle.marginRelated
                height: 442
                source: dialog.pageUrl(dialog.category)
                onLoaded: {
                    item.controller = Qt.binding(function() { return pageLoader.contentController; });
                    if (item.initialFocusItem)
                        item.initialFocusItem.forceActiveFocus();
                }
            }
        }

        Row {
            width: parent.width
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "optionsResetPageButton"
                enabled: dialog.category !== OptionsMenuDialogController.Help
                text: qsTrId("optionsmenu_reset_current_page")
                onClicked: if (dialog.controller) dialog.controller.requestResetCurrentPageToDefault()
            }
            OptionsCheckBox {
                objectName: "optionsShowAdvanced"
                text: qsTrId("optionsmenu_show_advanced_options")
                checked: dialog.controller ? dialog.controller.showAdvancedOptions : false
                onToggled: if (dialog.controller) dialog.controller.setShowAdvancedOptions(checked)
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "optionsOkButton"
                text: qsTrId("ok")
                highlighted: true
                onClicked: if (dialog.controller) dialog.controller.okButtonClicked()
            }
            QuarnButton {
                objectName: "optionsApplyButton"
                text: qsTrId("apply")
                onClicked: if (dialog.controller) dialog.controller.applyButtonClicked()
            }
            QuarnButton {
                objectName: "optionsCancelButton"
                text: qsTrId("cancel")
                onClicked: if (dialog.controller) dialog.controller.cancelButtonClicked()
            }
        }
    }
}
