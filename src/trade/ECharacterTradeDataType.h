#pragma once
// Which part of the character auction's configuration a server message carried; the storage
// names the part it replaced when it announces a change.

#include <QMetaType>

#include <cstdint>

namespace quarn::trade {

enum class ECharacterTradeDataType : int32_t {
    BaseData = 0,
    HighlightsItemsData = 1,
    HighlightsStoreItemsData = 2,
    HighlightsTextualData = 3,
    Summary = 4,
};

} // namespace quarn::trade

Q_DECLARE_METATYPE(quarn::trade::ECharacterTradeDataType)
