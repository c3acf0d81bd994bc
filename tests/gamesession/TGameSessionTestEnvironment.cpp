/*
 * Builds one set of client-wide objects and makes sessions of several kinds from it. The
 * constructor wires the objects together, services() bundles them, and the factory methods pass
 * that bundle to a new session. Sessions of one environment therefore share the clock, options,
 * storages and sound. Apart from makeInitializedSession(), the factories leave calling
 * initialize() to the test.
 */
#include "TGameSessionTestEnvironment.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TAssetFileSystemHelper.h"
#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "shared/TClipboardHelper.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnClipboardHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TQuarnUrlTools.h"
#include "shared/TRandomNumberGenerator.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"
#include "sound/TSoundPlayerManager.h"

#include <QDir>

namespace quarn::game::tests {

namespace {
// The variable exists to run qputenv during static initialisation. OpenAL Soft reads this setting
// when it picks an output, so it must be in place before a sound player opens a device.
const bool nullAudioDriver = qputenv("ALSOFT_DRIVERS", "null");

// The controller and the sound manager get the same metadata object, so both see the same
// catalogue. The players come from the caller, which keeps them reachable for tests.
std::shared_ptr<sound::TSoundController> makeSoundController(
    const std::shared_ptr<sound::TSoundPlayerManager>& players, std::shared_ptr<config::TClientOptions> options)
{
    auto metadata = std::make_shared<sound::TSoundMetadataManager>(2.0f);
    return std::make_shared<sound::TSoundController>(metadata,
        std::make_shared<sound::TSoundManager>(metadata, std::make_shared<assets::TAssetFileSystemHelper>(nullptr), 60),
        players, std::make_shared<sound::TSoundConfiguration>(sound::TSoundSettings {}, std::move(options)),
        std::make_shared<::shared::TRandomNumberGenerator>());
}
} // namespace

TGameSessionTestEnvironment::TGameSessionTestEnvironment()
    : TGameSessionTestEnvironment(std::make_shared<appearances::TAppearancesManager>())
{
}

// Members are initialised in the order of the header, not of this list. The shortcut handler needs
// the clock, the options and the spell storage, so these must stay declared above it.
TGameSessionTestEnvironment::TGameSessionTestEnvironment(
    std::shared_ptr<appearances::TAppearancesManager> appearancesManager)
    : clock(std::make_shared<testsupport::TFakeClockService>(5000 * 1000000LL))
    , metaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>())
    , clientOptions(std::make_shared<config::TClientOptions>())
    , keyboardShortcutHandler(std::make_shared<input::TKeyboardShortcutHandler>(
          clientOptions, std::make_shared<chat::TChatModeManager>(), clock, &spellInfoStorage))
    , soundPlayers(std::make_shared<sound::TSoundPlayerManager>(8))
    , soundController(makeSoundController(soundPlayers, clientOptions))
    , m_fileSystemHelper(std::make_shared<shared::TQuarnFileSystemHelper>(
          QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()))
    , m_appearancesManager(std::move(appearancesManager))
    , m_instanceFactory(std::make_shared<appearances::TAppearanceInstanceFactory>(m_appearancesManager))
    , m_urlTools(std::make_shared<shared::TQuarnUrlTools>())
    , m_clipboardHelper(
          std::make_shared<shared::TQuarnClipboardHelper>(std::make_shared<::shared::TClipboardHelper>(), m_urlTools))
{
    // Made in the body because the header declares it before m_appearancesManager, which would
    // still be empty in the initialiser list. The parameter has been moved from by now, so the
    // member is used.
    itemPriceStorage = std::make_shared<cyclopedia::TItemPriceStorage>(m_appearancesManager, nullptr);
    metaInfo->maximumNumberOfEffects = 400;
    metaInfo->millisecondsForAmbientLightChange = 10200;
    metaInfo->maxChatBacklogLength = 1000;
}

TGameSessionTestEnvironment::~TGameSessionTestEnvironment() = default;

// Built anew on each call, so replacing or resetting a public member affects sessions made
// afterwards. The two info storages go in as plain pointers, so the environment must outlive its
// sessions.
TGameSessionBase::TServices TGameSessionTestEnvironment::services()
{
    return { m_fileSystemHelper, m_appearancesManager, m_instanceFactory, clientOptions, m_clipboardHelper, m_urlTools,
        clock, itemPriceStorage, soundController, keyboardShortcutHandler, &spellInfoStorage,
        &passiveAbilityInfoStorage };
}

std::shared_ptr<TTestGameSession> TGameSessionTestEnvironment::makeSession()
{
    // No hotkeys: the session holds them only.
    TGameSessionBase::TServices withoutHotkeys = services();
    // Changes this one bundle. The environment keeps its handler, and the other kinds of session
    // still receive it.
    withoutHotkeys.keyboardShortcutHandler = nullptr;
    return std::make_shared<TTestGameSession>(withoutHotkeys);
}

std::shared_ptr<TTestGameserverGameSession> TGameSessionTestEnvironment::makeLiveSession()
{
    // The shared owner comes into being with this conversion, after the session's constructor has
    // finished.
    return std::shared_ptr<TTestGameserverGameSession>(makeUnownedLiveSession());
}

std::shared_ptr<TSessiondumpGameSession> TGameSessionTestEnvironment::makeReplaySession()
{
    return std::make_shared<TSessiondumpGameSession>(services(), nullptr);
}

std::shared_ptr<TTutorialSessiondumpGameSession> TGameSessionTestEnvironment::makeTutorialSession()
{
    return std::make_shared<TTutorialSessiondumpGameSession>(services());
}

std::unique_ptr<TTestGameserverGameSession> TGameSessionTestEnvironment::makeUnownedLiveSession()
{
    return std::make_unique<TTestGameserverGameSession>(services());
}

std::shared_ptr<TTestGameSession> TGameSessionTestEnvironment::makeInitializedSession()
{
    std::shared_ptr<TTestGameSession> session = makeSession();
    // Reads metaInfo at this moment, so a test can change its limits before asking for the
    // session.
    session->initialize(metaInfo);
    return session;
}

} // namespace quarn::game::tests
