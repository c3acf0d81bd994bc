#pragma once
// The character information the server sent in one session, one kind per reply: base information, statistics,
// deaths and kills (paged), achievements, items, outfits, store purchases, the inspected equipment, account
// information and titles. A reply replaces its kind as a whole; an error reply only passes the error on.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "cyclopedia/TAchievementStorage.h"
#include "cyclopedia/TOutfitsMountsSummonSkinsStorage.h"
#include "game/TInspectObjectData.h"

#include <QObject>
#include <QString>

#include <boost/variant.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::cyclopedia {

class TAccountInfosStorage;
class TCharacterTitlesInfoStorage;
class TCombatPlayerStatisticsProvider;
class TGeneralPlayerStatisticsProvider;
class TStorePurchasesStorage;

struct TCharacterBaseInfo {
    QString name;
    QString title;
    QString vocation;
    uint16_t level = 0;
    uint16_t outfitID = 0;
    // Outfit colour indexes.
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    bool tournamentCharacter = false;
    bool ownCharacter = false;
};

struct TCharacterInfoDeath {
    // Seconds since the epoch.
    uint32_t time = 0;
    QString cause;
};

struct TCharacterInfoKill {
    uint32_t time = 0;
    QString description;
    // 0 justified, 1 unjustified, 2 guild war, 3 assisted, 4 arena.
    uint8_t unjustifiedStatus = 0;
};

// One object type (and tier) of the character with its amount in each place.
struct TCharacterInfoItemEntry {
    uint16_t objectTypeID = 0;
    bool hasTier = false;
    uint8_t tier = 0;
    QString name;
    // 0 to 5, from the item prices.
    int32_t valueTier = 0;
    uint32_t inventoryAmount = 0;
    uint32_t depotAmount = 0;
    uint32_t stashAmount = 0;
    uint32_t inboxAmount = 0;
    uint32_t storeInboxAmount = 0;
};

// One inspected object of the character's equipment, as the inspect dialogs show one.
using TCharacterInfoInspectEntry = gamewindow::TInspectObjectData;

using TOutfitMountOrSummonSkin
    = boost::variant<TCharacterInfoPlayerOutfitData, TCharacterInfoMountData, TCharacterInfoSummonSkinData>;

class TCharacterInfoStorage : public QObject {
    Q_OBJECT

public:
    TCharacterInfoStorage();
    ~TCharacterInfoStorage() override;

    // Account information and the skill wheel never count as held: the dialog asks for them each time.
    bool hasInfo(ECharacterInfoDataType dataType) const;
    // Drops one kind of the base information to the inspection; the page numbers stay.
    void clearInfo(ECharacterInfoDataType dataType);
    // Drops everything but the account information and sets the pages back to 1.
    void clearAll();

    // An empty record when none is held.
    TCharacterBaseInfo getCharacterBaseInfo() const;
    std::shared_ptr<TGeneralPlayerStatisticsProvider> getGeneralStatisticsProvider() const;
    std::shared_ptr<TCombatPlayerStatisticsProvider> getCombatStatisticsProvider() const;
    // Lists not held are empty.
    const std::vector<TCharacterInfoDeath>& getDeaths() const;
    int getDeathsPage() const { return m_deathsPage; }
    int getDeathsPageCount() const { return m_deathsPageCount; }
    const std::vector<TCharacterInfoKill>& getKills() const;
    int getKillsPage() const { return m_killsPage; }
    int getKillsPageCount() const { return m_killsPageCount; }
    std::shared_ptr<TAchievementStorage> getAchievements() const { return m_achievements; }
    const std::vector<TCharacterInfoItemEntry>& getItems() const;
    std::shared_ptr<TOutfitsMountsSummonSkinsStorage> getOutfitsMountsSummonSkins() const;
    // The outfits, then the mounts, then the summon skins.
    std::vector<TOutfitMountOrSummonSkin> getOutfitsMountsSummonSkinsList() const;
    std::shared_ptr<TStorePurchasesStorage> getStorePurchases() const;
    const std::vector<TCharacterInfoInspectEntry>& getInspection() const;
    std::shared_ptr<TAccountInfosStorage> getAccountInfos() const;
    std::shared_ptr<TCharacterTitlesInfoStorage> getTitles() const;

    // Each replaces its kind and announces it.
    void setCharacterBaseInfo(const TCharacterBaseInfo& info);
    void setGeneralStatistics(std::shared_ptr<TGeneralPlayerStatisticsProvider> provider);
    void setCombatStatistics(std::shared_ptr<TCombatPlayerStatisticsProvider> provider);
    void setDeaths(std::vector<TCharacterInfoDeath> deaths, int page, int pageCount);
    void setKills(std::vector<TCharacterInfoKill> kills, int page, int pageCount);
    // Appends to the achievements held: only clearInfo and clearAll empty them.
    void setAchievements(
        uint16_t pointsSum, uint16_t totalSecretAchievements, std::vector<TCharacterInfoAchievement> achievements);
    void setItems(std::vector<TCharacterInfoItemEntry> items);
    void setOutfitsMountsSummonSkins(std::shared_ptr<TOutfitsMountsSummonSkinsStorage> outfits);
    void setStorePurchases(std::shared_ptr<TStorePurchasesStorage> purchases);
    void setInspection(std::vector<TCharacterInfoInspectEntry> inspection);
    // Announced as general statistics, the page that shows it.
    void setAccountInfos(std::shared_ptr<TAccountInfosStorage> accountInfos);
    void setTitles(std::shared_ptr<TCharacterTitlesInfoStorage> titles);
    void reportError(ECharacterInfoDataType dataType, ECharacterInfoErrorType error);

signals:
    void infoUpdated(quarn::cyclopedia::ECharacterInfoDataType DataType);
    void errorReceived(
        quarn::cyclopedia::ECharacterInfoDataType DataType, quarn::cyclopedia::ECharacterInfoErrorType Error);

private:
    std::unique_ptr<TCharacterBaseInfo> m_baseInfo;
    std::shared_ptr<TGeneralPlayerStatisticsProvider> m_generalStatistics;
    std::shared_ptr<TCombatPlayerStatisticsProvider> m_combatStatistics;
    std::unique_ptr<std::vector<TCharacterInfoDeath>> m_deaths;
    int m_deathsPage = 1;
    int m_deathsPageCount = 1;
    std::unique_ptr<std::vector<TCharacterInfoKill>> m_kills;
    int m_killsPage = 1;
    int m_killsPageCount = 1;
    const std::shared_ptr<TAchievementStorage> m_achievements;
    std::unique_ptr<std::vector<TCharacterInfoItemEntry>> m_items;
    std::shared_ptr<TOutfitsMountsSummonSkinsStorage> m_outfitsMountsSummonSkins;
    std::shared_ptr<TStorePurchasesStorage> m_storePurchases;
    std::unique_ptr<std::vector<TCharacterInfoInspectEntry>> m_inspection;
    std::shared_ptr<TAccountInfosStorage> m_accountInfos;
    std::shared_ptr<TCharacterTitlesInfoStorage> m_titles;
};

} // namespace quarn::cyclopedia
