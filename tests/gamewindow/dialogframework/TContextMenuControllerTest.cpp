/*
 * Runs the context menu through its life: entries are added by hand, from game actions or from a
 * text field, the menu appears one turn of the event loop after the request, and Esc, a click
 * beside it or a pick closes it. The fixture supplies a real window, as positions and clicks
 * depend on its geometry, and an input manager whose flag and Esc connection tell whether the
 * menu's input mode is on. Signal spies record closing and publishing. Tests about the contents
 * read the entries right after filling them; tests about showing must process events first.
 * Further fixtures add the shared copy controller and clicks on the QML lines.
 */
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TTextCopyController.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/TGameActionChangeContextMenuEnabled.h"
#include "input/TGameActionContextMenuSeparator.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TGameActionCreatureWithName.h"
#include "input/TGameActionQuickLoot.h"
#include "input/TGameActionSetSharedExperience.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionVip.h"
#include "input/TGameActionVipGroup.h"
#include "input/TLocationUnknownContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"
#include "../TextInputTestSupport.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TContextMenuController;
using gamewindow::TContextMenuEntryItem;
using input::IGameAction;

namespace {

using Actions = std::vector<std::shared_ptr<IGameAction>>;

// Makes a new object on each call, and shared pointers compare by address. A test that wants to
// recognise a published action must therefore keep its own pointer to it.
std::shared_ptr<IGameAction> simple(int type)
{
    return std::make_shared<input::TGameActionSimple>(type);
}

class ContextMenuTest : public ::testing::Test {
protected:
    // The work is done here and not in a constructor because a failed ASSERT returns from the
    // function, which a constructor doesn't allow.
    void SetUp() override
    {
        input::registerGameActionMetaType();
        window.resize(400, 300);
        window.show();
        // Mouse clicks and positions need a window that is really on screen, hence the wait of up
        // to 30 seconds.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    }

    // Each line as "caption | hint", separators as "-".
    QStringList lines() const
    {
        QStringList texts;
        // Each object has to be a TContextMenuEntryItem, since the result of the cast is used
        // unchecked.
        for (QObject* object : menu.getEntries()) {
            const auto* entry = qobject_cast<TContextMenuEntryItem*>(object);
            texts << (entry->isSeparator() ? QStringLiteral("-")
                                           : entry->getText() + " | " + entry->getShortcutString());
        }
        return texts;
    }

    // Separators count in the index: in "cut, copy, -, delete" the delete line is entry 3. An
    // index outside the list gives null, because value() then returns a default pointer and the
    // cast passes it on.
    TContextMenuEntryItem* entry(int index) const
    {
        return qobject_cast<TContextMenuEntryItem*>(menu.getEntries().value(index));
    }

    // Places the mouse cursor at a point of the window.
    void setCursor(int x, int y) { QCursor::setPos(window.mapToGlobal(QPoint(x, y))); }

    // Fixes the menu's size, which otherwise follows its lines.
    void setMenuSize(const QSizeF& size)
    {
        QQmlProperty::write(menu.getMenuItem(), "width", size.width());
        QQmlProperty::write(menu.getMenuItem(), "height", size.height());
    }

    // Opens the menu as the event loop's next turn does.
    void openAtCursor()
    {
        menu.showAtCursor();
        QCoreApplication::processEvents();
    }

    // The menu is constructed with the engine, the window's content item and the input manager, so
    // these come before it and are destroyed after it. The spies follow it because they attach to
    // its signals, and they count from the start of the test.
    QQmlEngine engine;
    QQuickWindow window;
    dialogtest::TEventFilterManagerFixture input;
    TContextMenuController menu { &engine, window.contentItem(), input.manager };
    QSignalSpy closed { &menu, &TContextMenuController::contextMenuClosed };
    QSignalSpy published { &menu, &TContextMenuController::publishGameAction };
};

TEST_F(ContextMenuTest, MenuWaitsHiddenInItsShieldAboveEverything)
{
    QQuickItem* shield = menu.getShieldItem();
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->isVisible());
    EXPECT_EQ(shield->parentItem(), window.contentItem());
    // Siblings have z 0 unless they set one, so 1 puts the shield above them whatever the order of
    // creation.
    EXPECT_EQ(shield->z(), 1);
    EXPECT_EQ(menu.getMenuItem()->parentItem()->objectName(), "placeholder");
    // QML reaches the controller in two ways, through the menu's own property and through the
    // engine's root context; both must lead to this object.
    EXPECT_EQ(menu.getMenuItem()->property("controller").value<QObject*>(), &menu);
    EXPECT_EQ(engine.rootContext()->contextProperty("quarnContextMenuController").value<QObject*>(), &menu);
    EXPECT_TRUE(menu.isEnabled());
}

TEST_F(ContextMenuTest, MenuOpensOnTheNextTurnAndStaysInsideTheWindow)
{
    // A menu that would pass the last pixel on an axis opens to the other side of the cursor, and
    // 0 is the lower bound. Horizontally, 299 + 100 = 399 still fits, while 300 + 100 = 400
    // doesn't and gives 300 - 100 = 200. A width of 500 at 100 would give -400 and is held at 0.
    // Vertically, 290 + 50 = 340 lies beyond 299, so the menu starts at 240. The two axes are
    // handled separately.
    struct TCase {
        const char* name;
        QPoint cursor;
        QSizeF size;
        QPointF expected;
    };
    // The window spans 0..399 and 0..299.
    const std::vector<TCase> cases {
        { "room at the right and below", { 50, 40 }, { 100, 50 }, { 50, 40 } },
        { "near the right edge", { 390, 40 }, { 100, 50 }, { 290, 40 } },
        { "right edge exactly reached", { 299, 40 }, { 100, 50 }, { 299, 40 } },
        { "one pixel past the right edge", { 300, 40 }, { 100, 50 }, { 200, 40 } },
        { "near the bottom", { 50, 290 }, { 100, 50 }, { 50, 240 } },
        { "wider than both sides", { 100, 40 }, { 500, 50 }, { 0, 40 } },
        { "taller than both sides", { 50, 100 }, { 100, 400 }, { 50, 0 } },
    };
    for (const TCase& testCase : cases) {
        menu.addEntry("entry", QString());
        // Set before the menu is shown, because the position is worked out from the size.
        setMenuSize(testCase.size);
        setCursor(testCase.cursor.x(), testCase.cursor.y());
        menu.showAtCursor();
        // Asking for the menu shows nothing yet; it takes the event processing on the next line.
        EXPECT_FALSE(menu.getShieldItem()->isVisible()) << testCase.name;
        QCoreApplication::processEvents();
        EXPECT_TRUE(menu.getShieldItem()->isVisible()) << testCase.name;
        EXPECT_EQ(menu.getMenuItem()->position(), testCase.expected) << testCase.name;
        EXPECT_TRUE(input.manager->contextMenuOpen) << testCase.name;
        // Closing at the end lets the next case start from a hidden menu, which its first check
        // relies on.
        menu.onRequestClose();
        EXPECT_FALSE(menu.getShieldItem()->isVisible()) << testCase.name;
        EXPECT_FALSE(input.manager->contextMenuOpen) << testCase.name;
    }
}

TEST_F(ContextMenuTest, EscapeClosesTheMenuAndReachesNothingElse)
{
    menu.addEntry("entry", QString());
    openAtCursor();
    dialogtest::TKeyReceiver receiver;

    // The result of press() tells whether the key got through to the receiver. An open menu holds
    // back ordinary keys as well as Esc.
    EXPECT_FALSE(receiver.press(Qt::Key_A));
    EXPECT_FALSE(receiver.press(Qt::Key_Escape));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(menu.getShieldItem()->isVisible());
    // With the connection gone, the second Esc passes through to the receiver and doesn't raise
    // the count of closings.
    EXPECT_FALSE(input.manager->escapeConnection);
    EXPECT_TRUE(receiver.press(Qt::Key_Escape));
    EXPECT_EQ(closed.count(), 1);
}

// Showing the menu again while it is open must not leave the first Esc connection behind,
// or one Esc would close the menu twice and every later Esc would close it again.
TEST_F(ContextMenuTest, ShowingAgainKeepsOneEscapeConnection)
{
    menu.addEntry("entry", QString());
    openAtCursor();
    openAtCursor();
    dialogtest::TKeyReceiver receiver;
    receiver.press(Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
}

// A close that comes between the request and the deferred show (a dialog opening at once)
// must not let the menu appear afterwards without its input mode.
TEST_F(ContextMenuTest, CloseBeforeTheDeferredShowKeepsTheMenuHidden)
{
    menu.addEntry("entry", QString());
    menu.showAtCursor();
    // Nothing is visible yet, so this close has to cancel the pending show.
    menu.onRequestClose();
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.getShieldItem()->isVisible());
    EXPECT_FALSE(input.manager->contextMenuOpen);
}

TEST_F(ContextMenuTest, ClickOnTheShieldClosesTheMenu)
{
    menu.addEntry("entry", QString());
    setMenuSize({ 100, 50 });
    setCursor(10, 10);
    openAtCursor();
    // The menu covers about 10 to 110 across and 10 to 60 down, so this point is clear of it and
    // hits the shield.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(menu.getShieldItem()->isVisible());
}

TEST_F(ContextMenuTest, DisabledMenuShowsNothing)
{
    menu.handleGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(false));
    // An action that has nothing to do with the switch must leave the menu disabled.
    menu.handleGameAction(simple(3));
    EXPECT_FALSE(menu.isEnabled());
    menu.addEntry("entry", QString());
    // Created after the entry was added, so the expected count of 0 speaks for the attempt to show
    // alone.
    QSignalSpy changed(&menu, &TContextMenuController::entriesChanged);
    openAtCursor();
    EXPECT_FALSE(menu.getShieldItem()->isVisible());
    EXPECT_FALSE(input.manager->contextMenuOpen);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(closed.count(), 0);
    // The refused show leaves the entries in place, and the same entry appears once the menu is
    // enabled again.
    EXPECT_EQ(menu.getEntries().size(), 1);

