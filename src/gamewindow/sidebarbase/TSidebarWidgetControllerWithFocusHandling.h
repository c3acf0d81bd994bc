#pragma once
// Base of the sidebar widgets with text input: while shown, such a widget holds the keyboard
// focus the way an open dialog does, and gives it back when the player clicks outside it or
// something else (a dialog, another such widget) takes the focus.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QMetaObject>

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::gamewindow {

class TClickedOutsideEventFilter;

class TSidebarWidgetControllerWithFocusHandling : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY focusChanged)

public:
    TSidebarWidgetControllerWithFocusHandling(const QUrl& qmlFile, QQuickItem* gameWindowQuickItem, QQmlEngine* engine,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager);
    // Gives the focus back to the game when the widget holds it.
    ~TSidebarWidgetControllerWithFocusHandling() override;

    // Shows the item and takes the focus, unless a dialog is open; the QML side moves the keyboard focus into the
    // widget on the next turn of the event loop (requestWidgetControlToTakeFocus).
    void show() override;
    // Gives the focus back first, when the widget holds it.
    void hide() override;

    bool hasFocus() const { return m_hasFocus; }

signals:
    void focusChanged();
    void requestWidgetControlToTakeFocus();

public slots:
    void takeFocus();
    void releaseFocus();

private slots:
    void onClickedOutsideOfWidget();
    // Someone took the focus or gave it back: the widget lets go of its hold without touching
    // the focus state, which now belongs to that someone.
    void onFocusTakenByEventFilterManager();

private:
    void disconnectFromEventFilterManager();

    TClickedOutsideEventFilter* m_clickedOutsideFilter;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
    bool m_hasFocus = false;
    QMetaObject::Connection m_focusRequestedConnection;
    QMetaObject::Connection m_focusReleasedConnection;
};

} // namespace quarn::gamewindow
