#pragma once
// What the keyboard tests share: a receiver that records the input events reaching it, and
// key presses sent through the application so that its event filters see them.

#include "config/TQuarnHotkeyActionSetting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

#include <vector>

namespace quarn::keyboardtest {

// The name of the hotkey set the tests bind their keys in.
inline const QString mainSet = QStringLiteral("Main");

// A binding that triggers the named hotkey action.
inline config::TQuarnHotkeyActionSetting actionSetting(const QString& name)
{
    config::TQuarnHotkeyActionSetting setting;
    setting.action = name;
    return setting;
}

class TRecordingReceiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            pressedKeys.push_back(static_cast<QKeyEvent*>(event)->key());
        else if (event->type() == QEvent::KeyRelease)
            releasedKeys.push_back(static_cast<QKeyEvent*>(event)->key());
        return QObject::event(event);
    }

    std::vector<int> pressedKeys;
    std::vector<int> releasedKeys;
};

// Returns whether the press reached the receiver, that is, no filter consumed it.
inline bool sendKeyPress(
    TRecordingReceiver& receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    const size_t before = receiver.pressedKeys.size();
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&receiver, &event);
    return receiver.pressedKeys.size() > before;
}

// Returns whether the release reached the receiver.
inline bool sendKeyRelease(
    TRecordingReceiver& receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    const size_t before = receiver.releasedKeys.size();
    QKeyEvent event(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&receiver, &event);
    return receiver.releasedKeys.size() > before;
}

} // namespace quarn::keyboardtest