    menu.handleGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(true));
    openAtCursor();
    EXPECT_TRUE(menu.getShieldItem()->isVisible());
}

TEST_F(ContextMenuTest, TriggeredEntryClosesTheMenuBeforeTheCallerReacts)
{
    menu.clearEntries();
    TContextMenuEntryItem* first = menu.addEntry("first", "hint");
    menu.addSeparator();
    // The -1 stands for a reaction that didn't run. A 1 means that the closing had already been
    // signalled when the caller's slot ran.
    int closedBeforeReaction = -1;
    // Qt calls slots in the order they were connected. The menu has to connect its own closing
    // inside addEntry, before the caller gets the entry, or the caller would react while the menu
    // is still open.
    QObject::connect(first, &TContextMenuEntryItem::triggered, [&] { closedBeforeReaction = closed.count(); });
    openAtCursor();
    emit first->triggered();
    EXPECT_EQ(closedBeforeReaction, 1);
    // Closing doesn't clear the entries; they can still be read after the pick.
    EXPECT_EQ(lines(), (QStringList { "first | hint", "-" }));
    EXPECT_FALSE(entry(0)->isCheckable() || entry(0)->isChecked());
}

// Checks which line gets which modifier hint, and that picking a line publishes the action it was
// made from.
TEST_F(ContextMenuTest, OfferedActionsShowTheModifierThatPerformsThem)
{
    testsupport::TIdTranslator translator;
    // Kept in a variable so that the published action can be compared with this very object.
    const auto useWith = simple(4);
    const Actions actions { simple(3), useWith, std::make_shared<input::TGameActionContextMenuSeparator>(), simple(9) };
    struct TCase {
        const char* name;
        // Each modifier has a list of action types in order of preference. The first one that is
        // among the offered actions gets the hint, and the others in the list get none.
        std::vector<int> shift;
        std::vector<int> ctrl;
        std::vector<int> alt;
        QStringList hints;
    };
    const QString shift = "context_keymodifier_shift %1 %2 %3";
    const QString ctrl = "context_keymodifier_ctrl %1 %2 %3";
    const QString alt = "context_keymodifier_alt %1 %2 %3";
    // With shift set to 5, 9, 3 the 5 is not offered, so the hint goes to type 9 on the last line,
    // and type 3 stays without one although it is offered too. When shift and alt both lead to
    // type 3, its line shows alt.
    const std::vector<TCase> cases {
        { "ctrl uses with, shift type not offered", { 5 }, { 4 }, {}, { "", ctrl, "-", "" } },
        { "first offered type of the list", { 5, 9, 3 }, {}, {}, { "", "", "-", shift } },
        { "alt wins over shift", { 3 }, {}, { 3 }, { alt, "", "-", "" } },
    };
    for (const TCase& testCase : cases) {
        menu.showForGameActions(actions, testCase.shift, testCase.ctrl, testCase.alt);
        QStringList hints;
        for (QObject* object : menu.getEntries()) {
            const auto* line = qobject_cast<TContextMenuEntryItem*>(object);
            hints << (line->isSeparator() ? "-" : line->getShortcutString());
        }
        EXPECT_EQ(hints, testCase.hints) << testCase.name;
        EXPECT_EQ(entry(1)->getText(), "context_use_with %1 %2 %3") << testCase.name;
    }
    // The lines were rebuilt for each case and the ones from the last case are used here. A count
    // of exactly 1 also rules out a second publication by an earlier set.
    emit entry(1)->triggered();
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<IGameAction>>(), useWith);
}

