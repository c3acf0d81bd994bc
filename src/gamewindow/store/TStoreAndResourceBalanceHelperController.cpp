/*
 * Mirrors the balances of the current game session in plain members that QML properties read.
 * setGameSession connects the session's storages to four handlers and then calls each of them
 * once. A handler reads its storage, compares the values with the members and emits its change
 * signal after the members are updated, so bindings that read during the signal get the new
 * values. Storages may be missing from a session, and the handlers check for that themselves.
 */
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

#include "exaltation/TExaltationStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "shared/TextFormatters.h"
#include "store/TQmlStoreBalance.h"
#include "store/TStoreStorage.h"

#include <algorithm>
#include <limits>

namespace quarn::gamewindow {

namespace {

// Negative amounts become 0 before the cast to unsigned. Without the clamp, -1 would turn into
// 18446744073709551615 and make everything look affordable.
quint64 nonNegative(int64_t amount)
{
    return static_cast<quint64>(std::max<int64_t>(amount, 0));
}

} // namespace

// The first QML balance is made from m_storeBalance and m_storeBalanceUpdating, so both must stay
// declared before m_pStoreBalance in the class. Until a storage reports otherwise, the balance
// counts as updating.
TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* parent)
    : QObject(parent)
    , m_pStoreBalance(std::make_unique<store::TQmlStoreBalance>(m_storeBalance, m_storeBalanceUpdating))
{
}

// Defined here because the header only forward declares TQmlStoreBalance, and the unique_ptr needs
// the full type to delete it.
TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

