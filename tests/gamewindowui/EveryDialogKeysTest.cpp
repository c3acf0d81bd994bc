// Every dialog of the game in a real window, shown on the dialog stack behind its mouse shield over a chat line, with a
// stand-in controller that notes each of its functions the document calls. The player clicks the line, types a line
// with a space and presses Escape, as he does beside any dialog that stays open over the map: the click is refused
// with a sign where he clicked, no button has the keys, what he types presses nothing and reaches no line, and Escape
// reaches the dialog's controller.
#include "TDialogWindowTest.h"

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "support/EventLoopWait.h"

#include "../gamewindow/DialogTestSupport.h"
#include "ScreenshotPixels.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using namespace quarn;

namespace {

// A dialog of any document, made and shown as the game's dialogs are.
class TDocumentDialog : public gamewindow::TDialogControllerBase {
public:
    TDocumentDialog(const QUrl& url, QQmlEngine* engine, QQuickItem* parentItem)
        : TDialogControllerBase(engine, parentItem, nullptr)
        , m_url(url)
    {
    }
    void createQmlItem() override { createQmlItemFromUrl(m_url); }

private:
    QUrl m_url;
};

// What a document does with keys other than Return and Escape, where that is more than pressing nothing.
const std::map<QString, const char*> keysHandledBy = {
    // The message box hands every other key to its controller, which presses only the buttons bound to it.
    { QStringLiteral("QuarnMessageDialog.qml"), "onDialogKeyPressed" },
    // The character list selects the character whose name the player types.
    { QStringLiteral("CharacterSelection.qml"), "getCharacterIndexForSearchString" },
};

// Documents whose Escape is not the dialog's: the recorder takes every key as the one to record, Escape among them,
// and says which of its buttons close it.
const QSet<QString> escapeRecorded = { QStringLiteral("RecordKeyboardShortcutDialog.qml") };

class EveryDialogKeys : public gamewindowuitest::TDialogWindowTest {
protected:
    EveryDialogKeys()
        : TDialogWindowTest(QSize(1600, 1000))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        // Documents with a stand-in controller complain about every property they read of it.
        engine.setOutputWarningsToStandardError(false);
        game.setParentItem(window.contentItem());
        game.setSize(window.size());
        QQmlComponent component(&engine);
        component.setData("import QtQuick.Controls 2.15\nTextField { objectName: \"chatInput\"; x: 4; y: 972; width: "
                          "150; height: 22 }",
            QUrl());
        line.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(line.get(), nullptr) << component.errorString().toStdString();
        line->setParentItem(&game);
    }

    // A controller with a function for every one the document calls on its controller; each notes its name in the
    // list "log.names", whose growth no binding hears (one that calls a function would run again).
    std::unique_ptr<QObject> standIn(const QString& document)
    {
        QFile file(document);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << document.toStdString();
        QSet<QString> names;
        QRegularExpressionMatchIterator calls
            = QRegularExpression(QStringLiteral(R"(controller\.(\w+)\s*\()")).globalMatch(file.readAll());
        while (calls.hasNext())
            names.insert(calls.next().captured(1));
        QByteArray text = "import QtQml 2.15\nQtObject {\nreadonly property var log: ({ names: [] })\n";
        for (const QString& name : names)
            text += QStringLiteral("function %1() { log.names.push(\"%1\"); }\n").arg(name).toUtf8();
        QQmlComponent component(&engine);
        component.setData(text + "}", QUrl());
        std::unique_ptr<QObject> controller(component.create());
        EXPECT_NE(controller, nullptr) << component.errorString().toStdString();
        return controller;
    }

    // Shows the dialog with the stand-in controller; its item once it holds the keys, else none.
    QQuickItem* showDocument(TDocumentDialog& dialog, QObject* controller)
    {
        dialog.createQmlItem();
        QQuickItem* item = dialog.getQmlItem();
        item->setProperty("controller", QVariant::fromValue(controller));
        dialog.show();
        return testsupport::waitUntil([&] { return item->isVisible() && item->hasActiveFocus(); }) ? item : nullptr;
    }