TEST_F(ContextMenuTest, CaptionsNameWhatTheActionCarries)
{
    testsupport::TIdTranslator translator;
    // The two locations are passed to the quick loot action in both orders. With the unknown one
    // first the caption is "context_loot_all", with the map position first it is "context_loot".
    const auto onMap = std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        worldmap::TWorldMapCoordinate(), 1);
    const auto unknown = std::make_shared<input::TLocationUnknownContext>();
    // A name carried by the action fills %1 and leaves the other markers, as in
    // "context_remove_vip Bob %2 %3". A channel action without a channel still gets a line, with
    // an empty name and so two spaces in a row. A type without a caption, like 9999, shows its
    // number instead of being left out.
    const Actions actions {
        std::make_shared<input::TGameActionCreatureWithName>(13, 7, "Alice"),
        std::make_shared<input::TGameActionVip>("Bob", 124),
        std::make_shared<input::TGameActionVipGroup>(129, "Friends"),
        std::make_shared<input::TGameActionOpenMessageToChatChannel>("Carol"),
        std::make_shared<input::TGameActionChatChannel>(
            53, chat::makeSharedChannelIDChatChannelIdentifier(5, QStringLiteral("Trade"))),
        std::make_shared<input::TGameActionChatChannel>(53, nullptr),
        std::make_shared<input::TGameActionQuickLoot>(unknown, onMap),
        std::make_shared<input::TGameActionQuickLoot>(onMap, unknown),
        std::make_shared<input::TGameActionSetSharedExperience>(true),
        std::make_shared<input::TGameActionSetSharedExperience>(false),
        simple(225),
        simple(9999),
    };
    // The modifier lists are empty, so the hint of type 225 comes from the action type itself and
    // not from a key.
    menu.showForGameActions(actions, {}, {}, {});
    EXPECT_EQ(lines(),
        (QStringList { "context_invite_to_inspect_player Alice %2 %3 | ", "context_remove_vip Bob %2 %3 | ",
            "context_remove_vip_group Friends %2 %3 | ", "context_message_to Carol %2 %3 | ",
            "context_select_as_secondary_chat Trade %2 %3 | ", "context_select_as_secondary_chat  %2 %3 | ",
            "context_loot_all %1 %2 %3 | ", "context_loot %1 %2 %3 | ", "context_shared_exp_on %1 %2 %3 | ",
            "context_shared_exp_off %1 %2 %3 | ",
            "context_buy_hireling_name_or_sex_change %1 %2 %3 | context_store_dialog %1 %2 %3",
            "Unknown Game Action (9999) | " }));
}

