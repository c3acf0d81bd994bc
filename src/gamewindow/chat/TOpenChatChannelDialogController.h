#pragma once
// The dialog in which the player picks a chat channel from the list the server offers, or names
// a character to open a private conversation with.

#include "chat/TChatChannelIdentifierBase.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace quarn::gamewindow {

class TOpenChatChannelDialogController : public TDialogControllerBase {
    Q_OBJECT

public:
    TOpenChatChannelDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent);

    void createQmlItem() override;
    // Shows the channels in the server's order; a new list while the dialog is open replaces it.
    virtual void showDialog(const chat::TChatChannelIdentifierList& channels);
    const QStringList& getChannelNames() const { return m_channelNames; }

    Q_INVOKABLE void onCancelClicked();
    Q_INVOKABLE void onControllerFinished();
    // A row outside the shown list opens nothing.
    Q_INVOKABLE void onOpenChannelFromList(int rowIndex);
    // A blank recipient opens nothing.
    Q_INVOKABLE void onOpenPrivateChannelTo(QString Recipient);

signals:
    void requestOpenChanel(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToOpen);

private:
    chat::TChatChannelIdentifierList m_channels;
    QStringList m_channelNames;
};

} // namespace quarn::gamewindow
