/*
 * Shows a question in a QML dialog and reports the chosen button through buttonClicked. Showing a
 * message creates the item on demand, then fills in texts and buttons before making it visible.
 * Clicks and the Return and Escape keys end in the same handler, which leaves closing the dialog
 * to the signal's receivers. Closing drops the item but keeps the button objects until the next
 * message or the destructor.
 */
#include "gamewindow/TMessageDialogController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {
const QUrl dialogUrl(QStringLiteral("qrc:/qmlcomponents/QuarnMessageDialog.qml"));
}

TMessageDialogController::TMessageDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_parentItem(parentItem)
{
}

TMessageDialogController::~TMessageDialogController()
{
    close();
    deleteButtons();
}

void TMessageDialogController::showMessage(
    const QString& caption, const QString& message, const std::vector<TMessageDialogButton>& buttons)
{
    createQmlItem();
    m_item->setProperty("caption", caption);
    m_item->setProperty("message", message);
    setButtons(buttons);
    m_item->setVisible(true);
}

void TMessageDialogController::close()
{
    // Also the way out when the item died with its parent, as the QPointer then reads null.
    if (!m_item)
        return;
    // A button's own key or click handler may be what closes the dialog, so the item goes later.
    m_item->setVisible(false);
    // Leaves the scene at once, while the object lives on until the event loop deletes it.
    // Clearing the pointer lets a showMessage in between build a fresh item.
    m_item->setParentItem(nullptr);
    m_item->deleteLater();
    m_item.clear();
}

QQuickItem* TMessageDialogController::getQmlItem() const
{
    return m_item.data();
}

void TMessageDialogController::onDialogButtonClicked(QVariant Identifier, bool CheckBoxIsChecked)
{
    emit buttonClicked(
        static_cast<TMessageDialogButton::EMessageDialogButtonIdentifier>(Identifier.toInt()), CheckBoxIsChecked);
}

void TMessageDialogController::onDialogReturnKeyPressed()
{
    pressButtonsBoundTo(QKeySequence(QStringLiteral("Return")));
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    pressButtonsBoundTo(QKeySequence(QStringLiteral("Esc")));
}

void TMessageDialogController::createQmlItem()
{
    if (m_item)
        return;
    QQmlComponent component(m_engine, dialogUrl);
    QObject* object = component.beginCreate(m_engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    // Null if the QML failed to load or its root is no QQuickItem; in the second case the object
    // exists and must be freed.
    if (!item) {
        delete object;
        throw std::runtime_error("Could not create the message dialog: " + component.errorString().toStdString());
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(m_parentItem);
    item->setParent(m_parentItem.data());
    // Set before completeCreate, so bindings and completion handlers already find the controller.
    item->setProperty("controller", QVariant::fromValue<QObject*>(this));
    component.completeCreate();
    m_item = item;
}

void TMessageDialogController::setButtons(const std::vector<TMessageDialogButton>& buttons)
{
    deleteButtons();
    QList<QObject*> buttonObjects;
    for (const TMessageDialogButton& button : buttons) {
        m_buttons.push_back(new TMessageDialogButton(button));
        buttonObjects << m_buttons.back();
    }
    // Emptied first, so the row is rebuilt even when the number of buttons stays.
    m_item->setProperty("buttons", QVariant::fromValue(QList<QObject*>()));
    m_item->setProperty("buttons", QVariant::fromValue(buttonObjects));
}

void TMessageDialogController::deleteButtons()
{
    for (TMessageDialogButton* button : m_buttons)
        delete button;
    m_buttons.clear();
}

void TMessageDialogController::pressButtonsBoundTo(const QKeySequence& pressed)
{
    // Read once before the first press, since a handler may close the dialog; without an item it
    // counts as unchecked.
    const bool checked = m_item && m_item->property("checkBoxIsChecked").toBool();
    // Copied, since a press may make the owner show other buttons.
    std::vector<TMessageDialogButton::EMessageDialogButtonIdentifier> pressedButtons;
    // Only an exact match counts. With two buttons bound to Esc, both identifiers are sent in
    // button order; with none, nothing is emitted.
    for (const TMessageDialogButton* button : m_buttons)
        for (const QKeySequence& bound : button->getKeySequences())
            if (bound == pressed)
                pressedButtons.push_back(button->getIdentifier());
    for (auto identifier : pressedButtons)
        onDialogButtonClicked(static_cast<int>(identifier), checked);
}

} // namespace quarn::gamewindow