// No translator is installed here, so the captions are the bare ids without markers.
TEST_F(ContextMenuTest, MouseControlTableGivesTheModifierTypesOfTheLeftButton)
{
    // Only left-button rows of the asked kind or of kind 0 may count. Were the right-button row
    // taken in, shift would list 3 ahead of 9 and "context_look" would go without its hint. Alt
    // for type 3 comes from the world map row, although the menu is asked for an object slot.
    const input::TMouseControlTable table {
        { input::MOUSE_CONTROL_OBJECT_SLOT, Qt::LeftButton, Qt::ControlModifier, { 4 } },
        { input::MOUSE_CONTROL_OBJECT_SLOT, Qt::RightButton, Qt::ShiftModifier, { 3 } },
        { input::MOUSE_CONTROL_OBJECT_SLOT, Qt::LeftButton, Qt::ShiftModifier, { 9 } },
        // Kind 0 rows apply to every kind.
        { input::MOUSE_CONTROL_WORLD_MAP, Qt::LeftButton, Qt::AltModifier, { 3 } },
        { input::MOUSE_CONTROL_CHAT_TAB, Qt::LeftButton, Qt::ShiftModifier, { 3 } },
    };
    menu.showForGameActionsWithModifierHints(
        { simple(3), simple(4), simple(9) }, input::MOUSE_CONTROL_OBJECT_SLOT, table);
    EXPECT_EQ(lines(),
        (QStringList { "context_use | context_keymodifier_alt", "context_use_with | context_keymodifier_ctrl",
            "context_look | context_keymodifier_shift" }));
}

