// The start screen, every dialog, sidebar widget and sidebar panel of the game in a real window, and every page of
// the options dialog: each must keep its items inside its bounds and its texts readable (a contrast of at least
// 4.5:1 against what is drawn behind them). A failure names the document and the item. The documents are made without their controllers
// (what they show then is their fixed part: captions, labels, buttons, frames); the options pages with the real
// options of a temporary installation. The screenshots are kept in the test's build directory under layout/.
#include "LayoutAndContrastCheck.h"
#include "TDialogWindowTest.h"

#include "gamewindow/options/TOptionsMenuDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "config/SidebarWidgetSettings.h"
#include "config/TClientOptions.h"
#include "game/TSpellInfoStorage.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TTemporaryInstallation.h"

#include "../gamewindow/DialogTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace quarn;
using gamewindowuitest::layoutAndContrastFaults;

namespace {

class EveryDialogAndPanel : public gamewindowuitest::TDialogWindowTest {
protected:
    EveryDialogAndPanel()
        : TDialogWindowTest(QSize(1280, 800))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
        // Documents made without their controllers complain about every binding that reads one.
        engine.setOutputWarningsToStandardError(false);
        QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("layout"));
    }

    // The window once the item's layout has settled, kept as layout/<name>.png. Without the fixture's wait for the
    // last change to be drawn: a document made here is drawn whole by the grab itself, and a hundred of them are.
    QImage grabLayout(const QString& name)
    {
        QCoreApplication::processEvents();
        const QImage picture = window.grabWindow();
        picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("layout/%1.png").arg(name)));
        return picture;
    }

    static QStringList named(const QString& document, const QStringList& faults)
    {
        QStringList lines;
        for (const QString& fault : faults)
            lines << document + QStringLiteral(": ") + fault;
        return lines;
    }
};

// Documents whose words come from their controllers get a stand-in controller with the texts a player meets: the
// property that holds it and the QML of the stand-in.
const std::map<QString, std::pair<const char*, const char*>> sampleControllers = {
    { QStringLiteral("questtrackerwidget.qml"),
        { "widgetController",
            "QtObject { property var questTrackerList: [ { questflagID: 1, updated: false, tooltip: \"\","
            " questLinePart: \"The Ashfen Marsh: The Old Mill\", description: \"Find the miller below the old mill.\" } ];"
            " function requestOpenQuestLogDialog() {} function requestConfigurationContextMenu() {} }" } },
    { QStringLiteral("unjustifiedpointswidget.qml"),
        { "widgetController",
            "QtObject { property string currentSkullSource: \"\"; property string nextSkullSource: \"\";"
            " property int skullDuration: 0; property int openPvpSituationCount: 0; property real progressDay: 0.9;"
            " property real progressWeek: 0.5; property real progressMonth: 1; property int fullKillsToNextSkullDay: 1;"
            " property int fullKillsToNextSkullWeek: 3; property int fullKillsToNextSkullMonth: 0 }" } },
    { QStringLiteral("WaitDialog.qml"),
        { "controller", "QtObject { property string dialogCaption: qsTrId(\"warning\");"
        " property string dialogText: qsTrId(\"game_server_not_responding\"); property real fillPercentage: 0.25;"
        " property string waitTextWithRemainingDuration: qsTrId(\"game_server_not_responding_delay\")"
        ".arg(\"45 seconds\"); function abortWait() {} }" } },
};

// The item a document's root is shown in, by what the root is: the start screen and a dialog in the window, a
// sidebar widget or panel in a column of the sidebar's width. Null for documents that are parts of others.
QQuickItem* placeRoot(QQuickItem* root, QQuickItem* windowItem, QQuickItem* column)
{
    if (root->objectName() == QLatin1String("gameWindow")) {
        root->setParentItem(windowItem);
        return root;
    }
    if (root->property("onReturnPressedFunction").isValid()) {
        root->setParentItem(windowItem);
        root->setVisible(true);
        QMetaObject::invokeMethod(root, "placeCentred");
        return root;
    }
    if (root->property("resizeHandleHeight").isValid() || root->property("gripHeight").isValid()) {
        root->setParentItem(column);
        if (root->metaObject()->indexOfMethod("applyInitialContentHeight()") >= 0)
            QMetaObject::invokeMethod(root, "applyInitialContentHeight");
        return root;
    }
    return nullptr;
}

