#pragma once
// A character's account as its character information shows it beside the general statistics.

#include "friends/TAccountBadge.h"
#include "protobuf/records_character.pb.h"

#include <QString>

#include <vector>

namespace quarn::cyclopedia {

class TAccountInfosStorage {
public:
    // The reply names badges only; each is unlocked and visible, without a description.
    explicit TAccountInfosStorage(const protobuf::protocol::CharacterInfoAccountInfos& record);

    bool canShowAccountInfos = false;
    bool online = false;
    bool premium = false;
    QString loyaltyTitle;
    std::vector<friends::TAccountBadge> badges;
};

} // namespace quarn::cyclopedia
