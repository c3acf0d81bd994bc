#pragma once
// Passes the server's requests to edit a text (letter, book, sign), a name list or the guild message
// on to the edit-text dialog, and carries an edited list back. One per game session.

#include "game/EEditListType.h"
#include "game/TEditIdentifier.h"
#include "protobuf/client_chat.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_dialogs.pb.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
} // namespace quarn::appearances

namespace quarn::game {

class TEditTextProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TEditTextProtocolMessageHandler(std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> clock);
    ~TEditTextProtocolMessageHandler() override;

    // A list type outside the enumeration throws std::invalid_argument and sends nothing.
    void submitEditList(TEditIdentifier EditIdentifier, const QString& Text, EEditListType EditListType);

signals:
    // Emitted by the edit-text dialog's controller, which builds these two answers itself.
    void sendEditText(const quarn::protobuf::protocol::GameclientMessageEditText& EditTextMessage);
    void sendEditList(const quarn::protobuf::protocol::GameclientMessageEditList& EditListMessage);
    void sendEditGuildMessage(
        const quarn::protobuf::protocol::GameclientMessageEditGuildMessage& EditGuildMessageMessage);
    // The dialog decides from the length and the flags whether the text can be edited.
    void requestEditTextDialog(quarn::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
        std::shared_ptr<quarn::appearances::TObjectAppearanceInstance> pAppearanceInstance, QString TextAuthor,
        bool RecentlyTraded, QString TextDate);
    void requestEditListDialog(
        quarn::game::TEditIdentifier EditIdentifier, QString Text, quarn::game::EEditListType EditListType);
    void requestEditGuildMessageDialog(QString Text);

public slots:
    void handleEditTextMessage(const quarn::protobuf::protocol::GameserverMessageEditText& EditTextMessage);
    // A list type outside the enumeration throws std::invalid_argument and opens nothing.
    void handleEditListMessage(const quarn::protobuf::protocol::GameserverMessageEditList& EditListMessage);
    void handleEditGuildMessageMessage(
        const quarn::protobuf::protocol::GameserverMessageEditGuildMessage& EditGuildMessageMessage);

private:
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_clock;
};

} // namespace quarn::game
