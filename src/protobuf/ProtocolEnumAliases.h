// Second names under which parts of the protocol know some of the protocol enumerations.
// Each enumeration is declared once in the schema; these aliases let code use either name.
#pragma once

#include "protobuf/protocol_enums.pb.h"

namespace quarn::protobuf::protocol {

using EWorldType = EPvpType;
using EPlayericon = EPlayerIcon;
using ECreatureicon = ECreatureIcon;
using ECharacterinfoData = ECharacterInfoDataType;
using EFriendsystemDatatype = EFriendSystemDataType;
using EFriendsystemError = EFriendSystemError;
using EFriendsystemGroup = EFriendSystemGroup;
using EMissileEffect = EMissileEffectKind;
using EOutfitAvailability = EOutfitOwnership;
using EDailyRewardSelection = EDailyRewardItemsType;
using EProtocolChatmessageMode = EChatmessageMode;
using EMarketOffer = EMarketOfferEnd;
using ETeamFinderActivty = ETeamFinderActivity;
using EProtocolTeamFinderStatus = ETeamFinderStatus;
using ECategory = EObjectCategory;

} // namespace quarn::protobuf::protocol
