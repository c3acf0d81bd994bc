#pragma once
// Shows the tutorial's markers that lie on map fields as pointer effects on the map, and takes
// them all away again when the tutorial removes its markers.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}

namespace quarn::effects {

class TEffectStorage;

class TEffectGameActionHandler : public QObject {
    Q_OBJECT
public:
    TEffectGameActionHandler(std::shared_ptr<TEffectStorage> EffectStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> AppearanceInstanceFactory);

public slots:
    // A marker on a map field gets two pointer effects there; markers elsewhere (inventory,
    // containers, battle list, NPC keywords) belong to the handlers of those places.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TEffectStorage> m_effectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
};

} // namespace quarn::effects
