#pragma once
// What the dialog framework tests share: a real input event filter manager with the handlers
// it needs, and a search of the item tree by object name.

#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "game/TSpellInfoStorage.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "support/TFakeClockService.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

#include <memory>

namespace quarn::dialogtest {

class TEventFilterManagerFixture {
    // First, so that it outlives the shortcut handler that reads it.
    game::TSpellInfoStorage m_spellInfoStorage;

public:
    std::shared_ptr<input::TEventFilterManager> manager;

    TEventFilterManagerFixture()
    {
        auto shortcutHandler = std::make_shared<input::TKeyboardShortcutHandler>(
            std::make_shared<config::TClientOptions>(), std::make_shared<chat::TChatModeManager>(),
            std::make_shared<testsupport::TFakeClockService>(), &m_spellInfoStorage);
        auto keyEventHandler
            = std::make_shared<input::TKeyEventHandler>(std::make_shared<input::TKeyboardStatusStorage>());
        manager = std::make_shared<input::TEventFilterManager>(
            shortcutHandler, keyEventHandler, std::make_shared<input::TRecordKeyboardShortcutHandler>());
    }
};

// Receives key presses sent through the application, so that its event filters see them first.
class TKeyReceiver : public QObject {
public:
    // Whether the press reached the receiver, that is, no filter consumed it.
    bool press(int key)
    {
        m_reached = false;
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &event);
        return m_reached;
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            m_reached = true;
        return QObject::event(event);
    }

private:
    bool m_reached = false;
};

// Every item below `root` in the item tree whose objectName is `name`, in tree order.
inline QList<QQuickItem*> findItems(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << findItems(child, name);
    }
    return found;
}

} // namespace quarn::dialogtest
