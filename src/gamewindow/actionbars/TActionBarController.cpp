/*
 * Runs one action bar: it keeps a row of button controllers in step with the active hotkey set,
 * the game session and the cooldowns, and turns dialog results, drops and menu choices into edits
 * of that set. An edit changes a copy of the hotkey options and stores it; the change signal of
 * the options then makes the bar rebuild its buttons. Object buttons also need the session's
 * appearance factory, so a session change rebuilds them too. updateWithTimestamp() has to be
 * called repeatedly, since it moves the cooldowns and carries out the postponed reload of the
 * first visible button.
 */
#include "gamewindow/actionbars/TActionBarController.h"

#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "chat/TChatModeManager.h"
#include "config/EClientOption.h"
#include "config/HotkeyActionCatalogue.h"
#include "config/TActionBarOptions.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "game/IGameSession.h"
#include "game/RuneTable.h"
#include "game/TCooldownStorage.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TPlayerData.h"
#include "game/TSpellInfoStorage.h"
#include "input/TGameActionMoveObject.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "shared/TextFormatters.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

// The hotkey binding that triggers a button.
config::TQuarnHotkeyActionSetting actionButtonTrigger(uint8_t bar, int button)
{
    config::TQuarnHotkeyActionSetting setting;
    // Binding a key and looking up a button's keys both build the name here, so a key stored for
    // bar 1, button 3 is found again under the same name.
    setting.action = config::makeTriggerActionButtonActionName(bar, button);
    return setting;
}

// A button that shows nothing has nothing to clear: applying the same settings again stays silent.
void clearUnlessEmpty(TActionButtonController& button)
{
    if (button.type() != TActionButtonController::EMPTY)
        button.clear();
}

// The player must not be null. An empty vocation set matches nobody.
bool playerHasVocation(const std::shared_ptr<game::TPlayerData>& player, const std::set<uint8_t>& vocations)
{
    return vocations.count(player->getVocation()) > 0;
}

} // namespace

// The buttons, connections and display options are ready before the QML item is made, as the last
// step. If making it throws, the constructor fails and the destructor body does not run.
TActionBarController::TActionBarController(uint8_t actionBarId, bool vertical, int lockedOptionId,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<chat::TChatModeManager> chatModeManager,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager, game::TSpellInfoStorage* spellInfoStorage,
    game::TPassiveAbilityInfoStorage* passiveAbilityInfoStorage, int numberOfButtons, QQmlEngine* engine,
    QQuickItem* parentItem, QQuickItem* gameWindowQuickItem)
    : m_actionBarId(actionBarId)
    , m_vertical(vertical)
    , m_lockedOptionId(lockedOptionId)
    , m_clientOptions(std::move(clientOptions))
    , m_chatModeManager(std::move(chatModeManager))
    , m_spellInfoStorage(spellInfoStorage)
    , m_passiveAbilityInfoStorage(passiveAbilityInfoStorage)
    , m_qmlEngine(engine)
    , m_gameWindowQuickItem(gameWindowQuickItem)
    , m_spellDialog(actionBarId, spellInfoStorage, engine, gameWindowQuickItem)
    , m_objectDialog(actionBarId, engine, gameWindowQuickItem)
    , m_textDialog(actionBarId, engine, gameWindowQuickItem)
    , m_passiveAbilityDialog(actionBarId, passiveAbilityInfoStorage, engine, gameWindowQuickItem)
    , m_keySequenceDialog(std::move(eventFilterManager), engine, gameWindowQuickItem)
{
    // Ids start at 1 and are added in order, so button n sits at index n - 1 of m_buttons.
    // buttonById() relies on this.
    for (int id = 1; id <= numberOfButtons; ++id) {
        auto button
            = std::make_shared<TActionButtonController>(spellInfoStorage, passiveAbilityInfoStorage, actionBarId, id);
        connect(
            button.get(), &TActionButtonController::publishGameAction, this, &TActionBarController::publishGameAction);
        connect(button.get(), &TActionButtonController::requestContextMenu, this,
            &TActionBarController::onRequestContextMenu);
        // The model gets the plain pointer, while m_buttons holds the shared one. This must come
        // before the move, which leaves `button` empty.
        m_actionButtonModel.append(button.get());
        m_buttons.push_back(std::move(button));
    }

    // A single shot with interval 0 fires on the next pass of the event loop, so several starts
    // within one pass lead to one request.
    m_requestObjectInfosTimer.setSingleShot(true);
    m_requestObjectInfosTimer.setInterval(0);
    connect(&m_requestObjectInfosTimer, &QTimer::timeout, this, &TActionBarController::onRequestGetObjectInfos);

    auto& connections = m_connectionManager;
    connections.addConnection(connect(&m_spellDialog, &TAssignSpellActionDialogController::requestAssignSpell, this,
        &TActionBarController::onRequestAssignSpell));
    connections.addConnection(connect(&m_objectDialog, &TAssignObjectActionDialogController::requestAssignObject, this,
        &TActionBarController::onRequestAssignObject));
    connections.addConnection(connect(&m_objectDialog, &TAssignObjectActionDialogController::publishGameAction, this,
        &TActionBarController::publishGameAction));
    connections.addConnection(connect(&m_textDialog, &TAssignTextActionDialogController::requestAssignText, this,
        &TActionBarController::onRequestAssignText));
    connections.addConnection(
        connect(&m_passiveAbilityDialog, &TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility,
            this, &TActionBarController::onRequestAssignPassiveAbility));
    if (m_clientOptions) {
        config::TClientOptions* options = m_clientOptions.get();
        connections.addConnection(connect(
            options, &config::TClientOptions::actionBarsOptionsChanged, this, &TActionBarController::lockedChanged));
        connections.addConnection(connect(options, &config::TClientOptions::actionBarsOptionsChanged, this,
            &TActionBarController::onActionBarsOptionsChanged));
        // A change of the hotkey options can alter both what a button does and which keys trigger
        // it, so the signal is connected to two slots.
        connections.addConnection(connect(options, &config::TClientOptions::hotkeyOptionsChanged, this,
            &TActionBarController::onActionBarOptionsChanged));
        connections.addConnection(connect(options, &config::TClientOptions::hotkeyOptionsChanged, this,
            &TActionBarController::onHotkeyOptionsChanged));
    }
    // The keys of a button are looked up per chat mode, so a mode change has to refresh them just
    // as a change of the options does.
    if (m_chatModeManager)
        connections.addConnection(connect(m_chatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
            &TActionBarController::onHotkeyOptionsChanged));
    connections.addConnection(
        connect(&m_keySequenceDialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
            &TActionBarController::onAssignSelectedKeySequenceToActionButton));

    if (m_clientOptions)
        m_buttonsDisplayOptions.loadFromClientOptions(*m_clientOptions);
    emit buttonsDisplayOptionsChanged();
    createQmlItem(engine, parentItem);
}

