/*
 * Passes each QML call to a clipboard helper made for that call, so the service holds no clipboard
 * state, and turns the clipboard's change notice into a signal for QML.
 */
#include "qmlcomponents/TClipboardHelperQmlService.h"

#include "shared/TClipboardHelper.h"

namespace quarn::qmlcomponents {

TClipboardHelperQmlService::TClipboardHelperQmlService(QObject* parent)
    : QObject(parent)
{
}

void TClipboardHelperQmlService::setTextInClipboard(const QString& Text)
{
    ::shared::TClipboardHelper().setTextInClipboard(Text);
}

QString TClipboardHelperQmlService::getTextFromClipboard()
{
    return ::shared::TClipboardHelper().getTextFromClipboard();
}

QJsonObject TClipboardHelperQmlService::getBase64StringAsJsonObject()
{
    return ::shared::TClipboardHelper().getBase64StringAsJsonObject();
}

void TClipboardHelperQmlService::setJsonObjectAsBase64String(const QJsonObject& JsonObject)
{
    ::shared::TClipboardHelper().setJsonObjectAsBase64String(JsonObject);
}

QJsonObject TClipboardHelperQmlService::convertBase64StringAsJsonObject(const QString& Base64String)
{
    return ::shared::TClipboardHelper().convertBase64StringAsJsonObject(Base64String);
}

QString TClipboardHelperQmlService::convertJsonObjectToBase64String(const QJsonObject& JsonObject)
{
    return ::shared::TClipboardHelper().convertJsonObjectToBase64String(JsonObject);
}

void TClipboardHelperQmlService::onDataChanged()
{
    // The signal carries no contents and is sent on every notice without looking at what the
    // clipboard now holds; a listener that wants the text has to fetch it with
    // getTextFromClipboard().
    emit newClipboardTextAvailable();
}

} // namespace quarn::qmlcomponents
