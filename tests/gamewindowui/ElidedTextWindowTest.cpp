// Texts that a narrow place must shorten, in a real window: a shortened text shows whole in a tooltip while the
// pointer rests on it, one that fits shows none; an imbuement slot of the tracker's width spends its room on the
// name before the time; the character page opens with every menu caption whole.
#include "ShownToolTip.h"
#include "TDialogWindowTest.h"

#include "../gamewindow/DialogTestSupport.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

#include "QuarnBuildPaths.h"

namespace {

using quarn::gamewindowuitest::TDialogWindowTest;

class ElidedTextWindow : public TDialogWindowTest {
protected:
    ElidedTextWindow()
        : TDialogWindowTest(QSize(900, 600))
    {
    }

    void SetUp() override
    {
        TDialogWindowTest::SetUp();
        ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
        QCoreApplication::installTranslator(&english);
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&english);
        TDialogWindowTest::TearDown();
    }

    // The QML made in the window's content item.
    QQuickItem* make(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport com.brakkon.qmlcomponents 1.0\n"
                          "import \"qrc:/qmlcomponents\"\n"
                + qml,
            QUrl());
        made.reset(component.create());
        auto* item = qobject_cast<QQuickItem*>(made.get());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (item)
            item->setParentItem(window.contentItem());
        QTest::qWait(50);
        return item;
    }

    // Rests the pointer on the item's centre and gives a tooltip the time to show: its text, empty when none shows.
    QString hoverForToolTip(QQuickItem* item)
    {
        QTest::mouseMove(&window, QPoint(890, 590));
        QTest::qWait(50);
        const QPoint centre = sceneRect(item).center();
        QTest::mouseMove(&window, centre + QPoint(1, 1));
        QTest::mouseMove(&window, centre);
        QString text;
        const bool shown = QTest::qWaitFor(
            [&] { return !(text = quarn::gamewindowuitest::shownToolTipText(window)).isEmpty(); }, 3000);
        return shown ? text : QString();
    }

    QTranslator english;
    std::unique_ptr<QObject> made;
};

TEST_F(ElidedTextWindow, AShortenedTextShowsWholeInItsTooltipAndOneThatFitsShowsNone)
{
    struct Case {
        int width;
        const char* expectedTip;
    };
    for (const Case& test : { Case { 60, "Bertram Quillsby the Lamplighter" }, Case { 400, "" } }) {
        QQuickItem* text = make(QByteArray("QuarnElidedText { x: 40; y: 40; width: ") + QByteArray::number(test.width)
            + "; text: \"Bertram Quillsby the Lamplighter\" }");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->property("truncated").toBool(), test.width == 60);
        EXPECT_EQ(hoverForToolTip(text), QString::fromLatin1(test.expectedTip)) << test.width;
    }
}

TEST_F(ElidedTextWindow, AnImbuementSlotOfTheTrackersWidthShowsTheNameBeforeTheLongTime)
{
    // The tracker's slots are its width less the object's picture beside them.
    QQuickItem* slot = make("ImbuementInfoLayout { x: 40; y: 40; width: 138; imbuementName: \"Basic Keenness\";"
                            " remainingTimeString: \"19h 59min\\u009c19h\" }");
    ASSERT_NE(slot, nullptr);
    QQuickItem* name = find(slot, QStringLiteral("imbuementInfoName"));
    QQuickItem* time = find(slot, QStringLiteral("imbuementInfoTime"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_FALSE(name->property("truncated").toBool());
    EXPECT_EQ(time->property("text").toString(), QStringLiteral("19h"));
    EXPECT_EQ(hoverForToolTip(slot), QStringLiteral("Basic Keenness\nTime remaining: 19h 59min"));

    QQuickItem* empty = make("ImbuementInfoLayout { x: 40; y: 40; width: 138 }");
    ASSERT_NE(empty, nullptr);
    QQuickItem* emptyName = find(empty, QStringLiteral("imbuementInfoName"));
    ASSERT_NE(emptyName, nullptr);
    EXPECT_EQ(emptyName->property("text").toString(), QStringLiteral("Empty Slot"));
    EXPECT_FALSE(emptyName->property("truncated").toBool());
}

TEST_F(ElidedTextWindow, TheCharacterPageOpensWithEveryMenuCaptionWhole)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/CharacterInfoDialog.qml")));
    made.reset(component.create());
    auto* page = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(page, nullptr) << component.errorString().toStdString();
    page->setParentItem(window.contentItem());
    page->setSize({ page->implicitWidth(), page->implicitHeight() });
    grab(QStringLiteral("character-page-menu.png"));
    QList<QQuickItem*> items { page };
    for (int index = 0; index < items.size(); ++index)
        items << items[index]->childItems();
    int captions = 0;
    for (QQuickItem* item : items) {
        if (!item->objectName().startsWith(QLatin1String("characterInfoMenu")))
            continue;
        auto* caption = item->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(caption, nullptr);
        ++captions;
        EXPECT_FALSE(caption->property("truncated").toBool()) << caption->property("text").toString().toStdString();
    }
    EXPECT_GE(captions, 10);
}

} // namespace
