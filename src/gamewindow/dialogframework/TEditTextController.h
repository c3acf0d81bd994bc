#pragma once
// The edit-text dialog: shows a text the server hands out (a book, a letter, a sign), a name list
// or the guild message, lets the player edit it where allowed and sends the new text back through
// the session's edit-text handler; it also shows read-only texts with a caption of their own.

#include "game/EEditListType.h"
#include "game/TEditIdentifier.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TEditTextUIData.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QString>

#include <cstddef>
#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TEditTextController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* modelData READ modelData CONSTANT)

public:
    enum EEditTextDialogMode { Text = 0, List = 1, GuildMessage = 2 };

    TEditTextController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TEditTextController() override;

    void createQmlItem() override;
    QObject* modelData() const { return m_uiData; }
    const TEditTextUIData& uiData() const { return *m_uiData; }
    // Closes the dialog and follows the edit requests of `session` (none: no requests, submitting only closes).
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    Q_INVOKABLE void submitNewText(QString NewText);
    Q_INVOKABLE void abortEditing();
    Q_INVOKABLE void reportText();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void showEditGuildMessageDialog(QString Text);
    // A maximum length beyond what the text area can hold is held to the area's largest.
    void showEditTextDialog(quarn::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
        std::shared_ptr<quarn::appearances::TObjectAppearanceInstance> pAppearanceInstance, QString TextAuthor,
        bool RecentlyTraded, QString TextDate);
    void showEditListDialog(
        quarn::game::TEditIdentifier EditIdentifier, QString Text, quarn::game::EEditListType EditListType);
    void showReadOnlyText(QString DialogCaption, QString Text);

private:
    // Stores the request's mode data and shows the dialog anew with the values filled in.
    void showRequest(EEditTextDialogMode mode, game::TEditIdentifier identifier, game::EEditListType listType,
        const QString& author);
    // The shown values, back to their initial ones.
    TEditTextUIData& clearedUiData();
    void closeAndDropObject();

    std::shared_ptr<game::IGameSession> m_gameSession;
    ::shared::TQtConnectionManager m_connections;
    EEditTextDialogMode m_editMode = Text;
    game::TEditIdentifier m_editIdentifier = 0;
    game::EEditListType m_editListType = game::EEditListType::Unknown;
    QString m_textAuthor;
    TEditTextUIData* m_uiData;
};

} // namespace quarn::gamewindow