TActionBarController::~TActionBarController()
{
    // The item is a QObject child of this controller and is deleted by the QObject base
    // destructor, after the members are gone. Hiding it and taking the controller away keeps its
    // bindings from reading those members in between.
    if (m_qmlItem) {
        m_qmlItem->setVisible(false);
        m_qmlItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    }
    m_connectionManager.disconnectAll();
    m_sessionConnectionManager.disconnectAll();
}

void TActionBarController::createQmlItem(QQmlEngine* engine, QQuickItem* parentItem)
{
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qml/ActionBar.qml")));
    if (component.isError())
        throw std::runtime_error(component.errorString().toStdString());
    // Between beginCreate() and completeCreate() the item exists but is not finished, so it
    // already has its owner and its visual parent when its completion handlers run.
    QObject* created = component.beginCreate(engine->rootContext());
    m_qmlItem = qobject_cast<QQuickItem*>(created);
    if (!m_qmlItem) {
        // The root object can be of a type that is not a QQuickItem. It has no owner yet and would
        // leak; deleting null does nothing.
        delete created;
        throw std::runtime_error("ActionBar.qml did not make an item");
    }
    m_qmlItem->setParent(this);
    m_qmlItem->setParentItem(parentItem);
    component.completeCreate();
    // Set after completion, so the item's first bindings are evaluated before it has a controller
    // and must cope with that.
    m_qmlItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

bool TActionBarController::locked() const
{
    // Without client options the bar counts as unlocked.
    return m_clientOptions && m_clientOptions->getBoolOption(static_cast<config::EClientOption>(m_lockedOptionId));
}

QObject* TActionBarController::buttonsDisplayOptions()
{
    return &m_buttonsDisplayOptions;
}

std::shared_ptr<TActionButtonController> TActionBarController::buttonById(int id) const
{
    // With 30 buttons the ids 1 to 30 are accepted; 0, negative ids and 31 give an empty pointer,
    // which callers have to check.
    if (id < 1 || id > static_cast<int>(m_buttons.size()))
        return {};
    return m_buttons[static_cast<std::size_t>(id - 1)];
}

bool TActionBarController::chatModeOn() const
{
    // Any mode other than ChatOff counts as on, and a missing manager counts as off.
    return m_chatModeManager && m_chatModeManager->getChatMode() != chat::ChatOff;
}

void TActionBarController::setGameSession(std::shared_ptr<game::IGameSession> gameSession)
{
    // Open dialogs edit a button of the old session, so they go before the state they rest on is
    // dropped.
    closeAllDialogs();
    // Connections to session objects are kept apart from those made in the constructor, which have
    // to survive a change of session.
    m_sessionConnectionManager.disconnectAll();
    m_appearanceInstanceFactory.reset();
    m_playerData.reset();
    m_actionBarOptions.reset();
    m_objectInfoStorage.reset();
    m_inventory.reset();
    m_pendingObjectInfoRequests.clear();
    // Object details are not requested for the new session until its login signal has come.
    m_loggedIn = false;
    m_gameSession = std::move(gameSession);
    // The buttons may still show objects made by the old session's factory, so they are emptied
    // even when no new session follows.
    for (const auto& button : m_buttons)
        button->clear();

    if (m_gameSession) {
        m_playerData = m_gameSession->getPlayerData();
        if (m_playerData)
            m_sessionConnectionManager.addConnection(connect(m_playerData.get(), &game::TPlayerData::playerDataChanged,
                this, &TActionBarController::onEnableConditionsChanged));
        if (const auto characterConfiguration = m_gameSession->getCharacterConfigurationManager()) {
            m_actionBarOptions
                = std::dynamic_pointer_cast<config::TActionBarOptions>(characterConfiguration->getActionBarOptions());
            m_sessionConnectionManager.addConnection(connect(characterConfiguration.get(),
                &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TActionBarController::onActionBarCharacterOptionsChanged));
            if (m_actionBarOptions)
                m_sessionConnectionManager.addConnection(
                    connect(m_actionBarOptions.get(), &config::TActionBarOptions::configurationChangedFromUserInput,
                        this, &TActionBarController::onActionBarCharacterOptionsChanged));
        }
        m_objectInfoStorage = m_gameSession->getObjectAppearanceInstanceInfoStorage();
        if (m_objectInfoStorage) {
            m_sessionConnectionManager.addConnection(
                connect(m_objectInfoStorage.get(), &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
                    this, &TActionBarController::onObjectInfosChanged));
            // The same signal also feeds the names. Here it refreshes the carried counts and,
            // through them, whether an object button is enabled.
            m_sessionConnectionManager.addConnection(
                connect(m_objectInfoStorage.get(), &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged,
                    this, &TActionBarController::onEnableConditionsChanged));
        }
        if (const auto containers = m_gameSession->getContainerStorage()) {
            m_inventory = containers->getInventoryContainer();
            m_sessionConnectionManager.addConnection(connect(m_inventory.get(),
                &container::TInventoryContainer::inventoryChanged, this, &TActionBarController::onInventoryChanged));
        }
        m_sessionConnectionManager.addConnection(connect(m_gameSession.get(), &game::IGameSession::gameLoginSuccessful,
            this, &TActionBarController::onGameLoginSuccessful));
        // Must be set before onActionBarOptionsChanged() below, because applySetting() leaves
        // object buttons empty while there is no factory.
        m_appearanceInstanceFactory = m_gameSession->getAppearanceInstanceFactory();
        onInventoryChanged();
        onEnableConditionsChanged();
        m_objectDialog.setAppearanceInstanceFactory(m_appearanceInstanceFactory);
    }
    m_passiveAbilityDialog.setGameSession(m_gameSession);
    // Runs without a session too: texts, spells and passive abilities come from the client options
    // and do not need one.
    onActionBarOptionsChanged();
    // The first visible button is not read here but in a later updateWithTimestamp().
    m_optionsReloadPending = true;
    onHotkeyOptionsChanged();
}

config::THotkeyActionBarMappings TActionBarController::currentMappings() const
{
    if (!m_clientOptions)
        return {};
    // Works on a copy of the options and returns the mappings by value, so callers may keep the
    // result while the options change.
    const config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    return options.actionBarsOf(options.currentHotkeySetName);
}

void TActionBarController::onActionBarOptionsChanged()
{
    // applySetting() collects the unnamed objects anew, so entries of buttons that have changed
    // since are not asked for again.
    m_pendingObjectInfoRequests.clear();
    const config::THotkeyActionBarMappings mappings = currentMappings();
    const auto bar = mappings.bars().find(m_actionBarId);
    // The hotkey set holds nothing for this bar, so no button may keep its old content.
    if (bar == mappings.bars().end()) {
        for (const auto& button : m_buttons)
            clearUnlessEmpty(*button);
        return;
    }
    for (const auto& button : m_buttons) {
        const auto setting = bar->second.buttons.find(static_cast<int>(button->actionButtonID()));
        if (setting == bar->second.buttons.end())
            clearUnlessEmpty(*button);
        else
            applySetting(*button, setting->second);
    }
    // applySetting() sets content only. Names, the equipped state and the enabled state depend on
    // the session and are filled in afterwards, once the buttons have their final type.
    onObjectInfosChanged();
    onInventoryChanged();
    onEnableConditionsChanged();
    // Before login the timer fires without effect; the collected requests stay and go out when the
    // login signal starts it again.
    if (!m_pendingObjectInfoRequests.empty())
        m_requestObjectInfosTimer.start();
}

void TActionBarController::applySetting(
    TActionButtonController& button, const config::TQuarnHotkeyActionSetting& setting)
{
    // The fields are tried in a fixed order: chat text, object, action name, passive ability. The
    // first one that is filled decides, so a setting with both a text and an object becomes a text
    // or spell button.
    if (!setting.chatText.isEmpty()) {
        const game::TSpellFormulaMatch spell = m_spellInfoStorage
            ? m_spellInfoStorage->getSpellForChatText(setting.chatText)
            : game::TSpellFormulaMatch {};
        // A spell id of 0 means that no formula matched. A text that is a spell formula but is not
        // sent automatically stays a text button, because pressing it has to fill the input line
        // instead of casting.
        if (spell.spellId != 0 && setting.sendAutomatically)
            button.setSpell(spell.spellId, spell.parameter);
        else
            button.setText(setting.chatText, setting.sendAutomatically);
        return;
    }
    // Empty settings have to be caught before the last branch, which looks up the passive ability
    // without testing whether one was set.
    if (setting.isEmpty()) {
        clearUnlessEmpty(button);
        return;
    }
    if (setting.objectType != 0) {
        // Objects are drawn from the session's appearances; without one the button stays empty.
        if (!m_appearanceInstanceFactory) {
            clearUnlessEmpty(button);
            return;
        }
        // The identity has to tell apart objects that share a type id: liquids by their liquid and
        // upgradeable objects by their tier. A type that is neither of these nor cumulative keeps
        // the default kind.
        appearances::TObjectAppearanceInstanceTypeID identity;
        identity.typeId = setting.objectType;
        const appearances::EAppearanceKind objectKind = appearances::EAppearanceKind::OBJECT;
        if (setting.hasLiquidType) {
            identity.kind = appearances::TObjectInstanceDescription::KindLiquid;
            identity.liquid = setting.liquidType;
        } else if (m_appearanceInstanceFactory->hasAppearanceType(objectKind, setting.objectType)) {
            const appearances::TAppearanceType& type
                = m_appearanceInstanceFactory->getAppearanceType(objectKind, setting.objectType);
            // Upgradeable is tested before cumulative, so a type with both traits is identified by
            // its tier.
            if (type.upgradeClassification) {
                identity.kind = appearances::TObjectInstanceDescription::KindUpgradeable;
                identity.tier = setting.upgradeTier;
            } else if (type.cumulative) {
                identity.kind = appearances::TObjectInstanceDescription::KindCumulative;
            }
        }
        const uint32_t carried = m_objectInfoStorage ? m_objectInfoStorage->getCount(identity) : 0;
        // The count field has 8 bits: 300 carried pieces become 255, where a plain cast would give
        // 44. The button's own count below has 16 bits and still shows 300.
        if (identity.kind == appearances::TObjectInstanceDescription::KindCumulative)
            identity.count = static_cast<uint8_t>(std::min<uint32_t>(carried, 255));
        button.setObject(m_appearanceInstanceFactory->createObjectInstance(identity), static_cast<int>(setting.useType),
            setting.useEquipSmartMode);
        button.setObjectCount(static_cast<uint16_t>(std::min<uint32_t>(carried, 0xFFFF)));
        // No name is known yet, so the identity is noted and requested when the timer fires.
        if (!m_objectInfoStorage || m_objectInfoStorage->getName(identity).isEmpty())
            m_pendingObjectInfoRequests.insert(identity);
        return;
    }
    if (!setting.action.isEmpty()) {
        // An action name is shown as a text that is not sent automatically.
        button.setText(setting.action, false);
        return;
    }
    const auto ability = m_passiveAbilityInfoStorage
        ? m_passiveAbilityInfoStorage->findPassiveAbilityInfo(setting.passiveAbility)
        : std::nullopt;
    // The stored ability id is not in the table, so the button shows nothing.
    if (!ability) {
        clearUnlessEmpty(button);
        return;
    }
    // The progress type chosen here later decides whether updateWithTimestamp() reads a counter or
    // a cooldown for this button.
    button.setPassiveAbility(setting.passiveAbility,
        ability->dataKind == game::TPassiveAbilityInfo::COUNTER ? TActionButtonController::COUNTER_COOLDOWN
                                                                : TActionButtonController::ANCHORED_COOLDOWN);
}

void TActionBarController::onEnableConditionsChanged()
{
    // Without a player the conditions cannot be judged, and the buttons keep the state they have.
    if (!m_playerData || !m_gameSession)
        return;
    const std::shared_ptr<game::TCooldownStorage> cooldowns = m_gameSession->getCooldownStorage();
    for (const auto& button : m_buttons) {
        switch (button->type()) {
        case TActionButtonController::SPELL: {
            const auto spell = m_spellInfoStorage ? m_spellInfoStorage->findSpellInfo(button->spellId()) : std::nullopt;
            // The break leaves only the switch, so the button stays as it is and the loop goes on.
            if (!spell)
                break;
            // Level, knowledge and vocation must all fit: a spell for level 20 stays disabled at
            // level 19 even if the player knows it.
            button->setIsEnabled(m_playerData->getLevel() >= spell->minimumCasterLevel
                && m_playerData->getKnownSpells().count(spell->enumId) > 0
                && playerHasVocation(m_playerData, spell->allowedVocations));
            break;
        }
        case TActionButtonController::OBJECT: {
            const auto& instance = button->objectInstance();
            if (!instance || !m_objectInfoStorage)
                break;
            // The count is taken fresh from the storage, so a button whose last object is used up
            // turns disabled on the next change.
            const uint32_t carried
                = m_objectInfoStorage->getCount(appearances::makeObjectInstanceDescription(instance));
            button->setObjectCount(static_cast<uint16_t>(std::min<uint32_t>(carried, 0xFFFF)));
            const auto rune = game::buildRuneTable().find(static_cast<uint16_t>(button->objectID()));
            // Objects outside the rune table have no demands on the player. A rune needs the
            // caster level, the magic level and an allowed vocation together.
            const bool runeUsable = rune == game::buildRuneTable().end()
                || (m_playerData->getLevel() >= rune->second.minimumCasterLevel
                    && m_playerData->getSkill(game::PLAYER_ENTRY_MAGIC_LEVEL).value >= rune->second.minimumMagicLevel
                    && playerHasVocation(m_playerData, rune->second.allowedVocations));
            // Even a usable rune is disabled while none is carried.
            button->setIsEnabled(carried != 0 && runeUsable);
            break;
        }
        case TActionButtonController::PASSIVEABILITY: {
            const auto ability = m_passiveAbilityInfoStorage
                ? m_passiveAbilityInfoStorage->findPassiveAbilityInfo(button->passiveAbilityId())
                : std::nullopt;
            // Stays disabled if the ability is unknown or there is no cooldown storage to ask.
            bool enabled = false;
            if (cooldowns && ability) {
                // An ability counts as reported once its counter has a maximum or its cooldown a
                // total other than 0. Until then the button is disabled even for a fitting
                // vocation.
                const bool reported = ability->dataKind == game::TPassiveAbilityInfo::COUNTER
                    ? cooldowns->getPassiveAbilityCounter(ability->enumId).maximum != 0
                    : cooldowns->getPassiveAbilityCooldown(ability->enumId).total != 0;
                enabled = reported && playerHasVocation(m_playerData, ability->allowedVocations);
            }
            button->setIsEnabled(enabled);
            break;
        }
        default:
            break;
        }
    }
}

void TActionBarController::onObjectInfosChanged()
{
    if (!m_objectInfoStorage)
        return;
    // An object button can lack an instance, and without one there is no description to look the
    // name up by.
    for (const auto& button : m_buttons)
        if (button->type() == TActionButtonController::OBJECT && button->objectInstance())
            button->setObjectName(
                m_objectInfoStorage->getName(appearances::makeObjectInstanceDescription(button->objectInstance())));
}

void TActionBarController::onInventoryChanged()
{
    if (!m_inventory)
        return;
    for (const auto& button : m_buttons) {
        const auto& instance = button->objectInstance();
        // The equipped state is kept up to date just for object buttons with use type 4; the
        // others are skipped.
        if (button->type() != TActionButtonController::OBJECT || button->useType() != 4 || !instance)
            continue;
        const auto upgradeable = appearances::castToUpgradeableObject(instance);
        // For an object that is not upgradeable the cast gives null, and the tier is passed as 0
        // along with the false flag.
        button->setObjectIsEquiped(m_inventory->hasObject(
            instance->getAppearanceType().id, upgradeable != nullptr, upgradeable ? upgradeable->getTier() : 0));
    }
}

void TActionBarController::onGameLoginSuccessful()
{
    m_loggedIn = true;
    // Sends what was collected while the bar was filled before the login.
    m_requestObjectInfosTimer.start();
}

void TActionBarController::onRequestGetObjectInfos()
{
    // The timer may fire before login or after the session has gone, so the conditions are tested
    // here and not where it is started.
    if (!m_gameSession || !m_loggedIn || m_pendingObjectInfoRequests.empty())
        return;
    // The collected set is kept after sending; the next rebuild of the buttons or a change of
    // session empties it.
    if (const auto handler = m_gameSession->getContainerProtocolMessageHandler())
        handler->requestGetObjectsInfo(m_pendingObjectInfoRequests);
}

void TActionBarController::onHotkeyOptionsChanged()
{
    if (!m_clientOptions)
        return;
    const config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    const config::EHotkeyChatMode mode = chatModeOn() ? config::HOTKEY_CHAT_MODE_ON : config::HOTKEY_CHAT_MODE_OFF;
    // A button can have different keys with chat on and chat off, so just the keys of the current
    // mode are handed over. A button without a key gets an empty list.
    for (const auto& button : m_buttons)
        button->setHotkeys(options.keySequencesBoundTo(
            mode, actionButtonTrigger(m_actionBarId, static_cast<int>(button->actionButtonID()))));
}

// `now` has to be on the same clock as the end times in the cooldown storage, since the two are
// compared directly.
void TActionBarController::updateWithTimestamp(qint64 now)
{
    const std::shared_ptr<game::TCooldownStorage> cooldowns
        = m_gameSession ? m_gameSession->getCooldownStorage() : nullptr;
    if (!cooldowns)
        return;
    for (const auto& button : m_buttons) {
        switch (button->type()) {
        case TActionButtonController::SPELL: {
            const game::TCooldownInfo cooldown = cooldowns->getEffectiveSpellCooldown(button->spellId(), now);
            // Passes on a cooldown that is still running, and also a reset: if the storage reports
            // end 0 while the button still holds end 5000, the zero is written. With end 5000 at
            // time 5001 nothing is written and the button keeps its old values.
            if (cooldown.end >= now || (button->cooldownEnd() > 0 && cooldown.end == 0))
                button->setCooldown(cooldown.total, cooldown.end);
            break;
        }
        case TActionButtonController::OBJECT: {
            const auto& instance = button->objectInstance();
            // Leaves the switch but not the loop, so the progress update below still runs for this
            // button.
            if (button->useType() == 4 || !instance)
                break;
            const uint16_t typeId = static_cast<uint16_t>(button->objectID());
            game::TCooldownInfo cooldown;
            // Runes are tested first and ask by their own type id. Other multi-use objects share
            // one cooldown, and the remaining objects have none.
            if (game::isRuneObjectType(typeId))
                cooldown = cooldowns->getRuneCooldown(typeId, now);
            else if (instance->getAppearanceType().multiUse)
                cooldown = cooldowns->getMultiUseCooldown(now);
            else
                break;
            if (cooldown.end >= now)
                button->setCooldown(cooldown.total, cooldown.end);
            break;
        }
        // A button shows only an ability of the table, and its progress type follows the ability's kind.
        case TActionButtonController::PASSIVEABILITY:
            if (button->progressType() == TActionButtonController::COUNTER_COOLDOWN)
                button->setCounterCooldown(cooldowns->getPassiveAbilityCounter(button->passiveAbilityId()));
            else
                button->setAnchoredCooldown(cooldowns->getPassiveAbilityCooldown(button->passiveAbilityId()));
            break;
        default:
            break;
        }
        // Runs for each button, also when no new cooldown was set, because the progress moves on
        // with the time alone.
        button->updateCooldownProgress(now);
    }
    // The reload runs after the buttons are updated, and once for any number of changes since the
    // last call.
    if (m_optionsReloadPending)
        onActionBarCharacterOptionsChangedAsync();
}

void TActionBarController::writeFirstVisibleButtonId()
{
    // Nothing is stored while there are no character options or while saving is not allowed yet;
    // the field still holds the new value.
    if (m_actionBarOptions && m_firstVisibleButtonIdCanBeSaved)
        m_actionBarOptions->setFirstVisibleButtonId(m_actionBarId, m_firstVisibleButtonId);
}

void TActionBarController::setFirstVisibleButtonId(int id)
{
    // A view that writes back the id it was just told ends here, so the signal and the binding
    // cannot chase each other.
    if (id == m_firstVisibleButtonId)
        return;
    m_firstVisibleButtonId = id;
    writeFirstVisibleButtonId();
    emit firstVisibleButtonIdChanged();
}

void TActionBarController::onActionBarCharacterOptionsChanged()
{
    // Only marks the reload; the stored value is read in the next update that gets as far as the
    // pending check.
    m_optionsReloadPending = true;
}

void TActionBarController::onActionBarCharacterOptionsChangedAsync()
{
    // Without character options the id falls back to 0.
    const int stored = m_actionBarOptions ? m_actionBarOptions->firstVisibleButtonId(m_actionBarId) : 0;
    if (stored != m_firstVisibleButtonId) {
        // Assigned directly instead of through the setter, and before the signal, so that
        // receivers read the new id.
        m_firstVisibleButtonId = stored;
        writeFirstVisibleButtonId();
        emit firstVisibleButtonIdChanged();
    }
    // Cleared last: should the write above make the options report a change, the reload that this
    // asks for is dropped as well.
    m_optionsReloadPending = false;
}

void TActionBarController::onActionBarsOptionsChanged()
{
    if (!m_clientOptions)
        return;
    // The display options are one object that the QML side holds by pointer, so it is refilled in
    // place and the signal tells of the new content.
    m_buttonsDisplayOptions.loadFromClientOptions(*m_clientOptions);
    emit buttonsDisplayOptionsChanged();
}

void TActionBarController::closeAllDialogs()
{
    m_spellDialog.close();
    m_objectDialog.close();
    m_textDialog.close();
    m_passiveAbilityDialog.close();
    m_keySequenceDialog.close();
}

// Editing: every change is made on a copy of the hotkey options, stored back as a whole.

template <class TChange> void TActionBarController::changeCurrentMappings(TChange&& change)
{
    if (!m_clientOptions)
        return;
    config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    // The subscript creates an empty set if the current name has none yet, so the first edit does
    // not fail.
    config::THotkeySet& set = options.hotkeySets[options.currentHotkeySetName];
    // The reference points into the local copy and is valid only during this call, so `change`
    // must not keep it.
    change(set.actionBarMappings);
    // The buttons are not touched here; they follow when the options announce the change.
    m_clientOptions->setHotkeyOptions(options);
}

void TActionBarController::onRequestContextMenu(TActionButtonID ButtonId)
{
    const std::shared_ptr<TContextMenuController> menu = TContextMenuController::instance();
    if (!menu)
        return;
    // An unknown id is treated like an empty button, which gives a menu with assign entries and no
    // clear entry.
    const std::shared_ptr<TActionButtonController> button = buttonById(ButtonId);
    const auto type = button ? button->type() : TActionButtonController::EMPTY;
    const QString hotkey = button ? button->hotkeyShort() : QString();
    // The menu instance is shared, so entries left from its last use have to go first.
    menu->clearEntries();
    emit menu->entriesChanged();

    struct TMenuEntry {
        const char* kindName;
        bool edit;
        void (TActionBarController::*open)(TActionButtonID);
    };
    // QT_TRID_NOOP marks the text ids for the translation tools, which could not find them in the
    // qtTrId() call below, where the id is a variable. The second field tells whether the button
    // already has that kind of content.
    const TMenuEntry entries[] = {
        { QT_TRID_NOOP("actionbar_contextmenu_spell"), type == TActionButtonController::SPELL,
            &TActionBarController::onOpenAssignSpellActionDialog },
        { QT_TRID_NOOP("actionbar_contextmenu_object"), type == TActionButtonController::OBJECT,
            &TActionBarController::onOpenAssignObjectActionDialog },
        { QT_TRID_NOOP("actionbar_contextmenu_text"), type == TActionButtonController::TEXT,
            &TActionBarController::onOpenAssignTextActionDialog },
        { QT_TRID_NOOP("actionbar_contextmenu_passiveability"), type == TActionButtonController::PASSIVEABILITY,
            &TActionBarController::onOpenAssignPassiveAbilityActionDialog },
        { QT_TRID_NOOP("actionbar_contextmenu_hotkey"), !hotkey.isEmpty(), &TActionBarController::onAssignHotkey },
    };
    for (const TMenuEntry& entry : entries) {
        // The kind's name is inserted into the edit or assign wording. On a spell button the spell
        // entry says edit, while the object, text and passive ability entries say assign.
        const QString text = qtTrId(entry.edit ? "actionbar_contextmenu_edit" : "actionbar_contextmenu_assign")
                                 .arg(qtTrId(entry.kindName));
        TContextMenuEntryItem* item = menu->addEntry(text, QString());
        // `entries` ends with this method, but the lambda runs when the entry is chosen, so the
        // method pointer is copied out of it.
        const auto open = entry.open;
        connect(item, &TContextMenuEntryItem::triggered, this, [this, open, ButtonId] { (this->*open)(ButtonId); });
    }
    // A button that has a hotkey but no content gets no clear entry, since clearing removes
    // content and not keys.
    if (type != TActionButtonController::EMPTY) {
        menu->addSeparator();
        TContextMenuEntryItem* clear = menu->addEntry(qtTrId("actionbar_contextmenu_clear_action"), QString());
        connect(clear, &TContextMenuEntryItem::triggered, this, [this, ButtonId] { onClearAction(ButtonId); });
    }
    menu->showAtCursor();
}

void TActionBarController::onOpenAssignSpellActionDialog(TActionButtonID ButtonId)
{
    const auto button = buttonById(ButtonId);
    // A button that already casts a spell opens with it and its text filled in. Any other button
    // starts as a new assignment, which replaces its old content when confirmed.
    if (button && button->type() == TActionButtonController::SPELL)
        m_spellDialog.showDialog(ButtonId, button->spellId(), button->rawText());
    else
        m_spellDialog.openForButton(ButtonId);
}

void TActionBarController::onOpenAssignObjectActionDialog(TActionButtonID ButtonId)
{
    // The setting is handed over before the dialog opens, so that it applies from the start.
    if (m_clientOptions)
        m_objectDialog.setClientSettingSmoothFiltering(
            m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1);
    const auto button = buttonById(ButtonId);
    // Reopens with the shown object's identity and use settings, taken from the button and not
    // from the stored mapping.
    if (button && button->type() == TActionButtonController::OBJECT)
        m_objectDialog.showDialog(ButtonId, appearances::makeObjectInstanceDescription(button->objectInstance()),
            static_cast<config::EHotkeyUseType>(button->useType()), button->useEquipSmartMode(), false);
    else
        m_objectDialog.openForButton(ButtonId);
}

void TActionBarController::onOpenAssignTextActionDialog(TActionButtonID ButtonId)
{
    const auto button = buttonById(ButtonId);
    // Text buttons also include those that show an action name, so the dialog can open with such a
    // name as its text.
    if (button && button->type() == TActionButtonController::TEXT)
        m_textDialog.showDialog(ButtonId, button->rawText(), button->sendAutomatically());
    else
        m_textDialog.openForButton(ButtonId);
}

void TActionBarController::onOpenAssignPassiveAbilityActionDialog(TActionButtonID ButtonId)
{
    const auto button = buttonById(ButtonId);
    if (button && button->type() == TActionButtonController::PASSIVEABILITY)
        m_passiveAbilityDialog.showDialog(ButtonId, button->passiveAbilityId());
    else
        m_passiveAbilityDialog.openForButton(ButtonId);
}

void TActionBarController::onClearAction(TActionButtonID ButtonId)
{
    // Works on the button mappings alone, so keys bound to the button stay bound.
    changeCurrentMappings(
        [&](config::THotkeyActionBarMappings& mappings) { mappings.removeButton(m_actionBarId, ButtonId); });
}

void TActionBarController::onRequestAssignSpell(TActionButtonID ButtonId, quint16 Spell, QString Parameters)
{
    // A spell is stored as its chat text, not as an id. On the rebuild applySetting() turns the
    // text back into the spell, so both directions of the spell storage have to agree.
    const QString text = m_spellInfoStorage ? m_spellInfoStorage->getChatTextForSpell(Spell, Parameters) : QString();
    changeCurrentMappings(
        [&](config::THotkeyActionBarMappings& mappings) { mappings.assignChatText(m_actionBarId, ButtonId, text); });
}

void TActionBarController::onRequestAssignObject(TActionButtonID ButtonId,
    appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID, config::EHotkeyUseType UseObjectType,
    bool UseEquipSmartMode)
{
    changeCurrentMappings([&](config::THotkeyActionBarMappings& mappings) {
        // A reference into the copied options: the changes below take effect once
        // changeCurrentMappings() stores the copy.
        config::TQuarnHotkeyActionSetting& setting = mappings.buttonSetting(m_actionBarId, ButtonId);
        const appearances::TObjectAppearanceInstanceTypeID& identity = ObjectAppearanceInstanceTypeID;
        // Only liquids and upgradeable objects need more than the type id. For a cumulative object
        // the id is enough, as applySetting() derives that kind from the appearance type again.
        if (identity.kind == appearances::TObjectInstanceDescription::KindLiquid)
            setting.setObjectWithLiquidType(identity.typeId, identity.liquid);
        else if (identity.kind == appearances::TObjectInstanceDescription::KindUpgradeable)
            setting.setObjectWithUpgradeTier(identity.typeId, identity.tier);
        else
            setting.setObject(identity.typeId);
        setting.useType = UseObjectType;
        setting.useEquipSmartMode = UseEquipSmartMode;
    });
}

void TActionBarController::onRequestAssignText(TActionButtonID ButtonId, QString Text, bool SendAutomatically)
{
    changeCurrentMappings([&](config::THotkeyActionBarMappings& mappings) {
        // The text is stored as typed. If it is a spell formula and is sent automatically, the
        // rebuild shows a spell button instead of a text button.
        mappings.assignChatTextAndSendFlag(m_actionBarId, ButtonId, Text, SendAutomatically);
    });
}

void TActionBarController::onRequestAssignPassiveAbility(TActionButtonID ButtonId, quint8 PassiveAbility)
{
    changeCurrentMappings([&](config::THotkeyActionBarMappings& mappings) {
        mappings.assignPassiveAbility(m_actionBarId, ButtonId, PassiveAbility);
    });
}

void TActionBarController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Of the bar's dialogs, the object dialog is the one that takes part in game actions.
    m_objectDialog.handleGameAction(std::move(pGameAction));
}

