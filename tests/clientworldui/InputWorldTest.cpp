// Where the player's keys and picks go when the world's own dialog comes while he records a hotkey, types in a
// field or picks in a menu, and the editing keys of a field outside the dialogs.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

#include <QClipboard>

namespace quarn::client::tests {
namespace {

class InputWorldTest : public ClientWorldTest {
protected:
    // The built-in world whose mill bell, the world's own dialog, rings `after` milliseconds after the login and then
    // every `every` milliseconds; the named creatures changed as given.
    static QJsonObject worldWithBell(int after, int every, const std::map<QString, QJsonObject>& creatureChanges = {})
    {
        QJsonObject description = builtInWorldForWindow(creatureChanges);
        QJsonArray events = description.value("events").toArray();
        for (int i = 0; i < events.size(); ++i) {
            QJsonObject event = events[i].toObject();
            if (event.value("do").toString() != "modal")
                continue;
            event["after"] = after;
            event["every"] = every;
            events[i] = event;
        }
        description["events"] = events;
        return description;
    }

    int bellsRung() const { return worldLog.count(QStringLiteral("modal dialog 4071")); }
    QStringList bellAnswers() const { return worldLog.filter(QStringLiteral("modal dialog 4071 answered")); }
    QQuickItem* shownBell() const { return findShownItem(window->contentItem(), QStringLiteral("serverModalDialog")); }

    // Waits for the bell rung after `rungBefore` bells to show, and for the window to draw it.
    void waitForTheBellAfter(int rungBefore)
    {
        ASSERT_TRUE(waitUntil([&] { return bellsRung() > rungBefore && shownBell(); }, 40000)) << worldLogText();
        QTest::qWait(300);
    }

    // The first bell finds the player doing nothing and takes the keys: Escape sends it away. With `typed`, the
    // player first leads the keys round the bell's two buttons by Tab, past the last one, and types letters at it.
    void answerTheFirstBell(const QString& typed = QString())
    {
        ASSERT_NO_FATAL_FAILURE(waitForTheBellAfter(0));
        const int answered = bellAnswers().size();
        if (!typed.isEmpty()) {
            for (int tab = 0; tab < 3; ++tab) {
                QTest::keyClick(window, Qt::Key_Tab);
                QTest::qWait(100);
            }
            typeText(typed);
        }
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return bellAnswers().size() == answered + 1; }, 10000)) << worldLogText();
        EXPECT_EQ(bellAnswers().last(), QStringLiteral("modal dialog 4071 answered: button 9, choice 5"));
        ASSERT_TRUE(waitUntil([&] { return !shownBell(); }, 5000));
    }

    // Ctrl+K opens the options at the hotkeys; the page's filter field has the keys.
    QQuickItem* openHotkeyOptions()
    {
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        QQuickItem* options = nullptr;
        waitUntil([&] { return (options = findShownItem(window->contentItem(), "optionsMenuDialog")); }, 10000);
        QQuickItem* filter = options ? findShownItem(options, "optionsHotkeysFilter") : nullptr;
        if (!filter || !waitUntil([&] { return filter->hasActiveFocus(); }, 5000))
            return nullptr;
        return options;
    }

    QString shownText(QQuickItem* root, const char* name) const
    {
        QQuickItem* item = root ? findShownItem(root, QString::fromLatin1(name)) : nullptr;
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }
};

