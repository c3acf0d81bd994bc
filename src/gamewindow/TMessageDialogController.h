#pragma once
// The message box: a caption, a message and a row of buttons that answer to
// clicks and to their bound keys. Usually one controller per question; its owner
// closes and deletes it once a button was pressed.

#include "gamewindow/TMessageDialogButton.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace quarn::gamewindow {

class TMessageDialogController : public QObject {
    Q_OBJECT
public:
    // The item is made under `parentItem` on `engine` when the message is first shown.
    TMessageDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);
    ~TMessageDialogController() override;

    // Throws std::runtime_error when the dialog's QML cannot be created.
    void showMessage(const QString& caption, const QString& message, const std::vector<TMessageDialogButton>& buttons);
    // Destroys the dialog's item; a later showMessage makes a new one.
    void close();
    // The dialog's item while it is shown, else null.
    QQuickItem* getQmlItem() const;

    Q_INVOKABLE void onDialogButtonClicked(QVariant Identifier, bool CheckBoxIsChecked);
    Q_INVOKABLE void onDialogReturnKeyPressed();
    Q_INVOKABLE void onDialogEscapeKeyPressed();

signals:
    void buttonClicked(quarn::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
        bool CheckBoxIsChecked);

private:
    void createQmlItem();
    void setButtons(const std::vector<TMessageDialogButton>& buttons);
    void deleteButtons();
    // Presses, in order, every button bound to `pressed`.
    void pressButtonsBoundTo(const QKeySequence& pressed);

    QQmlEngine* m_engine;
    QPointer<QQuickItem> m_parentItem;
    QPointer<QQuickItem> m_item;
    std::vector<TMessageDialogButton*> m_buttons;
};

} // namespace quarn::gamewindow