    static QStringList callsOf(QObject* controller)
    {
        return controller->property("log")
            .value<QJSValue>()
            .property(QStringLiteral("names"))
            .toVariant()
            .toStringList();
    }

    QQuickItem game;
    std::unique_ptr<QQuickItem> line;
};

bool pressesWithKeys(const QQuickItem* item)
{
    return item && (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox"));
}

bool takesText(const QQuickItem* item)
{
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        && !item->property("readOnly").toBool();
}

TEST_F(EveryDialogKeys, AClickBesideADialogIsRefusedWithASignAndTypedKeysPressNothingButEscapeReachesTheDialog)
{
    QStringList documents { QStringLiteral(":/qmlcomponents/QuarnMessageDialog.qml") };
    QDirIterator files(QStringLiteral(":/qml"), { QStringLiteral("*.qml") }, QDir::Files);
    while (files.hasNext())
        documents << files.next();
    documents.sort();
    int dialogs = 0;
    for (const QString& document : documents) {
        const QString name = document.section('/', -1);
        TDocumentDialog dialog(QUrl(QStringLiteral("qrc") + document), &engine, &game);
        try {
            dialog.createQmlItem();
        } catch (const std::runtime_error&) {
            continue; // a document of other documents' parts, not shown by itself
        }
        QQuickItem* item = dialog.getQmlItem();
        if (!item || !item->property("onReturnPressedFunction").isValid())
            continue;
        ++dialogs;
        const std::string shown = name.toStdString();
        std::unique_ptr<QObject> controller = standIn(document);
        ASSERT_NE(controller, nullptr) << shown;
        ASSERT_EQ(showDocument(dialog, controller.get()), item) << shown;
        ASSERT_FALSE(sceneRect(item).intersects(sceneRect(line.get()))) << shown << " lies over the chat line";
        EXPECT_FALSE(pressesWithKeys(window.activeFocusItem()))
            << shown << ": " << window.activeFocusItem()->metaObject()->className() << " "
            << window.activeFocusItem()->objectName().toStdString() << " has the keys before the player gave them";

        // The click on the chat line is refused, and says so where it was made.
        ASSERT_NO_FATAL_FAILURE(click(line.get()));
        EXPECT_FALSE(line->hasActiveFocus()) << shown;
        QQuickItem* sign = find(dialog.getShieldItem(), QStringLiteral("refusedClickSign"));
        EXPECT_TRUE(sign && sign->isVisible() && sceneRect(sign).contains(sceneRect(line.get()).center()))
            << shown << ": no sign of the refused click";

        QObject* const standing = controller.get();
        int before = callsOf(standing).size();
        for (const char key : std::string("hello there"))
            QTest::keyClick(&window, key);
        const auto handler = keysHandledBy.find(name);
        if (!takesText(window.activeFocusItem())) {
            const QStringList called = callsOf(standing).mid(before);
            if (handler == keysHandledBy.end())
                EXPECT_TRUE(called.isEmpty()) << shown << ": typed keys called " << called.join(' ').toStdString();
            else
                EXPECT_EQ(QSet<QString>(called.begin(), called.end()), QSet<QString> { QLatin1String(handler->second) })
                    << shown;
        }
        EXPECT_EQ(line->property("text").toString(), QString()) << shown;
        EXPECT_TRUE(item->isVisible()) << shown << " closed on a typed key";

        before = callsOf(standing).size();
        QTest::keyClick(&window, Qt::Key_Escape);
        if (!escapeRecorded.contains(name))
            EXPECT_GT(callsOf(standing).size(), before) << shown << ": Escape did not reach the dialog";
        dialog.close();
        QCoreApplication::processEvents();
    }
    // 62 dialogs when this test was written.
    EXPECT_GE(dialogs, 60);
}

// The player clicks W in the inspection of a character, and the skill wheel's preview comes over it. When the preview
// is gone the inspection comes back holding the keys itself: the line he then types, a spell's words, presses nothing.
TEST_F(EveryDialogKeys, ADialogThatComesBackGivesNoButtonTheKeys)
{
    const QString inspection = QStringLiteral(":/qml/InspectPlayerDialog.qml");
    TDocumentDialog dialog(QUrl(QStringLiteral("qrc") + inspection), &engine, &game);
    std::unique_ptr<QObject> controller = standIn(inspection);
    QQuickItem* item = showDocument(dialog, controller.get());
    ASSERT_NE(item, nullptr);
    QQuickItem* wheel = find(item, QStringLiteral("inspectPlayerSkillWheel"));
    ASSERT_TRUE(waitUntilPlaced(wheel));
    ASSERT_NO_FATAL_FAILURE(click(wheel));
    ASSERT_TRUE(wheel->hasActiveFocus()) << "the clicked button has the keys";
    ASSERT_EQ(callsOf(controller.get()).filter(QStringLiteral("openSkillWheelDialog")).size(), 1);

    const QString preview = QStringLiteral(":/qml/SkillWheelDialog.qml");
    std::unique_ptr<QObject> previewController = standIn(preview);
    {
        TDocumentDialog over(QUrl(QStringLiteral("qrc") + preview), &engine, &game);
        ASSERT_NE(showDocument(over, previewController.get()), nullptr);
        EXPECT_FALSE(item->isVisible());
        over.close();
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return item->isVisible() && item->hasActiveFocus(); }));
    QTest::qWait(50);
    EXPECT_FALSE(wheel->hasActiveFocus());
    const int before = callsOf(controller.get()).size();
    for (const char key : std::string("utevo lux"))
        QTest::keyClick(&window, key);
    EXPECT_EQ(callsOf(controller.get()).mid(before), QStringList()) << "the typed line pressed a button";
    EXPECT_TRUE(item->isVisible());
}

