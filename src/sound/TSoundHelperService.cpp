#include "sound/TSoundHelperService.h"

#include "sound/TGameActionSoundTrigger.h"

#include <QQmlEngine>

namespace quarn::qmlcomponents {

namespace {

// Exists before main, empty until the service is first needed, released by the exit handlers.
std::shared_ptr<TSoundHelperService> soundHelperServiceHolder;

} // namespace

void TSoundHelperService::playSound(ESound Sound)
{
    playSound(sound::TNumericSound { static_cast<uint16_t>(Sound), {}, 0 });
}

void TSoundHelperService::playSound(const sound::TSoundTriggerData& Sound)
{
    emit publishGameAction(std::make_shared<sound::TGameActionSoundTrigger>(Sound));
}

std::shared_ptr<TSoundHelperService> getSoundHelperServiceInstance()
{
    if (!soundHelperServiceHolder)
        soundHelperServiceHolder = std::make_shared<TSoundHelperService>();
    return soundHelperServiceHolder;
}

QObject* provideSoundHelperQmlSingleton(QQmlEngine*, QJSEngine*)
{
    TSoundHelperService* service = getSoundHelperServiceInstance().get();
    // The holder owns the service: an engine that deleted it would leave the holder dangling.
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

} // namespace quarn::qmlcomponents
