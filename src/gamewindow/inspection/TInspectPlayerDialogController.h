#pragma once
// The inspect-player dialog: what another player (or the player's own character) wears in the ten
// equipment slots, with the outfit, and buttons to the character information and the skill wheel.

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
}

namespace quarn::gamewindow {

class TInspectObjectQMLData;

class TInspectPlayerDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool showCharacterInfoButton READ showCharacterInfoButton NOTIFY inspectObjectListChanged)

public:
    TInspectPlayerDialogController(std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine* engine,
        QQuickItem* parentItem, QObject* parent = nullptr);
    ~TInspectPlayerDialogController() override;

    // Closes the dialog and listens to the player inspections of `session`, if any.
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Gives up the pointing hand, drops the entries, deletes the items and emits dialogClosed.
    void close() override;
    void createQmlItem() override;

    QList<QObject*> inspectObjectList() const;
    bool clientSettingSmoothFiltering() const;
    // Whether the inspected player is the player's own character.
    bool showCharacterInfoButton() const;

signals:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    // Ten slot entries and the player's own entry, filled from what the list holds.
    void showDialog(std::vector<quarn::gamewindow::TInspectObjectData> InspectObjectList, uint32_t InspectedPlayerId);
    void closeDialog();
    void okButtonClicked();
    void openCharacterInfoClicked();
    void copyToClipboarClicked(QString Text);
    void openSkillWheelDialog();

private:
    void clearList();

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<game::IGameSession> m_session;
    std::vector<TInspectObjectQMLData*> m_list;
    uint32_t m_inspectedPlayerId = 0;
};

} // namespace quarn::gamewindow
