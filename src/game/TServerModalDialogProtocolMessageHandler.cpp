/*
 * Translates between protocol messages and the dialog controller's data, in both directions. An
 * incoming message becomes a TServerModalDialogData and leaves through openModalDialog; an answer
 * becomes a client message and leaves through sendAnswerModalDialog. The handler remembers no open
 * dialog, so the caller must supply the dialog id with the answer.
 */
#include "game/TServerModalDialogProtocolMessageHandler.h"

namespace quarn::game {

namespace {

// The message's value becomes the id and its label the text. Order and duplicates are kept, and an
// empty list gives an empty vector.
std::vector<std::pair<uint32_t, QString>> modalDialogEntries(
    const google::protobuf::RepeatedPtrField<protobuf::protocol::LabelValuePair>& entries)
{
    std::vector<std::pair<uint32_t, QString>> result;
    result.reserve(static_cast<std::size_t>(entries.size()));
    for (const protobuf::protocol::LabelValuePair& entry : entries)
        result.emplace_back(entry.value(), QString::fromStdString(entry.label()));
    return result;
}

} // namespace

TServerModalDialogProtocolMessageHandler::TServerModalDialogProtocolMessageHandler()
{
    // Queued connections and QVariant look the type up by name at run time, so it is registered
    // before the first signal.
    qRegisterMetaType<TServerModalDialogData>("quarn::game::TServerModalDialogData");
}

TServerModalDialogProtocolMessageHandler::~TServerModalDialogProtocolMessageHandler() = default;

void TServerModalDialogProtocolMessageHandler::answerModalDialog(
    uint32_t dialogId, uint32_t buttonId, uint32_t choiceId)
{
    protobuf::protocol::GameclientMessageAnswerModalDialog message;
    message.set_dialog_id(dialogId);
    message.set_button_id(buttonId);
    message.set_choice_id(choiceId);
    // The message is a local passed by reference, so a directly connected slot must copy what it
    // wants to keep.
    emit sendAnswerModalDialog(message);
}

void TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage(
    const protobuf::protocol::GameserverMessageShowModalDialog& ShowModalDialogMessage)
{
    TServerModalDialogData dialog;
    dialog.dialogId = ShowModalDialogMessage.dialog_id();
    dialog.title = QString::fromStdString(ShowModalDialogMessage.title());
    dialog.text = QString::fromStdString(ShowModalDialogMessage.text());
    dialog.buttons = modalDialogEntries(ShowModalDialogMessage.buttons());
    dialog.choices = modalDialogEntries(ShowModalDialogMessage.choices());
    dialog.defaultEnterButton = static_cast<int32_t>(ShowModalDialogMessage.enter_button_id());
    dialog.defaultEscapeButton = static_cast<int32_t>(ShowModalDialogMessage.escape_button_id());
    dialog.keepOpenWithoutSession = ShowModalDialogMessage.keep_open_without_session();
    emit openModalDialog(dialog);
}

} // namespace quarn::game