// The menu's cut and copy go through the client's one text copy controller.
class TextFieldMenuTest : public ContextMenuTest {
protected:
    // The instance is process-wide. The member copier is initialised before this body runs, so a
    // live controller is put in.
    TextFieldMenuTest() { gamewindow::TTextCopyController::instance() = copier; }
    // Emptied again, since a later test expects no copy controller to be left over from this one.
    ~TextFieldMenuTest() override { gamewindow::TTextCopyController::instance().reset(); }

    // The extra properties are QML text for the input. As the tests below show, the field holds
    // "hello world" with "hello" selected.
    std::unique_ptr<QObject> makeField(const QString& extraProperties)
    {
        return textinputtest::makeTextInput(engine, extraProperties);
    }
    QStringList publishedTexts() const { return textinputtest::publishedTexts(copied); }

    std::shared_ptr<gamewindow::TTextCopyController> copier = std::make_shared<gamewindow::TTextCopyController>();
    // Cut and copy are published by the copy controller and not by the menu, so they need a spy of
    // their own besides the inherited one.
    QSignalSpy copied { copier.get(), &gamewindow::TTextCopyController::publishGameAction };
};

TEST_F(TextFieldMenuTest, EntriesFollowTheFieldsState)
{
    // Paste depends on the clipboard, while cut, copy and delete depend on the selection. A
    // password field offers neither cut nor copy, so its text can't leave through the menu, and a
    // read-only field offers nothing that would change it. Separators stand only between groups
    // that have lines: without a selection, "select all" is alone.
    struct TCase {
        const char* name;
        QString properties;
        bool clipboardHasText;
        bool dropSelection;
        QStringList expected;
    };
    const std::vector<TCase> cases {
        { "editable", "", false, false,
            { "cut_text | ", "copy_text | ", "-", "delete_text | ", "-", "select_all_text | " } },
        { "editable, clipboard filled", "", true, false,
            { "cut_text | ", "copy_text | ", "paste_text | ", "-", "delete_text | ", "-", "select_all_text | " } },
        { "password", "echoMode: TextInput.Password;", false, false, { "delete_text | ", "-", "select_all_text | " } },
        { "read-only", "readOnly: true;", false, false, { "copy_text | ", "-", "select_all_text | " } },
        { "no selection", "", false, true, { "select_all_text | " } },
    };
    for (const TCase& testCase : cases) {
        // The clipboard is shared by the whole process, so it is set or cleared for each case and
        // not left as the previous one had it.
        if (testCase.clipboardHasText)
            QGuiApplication::clipboard()->setText("clip");
        else
            QGuiApplication::clipboard()->clear();
        const auto field = makeField(testCase.properties);
        // Moving the cursor of a TextInput drops its selection.
        if (testCase.dropSelection)
            field->setProperty("cursorPosition", 3);
        menu.showContextMenuForTextInputQmlItem(field.get());
        EXPECT_EQ(lines(), testCase.expected) << testCase.name;
    }
}

