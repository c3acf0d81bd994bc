#pragma once
// One category of textual highlights (skills, quests, ...) the player may feature in the auction
// of the own character, with its entries in the server's order.

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::trade {

struct TCharacterTradeHighlightCategory {
    struct TEntry {
        int32_t highlightId = 0;
        QString text;

        bool operator==(const TEntry& other) const { return highlightId == other.highlightId && text == other.text; }
    };

    int32_t category = 0;
    QString categoryText;
    std::vector<TEntry> entries;

    bool operator==(const TCharacterTradeHighlightCategory& other) const
    {
        return category == other.category && categoryText == other.categoryText && entries == other.entries;
    }
};

} // namespace quarn::trade
