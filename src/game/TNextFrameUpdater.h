#pragma once
// Advances the time-dependent state of one game session to the predicted presentation time
// of the next frame, in a fixed order, before the viewport, camera and draw list follow.
// The session lists the participants in one table; a feature whose storage keeps time adds
// its row there, in its place.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarn::game {

class TNextFrameUpdater {
public:
    // One participant: advances its object to the time stamp. It holds the object, so the updater keeps every
    // participant alive as long as it lives.
    using TParticipant = std::function<void(int64_t)>;

    // The participant calling `advance` on `object`.
    template <typename T, typename TAdvance>
    static TParticipant participant(std::shared_ptr<T> object, TAdvance advance)
    {
        return [object = std::move(object), advance](int64_t timestamp) { ((*object).*advance)(timestamp); };
    }

    // The participants in the order in which they advance.
    explicit TNextFrameUpdater(std::vector<TParticipant> participants);
    virtual ~TNextFrameUpdater() = default;

    // Every participant gets the same time stamp, once.
    virtual void update(int64_t timestamp);

private:
    std::vector<TParticipant> m_participants;
};

} // namespace quarn::game
