// The ignore-list dialog and the open-channel dialog in a real window: the player's clicks and
// typing reach the controllers as the display sends them.
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"
#include "gamewindow/chat/TWhiteBlacklistQmlEntry.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "chat/session/TWhiteBlacklist.h"
#include "config/TClientOptions.h"
#include "input/TGameActionSimple.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"

#include "../TDialogWindowTest.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quarn;
using gamewindow::TOpenChatChannelDialogController;
using gamewindow::TWhiteBlacklistDialogController;
using gamewindow::TWhiteBlacklistQmlEntry;

namespace {

// Each test opens a dialog through its controller, finds the QML items by name, sends mouse and
// key events to the window, then checks what came out at the far end. For the ignore list that end
// is the shared list object, which the dialog writes on confirming; until then edits stay in the
// dialog's own rows. For the channel dialog it is the identifier carried by a signal, which the
// fixture collects. The helpers here are common to both fixtures. Their assertions end just the
// helper, so a test carries on after a failed click unless it checks for that.
class ChatDialogWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    ChatDialogWindow()
        : TDialogWindowTest(QSize(900, 700))
    {
    }

    // The width is read before clickAt can check the item, so a null item needs the guard here;
    // clickAt then reports it as a failed assertion instead of a crash.
    void click(QQuickItem* item) { clickAt(item, item ? item->width() / 2 : 0); }

    // A click `x` pixels into the item, at half its height.
    void clickAt(QQuickItem* item, qreal x)
    {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isVisible());
        // The mouse event takes window coordinates, so the point is mapped out of the item's own.
        const QPointF point = item->mapToScene(QPointF(x, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
        // Runs the event loop briefly so that the effects of the click are in place when the test
        // reads them.
        QTest::qWait(20);
    }

    void doubleClick(QQuickItem* item)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::qWait(20);
    }

    // The delegate a list view shows for the row, once the list has laid it out.
    static QQuickItem* listRow(QQuickItem* listView, int row)
    {
        // Stays null until the list has created the delegate, so the call is repeated for up to
        // two seconds. A missing list or a row that never appears gives null after that wait,
        // which click and doubleClick report.
        QQuickItem* item = nullptr;
        testsupport::waitUntil(
            [&] {
                if (listView)
                    QMetaObject::invokeMethod(
                        listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
                return item != nullptr;
            },
            2000);
        return item;
    }

    // The keys go to the window, which passes them to whichever item has the focus; a caller that
    // has just opened a name field must wait for its focus first. Characters outside Latin-1
    // cannot be typed this way.
    void type(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(&window, character.toLatin1());
        QTest::qWait(20);
    }

    testsupport::TIdTranslator translator;
};

class WhiteBlacklistDialogWindow : public ChatDialogWindow {
protected:
    // Puts name and permanence into one string for comparing: a permanent Dask becomes "Dask+", a
    // temporary one "Dask". Order and number of entries count too.
    std::vector<QString> names(const std::vector<chat::TWhiteBlacklistEntry>& entries) const
    {
        std::vector<QString> result;
        for (const auto& entry : entries)
            result.push_back(entry.name + (entry.permanently ? "+" : ""));
        return result;
    }
    // The ignore and allow tables both name their inner list whiteBlacklistRows, so the table has
    // to be found first and the list within it.
    QQuickItem* blacklistRow(int row) const
    {
        return listRow(find(find(dialog.getQmlItem(), "blacklistTable"), "whiteBlacklistRows"), row);
    }

    // The order of these three members matters: the lists are built from the options and the
    // dialog from the lists. The test keeps its own pointer to the lists, so it can read what the
    // dialog saved.
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<chat::TWhiteBlacklist> lists = std::make_shared<chat::TWhiteBlacklist>(options);
    TWhiteBlacklistDialogController dialog { &engine, window.contentItem(), lists };
};

} // namespace

