#include "game/TPremiumMessage.h"

#include "shared/ImageProviders.h"

#include <QQmlEngine>

#include <array>

namespace quarn::game {

namespace {

// Indexed by the feature's value.
constexpr std::array<const char*, lastPremiumFeature + 1> premiumFeatureTranslationIds {
    QT_TRID_NOOP("premium_feature_areas"),
    QT_TRID_NOOP("premium_feature_offlinetraining"),
    QT_TRID_NOOP("premium_feature_spells"),
    QT_TRID_NOOP("premium_feature_travel_by_boat"),
    QT_TRID_NOOP("premium_feature_mounts"),
    QT_TRID_NOOP("premium_feature_outfits"),
    QT_TRID_NOOP("premium_feature_xp_boost"),
    QT_TRID_NOOP("premium_feature_death_penalty"),
    QT_TRID_NOOP("premium_feature_market"),
    QT_TRID_NOOP("premium_feature_house"),
    QT_TRID_NOOP("premium_feature_large_vip_list"),
    QT_TRID_NOOP("premium_feature_depot"),
    QT_TRID_NOOP("premium_feature_private_chat"),
    QT_TRID_NOOP("premium_feature_promotion"),
    QT_TRID_NOOP("dummy_unknown"),
    QT_TRID_NOOP("premium_feature_arena"),
    QT_TRID_NOOP("premium_feature_prey_slots"),
    QT_TRID_NOOP("premium_feature_imbuing"),
    QT_TRID_NOOP("premium_feature_daily_reward"),
    QT_TRID_NOOP("premium_feature_analysers"),
    QT_TRID_NOOP("premium_all_quests"),
    QT_TRID_NOOP("premium_no_login_queue"),
    QT_TRID_NOOP("premium_powerful_summons"),
    QT_TRID_NOOP("premium_guild_management"),
    QT_TRID_NOOP("premium_outfit_addons"),
    QT_TRID_NOOP("premium_premium_only_worlds"),
    QT_TRID_NOOP("premium_regenerate_faster"),
    QT_TRID_NOOP("premium_loyalty_system"),
    QT_TRID_NOOP("premium_track_more_items"),
    QT_TRID_NOOP("premium_more_soul_points"),
    QT_TRID_NOOP("premium_more_vip_groups"),
    QT_TRID_NOOP("premium_track_more_quests"),
    QT_TRID_NOOP("premium_refined_quick_loot"),
    QT_TRID_NOOP("premium_more_charms"),
    QT_TRID_NOOP("premium_stash"),
    QT_TRID_NOOP("premium_tournament"),
    QT_TRID_NOOP("premium_party_list"),
    QT_TRID_NOOP("premium_secondary_battle_lists"),
    QT_TRID_NOOP("premium_prey_hunting_task_slots"),
    QT_TRID_NOOP("premium_use_team_finder"),
    QT_TRID_NOOP("premium_use_skill_wheel"),
};

} // namespace

TPremiumMessage::TPremiumMessage(const EPremiumFeature& feature, bool largeIcons)
    : m_premiumFeature(feature)
    , m_imageUrl(shared::getImagestripUrl(
          largeIcons ? QStringLiteral("premium-icons-32x32") : QStringLiteral("premium-icons-20x20"),
          static_cast<uint>(feature)))
{
    // Screens keep these in shared maps and hand them to QML, which must never delete them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    const auto value = static_cast<std::size_t>(feature);
    if (value < premiumFeatureTranslationIds.size())
        m_message = qtTrId(premiumFeatureTranslationIds[value]);
}

TPremiumMessage::~TPremiumMessage() = default;

std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>> buildPremiumMessages(bool largeIcons)
{
    std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>> messages;
    for (uint8_t value = 0; value <= lastPremiumFeature; ++value) {
        const auto feature = static_cast<EPremiumFeature>(value);
        if (feature != EPremiumFeature::RenewPremium)
            messages.emplace(feature, std::make_shared<TPremiumMessage>(feature, largeIcons));
    }
    return messages;
}

} // namespace quarn::game
