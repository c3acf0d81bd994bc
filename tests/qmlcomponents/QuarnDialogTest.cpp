// The dialog frame that every dialog's QML is built on: where it places itself, how it routes
// keys to the hooks a dialog sets, and that it resets the mouse cursor when shown or hidden.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class QuarnDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QQmlComponent cursor(&engine);
        cursor.setData(
            "import QtQml 2.15\nQtObject { property int resets: 0; function setDefaultCursor() { ++resets; } }",
            QUrl("qrc:/qml/cursorprobe.qml"));
        m_cursor.reset(cursor.create());
        ASSERT_TRUE(m_cursor) << cursor.errorString().toStdString();
        engine.rootContext()->setContextProperty("quarnMouseCursorController", m_cursor.get());

        window.resize(400, 300);
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));

        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n"
                          "QuarnDialog {\n"
                          "  property var log: []\n"
                          "  property alias contentHeight: block.height\n"
                          "  caption: \"Frame\"\n"
                          "  Rectangle { id: block; width: 100; height: 40 }\n"
                          "}",
            QUrl("qrc:/qml/frameprobe.qml"));
        dialog = qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext()));
        ASSERT_NE(dialog, nullptr) << component.errorString().toStdString();
        dialog->setParentItem(window.contentItem());
        component.completeCreate();
    }
    void TearDown() override { delete dialog; }

    // Where the frame centres itself in its parent.
    QPointF centred() const
    {
        const QQuickItem* parent = dialog->parentItem();
        return { std::max(0.0, std::floor(parent->width() / 2 - dialog->width() / 2)),
            std::max(0.0, std::floor(parent->height() / 2 - dialog->height() / 2)) };
    }

    // Sets the three hooks to functions that log what they were called with.
    void setLoggingHooks()
    {
        QQmlExpression(engine.rootContext(), dialog,
            "onReturnPressedFunction = function() { log.push('return'); };"
            "onCancelPressedFunction = function() { log.push('cancel'); };"
            "onKeyPressedFunction = function(key, modifiers) { log.push('key ' + key + ' ' + modifiers); }")
            .evaluate();
    }

    QStringList log() const { return dialog->property("log").toStringList(); }
    int cursorResets() const { return m_cursor->property("resets").toInt(); }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* dialog = nullptr;

private:
    std::unique_ptr<QObject> m_cursor;
};

TEST_F(QuarnDialogTest, StartsHiddenAndCentredAndStaysCentred)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_GT(dialog->width(), 100);
    EXPECT_EQ(dialog->position(), centred());

    window.resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->position(), centred());

    // Growing past the parent's bottom edge pulls the frame up.
    dialog->setY(window.contentItem()->height() - dialog->height());
    dialog->setProperty("contentHeight", 80);
    EXPECT_EQ(dialog->y() + dialog->height(), window.contentItem()->height());
    dialog->setProperty("contentHeight", 1000);
    EXPECT_EQ(dialog->y(), 0);
}

TEST_F(QuarnDialogTest, KeysGoToTheHooksOnlyWhenTheyAreSet)
{
    dialog->setVisible(true);
    ASSERT_TRUE(dialog->hasActiveFocus());
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_TRUE(log().isEmpty());

    setLoggingHooks();
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&window, Qt::Key_Escape);
    // QTest cannot type the Cancel key.
    QKeyEvent cancel(QEvent::KeyPress, Qt::Key_Cancel, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &cancel);
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A arrives as the press of Ctrl and then of A, both with the Ctrl flag.
    const auto keyLog = [](int key) { return QStringLiteral("key %1 %2").arg(key).arg(int(Qt::ControlModifier)); };
    EXPECT_EQ(
        log(), (QStringList { "return", "return", "cancel", "cancel", keyLog(Qt::Key_Control), keyLog(Qt::Key_A) }));
}

TEST_F(QuarnDialogTest, ShowingAndHidingResetTheMouseCursor)
{
    dialog->setVisible(true);
    EXPECT_EQ(cursorResets(), 1);
    dialog->setVisible(false);
    EXPECT_EQ(cursorResets(), 2);
}

} // namespace
