/*
 * Asks for a hireling's name and sex and reports them with the offer they belong to. showDialog
 * keeps the offer id, and requestHireling sends it along with the answer and closes the dialog.
 */
#include "gamewindow/store/THirelingConfigurationDialogController.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl hirelingDialogUrl(QStringLiteral("qrc:/qml/HirelingConfigurationDialog.qml"));
}

THirelingConfigurationDialogController::THirelingConfigurationDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

THirelingConfigurationDialogController::~THirelingConfigurationDialogController() = default;

void THirelingConfigurationDialogController::createQmlItem()
{
    createQmlItemFromUrl(hirelingDialogUrl);
}

void THirelingConfigurationDialogController::showDialog(store::TOfferID OfferIDForHireling)
{
    // An earlier dialog is closed first, so that its answer cannot be sent with the new offer's
    // id.
    close();
    m_offerId = OfferIDForHireling;
    createQmlItem();
    show();
}

void THirelingConfigurationDialogController::requestClose()
{
    close();
}

void THirelingConfigurationDialogController::requestHireling(QString HirelingName, int Sex)
{
    if (HirelingName.isEmpty())
        return;
    // The protocol's enumeration has no value but these two; an unknown one must never reach a message.
    const auto sex = Sex == protobuf::protocol::CREATURE_SEX_FEMALE ? protobuf::protocol::CREATURE_SEX_FEMALE
                                                                    : protobuf::protocol::CREATURE_SEX_MALE;
    // The slot receives only name and sex, so the offer comes from the last showDialog.
    emit hirelingConfigurationDone(m_offerId, HirelingName, sex);
    close();
}

} // namespace quarn::gamewindow