TEST_F(EveryDialogAndPanel, TheCheckNamesAnItemOutsideItsDialogACutTextAndAnUnreadableText)
{
    struct Case {
        const char* item;
        const char* expected;
    };
    const Case cases[] = {
        { "Rectangle { objectName: \"fits\"; x: 10; y: 10; width: 50; height: 20; color: \"#505050\" }", "" },
        { "Rectangle { objectName: \"sticksOut\"; x: 180; y: 10; width: 50; height: 20; color: \"#505050\" }",
            "sticksOut: lies outside its dialog" },
        { "Text { objectName: \"pale\"; x: 10; y: 10; text: \"Remember me\"; color: \"#404850\" }",
            "pale \"Remember me\": contrast" },
        { "Text { objectName: \"bright\"; x: 10; y: 10; text: \"Remember me\"; color: \"#d8d8d8\" }", "" },
        { "Text { objectName: \"overflowing\"; x: 10; y: 10; width: 40; text: \"A countdown that runs on\";"
          " color: \"#d8d8d8\" }",
            "overflowing \"A countdown that runs on\": runs" },
        { "Text { objectName: \"elided\"; x: 10; width: 40; elide: Text.ElideRight; text: \"Retro (sharp pixels)\";"
          " color: \"#d8d8d8\" }",
            "elided \"Retro (sharp pixels)\": is elided without a tooltip" },
        { "Text { objectName: \"explained\"; x: 10; width: 40; elide: Text.ElideRight; text: \"Retro (sharp pixels)\";"
          " color: \"#d8d8d8\"; ToolTip.text: text; ToolTip.visible: false }",
            "" },
        { "Text { objectName: \"hidden\"; visible: false; x: 300; text: \"Nothing\"; color: \"#202020\" }", "" },
        { "Item { x: 10; y: 10; width: 100; height: 30; clip: true;"
          " Rectangle { objectName: \"scrolledAway\"; y: 200; width: 10; height: 10 } }",
            "" },
        { "Item { x: 10; y: 10; width: 100; height: 30; clip: true;"
          " Rectangle { objectName: \"cutAtTheSide\"; x: 60; width: 50; height: 10 } }",
            "cutAtTheSide: is cut off at the side" },
        { "Flickable { x: 10; y: 10; width: 100; height: 30; clip: true; contentWidth: 300;"
          " Rectangle { objectName: \"scrolledAside\"; x: 200; width: 50; height: 10 } }",
            "" },
    };
    for (const Case& test : cases) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nRectangle { width: 200; height: 100; color: \"#1c2838\"\n")
                + test.item + "\n}",
            QUrl());
        std::unique_ptr<QQuickItem> dialog(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(dialog, nullptr) << component.errorString().toStdString();
        dialog->setParentItem(window.contentItem());
        dialog->setPosition({ 100, 100 });
        const QStringList faults = layoutAndContrastFaults(dialog.get(), grabLayout(QStringLiteral("check")));
        if (QLatin1String(test.expected).isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << test.item << "\n" << faults.join('\n').toStdString();
        } else {
            ASSERT_EQ(faults.size(), 1) << test.item << "\n" << faults.join('\n').toStdString();
            EXPECT_TRUE(faults[0].startsWith(QLatin1String(test.expected))) << faults[0].toStdString();
        }
    }
    EXPECT_LT(gamewindowuitest::contrastRatio(QColor("#7a7a7a"), QColor("#1c2838")), 4.5);
    EXPECT_NEAR(gamewindowuitest::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
}