// The first bell: Tab leads round its buttons and stays in it, the letters typed at it press nothing, and Escape
// answers it. The player records the key of "Change Character" (Ctrl+G) when the world's mill bell comes over the
// recorder. The bell holds the keys: Down picks its second choice and Return answers with its Enter button. The
// recorder comes back as it was, still showing Ctrl+G without a warning, and records the next key again, Escape too.
TEST_F(InputWorldTest, TheWorldsDialogOverTheHotkeyRecorderTakesTheKeysAndTheRecorderComesBackAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(worldWithBell(3000, 12000)));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(answerTheFirstBell(QStringLiteral("hello")));

    QQuickItem* options = openHotkeyOptions();
    ASSERT_NE(options, nullptr);
    typeText(QStringLiteral("Change Character"));
    QQuickItem* table = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (table = findShownItem(options, "optionsHotkeysTable")); }, 5000));
    QQuickItem* list = findShownItem(table, "tableRows");
    ASSERT_NE(list, nullptr);
    QTest::qWait(300);
    clickAt(list->mapToScene(QPointF(40, 8)).toPoint());
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(options, "optionsHotkeysFirstKeyButton"));
    QQuickItem* recorder = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (recorder = findShownItem(window->contentItem(), "recordKeyboardShortcutDialog")); }, 5000));
    ASSERT_EQ(shownText(recorder, "recordKeyboardShortcutKeySequence"), QStringLiteral("Ctrl+G"));
    // Every key is recorded, Escape and Return among them: the dialog says how to leave it.
    ASSERT_EQ(shownText(recorder, "recordKeyboardShortcutAction"),
        QStringLiteral(
            "Press the keys for: Change Character\nEvery key is recorded, Escape and Return too: OK, Clear or "
            "Cancel closes this dialog."));

    const int rung = bellsRung();
    ASSERT_NO_FATAL_FAILURE(waitForTheBellAfter(rung));
    EXPECT_FALSE(recorder->isVisible()) << "the bell lies on top";
    const int answered = bellAnswers().size();
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return bellAnswers().size() == answered + 1; }, 10000)) << worldLogText();
    EXPECT_EQ(bellAnswers().last(), QStringLiteral("modal dialog 4071 answered: button 2, choice 3"));
    ASSERT_TRUE(waitUntil([&] { return !shownBell() && recorder->isVisible(); }, 5000));
    QTest::qWait(300);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("recorder-after-bell.png")));
    EXPECT_EQ(shownText(recorder, "recordKeyboardShortcutKeySequence"), QStringLiteral("Ctrl+G"));
    EXPECT_EQ(shownText(recorder, "recordKeyboardShortcutWarning"), QStringLiteral("<not shown>"))
        << "no warning about a key the player never recorded";

    QTest::keyClick(window, Qt::Key_F9);
    EXPECT_TRUE(waitUntil([&] { return shownText(recorder, "recordKeyboardShortcutKeySequence") == "F9"; }, 5000))
        << shownText(recorder, "recordKeyboardShortcutKeySequence").toStdString();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return shownText(recorder, "recordKeyboardShortcutKeySequence") == "Esc"; }, 5000))
        << shownText(recorder, "recordKeyboardShortcutKeySequence").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(recorder, "recordKeyboardShortcutCancelButton")));
    EXPECT_TRUE(waitUntil([&] { return options->isVisible(); }, 5000));
}

// The player has typed into the hotkeys' filter field and stopped when the bell comes. The bell takes the keys:
// Escape answers it with its Escape button and does not close the options hidden under it. The options come back
// with what was typed, and the keys go on into the filter field.
TEST_F(InputWorldTest, TheWorldsDialogOverATypedFieldTakesTheKeysAndTheFieldComesBackAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(worldWithBell(3000, 12000)));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(answerTheFirstBell());
    QQuickItem* options = openHotkeyOptions();
    ASSERT_NE(options, nullptr);
    const int rung = bellsRung();
    typeText(QStringLiteral("Change"));
    ASSERT_NO_FATAL_FAILURE(waitForTheBellAfter(rung));
    EXPECT_FALSE(options->isVisible()) << "the bell lies on top";

    const int answered = bellAnswers().size();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return bellAnswers().size() == answered + 1; }, 10000)) << worldLogText();
    EXPECT_EQ(bellAnswers().last(), QStringLiteral("modal dialog 4071 answered: button 9, choice 5"));
    ASSERT_TRUE(waitUntil([&] { return !shownBell() && options->isVisible(); }, 5000)) << "the options are still open";
    EXPECT_EQ(shownText(options, "optionsHotkeysFilter"), QStringLiteral("Change"));
    typeText(QStringLiteral(" Character"));
    EXPECT_EQ(shownText(options, "optionsHotkeysFilter"), QStringLiteral("Change Character"))
        << "the field has the keys again";
    QTest::qWait(300);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("filter-after-bell.png")));
}

// The player types into the hotkeys' filter field, a key every 150 ms, while the bell comes. Each key lands in the
// field, which stays in view while he types; the bell shows once he stops and then takes the keys.
TEST_F(InputWorldTest, KeysTypedAsTheWorldsDialogComesLandInTheFieldTheyWereTypedIn)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(worldWithBell(3000, 10000)));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(answerTheFirstBell());
    QQuickItem* options = openHotkeyOptions();
    ASSERT_NE(options, nullptr);

    const int rung = bellsRung();
    const QString letters = QStringLiteral("thequickbrownfoxjumpsoverthelazydog");
    QString typed;
    int hiddenWhileTyping = 0;
    int keysAfterTheBell = 0;
    for (int i = 0; keysAfterTheBell < 12; ++i) {
        ASSERT_LT(i, 400) << "the bell did not ring: " << worldLogText();
        const QChar letter = letters.at(i % letters.size());
        QTest::keyClick(window, letter.toLatin1());
        typed += letter;
        QTest::qWait(150);
        if (!options->isVisible())
            ++hiddenWhileTyping;
        if (bellsRung() > rung)
            ++keysAfterTheBell;
    }
    EXPECT_EQ(hiddenWhileTyping, 0) << "the field went out of view while the player typed";
    EXPECT_EQ(shownText(options, "optionsHotkeysFilter"), typed);

    ASSERT_NO_FATAL_FAILURE(waitForTheBellAfter(rung));
    const int answered = bellAnswers().size();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return bellAnswers().size() == answered + 1; }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return !shownBell() && options->isVisible(); }, 5000)) << "the options are still open";
    EXPECT_EQ(shownText(options, "optionsHotkeysFilter"), typed);
}

