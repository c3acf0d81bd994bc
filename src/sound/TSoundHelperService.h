#pragma once
// Lets QML and the program's classes ask for interface sounds: each request becomes a
// sound-trigger game action for the sound controller; the service plays nothing itself.

#include "input/IGameAction.h"
#include "sound/TSoundTriggerData.h"

#include <QObject>

#include <memory>

class QJSEngine;
class QQmlEngine;

namespace quarn::qmlcomponents {

class TSoundHelperService : public QObject {
    Q_OBJECT
public:
    // Numeric sound effect ids of the sound catalogue.
    enum ESound {
        SCREENSHOT = 2773,
        BUTTON_PRESS = 2774,
        BUTTON_RELEASE = 2775,
        STORE_ANIMATION_RATTLING = 2780,
        STORE_ANIMATION_BUY = 2781,
        CHAT_MESSAGE_ARRIVED = 2782,
        PRIVATE_MESSAGE_IN_LOCAL_CHAT = 2783,
        SEND_CHAT_MESSAGE = 2784,
        OPEN_DIALOG_OR_WIDGET = 2785,
        VIP_LIST_LOGOUT = 2806,
        VIP_LIST_LOGIN = 2807,
    };
    Q_ENUM(ESound)

    // The sound with no chat channel and no known source.
    Q_INVOKABLE void playSound(ESound Sound);
    Q_INVOKABLE void playSound(const quarn::sound::TSoundTriggerData& Sound);

signals:
    // A request made before anything is connected here is lost.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
};

// The one service of the process, made on first use and kept until exit.
std::shared_ptr<TSoundHelperService> getSoundHelperServiceInstance();

// The QML singleton "SoundHelper": the process's service, marked so that no engine deletes it.
QObject* provideSoundHelperQmlSingleton(QQmlEngine*, QJSEngine*);

} // namespace quarn::qmlcomponents
