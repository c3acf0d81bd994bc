// The chat, the NPC talk and the server dialogs that come while the player types.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

#include <QTextDocumentFragment>

#include <functional>

namespace quarn::client::tests {
namespace {

class ChatWorldTest : public ClientWorldTest {
protected:
    // A point of the window where a shown chat line shows the link `link`, as far as the chat shows that line.
    std::optional<QPoint> shownChatLink(const QString& link) const
    {
        for (QQuickItem* lines : dialogtest::findItems(gameWindow, QStringLiteral("chatLines"))) {
            if (!lines->isVisible())
                continue;
            const QRectF shownArea = lines->mapRectToScene(QRectF(0, 0, lines->width(), lines->height()));
            for (QQuickItem* line : dialogtest::findItems(lines, QStringLiteral("chatLine")))
                for (qreal y = 2; line->isVisible() && y < line->height(); y += 3)
                    for (qreal x = 2; x < line->width(); x += 3) {
                        QString found;
                        QMetaObject::invokeMethod(
                            line, "linkAt", Q_RETURN_ARG(QString, found), Q_ARG(qreal, x), Q_ARG(qreal, y));
                        const QPointF point = line->mapToScene(QPointF(x, y));
                        if (found == link && shownArea.contains(point))
                            return point.toPoint();
                    }
        }
        return std::nullopt;
    }
};

// The chat window in the world: a typed line comes back from the world into the local chat, talking to Orla Fenwick
// opens the NPC tab with her greeting and a keyword brings her answer, the world's private message arrives and is
// reported from its line's menu, and so is her name, and the channel list opens the world's Trade channel, where a
// typed line comes back too.
TEST_F(ChatWorldTest, ThePlayerTalksReceivesAPrivateMessageAndWritesInAChannel)
{
    // The report's texts as the player reads them.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    // Orla stands within hearing of the player's start.
    const QJsonObject description = builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } });
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto chat = client->controller<gamewindow::TChatController>();
    ASSERT_TRUE(chat);
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    const auto viewShows = [&](gamewindow::TChatChannelController& view, const QString& text) {
        for (int row = 0; row < view.rowCount(); ++row)
            if (view.index(row).data(gamewindow::TChatChannelController::ChatTextRole).toString().contains(text))
                return true;
        return false;
    };
    const auto typeLine = [&](const QString& text) {
        clickItem(input);
        typeText(text);
        QTest::keyClick(window, Qt::Key_Return);
    };

    ASSERT_NO_FATAL_FAILURE(typeLine(QStringLiteral("hello lanternfall")));
    ASSERT_TRUE(
        waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("hello lanternfall")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("talk 1: hello lanternfall")) << worldLogText();
    // The line also shows as a speech bubble over the player.
    EXPECT_GT(client->getCurrentGameSession()->getTextStorage()->getNumberOfSpeechBubbles(), 0);
    EXPECT_TRUE(input->property("text").toString().isEmpty());

    // "Talk" in Orla's menu opens the NPC tab with her greeting; a click on her keyword's link brings her answer.
    const auto session = client->getCurrentGameSession();
    ASSERT_NE(creatureNamed(QStringLiteral("Orla Fenwick")), 0u);
    // Channels opened in the first two seconds of a session stay behind the current tab; a player talks later.
    QTest::qWait(gamewindow::TChatController::tabActivationDelayMs);
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    ASSERT_NO_FATAL_FAILURE(talkToTheNpcBeside());
    ASSERT_TRUE(waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("Well met")); }, 10000))
        << chat->getPrimaryView().getChannelName().toStdString() << "\n"
        << worldLogText();
    EXPECT_TRUE(viewShows(chat->getPrimaryView(), QStringLiteral("<a href=\"traveller\"")));
    std::optional<QPoint> keyword;
    ASSERT_TRUE(waitUntil([&] { return (keyword = shownChatLink(QStringLiteral("traveller"))).has_value(); }, 5000))
        << "the keyword's link is shown";
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, *keyword);
    ASSERT_TRUE(
        waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("Few come this way")); }, 10000))
        << worldLogText();

    // The world's private message, six seconds after the login.
    const auto storage = session->getChatChannelStorage();
    QString herChannel;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& identifier : storage->getAllChatChannelIdentifiers()) {
                const auto channel = storage->findChatChannel(identifier);
                for (auto id = channel->getFirstEntryID(); id < channel->getAfterLastEntryID(); ++id)
                    if (channel->getEntry(id).text.contains(QStringLiteral("Anyone selling lamp oil"))) {
                        herChannel = identifier->getChannelName();
                        return true;
                    }
            }
            return false;
        },
        20000))
        << worldLogText();

    // Her line reported from its menu: the report keeps its size through its three steps, so that Next stays under
    // the pointer, and reaches the world with the reason and the comment.
    QQuickItem* herTab = nullptr;
    for (QQuickItem* name : dialogtest::findItems(gameWindow, QStringLiteral("chatTabName")))
        if (name->isVisible() && name->property("text").toString() == herChannel)
            herTab = name;
    ASSERT_NE(herTab, nullptr) << herChannel.toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(herTab));
    QQuickItem* herLine = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (herLine = shownChatLineWith(QStringLiteral("Anyone selling lamp oil"))); }, 10000))
        << herChannel.toStdString();
    ASSERT_NO_FATAL_FAILURE(
        clickAt(herLine->mapToScene(QPointF(herLine->width() / 4, herLine->height() / 2)).toPoint(), Qt::RightButton));
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_report_statement")));
    QQuickItem* report = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (report = findShownItem(window->contentItem(), "reportViolationDialog")); }, 10000));
    const auto placeOf
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const auto settled = [&] {
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        window->update();
        frame.wait(5000);
    };
    settled();
    const QRectF firstStep = placeOf(report);
    QQuickItem* next = findShownItem(report, QStringLiteral("reportViolationNextButton"));
    ASSERT_NE(next, nullptr);
    const QRectF nextAtFirst = placeOf(next);
    std::map<QString, QQuickItem*> reasons;
    collectShownTexts(findShownItem(report, QStringLiteral("reportViolationReasons")), reasons);
    ASSERT_EQ(reasons.count(qtTrId("insulting_reason_caption")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(reasons.at(qtTrId("insulting_reason_caption"))));
    ASSERT_TRUE(waitUntil([&] { return next->isEnabled(); }, 5000));
    settled();
    EXPECT_EQ(placeOf(report), firstStep) << "a picked reason leaves the dialog as it was";
    ASSERT_NO_FATAL_FAILURE(clickItem(next));
    ASSERT_TRUE(
        waitUntil([&] { return findShownItem(report, QStringLiteral("reportViolationComment")) != nullptr; }, 5000));
    settled();
    EXPECT_EQ(placeOf(report), firstStep) << "the second step keeps the dialog's size and place";
    EXPECT_EQ(placeOf(next), nextAtFirst) << "Next stays where it was clicked";
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(report, QStringLiteral("reportViolationComment"))));
    typeText(QStringLiteral("rude words"));
    ASSERT_TRUE(waitUntil([&] { return next->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(next));
    QQuickItem* send = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (send = findShownItem(report, QStringLiteral("reportViolationSendButton"))) != nullptr; }, 5000));
    settled();
    EXPECT_EQ(placeOf(report), firstStep) << "the third step keeps the dialog's size and place";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("report-statement.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(send));
    ASSERT_TRUE(waitUntil(
        [&] {
            const QStringList reports = worldLog.filter("rule violation report 1 for reason 5 on Wendeline Marsh");
            return reports.size() == 1 && reports.first().endsWith(": rude words");
        },
        10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "reportViolationDialog"); }, 5000));

    // Her name reported from the line's menu once the world has confirmed the first report: the rules for names carry
    // the protocol's reasons for names ("Religious or political", the tenth, is reason 3 there), and the details ask
    // about no statement, which a name report does not have.
    const auto anEntrySays = [&](const QString& text) {
        for (const auto& identifier : storage->getAllChatChannelIdentifiers()) {
            const auto channel = storage->findChatChannel(identifier);
            for (auto id = channel->getFirstEntryID(); id < channel->getAfterLastEntryID(); ++id)
                if (channel->getEntry(id).text.contains(text))
                    return true;
        }
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return anEntrySays(QStringLiteral("has reached the lamplighters")); }, 10000))
        << "the world confirms the report";
    ASSERT_TRUE(
        waitUntil([&] { return (herLine = shownChatLineWith(QStringLiteral("Anyone selling lamp oil"))); }, 10000));
    ASSERT_NO_FATAL_FAILURE(
        clickAt(herLine->mapToScene(QPointF(herLine->width() / 4, herLine->height() / 2)).toPoint(), Qt::RightButton));
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_report_name")));
    ASSERT_TRUE(
        waitUntil([&] { return (report = findShownItem(window->contentItem(), "reportViolationDialog")); }, 10000));
    next = findShownItem(report, QStringLiteral("reportViolationNextButton"));
    ASSERT_NE(next, nullptr);
    // This time by the keys alone: the list of rules holds the keys from the start, Down goes to the first rule and on
    // to the tenth, Up back to the ninth and Down again; Return goes on with the rule chosen.
    const QQuickItem* rules = findShownItem(report, QStringLiteral("reportViolationReasons"));
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(waitUntil([&] { return rules->hasActiveFocus(); }, 5000));
    for (const Qt::Key key : { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
             Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down })
        QTest::keyClick(window, key);
    ASSERT_TRUE(waitUntil([&] { return next->isEnabled(); }, 5000)) << "a rule is chosen";
    reasons.clear();
    collectShownTexts(report, reasons);
    EXPECT_EQ(reasons.count(qtTrId("religious_political_name_example")), 1u)
        << "the chosen rule's example: " << textsOf(reasons).join('|').toStdString();
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(
        waitUntil([&] { return findShownItem(report, QStringLiteral("reportViolationComment")) != nullptr; }, 5000));
    std::map<QString, QQuickItem*> details;
    collectShownTexts(report, details);
    for (const QString& text : textsOf(details))
        EXPECT_FALSE(text.contains(QStringLiteral("statement"), Qt::CaseInsensitive)) << text.toStdString();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("report-name.png"));
    // The translation holds the keys, Tab goes on to the comment and from there to Next; Return goes on, and on the
    // last step sends the report.
    const QQuickItem* translation = findShownItem(report, QStringLiteral("reportViolationTranslation"));
    ASSERT_NE(translation, nullptr);
    EXPECT_TRUE(waitUntil([&] { return translation->hasActiveFocus(); }, 5000)) << "the translation holds the keys";
    QTest::keyClick(window, Qt::Key_Tab);
    typeText(QStringLiteral("a banner of a name"));
    ASSERT_TRUE(waitUntil([&] { return next->isEnabled(); }, 5000)) << "the comment is typed";
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return report->property("dialogStep").toInt() == 3; }, 5000));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil(
        [&] {
            const QStringList reports = worldLog.filter("rule violation report 0 for reason 3 on Wendeline Marsh");
            return reports.size() == 1 && reports.first().endsWith(": a banner of a name");
        },
        10000))
        << worldLogText();

    // The channel list offers the world's channels; Trade opens as the current tab.
    ASSERT_NO_FATAL_FAILURE(clickItem(gameWindow->findChild<QQuickItem*>(QStringLiteral("chatOpenChannelListButton"))));
    auto& dialog = chat->getOpenChannelDialog();
    ASSERT_TRUE(waitUntil([&] { return dialog.getQmlItem() && dialog.getChannelNames().contains("Trade"); }, 10000))
        << worldLogText();
    std::map<QString, QQuickItem*> channels;
    collectShownTexts(findShownItem(window->contentItem(), QStringLiteral("openChatChannelTable")), channels);
    ASSERT_EQ(channels.count(QStringLiteral("Trade")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(channels.at(QStringLiteral("Trade"))));
    ASSERT_NO_FATAL_FAILURE(
        clickItem(findShownItem(window->contentItem(), QStringLiteral("openChatChannelOpenButton"))));
    ASSERT_TRUE(waitUntil([&] { return chat->getPrimaryView().getChannelName() == QStringLiteral("Trade"); }, 10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(typeLine(QStringLiteral("selling rope")));
    ASSERT_TRUE(waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("selling rope")); }, 10000))
        << worldLogText();

    // The chat area shows the lines it holds.
    QQuickItem* chatArea = gameWindow->findChild<QQuickItem*>(QStringLiteral("chat"));
    ASSERT_NE(chatArea, nullptr);
    QTest::qWait(200);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), chatArea), 200);
}

