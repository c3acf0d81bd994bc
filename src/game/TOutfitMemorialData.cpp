/*
 * Copies the outfit memorial message into the value its dialog shows. The costs are converted one
 * by one, while the owner lists share one helper that decodes the names and appends them.
 */
#include "game/TOutfitMemorialData.h"

namespace quarn::game {

TOutfitMemorialData makeOutfitMemorialData(const protobuf::protocol::GameserverMessageOutfitMemorial& message)
{
    TOutfitMemorialData data;
    // The casts go to a signed type, where a cost above 2,147,483,647 does not fit: 4,294,967,295
    // would become -1.
    data.baseGoldenOutfitCost = int32_t(message.golden_outfit_base_cost());
    data.oneAddonGoldenOutfitCost = int32_t(message.golden_outfit_one_addon_cost());
    data.fullGoldenOutfitCost = int32_t(message.golden_outfit_full_cost());
    data.baseTokenOutfitSilverToken = int32_t(message.token_outfit_base_silver_tokens());
    data.baseTokenOutfitGoldToken = int32_t(message.token_outfit_base_gold_tokens());
    data.oneAddonTokenOutfitSilverToken = int32_t(message.token_outfit_one_addon_silver_tokens());
    data.oneAddonTokenOutfitGoldToken = int32_t(message.token_outfit_one_addon_gold_tokens());
    data.fullTokenOutfitSilverToken = int32_t(message.token_outfit_full_silver_tokens());
    data.fullTokenOutfitGoldToken = int32_t(message.token_outfit_full_gold_tokens());
    // The helper adds to what a list already holds; the result is exact because the lists of the
    // new value start empty.
    appendUtf8TextsToStringList(message.golden_outfit_base_owners(), data.baseGoldenOutfitOwners);
    appendUtf8TextsToStringList(message.golden_outfit_one_addon_owners(), data.oneAddonGoldenOutfitOwners);
    appendUtf8TextsToStringList(message.golden_outfit_full_owners(), data.fullGoldenOutfitOwners);
    appendUtf8TextsToStringList(message.token_outfit_base_owners(), data.baseTokenOutfitOwners);
    appendUtf8TextsToStringList(message.token_outfit_one_addon_owners(), data.oneAddonTokenOutfitOwners);
    appendUtf8TextsToStringList(message.token_outfit_full_owners(), data.fullTokenOutfitOwners);
    return data;
}

// Does not clear the list first, so a second call with the same texts adds them again behind the
// first ones, and a field without texts leaves the list as it was.
void appendUtf8TextsToStringList(const google::protobuf::RepeatedPtrField<std::string>& texts, QStringList& list)
{
    for (const std::string& text : texts)
        list.append(QString::fromStdString(text));
}

} // namespace quarn::game
