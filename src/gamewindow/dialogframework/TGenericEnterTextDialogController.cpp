/*
 * Copies the public members into a newly created dialog item and turns its buttons into
 * textEntered or abort. Both button slots close the dialog before they emit, so a receiver can
 * show it again at once without having it closed afterwards.
 */
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"

#include <QQuickItem>
#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl enterTextDialogUrl(QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml"));
}

TGenericEnterTextDialogController::TGenericEnterTextDialogController(const QString& caption, const QString& description,
    int maxInputLength, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , caption(caption)
    , description(description)
    , maxInputLength(maxInputLength)
{
}

TGenericEnterTextDialogController::TGenericEnterTextDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

void TGenericEnterTextDialogController::showWithText(const QString& text)
{
    // Must be set before createQmlItem, which copies it into the item.
    enteredText = text;
    createQmlItem();
    show();
}

void TGenericEnterTextDialogController::finish()
{
    destroyQmlItem();
}

void TGenericEnterTextDialogController::createQmlItem()
{
    // Past this check the item is filled once; later changes to the members do not reach it.
    if (!createQmlItemFromUrl(enterTextDialogUrl))
        return;
    QQuickItem* item = getQmlItem();
    item->setProperty("caption", caption);
    item->setProperty("description", description);
    // The limit must not be negative: -1 would arrive as 4294967295.
    item->setProperty("maxInputLength", static_cast<uint>(maxInputLength));
    item->setProperty("enteredText", enteredText);
    item->setProperty("intOnly", intOnly);
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TGenericEnterTextDialogController::onOkClicked(QString EnteredText)
{
    close();
    // An empty text counts as cancelling unless allowEmptyText is set. The member is updated
    // before the signal, so receivers can read either.
    if (!EnteredText.isEmpty() || allowEmptyText) {
        enteredText = EnteredText;
        emit textEntered(EnteredText);
    } else {
        enteredText.clear();
        emit abort();
    }
}

void TGenericEnterTextDialogController::onControllerFinished()
{
    finish();
}

} // namespace quarn::gamewindow
