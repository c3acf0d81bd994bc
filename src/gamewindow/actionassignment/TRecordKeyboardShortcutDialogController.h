#pragma once
// The dialog that records the key combination for a hotkey or an action-bar button: while
// it is open on top every key press goes to it, and it warns about combinations already in use.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <memory>
#include <set>

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::gamewindow {

class TRecordKeyboardShortcutDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString keySequence READ keySequence NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceOccupied READ keySequenceOccupied NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceHardcoded READ keySequenceHardcoded NOTIFY keySequenceChanged)
    // The dialog's item is made anew for every showing, so it reads these once.
    Q_PROPERTY(QString actionDescription READ actionDescription CONSTANT)
    Q_PROPERTY(bool chatModeOn READ chatModeOn CONSTANT)
    Q_PROPERTY(bool onlySingleKey READ onlySingleKey CONSTANT)

public:
    TRecordKeyboardShortcutDialogController(std::shared_ptr<input::TEventFilterManager> eventFilterManager,
        QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);

    // Throws std::runtime_error when the dialog's QML cannot be created.
    Q_INVOKABLE void showDialog(bool ChatModeOn, bool OnlySingleKey, QKeySequence CurrentKeySequence,
        QString ActionDescription, std::set<QKeySequence> OccupiedKeys);
    Q_INVOKABLE void onKeySequenceEntered(QKeySequence KeySequence);
    // Hands out the recorded combination, also one in use or reserved.
    Q_INVOKABLE void onOkButtonClicked();
    // Hands out the empty combination: the key is removed.
    Q_INVOKABLE void onClearButtonClicked();
    // Hands out nothing.
    Q_INVOKABLE void onCancelButtonClicked();
    Q_INVOKABLE void requestClose();

    QString keySequence() const;
    bool keySequenceOccupied() const;
    bool keySequenceHardcoded() const;
    QString actionDescription() const;
    bool chatModeOn() const;
    bool onlySingleKey() const;
    // The combination being recorded, as the dialog was shown with it until a key is pressed.
    const QKeySequence& editedKeySequence() const;

    void createQmlItem() override;

signals:
    void keySequenceChanged(QKeySequence NewKeySequence);
    void keySequenceSelected(QKeySequence NewKeySequence);

private:
    void leaveRecording();
    // Records only while the dialog lies on top: a dialog over it (the server's, the world's) holds the keys.
    void followDialogStack();

    // The movement keys that cannot be bound to anything else.
    QList<QKeySequence> m_hardcodedKeySequences;
    // Modifiers pressed alone record nothing.
    QList<QKeySequence> m_modifierOnlyKeySequences;
    // From the showing to OK, Clear, Cancel or a close request.
    bool m_recording = false;
    bool m_chatModeOn = false;
    bool m_onlySingleKey = false;
    QKeySequence m_keySequence;
    QString m_actionDescription;
    std::set<QKeySequence> m_occupiedKeySequences;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
};

} // namespace quarn::gamewindow