// The arrow keys walk from the chat line, also right after a line was said there: Up steps north and Down south, and
// the line stays empty, so that what the player types next goes out alone. Page Up and Page Down step through the
// sent lines, the newest first, without a step; the empty line says so right after a line was sent.
TEST_F(ChatWorldTest, TheArrowKeysWalkFromTheChatLineAndPageUpBringsBackTheSentLines)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    bench.clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, false);
    bench.clientOptions->setIntOption(config::EClientOption::KeyboardDelayMs, 5000);
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    const QString hint = qtTrId("chat_input_page_up_recalls_hint");
    ASSERT_NE(hint, QStringLiteral("chat_input_page_up_recalls_hint"));
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    EXPECT_TRUE(input->property("placeholderText").toString().isEmpty()) << "nothing sent yet";
    const auto say = [&](const QString& line) {
        typeText(line);
        QTest::keyClick(window, Qt::Key_Return);
        return waitUntil([&] { return worldLog.contains("talk 1: " + line); }, 10000)
            && waitUntil([&] { return input->property("text").toString().isEmpty(); }, 5000);
    };
    ASSERT_TRUE(say(QStringLiteral("hello"))) << worldLogText();
    EXPECT_EQ(input->property("placeholderText").toString(), hint);

    const int north = worldLog.count("step north");
    const int south = worldLog.count("step south");
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(waitUntil([&] { return worldLog.count("step north") == north + 1; }, 10000)) << worldLogText();
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_TRUE(waitUntil([&] { return worldLog.count("step south") == south + 1; }, 10000)) << worldLogText();
    EXPECT_TRUE(input->property("text").toString().isEmpty()) << input->property("text").toString().toStdString();
    ASSERT_TRUE(say(QStringLiteral("hi"))) << "said alone: " << worldLogText();

    const auto recalled = [&](Qt::Key key, const QString& line) {
        QTest::keyClick(window, key);
        return waitUntil([&] { return input->property("text").toString() == line; }, 5000);
    };
    EXPECT_TRUE(recalled(Qt::Key_PageUp, QStringLiteral("hi"))) << input->property("text").toString().toStdString();
    EXPECT_TRUE(recalled(Qt::Key_PageUp, QStringLiteral("hello"))) << input->property("text").toString().toStdString();
    EXPECT_TRUE(recalled(Qt::Key_PageDown, QStringLiteral("hi"))) << input->property("text").toString().toStdString();
    EXPECT_TRUE(recalled(Qt::Key_PageDown, QString())) << input->property("text").toString().toStdString();
    EXPECT_EQ(worldLog.count("step north"), north + 1) << "no step while the lines were browsed";
    EXPECT_EQ(worldLog.count("step south"), south + 1);
    QTest::qWait(200);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("chat-up.png")));
}