TEST_F(WhiteBlacklistDialogWindow, NewRowsLeftUnnamedAreNotSaved)
{
    lists->addBlacklistEntry("Dask", true);
    // Opens the dialog by a game action, where the other tests call showDialog directly.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(154));
    ASSERT_TRUE(dialog.getQmlItem() && dialog.getQmlItem()->isVisible());
    ASSERT_EQ(dialog.getBlacklistRows().size(), 1);
    click(find(dialog.getQmlItem(), "blacklistAddButton"));
    click(find(dialog.getQmlItem(), "blacklistAddButton"));
    ASSERT_EQ(dialog.getBlacklistRows().size(), 3);
    // Only the newest row is in edit mode.
    EXPECT_FALSE(static_cast<TWhiteBlacklistQmlEntry*>(dialog.getBlacklistRows()[1])->isEditmodeEnabled());
    EXPECT_TRUE(static_cast<TWhiteBlacklistQmlEntry*>(dialog.getBlacklistRows()[2])->isEditmodeEnabled());
    click(find(dialog.getQmlItem(), "whiteBlacklistOkButton"));
    EXPECT_FALSE(dialog.getQmlItem());
    // Three rows were showing, but the two without a name are dropped on saving.
    EXPECT_EQ(names(lists->getBlacklist()), std::vector<QString> { "Dask+" });
}

TEST_F(WhiteBlacklistDialogWindow, ATypedNameInOtherCaseReplacesTheEntryWithTheLaterRowsFlags)
{
    lists->addBlacklistEntry("Dask", true);
    dialog.showDialog();
    click(find(dialog.getQmlItem(), "blacklistAddButton"));
    // Dask has row 0, so the added entry is row 1.
    QQuickItem* field = find(blacklistRow(1), "whiteBlacklistNameField");
    ASSERT_TRUE(field);
    ASSERT_TRUE(testsupport::waitUntil([field] { return field->hasActiveFocus(); }, 2000));
    type("DASK");
    // The name being typed shows whole in its row: its line fits between the field's paddings.
    EXPECT_GE(field->height() - field->property("topPadding").toReal() - field->property("bottomPadding").toReal(),
        field->property("contentHeight").toReal());
    // Ends the editing of the name; the dialog stays open for the click on its ok button.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(static_cast<TWhiteBlacklistQmlEntry*>(dialog.getBlacklistRows()[1])->getName(), QString("DASK"));
    click(find(dialog.getQmlItem(), "whiteBlacklistOkButton"));
    // Names match without regard to case, so the two rows become one entry. Both its spelling and
    // its flag come from the later row: the missing "+" shows that Dask's permanence was not kept.
    EXPECT_EQ(names(lists->getBlacklist()), std::vector<QString> { "DASK" });
}

TEST_F(WhiteBlacklistDialogWindow, SwitchesAndPermanenceAreWrittenOnlyOnOk)
{
    lists->addBlacklistEntry("Mira", false);
    dialog.showDialog();
    click(find(dialog.getQmlItem(), "blacklistActiveBox"));
    click(find(dialog.getQmlItem(), "ignoreYellingBox"));
    click(find(dialog.getQmlItem(), "allowVipsBox"));
    click(find(blacklistRow(0), "whiteBlacklistPermanently"));
    // The dialog already shows the switch off while the lists still have it on, so nothing is
    // written before ok.
    EXPECT_FALSE(dialog.isBlacklistActive());
    EXPECT_TRUE(lists->isBlacklistActive());
    click(find(dialog.getQmlItem(), "whiteBlacklistOkButton"));
    EXPECT_FALSE(lists->isBlacklistActive());
    EXPECT_TRUE(lists->isIgnoreYelling());
    EXPECT_TRUE(lists->isAllowVips());
    // This box was not clicked, so saving must leave its value alone.
    EXPECT_FALSE(lists->isIgnorePrivateMessages());
    EXPECT_EQ(names(lists->getBlacklist()), std::vector<QString> { "Mira+" });
    // With the ignore list off, nobody on it is ignored.
    EXPECT_FALSE(lists->isSpeakerIgnored("Mira"));
}

