#pragma once
// The test world's highscores: answers every highscore request with a page of the world's list, filtered by
// vocation and paged as asked; the player's own row is marked and found by the request for the own place.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldHighscores {
public:
    static constexpr uint8_t ClientHighscores = 0xB1;

    TTestWorldHighscores(const TTestWorldDescription& description, std::function<void(const QString&)> log);

    // Reads a highscores request and sets `answer` to its reply for the character `characterName`; false for any
    // other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const QString& characterName,
        QByteArray& answer);

private:
    const TTestWorldDescription& m_description;
    std::function<void(const QString&)> m_log;
};

} // namespace quarn::testworld
