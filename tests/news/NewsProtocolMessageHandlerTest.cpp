// The news handler behind the real message queue: which show-news notices pass, and the read
// report that goes out to the server.
#include "news/TNewsProtocolMessageHandler.h"
#include "news/TNewsStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TFakeClockService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::news;
using namespace quarn::protobuf::protocol;

namespace {

// Queue and handler are joined in both directions, so a test puts in a server message at one end
// and watches the signals at the other.
class NewsHandler : public ::testing::Test {
protected:
    NewsHandler()
    {
        QObject::connect(&queue, &quarn::protocol::TProtocolMessageQueue::receivedShowGameNewsMessage, &handler,
            &TNewsProtocolMessageHandler::handleShowGameNewsMessage);
        QObject::connect(&queue, &quarn::protocol::TProtocolMessageQueue::receivedLoginSuccessMessage, &handler,
            &TNewsProtocolMessageHandler::handleLoginSuccessMessage);
        QObject::connect(&handler, &TNewsProtocolMessageHandler::sendMarkGameNewsAsRead, &queue,
            &quarn::protocol::TProtocolMessageQueue::sendMarkGameNewsAsRead);
    }

    // The type is a plain number and not the enumeration, so that a test can also send a value the
    // enumeration lacks.
    void receiveShowGameNews(uint32_t type, bool notificationOnly)
    {
        auto message = std::make_shared<GameserverMessage>();
        message->set_message_type(GAMESERVER_MESSAGE_TYPE_SHOWGAMENEWS);
        // Creates the extension if it is absent; the message keeps ownership of the returned
        // pointer.
        auto* payload = message->MutableExtension(GameserverMessageShowGameNews::payload);
        payload->set_news_type(type);
        payload->set_notification_only(notificationOnly);
        queue.enqueueGameserverMessage(message);
    }

    // Members are destroyed in reverse order, so the queue outlives the handler connected to it.
    quarn::protocol::TProtocolMessageQueue queue { nullptr };
    TNewsProtocolMessageHandler handler;
    // Not handed to the handler here: each test decides whether and when it gets a storage.
    std::shared_ptr<TNewsStorage> storage
        = std::make_shared<TNewsStorage>(std::make_shared<quarn::testsupport::TFakeClockService>());
};

TEST_F(NewsHandler, ParticularNewsPassOnlyOnceTheirEntryIsKnown)
{
    QSignalSpy shown(&handler, &TNewsProtocolMessageHandler::showGameNewsMessage);
    // A regular notice needs no stored entry, so this one passes even before the handler has a
    // storage.
    receiveShowGameNews(Regular, true);
    receiveShowGameNews(Returner, false);
    handler.setNewsStorage(storage);
    receiveShowGameNews(Returner, false);
    ASSERT_EQ(shown.size(), 1) << "no storage, then no returner entry";
    EXPECT_EQ(shown.front().at(0).value<ENewsType>(), Regular);
    EXPECT_TRUE(shown.front().at(1).toBool());

    auto data = std::make_shared<TNewsData>();
    data->gameNews.push_back(std::make_shared<TNewsEntry>(
        12, 0, Support, Returner, "Welcome back, sailor", "", QDateTime::currentDateTimeUtc(), 0, false));
    storage->mergeReceivedNewsData(data);
    // Without this entry the next notice would be held back for the same reason as before, and the
    // count below would say nothing about the merge.
    ASSERT_TRUE(storage->findEntryOfType(Returner));
    receiveShowGameNews(Returner, false);
    // The storage is set and filled by now, so only the unknown type 7 can stop this notice. The
    // spy keeps counting: one signal from before plus the returner notice makes 2.
    receiveShowGameNews(7, false);
    ASSERT_EQ(shown.size(), 2) << "a type outside the enumeration never passes";
    EXPECT_EQ(shown.back().at(0).value<ENewsType>(), Returner);
    EXPECT_FALSE(shown.back().at(1).toBool());
}

TEST_F(NewsHandler, OpeningAnEntryByHandQueuesTheReadReport)
{
    // Watches the queue's outgoing end. The count is checked without running the event loop, so
    // the report has to pass from handler to queue within the call.
    QSignalSpy sent(&queue, &quarn::protocol::TProtocolMessageQueue::sendMessage);
    handler.markGameNewsAsRead(77, true);
    ASSERT_EQ(sent.size(), 1);
    const auto message = sent.front().front().value<std::shared_ptr<GameclientMessage>>();
    EXPECT_EQ(message->message_type(), GAMECLIENT_MESSAGE_TYPE_MARKGAMENEWSASREAD);
    const auto& payload = message->GetExtension(GameclientMessageMarkGameNewsAsRead::payload);
    // An unset field would read as its default value, so presence is checked apart from the
    // values.
    ASSERT_TRUE(payload.has_news_entry_id() && payload.has_selected_actively());
    EXPECT_EQ(payload.news_entry_id(), 77u);
    EXPECT_TRUE(payload.selected_actively());
}

} // namespace
