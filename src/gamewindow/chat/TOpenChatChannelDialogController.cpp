/*
 * Fills the dialog with channel names and turns the player's choice into a channel identifier,
 * sent out by requestOpenChanel. The identifiers and the names shown are kept in parallel, so a
 * row number from QML indexes both. Opening the channel is left to whoever receives the signal.
 */
#include "gamewindow/chat/TOpenChatChannelDialogController.h"

#include "chat/TNamedChatChannelIdentifier.h"

#include <QQuickItem>
#include <QUrl>

namespace quarn::gamewindow {

TOpenChatChannelDialogController::TOpenChatChannelDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

void TOpenChatChannelDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/OpenChatChannelDialog.qml")));
}

void TOpenChatChannelDialogController::showDialog(const chat::TChatChannelIdentifierList& channels)
{
    // The item has to exist first, because getQmlItem() is dereferenced below without a check.
    createQmlItem();
    m_channels = channels;
    m_channelNames.clear();
    for (const auto& channel : m_channels)
        m_channelNames.append(channel->getChannelName());
    getQmlItem()->setProperty("channelsModel", QVariant::fromValue(m_channelNames));
    show();
}

void TOpenChatChannelDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TOpenChatChannelDialogController::onControllerFinished()
{
    destroyQmlItem();
}

void TOpenChatChannelDialogController::onOpenChannelFromList(int rowIndex)
{
    // With three channels the rows 0 to 2 pass; -1 and 3 return and leave the dialog open.
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_channels.size()))
        return;
    close();
    emit requestOpenChanel(m_channels[static_cast<size_t>(rowIndex)]);
}

void TOpenChatChannelDialogController::onOpenPrivateChannelTo(QString Recipient)
{
    // A blank name names no one: the dialog stays open.
    const QString recipient = Recipient.trimmed();
    if (recipient.isEmpty())
        return;
    close();
    // The identifier is built from the typed name, so the recipient need not be in the offered
    // list.
    emit requestOpenChanel(chat::TMessageToChatChannelIdentifier::create(recipient));
}

} // namespace quarn::gamewindow
