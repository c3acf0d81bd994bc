import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The outfit memorial: one tab for the golden and one for the token outfit, each the cost of the full, one-add-on
// and base stage followed by the characters that own it. Nothing is called while "controller" is null.
QuarnDialog {
    id: dialog
    objectName: "outfitMemorialDialog"

    property QtObject controller: null

    // One stage: its cost line, then one line per owner or the tab's no-owner text.
    function stageText(costLine, owners, noOwner) {
        var lines = [ costLine ];
        if (owners.length === 0)
            lines.push(qsTrId(noOwner));
        for (var i = 0; i < owners.length; ++i)
            lines.push(qsTrId("outfitmemorial_list_entry").arg(owners[i]));
        return lines.join("\n");
    }

    readonly property string goldenText: !controller ? "" : [
        qsTrId("outfitmemorial_goldenoutfit_header"),
        stageText(qsTrId("outfitmemorial_goldenoutfit_fulloutfit").arg(controller.fullGoldenOutfitCost),
            controller.fullGoldenOutfitOwners, QT_TRID_NOOP("outfitmemorial_goldenoutfit_noowner")),
        stageText(qsTrId("outfitmemorial_goldenoutfit_oneaddonoutfit").arg(controller.oneAddonGoldenOutfitCost),
            controller.oneAddonGoldenOutfitOwners, QT_TRID_NOOP("outfitmemorial_goldenoutfit_noowner")),
        stageText(qsTrId("outfitmemorial_goldenoutfit_baseoutfit").arg(controller.baseGoldenOutfitCost),
            controller.baseGoldenOutfitOwners, QT_TRID_NOOP("outfitmemorial_goldenoutfit_noowner"))
    ].join("\n\n")

    readonly property string tokenText: !controller ? "" : [
        qsTrId("outfitmemorial_tokenoutfit_header"),
        stageText(qsTrId("outfitmemorial_tokenoutfit_fulloutfit").arg(controller.fullTokenOutfitSilverToken)
                      .arg(controller.fullTokenOutfitGoldToken),
            controller.fullTokenOutfitOwners, QT_TRID_NOOP("outfitmemorial_tokenoutfit_noowner")),
        stageText(qsTrId("outfitmemorial_tokenoutfit_oneaddonoutfit").arg(controller.oneAddonTokenOutfitSilverToken)
                      .arg(controller.oneAddonTokenOutfitGoldToken),
            controller.oneAddonTokenOutfitOwners, QT_TRID_NOOP("outfitmemorial_tokenoutfit_noowner")),
        stageText(qsTrId("outfitmemorial_tokenoutfit_baseoutfit").arg(controller.baseTokenOutfitSilverToken)
                      .arg(controller.baseTokenOutfitGoldToken),
            controller.baseTokenOutfitOwners, QT_TRID_NOOP("outfitmemorial_tokenoutfit_noowner"))
    ].join("\n\n")

    caption: qsTrId("outfitmemorial_caption")
    onReturnPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null
    onCancelPressedFunction: controller ? function() { dialog.controller.requestClose(); } : null

    Column {
        spacing: QuarnStyle.marginRelated
        width: 460

        QuarnDialogTabBar {
            id: tabBar
            objectName: "outfitMemorialTabs"
            width: parent.width
            captions: [ qsTrId("outfitmemorial_tab_goldenoutfit"), qsTrId("outfitmemorial_tab_tokenoutfit") ]
        }

        Row {
            spacing: QuarnStyle.marginRelated
            Image {
                source: tabBar.currentIndex === 0 ? "/images/skin/classic/icon-goldenoutfit.png"
                                                  : "/images/skin/classic/icon-crownsetoutfit.png"
            }
            Text {
                objectName: "outfitMemorialText"
                width: 400
                text: tabBar.currentIndex === 0 ? dialog.goldenText : dialog.tokenText
                textFormat: Text.PlainText
                color: QuarnStyle.textColor
                wrapMode: Text.Wrap
            }
        }

        QuarnButton {
            objectName: "outfitMemorialClose"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    }
}
