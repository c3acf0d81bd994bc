#pragma once
// The test world's character auction: the base data request is answered with the character, the world's limits and
// sell conditions, the highlights request with the objects, store objects and textual highlights, and a checked
// configuration with the fee and errors; a check and a confirmation are logged with what the player chose.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldCharacterTrade {
public:
    static constexpr uint8_t ClientConfigurationAction = 0x76;

    TTestWorldCharacterTrade(const TCharacterTradeDescription& description, std::function<void(const QString&)> log);

    // Reads one auction request of `character` and sets `answer` to the messages that answer it; false for any other
    // opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const TCharacterDescription* character,
        QByteArray& answer);

private:
    QByteArray baseData(const TCharacterDescription& character) const;
    QByteArray highlights() const;
    QByteArray summary() const;
    // The player's choice of a check or a confirmation, as the log shows it; empty when the request was cut short.
    static QString readChoice(testsupport::peers::TPeerFieldReader& reader);

    const TCharacterTradeDescription& m_description;
    std::function<void(const QString&)> m_log;
};

} // namespace quarn::testworld
