#pragma once
// The inspect-object dialog: asks the server about an object the player inspects and shows the
// answer as a column of entries, which can be copied as plain text.

#include "game/TInspectObjectData.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>
#include <vector>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
class IGameActionContext;
}

namespace quarn::gamewindow {

class TInspectObjectQMLData;

class TInspectObjectDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    TInspectObjectDialogController(std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine* engine,
        QQuickItem* parentItem, QObject* parent = nullptr);
    ~TInspectObjectDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Stops listening for answers, drops the entries, deletes the items and emits dialogClosed.
    void close() override;
    void createQmlItem() override;

    QList<QObject*> inspectObjectList() const;
    bool clientSettingSmoothFiltering() const;

signals:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    // An inspect action sends the request and listens for the inspect window's answer.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialog(std::vector<quarn::gamewindow::TInspectObjectData> InspectObjectList);
    void closeDialog();
    void okButtonClicked();
    // Copies every entry's plain text, back to back.
    void copyToClipboarClicked();

private:
    // Sends the inspection of the object at `context` through the handler its place belongs to.
    void requestInspection(const std::shared_ptr<input::IGameActionContext>& context);
    void clearList();

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::IGameSession> m_session;
    std::vector<TInspectObjectQMLData*> m_list;
};

} // namespace quarn::gamewindow
