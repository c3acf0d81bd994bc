#pragma once
// The loot tracker: the object types the player tracks, their drop counts, the drops of the last minute, and a
// notification in the server log and on the game window for every kill that drops a tracked type. With premium
// time, valuable types can be tracked automatically.

#include "config/ICharacterConfigurationBase.h"

#include <QMetaType>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
class TAppearanceType;
} // namespace quarn::appearances
namespace quarn::chat {
class TChatChannelStorage;
class TTextStorage;
} // namespace quarn::chat
namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class TPremiumTimeStorage;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::cyclopedia {

class TItemPriceStorage;

struct TTrackedItem {
    std::shared_ptr<appearances::TAppearanceInstance> instance;
    uint16_t typeId = 0;
    // Seconds since the epoch when tracking began.
    int recordStartTime = 0;
    int dropCount = 0;
    bool automaticallyTracked = false;
};

// One dropped object of one kill.
struct TDroppedLoot {
    // The drop of an object instance (a stack counts its pieces), living one minute after the kill.
    static TDroppedLoot make(const QUuid& killId, const std::shared_ptr<appearances::TAppearanceInstance>& object,
        const QString& monsterName, std::shared_ptr<appearances::TAppearanceInstance> monsterPicture,
        int64_t killTimeMs, int killTimeSeconds);

    QUuid killId;
    uint16_t typeId = 0;
    int count = 1;
    QString monsterName;
    std::shared_ptr<appearances::TAppearanceInstance> monsterPicture;
    int64_t expiryTime = 0;
    int killTime = 0;
};

class TItemTrackingStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    static constexpr int trackedItemLimit = 5;
    static constexpr int premiumTrackedItemLimit = 50;
    // Drops wait this long (or until this many wait) for market prices before they are handled without them.
    static constexpr int64_t pendingDropTimeoutMs = 30'000;
    static constexpr size_t pendingDropLimit = 200;

    TItemTrackingStorage(std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory,
        std::shared_ptr<chat::TChatChannelStorage> serverLog, std::shared_ptr<chat::TTextStorage> textStorage,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<TItemPriceStorage> itemPriceStorage);
    ~TItemTrackingStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    void loadSection(const QJsonObject& section) override;

    // Expires the drops of the last minute, and hands drops that waited too long for prices on without them.
    virtual void update(int64_t timeMs);

    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);
    // The drops of one kill.
    void trackLootDrops(const std::vector<TDroppedLoot>& drops);
    bool trackItem(uint16_t typeId, bool automatically, bool fromUserInput);
    bool untrackItem(uint16_t typeId);
    bool isItemTracked(uint16_t typeId) const;
    // How many types can be tracked: more with premium.
    int getTrackedItemLimit() const;
    // Newest first.
    std::vector<TDroppedLoot> getRecentLootDropsOfType(uint16_t typeId) const;
    const std::deque<TTrackedItem>& getTrackedItems() const { return m_trackedItems; }
    const std::vector<TDroppedLoot>& getRecentDrops() const { return m_recentDrops; }
    uint32_t getAutoTrackThreshold() const { return m_autoTrackThreshold; }
    void setAutoTrackThreshold(uint32_t threshold);
    // Empties the recent drops, as resetting the hunting session does.
    void resetRecentLootDrops();

    // The market name, the coins' names, the type's own name or "unknown".
    static QString getItemDisplayName(const appearances::TAppearanceType& type);

signals:
    void itemDropTracked(quarn::cyclopedia::TTrackedItem TrackedItem, quarn::cyclopedia::TDroppedLoot Loot);
    void recentLootDropAddedOrRemoved();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onMarketPricesAvailable();
    void onUpdateSignalTimerExpired();
    void onItemTrackingStorageOptionsChanged();

private:
    bool isKnownType(uint16_t typeId) const;
    bool isPremium() const;
    bool isAutomaticTrackingActive() const;
    std::deque<TTrackedItem>::iterator findTrackedItem(uint16_t typeId);
    void processDrops(const std::vector<TDroppedLoot>& drops, bool automaticTracking);
    void processPendingDrops(bool automaticTracking);
    // Hands the parked drops on without automatic tracking; says so in the log once.
    void stopWaitingForPrices();
    void announceDrops(const QStringList& names, const QString& monsterName);

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_instanceFactory;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    std::shared_ptr<chat::TChatChannelStorage> m_serverLog;
    std::shared_ptr<chat::TTextStorage> m_textStorage;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<TItemPriceStorage> m_itemPriceStorage;
    uint32_t m_autoTrackThreshold = 0;
    std::deque<TTrackedItem> m_trackedItems;
    std::vector<TDroppedLoot> m_recentDrops;
    std::vector<TDroppedLoot> m_pendingDrops;
    QTimer m_updateTimer;
    bool m_configurationChangedPending = false;
    bool m_recentDropsChangedPending = false;
    bool m_screenshotPending = false;
    bool m_colorNames = false;
    bool m_pendingTimeoutLogged = false;
};

} // namespace quarn::cyclopedia

Q_DECLARE_METATYPE(quarn::cyclopedia::TTrackedItem)
Q_DECLARE_METATYPE(quarn::cyclopedia::TDroppedLoot)