// A spell the character knows, typed into the chat line and sent with Return, is cast in the world: the world logs
// it and its cooldowns reach the cooldown bar, where the spell's own icon joins the nine groups and the spell and
// its group (support, the third of the groups) are cooling down.
TEST_F(ChatWorldTest, ASpellSaidInTheChatCoolsDownOnTheCooldownBar)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* cooldownBar = client->controller<gamewindow::TGameWindowController>()->cooldownBarItem();
    ASSERT_NE(cooldownBar, nullptr);
    const auto cooling = [&] {
        QStringList shown;
        for (QQuickItem* icon : dialogtest::findItems(cooldownBar, QStringLiteral("cooldownIcon")))
            shown << (icon->property("fraction").toDouble() > 0 ? QStringLiteral("cooling") : QStringLiteral("idle"));
        return shown;
    };
    ASSERT_TRUE(waitUntil([&] { return cooling() == QVector<QString>(9, QStringLiteral("idle")).toList(); }, 10000))
        << cooling().join(' ').toStdString();
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    QTest::qWait(gamewindow::TChatController::tabActivationDelayMs);
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("utevo lux"));
    QTest::keyClick(window, Qt::Key_Return);
    const QStringList expected { QStringLiteral("idle"), QStringLiteral("idle"), QStringLiteral("cooling"),
        QStringLiteral("idle"), QStringLiteral("idle"), QStringLiteral("idle"), QStringLiteral("idle"),
        QStringLiteral("idle"), QStringLiteral("idle"), QStringLiteral("cooling") };
    // Two seconds of cooldown, which the bar shows while they run.
    EXPECT_TRUE(waitUntil([&] { return cooling() == expected; }, 5000)) << cooling().join(' ').toStdString() << "\n"
                                                                        << worldLogText();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cooldown.png")));
    EXPECT_TRUE(worldLog.contains(QStringLiteral("cast spell 10: utevo lux"))) << worldLogText();
}

