#include "renderer/TScenegraphDrawCommandBase.h"

namespace quarn::renderer {

namespace {
// Commands are made on the GUI thread, or during synchronisation while it waits: never at once.
int32_t nextDrawCommandId = 0;
} // namespace

TScenegraphDrawCommandBase::TScenegraphDrawCommandBase()
    : m_id(nextDrawCommandId++)
{
}

void TScenegraphDrawCommandBase::takeNextId()
{
    m_id = nextDrawCommandId++;
}

bool TScenegraphDrawCommandBase::isEqual(const IScenegraphDrawCommand& other) const
{
    return getKind() == other.getKind() && m_id == other.getId();
}

} // namespace quarn::renderer
