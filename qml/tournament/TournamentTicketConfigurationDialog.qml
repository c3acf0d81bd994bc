import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brakkon.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The choice of region, vocation and starting location for a tournament ticket. The controller fills its lists
// before the dialog is made and makes the dialog anew on every opening, so the lists are read once.
QuarnDialog {
    id: dialog
    objectName: "tournamentTicketConfigurationDialog"

    property QtObject controller: null
    readonly property int configurationType: controller ? controller.configurationType
        : QuarnEnums.Reconfigure

    function accept() {
        if (!dialog.controller)
            return;
        dialog.controller.acceptConfigClicked(regionChoice.currentText, vocationChoice.currentIndex,
            startingLocationChoice.currentText);
    }

    caption: qsTrId("tournament_ticket_configuration_caption")
    onCancelPressedFunction: function() { if (dialog.controller) dialog.controller.closeButtonClicked(); }
    onReturnPressedFunction: function() { if (acceptButton.enabled) dialog.accept(); }

    ColumnLayout {
        width: 380
        spacing: QuarnStyle.marginRelated

        QuarnText {
            objectName: "tournamentTicketCharacterName"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTrId("tournament_ticket_configuration_character")
                .arg(dialog.controller ? dialog.controller.characterName : "")
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: QuarnStyle.marginRelated
            rowSpacing: QuarnStyle.marginRelated

            QuarnText { text: qsTrId("tournament_ticket_configuration_region") }
            QuarnComboBox {
                id: regionChoice
                objectName: "tournamentTicketRegionChoice"
                Layout.fillWidth: true
                model: dialog.controller ? dialog.controller.regions : []
                // After the box took up its new list, which starts it at the first entry.
                onModelChanged: currentIndex = dialog.controller ? dialog.controller.initialRegionId : -1
            }
            QuarnText { text: qsTrId("tournament_ticket_configuration_vocation") }
            QuarnComboBox {
                id: vocationChoice
                objectName: "tournamentTicketVocationChoice"
                Layout.fillWidth: true
                model: dialog.controller ? dialog.controller.vocations : []
                // After the box took up its new list, which starts it at the first entry.
                onModelChanged: currentIndex = dialog.controller ? dialog.controller.initialVocationId : -1
            }
            QuarnText { text: qsTrId("tournament_ticket_configuration_starting_location") }
            QuarnComboBox {
                id: startingLocationChoice
                objectName: "tournamentTicketStartingLocationChoice"
                Layout.fillWidth: true
                model: dialog.controller ? dialog.controller.startingLocations : []
                // After the box took up its new list, which starts it at the first entry.
                onModelChanged: currentIndex = dialog.controller ? dialog.controller.initialStartingLocationId : -1
            }
        }

        QuarnText {
            objectName: "tournamentTicketLateRegistration"
            Layout.fillWidth: true
            visible: dialog.controller ? dialog.controller.isLateRegistrationTicket : false
            wrapMode: Text.WordWrap
            text: qsTrId("tournament_ticket_configuration_late_registration")
        }

        QuarnHorizontalSeparator { Layout.fillWidth: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: QuarnStyle.marginRelated

            Item { Layout.fillWidth: true }
            QuarnButton {
                id: acceptButton
                objectName: "tournamentTicketAcceptButton"
                enabled: regionChoice.currentIndex >= 0 && vocationChoice.currentIndex >= 0
                    && startingLocationChoice.currentIndex >= 0
                text: {
                    switch (dialog.configurationType) {
                    case QuarnEnums.BuyRestrictedStore:
                        return qsTrId("tournament_ticket_configuration_buy_in_store_button");
                    case QuarnEnums.BuyRegular:
                        return qsTrId("tournament_ticket_configuration_buy_button");
                    case QuarnEnums.RedeemVoucher:
                        return qsTrId("tournament_ticket_configuration_redeem_voucher_button");
                    default:
                        return qsTrId("tournament_ticket_configuration_change_button");
                    }
                }
                onClicked: dialog.accept()
            }
            QuarnButton {
                objectName: "tournamentTicketCloseButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
            }
        }
    }
}