// The world's dialog of three buttons comes every three seconds. The first finds nobody typing and takes the keys:
// its buttons stand in the server's order on one row, and Escape answers with the button the server named for it.
// One that comes while the player types in the chat leaves his line alone: he goes on typing and Return sends the
// line, the dialog waiting unanswered until a click on it hands it the keys, or until he pauses.
TEST_F(ChatWorldTest, AServerDialogLeavesTheTypedLineAloneAndEscapeAnswersWithItsEscapeButton)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    for (int i = 0; i < events.size(); ++i) {
        QJsonObject event = events[i].toObject();
        if (event.value("do").toString() != "modal")
            continue;
        event["after"] = 3000;
        event["every"] = 3000;
        event["buttons"] = QJsonArray { QJsonObject { { "label", "Gladly" }, { "id", 2 } },
            QJsonObject { { "label", "Maybe later" }, { "id", 5 } },
            QJsonObject { { "label", "Not now" }, { "id", 9 } } };
        // Escape names the third place of the row.
        event["escapeButton"] = 2;
        events[i] = event;
    }
    description["events"] = events;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto sent = [&] { return worldLog.count(QStringLiteral("modal dialog 4071")); };
    const auto answers = [&] { return worldLog.filter(QStringLiteral("modal dialog 4071 answered")); };
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "serverModalDialog")); }, 20000))
        << worldLogText();

    QList<QQuickItem*> buttons;
    ASSERT_TRUE(waitUntil(
        [&] {
            buttons = dialogtest::findItems(dialog, QStringLiteral("serverModalDialogButton"));
            return buttons.size() == 3 && buttons.last()->x() > 0;
        },
        5000));
    QStringList labels;
    for (QQuickItem* button : buttons)
        labels << button->property("text").toString();
    EXPECT_EQ(labels, (QStringList { "Gladly", "Maybe later", "Not now" }));
    const QRectF dialogArea = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height()));
    for (int i = 0; i < buttons.size(); ++i) {
        const QRectF area = buttons[i]->mapRectToScene(QRectF(0, 0, buttons[i]->width(), buttons[i]->height()));
        EXPECT_TRUE(dialogArea.contains(area)) << labels[i].toStdString() << " lies inside the dialog";
        EXPECT_EQ(area.top(), buttons[0]->mapToScene(QPointF(0, 0)).y()) << labels[i].toStdString() << " on one row";
        if (i > 0) {
            EXPECT_GT(area.left(), buttons[i - 1]->mapToScene(QPointF(buttons[i - 1]->width(), 0)).x())
                << labels[i].toStdString() << " right of " << labels[i - 1].toStdString();
        }
    }
    const QImage waiting = window->grabWindow();
    waiting.save(QDir(QCoreApplication::applicationDirPath()).filePath("server-modal-dialog.png"));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return answers().size() == 1; }, 10000)) << worldLogText();
    EXPECT_EQ(answers().first(), "modal dialog 4071 answered: button 9, choice 5");
    // While the dialog waits for its answer, the game behind it is dimmed: the player sees why it takes no clicks.
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "serverModalDialog"); }, 5000));
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    drawn.wait(5000);
    const QImage answered = window->grabWindow();
    const auto brightnessAround = [&](const QImage& picture) {
        const QRect dialogRect = dialogArea.toAlignedRect();
        double sum = 0;
        int count = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                if (!dialogRect.contains(x, y)) {
                    sum += qGray(picture.pixel(x, y));
                    ++count;
                }
        return count > 0 ? sum / count : 0.0;
    };
    EXPECT_LT(brightnessAround(waiting), 0.7 * brightnessAround(answered))
        << "the game behind the waiting dialog is dimmed";

    // The player types; a dialog that comes only now finds him typing.
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("the mill"));
    const int sentBefore = sent();
    ASSERT_TRUE(waitUntil(
        [&] {
            dialog = findShownItem(window->contentItem(), "serverModalDialog");
            return dialog && sent() > sentBefore;
        },
        20000))
        << worldLogText();
    typeText(QStringLiteral(" bell"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("talk 1: the mill bell"); }, 10000)) << worldLogText();
    EXPECT_EQ(answers().size(), 1) << "the dialog took none of the typing";
    EXPECT_TRUE(input->property("text").toString().isEmpty());
    ASSERT_TRUE((dialog = findShownItem(window->contentItem(), "serverModalDialog"))) << "it waits, unanswered";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("server-modal-dialog-typing.png"));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("dialogCaption"))));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return answers().size() == 2; }, 10000)) << worldLogText();
    EXPECT_EQ(answers().last(), "modal dialog 4071 answered: button 9, choice 5");

    // The keys are back in the line. The player types a letter every 300 ms while the next dialog comes: it leaves
    // him the line while he goes on, and takes the keys once he pauses; what he types then and Escape go to the
    // dialog, and the line stays as it was until Return says it.
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "serverModalDialog"); }, 5000));
    QString typed;
    for (int i = 0; i < 40 && !(dialog = findShownItem(window->contentItem(), "serverModalDialog")); ++i) {
        typed += QChar('a' + i % 26);
        typeText(typed.right(1));
        QTest::qWait(300);
    }
    ASSERT_NE(dialog, nullptr) << worldLogText();
    typeText(QStringLiteral("ok"));
    typed += QStringLiteral("ok");
    EXPECT_EQ(input->property("text").toString(), typed);
    QTest::qWait(2000);
    typeText(QStringLiteral("zz"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return answers().size() == 3; }, 5000)) << worldLogText();
    EXPECT_EQ(input->property("text").toString(), typed) << "the line is left as it was";
    ASSERT_TRUE(waitUntil([&] { return input->hasActiveFocus(); }, 5000));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("talk 1: " + typed); }, 10000)) << worldLogText();
}

