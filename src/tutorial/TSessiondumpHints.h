#pragma once
// The tutorial's hint document, read strictly: the outfit the player's character wears during
// the tutorial replay (one for male, one for female characters) and the hints in time order.

#include "appearances/TOutfitConfiguration.h"
#include "tutorial/TSessiondumpHintBase.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstanceFactory;
class TOutfitAppearanceInstance;
} // namespace quarn::appearances

namespace quarn::tutorial {

class TSessiondumpHints {
public:
    // The outfit of one sex, as the document gives it.
    struct TOutfit {
        uint16_t outfitId = 0;
        appearances::TOutfitConfiguration configuration;
    };

    static constexpr const char* invalidDocumentError = "Invalid sessiondump hints json document";
    static constexpr const char* invalidTimestampError = "Invalid timeststamp in sessiondump hints json document";
    // Far above any tutorial's document; the bounds keep a hostile download from stalling the GUI thread.
    static constexpr int64_t maximumDocumentBytes = 4 * 1024 * 1024;
    static constexpr size_t maximumHintCount = 10000;

    // Throws std::invalid_argument with one of the fixed error texts on a malformed document or one with
    // more than maximumHintCount hints.
    explicit TSessiondumpHints(const QJsonDocument& Document);
    virtual ~TSessiondumpHints();

    // A new outfit instance for the male or female outfit, without a mount.
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> getOutfit(
        bool Male, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& AppearanceInstanceFactory) const;
    virtual std::vector<std::shared_ptr<TSessiondumpHintBase>> getHints() const;
    // Keeps the hints in time order; hints due at the same time stay in the order they were added.
    virtual void addHint(std::shared_ptr<TSessiondumpHintBase> Hint);
    // The first hint in time order that is not done yet; null once every hint is done. Hints are only
    // ever marked done, so the search goes on from where the last one stopped.
    virtual std::shared_ptr<TSessiondumpHintBase> getNextPendingHint() const;
    // Marks every pending hint due strictly before `Timestamp` as done (the replay jumped past
    // them); a hint due exactly then stays pending. Done hints stay done.
    virtual void markHintsBeforeAsDone(int64_t Timestamp);

private:
    TOutfit m_maleOutfit;
    TOutfit m_femaleOutfit;
    std::vector<std::shared_ptr<TSessiondumpHintBase>> m_hints;
    // Every hint before this index is done.
    mutable size_t m_firstPending = 0;
};

} // namespace quarn::tutorial
