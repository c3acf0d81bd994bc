#pragma once
// A dialog of the game server's own making: its title, text, choices and buttons, answered with the
// server's ids of the pressed button and the chosen entry.

#include "game/TServerModalDialogData.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QStringList>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TServerModalDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QStringList selectionList READ selectionList CONSTANT)
    Q_PROPERTY(QStringList answerButtons READ answerButtons CONSTANT)
    Q_PROPERTY(int defaultEnterButtonIndex READ defaultEnterButtonIndex CONSTANT)
    Q_PROPERTY(int defaultEscapeButtonIndex READ defaultEscapeButtonIndex CONSTANT)

public:
    TServerModalDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TServerModalDialogController() override;

    void createQmlItem() override;
    // A new session closes the dialog; an ended one closes it unless the dialog is to outlast the session.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    QString dialogTitle() const { return m_data.title; }
    QString dialogText() const { return m_data.text; }
    QStringList selectionList() const;
    QStringList answerButtons() const;
    // The positions of the buttons whose ids the server declared for Return and Escape; -1 (answered with
    // 255) when no button has that id.
    int defaultEnterButtonIndex() const;
    int defaultEscapeButtonIndex() const;

    // Positions outside the buttons or the choices are answered with 255 in place of an id.
    Q_INVOKABLE void answerButtonClicked(int ButtonIndex, int SelectionIndex);

public slots:
    void showDialog(quarn::game::TServerModalDialogData ModalDialogData);

private:
    std::shared_ptr<game::IGameSession> m_gameSession;
    ::shared::TQtConnectionManager m_connections;
    game::TServerModalDialogData m_data;
};

} // namespace quarn::gamewindow
