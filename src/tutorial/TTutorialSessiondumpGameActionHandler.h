#pragma once
// The tutorial's own game actions: reports the progress hints to the web service, announces the
// end of the tutorial for the character, and switches the client into and out of tutorial mode.

#include "input/IGameAction.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::tutorial {

class TTutorialProgressUploader;

class TTutorialSessiondumpGameActionHandler : public QObject {
    Q_OBJECT
public:
    // The progress text that ends the tutorial.
    static constexpr const char* tutorialEndProgress = "TutorialEnd";

    TTutorialSessiondumpGameActionHandler(
        std::shared_ptr<TTutorialProgressUploader> Uploader, const QString& CharacterName);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TTutorialProgressUploader> m_uploader;
    QString m_characterName;
};

} // namespace quarn::tutorial