TEST_F(EveryDialogAndPanel, EveryDocumentKeepsItsItemsInsideAndItsTextsReadable)
{
    QQuickItem column;
    column.setParentItem(window.contentItem());
    column.setPosition({ 20, 20 });
    column.setSize({ 176, 760 });
    QStringList faults;
    int checked = 0;
    QDirIterator documents(QStringLiteral(":/qml"), { QStringLiteral("*.qml") }, QDir::Files);
    QStringList names;
    while (documents.hasNext())
        names << documents.next().section('/', -1);
    names.sort();
    for (const QString& name : names) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/") + name));
        std::unique_ptr<QObject> made(component.create());
        auto* root = qobject_cast<QQuickItem*>(made.get());
        if (!root || !placeRoot(root, window.contentItem(), &column))
            continue;
        std::unique_ptr<QObject> controller;
        if (const auto sample = sampleControllers.find(name); sample != sampleControllers.end()) {
            QQmlComponent controllerComponent(&engine);
            controllerComponent.setData(QByteArray("import QtQuick 2.15\n") + sample->second.second, QUrl());
            controller.reset(controllerComponent.create());
            ASSERT_NE(controller, nullptr) << controllerComponent.errorString().toStdString();
            root->setProperty(sample->second.first, QVariant::fromValue(controller.get()));
        }
        ++checked;
        faults << named(name, layoutAndContrastFaults(root, grabLayout(name.chopped(4))));
        made.reset();
        QCoreApplication::processEvents();
    }
    // 61 dialogs, 23 sidebar widgets and 5 sidebar panels when this test was written.
    EXPECT_GE(checked, 80);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

TEST_F(EveryDialogAndPanel, TheCharacterListNamesEveryColumn)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/CharacterSelection.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* dialog = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(dialog, nullptr) << component.errorString().toStdString();
    QQuickItem* header = dialogtest::findItems(dialog, QStringLiteral("characterSelectionHeader")).value(0);
    ASSERT_NE(header, nullptr);
    QStringList captions;
    for (QQuickItem* cell : header->childItems()) {
        if (!cell->inherits("QQuickRectangle"))
            continue;
        for (QQuickItem* text : cell->childItems())
            if (text->inherits("QQuickText"))
                captions << text->property("text").toString().remove(QStringLiteral(" \u25b2")).remove(QStringLiteral(" \u25bc"));
    }
    EXPECT_EQ(captions, (QStringList { "Outfit", "Character", "Status", "Level", "Vocation", "World" }));
}

TEST_F(EveryDialogAndPanel, AFreshBattleListOpensAtLeastThreeRowsTall)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/battlelist.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* widget = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(widget, nullptr) << component.errorString().toStdString();
    // What the battle list's controller applies from a fresh record.
    widget->setProperty("initialContentHeight", config::TBattleListSettings().contentHeight);
    ASSERT_TRUE(QMetaObject::invokeMethod(widget, "applyInitialContentHeight"));
    EXPECT_GE(widget->property("maximizedContentHeight").toInt(), 3 * widget->property("rowHeight").toInt());
}

TEST_F(EveryDialogAndPanel, EveryOptionsPageKeepsItsItemsInsideAndItsTextsReadable)
{
    testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    dialogtest::TEventFilterManagerFixture filters;
    game::TSpellInfoStorage spells;
    using Dialog = gamewindow::TOptionsMenuDialogController;
    Dialog dialog(std::make_shared<config::TClientOptions>(files), nullptr, files, filters.manager,
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>()),
        nullptr, nullptr, &spells, &engine, window.contentItem());
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(false));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* loader = find(item, QStringLiteral("optionsPageLoader"));
    ASSERT_NE(loader, nullptr);
    // A click on a shown control of the dialog, once it is laid out.
    const auto clickShown = [&](QQuickItem* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([&] { return control->isVisible() && control->width() > 0; }))
            << control->objectName().toStdString();
        click(control);
    };
    QStringList faults;
    for (int category = Dialog::Basic; category <= Dialog::UISounds; ++category) {
        // The basic page is listed among the basic options only; every other page among the advanced ones.
        if (category == Dialog::Controls) {
            ASSERT_NO_FATAL_FAILURE(clickShown(find(item, QStringLiteral("optionsShowAdvanced"))));
            ASSERT_TRUE(testsupport::waitUntil([&] { return dialog.showAdvancedOptions(); }));
        }
        QQuickItem* button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return (button = find(item, QStringLiteral("optionsCategory%1").arg(category))) != nullptr;
        })) << category;
        ASSERT_NO_FATAL_FAILURE(clickShown(button)) << category;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto* page = loader->property("item").value<QQuickItem*>();
            return dialog.dialogCategory() == category && page && page->isVisible();
        })) << category;
        const QString name = QStringLiteral("options-page-%1").arg(category);
        faults << named(name, layoutAndContrastFaults(item, grabLayout(name)));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickShown(find(item, QStringLiteral("optionsCancelButton"))));
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog.getQmlItem() == nullptr; })) << "Cancel closes the options";
}

} // namespace
