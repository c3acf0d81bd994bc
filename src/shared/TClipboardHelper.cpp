#include "shared/TClipboardHelper.h"

#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>

namespace shared {

namespace {

// Far above any object a player copies; pasted text is untrusted.
constexpr int maximumDecodedBytes = 1024 * 1024;
constexpr int maximumNesting = 64;

// Walks one item and everything in it without keeping anything. Qt's reader sizes its buffers by the
// lengths an item declares, so a length that the bytes left cannot hold (every element takes at least one
// byte) refuses the whole text before it is parsed.
bool declaredLengthsFit(QCborStreamReader& reader, qsizetype totalBytes, int nesting)
{
    const auto bytesLeft = [&reader, totalBytes] { return quint64(totalBytes - reader.currentOffset()); };
    if (reader.isArray() || reader.isMap()) {
        if (nesting == maximumNesting)
            return false;
        if (reader.isLengthKnown() && reader.length() > bytesLeft() / (reader.isMap() ? 2 : 1))
            return false;
        if (!reader.enterContainer())
            return false;
        while (reader.lastError() == QCborError::NoError && reader.hasNext())
            if (!declaredLengthsFit(reader, totalBytes, nesting + 1))
                return false;
        return reader.lastError() == QCborError::NoError && reader.leaveContainer();
    }
    if (reader.isString() || reader.isByteArray()) {
        for (;;) {
            const qsizetype chunk = reader.currentStringChunkSize();
            if (chunk > 0 && quint64(chunk) > bytesLeft())
                return false;
            const QCborStreamReader::StringResult<qsizetype> skipped = reader.readStringChunk(nullptr, 0);
            if (skipped.status == QCborStreamReader::EndOfString)
                return true;
            if (skipped.status == QCborStreamReader::Error)
                return false;
        }
    }
    if (reader.isTag()) {
        if (!reader.next(0))
            return false;
        return reader.hasNext() && declaredLengthsFit(reader, totalBytes, nesting + 1);
    }
    return reader.next(0);
}

} // namespace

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
        if (text.isEmpty() || text.size() / 4 * 3 > maximumDecodedBytes)
            return {};
        const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit());
        if (bytes.isEmpty())
            return {};
        QCborStreamReader reader(bytes);
        if (!declaredLengthsFit(reader, bytes.size(), 0))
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
