#pragma once
// What a container window shows of one open container, as the render provider assembles it:
// its caption, page figures, flags, the container object and the objects of the shown page.

#include "container/TContainer.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::container {

struct TContainerRenderInformation {
    QString caption;
    int32_t numberOfPages = 0;
    int32_t currentPage = 0;
    int32_t slotsPerPage = 0;
    int32_t numberOfObjects = 0;
    int32_t firstIndex = 0;
    bool hasParent = false;
    bool isSearchable = false;
    bool isUpdatable = false;
    // The caller's flag, handed back unchanged.
    bool callerFlag = false;
    bool hasPossiblyMorePages = false;
    TContainerObject containerObject;
    TContainerObjects objects;
    // One marker per slot of the page, or empty when no slot has one.
    std::vector<int32_t> tutorialMarkerIds;
};

} // namespace quarn::container
