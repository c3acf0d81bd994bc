#pragma once
// What one inventory or container slot shows, as the render provider assembles it for the
// slot's QML object.

#include "container/TContainer.h"

#include <QString>

#include <cstdint>

namespace quarn::container {

struct TContainerSlotData {
    int32_t slotId = 0;
    TContainerObject object;
    QString text;
    bool acceptsDrop = false;
    bool hasObject = false;
    bool isUpdatable = false;
    int32_t tutorialMarkerId = 0;
    QString lootContainerTooltip;
};

} // namespace quarn::container
