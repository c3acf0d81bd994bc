#pragma once
// Carries out the player's deletion of a minimap marker.

#include <QObject>

#include <memory>

namespace quarn::input {
class IGameAction;
}

namespace quarn::minimap {

class TMinimapMarkerStorage;

class TMinimapMarkerGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> markerStorage);
    ~TMinimapMarkerGameActionHandler() override;

public slots:
    // Only the delete action is handled; every other action is ignored.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_markerStorage;
};

} // namespace quarn::minimap
