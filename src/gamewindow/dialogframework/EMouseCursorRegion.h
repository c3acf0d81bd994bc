#pragma once
// The screen regions whose owners choose the mouse cursor shown over them.

namespace quarn::gamewindow {

enum EMouseCursorRegion : int {
    MapWindowRegion = 1,
    BattleListRegion = 2,
    ContainerRegion = 3,
    ContainerNoDropRegion = 4,
    MinimapRegion = 5,
    TutorialOverlayRegion = 6,
    CyclopediaMapRegion = 7,
};

} // namespace quarn::gamewindow