// Orla stands beside the start. "hi" said in the local chat greets her: her greeting comes in the NPC tab and as a
// bubble on the map.
TEST_F(ChatWorldTest, HiInTheLocalChatGreetsTheNpcWhoseBubbleShows)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto chat = client->controller<gamewindow::TChatController>();
    ASSERT_TRUE(chat);
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    // Channels opened in the first two seconds of a session stay behind the current tab; a player talks later.
    QTest::qWait(gamewindow::TChatController::tabActivationDelayMs);
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("hi"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("greet Orla Fenwick"); }, 10000)) << worldLogText();

    const auto viewShows = [&](gamewindow::TChatChannelController& view, const QString& text) {
        for (int row = 0; row < view.rowCount(); ++row)
            if (view.index(row).data(gamewindow::TChatChannelController::ChatTextRole).toString().contains(text))
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("Well met")); }, 10000))
        << chat->getPrimaryView().getChannelName().toStdString();
    QQuickItem* overlay = gameWindow->findChild<QQuickItem*>(QStringLiteral("speechBubbleOvelay"));
    ASSERT_NE(overlay, nullptr);
    QQuickItem* bubble = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            std::map<QString, QQuickItem*> texts;
            collectShownTexts(overlay, texts);
            for (const auto& [text, item] : texts)
                if (text.contains(QStringLiteral("Orla Fenwick")) && text.contains(QStringLiteral("Well met")))
                    bubble = item;
            return bubble != nullptr;
        },
        10000))
        << "her greeting hangs over her";
    if (bubble) {
        const QRectF area = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        EXPECT_TRUE(mapArea.contains(area.center())) << "over the map";
        QImage shown = window->grabWindow();
        shown.save(QDir(QCoreApplication::applicationDirPath()).filePath("npc-greeting-bubble.png"));
        EXPECT_GT(pixelsOffBackground(shown, bubble), 50) << "drawn";
    }
}

