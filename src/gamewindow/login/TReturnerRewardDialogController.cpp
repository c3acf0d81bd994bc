/*
 * Shows a notice with one translated text; createQmlItem loads the dialog and the continue slot
 * closes it through the base class.
 */
#include "gamewindow/login/TReturnerRewardDialogController.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl returnerRewardDialogUrl(QStringLiteral("qrc:/qml/ReturnerRewardNotificationDialog.qml"));
}

TReturnerRewardDialogController::TReturnerRewardDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

void TReturnerRewardDialogController::createQmlItem() { createQmlItemFromUrl(returnerRewardDialogUrl); }

// The text is looked up by its id, and qtTrId returns the id itself when no translation is found.
QString TReturnerRewardDialogController::getDialogText() const { return qtTrId("returner_reward_notification_text"); }

void TReturnerRewardDialogController::onContinueClicked() { close(); }

} // namespace quarn::gamewindow
