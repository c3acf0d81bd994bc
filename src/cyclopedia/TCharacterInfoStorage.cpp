/*
 * Holds the kinds of information behind pointers, where null means not held and an empty list is a
 * valid answer. A setter stores its data first and then emits infoUpdated, so a directly connected
 * slot reads the new state through the getters. Achievements differ: their object lives from
 * construction on and carries a loaded flag instead. The clear methods do not emit infoUpdated, so
 * code that clears has to refresh its own view.
 */
#include "cyclopedia/TCharacterInfoStorage.h"

#include "cyclopedia/TAccountInfosStorage.h"
#include "cyclopedia/TCharacterTitlesInfoStorage.h"
#include "cyclopedia/TCombatPlayerStatisticsProvider.h"
#include "cyclopedia/TGeneralPlayerStatisticsProvider.h"
#include "cyclopedia/TStorePurchasesStorage.h"

namespace quarn::cyclopedia {

namespace {

using T = ECharacterInfoDataType;

// Lets the list getters return a reference even when nothing is held: the static empty list, one
// per entry type, outlives the call. A reference to a held list is valid only until its kind is
// set again or cleared, since both destroy the old vector; copy the list to keep it longer.
template <class TEntry> const std::vector<TEntry>& heldOrEmpty(const std::unique_ptr<std::vector<TEntry>>& list)
{
    static const std::vector<TEntry> empty;
    return list ? *list : empty;
}

} // namespace

TCharacterInfoStorage::TCharacterInfoStorage()
    : m_achievements(std::make_shared<TAchievementStorage>())
{
    registerCyclopediaMetaTypes();
}

TCharacterInfoStorage::~TCharacterInfoStorage() = default;

// Tells an empty answer from no answer, which the list getters cannot. After setDeaths with no
// deaths, getDeaths() is empty and this returns true for DEATHS; after clearInfo(DEATHS) the list
// is still empty but this returns false.
bool TCharacterInfoStorage::hasInfo(ECharacterInfoDataType dataType) const
{
    switch (dataType) {
    case T::CHARACTER:
        return m_baseInfo != nullptr;
    case T::GENERAL_STATS:
        return m_generalStatistics != nullptr;
    case T::COMBAT_STATS:
        return m_combatStatistics != nullptr;
    case T::DEATHS:
        return m_deaths != nullptr;
    case T::KILLS:
        return m_kills != nullptr;
    // The achievement object exists from the start, so its pointer says nothing about whether a
    // reply came; the flag set by setAchievements does.
    case T::ACHIEVEMENTS:
        return m_achievements->loaded;
    case T::ITEMS:
        return m_items != nullptr;
    case T::OUTFITS_MOUNTS_SUMMONS:
        return m_outfitsMountsSummonSkins != nullptr;
    case T::STORE_PURCHASES:
        return m_storePurchases != nullptr;
    case T::INSPECT_CHARACTER:
        return m_inspection != nullptr;
    case T::TITLES:
        return m_titles != nullptr;
    // Reported as not held even while m_accountInfos is set, so a true result cannot be expected
    // after setAccountInfos.
    case T::ACCOUNT_INFOS:
    case T::INSPECT_CHARACTER_SKILLWHEEL:
        return false;
    }
    return false;
}

void TCharacterInfoStorage::clearInfo(ECharacterInfoDataType dataType)
{
    switch (dataType) {
    case T::CHARACTER:
        m_baseInfo.reset();
        break;
    case T::GENERAL_STATS:
        m_generalStatistics.reset();
        break;
    case T::COMBAT_STATS:
        m_combatStatistics.reset();
        break;
    case T::DEATHS:
        m_deaths.reset();
        break;
    case T::KILLS:
        m_kills.reset();
        break;
    case T::ACHIEVEMENTS:
        // Emptied in place, not replaced: anyone who took the pointer from getAchievements() goes
        // on sharing the same object.
        m_achievements->clear();
        break;
    case T::ITEMS:
        m_items.reset();
        break;
    case T::OUTFITS_MOUNTS_SUMMONS:
        m_outfitsMountsSummonSkins.reset();
        break;
    case T::STORE_PURCHASES:
        m_storePurchases.reset();
        break;
    case T::INSPECT_CHARACTER:
        m_inspection.reset();
        break;
    // Clearing one of these kinds does nothing. Titles are dropped by clearAll, and account
    // information stays until setAccountInfos replaces it.
    case T::ACCOUNT_INFOS:
    case T::TITLES:
    case T::INSPECT_CHARACTER_SKILLWHEEL:
        break;
    }
}

void TCharacterInfoStorage::clearAll()
{
    // Walks the enum by value, so it relies on CHARACTER to INSPECT_CHARACTER being one unbroken
    // range. A kind placed outside that range is not reached and needs its own reset, as the
    // titles have below.
    for (int kind = static_cast<int>(T::CHARACTER); kind <= static_cast<int>(T::INSPECT_CHARACTER); ++kind)
        clearInfo(static_cast<T>(kind));
    m_titles.reset();
    // clearInfo leaves the page numbers alone, so they are reset here; 1 is also their initial
    // value, which makes an unanswered list read as page 1 of 1.
    m_deathsPage = m_deathsPageCount = m_killsPage = m_killsPageCount = 1;
}

// Returns a copy, so unlike the list references it stays usable after the next reply or a clear.
TCharacterBaseInfo TCharacterInfoStorage::getCharacterBaseInfo() const
{
    return m_baseInfo ? *m_baseInfo : TCharacterBaseInfo();
}

// Null until a reply is set and again after a clear, so callers must check. A caller that keeps
// the pointer keeps the old provider alive, but does not see its replacement; fetch it again on
// infoUpdated.
std::shared_ptr<TGeneralPlayerStatisticsProvider> TCharacterInfoStorage::getGeneralStatisticsProvider() const
{
    return m_generalStatistics;
}

std::shared_ptr<TCombatPlayerStatisticsProvider> TCharacterInfoStorage::getCombatStatisticsProvider() const
{
    return m_combatStatistics;
}

const std::vector<TCharacterInfoDeath>& TCharacterInfoStorage::getDeaths() const
{
    return heldOrEmpty(m_deaths);
}
const std::vector<TCharacterInfoKill>& TCharacterInfoStorage::getKills() const
{
    return heldOrEmpty(m_kills);
}

const std::vector<TCharacterInfoItemEntry>& TCharacterInfoStorage::getItems() const
{
    return heldOrEmpty(m_items);
}

std::shared_ptr<TOutfitsMountsSummonSkinsStorage> TCharacterInfoStorage::getOutfitsMountsSummonSkins() const
{
    return m_outfitsMountsSummonSkins;
}

// Joins the three lists by copying each element into the variant, whose active type tells what it
// is. With 3 outfits, 2 mounts and 1 summon skin the result has 6 elements: outfits at 0 to 2,
// mounts at 3 and 4, the skin at 5. It is empty when nothing is held.
std::vector<TOutfitMountOrSummonSkin> TCharacterInfoStorage::getOutfitsMountsSummonSkinsList() const
{
    std::vector<TOutfitMountOrSummonSkin> list;
    if (!m_outfitsMountsSummonSkins)
        return list;
    const TOutfitsMountsSummonSkinsStorage& held = *m_outfitsMountsSummonSkins;
    list.reserve(held.outfits.size() + held.mounts.size() + held.summonSkins.size());
    list.insert(list.end(), held.outfits.begin(), held.outfits.end());
    list.insert(list.end(), held.mounts.begin(), held.mounts.end());
    list.insert(list.end(), held.summonSkins.begin(), held.summonSkins.end());
    return list;
}

std::shared_ptr<TStorePurchasesStorage> TCharacterInfoStorage::getStorePurchases() const
{
    return m_storePurchases;
}

const std::vector<TCharacterInfoInspectEntry>& TCharacterInfoStorage::getInspection() const
{
    return heldOrEmpty(m_inspection);
}

std::shared_ptr<TAccountInfosStorage> TCharacterInfoStorage::getAccountInfos() const
{
    return m_accountInfos;
}
std::shared_ptr<TCharacterTitlesInfoStorage> TCharacterInfoStorage::getTitles() const
{
    return m_titles;
}

void TCharacterInfoStorage::setCharacterBaseInfo(const TCharacterBaseInfo& info)
{
    m_baseInfo = std::make_unique<TCharacterBaseInfo>(info);
    emit infoUpdated(T::CHARACTER);
}

void TCharacterInfoStorage::setGeneralStatistics(std::shared_ptr<TGeneralPlayerStatisticsProvider> provider)
{
    // A null provider is accepted: it leaves the kind not held, yet the update is still announced.
    m_generalStatistics = std::move(provider);
    emit infoUpdated(T::GENERAL_STATS);
}

void TCharacterInfoStorage::setCombatStatistics(std::shared_ptr<TCombatPlayerStatisticsProvider> provider)
{
    m_combatStatistics = std::move(provider);
    emit infoUpdated(T::COMBAT_STATS);
}

void TCharacterInfoStorage::setDeaths(std::vector<TCharacterInfoDeath> deaths, int page, int pageCount)
{
    m_deaths = std::make_unique<std::vector<TCharacterInfoDeath>>(std::move(deaths));
    // The page numbers change together with the list and before the signal, so a slot never pairs
    // new deaths with the old page. They are stored as given, without a range check.
    m_deathsPage = page;
    m_deathsPageCount = pageCount;
    emit infoUpdated(T::DEATHS);
}

void TCharacterInfoStorage::setKills(std::vector<TCharacterInfoKill> kills, int page, int pageCount)
{
    m_kills = std::make_unique<std::vector<TCharacterInfoKill>>(std::move(kills));
    m_killsPage = page;
    m_killsPageCount = pageCount;
    emit infoUpdated(T::KILLS);
}

void TCharacterInfoStorage::setAchievements(
    uint16_t pointsSum, uint16_t totalSecretAchievements, std::vector<TCharacterInfoAchievement> achievements)
{
    // The two totals are overwritten while the achievements are added to those already there, so a
    // full reload needs clearInfo(ACHIEVEMENTS) first.
    m_achievements->achievementPointsSum = pointsSum;
    m_achievements->totalSecretAchievements = totalSecretAchievements;
    for (TCharacterInfoAchievement& achievement : achievements)
        m_achievements->addAchievement(std::move(achievement));
    // Set even for an empty list, so a character without achievements counts as answered.
    m_achievements->loaded = true;
    emit infoUpdated(T::ACHIEVEMENTS);
}

void TCharacterInfoStorage::setItems(std::vector<TCharacterInfoItemEntry> items)
{
    m_items = std::make_unique<std::vector<TCharacterInfoItemEntry>>(std::move(items));
    emit infoUpdated(T::ITEMS);
}

void TCharacterInfoStorage::setOutfitsMountsSummonSkins(std::shared_ptr<TOutfitsMountsSummonSkinsStorage> outfits)
{
    m_outfitsMountsSummonSkins = std::move(outfits);
    emit infoUpdated(T::OUTFITS_MOUNTS_SUMMONS);
}

void TCharacterInfoStorage::setStorePurchases(std::shared_ptr<TStorePurchasesStorage> purchases)
{
    m_storePurchases = std::move(purchases);
    emit infoUpdated(T::STORE_PURCHASES);
}

void TCharacterInfoStorage::setInspection(std::vector<TCharacterInfoInspectEntry> inspection)
{
    m_inspection = std::make_unique<std::vector<TCharacterInfoInspectEntry>>(std::move(inspection));
    emit infoUpdated(T::INSPECT_CHARACTER);
}

void TCharacterInfoStorage::setAccountInfos(std::shared_ptr<TAccountInfosStorage> accountInfos)
{
    m_accountInfos = std::move(accountInfos);
    // Listeners for GENERAL_STATS therefore also run when only account information came, and
    // getGeneralStatisticsProvider() may still be null at that moment.
    emit infoUpdated(T::GENERAL_STATS);
}

void TCharacterInfoStorage::setTitles(std::shared_ptr<TCharacterTitlesInfoStorage> titles)
{
    m_titles = std::move(titles);
    emit infoUpdated(T::TITLES);
}

// Leaves the held data as it is: a kind answered earlier stays readable after an error for it.
void TCharacterInfoStorage::reportError(ECharacterInfoDataType dataType, ECharacterInfoErrorType error)
{
    emit errorReceived(dataType, error);
}

} // namespace quarn::cyclopedia
