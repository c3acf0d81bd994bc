// A session dump played into a replay session: the dump's readers and the protocol translator turn its
// packets into server messages, which reach the session through its player as a downloaded dump's do, so
// that every handler of the session sees them. One session serves every input; a replay reset empties it
// before each one.

#include "FuzzSupport.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TSpellInfoStorage.h"
#include "gamesession/TSessiondumpGameSession.h"
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"
#include "protocol/TProtocolReader.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "shared/TClipboardHelper.h"
#include "shared/TClockService.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TQuarnClipboardHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TQuarnUrlTools.h"

#include <QBuffer>
#include <QDir>

#include <stdexcept>

namespace quarn::fuzz {
namespace {

// Holds what outlasts a single input: the two info storages, the session built on them and the
// queue that feeds its player. The constructor wires them together once, and later inputs reuse
// the result.
struct TReplayWorld {
    TReplayWorld()
    {
        // The clock, the options and the appearances manager are each made once and handed to
        // several consumers, so that the session and its shortcut handler work on the same
        // instances.
        auto clock = std::make_shared<::shared::TClockService>(0);
        auto options = std::make_shared<config::TClientOptions>();
        auto appearances = std::make_shared<appearances::TAppearancesManager>();
        auto urlTools = std::make_shared<shared::TQuarnUrlTools>();
        game::TGameSessionBase::TServices services;
        services.fileSystemHelper = std::make_shared<shared::TQuarnFileSystemHelper>(
            QDir(emptiedScratchDirectory()), std::make_shared<::shared::TFileSystemHelper>());
        services.appearancesManager = appearances;
        services.appearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(appearances);
        services.clientOptions = options;
        services.clipboardHelper
            = std::make_shared<shared::TQuarnClipboardHelper>(std::make_shared<::shared::TClipboardHelper>(), urlTools);
        services.urlTools = urlTools;
        services.clockService = clock;
        // The handler and the services keep the addresses of this struct's own members, so a
        // TReplayWorld has to stay where it was built: a copy would share a session that still
        // points into the original.
        services.keyboardShortcutHandler = std::make_shared<input::TKeyboardShortcutHandler>(
            options, std::make_shared<chat::TChatModeManager>(), clock, &spellInfoStorage);
        services.spellInfoStorage = &spellInfoStorage;
        services.passiveAbilityInfoStorage = &passiveAbilityInfoStorage;
        session = std::make_shared<game::TSessiondumpGameSession>(services, nullptr);
        auto metaInfo = std::make_shared<game::TSessiondumpGameSessionMetaInfo>();
        metaInfo->maximumNumberOfEffects = 400;
        metaInfo->millisecondsForAmbientLightChange = 10200;
        session->initialize(metaInfo);
        queue = std::make_shared<protocol::TProtocolMessageQueue>(
            std::make_shared<protocol::TProtocolMessageQueueConfiguration>());
        // Connected once, for the player the session has at this point. When queue and player live
        // in the same thread, the slot runs inside the emit, so a message is handled before the
        // queue goes on.
        QObject::connect(queue.get(), &protocol::TProtocolMessageQueue::receivedMessage,
            session->getSessiondumpPlayer().get(), &sessiondump::TSessiondumpPlayer::onGameserverMessageAvailable);
    }

    // Declared before the session because members are destroyed in reverse order: the session goes
    // first, while the storages it was given pointers to still exist.
    game::TSpellInfoStorage spellInfoStorage;
    game::TPassiveAbilityInfoStorage passiveAbilityInfoStorage;
    std::shared_ptr<game::TSessiondumpGameSession> session;
    std::shared_ptr<protocol::TProtocolMessageQueue> queue;
};

} // namespace
} // namespace quarn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static quarn::fuzz::TReplayWorld world;
    // The last replay may have stopped anywhere, even halfway through a damaged dump, so the reset
    // comes before anything of the new input is read.
    world.session->onRequestResetOfStorages();
    auto buffer = std::make_shared<QBuffer>();
    // QBuffer copies the bytes here, and it takes new data only while it is closed, so this has to
    // come before open.
    buffer->setData(reinterpret_cast<const char*>(data), int(size));
    buffer->open(QIODevice::ReadOnly);
    // The dump's processor and the translator's protocol reader both read from this one device and
    // so share its position: bytes taken by one are not seen again by the other.
    auto device = std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, buffer);
    static const quarn::appearances::TSpecialAppearancesForProtocolParsing specialAppearances;
    auto translator = std::make_shared<quarn::protocol::TProtobufServerMessageTranslator>(
        std::make_shared<quarn::protocol::TProtocolReader>(device), specialAppearances);
    auto messages = std::make_shared<quarn::protocol::TProtocolServerMessageProcessor>(translator, world.queue, false);
    try {
        // Creation and initialization are inside the try as well, since a dump can already be
        // damaged in the part read before its first packet.
        const auto processor = std::make_shared<quarn::sessiondump::TSessiondumpFactory>()->createProcessor(device, messages);
        processor->initialize();
        while (processor->hasNextPacket())
            processor->processNextPacket();
    } catch (const std::exception&) {
        // A damaged dump ends its replay with an error; the session stays usable.
    }
    return 0;
}