TEST_F(TextFieldMenuTest, EntriesActOnTheField)
{
    // An empty clipboard keeps the paste line away, which fixes the indexes: cut 0, copy 1,
    // separator 2, delete 3, separator 4, select all 5.
    QGuiApplication::clipboard()->clear();
    const auto field = makeField("");
    menu.showContextMenuForTextInputQmlItem(field.get());
    // Copy goes first because it leaves the text and the selection as they are; cut then works on
    // the same "hello". Both use one set of lines, so a line still acts after another has been
    // triggered.
    emit entry(1)->triggered(); // copy
    EXPECT_EQ(field->property("text").toString(), "hello world");
    emit entry(0)->triggered(); // cut
    EXPECT_EQ(field->property("text").toString(), " world");
    EXPECT_FALSE(field->property("hasSelection").toBool());
    EXPECT_EQ(publishedTexts(), (QStringList { "hello", "hello" }));

    // The end is exclusive: 1 to 3 in " world" selects "wo", and deleting it leaves " rld".
    QMetaObject::invokeMethod(field.get(), "select", Q_ARG(int, 1), Q_ARG(int, 3));
    menu.showContextMenuForTextInputQmlItem(field.get());
    emit entry(3)->triggered(); // delete
    EXPECT_EQ(field->property("text").toString(), " rld");
    // Still the two texts from copy and cut: deleting hands nothing to the copy controller.
    EXPECT_EQ(copied.count(), 2);
    EXPECT_EQ(published.count(), 0);

    menu.showContextMenuForTextInputQmlItem(field.get());
    // Taken from the end of the list, because after the deletion nothing is selected and the lines
    // in front of it are gone.
    emit entry(menu.getEntries().size() - 1)->triggered(); // select all
    EXPECT_EQ(field->property("selectedText").toString(), " rld");
}

// The field may be destroyed while its menu is open; a later click must not reach it.
TEST_F(TextFieldMenuTest, EntriesOfADestroyedFieldDoNothing)
{
    auto field = makeField("");
    menu.showContextMenuForTextInputQmlItem(field.get());
    // The entries belong to the menu and outlive the field, so each of them has to notice that its
    // target is gone before acting.
    field.reset();
    for (QObject* object : menu.getEntries())
        emit qobject_cast<TContextMenuEntryItem*>(object)->triggered();
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(copied.count(), 0);
}

// A dialog that comes while the player picks in the menu (the server's, the world's) leaves the menu open for the pick:
// the dialog stack shows the dialog once the menu has closed.
TEST_F(ContextMenuTest, ShowingADialogLeavesTheMenuOpen)
{
    // The smallest dialog that can be shown: the empty override keeps it from creating a QML item,
    // leaving just the base class behaviour under test.
    class TPlainDialog : public gamewindow::TDialogControllerBase {
    public:
        using TDialogControllerBase::TDialogControllerBase;
        void createQmlItem() override { }
    };
    // The menu is a member of the fixture, so the shared pointer gets a deleter that does nothing;
    // the default one would destroy the menu a second time.
    TContextMenuController::instance() = std::shared_ptr<TContextMenuController>(&menu, [](TContextMenuController*) {});
    TPlainDialog dialog(&engine, window.contentItem(), nullptr);
    menu.addEntry("entry", QString());
    openAtCursor();
    dialog.show();
    // Reset before the checks and before the fixture ends, or the instance would keep pointing at
    // a destroyed menu.
    TContextMenuController::instance().reset();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(menu.getShieldItem()->isVisible());
}