void TActionBarController::onSwapActions(
    uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId, uint DestinationButtonId)
{
    // Dropping a button on itself changes nothing and must not store the options again.
    if (SourceActionBarId == DestinationActionBarId && SourceButtonId == DestinationButtonId)
        return;
    // Ids come from QML drag payloads: only real bars and buttons are edited.
    const auto valid = [](uint bar, uint button) { return bar >= 1 && bar <= 9 && button >= 1 && button <= 50; };
    if (!valid(SourceActionBarId, SourceButtonId) || !valid(DestinationActionBarId, DestinationButtonId))
        return;
    changeCurrentMappings([&](config::THotkeyActionBarMappings& mappings) {
        const auto sourceBar = static_cast<uint8_t>(SourceActionBarId);
        const auto destinationBar = static_cast<uint8_t>(DestinationActionBarId);
        const int sourceButton = static_cast<int>(SourceButtonId);
        const int destinationButton = static_cast<int>(DestinationButtonId);
        // Swapping the settings covers moving as well: dragging bar 1, button 3 onto the empty
        // button 7 of bar 2 leaves the action on 2/7 and an empty setting on 1/3, which is removed
        // below.
        std::swap(
            mappings.buttonSetting(sourceBar, sourceButton), mappings.buttonSetting(destinationBar, destinationButton));
        if (mappings.buttonSetting(sourceBar, sourceButton).isEmpty())
            mappings.removeButton(sourceBar, sourceButton);
        if (mappings.buttonSetting(destinationBar, destinationButton).isEmpty())
            mappings.removeButton(destinationBar, destinationButton);
    });
}

