#pragma once
// Keeps one sound's data in use for as long as it lives: the cache never drops an entry with a handle. Move-only.

#include <cstdint>
#include <memory>

namespace quarn::sound {

struct TSoundDataEntry;

class TSoundDataHandle {
public:
    TSoundDataHandle() = default;
    explicit TSoundDataHandle(std::shared_ptr<TSoundDataEntry> entry);
    TSoundDataHandle(TSoundDataHandle&& other) noexcept;
    TSoundDataHandle& operator=(TSoundDataHandle&& other) noexcept;
    TSoundDataHandle(const TSoundDataHandle&) = delete;
    TSoundDataHandle& operator=(const TSoundDataHandle&) = delete;
    ~TSoundDataHandle();

    void reset();
    bool isEngaged() const { return m_entry != nullptr; }
    int32_t handleId() const { return m_handleId; }
    // The entry while engaged, else nothing.
    TSoundDataEntry* entry() const { return m_entry.get(); }

private:
    void unregister();

    int32_t m_handleId = 0;
    std::shared_ptr<TSoundDataEntry> m_entry;
};

} // namespace quarn::sound
