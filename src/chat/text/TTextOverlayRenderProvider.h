#pragma once
// Reads the session's on-map texts for the speech-bubble overlay: the fixed text areas that
// changed since the last frame, and this frame's texts over map fields.

#include "chat/text/TSpeechBubbleEntry.h"

#include <array>
#include <memory>
#include <vector>

namespace quarn::chat {

class TTextStorage;

class TTextOverlayRenderProvider {
public:
    static constexpr int fixedAreaCount = 4;

    explicit TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> textStorage);
    virtual ~TTextOverlayRenderProvider() = default;

    // The areas 0 to 3 whose entry differs from the one returned before, in area order.
    virtual std::vector<TSpeechBubbleEntry> collectChangedFixedEntries();
    // Valid until the next call, which overwrites the entries in place so that a steady frame allocates nothing.
    virtual const std::vector<TSpeechBubbleEntry>& collectFieldTextEntries();

private:
    TSpeechBubbleEntry readFixedEntry(int32_t kind) const;

    std::vector<TSpeechBubbleEntry> m_fieldTextEntries;
    std::shared_ptr<TTextStorage> m_textStorage;
    std::array<TSpeechBubbleEntry, fixedAreaCount + 1> m_lastEntries;
};

} // namespace quarn::chat