TEST_F(WhiteBlacklistDialogWindow, CancelAfterDeletingLeavesTheListsAlone)
{
    lists->addBlacklistEntry("Dask", true);
    lists->addWhitelistEntry("Orla", true);
    dialog.showDialog();
    // The row's name, at its left end; the check box sits at the right.
    clickAt(blacklistRow(0), 10);
    ASSERT_EQ(find(dialog.getQmlItem(), "blacklistTable")->property("currentRow").toInt(), 0);
    // Deletes the table's current row, which is why the row had to be selected first.
    click(find(dialog.getQmlItem(), "blacklistDeleteButton"));
    EXPECT_EQ(dialog.getBlacklistRows().size(), 0);
    // The allow list has one row, so index 5 lies past its end and the call must change nothing.
    dialog.removeEntryAtIndexFromWhitelist(5);
    EXPECT_EQ(dialog.getWhitelistRows().size(), 1);
    click(find(dialog.getQmlItem(), "whiteBlacklistCancelButton"));
    EXPECT_FALSE(dialog.getQmlItem());
    // The deletion touched just the dialog's rows, so the entry is still there, permanence
    // included.
    EXPECT_EQ(names(lists->getBlacklist()), std::vector<QString> { "Dask+" });
    EXPECT_EQ(names(lists->getWhitelist()), std::vector<QString> { "Orla+" });
}

TEST_F(WhiteBlacklistDialogWindow, ARenamedAllowRowIsSaved)
{
    dialog.showDialog();
    click(find(dialog.getQmlItem(), "whitelistAddButton"));
    // The allow list starts empty, so the added entry is row 0.
    QQuickItem* field = find(
        listRow(find(find(dialog.getQmlItem(), "whitelistTable"), "whiteBlacklistRows"), 0), "whiteBlacklistNameField");
    ASSERT_TRUE(field);
    ASSERT_TRUE(testsupport::waitUntil([field] { return field->hasActiveFocus(); }, 2000));
    type("Pim Odder");
    QTest::keyClick(&window, Qt::Key_Return);
    // A new entry starts out temporary; this one click makes it permanent, hence the "+" expected
    // below.
    click(find(listRow(find(find(dialog.getQmlItem(), "whitelistTable"), "whiteBlacklistRows"), 0),
        "whiteBlacklistPermanently"));
    click(find(dialog.getQmlItem(), "whiteBlacklistOkButton"));
    EXPECT_EQ(names(lists->getWhitelist()), std::vector<QString> { "Pim Odder+" });
}

// Return confirms the dialog as "ok" does, whatever the player did last in it: nothing, ticked a box, or typed a name
// (the first Return ends the name, the next one confirms).
TEST_F(WhiteBlacklistDialogWindow, ReturnConfirmsAsOkDoes)
{
    // Each case holds a label for failure messages, what the player does before the confirming
    // Return, and the ignore list expected afterwards. Dask starts permanent, so ticking his box
    // once turns that off and leaves "Dask".
    const struct {
        const char* name;
        std::function<void()> act;
        std::vector<QString> saved;
    } cases[] = {
        { "untouched", [] {}, { "Dask+" } },
        { "a box ticked", [this] { click(find(blacklistRow(0), "whiteBlacklistPermanently")); }, { "Dask" } },
        { "a name typed",
            [this] {
                click(find(dialog.getQmlItem(), "blacklistAddButton"));
                QQuickItem* field = find(blacklistRow(1), "whiteBlacklistNameField");
                ASSERT_TRUE(field);
                ASSERT_TRUE(testsupport::waitUntil([field] { return field->hasActiveFocus(); }, 2000));
                type("Mira");
                QTest::keyClick(&window, Qt::Key_Return);
                // A closed dialog here would mean that one Return both ended the name and
                // confirmed, leaving nothing for the loop's Return to test.
                ASSERT_TRUE(dialog.getQmlItem()) << "the first Return ends the name";
            },
            { "Dask+", "Mira" } },
    };
    for (const auto& testCase : cases) {
        // Resets the lists for each case. Without it the temporary Dask saved by the second case
        // would carry over into the third, which expects "Dask+".
        lists->setEntries({}, { { "Dask", true } });
        dialog.showDialog();
        ASSERT_TRUE(dialog.getQmlItem()) << testCase.name;
        // An assertion failing inside the lambda returns from the lambda alone; this wrapper makes
        // it end the test as well.
        ASSERT_NO_FATAL_FAILURE(testCase.act()) << testCase.name;
        QTest::keyClick(&window, Qt::Key_Return);
        EXPECT_TRUE(testsupport::waitUntil([this] { return !dialog.getQmlItem(); }, 2000)) << testCase.name;
        EXPECT_EQ(names(lists->getBlacklist()), testCase.saved) << testCase.name;
        // Reached with the dialog open if Return failed to close it; closing it lets the next case
        // start afresh.
        if (dialog.getQmlItem())
            dialog.onCancelClicked();
    }
}

