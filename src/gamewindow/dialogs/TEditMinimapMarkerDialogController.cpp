/*
 * Opens one dialog both for creating and for editing a minimap marker and stores the result. The
 * game action fixes the coordinate and date, which are kept here while the dialog is open; the
 * dialog returns only text and symbol. Confirming joins the two into a marker for the storage, and
 * cancelling just closes.
 */
#include "gamewindow/dialogs/TEditMinimapMarkerDialogController.h"

#include "input/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/TGameActionShowDialogEditMinimapMarker.h"
#include "minimap/TMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "shared/IClockService.h"

#include <QQuickItem>
#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl markerDialogUrl(QStringLiteral("qrc:/qml/EditMinimapMarkerDialog.qml"));
}

TEditMinimapMarkerDialogController::TEditMinimapMarkerDialogController(
    std::shared_ptr<minimap::TMinimapMarkerStorage> markerStorage, std::shared_ptr<::shared::IClockService> clock,
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_markerStorage(std::move(markerStorage))
    , m_clock(std::move(clock))
{
}

TEditMinimapMarkerDialogController::~TEditMinimapMarkerDialogController() = default;

void TEditMinimapMarkerDialogController::createQmlItem()
{
    createQmlItemFromUrl(markerDialogUrl);
}

void TEditMinimapMarkerDialogController::showDialog(const QString& text, int symbol)
{
    createQmlItem();
    // The values are set between creation and showing, so the dialog does not appear with the
    // contents of an earlier marker.
    if (QQuickItem* item = getQmlItem()) {
        item->setProperty("text", text);
        item->setProperty("symbolID", symbol);
    }
    show();
}

void TEditMinimapMarkerDialogController::destroyDialogItem()
{
    destroyQmlItem();
}

void TEditMinimapMarkerDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // A null action fails both casts and is ignored, as is an action of any other class.
    if (const auto* create = dynamic_cast<const input::TGameActionShowDialogCreateMinimapMarker*>(pGameAction.get())) {
        m_coordinate = create->getCoordinate();
        // An invalid date marks the marker as new and replaces the date left by an earlier edit,
        // which the new marker would otherwise receive.
        m_editedMarkerTime = QDateTime();
        showDialog(QString(), 0);
    } else if (const auto* edit
        = dynamic_cast<const input::TGameActionShowDialogEditMinimapMarker*>(pGameAction.get())) {
        m_coordinate = edit->getCoordinate();
        m_editedMarkerTime = edit->getLastModified();
        showDialog(edit->getDescription(), edit->getIcon());
    }
}

void TEditMinimapMarkerDialogController::onOkClicked(QString Text, int SymbolID)
{
    close();
    minimap::TMinimapMarker marker;
    marker.coordinate = m_coordinate;
    // The icon is stored in one byte, so symbol ids must lie within 0 to 255; 256 would become 0.
    marker.icon = static_cast<uint8_t>(SymbolID);
    marker.description = Text;
    // An edited marker goes back with the date its action brought; a new one gets the time of
    // confirming, not of opening the dialog.
    marker.lastModified = m_editedMarkerTime.isValid() ? m_editedMarkerTime : m_clock->currentDateTime();
    m_markerStorage->setMarker(marker);
}

void TEditMinimapMarkerDialogController::onCancelClicked()
{
    close();
}

void TEditMinimapMarkerDialogController::onControllerFinished()
{
    // The item is destroyed here and not on OK or Cancel, which only close the dialog.
    destroyDialogItem();
}

} // namespace quarn::gamewindow