void TActionBarController::onSpellIconDropped(uint ButtonId, int SpellEnumId)
{
    // The range is tested before the cast to 16 bits, which would otherwise turn 65537 into spell
    // 1.
    if (SpellEnumId < 0 || SpellEnumId >= 269 || !m_spellInfoStorage)
        return;
    const auto spell = m_spellInfoStorage->findSpellInfo(static_cast<uint16_t>(SpellEnumId));
    if (!spell)
        return;
    // A spell without parameters is assigned at once. One with parameters opens the dialog, so
    // that the user can enter them first.
    if (spell->parameterHints.isEmpty())
        onRequestAssignSpell(static_cast<int>(ButtonId), spell->enumId, QString());
    else
        m_spellDialog.showDialog(static_cast<int>(ButtonId), spell->enumId, QString());
}

void TActionBarController::onDropped(uint ButtonId)
{
    if (!m_gameSession || !m_qmlEngine)
        return;
    TDragAndDropController* drag = TDragAndDropController::getDragAndDropController(m_qmlEngine->rootContext());
    // Taking the payload makes this method its holder. `move` and `object` point into it, so it
    // has to stay alive until the end of the method.
    const auto payload = drag ? drag->takeDragPayload() : nullptr;
    const auto* move = dynamic_cast<const input::TGameActionMoveObject*>(payload.get());
    const auto* object = move
        ? dynamic_cast<const input::TObjectApperanceTypeGameActionContext*>(move->getObjectContext().get())
        : nullptr;
    // Drops that are not a moved object are ignored. A non-null object also means that `drag` is
    // not null, so its modifiers can be read.
    if (object)
        m_objectDialog.setObjectFromContext(
            static_cast<int>(ButtonId), *object, drag->dropModifiers().testFlag(Qt::AltModifier));
}

