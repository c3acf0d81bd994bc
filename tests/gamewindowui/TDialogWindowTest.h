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
#include <QTranslator>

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

    // Installs the English texts until TearDown, for dialogs whose layout is made for the words, not for the ids.
    void installEnglishTexts();
    QTranslator english;

    // A click on the button named `buttonName` below `dialog`, as the player closes the dialog by it; true once the
    // dialog stack is empty, as it is when the last open dialog has closed.
    bool closeBy(QQuickItem* dialog, const QString& buttonName);

    // The tab at `index` of a dialog's tab bar once it has come to rest, for a click on it; none without one.
    QQuickItem* laidOutTab(QQuickItem* tabBar, int index);

    // The text of the tooltip shown over the window, of the shared one or of a Tooltip item; empty when none shows.
    QString shownTooltip() const;
    // Moves the pointer into the window's lower right corner, then onto the item's centre and rests it there: the
    // tooltip that shows, empty when none does within three seconds.
    QString hoverForToolTip(const QQuickItem* item);
};

} // namespace quarn::gamewindowuitest
