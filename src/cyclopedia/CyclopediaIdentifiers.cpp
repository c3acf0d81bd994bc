/*
 * Makes the cyclopedia's identifiers known to Qt's type system by name.
 */
#include "cyclopedia/CyclopediaIdentifiers.h"

namespace quarn::cyclopedia {

void registerCyclopediaMetaTypes()
{
    // This and THouseID are aliases of plain integers; a queued signal spelled with the alias
    // needs that name registered too.
    qRegisterMetaType<TMonsterRaceID>("quarn::cyclopedia::TMonsterRaceID");
    qRegisterMetaType<THouseID>("quarn::cyclopedia::THouseID");
    qRegisterMetaType<EHouseAction>("quarn::cyclopedia::EHouseAction");
    qRegisterMetaType<THouseActionErrorCode>("quarn::cyclopedia::THouseActionErrorCode");
    qRegisterMetaType<ECharacterInfoDataType>("quarn::cyclopedia::ECharacterInfoDataType");
    qRegisterMetaType<ECharacterInfoErrorType>("quarn::cyclopedia::ECharacterInfoErrorType");
}

} // namespace quarn::cyclopedia
