#pragma once
// What the map shows about one area of the world in its caption: the name in its colour,
// imminent raids and improved respawn. A click on a caption hands it on.

#include <QColor>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace quarn::cyclopedia {

struct TAreaData {
    // Which of the two captioned kinds of map-area entries it came from; kind 1 fades the other way.
    uint16_t kind = 0;
    uint16_t areaId = 0;
    QString caption;
    uint8_t imminentRaids = 0;
    QColor captionColor = QColor::fromRgb(0, 0, 0, 0);
    bool improvedRespawnActive = false;
};

// So that the data can travel through queued connections; repeated calls are cheap.
void registerAreaDataMetaType();

} // namespace quarn::cyclopedia

Q_DECLARE_METATYPE(quarn::cyclopedia::TAreaData)
