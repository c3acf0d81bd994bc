#include "shared/TClipboardHelper.h"

#include <QCborMap>
#include <QCborValue>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>

namespace shared {

void TClipboardHelper::setTextInClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString TClipboardHelper::getTextFromClipboard()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QJsonObject TClipboardHelper::getBase64StringAsJsonObject()
{
    return convertBase64StringAsJsonObject(QString::fromUtf8(getTextFromClipboard().toLocal8Bit()));
}

void TClipboardHelper::setJsonObjectAsBase64String(const QJsonObject& object)
{
    setTextInClipboard(convertJsonObjectToBase64String(object));
}

QJsonObject TClipboardHelper::convertBase64StringAsJsonObject(const QString& text)
{
    try {
        if (text.isEmpty())
            return {};
        const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit());
        if (bytes.isEmpty())
            return {};
        QCborParserError error;
        const QCborValue value = QCborValue::fromCbor(bytes, &error);
        if (error.error != QCborError::NoError || !value.isMap())
            return {};
        return value.toMap().toJsonObject();
    } catch (...) {
        return {};
    }
}

QString TClipboardHelper::convertJsonObjectToBase64String(const QJsonObject& object)
{
    const QByteArray cbor = QCborValue::fromJsonValue(QJsonValue(object)).toCbor();
    return QString::fromLatin1(cbor.toBase64(QByteArray::OmitTrailingEquals));
}

} // namespace shared