// While the result of a fusion lies over the forge, something else takes the keys on its own: the chat line behind the
// dialogs, as it does when the game screen comes, or the forge hidden under the result, as its page does when it
// loads. The keys go back to the result on top: what the player types reaches neither, and Escape reaches the result.
TEST_F(EveryDialogKeys, AnItemThatTakesTheKeysBesideTheDialogOnTopGivesThemBack)
{
    const QString forge = QStringLiteral(":/qml/ExaltationForgeDialog.qml");
    const QString result = QStringLiteral(":/qml/ExaltationResultDialog.qml");
    std::unique_ptr<QObject> forgeController = standIn(forge);
    std::unique_ptr<QObject> resultController = standIn(result);
    TDocumentDialog under(QUrl(QStringLiteral("qrc") + forge), &engine, &game);
    TDocumentDialog onTop(QUrl(QStringLiteral("qrc") + result), &engine, &game);
    QQuickItem* hidden = showDocument(under, forgeController.get());
    ASSERT_NE(hidden, nullptr);
    QQuickItem* shown = showDocument(onTop, resultController.get());
    ASSERT_NE(shown, nullptr);
    ASSERT_FALSE(hidden->isVisible());
    QQuickItem* const takers[] = { line.get(), find(hidden, QStringLiteral("forgePageLoader")) };
    for (QQuickItem* taker : takers) {
        ASSERT_NE(taker, nullptr);
        const std::string name = taker->objectName().toStdString();
        taker->forceActiveFocus();
        EXPECT_TRUE(testsupport::waitUntil([&] { return shown->hasActiveFocus(); })) << name;
        const int before = callsOf(forgeController.get()).size();
        for (const char key : std::string("hello"))
            QTest::keyClick(&window, key);
        EXPECT_EQ(line->property("text").toString(), QString()) << name;
        EXPECT_EQ(callsOf(forgeController.get()).size(), before) << name;
        const int answered = callsOf(resultController.get()).size();
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_GT(callsOf(resultController.get()).size(), answered) << name << ": Escape did not reach the result";
    }
}

} // namespace
