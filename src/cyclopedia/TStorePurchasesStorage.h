#pragma once
// What a character and its account bought in the store, as its character information tells it.

#include "protobuf/records_character.pb.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

struct TNameAndCount {
    QString name;
    int count = 0;
};

struct THouseItem {
    int id = 0;
    QString name;
    int count = 0;
};

class TStorePurchasesStorage {
public:
    explicit TStorePurchasesStorage(const protobuf::protocol::CharacterInfoStorePurchases& record);

    // Seconds.
    int remainingStoreExperienceBoost = 0;
    int remainingDailyRewardExperienceBoost = 0;
    uint8_t preySlots = 0;
    uint8_t preyWildcards = 0;
    uint8_t collectionTokens = 0;
    uint8_t hirelings = 0;
    bool charmExpansion = false;
    // Translated; a job the client does not know is an empty text.
    std::vector<QString> hirelingJobs;
    std::vector<TNameAndCount> hirelingOutfits;
    std::vector<TNameAndCount> storeBlessings;
    std::vector<THouseItem> houseItems;
};

} // namespace quarn::cyclopedia
