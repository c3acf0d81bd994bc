#pragma once
// The server's news notices (open the news, or only light the news button) and the client's report
// of which entry the player read. One per game session; it works on the client-wide news storage.

#include "news/ENewsType.h"
#include "news/TNewsEntry.h"
#include "protobuf/client_social.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_session.pb.h"

#include <QObject>

#include <memory>

namespace quarn::news {

class TNewsStorage;

class TNewsProtocolMessageHandler : public QObject {
    Q_OBJECT
public:
    virtual void setNewsStorage(std::shared_ptr<TNewsStorage> storage);

signals:
    void sendMarkGameNewsAsRead(
        const quarn::protobuf::protocol::GameclientMessageMarkGameNewsAsRead& MarkGameNewsAsReadMessage);
    void showGameNewsMessage(quarn::news::ENewsType NewsType, bool NotificationOnly);

public slots:
    virtual void markGameNewsAsRead(quarn::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);
    void handleShowGameNewsMessage(const quarn::protobuf::protocol::GameserverMessageShowGameNews& ShowGameNewsMessage);
    void handleLoginSuccessMessage(const quarn::protobuf::protocol::GameserverMessageLoginSuccess& LoginSuccessMessage);

private:
    std::shared_ptr<TNewsStorage> m_storage;
};

} // namespace quarn::news
