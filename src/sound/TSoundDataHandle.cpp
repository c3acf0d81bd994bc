/*
 * Registers each engaged handle by its address in the entry's list, so a move has to take the old
 * address out and put the new one in. Ids start at 1, and 0 marks a handle without an entry.
 */
#include "sound/TSoundDataHandle.h"

#include "sound/TSoundDataEntry.h"

#include <algorithm>
#include <atomic>

namespace quarn::sound {

namespace {
std::atomic<int32_t> nextHandleId { 1 };
}

TSoundDataHandle::TSoundDataHandle(std::shared_ptr<TSoundDataEntry> entry)
    : m_handleId(nextHandleId++)
    , m_entry(std::move(entry))
{
    m_entry->handles.push_back(this);
}

TSoundDataHandle::TSoundDataHandle(TSoundDataHandle&& other) noexcept
{
    *this = std::move(other);
}

TSoundDataHandle& TSoundDataHandle::operator=(TSoundDataHandle&& other) noexcept
{
    if (this == &other)
        return *this;
    // Done before looking at other, so assigning an empty handle releases this one too.
    reset();
    if (!other.m_entry)
        return *this;
    m_handleId = other.m_handleId;
    m_entry = other.m_entry;
    // Both handles share one id here and unregister erases by id, so other must leave the list
    // before this one joins it.
    other.reset();
    m_entry->handles.push_back(this);
    return *this;
}

TSoundDataHandle::~TSoundDataHandle()
{
    reset();
}

void TSoundDataHandle::unregister()
{
    auto& handles = m_entry->handles;
    const int32_t id = m_handleId;
    handles.erase(std::remove_if(handles.begin(), handles.end(),
                      [id](const TSoundDataHandle* handle) { return handle->m_handleId == id; }),
        handles.end());
}

void TSoundDataHandle::reset()
{
    if (!m_entry)
        return;
    unregister();
    m_entry.reset();
    m_handleId = 0;
}

} // namespace quarn::sound
