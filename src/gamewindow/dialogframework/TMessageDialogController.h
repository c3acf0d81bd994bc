#pragma once
// The message box: a caption, a message, an optional check box and a row of buttons that
// answer to clicks and to their bound keys. Usually one controller per question; its owner
// closes and deletes it once a button was pressed.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogButton.h"

#include <QVariant>

#include <vector>

class QKeySequence;

namespace quarn::gamewindow {

class TMessageDialogController : public TDialogControllerBase {
    Q_OBJECT
public:
    TMessageDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);
    ~TMessageDialogController() override;

    // Creates the item when there is none, fills it and shows the dialog.
    // Throws std::runtime_error when the dialog's QML cannot be created.
    void showMessage(const QString& caption, const QString& message, const std::vector<TMessageDialogButton>& buttons);
    // Replaces the shown buttons; without an item only the old ones are deleted.
    void setButtons(const std::vector<TMessageDialogButton>& buttons);
    void createQmlItem() override;
    const std::vector<TMessageDialogButton*>& getButtons() const;

    Q_INVOKABLE void onDialogButtonClicked(QVariant Identifier, bool CheckBoxIsChecked);
    Q_INVOKABLE void onDialogReturnKeyPressed();
    Q_INVOKABLE void onDialogEscapeKeyPressed();
    Q_INVOKABLE void onDialogKeyPressed(int Key, int Modifiers);

    // Owners set these right after construction; they reach the item at the next showMessage.
    bool closeOnButtonClick = false;
    bool textCentered = false;
    // The message is Qt styled text (simple HTML) instead of plain text.
    bool useStyledText = false;

signals:
    void buttonClicked(quarn::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
        bool CheckBoxIsChecked);
    // OK or YES was pressed.
    void acceptClicked(bool CheckBoxIsChecked);
    // CANCEL or NO was pressed.
    void discardClicked(bool CheckBoxIsChecked);

private:
    void deleteButtons();
    // Presses, in order, every button bound to `pressed`.
    void pressButtonsBoundTo(const QKeySequence& pressed);

    std::vector<TMessageDialogButton*> m_buttons;
};

} // namespace quarn::gamewindow
