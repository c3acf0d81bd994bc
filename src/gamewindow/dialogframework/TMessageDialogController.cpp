/*
 * Runs a message box from filling its QML item to reporting the answer. Clicks and keys share one
 * path: a key press is turned into the identifiers of the buttons bound to it, and each goes
 * through onDialogButtonClicked as if clicked. Signal handlers may delete the controller or swap
 * its buttons, so the code after each emit relies on a QPointer and on copied identifiers. The
 * button objects belong to m_buttons, while the item only gets a list of pointers to them.
 */
#include "gamewindow/dialogframework/TMessageDialogController.h"

#include <QKeySequence>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl messageDialogUrl(QStringLiteral("qrc:/qmlcomponents/QuarnMessageDialog.qml"));
}

TMessageDialogController::TMessageDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TMessageDialogController::~TMessageDialogController()
{
    // The base class still exists here, so the item can be told to drop its button list before the
    // objects are deleted.
    deleteButtons();
}

void TMessageDialogController::showMessage(
    const QString& caption, const QString& message, const std::vector<TMessageDialogButton>& buttons)
{
    createQmlItem();
    if (QQuickItem* item = getQmlItem()) {
        item->setProperty("textCentered", textCentered);
        item->setProperty("useStyledText", useStyledText);
        item->setProperty("caption", caption);
        item->setProperty("message", message);
    }
    // Has to come after createQmlItem, since setButtons makes no buttons without an item.
    setButtons(buttons);
    show();
}

void TMessageDialogController::setButtons(const std::vector<TMessageDialogButton>& buttons)
{
    deleteButtons();
    QQuickItem* item = getQmlItem();
    if (!item)
        return;
    QList<QObject*> buttonObjects;
    for (const TMessageDialogButton& button : buttons) {
        // The caller's vector may be gone after this call, so the dialog shows copies of its own,
        // which live until deleteButtons.
        m_buttons.push_back(new TMessageDialogButton(button));
        buttonObjects << m_buttons.back();
    }
    item->setProperty("buttons", QVariant::fromValue(buttonObjects));
}

void TMessageDialogController::createQmlItem()
{
    createQmlItemFromUrl(messageDialogUrl);
}

const std::vector<TMessageDialogButton*>& TMessageDialogController::getButtons() const
{
    return m_buttons;
}

// Emits buttonClicked for any identifier, then the accept or discard signal that sums it up, then
// closes if closeOnButtonClick asks for it. USER_DEFINED belongs to neither group and gets
// buttonClicked alone.
void TMessageDialogController::onDialogButtonClicked(QVariant Identifier, bool CheckBoxIsChecked)
{
    const int identifier = Identifier.toInt();
    // Owners often delete the dialog as soon as it is answered.
    const QPointer<TMessageDialogController> self(this);
    emit buttonClicked(
        static_cast<TMessageDialogButton::EMessageDialogButtonIdentifier>(identifier), CheckBoxIsChecked);
    // Nothing of this object may be touched once a handler has deleted it, not even to emit the
    // next signal.
    if (!self)
        return;
    if (identifier == TMessageDialogButton::OK || identifier == TMessageDialogButton::YES)
        emit acceptClicked(CheckBoxIsChecked);
    else if (identifier == TMessageDialogButton::CANCEL || identifier == TMessageDialogButton::NO)
        emit discardClicked(CheckBoxIsChecked);
    // Tested again because a handler of acceptClicked or discardClicked may have deleted the
    // dialog too.
    if (self && closeOnButtonClick)
        close();
}

void TMessageDialogController::onDialogReturnKeyPressed()
{
    pressButtonsBoundTo(QKeySequence(QStringLiteral("Return")));
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    pressButtonsBoundTo(QKeySequence(QStringLiteral("Esc")));
}

void TMessageDialogController::onDialogKeyPressed(int Key, int Modifiers)
{
    // The modifiers are part of the sequence and the comparison is exact, so Ctrl+Return does not
    // press a button bound to plain Return.
    pressButtonsBoundTo(QKeySequence(Key | Modifiers));
}

void TMessageDialogController::deleteButtons()
{
    // The row is emptied before its objects go, and so is rebuilt even when the number of
    // buttons stays.
    if (QQuickItem* item = getQmlItem())
        item->setProperty("buttons", QVariant::fromValue(QList<QObject*>()));
    for (TMessageDialogButton* button : m_buttons)
        delete button;
    m_buttons.clear();
}

// With the set from createOkButtons, Esc finds OK and so ends in acceptClicked; with
// createOkCancelButtons it finds CANCEL and ends in discardClicked. A key bound to no button does
// nothing.
void TMessageDialogController::pressButtonsBoundTo(const QKeySequence& pressed)
{
    // Collected first: a press may make the owner show other buttons.
    std::vector<TMessageDialogButton::EMessageDialogButtonIdentifier> pressedButtons;
    for (const TMessageDialogButton* button : m_buttons)
        for (const QKeySequence& bound : button->getKeySequences())
            if (bound == pressed)
                pressedButtons.push_back(button->getIdentifier());
    const QPointer<TMessageDialogController> self(this);
    for (auto identifier : pressedButtons) {
        // An earlier press in this loop may have deleted the controller.
        if (!self)
            return;
        // Fetched anew for each press, as a handler may have changed it. Without an item the check
        // box counts as not checked.
        QQuickItem* item = getQmlItem();
        onDialogButtonClicked(static_cast<int>(identifier), item && item->property("checkBoxIsChecked").toBool());
    }
}

} // namespace quarn::gamewindow
