/*
 * Checks a QML text item for a selection that may be copied and publishes the selected text as a
 * game action; nothing here writes to the clipboard itself. Cutting also removes the text from the
 * item, which copying leaves unchanged.
 */
#include "gamewindow/dialogframework/TTextCopyController.h"

#include "input/TGameActionCopyTextToClipboard.h"

#include <QVariant>

namespace quarn::gamewindow {

namespace {

// Made during static initialisation, so it is released after main returns.
std::shared_ptr<TTextCopyController> textCopyController;

// Echo mode 0 is normal text; the others hide what was typed.
bool hasCopyableSelection(const QObject* textInput)
{
    // A property the item lacks reads as false or 0, so an item without an echo mode counts as
    // normal text, while one without a selection property is refused.
    return textInput && textInput->property("hasSelection").toBool() && textInput->property("echoMode").toInt() == 0;
}

} // namespace

std::shared_ptr<TTextCopyController>& TTextCopyController::instance()
{
    return textCopyController;
}

void TTextCopyController::cutFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    if (!hasCopyableSelection(pTextInput) || pTextInput->property("readOnly").toBool())
        return;
    // Taken before the removal, which would leave no selection to read.
    const QString text = pTextInput->property("selectedText").toString();
    QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, pTextInput->property("selectionStart").toInt()),
        Q_ARG(int, pTextInput->property("selectionEnd").toInt()));
    QMetaObject::invokeMethod(pTextInput, "deselect");
    emit publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(text));
}

void TTextCopyController::copyFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    if (!hasCopyableSelection(pTextInput))
        return;
    emit publishGameAction(
        std::make_shared<input::TGameActionCopyTextToClipboard>(pTextInput->property("selectedText").toString()));
}

} // namespace quarn::gamewindow