void TStoreAndResourceBalanceHelperController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Dropped before the session is replaced, so that signals of the earlier session's storages no
    // longer reach the handlers and a second call with the same session does not connect twice.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto playerData = m_pGameSession->getPlayerData()) {
            // The signal does not say what changed. The handler compares the gold amounts itself
            // and stays silent when none of them moved.
            m_connections.addConnection(connect(playerData.get(), &game::TPlayerData::playerDataChanged, this,
                &TStoreAndResourceBalanceHelperController::onGoldBalanceChanged));
        }
        if (const auto storeStorage = m_pGameSession->getStoreStorage()) {
            m_connections.addConnection(connect(storeStorage.get(), &store::TStoreStorage::balanceChanged, this,
                &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
            // Shares the handler with balanceChanged, since amount and updating flag are published
            // together as one object.
            m_connections.addConnection(connect(storeStorage.get(), &store::TStoreStorage::balanceUpdatingChanged, this,
                &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
        }
        if (const auto prey = m_pGameSession->getPreyStorage())
            m_connections.addConnection(connect(prey.get(), &prey::TPreyStorage::preyWildcardAmountChanged, this,
                &TStoreAndResourceBalanceHelperController::onPreyBalancesChanged));
        if (const auto tasks = m_pGameSession->getPreyHuntingTaskStorage())
            m_connections.addConnection(
                connect(tasks.get(), &prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged, this,
                    &TStoreAndResourceBalanceHelperController::onPreyBalancesChanged));
        if (const auto exaltation = m_pGameSession->getExaltationStorage()) {
            m_connections.addConnection(
                connect(exaltation.get(), &exaltation::TExaltationStorage::exaltedCurrencyBalanceChanged, this,
                    &TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged));
            // The dust limit goes through the same handler as the amounts, because all four
            // exaltation values share one change signal.
            m_connections.addConnection(
                connect(exaltation.get(), &exaltation::TExaltationStorage::currentDustLimitChanged, this,
                    &TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged));
        }
    }
    // The storages may already hold values whose signals fired before the connections were made,
    // so each handler runs once by hand. The same calls deal with a null session.
    onGoldBalanceChanged();
    onStoreBalanceChanged();
    onExaltedCurrencyBalanceChanged();
    onPreyBalancesChanged();
}

bool TStoreAndResourceBalanceHelperController::canAffordWithTotalGoldBalance(int Price) const
{
    // A price of -5 is compared as 0 and is affordable even with no gold. Clamping before the cast
    // matters, as a negative int would become a huge unsigned number.
    return totalGoldBalance() >= static_cast<quint64>(std::max(Price, 0));
}

QObject* TStoreAndResourceBalanceHelperController::storeBalance() const
{
    return m_pStoreBalance.get();
}

quint64 TStoreAndResourceBalanceHelperController::transferableCoinsBalance() const
{
    return nonNegative(m_storeBalance.confirmed);
}

QString TStoreAndResourceBalanceHelperController::totalGoldBalanceString() const
{
    return ::shared::formatInt64WithEnglishLocale(static_cast<int64_t>(totalGoldBalance()));
}

QString TStoreAndResourceBalanceHelperController::bankGoldBalanceString() const
{
    return ::shared::formatInt64WithEnglishLocale(static_cast<int64_t>(m_bankGold));
}

QString TStoreAndResourceBalanceHelperController::inventoryGoldBalanceString() const
{
    return ::shared::formatInt64WithEnglishLocale(static_cast<int64_t>(m_inventoryGold));
}

void TStoreAndResourceBalanceHelperController::onGoldBalanceChanged()
{
    const auto playerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // No player data means no gold. The signal is sent without a comparison here, so it may fire
    // although the amounts were already 0.
    if (!playerData) {
        m_bankGold = m_inventoryGold = m_guildBankGold = 0;
        emit goldBalanceChanged();
        return;
    }
    const quint64 bank = nonNegative(playerData->getBankGold());
    const quint64 inventory = nonNegative(playerData->getInventoryGold());
    const quint64 guildBank = nonNegative(playerData->getGuildBankGold());
    const bool hasGuildBank = playerData->isGuildBankGoldKnown();
    // The guild bank flag is compared as well: a guild bank that becomes known with 0 gold changes
    // no amount, yet QML must hear of it.
    if (bank == m_bankGold && inventory == m_inventoryGold && guildBank == m_guildBankGold
        && hasGuildBank == m_hasGuildBank)
        return;
    m_bankGold = bank;
    m_inventoryGold = inventory;
    m_guildBankGold = guildBank;
    m_hasGuildBank = hasGuildBank;
    emit goldBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onStoreBalanceChanged()
{
    const auto storage = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
    if (!storage)
        return;
    const store::TStoreBalance balance = storage->getBalance();
    const bool updating = storage->isBalanceUpdating();
    // The updating flag counts too: a balance that only stops updating must not show as updating for ever.
    if (balance == m_storeBalance && updating == m_storeBalanceUpdating)
        return;
    m_storeBalance = balance;
    m_storeBalanceUpdating = updating;
    // Replaced, never changed: bindings read the whole balance again.
    m_pStoreBalance = std::make_unique<store::TQmlStoreBalance>(balance, updating);
    emit storeBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged()
{
    const auto storage = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    if (!storage) {
        m_exaltedDust = m_exaltedSlivers = m_exaltedCores = 0;
        // The same limit the member starts with, so a missing storage reads like a fresh
        // controller.
        m_exaltedDustMaximum = 100;
        emit exaltedCurrencyBalanceChanged();
        return;
    }
    const int dust = storage->dustBalance();
    const int maximum = storage->currentDustLimit();
    const int slivers = storage->sliverBalance();
    const int cores = storage->coreBalance();
    // Both storage signals end up here, so an update that leaves all four values as they were is
    // dropped.
    if (dust == m_exaltedDust && maximum == m_exaltedDustMaximum && slivers == m_exaltedSlivers
        && cores == m_exaltedCores)
        return;
    m_exaltedDust = dust;
    m_exaltedDustMaximum = maximum;
    m_exaltedSlivers = slivers;
    m_exaltedCores = cores;
    emit exaltedCurrencyBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onPreyBalancesChanged()
{
    const auto prey = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr;
    const auto tasks = m_pGameSession ? m_pGameSession->getPreyHuntingTaskStorage() : nullptr;
    // The server's amounts are 32-bit; QML reads ints, so larger ones show as the largest int.
    const auto toInt = [](uint32_t amount) {
        // An amount of 3000000000 becomes 2147483647, where a bare cast would give a negative
        // number. The comparison is done in uint32_t, which holds both values.
        return static_cast<int>(std::min<uint32_t>(amount, std::numeric_limits<int>::max()));
    };
    // Each of the two storages may be missing on its own and then counts as 0, without touching
    // the other amount.
    const int wildcards = prey ? toInt(prey->getPreyWildcardAmount()) : 0;
    const int tokens = tasks ? toInt(tasks->getPreyHuntingTaskTokensAmount()) : 0;
    // Wildcards and tokens have separate signals, so each is compared and announced by itself. The
    // member is set first, because bindings read it during the signal.
    if (wildcards != m_preyWildcards) {
        m_preyWildcards = wildcards;
        emit preyWildcardsChanged();
    }
    if (tokens != m_preyHuntingTaskTokens) {
        m_preyHuntingTaskTokens = tokens;
        emit preyHuntingTaskTokensChanged();
    }
}

} // namespace quarn::gamewindow