// Orla stands beside the player, so that their names would run into each other; "hi" brings her answer over her and the
// player's own words over him. In the drawn frame the two names and the two texts stand clear of each other and of his
// health and mana bars, and each of them is drawn.
TEST_F(ChatWorldTest, NeighboursNamesAndTheNpcsAnswerStandApartOverTheMap)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    QTest::qWait(gamewindow::TChatController::tabActivationDelayMs);
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("hi"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("greet Orla Fenwick"); }, 10000)) << worldLogText();

    QQuickItem* map = gameWindow->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
    ASSERT_NE(map, nullptr);
    // The texts over the map, by what they say; the player's words come with his name as their heading.
    const std::vector<std::pair<std::string, std::function<bool(const QString&)>>> wanted {
        { "his name", [](const QString& text) { return text == QStringLiteral("Corvin Ashgrove"); } },
        { "her name", [](const QString& text) { return text == QStringLiteral("Orla Fenwick"); } },
        { "her answer", [](const QString& text) { return text.contains(QStringLiteral("Well met")); } },
        { "his words",
            [](const QString& text) {
                return text.contains(QStringLiteral("Corvin Ashgrove")) && text.endsWith(QStringLiteral("hi"));
            } },
    };
    std::vector<QQuickItem*> found(wanted.size());
    const bool allShown = waitUntil(
        [&] {
            std::map<QString, QQuickItem*> texts;
            collectShownTexts(map, texts);
            for (size_t i = 0; i < wanted.size(); ++i) {
                found[i] = nullptr;
                for (const auto& [text, item] : texts)
                    if (wanted[i].second(QTextDocumentFragment::fromHtml(text).toPlainText()))
                        found[i] = item;
            }
            return std::all_of(found.begin(), found.end(), [](QQuickItem* item) { return item != nullptr; });
        },
        10000);
    for (size_t i = 0; i < wanted.size(); ++i)
        EXPECT_NE(found[i], nullptr) << wanted[i].first << " shows";
    ASSERT_TRUE(allShown);
    // The texts have reached their places once they stay there for a few frames.
    QTest::qWait(300);
    const QImage shown = window->grabWindow();
    std::vector<QRectF> areas;
    for (QQuickItem* item : found)
        areas.push_back(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath("names-and-answer-apart.png"));
    for (size_t a = 0; a < areas.size(); ++a) {
        EXPECT_TRUE(mapArea.contains(areas[a])) << wanted[a].first << " inside the map";
        EXPECT_GT(pixelsOffBackground(shown, found[a]), 30) << wanted[a].first << " drawn";
        for (size_t b = a + 1; b < areas.size(); ++b)
            EXPECT_FALSE(areas[a].intersects(areas[b])) << wanted[a].first << " and " << wanted[b].first << " overlap";
    }
    // His health and mana bars, over his head, cross none of it: his own words stand above them.
    QQuickItem* ownDisplay = nullptr;
    for (QQuickItem* display :
        gameWindow->findChild<QQuickItem*>(QStringLiteral("worldmapCreatureHUDOverlay"))->childItems())
        if (display->z() == 9999)
            ownDisplay = display;
    ASSERT_NE(ownDisplay, nullptr);
    QQuickItem* bars = dialogtest::findItems(ownDisplay, QStringLiteral("creatureHUDBars")).value(0);
    ASSERT_TRUE(bars && bars->isVisible() && bars->height() > 0);
    const QRectF barsArea = bars->mapRectToScene(QRectF(0, 0, bars->width(), bars->height()));
    for (size_t a = 0; a < areas.size(); ++a)
        EXPECT_FALSE(areas[a].intersects(barsArea)) << wanted[a].first << " over his bars";
}

// The loot of each creature the world's hunt kills reaches the chat as a player sees it: a click on the Server Log
// tab shows the world's loot message, the objects named without their codes, and the line is drawn.
TEST_F(ChatWorldTest, TheLootOfAKillShowsInTheServerLogTab)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    ASSERT_NO_FATAL_FAILURE(openServerLog());
    const QString loot = QStringLiteral("Loot of a mossback rat: a stamped letter, 7 gold coins.");
    QQuickItem* line = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (line = shownChatLineWith(loot)) != nullptr; }, 20000)) << worldLogText();
    EXPECT_FALSE(worldLog.filter(QStringLiteral("kill mossback rat")).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), line) > 50; }, 5000))
        << "the loot line is drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("loot-message.png")));
}

} // namespace
} // namespace quarn::client::tests
