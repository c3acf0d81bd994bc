#include "input/TGameActionAddGUITutorialMarker.h"

#include <atomic>

namespace quarn::input {

namespace {

std::atomic<int32_t> lastMarkerId { 0 };

} // namespace

TGameActionAddGUITutorialMarker::TGameActionAddGUITutorialMarker(
    const std::shared_ptr<IGameActionContext>& locationContext,
    const std::shared_ptr<IGameActionContext>& objectContext)
    : TGameActionSimple(215)
    , m_locationContext(locationContext)
    , m_objectContext(objectContext)
    , m_markerId(++lastMarkerId)
{
}

} // namespace quarn::input
