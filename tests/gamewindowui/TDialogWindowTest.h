#pragma once
// The window tests of single dialogs: a shown, active window of the test's X server with the dialog stack the game's
// dialogs open on, and what those tests look up, click and keep in it.

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class QQuickItem;

namespace quarn::gamewindowuitest {

class TDialogWindowTest : public ::testing::Test {
protected:
    explicit TDialogWindowTest(const QSize& windowSize);

    void SetUp() override;
    void TearDown() override;

    // The first item named `name` below `root` in the item tree; none without a root.
    static QQuickItem* find(QQuickItem* root, const QString& name);
    // Where the item lies in the window.
    static QRect sceneRect(const QQuickItem* item);
    // A left click at the item's centre, as the display delivers one.
    void click(const QQuickItem* item);
    // The window's picture once what changed last is drawn, kept as `fileName` in the test's build directory.
    QImage grab(const QString& fileName);

    QQmlEngine engine;
    QQuickWindow window;

private:
    QSize m_windowSize;

protected:
    // Keeps every QML warning the engine reports from now on in `qmlWarnings`, for the tests that check that their
    // dialog loads and runs cleanly.
    void collectQmlWarnings();
    QStringList qmlWarnings;

    // Whether the item comes to rest, shown, inside the window within five seconds: a click goes where it was laid
    // out, not where a layout, a scrolling view or a popup that places itself late had it first.
    bool waitUntilPlaced(const QQuickItem* item);

    // Returns once the window has laid out (polished) what changed before the call, as it does at the start of the
    // next frame, before that frame is synchronised with the scene graph.
    void waitForLayout();
};

} // namespace quarn::gamewindowuitest