TEST(ContextMenuInstance, IsEmptyUntilTheGameClientSetsIt)
{
    // Constructing a controller doesn't register it as the instance; an assignment does. The check
    // also relies on tests that assign one clearing it afterwards.
    EXPECT_EQ(TContextMenuController::instance(), nullptr);
}

// The QML menu on the window: the player's clicks on lines and check boxes.
class ContextMenuQmlTest : public ContextMenuTest {
protected:
    QList<QQuickItem*> shownLines() { return dialogtest::findItems(menu.getMenuItem(), "contextMenuLine"); }

    // Clicks the middle of an item, converted from its own coordinates to those of the window. The
    // item must already be laid out, because its width and height give the point.
    void click(QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
};

TEST_F(ContextMenuQmlTest, ClicksToggleThenTrigger)
{
    // A click on the caption and one on the box have the same effect: the state flips first, then
    // the entry triggers. A ticked entry reports "toggled 0". An entry that isn't checkable goes
    // through the same two steps and reports "toggled 1".
    struct TCase {
        const char* name;
        bool checkable;
        bool checked;
        const char* clicked;
        QStringList expected;
    };
    const std::vector<TCase> cases {
        { "caption of a ticked entry", true, true, "contextMenuLineArea", { "toggled 0", "triggered" } },
        { "caption of a plain entry", false, false, "contextMenuLineArea", { "toggled 1", "triggered" } },
        { "box of an unticked entry", true, false, "contextMenuCheckBoxArea", { "toggled 1", "triggered" } },
    };
    setCursor(20, 20);
    for (const TCase& testCase : cases) {
        menu.clearEntries();
        // Placed first so that the tested line isn't at index 0, where a mix-up of indexes would
        // go unnoticed.
        menu.addSeparator();
        TContextMenuEntryItem* line = menu.addEntry("line", "hint");
        // Both setters run before the slots are connected, so the recorded list holds just what
        // the click causes.
        line->setCheckable(testCase.checkable);
        line->setChecked(testCase.checked);
        // One list for both signals, because their order matters as well: the caller must know the
        // new state when the trigger arrives.
        QStringList emitted;
        QObject::connect(line, &TContextMenuEntryItem::toggled,
            [&emitted](bool checked) { emitted << QStringLiteral("toggled %1").arg(checked); });
        QObject::connect(line, &TContextMenuEntryItem::triggered, [&emitted] { emitted << "triggered"; });
        openAtCursor();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        QCoreApplication::processEvents();
        const QList<QQuickItem*> areas = dialogtest::findItems(menu.getMenuItem(), testCase.clicked);
        // Two areas are found for two entries, so the separator has one too, and the line is at
        // index 1.
        ASSERT_EQ(areas.size(), 2) << testCase.name;
        click(areas[1]);
        EXPECT_EQ(emitted, testCase.expected) << testCase.name;
        EXPECT_FALSE(menu.getShieldItem()->isVisible()) << testCase.name;
    }
}

TEST_F(ContextMenuQmlTest, WidthFollowsTheWidestLineOfTheCurrentEntries)
{
    menu.clearEntries();
    menu.addEntry("a rather long caption for a context menu line", "with a hint");
    openAtCursor();
    // Read while the long line is shown. After the entries are replaced, the width has to shrink
    // again and not stay at the largest value reached so far.
    const qreal wide = menu.getMenuItem()->width();
    menu.onRequestClose();

    menu.clearEntries();
    menu.addEntry("short", QString());
    menu.addSeparator();
    openAtCursor();
    const qreal narrow = menu.getMenuItem()->width();
    EXPECT_LT(narrow, wide);
    // A width of 0 would pass the comparison above, so it is ruled out separately.
    EXPECT_GT(narrow, 0);
    // One text line and one separator together give a height of 25.
    EXPECT_EQ(menu.getMenuItem()->height(), 16 + 5 + 4);
}

} // namespace
