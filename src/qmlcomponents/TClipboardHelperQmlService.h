#pragma once
// The QML singleton "ClipboardHelper": clipboard text for QML, and JSON objects exchanged
// through the clipboard as one line of Base64; tells QML when the clipboard changed.

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace quarn::qmlcomponents {

class TClipboardHelperQmlService : public QObject {
    Q_OBJECT
public:
    explicit TClipboardHelperQmlService(QObject* parent = nullptr);

    Q_INVOKABLE void setTextInClipboard(const QString& Text);
    Q_INVOKABLE QString getTextFromClipboard();
    Q_INVOKABLE QJsonObject getBase64StringAsJsonObject();
    Q_INVOKABLE void setJsonObjectAsBase64String(const QJsonObject& JsonObject);
    // Anything that is not Base64 of a CBOR map gives an empty object.
    Q_INVOKABLE QJsonObject convertBase64StringAsJsonObject(const QString& Base64String);
    Q_INVOKABLE QString convertJsonObjectToBase64String(const QJsonObject& JsonObject);

public slots:
    // Connected to the application clipboard's dataChanged.
    virtual void onDataChanged();

signals:
    void newClipboardTextAvailable();
};

} // namespace quarn::qmlcomponents