void TActionBarController::onAssignHotkey(TActionButtonID ButtonId)
{
    if (!m_clientOptions)
        return;
    const bool chatOn = chatModeOn();
    const config::EHotkeyChatMode mode = chatOn ? config::HOTKEY_CHAT_MODE_ON : config::HOTKEY_CHAT_MODE_OFF;
    const config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    const config::TQuarnHotkeyActionSetting setting = actionButtonTrigger(m_actionBarId, ButtonId);
    const std::vector<QKeySequence> bound = options.keySequencesBoundTo(mode, setting);
    // A button can have several keys, and the dialog edits the first. With none bound it opens
    // with an empty combination.
    const QKeySequence current = bound.empty() ? QKeySequence() : bound.front();
    std::set<QKeySequence> occupied = options.occupiedKeySequences(options.currentHotkeySetName, mode,
        m_clientOptions->getBoolOption(config::EClientOption::RotateWithCtrl),
        m_clientOptions->getBoolOption(config::EClientOption::RotateWithShift),
        m_clientOptions->getBoolOption(config::EClientOption::RotateWithAlt));
    // The button's own key must not be reported as taken when the user keeps it.
    occupied.erase(current);
    // The dialog's signal carries just the key, so the button it belongs to is remembered here.
    m_hotkeyAssignButtonId = ButtonId;
    m_keySequenceDialog.showDialog(chatOn, false, current, setting.displayText(), occupied);
}

