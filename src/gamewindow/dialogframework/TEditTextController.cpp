/*
 * Turns edit requests into one dialog and the player's answer into a message for the session's
 * handler. Every show method clears the one m_uiData, fills it and ends in showRequest, which
 * keeps the mode, identifier, list type and author for later and builds the dialog. submitNewText
 * picks the way back by the stored mode, so a new request fully takes the place of the one before.
 * The shown values have no change signals and must therefore be complete before showRequest runs.
 */
#include "gamewindow/dialogframework/TEditTextController.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "game/IGameSession.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "input/TGameActionReportText.h"

#include <QUrl>

#include <limits>

namespace quarn::gamewindow {

namespace {
const QUrl editTextDialogUrl(QStringLiteral("qrc:/qml/EditTextDialog.qml"));
// List and guild message requests bring no maximum length of their own, unlike text requests, so
// theirs are fixed here.
constexpr int editListMaximumLength = 1999;
constexpr int guildMessageMaximumLength = 255;
} // namespace

// The data object is a QObject child of the controller and is deleted with it. It is created once
// and refilled for each showing, which is why modelData can be a constant property.
TEditTextController::TEditTextController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_uiData(new TEditTextUIData(this))
{
}

TEditTextController::~TEditTextController() = default;

void TEditTextController::createQmlItem()
{
    createQmlItemFromUrl(editTextDialogUrl);
}

void TEditTextController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The open dialog belongs to the old session, and its identifier means nothing to the next
    // one. Disconnecting before the switch keeps the old handler from opening further dialogs
    // here.
    close();
    m_connections.disconnectAll();
    m_gameSession = std::move(session);
    const auto handler = m_gameSession ? m_gameSession->getEditTextProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    using THandler = game::TEditTextProtocolMessageHandler;
    m_connections.addConnection(
        connect(handler.get(), &THandler::requestEditTextDialog, this, &TEditTextController::showEditTextDialog));
    m_connections.addConnection(
        connect(handler.get(), &THandler::requestEditListDialog, this, &TEditTextController::showEditListDialog));
    m_connections.addConnection(connect(handler.get(), &THandler::requestEditGuildMessageDialog, this,
        &TEditTextController::showEditGuildMessageDialog));
}

// Expects m_uiData to be filled already and stores what the answer needs once the dialog is gone.
void TEditTextController::showRequest(
    EEditTextDialogMode mode, game::TEditIdentifier identifier, game::EEditListType listType, const QString& author)
{
    m_editMode = mode;
    m_editIdentifier = identifier;
    m_editListType = listType;
    m_textAuthor = author;
    // Plain close, not closeAndDropObject: m_uiData already holds the object of the new request,
    // and dropping it here would leave the new dialog without its object.
    close();
    createQmlItem();
    show();
}

// Resets every field, so a show method sets only what differs from the defaults. Without this, a
// name list opened after a stamped letter would still carry the letter's phishing warning and
// object.
TEditTextUIData& TEditTextController::clearedUiData()
{
    TEditTextUIData& data = *m_uiData;
    data.dialogCaption.clear();
    data.editDescription.clear();
    data.editText.clear();
    data.textIsEditable = false;
    data.maximumEditTextLength = 0;
    data.showPhishingWarning = false;
    data.showRecentlyTradedWarning = false;
    data.showReportButton = false;
    data.objectInstance.reset();
    return data;
}

