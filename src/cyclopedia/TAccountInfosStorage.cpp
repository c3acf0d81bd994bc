/*
 * Copies the account record into plain members on construction, so the object does not depend on
 * the message afterwards.
 */
#include "cyclopedia/TAccountInfosStorage.h"

namespace quarn::cyclopedia {

TAccountInfosStorage::TAccountInfosStorage(const protobuf::protocol::CharacterInfoAccountInfos& record)
    : canShowAccountInfos(record.can_show_account_infos())
    , online(record.is_online())
    , premium(record.is_premium())
    , loyaltyTitle(QString::fromStdString(record.loyalty_title()))
{
    badges.reserve(static_cast<size_t>(record.badges_size()));
    // Badges keep the order of the message; the empty string stands for the description it does
    // not carry.
    for (const protobuf::protocol::FriendAccountSearchBadgeInfo& badge : record.badges())
        badges.push_back({ badge.badge_id(), QString::fromStdString(badge.badge_name()), QString(), true, true });
}

} // namespace quarn::cyclopedia
