#pragma once
// A real window for the tournament dialog's tab tests: the English texts installed (the dialog's layout is made for
// the words, not for the ids), a dialog stack, and the QML warnings collected.

#include "client/QmlModuleRegistration.h"
#include "gamewindow/TDialogStackController.h"

#include "../../gamewindow/DialogTestSupport.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"

namespace quarn::gamewindowuitest {

class TTournamentDialogWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        client::registerQmlComponentTypes();
        ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
        QCoreApplication::installTranslator(&english);
        gamewindow::TDialogStackController::instance() = std::make_shared<gamewindow::TDialogStackController>(nullptr);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                qmlWarnings << error.toString();
        });
        window.resize(1000, 800);
        window.setColor(QColor("#041020"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    }
    void TearDown() override
    {
        gamewindow::TDialogStackController::instance().reset();
        QCoreApplication::removeTranslator(&english);
    }

    static QQuickItem* find(QQuickItem* root, const QString& name)
    {
        return root ? dialogtest::findItems(root, name).value(0) : nullptr;
    }

    static QRect sceneRect(QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    }

    QTranslator english;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList qmlWarnings;
};

} // namespace quarn::gamewindowuitest
