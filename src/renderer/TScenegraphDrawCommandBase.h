#pragma once
// The id and the needs-another-update flag that every draw command carries. Ids come from
// one process-wide counter, so each newly made command is told apart from all others.

#include "renderer/IScenegraphDrawCommand.h"

namespace quarn::renderer {

class TScenegraphDrawCommandBase : public IScenegraphDrawCommand {
public:
    // Kind and id equal.
    bool isEqual(const IScenegraphDrawCommand& other) const override;
    int32_t getId() const override { return m_id; }
    bool hasChildren() const override { return false; }
    bool getNeedsAnotherUpdate() const override { return m_needsAnotherUpdate; }
    void setNeedsAnotherUpdate(bool needsAnotherUpdate) { m_needsAnotherUpdate = needsAnotherUpdate; }
    // For a command that is reused for a new frame: it counts as newly made.
    void takeNextId();

protected:
    // A new command with the next id.
    TScenegraphDrawCommandBase();
    // A copy that keeps the source's id and flag.
    TScenegraphDrawCommandBase(const TScenegraphDrawCommandBase& other) = default;
    TScenegraphDrawCommandBase& operator=(const TScenegraphDrawCommandBase&) = delete;

private:
    int32_t m_id;
    bool m_needsAnotherUpdate = false;
};

} // namespace quarn::renderer
