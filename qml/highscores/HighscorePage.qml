import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQml 2.15
import "qrc:/qmlcomponents"
import com.brakkon.qmlcomponents 1.0

// One page of a ranking list with its filters above and the paging below. While a list is being fetched every
// control waits; the row the server names stays the selected one.
QuarnDialog {
    id: page
    objectName: "highscorePage"

    property QtObject controller: null
    readonly property bool loading: controller ? controller.showLoadingComponent : true
    readonly property int selectedPage: controller ? controller.selectedPage : 0
    readonly property int totalPages: controller ? controller.totalPages : 0
    readonly property var entries: controller && controller.highscoreData ? controller.highscoreData.highscoreEntryModel
                                                                         : null
    readonly property int rowHeight: 18

    // The table's columns: role, caption and width; the loyalty title only when the list has titles.
    readonly property var columns: {
        const list = [
            { role: "rank", caption: qsTrId("highscores_rank_column_title"), width: 50 },
            { role: "character", caption: qsTrId("highscores_character_column_title"), width: 170 },
            { role: "vocation", caption: qsTrId("highscores_vocation_column_title"), width: 120 },
            { role: "world", caption: qsTrId("highscores_world_column_title"), width: 110 },
            { role: "level", caption: qsTrId("highscores_level_column_title"), width: 50 }
        ];
        if (controller && controller.showLoyaltyTitle)
            list.push({ role: "loyaltyTitle", caption: qsTrId("highscores_loyaltytitle_column_title"), width: 160 });
        list.push({ role: "score", caption: scoreCaption(), width: 120 });
        return list;
    }

    function scoreCaption() {
        const type = controller ? controller.valueType : HighscoresDialogController.Points;
        if (type === HighscoresDialogController.Skill)
            return qsTrId("highscores_score_column_title_level");
        if (type === HighscoresDialogController.Score)
            return qsTrId("highscores_score_column_title_score");
        return qsTrId("highscores_score_column_title_points");
    }

    caption: qsTrId("highscores_dialog_caption")
    onCancelPressedFunction: function() { if (controller) controller.requestClose(); }

    ColumnLayout {
        spacing: QuarnStyle.marginRelated

        QuarnFrame2PixelUpFilledWithCaption {
            Layout.fillWidth: true
            Layout.preferredHeight: filters.implicitHeight + QuarnStyle.captionBarHeight + 2 * QuarnStyle.marginRelated
            caption: qsTrId("highscores_page_caption")

            GridLayout {
                id: filters
                anchors.fill: parent
                anchors.margins: QuarnStyle.marginRelated
                columns: 4
                columnSpacing: QuarnStyle.marginRelated

                QuarnText { text: qsTrId("highscores_selectworld_caption") }
                HighscoreFilterComboBox {
                    Layout.preferredWidth: 170
                    enabled: !page.loading
                    objectName: "highscoresWorldComboBox"
                    model: controller ? controller.availableWorlds : []
                    selection: controller ? controller.indexOfSelectedWorld : -1
                    onActivated: controller.indexOfSelectedWorld = index
                }
                QuarnText { text: qsTrId("highscores_selectworldtype_caption") }
                Flow {
                    Layout.rowSpan: 3
                    Layout.preferredWidth: 260
                    spacing: QuarnStyle.marginRelated

                    Repeater {
                        model: controller ? controller.worldTypeModel : null

                        QuarnMenuOptionCheckBox {
                            objectName: "highscoresWorldType" + model.worldType
                            enabled: !page.loading
                            text: model.name
                            checked: model.checked
                            onToggled: controller.toggleSelectedWorldType(model.worldType)
                        }
                    }
                }
                QuarnText { text: qsTrId("highscores_selectvocation_caption") }
                HighscoreFilterComboBox {
                    Layout.preferredWidth: 170
                    enabled: !page.loading
                    objectName: "highscoresVocationComboBox"
                    model: controller ? controller.availableVocations : []
                    selection: controller ? controller.indexOfSelectedVocation : -1
                    onActivated: controller.indexOfSelectedVocation = index
                }
                Item { width: 1; height: 1 }
                QuarnText { text: qsTrId("highscores_selectcategory_caption") }
                HighscoreFilterComboBox {
                    Layout.preferredWidth: 170
                    enabled: !page.loading
                    objectName: "highscoresCategoryComboBox"
                    model: controller ? controller.availableCategories : []
                    selection: controller ? controller.indexOfSelectedCategory : -1
                    onActivated: controller.indexOfSelectedCategory = index
                }
                QuarnButton {
                    objectName: "highscoresSubmitButton"
                    Layout.alignment: Qt.AlignRight
                    enabled: !page.loading
                    text: qsTrId("highscores_submit_button")
                    onClicked: controller.applyFilters()
                }
            }
        }

        QuarnFrame1PixelDown {
            id: tableFrame
            Layout.preferredWidth: {
                let width = 0;
                for (const column of page.columns)
                    width += column.width;
                return Math.max(width, 640) + 4;
            }
            Layout.preferredHeight: header.height + 20 * page.rowHeight + 4
            fillColor: QuarnStyle.panelFillColor

            Image {
                objectName: "highscoresLoadingImage"
                anchors.centerIn: parent
                visible: page.loading
                source: "/images/dynamic/dynamic-image-loading.png"
            }
            QuarnText {
                objectName: "highscoresNoDataText"
                anchors.centerIn: parent
                visible: !page.loading && !(controller && controller.dataAvailable)
                text: qsTrId("highscores_no_data")
            }
            Item {
                anchors.fill: parent
                anchors.margins: 2
                visible: !page.loading && controller !== null && controller.dataAvailable

                Row {
                    id: header
                    height: page.rowHeight + 2

                    Repeater {
                        model: page.columns

                        QuarnFrame1PixelDown {
                            width: modelData.width
                            height: header.height
                            raised: true
                            fillColor: QuarnStyle.captionBarColor

                            QuarnText {
                                anchors.fill: parent
                                anchors.leftMargin: 3
                                verticalAlignment: Text.AlignVCenter
                                text: modelData.caption
                                font: QuarnStyle.captionFont
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                ListView {
                    id: rows
                    objectName: "highscoresTableRows"
                    anchors.fill: parent
                    anchors.topMargin: header.height
                    clip: true
                    model: page.entries
                    boundsBehavior: Flickable.StopAtBounds
                    highlightFollowsCurrentItem: false
                    onModelChanged: selectionKeeper.restart()
                    onCountChanged: selectionKeeper.restart()
                    onCurrentIndexChanged: selectionKeeper.restart()

                    // The player selects nothing: the row the server names is the selected one.
                    Timer {
                        id: selectionKeeper
                        interval: 0
                        onTriggered: {
                            if (rows.count === 0)
                                return;
                            const wanted = controller ? controller.selectedIndex : -1;
                            rows.currentIndex = wanted < rows.count ? wanted : -1;
                        }
                    }

                    delegate: Rectangle {
                        id: rowItem
                        property var rowData: model
                        width: rows.width
                        height: page.rowHeight
                        color: ListView.isCurrentItem ? QuarnStyle.selectedRowColor : "transparent"

                        Row {
                            anchors.fill: parent

                            Repeater {
                                model: page.columns

                                HighscoreColumnContent {
                                    width: modelData.width
                                    height: rowItem.height
                                    ownCharacter: rowItem.rowData.isOwnCharacter
                                    text: {
                                        const value = rowItem.rowData[modelData.role];
                                        return value === undefined || value === null ? "" : String(value);
                                    }
                                }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: rows.currentIndex = index
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: QuarnStyle.marginRelated

            QuarnButton {
                objectName: "highscoresShowMeButton"
                enabled: !page.loading
                text: qsTrId("highscores_showme_button_title")
                onClicked: controller.onClickedShowMyPlaceButton()
            }
            // The arrow pictures point forward: the buttons that page back show them turned.
            QuarnIconButton {
                objectName: "highscoresFirstPageButton"
                enabled: page.selectedPage > 1 && !page.loading
                iconSource: enabled ? "/images/icon-arrowskip.png" : "/images/icon-arrowskip-disabled.png"
                rotation: 180
                onClicked: controller.onClickedFirstPage()
            }
            QuarnIconButton {
                objectName: "highscoresPreviousPageButton"
                enabled: page.selectedPage > 1 && !page.loading
                iconSource: enabled ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                rotation: 180
                onClicked: controller.onClickedPreviousPage()
            }
            QuarnText {
                objectName: "highscoresPageText"
                text: qsTrId("count_slash_total").arg(page.selectedPage).arg(page.totalPages)
            }
            QuarnIconButton {
                objectName: "highscoresNextPageButton"
                enabled: page.selectedPage < page.totalPages && !page.loading
                iconSource: enabled ? "/images/icon-arrow.png" : "/images/icon-arrow-disabled.png"
                onClicked: controller.onClickedNextPage()
            }
            QuarnIconButton {
                objectName: "highscoresLastPageButton"
                enabled: page.selectedPage < page.totalPages && !page.loading
                iconSource: enabled ? "/images/icon-arrowskip.png" : "/images/icon-arrowskip-disabled.png"
                onClicked: controller.onClickedLastPage()
            }
            QuarnText {
                objectName: "highscoresActualisationText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: controller ? controller.dataActualisationText : ""
            }
            QuarnButton {
                objectName: "highscoresCloseButton"
                text: qsTrId("close")
                onClicked: controller.requestClose()
            }
        }
    }
}
