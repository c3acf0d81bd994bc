/*
 * Keeps the ids of a pending rename between the session handler's signal and the text dialog's
 * answer, and hands the result out through publishGameAction.
 */
#pragma once
// Renames a hireling when the server asks: a one-line input whose name goes to the server as a game action.

#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TGenericEnterTextDialogController;

class THirelingNameChangeController : public QObject {
    Q_OBJECT
public:
    THirelingNameChangeController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~THirelingNameChangeController() override;

    // A null session is allowed: it closes the dialog and leaves no handler connected.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> session);
    virtual void showNameChangeDialog(uint32_t CreatureID, uint32_t ObjectID);

    // The reference is good for the controller's lifetime, since the constructor creates the
    // dialog and nothing here replaces it.
    TGenericEnterTextDialogController& nameDialog() const { return *m_nameDialog; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void onNameEntered(const QString& name);

    std::shared_ptr<TGenericEnterTextDialogController> m_nameDialog;
    std::shared_ptr<game::IGameSession> m_gameSession;
    ::shared::TQtConnectionManager m_connections;
    // Each request overwrites both ids, so a name goes to the hireling asked about last.
    uint32_t m_creatureId = 0;
    uint32_t m_objectId = 0;
    QString m_lastEnteredName;
};

} // namespace quarn::gamewindow
