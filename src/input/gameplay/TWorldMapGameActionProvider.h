#pragma once
// What the player can do at a point of the world map: walking there, the actions of the objects
// and the creature found there, browsing and reporting the field, the context menu, and the one
// action a plain click performs (the smart click), as one ordered list.

#include "input/ContextMenuTemplates.h"

#include <QPoint>

#include <memory>

namespace quarn::input {
class TGenericObjectGameActionProvider;
}
namespace quarn::renderer {
class TWorldMapPicker;
}

namespace quarn::worldmap {

class TWorldMapGameActionProvider {
public:
    TWorldMapGameActionProvider(std::shared_ptr<renderer::TWorldMapPicker> picker,
        std::shared_ptr<input::TGenericObjectGameActionProvider> objectActionProvider);
    virtual ~TWorldMapGameActionProvider() = default;

    // The point is in map pixels. Where nothing can be picked only the actions of creature 0.
    virtual input::TGameActionList getGameActionsAtPoint(const QPoint& point) const;
    virtual void setCanReportBugs(bool canReportBugs);

private:
    const std::shared_ptr<renderer::TWorldMapPicker> m_picker;
    const std::shared_ptr<input::TGenericObjectGameActionProvider> m_objectActionProvider;
    bool m_canReportBugs = false;
};

} // namespace quarn::worldmap
