#pragma once
// Ctrl+C and Ctrl+X of the interface's text fields: the selected text is handed on as a
// copy-to-clipboard game action, so that one handler decides what reaches the clipboard
// (links first raise a warning). Password fields never give their text away.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::gamewindow {

class TTextCopyController : public QObject {
    Q_OBJECT
public:
    // The one controller of the client: empty until the game client creates it, released
    // after the program's main returns.
    static std::shared_ptr<TTextCopyController>& instance();

    // Both take a QML text field, text area or text input and read its properties by name
    // ("hasSelection", "echoMode", "readOnly", "selectedText", "selectionStart", "selectionEnd").
    Q_INVOKABLE void cutFromTextInputQmlItemIfPossible(QObject* pTextInput);
    Q_INVOKABLE void copyFromTextInputQmlItemIfPossible(QObject* pTextInput);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
};

} // namespace quarn::gamewindow
