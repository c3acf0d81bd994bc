/*
 * Converts the protobuf record once, in the constructor, into Qt strings and plain numbers. The
 * object holds its own copies afterwards and does not refer to the record again. Each list keeps
 * the record's order.
 */
#include "cyclopedia/TStorePurchasesStorage.h"

namespace quarn::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

// Takes an int because protobuf hands out the elements of a repeated enum field as ints.
QString hirelingJobText(int job)
{
    switch (job) {
    case pp::BANKER:
        return qtTrId("charinfo_hireling_job_banker");
    case pp::TRADER:
        return qtTrId("charinfo_hireling_job_trader");
    case pp::COOK:
        return qtTrId("charinfo_hireling_job_cook");
    case pp::STEWARD:
        return qtTrId("charinfo_hireling_job_steward");
    default:
        return {};
    }
}

// Works for any detail message with name() and count(), which is how outfits and blessings share
// it.
template <class TDetail>
std::vector<TNameAndCount> namesAndCounts(const google::protobuf::RepeatedPtrField<TDetail>& list)
{
    std::vector<TNameAndCount> result;
    result.reserve(static_cast<size_t>(list.size()));
    for (const TDetail& detail : list)
        result.push_back({ QString::fromStdString(detail.name()), static_cast<int>(detail.count()) });
    return result;
}

} // namespace

TStorePurchasesStorage::TStorePurchasesStorage(const pp::CharacterInfoStorePurchases& record)
    : remainingStoreExperienceBoost(static_cast<int>(record.store_xp_boost_remaining_seconds()))
    , remainingDailyRewardExperienceBoost(static_cast<int>(record.daily_reward_xp_boost_remaining_seconds()))
    , preySlots(static_cast<uint8_t>(record.prey_slots()))
    , preyWildcards(static_cast<uint8_t>(record.prey_wildcards()))
    , collectionTokens(static_cast<uint8_t>(record.collection_tokens()))
    , hirelings(static_cast<uint8_t>(record.hireling_count()))
    , charmExpansion(record.has_charm_expansion())
    , hirelingOutfits(namesAndCounts(record.hireling_outfits()))
    , storeBlessings(namesAndCounts(record.store_blessings()))
{
    // House items also carry a type id, so they are built here and not through namesAndCounts.
    houseItems.reserve(static_cast<size_t>(record.house_items_size()));
    for (const pp::CharacterInfoHouseItemDetail& item : record.house_items())
        houseItems.push_back(
            { static_cast<int>(item.type_id()), QString::fromStdString(item.name()), static_cast<int>(item.count()) });
    hirelingJobs.reserve(static_cast<size_t>(record.hireling_jobs_size()));
    // An unknown job is still added, as an empty text, so the list has as many entries as the
    // record has jobs.
    for (const int job : record.hireling_jobs())
        hirelingJobs.push_back(hirelingJobText(job));
}

} // namespace quarn::cyclopedia
