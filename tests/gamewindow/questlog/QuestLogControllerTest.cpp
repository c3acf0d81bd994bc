// The quest log dialog with its real document, offscreen: the quest lines sorted by name, the flags of the last
// requested line, the tracking of the selected flag and the requests every opening sends.
#include "gamewindow/questlog/TQuestLogController.h"

#include "client/QmlModuleRegistration.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/TGameActionChangeTrackedQuestflags.h"
#include "input/TGameActionToggleWidget.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;

// Overrides just the two quest log getters. The dialog therefore works with the real storage and
// protocol handler, while each test plays the server by feeding messages into that handler.
class TQuestLogTestSession : public game::IGameSession {
public:
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override { return storage; }
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const override
    {
        return handler;
    }

    // Must stay above the handler: members are initialised in declaration order, and the handler's
    // initializer takes this pointer. Both share one storage, so whatever the handler takes from a
    // message is there for the dialog to read.
    std::shared_ptr<questlog::TQuestLogStorage> storage = std::make_shared<questlog::TQuestLogStorage>();
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> handler
        = std::make_shared<questlog::TQuestLogProtocolMessageHandler>(
            storage, std::make_shared<testsupport::TFakeClockService>());
};

// Reads through the meta-object, so the order of the result is the order of the list. A property
// name an object lacks yields an empty string rather than an error.
QStringList texts(const QList<QObject*>& objects, const char* property)
{
    QStringList values;
    for (const QObject* object : objects)
        values.append(object->property(property).toString());
    return values;
}

class QuestLogDialog : public ::testing::Test {
protected:
    // The dialog member is already constructed when this body runs. The QML types and the stack
    // controller are thus in place for the first showDialog(), not for the dialog's constructor.
    QuestLogDialog()
    {
        client::registerQmlComponentTypes();
        // Signal spies keep arguments as QVariant, and the tests below read a shared_ptr of
        // IGameAction back out of them.
        input::registerGameActionMetaType();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        // Set before the two counting connections below, so the counters start with what the tests
        // themselves trigger.
        dialog.setGameSession(session);
        QObject::connect(session->handler.get(), &questlog::TQuestLogProtocolMessageHandler::sendGetQuestLog,
            [this] { ++questLogRequests; });
        QObject::connect(session->handler.get(), &questlog::TQuestLogProtocolMessageHandler::sendGetQuestLine,
            [this](
                const pp::GameclientMessageGetQuestLine& message) { lineRequests.push_back(message.quest_line_id()); });
    }
    // Clears the shared instance so the next test starts with its own. This runs before the
    // members are destroyed, the dialog included.
    ~QuestLogDialog() override { TDialogStackController::instance().reset(); }

    void answerLog(const std::vector<std::pair<QString, bool>>& lines)
    {
        pp::GameserverMessageQuestLog log;
        uint32_t id = 1;
        for (const auto& [name, completed] : lines) {
            auto* line = log.add_quest_lines();
            line->set_quest_line_id(id++);
            line->set_name(name.toStdString());
            line->set_completed(completed);
        }
        session->handler->handleQuestLogMessage(log);
    }

    // The line answered is the caller's choice and need not be the last one requested, which is
    // how a late answer is played.
    void answerLine(uint32_t lineId, const std::vector<std::pair<uint16_t, QString>>& flags)
    {
        pp::GameserverMessageQuestLine line;
        line.set_quest_line_id(lineId);
        for (const auto& [id, name] : flags) {
            auto* flag = line.add_quest_flags();
            flag->set_questflag_id(id);
            flag->set_name(name.toStdString());
        }
        session->handler->handleQuestLineMessage(line);
    }

    testsupport::TIdTranslator translator;
    // Engine and window come before the dialog because its constructor takes both; being destroyed
    // in reverse order, they also outlive it.
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<TQuestLogTestSession> session = std::make_shared<TQuestLogTestSession>();
    TQuestLogController dialog { &engine, window.contentItem() };
    int questLogRequests = 0;
    std::vector<uint32_t> lineRequests;
};