void TEditTextController::showEditTextDialog(game::TEditIdentifier EditIdentifier, QString Text,
    size_t MaximumTextLength, std::shared_ptr<appearances::TObjectAppearanceInstance> pAppearanceInstance,
    QString TextAuthor, bool RecentlyTraded, QString TextDate)
{
    // Without an object the type stays null, and the text is then read-only, with no phishing
    // warning and no report button.
    const appearances::TAppearanceType* type
        = pAppearanceInstance ? &pAppearanceInstance->getAppearanceType() : nullptr;
    // A write-once object takes text only while it is blank: with an empty text it is editable,
    // with "abc" it is not. A writable one is editable either way.
    const bool editable = type && (type->writable || (type->writableOnce && Text.isEmpty()));

    // The first match wins: an empty text ignores author and date, and a date without an author is
    // not shown. The two-argument arg fills both places in one pass, so a "%2" inside the author's
    // name is not replaced by the date.
    QString description;
    if (Text.isEmpty())
        description = qtTrId(editable ? "edit_text_writable" : "edit_text_unwritable");
    else if (TextAuthor.isEmpty())
        description = qtTrId("edit_text_no_author");
    else if (TextDate.isEmpty())
        description = qtTrId("edit_text_name_only").arg(TextAuthor);
    else
        description = qtTrId("edit_text_name_plus_date").arg(TextAuthor, TextDate);
    if (editable)
        description += QLatin1Char('\n') + qtTrId("edit_text_enter_new_text");

    TEditTextUIData& uiData = clearedUiData();
    uiData.dialogCaption = qtTrId(editable ? "edit_text_caption" : "edit_text_show_text");
    uiData.editText = Text;
    uiData.editDescription = description;
    // The server's length is unsigned and as wide as a pointer; the text area counts in int.
    uiData.maximumEditTextLength
        = static_cast<int>(std::min<size_t>(MaximumTextLength, std::numeric_limits<int>::max()));
    uiData.textIsEditable = editable;
    uiData.objectInstance = pAppearanceInstance;
    uiData.showPhishingWarning
        = type && type->id == appearances::specialMeaningAppearanceIds.stampedLetterId && !TextAuthor.isEmpty();
    uiData.showRecentlyTradedWarning = RecentlyTraded;
    // A report carries the text and its author, so the button needs both besides a reportable
    // type.
    uiData.showReportButton = type && type->reportable && !Text.isEmpty() && !TextAuthor.isEmpty();
    showRequest(EEditTextDialogMode::Text, EditIdentifier, game::EEditListType::Unknown, TextAuthor);
}

void TEditTextController::showEditListDialog(
    game::TEditIdentifier EditIdentifier, QString Text, game::EEditListType EditListType)
{
    TEditTextUIData& uiData = clearedUiData();
    uiData.dialogCaption = qtTrId("edit_text_edit_list");
    uiData.editText = Text;
    uiData.editDescription = qtTrId("edit_text_one_per_line");
    uiData.maximumEditTextLength = editListMaximumLength;
    uiData.textIsEditable = true;
    // The list type is kept because submitEditList wants it back together with the identifier.
    showRequest(List, EditIdentifier, EditListType, QString());
}

void TEditTextController::showEditGuildMessageDialog(QString Text)
{
    TEditTextUIData& uiData = clearedUiData();
    uiData.dialogCaption = qtTrId("edit_text_caption");
    uiData.editText = Text;
    uiData.maximumEditTextLength = guildMessageMaximumLength;
    uiData.textIsEditable = true;
    // The guild message goes back without an identifier, so 0 is only a filler.
    showRequest(GuildMessage, 0, game::EEditListType::Unknown, QString());
}

void TEditTextController::showReadOnlyText(QString DialogCaption, QString Text)
{
    TEditTextUIData& uiData = clearedUiData();
    uiData.dialogCaption = DialogCaption;
    uiData.editText = Text;
    // The text's own length serves as the limit, so the text always fits it; textIsEditable stays
    // false from the clearing.
    uiData.maximumEditTextLength = Text.size();
    showRequest(EEditTextDialogMode::Text, 0, game::EEditListType::Unknown, QString());
}

void TEditTextController::closeAndDropObject()
{
    close();
    m_uiData->objectInstance.reset();
}

// Closes first, whether or not the text can be sent. The mode, identifier and list type are
// members that closeAndDropObject leaves alone, so they still describe the request afterwards.
void TEditTextController::submitNewText(QString NewText)
{
    closeAndDropObject();
    const auto handler = m_gameSession ? m_gameSession->getEditTextProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    // Texts and guild messages leave as protobuf messages through the handler's signals, converted
    // to UTF-8 by toStdString; a list is handed over as a QString for the handler to process.
    switch (m_editMode) {
    case Text: {
        protobuf::protocol::GameclientMessageEditText message;
        message.set_window_id(m_editIdentifier);
        message.set_text(NewText.toStdString());
        emit handler->sendEditText(message);
        break;
    }
    case List:
        handler->submitEditList(m_editIdentifier, NewText, m_editListType);
        break;
    case GuildMessage: {
        protobuf::protocol::GameclientMessageEditGuildMessage message;
        message.set_text(NewText.toStdString());
        emit handler->sendEditGuildMessage(message);
        break;
    }
    }
}

void TEditTextController::abortEditing()
{
    closeAndDropObject();
}

// Reports the text as the request brought it, not what the player has typed since, and leaves the
// dialog open.
void TEditTextController::reportText()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionReportText>(m_textAuthor, m_editIdentifier, m_uiData->editText));
}

} // namespace quarn::gamewindow
