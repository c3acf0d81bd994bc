import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "outfitdialog.js" as Logic

// The outfit dialog: lists of outfits, mounts and summon skins, the presets, a preview with its settings, the
// colour table for the part being coloured, the clipboard and the confirming buttons. Nothing is called while
// "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "outfitDialog"

    property QtObject controller: null
    property bool clientSettingSmoothFiltering: false

    readonly property int mode: controller ? controller.dialogMode : Logic.SelectOutfit
    readonly property var tabKeys: controller
        ? Logic.tabs(mode, controller.mountsModel.rowCount(), controller.summonsModel.rowCount()) : []
    readonly property string currentTab: tabBar.currentIndex >= 0 && tabBar.currentIndex < tabKeys.length
        ? tabKeys[tabBar.currentIndex] : ""

    // The choice being edited.
    property OutfitPreset current: OutfitPreset {}
    property var currentOutfitRow: undefined
    property var currentMountRow: undefined
    // 0 head, 1 torso, 2 legs, 3 detail.
    property int colourPart: 0
    readonly property OutfitColor editedColour: currentTab === "mounts" ? current.mountColor : current.outfitColor
    property int selectedPreset: -1

    // The preview's settings; some modes lock them.
    property bool showFloor: true
    property bool showSummon: true
    property bool showMount: false
    property bool randomMount: false
    property bool showSocket: false
    property bool showOutfit: true
    property bool movement: false
    property int lookDirection: 2
    property bool showOutfitLocked: false
    property bool showMountLocked: false
    property bool movementLocked: false
    property bool showSocketLocked: false
    property bool canPaste: false

    readonly property bool okEnabled: Logic.canConfirm(mode, currentOutfitRow ? currentOutfitRow.outfitType : undefined,
        currentMountRow ? currentMountRow.outfitType : undefined, showOutfit, showMount)

    // The captions of the modes 0 to 6 and of the tabs.
    readonly property var captionIds: [ QT_TRID_NOOP("select_outfit_caption"), QT_TRID_NOOP("try_outfit_caption"),
        QT_TRID_NOOP("try_mount_caption"), QT_TRID_NOOP("hireling_select_outfit_caption"),
        QT_TRID_NOOP("hireling_try_outfit_caption"), QT_TRID_NOOP("character_info_caption"),
        QT_TRID_NOOP("configure_show_off_socket_caption") ]
    readonly property var tabCaptionIds: ({ "outfits": QT_TRID_NOOP("outfit_selection"),
        "mounts": QT_TRID_NOOP("mount_selection"), "summons": QT_TRID_NOOP("summon_selection"),
        "presets": QT_TRID_NOOP("preset_selection") })

    caption: qsTrId(captionIds[mode] !== undefined ? captionIds[mode] : captionIds[Logic.SelectOutfit])
    onReturnPressedFunction: controller ? function() { dialog.confirm(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.onCancelClicked(); } : null

    function rowOf(model, id) {
        var rows = AbstractItemModelHelper.wrapInHelperProxyModel(model);
        for (var row = 0; row < model.rowCount(); ++row) {
            var data = rows.sourceItemDataByRowIndex(row);
            if (data.outfitID === id)
                return data;
        }
        return undefined;
    }

    function firstRow(model) {
        return model.rowCount() > 0 ? AbstractItemModelHelper.wrapInHelperProxyModel(model).sourceItemDataByRowIndex(0)
                                    : undefined;
    }

    function applyPreset(preset) {
        current.copyFrom(preset);
        currentOutfitRow = rowOf(controller.outfitsModel, current.outfitID);
        currentMountRow = rowOf(controller.mountsModel, current.mountID);
        if (current.mountID === 0 && controller.mountsModel.rowCount() > 0) {
            currentMountRow = firstRow(controller.mountsModel);
            current.mountID = currentMountRow.outfitID;
        }
    }

    function applyController() {
        showFloor = controller.showFloor;
        showSummon = controller.showSummon && controller.summonsModel.rowCount() > 0;
        showMount = controller.isMounted && controller.mountsModel.rowCount() > 0;
        randomMount = controller.randomMount;
        showSocket = mode === Logic.ConfigureShowOffSocket ? controller.showSocket : false;
        showOutfit = controller.showOutfit;
        movement = mode === Logic.ConfigureShowOffSocket ? false : controller.showMovement;
        lookDirection = controller.direction;
        applyPreset(controller.selectedOutfitPreset);
        if (mode === Logic.TryOutfit) {
            showOutfit = true;
            showOutfitLocked = true;
        } else if (mode === Logic.TryMount) {
            showMount = true;
            showMountLocked = true;
        } else if (mode === Logic.HirelingSelectOutfit || mode === Logic.HirelingTryOutfit
                   || mode === Logic.ConfigureShowOffSocket) {
            movement = false;
            movementLocked = true;
        }
        updateLocks();
    }

    function updateLocks() {
        if (mode === Logic.SelectOutfit || mode === Logic.CharacterInfoShowSelection) {
            if (!showMount)
                showOutfit = true;
            showOutfitLocked = !showMount;
        } else if (mode === Logic.ConfigureShowOffSocket) {
            if (!showOutfit && !showMount)
                showSocket = true;
            showSocketLocked = !showOutfit && !showMount;
        }
    }

    // The choice as a preset, with only the parts the preview shows.
    function choice(name) {
        var preset = QuarnObjects.outfitPreset();
        preset.name = name;
        if (showOutfit) {
            preset.outfitID = current.outfitID;
            preset.outfitColor.copyFrom(current.outfitColor);
            preset.outfitFirstAddOn = current.outfitFirstAddOn;
            preset.outfitSecondAddOn = current.outfitSecondAddOn;
        }
        if (showMount) {
            preset.mountID = current.mountID;
            preset.mountColor.copyFrom(current.mountColor);
        }
        if (showSummon)
            preset.summonID = current.summonID;
        return preset;
    }

    function confirm() {
        if (controller && okEnabled)
            controller.setCharacterConfiguration(choice(""), lookDirection, showSocket && controller.showSocket);
    }

    function writeSettingsBack() {
        if (!controller)
            return;
        controller.showMovement = movement;
        controller.showSummon = showSummon;
        controller.showFloor = showFloor;
        controller.randomMount = randomMount;
    }

    function paste() {
        var pasted = ClipboardHelper.getBase64StringAsJsonObject();
        var preset = QuarnObjects.outfitPreset();
        if (preset.canBeFilledFromJsonObject(pasted)) {
            preset.fromJsonObject(pasted);
            for (var colour of [ preset.outfitColor, preset.mountColor ]) {
                colour.headColorIndex = Logic.pastedIndex(colour.headColorIndex);
                colour.torsoColorIndex = Logic.pastedIndex(colour.torsoColorIndex);
                colour.legsColorIndex = Logic.pastedIndex(colour.legsColorIndex);
                colour.detailColorIndex = Logic.pastedIndex(colour.detailColorIndex);
            }
            applyPreset(preset);
            return;
        }
        var colour = QuarnObjects.createOutfitColor();
        if (colour.canBeFilledFromJsonObject(pasted)) {
            colour.fromJsonObject(pasted);
            editedColour.headColorIndex = Logic.pastedIndex(colour.headColorIndex);
            editedColour.torsoColorIndex = Logic.pastedIndex(colour.torsoColorIndex);
            editedColour.legsColorIndex = Logic.pastedIndex(colour.legsColorIndex);
            editedColour.detailColorIndex = Logic.pastedIndex(colour.detailColorIndex);
        }
    }

    function updateCanPaste() {
        var pasted = ClipboardHelper.getBase64StringAsJsonObject();
        canPaste = QuarnObjects.outfitPreset().canBeFilledFromJsonObject(pasted)
            || QuarnObjects.createOutfitColor().canBeFilledFromJsonObject(pasted);
    }

    onControllerChanged: if (controller) applyController()
    onShowMountChanged: { updateLocks(); Qt.callLater(writeSettingsBack); }
    onShowOutfitChanged: updateLocks()
    onMovementChanged: Qt.callLater(writeSettingsBack)
    onShowSummonChanged: Qt.callLater(writeSettingsBack)
    onShowFloorChanged: Qt.callLater(writeSettingsBack)
    onRandomMountChanged: Qt.callLater(writeSettingsBack)
    Component.onCompleted: updateCanPaste()

    Connections {
        target: ClipboardHelper
        function onNewClipboardTextAvailable() { dialog.updateCanPaste(); }
    }

    Column {
        spacing: QuarnStyle.marginRelated
        width: 620

        QuarnDialogTabBar {
            id: tabBar
            objectName: "outfitDialogTabs"
            width: parent.width
            captions: dialog.tabKeys.map(function(key) { return qsTrId(dialog.tabCaptionIds[key]); })
        }

        Row {
            spacing: QuarnStyle.marginRelated

            // The list of the current tab with its filters, or the presets.
            Column {
                width: 300
                spacing: QuarnStyle.marginRelated
                visible: dialog.currentTab !== "presets"

                Row {
                    spacing: QuarnStyle.marginRelated
                    TextField {
                        id: nameFilter
                        objectName: "outfitDialogNameFilter"
                        width: 180
                        onTextChanged: if (listView.model) listView.model.outfitNameFilter = text
                    }
                    QuarnMenuOptionCheckBox {
                        id: onlyMine
                        objectName: "outfitDialogOnlyMine"
                        text: qsTrId("only_mine_caption")
                        visible: dialog.currentTab !== "summons"
                                 && !(dialog.currentTab === "mounts" && (dialog.mode === Logic.HirelingSelectOutfit
                                                                         || dialog.mode === Logic.HirelingTryOutfit))
                        enabled: !(dialog.mode === Logic.TryOutfit && dialog.currentTab === "outfits")
                                 && !(dialog.mode === Logic.TryMount && dialog.currentTab === "mounts")
                        onCheckedChanged: if (listView.model) listView.model.showOnlyOwnOutfits = checked
                    }
                }

                ListView {
                    id: listView
                    objectName: "outfitDialogList"
                    width: parent.width
                    height: 260
                    clip: true
                    model: !dialog.controller ? null
                        : dialog.currentTab === "mounts" ? dialog.controller.mountsModel
                        : dialog.currentTab === "summons" ? dialog.controller.summonsModel
                        : dialog.controller.outfitsModel
                    delegate: Rectangle {
                        id: entry
                        objectName: "outfitDialogRow"
                        width: ListView.view.width
                        height: QuarnStyle.controlHeight
                        readonly property bool chosen: dialog.currentTab === "mounts" ? dialog.current.mountID === model.outfitID
                            : dialog.currentTab === "summons" ? dialog.current.summonID === model.outfitID
                            : dialog.current.outfitID === model.outfitID
                        color: chosen ? "#404858" : "transparent"
                        QuarnText {
                            anchors.verticalCenter: parent.verticalCenter
                            x: QuarnStyle.marginRelated
                            text: model.outfitName
                            color: model.outfitType === Logic.OutfitTypeOwned ? QuarnStyle.textColor : "#808080"
                        }
                        QuarnButton {
                            objectName: "outfitDialogStoreButton"
                            anchors.right: parent.right
                            height: parent.height
                            visible: model.outfitType === Logic.OutfitTypeStoreSold
                            text: qsTrId("store")
                            onClicked: dialog.controller.onClickedOpenStoreOffer(model.offerID)
                        }
                        MouseArea {
                            anchors.fill: parent
                            anchors.rightMargin: 60
                            onClicked: {
                                var row = { outfitID: model.outfitID, outfitType: model.outfitType };
                                if (dialog.currentTab === "mounts") {
                                    dialog.current.mountID = model.outfitID;
                                    dialog.currentMountRow = row;
                                } else if (dialog.currentTab === "summons") {
                                    dialog.current.summonID = model.outfitID;
                                } else {
                                    dialog.current.outfitID = model.outfitID;
                                    dialog.currentOutfitRow = row;
                                }
                            }
                        }
                    }
                }
            }

            Column {
                width: 300
                spacing: QuarnStyle.marginRelated
                visible: dialog.currentTab === "presets"

                ListView {
                    id: presetList
                    objectName: "outfitDialogPresets"
                    width: parent.width
                    height: 230
                    clip: true
                    model: dialog.controller ? dialog.controller.presetsModel : null
                    delegate: Rectangle {
                        width: ListView.view.width
                        height: QuarnStyle.controlHeight
                        color: index === dialog.selectedPreset ? "#404858" : "transparent"
                        QuarnText {
                            anchors.verticalCenter: parent.verticalCenter
                            x: QuarnStyle.marginRelated
                            text: model.jsondata.name !== undefined ? model.jsondata.name : ""
                            color: model.everythingowned ? QuarnStyle.textColor : "#808080"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                dialog.selectedPreset = index;
                                var preset = QuarnObjects.outfitPreset();
                                if (preset.canBeFilledFromJsonObject(model.jsondata)) {
                                    preset.fromJsonObject(model.jsondata);
                                    dialog.applyPreset(preset);
                                }
                            }
                        }
                    }
                }

                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnButton {
                        objectName: "outfitPresetNew"
                        text: qsTrId("outfit_preset_new")
                        onClicked: dialog.controller.outfitPresetsSaveIndex(dialog.choice("Preset").toJsonObject(), -1)
                    }
                    QuarnButton {
                        objectName: "outfitPresetSave"
                        text: qsTrId("outfit_preset_save")
                        enabled: dialog.selectedPreset >= 0
                        onClicked: dialog.controller.outfitPresetsSaveIndex(
                            dialog.choice(presetNameAt(dialog.selectedPreset)).toJsonObject(), dialog.selectedPreset)
                        function presetNameAt(row) {
                            var data = AbstractItemModelHelper.wrapInHelperProxyModel(dialog.controller.presetsModel)
                                .sourceItemDataByRowIndex(row);
                            return data.jsondata.name !== undefined ? data.jsondata.name : "";
                        }
                    }
                    QuarnButton {
                        objectName: "outfitPresetRename"
                        text: qsTrId("outfit_preset_rename")
                        enabled: dialog.selectedPreset >= 0
                        onClicked: dialog.controller.outfitPresetsRenameIndex(dialog.selectedPreset)
                    }
                    QuarnButton {
                        objectName: "outfitPresetDelete"
                        text: qsTrId("outfit_preset_delete")
                        enabled: dialog.selectedPreset >= 0
                        onClicked: {
                            dialog.controller.outfitPresetsDeleteIndex(dialog.selectedPreset);
                            dialog.selectedPreset = -1;
                        }
                    }
                }
            }

            // The preview, its settings and the colours.
            Column {
                width: 300
                spacing: QuarnStyle.marginRelated

                Rectangle {
                    objectName: "outfitDialogPreview"
                    width: 96
                    height: 96
                    color: dialog.showFloor ? "#3a3226" : "transparent"
                    border.color: "#606060"
                    AppearanceInstanceRenderer {
                        id: previewRenderer
                        anchors.fill: parent
                        shrinkToFit: true
                        center: true
                        // Handed over anew whenever the outfit changes: the renderer redraws on a new list.
                        function refresh() {
                            appearanceInstances = dialog.showOutfit || dialog.showMount ? [ preview ] : [];
                        }
                        Component.onCompleted: refresh()
                        Connections {
                            target: preview
                            function onTypeIDChanged() { previewRenderer.refresh(); }
                            function onOutfitConfigurationChanged() { previewRenderer.refresh(); }
                            function onMovingChanged() { previewRenderer.refresh(); }
                        }
                        Connections {
                            target: dialog
                            function onShowOutfitChanged() { previewRenderer.refresh(); }
                            function onShowMountChanged() { previewRenderer.refresh(); }
                        }
                        OutfitAppearanceInstance {
                            id: preview
                            typeid: dialog.showOutfit ? dialog.current.outfitID : 0
                            headColor: dialog.current.outfitColor.headColor
                            torsoColor: dialog.current.outfitColor.torsoColor
                            legsColor: dialog.current.outfitColor.legsColor
                            detailColor: dialog.current.outfitColor.detailColor
                            firstAddOn: dialog.current.outfitFirstAddOn
                            secondAddOn: dialog.current.outfitSecondAddOn
                            lookDirection: dialog.lookDirection
                            moving: dialog.movement
                        }
                    }
                }

                Row {
                    spacing: QuarnStyle.marginRelated
                    QuarnButton {
                        objectName: "outfitDialogTurnLeft"
                        text: "<"
                        onClicked: dialog.lookDirection = Logic.stepDirection(dialog.lookDirection, false)
                    }
                    QuarnButton {
                        objectName: "outfitDialogTurnRight"
                        text: ">"
                        onClicked: dialog.lookDirection = Logic.stepDirection(dialog.lookDirection, true)
                    }
                }

                Flow {
                    width: parent.width
                    spacing: QuarnStyle.marginRelated
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogShowOutfit"
                        text: qsTrId("show_outfit_caption")
                        checked: dialog.showOutfit
                        enabled: !dialog.showOutfitLocked
                        onToggled: dialog.showOutfit = checked
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogShowMount"
                        text: qsTrId("mount_selection")
                        checked: dialog.showMount
                        enabled: !dialog.showMountLocked && dialog.controller !== null
                                 && dialog.controller.mountsModel.rowCount() > 0
                        onToggled: dialog.showMount = checked
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogShowSummon"
                        text: qsTrId("show_summon_caption")
                        checked: dialog.showSummon
                        enabled: dialog.controller !== null && dialog.controller.summonsModel.rowCount() > 0
                        onToggled: dialog.showSummon = checked
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogShowFloor"
                        text: qsTrId("show_floor_caption")
                        checked: dialog.showFloor
                        onToggled: dialog.showFloor = checked
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogMovement"
                        text: qsTrId("movement_caption")
                        checked: dialog.movement
                        enabled: !dialog.movementLocked
                        onToggled: dialog.movement = checked
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogRandomMount"
                        text: qsTrId("random_mount_caption")
                        checked: dialog.randomMount
                        onToggled: dialog.randomMount = checked
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogShowSocket"
                        text: qsTrId("show_socket_caption")
                        visible: dialog.mode === Logic.ConfigureShowOffSocket
                        checked: dialog.showSocket
                        enabled: !dialog.showSocketLocked
                        onToggled: dialog.showSocket = checked
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogFirstAddOn"
                        text: qsTrId("outfit_first_addon")
                        checked: dialog.current.outfitFirstAddOn
                        onToggled: dialog.current.outfitFirstAddOn = checked
                    }
                    QuarnMenuOptionCheckBox {
                        objectName: "outfitDialogSecondAddOn"
                        text: qsTrId("outfit_second_addon")
                        checked: dialog.current.outfitSecondAddOn
                        onToggled: dialog.current.outfitSecondAddOn = checked
                    }
                }

                Row {
                    spacing: QuarnStyle.marginRelated
                    Repeater {
                        // The parts in the order of the colour indexes they set.
                        model: [QT_TRID_NOOP("outfit_colour_part_head"), QT_TRID_NOOP("outfit_colour_part_torso"),
                            QT_TRID_NOOP("outfit_colour_part_legs"), QT_TRID_NOOP("outfit_colour_part_detail")]
                        QuarnButton {
                            objectName: "outfitDialogColourPart" + index
                            // Four buttons as wide as the colour grid below them together, not past it.
                            width: (colourGrid.width - 3 * QuarnStyle.marginRelated) / 4
                            text: qsTrId(modelData)
                            checked: dialog.colourPart === index
                            onClicked: dialog.colourPart = index
                        }
                    }
                }

                Grid {
                    id: colourGrid
                    objectName: "outfitDialogColours"
                    columns: 19
                    spacing: 1
                    Repeater {
                        model: dialog.controller ? dialog.controller.hsvColors : []
                        Rectangle {
                            objectName: "outfitDialogColour" + index
                            readonly property var colour: dialog.editedColour
                            // The colour the chosen part wears is framed, white round black, which shows on every
                            // colour of the palette.
                            readonly property bool chosen: colour !== null && index === (dialog.colourPart === 0
                                ? colour.headColorIndex : dialog.colourPart === 1 ? colour.torsoColorIndex
                                : dialog.colourPart === 2 ? colour.legsColorIndex : colour.detailColorIndex)
                            width: 14
                            height: 14
                            color: modelData
                            border.width: chosen ? 2 : 0
                            border.color: "white"
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 2
                                visible: parent.chosen
                                color: "transparent"
                                border.width: 1
                                border.color: "black"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    var colour = dialog.editedColour;
                                    if (dialog.colourPart === 0) colour.headColorIndex = index;
                                    else if (dialog.colourPart === 1) colour.torsoColorIndex = index;
                                    else if (dialog.colourPart === 2) colour.legsColorIndex = index;
                                    else colour.detailColorIndex = index;
                                }
                            }
                        }
                    }
                }

                Flow {
                    width: parent.width
                    spacing: QuarnStyle.marginRelated
                    QuarnButton {
                        objectName: "outfitClipboardCopyAll"
                        text: qsTrId("outfit_clipboard_copy_all")
                        onClicked: dialog.controller.copyToClipboard(dialog.choice(""))
                    }
                    QuarnButton {
                        objectName: "outfitClipboardCopyColors"
                        text: qsTrId("outfit_clipboard_copy_colors")
                        onClicked: dialog.controller.copyToClipboard(dialog.editedColour)
                    }
                    QuarnButton {
                        objectName: "outfitClipboardPaste"
                        text: qsTrId("outfit_clipboard_paste")
                        enabled: dialog.canPaste
                        onClicked: dialog.paste()
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: QuarnStyle.marginRelated
            QuarnButton {
                objectName: "outfitDialogOk"
                text: qsTrId("ok")
                visible: Logic.hasOkButton(dialog.mode)
                enabled: dialog.okEnabled
                highlighted: true
                onClicked: dialog.confirm()
            }
            QuarnButton {
                objectName: "outfitDialogCancel"
                text: qsTrId(dialog.mode === Logic.SelectOutfit ? "cancel" : "close")
                onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
            }
        }
    }
}
