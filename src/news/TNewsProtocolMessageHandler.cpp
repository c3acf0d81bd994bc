#include "news/TNewsProtocolMessageHandler.h"

#include "news/TNewsStorage.h"

namespace quarn::news {

void TNewsProtocolMessageHandler::setNewsStorage(std::shared_ptr<TNewsStorage> storage)
{
    m_storage = std::move(storage);
}

void TNewsProtocolMessageHandler::markGameNewsAsRead(TNewsEntryID NewsEntryID, bool NewsSelectedActively)
{
    quarn::protobuf::protocol::GameclientMessageMarkGameNewsAsRead message;
    message.set_news_entry_id(NewsEntryID);
    message.set_selected_actively(NewsSelectedActively);
    emit sendMarkGameNewsAsRead(message);
}

void TNewsProtocolMessageHandler::handleShowGameNewsMessage(
    const quarn::protobuf::protocol::GameserverMessageShowGameNews& ShowGameNewsMessage)
{
    const uint32_t type = ShowGameNewsMessage.news_type();
    // A particular kind of news is shown only once an entry of it is known; unknown kinds never are.
    if (type != Regular) {
        if (type > Returner || !m_storage || !m_storage->findEntryOfType(static_cast<ENewsType>(type)))
            return;
    }
    emit showGameNewsMessage(static_cast<ENewsType>(type), ShowGameNewsMessage.notification_only());
}

void TNewsProtocolMessageHandler::handleLoginSuccessMessage(
    const quarn::protobuf::protocol::GameserverMessageLoginSuccess&)
{
    // The login's news value is read by nothing in the client, so it is not kept.
}

} // namespace quarn::news
