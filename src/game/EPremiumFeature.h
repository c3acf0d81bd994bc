#pragma once
// The premium features the client advertises; the values are those of the server's premium
// triggers, so a trigger converts by value.

#include <cstdint>

namespace quarn::game {

enum class EPremiumFeature : uint8_t {
    AllAreas = 0,
    TrainOffline = 1,
    AllSpells = 2,
    TravelFaster = 3,
    RideMounts = 4,
    AllOutfits = 5,
    ExperienceBoost = 6,
    DeathPenalty = 7,
    Market = 8,
    RentHouses = 9,
    VipList = 10,
    DepotSpace = 11,
    InvitePrivateChat = 12,
    ClassPromotion = 13,
    RenewPremium = 14,
    Arena = 15,
    PreySlots = 16,
    Imbuing = 17,
    DailyReward = 18,
    Analysers = 19,
    AllQuests = 20,
    NoLoginQueue = 21,
    PowerfulSummons = 22,
    GuildManagement = 23,
    OutfitAddons = 24,
    PremiumOnlyWorlds = 25,
    RegenerateFaster = 26,
    LoyaltySystem = 27,
    TrackMoreItems = 28,
    MoreSoulPoints = 29,
    MoreVipGroups = 30,
    TrackMoreQuests = 31,
    RefinedQuickLoot = 32,
    MoreCharms = 33,
    Stash = 34,
    Tournament = 35,
    PartyList = 36,
    SecondaryBattleLists = 37,
    PreyHuntingTaskSlots = 38,
    UseTeamFinder = 39,
    SkillWheel = 40,
};

constexpr uint8_t lastPremiumFeature = static_cast<uint8_t>(EPremiumFeature::SkillWheel);

} // namespace quarn::game
