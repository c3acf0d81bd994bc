#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"

#include <QUrl>

namespace quarn::gamewindow {

TStorePurchaseSuccessDialogController::TStorePurchaseSuccessDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

TStorePurchaseSuccessDialogController::~TStorePurchaseSuccessDialogController() = default;

void TStorePurchaseSuccessDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/StorePurchaseSuccessDialog.qml")));
}

void TStorePurchaseSuccessDialogController::requestClose()
{
    close();
}

void TStorePurchaseSuccessDialogController::showDialog(QString Message)
{
    // The message is read once, when the document is made: a new message needs a new item.
    close();
    m_message = Message;
    createQmlItem();
    show();
}

} // namespace quarn::gamewindow
