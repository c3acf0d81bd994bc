#pragma once
// The test world's highscores: answers every highscore request with a page of the world's list, filtered by
// vocation and paged as asked; the player's own row is marked and found by the request for the own place. A character
// that has gained experience in the world stands in the list with the level and experience it has reached.

#include "TTestWorldDescription.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>

namespace quarn::testworld {

class TTestWorldHighscores {
public:
    static constexpr uint8_t ClientHighscores = 0xB1;

    TTestWorldHighscores(const TTestWorldDescription& description, std::function<void(const QString&)> log);

    // Reads a highscores request and sets `answer` to its reply for the character `characterName`, with the figures
    // that characters have `reached` since the world started; false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const QString& characterName,
        const std::map<QString, testsupport::peers::TPeerPlayerFigures>& reached, QByteArray& answer);

private:
    const TTestWorldDescription& m_description;
    std::function<void(const QString&)> m_log;
};

} // namespace quarn::testworld