TEST_F(QuestLogDialog, EveryOpeningStartsEmptyAndAsksAgain)
{
    dialog.showDialog();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), qtTrId("quest_log_caption"));
    answerLog({ { "b", false }, { "A", false }, { "a", true } });
    EXPECT_EQ(texts(dialog.questLines(), "questLineName"), (QStringList { "A", "a", "b" }));
    // The names arrived as b, A, a, so after sorting the completed line sits at index 1 and the
    // unfinished b at index 2. A completed line has its name filled into a translated text; an
    // unfinished one shows the bare name.
    EXPECT_EQ(texts(dialog.questLines(), "displayText")[1], qtTrId("quest_line_completed").arg("a"));
    EXPECT_EQ(texts(dialog.questLines(), "displayText")[2], "b");

    dialog.closeButtonPressed();
    dialog.showDialog();
    EXPECT_TRUE(dialog.questLines().isEmpty()) << "the same session's lines wait for the new answer";
    // One request for each opening. The second is counted although nothing has answered it yet.
    EXPECT_EQ(questLogRequests, 2);
    // The open-quest-log action shows it as well.
    dialog.closeButtonPressed();
    // Here showDialog() is not called: the dialog opens itself on the action, and this path has to
    // send the request too, bringing the count to 3.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(147));
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(questLogRequests, 3);
}

TEST_F(QuestLogDialog, OnlyTheLastRequestedLineShowsItsFlags)
{
    dialog.showDialog();
    answerLog({ { "Marsh", false }, { "Fen", false } });
    dialog.questLineDetailsRequest(1);
    dialog.questLineDetailsRequest(2);
    EXPECT_EQ(lineRequests, (std::vector<uint32_t> { 1, 2 }));
    // Created after both requests, so it counts just the changes that answers cause.
    QSignalSpy parts(&dialog, &TQuestLogController::selectedQuestLinePartsChanged);
    answerLine(1, { { 10, "Late" } });
    EXPECT_EQ(parts.count(), 0);
    answerLine(2, { { 21, "wade" }, { 22, "Climb" } });
    EXPECT_EQ(texts(dialog.selectedQuestLineParts(), "name"), (QStringList { "Climb", "wade" }));
    // Climb was sent second but sorts first; its id 22 has to move with it.
    EXPECT_EQ(dialog.selectedQuestLineParts()[0]->property("questflagID").toInt(), 22);
    dialog.questLineDetailsRequest(1);
    EXPECT_TRUE(dialog.selectedQuestLineParts().isEmpty());
}

