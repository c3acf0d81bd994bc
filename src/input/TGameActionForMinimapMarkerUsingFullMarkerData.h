#pragma once
// An action on a whole minimap mark: its field, icon, text and the time it was last set.

#include "input/IGameAction.h"
#include "shared/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace quarn::input {

class TGameActionForMinimapMarkerUsingFullMarkerData : public IGameAction {
public:
    TGameActionForMinimapMarkerUsingFullMarkerData(int32_t type, const worldmap::TWorldMapCoordinate& coordinate,
        uint8_t icon, const QString& description, const QDateTime& lastModified)
        : m_type(type)
        , m_coordinate(coordinate)
        , m_icon(icon)
        , m_description(description)
        , m_lastModified(lastModified)
    {
    }
    int32_t getType() const override { return m_type; }
    const worldmap::TWorldMapCoordinate& getCoordinate() const { return m_coordinate; }
    uint8_t getIcon() const { return m_icon; }
    const QString& getDescription() const { return m_description; }
    const QDateTime& getLastModified() const { return m_lastModified; }

private:
    int32_t m_type;
    worldmap::TWorldMapCoordinate m_coordinate;
    uint8_t m_icon;
    QString m_description;
    QDateTime m_lastModified;
};

} // namespace quarn::input
