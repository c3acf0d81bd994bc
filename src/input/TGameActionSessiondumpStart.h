#pragma once
// Asks the game client to play a recorded session: where the recording and its hint document
// lie, what its catalogue entry says of it, and whether it is the tutorial.

#include "input/TGameActionSimple.h"

#include <QUrl>

namespace quarn::input {

class TGameActionSessiondumpStart : public TGameActionSimple {
public:
    // The kind value of a recording played as the tutorial; any other value plays a plain replay.
    static constexpr int32_t tutorialKind = 1;

    TGameActionSessiondumpStart(const QUrl& sessiondumpUrl, const QUrl& hintsUrl, int32_t fileSize,
        int64_t durationMilliseconds, int32_t autoplayIndex, int32_t kind)
        : TGameActionSimple(211)
        , m_sessiondumpUrl(sessiondumpUrl)
        , m_hintsUrl(hintsUrl)
        , m_fileSize(fileSize)
        , m_durationMilliseconds(durationMilliseconds)
        , m_autoplayIndex(autoplayIndex)
        , m_kind(kind)
    {
    }
    const QUrl& getSessiondumpUrl() const { return m_sessiondumpUrl; }
    // Empty when the recording has no hint document.
    const QUrl& getHintsUrl() const { return m_hintsUrl; }
    int32_t getFileSize() const { return m_fileSize; }
    int64_t getDurationMilliseconds() const { return m_durationMilliseconds; }
    int32_t getAutoplayIndex() const { return m_autoplayIndex; }
    int32_t getKind() const { return m_kind; }
    bool isTutorial() const { return m_kind == tutorialKind; }

private:
    QUrl m_sessiondumpUrl;
    QUrl m_hintsUrl;
    int32_t m_fileSize;
    int64_t m_durationMilliseconds;
    int32_t m_autoplayIndex;
    int32_t m_kind;
};

} // namespace quarn::input
