/*
 * Turns three kinds of server message into signals that open the matching dialog, and turns an
 * edited list into the client message that answers it. No open request is remembered here: the id
 * leaves with the signal and has to come back in submitEditList. List kinds pass through the same
 * range check in both directions.
 */
#include "game/TEditTextProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "shared/IClockService.h"

#include <stdexcept>

namespace quarn::game {

namespace {

// Casting an unchecked number to the enumeration would succeed silently, so the range is tested on
// the integer first. This relies on the enumerators between Unknown and NameDoor having no gaps.
EEditListType editListTypeFromNumber(int32_t value)
{
    if (value < static_cast<int32_t>(EEditListType::Unknown) || value > static_cast<int32_t>(EEditListType::NameDoor))
        throw std::invalid_argument("Invalid enum value");
    return static_cast<EEditListType>(value);
}

} // namespace

TEditTextProtocolMessageHandler::TEditTextProtocolMessageHandler(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> clock)
    : m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clock(std::move(clock))
{
    // Both types travel in the dialog signals, and queued connections need them registered under
    // the names used there.
    qRegisterMetaType<TEditIdentifier>("quarn::game::TEditIdentifier");
    qRegisterMetaType<EEditListType>("quarn::game::EEditListType");
}

TEditTextProtocolMessageHandler::~TEditTextProtocolMessageHandler() = default;

void TEditTextProtocolMessageHandler::submitEditList(
    TEditIdentifier EditIdentifier, const QString& Text, EEditListType EditListType)
{
    // An enumeration variable can hold a number without an enumerator, so even the typed argument
    // is checked, before a message is built.
    const EEditListType type = editListTypeFromNumber(static_cast<int32_t>(EditListType));
    protobuf::protocol::GameclientMessageEditList message;
    // toStdString encodes as UTF-8, and fromStdString decodes the same way for incoming texts.
    message.set_text(Text.toStdString());
    message.set_window_id(EditIdentifier);
    message.set_list_type(static_cast<protobuf::protocol::EListType>(type));
    emit sendEditList(message);
}

void TEditTextProtocolMessageHandler::handleEditTextMessage(
    const protobuf::protocol::GameserverMessageEditText& EditTextMessage)
{
    // An absent object gives the picture of an empty record: the dialog always has one.
    std::shared_ptr<appearances::TObjectAppearanceInstance> picture
        = m_appearanceInstanceFactory->createObjectInstanceFromProtocol(
            EditTextMessage.object(), worldmap::TWorldMapCoordinate { 0, 0, 0 }, { m_clock->milliseconds() });
    // The signal hands over a shared pointer, so the picture lives on with the receiver after this
    // method returns.
    emit requestEditTextDialog(EditTextMessage.text_id(), QString::fromStdString(EditTextMessage.text()),
        EditTextMessage.maximum_length(), picture, QString::fromStdString(EditTextMessage.author()),
        EditTextMessage.recently_traded(), QString::fromStdString(EditTextMessage.date()));
}

void TEditTextProtocolMessageHandler::handleEditListMessage(
    const protobuf::protocol::GameserverMessageEditList& EditListMessage)
{
    // The player's answer names the list's kind, and the client can send only a kind it knows: a list of any other
    // kind opens no dialog and is refused.
    const EEditListType type = editListTypeFromNumber(EditListMessage.list_type());
    emit requestEditListDialog(EditListMessage.list_id(), QString::fromStdString(EditListMessage.text()), type);
}

void TEditTextProtocolMessageHandler::handleEditGuildMessageMessage(
    const protobuf::protocol::GameserverMessageEditGuildMessage& EditGuildMessageMessage)
{
    // This request has no id, unlike the text and list requests.
    emit requestEditGuildMessageDialog(QString::fromStdString(EditGuildMessageMessage.text()));
}

} // namespace quarn::game