void TActionBarController::onAssignSelectedKeySequenceToActionButton(QKeySequence NewKeySequence)
{
    if (!m_clientOptions)
        return;
    const config::EHotkeyChatMode mode = chatModeOn() ? config::HOTKEY_CHAT_MODE_ON : config::HOTKEY_CHAT_MODE_OFF;
    config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    const config::TQuarnHotkeyActionSetting setting = actionButtonTrigger(m_actionBarId, m_hotkeyAssignButtonId);
    const std::vector<QKeySequence> bound = options.keySequencesBoundTo(mode, setting);
    const QString& set = options.currentHotkeySetName;
    // Frees the key that the dialog was editing; further keys of the button stay bound.
    if (!bound.empty())
        options.removeBinding(set, mode, bound.front());
    // Takes the chosen key away from whatever it triggered in this mode. If the button had F1 and
    // the user picks F2, F1 becomes free, F2 loses its former action and then triggers this
    // button.
    options.removeBinding(set, mode, NewKeySequence);
    // The Clear button sends an empty combination, so in that case the removal above is the whole
    // change.
    if (!NewKeySequence.isEmpty())
        options.assignBinding(set, mode, NewKeySequence, setting);
    m_clientOptions->setHotkeyOptions(options);
}

} // namespace quarn::gamewindow
