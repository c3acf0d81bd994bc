#pragma once
// Text on the system clipboard, and a JSON object exchanged as one line of
// Base64 (CBOR inside) that a player can paste into a chat and back.

#include <QJsonObject>
#include <QString>

namespace shared {

class TClipboardHelper {
public:
    virtual ~TClipboardHelper() = default;
    virtual void setTextInClipboard(const QString& text);
    virtual QString getTextFromClipboard();
    virtual QJsonObject getBase64StringAsJsonObject();
    virtual void setJsonObjectAsBase64String(const QJsonObject& object);
    // Anything that is not Base64 of a CBOR map gives an empty object.
    virtual QJsonObject convertBase64StringAsJsonObject(const QString& text);
    virtual QString convertJsonObjectToBase64String(const QJsonObject& object);
};

} // namespace shared