class OpenChatChannelDialogWindow : public ChatDialogWindow {
protected:
    void SetUp() override
    {
        // Stops here if the window could not be set up, before the signal is connected.
        ASSERT_NO_FATAL_FAILURE(ChatDialogWindow::SetUp());
        QObject::connect(&dialog, &TOpenChatChannelDialogController::requestOpenChanel,
            [this](std::shared_ptr<chat::TChatChannelIdentifierBase> identifier) { opened.push_back(identifier); });
    }

    TOpenChatChannelDialogController dialog { &engine, window.contentItem(), nullptr };
    // The requests in the order they arrived. It is not cleared within a test, so its size counts
    // all requests so far.
    std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>> opened;
};

TEST_F(OpenChatChannelDialogWindow, AnEmptyListStillOpensAPrivateConversation)
{
    dialog.showDialog({});
    ASSERT_TRUE(dialog.getQmlItem() && dialog.getQmlItem()->isVisible());
    EXPECT_EQ(find(dialog.getQmlItem(), "openChatChannelTable")->property("count").toInt(), 0);
    // Typed without clicking a field first, so the dialog must take the focus for the name by
    // itself on opening.
    type("Ann Lee");
    click(find(dialog.getQmlItem(), "openChatChannelOpenButton"));
    ASSERT_EQ(opened.size(), 1u);
    // A typed name becomes a private message to that player, not a channel with that name.
    EXPECT_EQ(opened[0]->getKind(), chat::EChatChannelIdentifierKind::MessageTo);
    EXPECT_EQ(opened[0]->getChannelName(), QString("Ann Lee"));
    EXPECT_FALSE(dialog.getQmlItem());
}

TEST_F(OpenChatChannelDialogWindow, TheOwnPrivateChannelEntryIsHandedOnAsReceived)
{
    const auto own = chat::TOwnPrivateChannelToOpenIdentifier::create("Private Chat Channel");
    dialog.showDialog({ chat::makeSharedChannelIDChatChannelIdentifier(5, "Trade"), own });
    // A second list while the dialog is open replaces the rows.
    dialog.showDialog({ chat::makeSharedChannelIDChatChannelIdentifier(5, "Trade"),
        chat::makeSharedChannelIDChatChannelIdentifier(7, "Help"), own });
    QQuickItem* table = find(dialog.getQmlItem(), "openChatChannelTable");
    // Three rows, as in the second list alone; had it been appended to the first there would be
    // five.
    EXPECT_EQ(table->property("count").toInt(), 3);
    QQuickItem* rows = find(table, "tableRows");
    ASSERT_TRUE(rows);
    // Row 2 is the own channel in the second list; in the first it was row 1. The double click
    // opens it without the open button.
    doubleClick(listRow(rows, 2));
    ASSERT_EQ(opened.size(), 1u);
    // Compares the pointers, so the very object passed to showDialog must come back, not an equal
    // copy.
    EXPECT_EQ(opened[0], own);
}

TEST_F(OpenChatChannelDialogWindow, ReturnOpensTheChosenRowAndCancelOpensNothing)
{
    dialog.showDialog({ chat::makeSharedChannelIDChatChannelIdentifier(5, "Trade") });
    QQuickItem* rows = find(find(dialog.getQmlItem(), "openChatChannelTable"), "tableRows");
    click(listRow(rows, 0));
    // The click only chose the row; Return is what opens it.
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->getChannelName(), QString("Trade"));

    dialog.showDialog({ chat::makeSharedChannelIDChatChannelIdentifier(5, "Trade") });
    click(find(dialog.getQmlItem(), "openChatChannelCancelButton"));
    // Still the one request from the first half of the test, so cancelling added none.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(dialog.getQmlItem());
}