// The player opens the menu of Orla Fenwick's battle list row, and the bell comes while it is open. The menu stays:
// "Look" looks at her, and then the bell shows and takes the keys.
TEST_F(InputWorldTest, APickInAMenuOpenAsTheWorldsDialogComesIsMade)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(worldWithBell(
        3000, 12000, { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const uint32_t orla = creatureNamed(QStringLiteral("Orla Fenwick"));
    ASSERT_NE(orla, 0u);
    ASSERT_NO_FATAL_FAILURE(answerTheFirstBell());
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (row = findShownItemWith(gameWindow, "battleListRow", "creatureID", QVariant(int(orla)))); },
        10000));
    const int rung = bellsRung();
    clickAt(placedCentre(row), Qt::RightButton);
    const QString look = qtTrId("context_look");
    ASSERT_EQ(drawnContextMenuLines(look).count(look), 1u);
    ASSERT_TRUE(waitUntil([&] { return bellsRung() > rung; }, 20000)) << worldLogText();
    // The client has the bell once the window has drawn a frame or two after it.
    QTest::qWait(600);
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(look));
    const QString lookedAt = QStringLiteral("look at creature 0x%1").arg(orla, 8, 16, QChar('0'));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(lookedAt); }, 10000)) << worldLogText();

    ASSERT_TRUE(waitUntil([&] { return shownBell() != nullptr; }, 10000)) << "the bell shows after the pick";
    QTest::qWait(300);
    const int answered = bellAnswers().size();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return bellAnswers().size() == answered + 1; }, 10000)) << worldLogText();
}

// In the NPC trade's amount field, Ctrl+A selects the typed amount, so the next digit replaces it, and Ctrl+C copies
// it: a purchase of 3 torches goes out as 3.
TEST_F(InputWorldTest, CtrlAInTheTradesAmountFieldSelectsTheAmountThatTheNextDigitReplaces)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    ASSERT_NE(creatureNamed(QStringLiteral("Orla Fenwick")), 0u);
    ASSERT_NO_FATAL_FAILURE(talkToTheNpcBeside());
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("greet Orla Fenwick"); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"))));
    typeText(QStringLiteral("trade"));
    QTest::keyClick(window, Qt::Key_Return);
    QQuickItem* torch = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            torch = nullptr;
            for (QQuickItem* row : dialogtest::findItems(window->contentItem(), QStringLiteral("npcTradeGood"))) {
                QQuickItem* name = drawnItemNamed(row, QStringLiteral("npcTradeGoodName"));
                if (row->isVisible() && name && name->property("text").toString() == QStringLiteral("torch"))
                    torch = row;
            }
            return torch != nullptr;
        },
        10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(torch));
    QQuickItem* ok = findShownItem(window->contentItem(), QStringLiteral("npcTradeOkButton"));
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }, 5000));
    QQuickItem* amount = findShownItem(window->contentItem(), QStringLiteral("npcTradeAmount"));
    ASSERT_NE(amount, nullptr);
    QQuickItem* typed = amount->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(typed, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(typed));
    ASSERT_TRUE(waitUntil([&] { return typed->hasActiveFocus(); }, 5000));
    QTest::keyClick(window, Qt::Key_End);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Backspace);
    typeText(QStringLiteral("8"));
    ASSERT_EQ(typed->property("text").toString(), QStringLiteral("8"));

    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(typed->property("selectedText").toString(), QStringLiteral("8")) << "the amount is selected";
    typeText(QStringLiteral("3"));
    EXPECT_EQ(typed->property("text").toString(), QStringLiteral("3"));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == QStringLiteral("3"); }, 3000))
        << QGuiApplication::clipboard()->text().toStdString();
    QTest::keyClick(window, Qt::Key_Home);
    typeText(QStringLiteral("1"));
    EXPECT_EQ(typed->property("text").toString(), QStringLiteral("13")) << "Home goes to the start of the amount";
    QTest::keyClick(window, Qt::Key_Backspace);
    ASSERT_EQ(typed->property("text").toString(), QStringLiteral("3"));
    QTest::qWait(300);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("npc-trade-select-all.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(ok));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("buy 3 of 2921 (ignore capacity 0, bags 0)"); }, 10000))
        << worldLogText();
}

} // namespace
} // namespace quarn::client::tests
