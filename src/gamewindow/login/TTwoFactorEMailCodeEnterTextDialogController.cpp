/*
 * Asks the player for a text and reports it through textEntered, or abort when there is none. The
 * caption, limits and previous text live in fields, because the QML item exists only while the
 * dialog is up; createQmlItem copies them into each new item. The extra button only emits its own
 * signal and leaves the dialog open.
 */
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace quarn::gamewindow {

namespace {
const QUrl emailCodeDialogUrl(QStringLiteral("qrc:/qml/TwoFactorEMailTextEnterDialog.qml"));
}

TTwoFactorEMailCodeEnterTextDialogController::TTwoFactorEMailCodeEnterTextDialogController(const QString& caption,
    const QString& description, const QString& buttonDescription, bool buttonVisible, int maxInputLength,
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_caption(caption)
    , m_description(description)
    , m_buttonDescription(buttonDescription)
    , m_buttonVisible(buttonVisible)
    , m_maxInputLength(maxInputLength)
{
}

void TTwoFactorEMailCodeEnterTextDialogController::showWithText(const QString& enteredText)
{
    // Must be set before createQmlItem, which copies it into the new item.
    m_enteredText = enteredText;
    createQmlItem();
    show();
}

void TTwoFactorEMailCodeEnterTextDialogController::createQmlItem()
{
    // Without an item there is nothing to fill, and the writes below would go through a null
    // pointer.
    if (!createQmlItemFromUrl(emailCodeDialogUrl))
        return;
    QQuickItem* item = getQmlItem();
    // Properties are matched by name at run time. A misspelt name compiles and merely adds an
    // unused dynamic property to the item.
    item->setProperty("caption", m_caption);
    item->setProperty("description", m_description);
    item->setProperty("buttonDescription", m_buttonDescription);
    item->setProperty("maxInputLength", m_maxInputLength);
    item->setProperty("enteredText", m_enteredText);
    item->setProperty("intOnly", m_intOnly);
    item->setProperty("buttonVisible", m_buttonVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfo(const QString& additionalInfo)
{
    m_additionalInfo = additionalInfo;
    writeItemProperty("additionalInfo", additionalInfo);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfoTextVisible(bool visible)
{
    m_additionalInfoTextVisible = visible;
    writeItemProperty("additionalInfoTextVisible", visible);
}

void TTwoFactorEMailCodeEnterTextDialogController::setButtonVisible(bool visible)
{
    // The field serves the next item that createQmlItem builds, and the write below updates the
    // one on screen.
    m_buttonVisible = visible;
    writeItemProperty("buttonVisible", visible);
}

void TTwoFactorEMailCodeEnterTextDialogController::onCancelClicked()
{
    // Closing comes before the signal, so a directly connected receiver can open the next dialog
    // without this one still up.
    close();
    emit abort();
}

void TTwoFactorEMailCodeEnterTextDialogController::onOkClicked(QString enteredText)
{
    close();
    // Confirming an empty field counts as cancelling and also forgets the earlier text. Input is
    // not trimmed, so a single space is still reported as entered.
    if (enteredText.isEmpty()) {
        m_enteredText.clear();
        emit abort();
        return;
    }
    m_enteredText = enteredText;
    emit textEntered(enteredText);
}

void TTwoFactorEMailCodeEnterTextDialogController::onButtonClicked() { emit buttonClicked(); }

void TTwoFactorEMailCodeEnterTextDialogController::onControllerFinished() { destroyQmlItem(); }

void TTwoFactorEMailCodeEnterTextDialogController::writeItemProperty(const char* name, const QVariant& value)
{
    // With no item on screen the write is skipped, so the setters can be called at any time.
    if (QQuickItem* item = getQmlItem())
        item->setProperty(name, value);
}

} // namespace quarn::gamewindow