TEST_F(QuestLogDialog, TrackingWaitsForTheServersList)
{
    QSignalSpy tracking(&dialog, &TQuestLogController::trackingChanged);
    QSignalSpy actions(&dialog, &TQuestLogController::publishGameAction);
    dialog.selectedQuestflag(12);
    // Selecting the flag that is already selected is no change, so the spy still holds one signal.
    dialog.selectedQuestflag(12);
    EXPECT_EQ(tracking.count(), 1);
    dialog.setTrackingOfQuestflag(true);
    ASSERT_EQ(actions.count(), 1);
    // The cast gives null if the dialog published another kind of action, hence the assertion
    // before the pointer is used.
    const auto change = std::dynamic_pointer_cast<input::TGameActionChangeTrackedQuestflags>(
        actions.last()[0].value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(change);
    EXPECT_EQ(change->getQuestFlagIds(), (std::vector<uint16_t> { 12 }));
    // Turning tracking on is sent as mode 0, while the tracker widget's removal uses 1. Publishing
    // alone leaves isTracked() false; the state follows the server's list.
    EXPECT_EQ(change->getMode(), 0);
    EXPECT_FALSE(dialog.isTracked());

    pp::GameserverMessageTrackQuestflags answer;
    answer.set_full_list(true);
    // One flag is tracked and the allowance is 1, yet another may still be tracked: the allowance
    // is not a total that the tracked flag uses up.
    answer.set_tracking_allowance(1);
    answer.add_tracked_questflags()->set_questflag_id(12);
    session->handler->handleTrackedQuestflagsMessage(answer);
    EXPECT_TRUE(dialog.isTracked());
    EXPECT_TRUE(dialog.canTrackAdditionalQuestflags());
    // One signal came from the first selection and one from the server's list; publishing the
    // change added none.
    EXPECT_EQ(tracking.count(), 2);

    dialog.questTrackerButtonPressed();
    const auto toggle = std::dynamic_pointer_cast<input::TGameActionToggleWidget>(
        actions.last()[0].value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->getType(), 72);
    EXPECT_EQ(toggle->getWidgetKind(), 10);
}

// At login the tracked flags stored with the character are sent again, so tracking survives a login; with none
// stored, the server keeps the list it has.
TEST_F(QuestLogDialog, AtLoginOnlyStoredTrackedFlagsAreSentAgain)
{
    QSignalSpy actions(&dialog, &TQuestLogController::publishGameAction);
    // Each pair holds the stored flags and the id lists expected in the published actions: nothing
    // stored gives no action, while 31 and 7 give a single action with both ids in stored order.
    for (const auto& [stored, sent] : std::vector<std::pair<QJsonArray, std::vector<std::vector<uint16_t>>>> {
             { QJsonArray {}, {} }, { QJsonArray { 31, 7 }, { { 31, 7 } } } }) {
        SCOPED_TRACE(stored.size());
        // One spy serves both rounds, so the earlier round's actions must go first.
        actions.clear();
        session->storage->loadSection({ { "trackedQuests", stored } });
        dialog.onCharacterConfigurationLoaded();
        std::vector<std::vector<uint16_t>> published;
        for (const QList<QVariant>& action : actions) {
            const auto change = std::dynamic_pointer_cast<input::TGameActionChangeTrackedQuestflags>(
                action[0].value<std::shared_ptr<input::IGameAction>>());
            ASSERT_TRUE(change);
            EXPECT_EQ(change->getMode(), 0);
            published.push_back(change->getQuestFlagIds());
        }
        EXPECT_EQ(published, sent);
    }
}

// The tracking check box draws its mark beside its label, never over the label's letters.
TEST_F(QuestLogDialog, TheTrackingMarkStandsBesideItsLabel)
{
    dialog.showDialog();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    // The lookup goes by object name, so the QML document has to keep this one on its check box.
    auto* box = dialog.getQmlItem()->findChild<QQuickItem*>(QStringLiteral("questLogTrackCheckBox"));
    ASSERT_NE(box, nullptr);
    auto* mark = box->property("indicator").value<QQuickItem*>();
    auto* label = box->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(mark && label);
    EXPECT_EQ(label->property("text").toString(), qtTrId("quest_tracker_show_in_quest_tracker"));
    // Both in the box's coordinates: the mark's span, and the letters' span after the label's own padding.
    const QRectF markArea = mark->mapRectToItem(box, QRectF(0, 0, mark->width(), mark->height()));
    // The letters' width is contentWidth, not the label's own width. With a label at x 0, a left
    // padding of 20 and a contentWidth of 100, the letters run from 20 to 120: the mark must end
    // by 20 and the box be at least 119.5 wide.
    const qreal lettersLeft = label->mapToItem(box, QPointF(label->property("leftPadding").toReal(), 0)).x();
    const qreal lettersRight = lettersLeft + label->property("contentWidth").toReal();
    // A mark without width could pass the next check while showing nothing.
    EXPECT_GT(markArea.width(), 0);
    EXPECT_LE(markArea.right(), lettersLeft) << "the mark ends before the first letter";
    EXPECT_LE(lettersRight, box->width() + 0.5) << "the last letter lies inside the box";
}

TEST_F(QuestLogDialog, WithoutASessionItShowsAndSendsNothing)
{
    // The counters stay connected to the former session's handler, so zero requests also shows
    // that the dialog has let go of it.
    dialog.setGameSession(nullptr);
    dialog.showDialog();
    EXPECT_TRUE(dialog.isShown());
    dialog.questLineDetailsRequest(1);
    EXPECT_EQ(questLogRequests, 0);
    EXPECT_TRUE(lineRequests.empty());
    EXPECT_FALSE(dialog.canTrackAdditionalQuestflags());
    EXPECT_FALSE(dialog.isTracked());
}

} // namespace
} // namespace quarn::gamewindow::tests
