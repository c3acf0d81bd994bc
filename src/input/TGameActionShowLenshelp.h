#pragma once
// Shows the lens help of a field; the map window fills in the field's square on screen
// before it publishes the action.

#include "input/IGameAction.h"
#include "shared/TWorldMapCoordinate.h"

#include <QRectF>

namespace quarn::input {

class TGameActionShowLenshelp : public IGameAction {
public:
    TGameActionShowLenshelp(int32_t lenshelpId, const worldmap::TWorldMapCoordinate& coordinate)
        : m_lenshelpId(lenshelpId)
        , m_coordinate(coordinate)
    {
    }
    int32_t getType() const override { return 195; }
    int32_t getLenshelpId() const { return m_lenshelpId; }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    const QRectF& getRectangle() const { return m_rectangle; }
    void setRectangle(const QRectF& rectangle) { m_rectangle = rectangle; }

private:
    int32_t m_lenshelpId;
    worldmap::TWorldMapCoordinate m_coordinate;
    QRectF m_rectangle {};
};

} // namespace quarn::input
