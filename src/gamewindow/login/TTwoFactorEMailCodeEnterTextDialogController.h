#pragma once
// Asks for the code the login web service sent by e-mail, with a button that asks the service
// for a new code and a line for the service's answer to that request.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QString>

namespace quarn::gamewindow {

class TTwoFactorEMailCodeEnterTextDialogController : public TDialogControllerBase {
    Q_OBJECT
public:
    TTwoFactorEMailCodeEnterTextDialogController(const QString& caption, const QString& description,
        const QString& buttonDescription, bool buttonVisible, int maxInputLength, QQmlEngine* engine,
        QQuickItem* parentItem, QObject* parent);

    // Shows the dialog with `enteredText` in the field.
    virtual void showWithText(const QString& enteredText);
    void createQmlItem() override;

    // Each stores the value and writes it into the dialog's item when there is one.
    void setAdditionalInfo(const QString& additionalInfo);
    void setAdditionalInfoTextVisible(bool visible);
    void setButtonVisible(bool visible);

    const QString& getEnteredText() const { return m_enteredText; }
    const QString& getAdditionalInfo() const { return m_additionalInfo; }
    bool isAdditionalInfoTextVisible() const { return m_additionalInfoTextVisible; }
    bool isButtonVisible() const { return m_buttonVisible; }

signals:
    void textEntered(QString enteredText);
    void buttonClicked();

public slots:
    void onCancelClicked();
    void onOkClicked(QString enteredText);
    void onButtonClicked();
    virtual void onControllerFinished();

private:
    void writeItemProperty(const char* name, const QVariant& value);

    QString m_caption;
    QString m_description;
    QString m_buttonDescription;
    QString m_additionalInfo;
    bool m_buttonVisible;
    int m_maxInputLength;
    QString m_enteredText;
    // The view would then accept digits only; nothing sets it.
    bool m_intOnly = false;
    bool m_additionalInfoTextVisible = false;
};

} // namespace quarn::gamewindow
